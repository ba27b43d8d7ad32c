/*
 * Tests how ApiService keeps the API key. At init the service takes the key from the secure store,
 * or, when the store holds none, moves a value found in the preferences into the secure store.
 * Setting and clearing the key update both stores. Each case builds its own FakePlatform, so no
 * state carries over between rows, and the service's coroutines are awaited synchronously.
 */
#include "core/env_file.h"
#include "services/api_service.h"

#include "await.h"
#include "fakes.h"
#include "log_capture.h"

#include <QTest>

namespace {
// The entry name under which both the secure store and the preferences hold the key.
const QString entry = QStringLiteral("api_key");
const QString secret = QStringLiteral("sk-live-7f3a9c");
} // namespace

class TestApiKey : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initLoadsKey_data();
    void initLoadsKey();
    void setAndClear();
    void hasApiKeyNeedsText();
    void keyNeverLogged();
};

void TestApiKey::initLoadsKey_data() {
    // These columns are QVariant rather than QString so that storing nothing can be told apart
    // from storing an empty string.
    QTest::addColumn<QVariant>("secure");   // invalid: none
    QTest::addColumn<QVariant>("legacy");   // invalid: none
    QTest::addColumn<QVariant>("expected"); // invalid: none
    QTest::addColumn<bool>("movedToSecure");

    QTest::newRow("nothing stored") << QVariant() << QVariant() << QVariant() << false;
    QTest::newRow("secure store") << QVariant(secret) << QVariant() << QVariant(secret) << false;
    QTest::newRow("legacy preference moves")
        << QVariant() << QVariant(secret) << QVariant(secret) << true;
    // When both stores hold a value, the secure one wins and nothing is moved, so movedToSecure
    // stays false.
    QTest::newRow("secure store wins")
        << QVariant(secret) << QVariant("old") << QVariant(secret) << false;
}

void TestApiKey::initLoadsKey() {
    QFETCH(QVariant, secure);
    QFETCH(QVariant, legacy);
    QFETCH(QVariant, expected);
    QFETCH(bool, movedToSecure);
    FakePlatform platform;
    if (secure.isValid()) {
        platform.secureStore->entries.insert(entry, secure.toString());
    }
    if (legacy.isValid()) {
        platform.preferences->setString(entry, legacy.toString());
    }
    ApiService api(*platform.preferences, *platform.secureStore);
    QVERIFY(await(api.init(EnvFile::fromText({}))).ok());
    QCOMPARE(api.hasApiKey(), expected.isValid());
    // The stores are only checked after a move, where the key must be in the secure store and gone
    // from the preferences.
    if (movedToSecure) {
        QCOMPARE(platform.secureStore->entries.value(entry), secret);
        QVERIFY(!platform.preferences->contains(entry));
    }
}

void TestApiKey::setAndClear() {
    FakePlatform platform;
    ApiService api(*platform.preferences, *platform.secureStore);
    QVERIFY(await(api.init(EnvFile::fromText({}))).ok());
    QVERIFY(await(api.setApiKey(secret)).ok());
    QVERIFY(api.hasApiKey());
    QCOMPARE(platform.secureStore->entries.value(entry), secret);

    // A stray preference is planted after init to check that clearApiKey also removes the entry
    // from the preferences, not only from the secure store.
    platform.preferences->setString(entry, QStringLiteral("left over"));
    QVERIFY(await(api.clearApiKey()).ok());
    QVERIFY(!api.hasApiKey());
    QVERIFY(!platform.secureStore->entries.contains(entry));
    QVERIFY(!platform.preferences->contains(entry));
}

void TestApiKey::hasApiKeyNeedsText() {
    FakePlatform platform;
    ApiService api(*platform.preferences, *platform.secureStore);
    // A null QString counts as no key. The call still succeeds, and it works here without any init
    // beforehand.
    QVERIFY(await(api.setApiKey(QString())).ok());
    QVERIFY(!api.hasApiKey());
}

void TestApiKey::keyNeverLogged() {
    FakePlatform platform;
    // The key starts in the preferences so that the move at init is covered too. Log output from
    // init, set and clear is then searched for it.
    platform.preferences->setString(entry, secret);
    LogCapture log;
    ApiService api(*platform.preferences, *platform.secureStore);
    QVERIFY(await(api.init(EnvFile::fromText({}))).ok());
    QVERIFY(await(api.setApiKey(secret)).ok());
    QVERIFY(await(api.clearApiKey()).ok());
    QVERIFY(!log.lines().join(u'\n').contains(secret));
}

QTEST_GUILESS_MAIN(TestApiKey)
#include "tst_api_key.moc"
