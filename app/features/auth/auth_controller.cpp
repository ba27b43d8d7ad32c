/*
 * Keeps the employee name in memory and emits a change only when the name differs.
 * _loadEmployeeName restores the name from preferences, treating a missing key as empty. logout
 * removes the stored name, awaits clearing the API key, empties the name and then sends the router
 * to pairing.
 */
#include "features/auth/auth_controller.h"

#include "core/platform/preferences.h"
#include "core/router.h"
#include "core/service_registry.h"
#include "services/api_service.h"

AuthController::AuthController(Preferences& preferences, ApiService& api, QObject* parent)
    : QObject(parent), m_preferences(preferences), m_api(api) {}

void AuthController::setEmployeeName(const QString& name) {
    if (name == m_employeeName) {
        return;
    }
    m_employeeName = name;
    Q_EMIT employeeNameChanged(m_employeeName);
}

QCoro::Task<> AuthController::_loadEmployeeName() {
    setEmployeeName(
        m_preferences.getString(QString::fromLatin1(employeeNameKey)).value_or(QString()));
    co_return;
}

QCoro::Task<> AuthController::logout() {
    m_preferences.remove(QString::fromLatin1(employeeNameKey));
    co_await m_api.clearApiKey();
    setEmployeeName(QString());
    // When no Router is registered, logout only clears the state.
    if (ServiceRegistry::instance().has<Router>()) {
        service<Router>().replaceAll(QStringLiteral("/pairing"));
    }
}
