/*
 * Runs application start-up as a coroutine of three named steps. The first loads the configuration
 * file into the service registry, the second runs the local data migrations, and the third creates
 * the API service and the auth controller. Only then is the main widget installed in the window.
 * An exception from a step is rethrown as a StartupError carrying the step's translated name,
 * which reportStartupFailure turns into a critical message box and exit code 1.
 */
#include "main.h"

#include "app.h"
#include "core/async.h"
#include "core/env_file.h"
#include "core/logging.h"
#include "core/platform/preferences.h"
#include "core/platform/secure_store.h"
#include "core/service_registry.h"
#include "features/auth/auth_controller.h"
#include "orrin_shared/src/utils/data_migration_service.h"
#include "services/api_service.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>

namespace corvane {

namespace {

// Uses the "Startup" context, so the step names marked with QT_TRANSLATE_NOOP are translated when
// a step fails.
QString translate(const char* text) {
    return QCoreApplication::translate("Startup", text);
}

// Runs `step`, turning any failure into a StartupError that names it.
template <typename Step> QCoro::Task<> startupStep(const char* name, Step step) {
    try {
        co_await step();
    } catch (const StartupError&) {
        throw;
    } catch (const std::exception& e) {
        throw StartupError(translate(name), errorText(e));
    }
}

} // namespace

void reportStartupFailure(QWidget* window, const std::exception& error) {
    // A StartupError names the failed step; any other exception gets a generic headline. Either
    // way the exception text goes to the informative line.
    const auto* failure = dynamic_cast<const StartupError*>(&error);
    const QString text =
        failure ? QCoreApplication::translate("Startup", "%1 failed.").arg(failure->step())
                : QCoreApplication::translate("Startup", "Corvane could not start.");
    QMessageBox box(QMessageBox::Critical,
                    QCoreApplication::translate("Startup", "Corvane cannot start"), text,
                    QMessageBox::Close, window);
    box.setInformativeText(errorText(error));
    box.exec();
    // Reached after the modal box closes; the event loop exits with code 1.
    QCoreApplication::exit(1);
}

QList<std::function<QCoro::Task<>()>> migrations() {
    return {
        []() -> QCoro::Task<> {
            // Version 1: an earlier release kept its credentials under this entry.
            try {
                const QString legacyEntry = QStringLiteral("tessaly_credentials");
                co_await service<SecureStore>().remove(legacyEntry);
            } catch (const SecureStoreException& e) {
                // A keychain refusal is only logged, so it does not fail start-up.
                qCDebug(lcStartup).noquote() << "keychain refused the cleanup:" << e.text();
            }
        },
    };
}

QCoro::Task<> _initializeServices() {
    auto& registry = ServiceRegistry::instance();
    auto api =
        std::make_shared<ApiService>(registry.get<Preferences>(), registry.get<SecureStore>());
    // The API service is initialised first and registered only once init has finished.
    co_await api->init(registry.get<EnvFile>());
    registry.put<ApiService>(api);
    // AuthController is built from the same ApiService instance that was just registered.
    auto auth = std::make_shared<AuthController>(registry.get<Preferences>(), *api);
    registry.put<AuthController>(auth);
    // Loading the name is not awaited, so start-up does not wait for it.
    startDetached(auth->_loadEmployeeName(), lcAuth, "loading the employee name");
}

QCoro::Task<> appMain(QMainWindow* window) {
    // The window can be destroyed during the awaits; host then becomes null and the central widget
    // is skipped.
    QPointer<QMainWindow> host(window);
    auto& registry = ServiceRegistry::instance();

    co_await startupStep(QT_TRANSLATE_NOOP("Startup", "Loading the configuration file"),
                         [&]() -> QCoro::Task<> {
                             auto env = std::make_shared<EnvFile>(EnvFile::load());
                             registry.put<EnvFile>(env);
                             qCDebug(lcEnv).noquote() << "[Env] Chargé:" << env->name();
                             co_return;
                         });
    co_await startupStep(QT_TRANSLATE_NOOP("Startup", "Updating the local data"),
                         [&]() -> QCoro::Task<> {
                             DataMigrationService migrationService(registry.get<Preferences>(),
                                                                   QStringLiteral("corvane"));
                             co_await migrationService.run(migrations());
                         });
    co_await startupStep(QT_TRANSLATE_NOOP("Startup", "Starting the services"),
                         []() -> QCoro::Task<> { co_await _initializeServices(); });
    if (host) {
        // Created last, after every service it may look up has been registered.
        host->setCentralWidget(new CorvaneApp(host));
    }
}

} // namespace corvane
