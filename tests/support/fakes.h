/*
 * Fakes for each platform service, each a plain class whose public fields either script the next
 * answer or record what was asked. A test sets fields before acting and reads them afterwards.
 * Secrets and preferences live in hashes, the clock stands still until advanced, and folders are
 * only paths under a temporary directory. FakePlatform owns one of each through shared pointers
 * and registers them as the services for the life of a test.
 */
#pragma once

#include "core/platform/clipboard.h"
#include "core/platform/clock.h"
#include "core/platform/dialogs.h"
#include "core/platform/folders.h"
#include "core/platform/preferences.h"
#include "core/platform/secure_store.h"
#include "core/platform/snackbar_host.h"
#include "core/platform/url_launcher.h"

#include <QHash>
#include <QList>
#include <QTemporaryDir>
#include <QVariant>
#include <functional>
#include <optional>

class FakePreferences : public Preferences {
public:
    std::optional<QString> getString(const QString& key) const override;
    std::optional<int> getInt(const QString& key) const override;
    void setString(const QString& key, const QString& value) override { values[key] = value; }
    void setInt(const QString& key, int value) override { values[key] = value; }
    void remove(const QString& key) override { values.remove(key); }
    bool contains(const QString& key) const override { return values.contains(key); }

    // Ints and strings share this map, so a value set with one type can be read with the other
    // through QVariant conversion.
    QHash<QString, QVariant> values;
};

// Secrets in memory; `failNext` makes the next call raise the keychain's own error.
class FakeSecureStore : public SecureStore {
public:
    QCoro::Task<std::optional<QString>> read(QString name) override;
    QCoro::Task<> write(QString name, QString value) override;
    QCoro::Task<> remove(QString name) override;

    // The current secrets, keyed by name.
    QHash<QString, QString> entries;
    // Every name passed to remove, in call order, whether or not it was stored.
    QStringList removed;
    // When set, the next read, write or remove throws SecureStoreException with this message.
    std::optional<QString> failNext;

private:
    void maybeFail();
};

class FakeClock : public Clock {
public:
    QDateTime nowUtc() const override { return now; }
    // Moves the time only when a test calls this. A negative ms steps back.
    void advance(qint64 ms) { now = now.addMSecs(ms); }

    // The starting instant, in UTC to match nowUtc.
    QDateTime now = QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);
};

// Answers every question with the scripted value, then with the default.
class FakeDialogs : public Dialogs {
public:
    QCoro::Task<bool> confirm(QWidget* parent, ConfirmRequest request) override;
    QCoro::Task<std::optional<QDate>> pickDate(QWidget* parent, QDate initial, QDate first,
                                               QDate last) override;
    QCoro::Task<std::optional<QString>> openImage(QWidget* parent, QString title) override;
    QCoro::Task<std::optional<QString>> saveFile(QWidget* parent, QString initialFolder,
                                                 QString suggestedName, QString filter) override;

    // What the next confirm answers. It returns to false once used.
    bool nextConfirm = false;
    // What the next pickDate returns. It returns to nullopt once used.
    std::optional<QDate> nextDate;
    std::optional<QString> nextPath;
    // Every confirm request, in the order asked.
    QList<ConfirmRequest> confirmations;
    // Suggested file names passed to saveFile, in call order.
    QStringList suggestedNames;
};

class FakeSnackbarHost : public SnackbarHost {
public:
    void show(QWidget*, const QString& text, int durationMs = defaultDurationMs) override {
        messages.append(text);
        // Records the default duration when the caller passes none.
        durations.append(durationMs);
    }
    QStringList messages;
    QList<int> durations;
};

class FakeUrlLauncher : public UrlLauncher {
public:
    bool open(const QUrl& url) override {
        opened.append(url);
        return answer;
    }
    QList<QUrl> opened;
    // The value open reports. Set it to false to make a launch fail.
    bool answer = true;
};

class FakeClipboard : public Clipboard {
public:
    void setText(const QString& value) override { text = value; }
    QString text;
};

class FakeFolders : public Folders {
public:
    // Builds paths only. The subfolders are not created on disk.
    QString downloads() const override { return root.filePath(QStringLiteral("downloads")); }
    QString documents() const override { return root.filePath(QStringLiteral("documents")); }
    QString temporary() const override { return root.filePath(QStringLiteral("tmp")); }
    // A fresh temporary directory for each FakeFolders, removed when the fake is destroyed.
    QTemporaryDir root;
};

// Every platform service as a fake, registered in the service registry for one test.
struct FakePlatform {
    FakePlatform();
    ~FakePlatform();

    std::shared_ptr<FakePreferences> preferences;
    std::shared_ptr<FakeSecureStore> secureStore;
    std::shared_ptr<FakeClock> clock;
    std::shared_ptr<FakeDialogs> dialogs;
    std::shared_ptr<FakeSnackbarHost> snackbars;
    std::shared_ptr<FakeUrlLauncher> urls;
    std::shared_ptr<FakeClipboard> clipboard;
    std::shared_ptr<FakeFolders> folders;
};
