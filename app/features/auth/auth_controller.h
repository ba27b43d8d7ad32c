#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>

class ApiService;
class Preferences;

// Holds the signed-in employee's name; logout clears the credentials.
class AuthController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString employeeName READ employeeName NOTIFY employeeNameChanged)
public:
    static constexpr const char* employeeNameKey = "employee_name";

    AuthController(Preferences& preferences, ApiService& api, QObject* parent = nullptr);

    const QString& employeeName() const { return m_employeeName; }
    void setEmployeeName(const QString& name);

    QCoro::Task<> _loadEmployeeName();
    // Clears name and key, then replaces the history by the pairing route.
    QCoro::Task<> logout();

Q_SIGNALS:
    void employeeNameChanged(const QString& name);

private:
    Preferences& m_preferences;
    ApiService& m_api;
    QString m_employeeName;
};
