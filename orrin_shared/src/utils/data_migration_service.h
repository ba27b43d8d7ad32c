#pragma once

#include <QCoroTask>
#include <QList>
#include <QString>
#include <functional>

class Preferences;

// Runs the pending local migrations in order; the version is stored after every step,
// so an interrupted run resumes with the first step that did not complete.
class DataMigrationService {
public:
    using Step = std::function<QCoro::Task<>()>;
    static constexpr const char* versionKey = "corvane_data_schema_version";

    DataMigrationService(Preferences& preferences, QString appTag);

    QCoro::Task<> run(QList<Step> migrations);

private:
    Preferences& m_preferences;
    QString m_appTag;
};
