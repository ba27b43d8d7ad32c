#pragma once

#include "core/errors.h"

#include <QHash>
#include <QString>
#include <optional>

class EnvFileException : public CorvaneError {
public:
    explicit EnvFileException(const QString& message) : CorvaneError(message) {}
};

// The packaged ".env.prod" (or the file named by CORVANE_ENV_FILE): lines of
// key=value, values used exactly as they stand.
class EnvFile {
public:
    static constexpr const char* overrideVariable = "CORVANE_ENV_FILE";
    static constexpr const char* packagedPath = ":/env/.env.prod";

    // Loads the file named by CORVANE_ENV_FILE, or the packaged one.
    static EnvFile load();
    static EnvFile fromFile(const QString& path);
    static EnvFile fromText(const QString& text, QString name = QString());

    std::optional<QString> value(const QString& key) const;
    QString valueOr(const QString& key, const QString& fallback) const;
    // File name for diagnostics, e.g. ".env.prod".
    const QString& name() const { return m_name; }

private:
    QHash<QString, QString> m_values;
    QString m_name;
};
