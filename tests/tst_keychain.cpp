#include "core/platform/keychain_secure_store.h"

#include "await.h"

#include <QTest>

// Runs against the real keychain of a private session (see with_keyring.sh).
class TestKeychain : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void roundTrip();
};

void TestKeychain::roundTrip() {
    KeychainSecureStore store(QStringLiteral("Corvane-test"));
    const QString name = QStringLiteral("api_key");

    const auto missing = await(store.read(name));
    QVERIFY2(missing.ok(), qPrintable(missing.error.value_or(QString())));
    QVERIFY(!missing.value->has_value());

    QVERIFY(await(store.write(name, QStringLiteral("sk-1"))).ok());
    QVERIFY(await(store.write(name, QStringLiteral("sk-2"))).ok());
    QCOMPARE(await(store.read(name)).value->value_or(QString()), QStringLiteral("sk-2"));

    QVERIFY(await(store.remove(name)).ok());
    QVERIFY(!await(store.read(name)).value->has_value());
    // Removing what is not there is not an error.
    QVERIFY(await(store.remove(name)).ok());
}

QTEST_GUILESS_MAIN(TestKeychain)
#include "tst_keychain.moc"
