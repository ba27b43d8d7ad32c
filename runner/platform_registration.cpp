#include "platform_registration.h"

#include "core/platform/desktop_services.h"
#include "core/platform/keychain_secure_store.h"
#include "core/platform/overlay_snackbar_host.h"
#include "core/platform/qsettings_preferences.h"
#include "core/platform/qt_dialogs.h"
#include "core/platform/system_clock.h"
#include "core/service_registry.h"

void registerPlatformServices() {
    auto& registry = ServiceRegistry::instance();
    // Open and save dialogs, keychain, folders, preferences and URL launching, in the
    // order the application expects; then the services only this desktop port adds.
    registry.put<Dialogs>(std::make_shared<QtDialogs>());
    registry.put<SecureStore>(std::make_shared<KeychainSecureStore>());
    registry.put<Folders>(std::make_shared<StandardFolders>());
    registry.put<Preferences>(std::make_shared<QSettingsPreferences>());
    registry.put<UrlLauncher>(std::make_shared<DesktopUrlLauncher>());
    registry.put<Clock>(std::make_shared<SystemClock>());
    registry.put<Clipboard>(std::make_shared<SystemClipboard>());
    registry.put<SnackbarHost>(std::make_shared<OverlaySnackbarHost>());
}
