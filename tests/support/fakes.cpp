/*
 * In-memory fakes of the platform services, plus FakePlatform. FakePlatform builds one of each
 * fake and registers it in the process-wide ServiceRegistry under its interface type. Code under
 * test finds the fakes there, while the test keeps shared pointers to script and inspect them. The
 * destructor clears the whole registry, not only the entries it added.
 */
#include "fakes.h"

#include "core/service_registry.h"

// A missing key gives nullopt, which is distinct from a stored empty string.
std::optional<QString> FakePreferences::getString(const QString& key) const {
    if (!values.contains(key)) {
        return std::nullopt;
    }
    return values.value(key).toString();
}

std::optional<int> FakePreferences::getInt(const QString& key) const {
    if (!values.contains(key)) {
        return std::nullopt;
    }
    // A stored value that is not a number converts to 0 here.
    return values.value(key).toInt();
}

// failNext is reset before throwing, so one scripted failure hits exactly one call. The throw
// happens inside the calling coroutine, so callers see it when they await the task.
void FakeSecureStore::maybeFail() {
    if (failNext) {
        const QString message = *std::exchange(failNext, std::nullopt);
        throw SecureStoreException(message);
    }
}

QCoro::Task<std::optional<QString>> FakeSecureStore::read(QString name) {
    maybeFail();
    if (!entries.contains(name)) {
        co_return std::nullopt;
    }
    co_return entries.value(name);
}

QCoro::Task<> FakeSecureStore::write(QString name, QString value) {
    maybeFail();
    entries.insert(name, value);
    co_return;
}

// maybeFail runs first, so a failing call changes nothing and is not recorded. Otherwise the name
// is recorded even when no entry exists.
QCoro::Task<> FakeSecureStore::remove(QString name) {
    maybeFail();
    removed.append(name);
    entries.remove(name);
    co_return;
}

QCoro::Task<bool> FakeDialogs::confirm(QWidget*, ConfirmRequest request) {
    confirmations.append(request);
    // The scripted answer is used up, so the next question gets false again.
    co_return std::exchange(nextConfirm, false);
}

QCoro::Task<std::optional<QDate>> FakeDialogs::pickDate(QWidget*, QDate, QDate, QDate) {
    co_return std::exchange(nextDate, std::nullopt);
}

QCoro::Task<std::optional<QString>> FakeDialogs::openImage(QWidget*, QString) {
    co_return std::exchange(nextPath, std::nullopt);
}

QCoro::Task<std::optional<QString>> FakeDialogs::saveFile(QWidget*, QString, QString suggestedName,
                                                          QString) {
    suggestedNames.append(suggestedName);
    // openImage and saveFile share nextPath, so whichever asks first takes the scripted path.
    co_return std::exchange(nextPath, std::nullopt);
}

FakePlatform::FakePlatform()
    : preferences(std::make_shared<FakePreferences>()),
      secureStore(std::make_shared<FakeSecureStore>()), clock(std::make_shared<FakeClock>()),
      dialogs(std::make_shared<FakeDialogs>()), snackbars(std::make_shared<FakeSnackbarHost>()),
      urls(std::make_shared<FakeUrlLauncher>()), clipboard(std::make_shared<FakeClipboard>()),
      folders(std::make_shared<FakeFolders>()) {
    auto& registry = ServiceRegistry::instance();
    registry.put<Preferences>(preferences);
    registry.put<SecureStore>(secureStore);
    registry.put<Clock>(clock);
    registry.put<Dialogs>(dialogs);
    registry.put<SnackbarHost>(snackbars);
    registry.put<UrlLauncher>(urls);
    registry.put<Clipboard>(clipboard);
    registry.put<Folders>(folders);
}

FakePlatform::~FakePlatform() {
    ServiceRegistry::instance().clear();
}
