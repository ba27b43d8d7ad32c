/*
 * Checks how EnvFile parses KEY=VALUE text, how it picks its file, and how ApiService takes its
 * base URL from it. The parsing rows cover absent keys, empty and padded values, splitting at the
 * first equals sign, CRLF line ends and skipped comment or blank lines. The file tests cover a
 * missing path, the override variable and the packaged file.
 */
#include "core/env_file.h"
#include "services/api_service.h"

#include "await.h"
#include "fakes.h"

#include <QTemporaryFile>
#include <QTest>

class TestEnvFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void values_data();
    void values();
    void missingFileFails();
    void overrideVariableNamesTheFile();
    void packagedFileIsPresent();
    void apiBaseUrl_data();
    void apiBaseUrl();
};

void TestEnvFile::values_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("expected"); // invalid: absent

    QTest::newRow("plain") << "A=1\nB=2"
                           << "B" << QVariant("2");
    QTest::newRow("absent") << "A=1"
                            << "B" << QVariant();
    QTest::newRow("empty value is the empty text") << "B="
                                                   << "B" << QVariant("");
    // Spaces around the value are kept; nothing is trimmed.
    QTest::newRow("value kept as it stands") << "B= x y "
                                             << "B" << QVariant(" x y ");
    // Only the first '=' separates key from value; later ones stay in the value.
    QTest::newRow("first equals splits") << "URL=http://h/?a=b"
                                         << "URL" << QVariant("http://h/?a=b");
    QTest::newRow("windows line ends") << "A=1\r\nB=2\r\n"
                                       << "B" << QVariant("2");
    QTest::newRow("comments and blanks skipped") << "# B=9\n\nB=3"
                                                 << "B" << QVariant("3");
}

void TestEnvFile::values() {
    QFETCH(QString, text);
    QFETCH(QString, key);
    QFETCH(QVariant, expected);
    const auto value = EnvFile::fromText(text).value(key);
    // Presence must match whether a value was expected, so an empty value counts as present,
    // unlike an absent key.
    QCOMPARE(value.has_value(), expected.isValid());
    if (value) {
        QCOMPARE(*value, expected.toString());
    }
}

void TestEnvFile::missingFileFails() {
    // A missing file throws instead of giving an empty set of values.
    QVERIFY_THROWS_EXCEPTION(EnvFileException,
                             EnvFile::fromFile(QStringLiteral("/nonexistent/.env.prod")));
}

void TestEnvFile::overrideVariableNamesTheFile() {
    QTemporaryFile file;
    QVERIFY(file.open());
    file.write("VELTRIX_API_URL=http://127.0.0.1:9/api\n");
    file.close();
    // The variable is unset right after load(), so the other tests read the packaged file.
    qputenv(EnvFile::overrideVariable, file.fileName().toUtf8());
    const EnvFile env = EnvFile::load();
    qunsetenv(EnvFile::overrideVariable);
    QCOMPARE(env.value(QStringLiteral("VELTRIX_API_URL")),
             QStringLiteral("http://127.0.0.1:9/api"));
}

void TestEnvFile::packagedFileIsPresent() {
    const EnvFile env = EnvFile::load();
    // With no override, load() reads the packaged file, whose two URLs are checked here.
    QCOMPARE(env.name(), QStringLiteral(".env.prod"));
    QCOMPARE(env.value(QStringLiteral("VELTRIX_API_URL")),
             QStringLiteral("http://localhost:8081/api"));
    QCOMPARE(env.value(QStringLiteral("ZRW_BASE_URL")), QStringLiteral("http://127.0.0.1:7001"));
}

void TestEnvFile::apiBaseUrl_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Without VELTRIX_API_URL the default is used; an empty value stays empty and does not fall
    // back to the default.
    QTest::newRow("absent takes the default") << "ZRW_BASE_URL=x"
                                              << "http://localhost:8081/api";
    QTest::newRow("empty is used as empty") << "VELTRIX_API_URL="
                                            << "";
    QTest::newRow("given") << "VELTRIX_API_URL=https://fleet.example/api"
                           << "https://fleet.example/api";
}

void TestEnvFile::apiBaseUrl() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // The fake preferences and secure store keep init away from the real platform.
    FakePlatform platform;
    ApiService api(*platform.preferences, *platform.secureStore);
    QVERIFY(await(api.init(EnvFile::fromText(text))).ok());
    QCOMPARE(api.baseUrl(), expected);
}

QTEST_GUILESS_MAIN(TestEnvFile)
#include "tst_env_file.moc"
