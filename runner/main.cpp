/*
 * main sets up the application, registers the platform services, shows the main window and starts
 * the application's own startup coroutine from the event loop.
 */
#include "main.h"
#include "main_app_window.h"
#include "platform_registration.h"

#include "core/errors.h"
#include "core/language.h"
#include "core/platform/preferences.h"
#include "core/service_registry.h"
#include "core/theme/app_theme.h"
#include "core/theme/icons.h"

#include <QApplication>
#include <QCoroTask>
#include <QTimer>

namespace {

// Only std::exception failures from appMain are caught here and passed to reportStartupFailure
// together with the window.
QCoro::Task<> start(MainAppWindow* window) {
    try {
        co_await corvane::appMain(window);
    } catch (const std::exception& e) {
        corvane::reportStartupFailure(window, e);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvane"));
    QApplication::setOrganizationName(QStringLiteral("Corvane"));
    QApplication::setQuitOnLastWindowClosed(true);

    // Language, theme and icon font are installed before any widget is created, so the window is
    // built with them.
    Language::install(app, QLocale::system());
    AppTheme::apply(app);
    Icons::loadFont();

    // Must run before service<Preferences>() is looked up on the next line.
    registerPlatformServices();
    MainAppWindow window(service<Preferences>());
    window.show();

    // Start inside the event loop, so that a failure can end it with its exit code.
    QTimer::singleShot(0, &window, [&window] { start(&window); });
    return QApplication::exec();
}
