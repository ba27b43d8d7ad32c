/*
 * Tests DataMigrationService with the application's migration list and with scripted steps. The
 * service keeps the number of completed steps under versionKey in preferences and runs only the
 * steps after that number. The tests cover a first run that deletes an old keychain entry and
 * records version 1, skipping when the stored version is current or newer, a keychain failure that
 * does not stop the migration, a failing step that stops at the last good version and resumes from
 * there, and an empty list that writes nothing.
 */
#include "main.h"
#include "orrin_shared/src/utils/data_migration_service.h"

#include "await.h"
#include "fakes.h"
#include "log_capture.h"

#include <QTest>

namespace {
const QString versionKey = QString::fromLatin1(DataMigrationService::versionKey);
}

class TestMigrations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstLaunchRunsOnceThenNothing();
    void storedVersionSkips_data();
    void storedVersionSkips();
    void keychainErrorIsSwallowed();
    void failingStepStopsAndResumes();
    void emptyListDoesNotTouchPreferences();
};

void TestMigrations::firstLaunchRunsOnceThenNothing() {
    FakePlatform platform;
    // An entry under the old credentials name, which the first migration is expected to delete.
    platform.secureStore->entries.insert(QStringLiteral("tessaly_credentials"),
                                         QStringLiteral("old"));
    DataMigrationService migrations(*platform.preferences, QStringLiteral("corvane"));
    {
        LogCapture log;
        QVERIFY(await(migrations.run(corvane::migrations())).ok());
        // The exact log wording is checked, so rewording these lines breaks this test.
        QCOMPARE(log.lines(), (QStringList{
                                  QStringLiteral("📦 [Migration] corvane: v0 → v1 (1 migration(s))"),
                                  QStringLiteral("📦 [Migration] corvane: exécution v0 → v1"),
                                  QStringLiteral("📦 [Migration] corvane: terminé (v1)"),
                              }));
    }
    QVERIFY(!platform.secureStore->entries.contains(QStringLiteral("tessaly_credentials")));
    QCOMPARE(platform.preferences->getInt(versionKey), 1);

    // A second run on the same preferences finds nothing to do: no log lines and no further
    // removal.
    LogCapture second;
    QVERIFY(await(migrations.run(corvane::migrations())).ok());
    QVERIFY(second.lines().isEmpty());
    QCOMPARE(platform.secureStore->removed.size(), 1);
}

void TestMigrations::storedVersionSkips_data() {
    QTest::addColumn<int>("stored");
    QTest::newRow("current") << 1;
    // A stored version beyond the list's length is left as it is, with no step run.
    QTest::newRow("newer than this release") << 4;
}

void TestMigrations::storedVersionSkips() {
    QFETCH(int, stored);
    FakePlatform platform;
    platform.preferences->setInt(versionKey, stored);
    LogCapture log;
    DataMigrationService migrations(*platform.preferences, QStringLiteral("corvane"));
    QVERIFY(await(migrations.run(corvane::migrations())).ok());
    QVERIFY(log.lines().isEmpty());
    QVERIFY(platform.secureStore->removed.isEmpty());
    QCOMPARE(platform.preferences->getInt(versionKey), stored);
}

void TestMigrations::keychainErrorIsSwallowed() {
    FakePlatform platform;
    // The fake store fails its next call; the run still succeeds and the version still moves to 1.
    platform.secureStore->failNext = QStringLiteral("keychain locked");
    DataMigrationService migrations(*platform.preferences, QStringLiteral("corvane"));
    QVERIFY(await(migrations.run(corvane::migrations())).ok());
    QCOMPARE(platform.preferences->getInt(versionKey), 1);
}

void TestMigrations::failingStepStopsAndResumes() {
    FakePlatform platform;
    QStringList ran;
    bool secondFails = true;
    // Each step records its name, and "second" throws while secondFails is true.
    const auto step = [&](QString name) -> DataMigrationService::Step {
        // name is captured by value because the step outlives this call; ran and secondFails are
        // by reference, so flipping secondFails later changes the same steps.
        return [&, name]() -> QCoro::Task<> {
            ran.append(name);
            if (name == QLatin1String("second") && secondFails) {
                throw std::runtime_error("disk full");
            }
            co_return;
        };
    };
    const QList<DataMigrationService::Step> steps{step(QStringLiteral("first")),
                                                  step(QStringLiteral("second")),
                                                  step(QStringLiteral("third"))};
    DataMigrationService migrations(*platform.preferences, QStringLiteral("corvane"));

    // The exception message becomes the error text, and version 1 records that only the first step
    // finished.
    const auto failed = await(migrations.run(steps));
    QCOMPARE(failed.error, QStringLiteral("disk full"));
    QCOMPARE(ran, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
    QCOMPARE(platform.preferences->getInt(versionKey), 1);

    secondFails = false;
    ran.clear();
    // The rerun starts from the stored version 1, so "first" does not run again.
    QVERIFY(await(migrations.run(steps)).ok());
    QCOMPARE(ran, (QStringList{QStringLiteral("second"), QStringLiteral("third")}));
    QCOMPARE(platform.preferences->getInt(versionKey), 3);
}

void TestMigrations::emptyListDoesNotTouchPreferences() {
    FakePlatform platform;
    DataMigrationService migrations(*platform.preferences, QStringLiteral("corvane"));
    // With no steps, not even the version key is written.
    QVERIFY(await(migrations.run({})).ok());
    QVERIFY(platform.preferences->values.isEmpty());
}

QTEST_GUILESS_MAIN(TestMigrations)
#include "tst_migrations.moc"
