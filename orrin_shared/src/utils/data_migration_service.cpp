/*
 * DataMigrationService applies numbered migration steps in order and records progress in
 * Preferences.
 */
#include "orrin_shared/src/utils/data_migration_service.h"

#include "core/platform/preferences.h"
#include "orrin_shared/src/orrin_logging.h"

DataMigrationService::DataMigrationService(Preferences& preferences, QString appTag)
    : m_preferences(preferences), m_appTag(std::move(appTag)) {}

// The stored version is the number of steps already applied, and a missing key counts as 0. With a
// stored 2 and five steps, indexes 2, 3 and 4 run and 3, 4 and 5 are saved in turn. An empty list,
// or a version at or above the list size, returns without logging.
QCoro::Task<> DataMigrationService::run(QList<Step> migrations) {
    if (migrations.isEmpty()) {
        co_return;
    }
    const QString key = QString::fromLatin1(versionKey);
    const int current = m_preferences.getInt(key).value_or(0);
    const int target = int(migrations.size());
    if (current >= target) {
        co_return;
    }
    qCDebug(lcMigration).noquote()
        << QStringLiteral("📦 [Migration] %1: v%2 → v%3 (%4 migration(s))")
               .arg(m_appTag)
               .arg(current)
               .arg(target)
               .arg(target - current);
    for (int i = current; i < target; ++i) {
        qCDebug(lcMigration).noquote() << QStringLiteral("📦 [Migration] %1: exécution v%2 → v%3")
                                              .arg(m_appTag)
                                              .arg(i)
                                              .arg(i + 1);
        co_await migrations[i]();
        // Saved only after the step completes, so a throwing step leaves the version at the last
        // completed one.
        m_preferences.setInt(key, i + 1);
    }
    qCDebug(lcMigration).noquote()
        << QStringLiteral("📦 [Migration] %1: terminé (v%2)").arg(m_appTag).arg(target);
}
