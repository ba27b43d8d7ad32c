/*
 * Lists, restores and permanently deletes soft-deleted rows of five kinds. The kKinds table drives
 * every query: for each kind it gives the table, the id column, the name column and the column of
 * machines that links to it. items() builds one JSON object per deleted row, adding how many
 * active rows still point to it, the active machines linked to it, what went to the bin with a
 * client, and whether every device synchronised after the deletion. restore() and purge() each run
 * in one transaction and start with findDeleted. restoreMachine gives a machine whose serial was
 * taken meanwhile a free suffix, and purge refuses while any device lags behind the deletion time.
 */
#include "bin.h"

#include "database.h"
#include "devices.h"
#include "identifiers.h"
#include "request_error.h"
#include "timestamps.h"

#include <QHash>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>

// One type of bin item: where its rows live and what points to them. Table and column names
// are constants of this file, never request values.
struct Bin::Kind {
    // Matched exactly against the request's type by kindOf; each of the five entries has a
    // distinct value, so the first match is the only one.
    QString type;
    QString table;
    // The id that requests pass; it is the key of every per-item hash in items() and the value
    // compared in the WHERE clauses of restore and purge.
    QString idColumn;
    // Shown as the item's name; for machines this is the serial itself.
    QString nameColumn;
    // Also decides whether restore clears deleted_with_client, a column only the client-owned
    // tables have.
    bool ownedByClient;    // has customer_id naming its owner, shown as parent_name
    // When set, items() reports the active machines linked to the row, and purge() sets that
    // machine column to NULL.
    QString machineColumn; // column of machines pointing to it, or empty
};

namespace {

// Clients and machine types use the same column name in machines as their own id, while site
// locations are linked through site_location; signatories and machines have no machine link.
const Bin::Kind kKinds[] = {
    {QStringLiteral("clients"), QStringLiteral("clients"), QStringLiteral("customer_id"),
     QStringLiteral("name"), false, QStringLiteral("customer_id")},
    {QStringLiteral("site_locations"), QStringLiteral("site_locations"), QStringLiteral("slug"),
     QStringLiteral("name"), true, QStringLiteral("site_location")},
    {QStringLiteral("signatories"), QStringLiteral("signatories"), QStringLiteral("slug"),
     QStringLiteral("name"), true, QString()},
    {QStringLiteral("machine_types"), QStringLiteral("machine_types"),
     QStringLiteral("machine_type_id"), QStringLiteral("name"), false,
     QStringLiteral("machine_type_id")},
    {QStringLiteral("machines"), QStringLiteral("machines"), QStringLiteral("serial_number"),
     QStringLiteral("serial_number"), true, QString()},
};

// Tables whose rows belong to a client and go to the bin with it.
const QStringList kClientParts = {QStringLiteral("machines"), QStringLiteral("signatories"),
                                  QStringLiteral("site_locations")};

// An unknown type throws a 400 before any SQL runs, so only table and column names from kKinds are
// ever put into statements.
const Bin::Kind& kindOf(const QString& type) {
    for (const Bin::Kind& kind : kKinds) {
        if (kind.type == type) {
            return kind;
        }
    }
    throw RequestError::badRequest(
        QStringLiteral("Unknown bin type \"%1\"; expected clients, site_locations, signatories, "
                       "machine_types or machines")
            .arg(type));
}

// Active rows of `table` whose `column` points to a deleted row of the kind, counted by target.
void countActiveReferences(Database& db, const Bin::Kind& kind, const QString& table,
                           const QString& column, QHash<QString, int>& counts) {
    // The subquery keeps only targets that are themselves deleted, so references to active rows
    // never enter the counts.
    QSqlQuery rows = db.exec(
        QStringLiteral("SELECT %2, COUNT(*) FROM %1 WHERE deleted_at IS NULL AND %2 IN (SELECT %4 "
                       "FROM %3 WHERE deleted_at IS NOT NULL) GROUP BY %2")
            .arg(table, column, kind.table, kind.idColumn));
    while (rows.next()) {
        // Counts are added rather than assigned, so several calls add up into one total; for
        // example, a deleted client with 2 active machines and 1 active signatory ends with 3.
        counts[rows.value(0).toString()] += rows.value(1).toInt();
    }
}

// Builds the 409 text for purge; a device with no owner name is listed by its employee id.
QString lateDevicesMessage(const QList<Devices::Device>& late) {
    QStringList names;
    for (const Devices::Device& device : late) {
        const QString who = device.name.isEmpty() ? device.employeeId : device.name;
        names.append(QStringLiteral("%1 (%2, last synced %3)")
                         .arg(who, device.deviceName, device.lastSyncedAt));
    }
    return QStringLiteral("Not all devices have synchronised since the deletion: %1")
        .arg(names.join(QStringLiteral(", ")));
}

} // namespace

// Every hash below is keyed by the item id. value() returns 0 or an empty array for ids that have
// nothing, so each item always carries every field.
QJsonArray Bin::items(const QString& type) {
    const Kind& kind = kindOf(type);

    QHash<QString, int> referenceCounts;
    QHash<QString, QJsonArray> activeMachines;
    // Only clients, site locations and machine types have machines pointing to them, so only they
    // get machine references.
    if (!kind.machineColumn.isEmpty()) {
        countActiveReferences(m_db, kind, QStringLiteral("machines"), kind.machineColumn,
                              referenceCounts);
        QSqlQuery rows = m_db.exec(
            QStringLiteral("SELECT %1, serial_number FROM machines WHERE deleted_at IS NULL AND "
                           "%1 IN (SELECT %2 FROM %3 WHERE deleted_at IS NOT NULL) ORDER BY "
                           "serial_number")
                .arg(kind.machineColumn, kind.idColumn, kind.table));
        // Because of the ORDER BY, each target's machines stay in serial order within its array.
        while (rows.next()) {
            activeMachines[rows.value(0).toString()].append(
                QJsonObject{{QStringLiteral("serial_number"), rows.value(1).toString()}});
        }
    }
    QHash<QString, QJsonArray> cascaded;
    // A client is also referenced by signatories and site locations, and only a client has a
    // cascade of parts deleted with it.
    if (kind.type == QLatin1String("clients")) {
        countActiveReferences(m_db, kind, QStringLiteral("signatories"),
                              QStringLiteral("customer_id"), referenceCounts);
        countActiveReferences(m_db, kind, QStringLiteral("site_locations"),
                              QStringLiteral("customer_id"), referenceCounts);
        // The second column is a literal tag, and ORDER BY 2, 4 sorts the whole union by tag and
        // then by name. Because "signatory" sorts before "site_location", each client's
        // signatories come first.
        QSqlQuery rows = m_db.exec(QStringLiteral(
            "SELECT deleted_with_client, 'site_location', slug, name FROM site_locations WHERE "
            "deleted_at IS NOT NULL AND deleted_with_client IS NOT NULL UNION ALL SELECT "
            "deleted_with_client, 'signatory', slug, name FROM signatories WHERE deleted_at IS NOT "
            "NULL AND deleted_with_client IS NOT NULL ORDER BY 2, 4"));
        while (rows.next()) {
            cascaded[rows.value(0).toString()].append(
                QJsonObject{{QStringLiteral("type"), rows.value(1).toString()},
                            {QStringLiteral("id"), rows.value(2).toString()},
                            {QStringLiteral("name"), rows.value(3).toString()}});
        }
    }

    // Loaded once and compared against every row below.
    const QList<Devices::Device> devices = Devices(m_db).all();
    // For kinds without an owner the column is NULL, which toString() turns into an empty
    // parent_name.
    const QString parent = kind.ownedByClient
                               ? QStringLiteral("(SELECT c.name FROM clients c WHERE c.customer_id "
                                                "= t.customer_id)")
                               : QStringLiteral("NULL");
    // Newest deletions first.
    QSqlQuery rows = m_db.exec(
        QStringLiteral("SELECT t.%1, t.%2, t.deleted_at, %3 FROM %4 t WHERE t.deleted_at IS NOT "
                       "NULL ORDER BY t.deleted_at DESC")
            .arg(kind.idColumn, kind.nameColumn, parent, kind.table));
    QJsonArray items;
    while (rows.next()) {
        const QString id = rows.value(0).toString();
        const QString deletedAt = rows.value(2).toString();
        const auto deletedTime = timestamps::parse(deletedAt);
        bool allSynced = true;
        // allSynced stays true only if every device synchronised strictly after the deletion. An
        // unparsable timestamp on either side counts as not synchronised, and with no devices at
        // all it stays true.
        for (const Devices::Device& device : devices) {
            const auto synced = timestamps::parse(device.lastSyncedAt);
            if (!synced || !deletedTime || *synced <= *deletedTime) {
                allSynced = false;
            }
        }
        QJsonObject item{{QStringLiteral("id"), id},
                         {QStringLiteral("name"), rows.value(1).toString()},
                         {QStringLiteral("deleted_at"), deletedAt},
                         {QStringLiteral("active_reference_count"), referenceCounts.value(id)},
                         {QStringLiteral("all_devices_synced"), allSynced},
                         {QStringLiteral("cascaded_items"), cascaded.value(id)},
                         {QStringLiteral("active_machines"), activeMachines.value(id)},
                         {QStringLiteral("parent_name"), rows.value(3).toString()}};
        items.append(item);
    }
    return items;
}

// The unique serial index covers only active machines, so several deleted rows can share an id.
// The most recently deleted one is chosen, and its rowid lets later statements touch exactly that
// row.
qint64 Bin::findDeleted(const Kind& kind, const QString& id) {
    const QVariant rowId = m_db.scalar(
        QStringLiteral("SELECT rowid FROM %1 WHERE %2 = ? AND deleted_at IS NOT NULL ORDER BY "
                       "deleted_at DESC LIMIT 1")
            .arg(kind.table, kind.idColumn),
        {id});
    // scalar() returns a null QVariant when no row matches, which becomes a 404.
    if (rowId.isNull()) {
        throw RequestError::notFound(QStringLiteral("No deleted item %1 in %2").arg(id, kind.type));
    }
    return rowId.toLongLong();
}

// machines.id is an INTEGER PRIMARY KEY and so equals the rowid, which is why the rowid from
// findDeleted can be compared with id here.
void Bin::restoreMachine(qint64 rowId) {
    // Another machine may have taken the serial meanwhile: the restored one then joins that
    // duplicate group with the next free suffix of the group's base serial.
    static const QRegularExpression duplicateSuffix(QStringLiteral(":\\d+$"));
    const QString serial =
        m_db.scalar(QStringLiteral("SELECT serial_number FROM machines WHERE id = ?"), {rowId})
            .toString();
    // The check covers only active machines, matching the partial unique index that would
    // otherwise reject the UPDATE below.
    const auto taken = [this](const QString& candidate) {
        return m_db.exists(QStringLiteral("SELECT 1 FROM machines WHERE serial_number = ? AND "
                                          "deleted_at IS NULL"),
                           {candidate});
    };
    QString restored = serial;
    // When the serial is free, the machine keeps it unchanged.
    if (taken(serial)) {
        // A temporary serial may end in digits of its own: only real serials lose a suffix.
        const QString base = serial.startsWith(QLatin1String("uid:"))
                                 ? serial
                                 : QString(serial).remove(duplicateSuffix);
        // The predicate rejects the base itself as well as any candidate held by an active
        // machine, so the restored serial is never the bare base.
        restored = identifiers::firstFree(base, QStringLiteral(":"), [&](const QString& candidate) {
            return candidate == base || taken(candidate);
        });
    }
    // Clearing deleted_with_client detaches the machine from its client's cascade, so a later
    // restore or purge of that client leaves it alone.
    m_db.exec(QStringLiteral("UPDATE machines SET serial_number = ?, deleted_at = NULL, "
                             "deleted_with_client = NULL WHERE id = ?"),
              {restored, rowId});
}

void Bin::restore(const QString& type, const QString& id) {
    const Kind& kind = kindOf(type);
    m_db.transaction([&] {
        const qint64 rowId = findDeleted(kind, id);
        // restoreMachine does its own UPDATE, so machines skip the generic one below.
        if (kind.type == QLatin1String("machines")) {
            restoreMachine(rowId);
            return;
        }
        // Active machine types must have distinct names; the check is made by name before
        // undeleting, and a clash is a 409.
        if (kind.type == QLatin1String("machine_types")) {
            const QString name =
                m_db.scalar(QStringLiteral("SELECT name FROM machine_types WHERE rowid = ?"),
                            {rowId})
                    .toString();
            if (m_db.exists(QStringLiteral("SELECT 1 FROM machine_types WHERE name = ? AND "
                                           "deleted_at IS NULL"),
                            {name})) {
                throw RequestError::conflict(
                    QStringLiteral("An active machine type is already named %1").arg(name));
            }
        }
        const QString clearClientLink =
            kind.ownedByClient ? QStringLiteral(", deleted_with_client = NULL") : QString();
        m_db.exec(QStringLiteral("UPDATE %1 SET deleted_at = NULL%2 WHERE rowid = ?")
                      .arg(kind.table, clearClientLink),
                  {rowId});
        // After the client row, only rows tagged with this client come back; parts deleted on
        // their own before the client stay in the bin.
        if (kind.type == QLatin1String("clients")) {
            QSqlQuery machines = m_db.exec(
                QStringLiteral("SELECT id FROM machines WHERE deleted_with_client = ? AND "
                               "deleted_at IS NOT NULL"),
                {id});
            // The ids are collected first so this result set is fully read before restoreMachine
            // runs its own queries and updates on machines.
            QList<qint64> machineIds;
            while (machines.next()) {
                machineIds.append(machines.value(0).toLongLong());
            }
            for (const qint64 machineId : machineIds) {
                restoreMachine(machineId);
            }
            // These tables have no serial to clash, so one UPDATE per table restores them.
            for (const QString& table :
                 {QStringLiteral("signatories"), QStringLiteral("site_locations")}) {
                m_db.exec(QStringLiteral("UPDATE %1 SET deleted_at = NULL, deleted_with_client = "
                                         "NULL WHERE deleted_with_client = ? AND deleted_at IS "
                                         "NOT NULL")
                              .arg(table),
                          {id});
            }
        }
    });
}

// Order: locate the row, check devices, remove the client's parts, unlink machines, then delete
// the row itself.
void Bin::purge(const QString& type, const QString& id) {
    const Kind& kind = kindOf(type);
    m_db.transaction([&] {
        const qint64 rowId = findDeleted(kind, id);
        const QString deletedAt =
            m_db.scalar(QStringLiteral("SELECT deleted_at FROM %1 WHERE rowid = ?").arg(kind.table),
                        {rowId})
                .toString();
        const auto deletedTime = timestamps::parse(deletedAt);
        // When deleted_at does not parse, the current time is used, so any device that has not
        // synchronised since now blocks the purge.
        const QList<Devices::Device> late =
            Devices(m_db).behind(deletedTime.value_or(QDateTime::currentDateTimeUtc()));
        // Nothing has been written yet, so the conflict leaves the bin as it was.
        if (!late.isEmpty()) {
            throw RequestError::conflict(lateDevicesMessage(late));
        }
        if (kind.type == QLatin1String("clients")) {
            // What went to the bin with the client goes with it; its own active locations
            // and signatories cannot outlive it either.
            for (const QString& table : kClientParts) {
                // Only parts still in the bin with this client are deleted here, and kClientParts
                // includes its machines.
                m_db.exec(QStringLiteral("DELETE FROM %1 WHERE deleted_with_client = ? AND "
                                         "deleted_at IS NOT NULL")
                              .arg(table),
                          {id});
            }
            // Any machine pointing at one of this client's locations loses the link before those
            // locations are deleted.
            m_db.exec(QStringLiteral("UPDATE machines SET site_location = NULL WHERE "
                                     "site_location IN (SELECT slug FROM site_locations WHERE "
                                     "customer_id = ?)"),
                      {id});
            // This removes every remaining location and signatory of the client, whether active or
            // deleted separately.
            m_db.exec(QStringLiteral("DELETE FROM site_locations WHERE customer_id = ?"), {id});
            m_db.exec(QStringLiteral("DELETE FROM signatories WHERE customer_id = ?"), {id});
        }
        // For a purged client this clears customer_id on its machines; for a site location or
        // machine type it clears site_location or machine_type_id.
        if (!kind.machineColumn.isEmpty()) {
            // Machines that pointed to the purged item lose the link.
            m_db.exec(QStringLiteral("UPDATE machines SET %1 = NULL WHERE %1 = ?")
                          .arg(kind.machineColumn),
                      {id});
        }
        m_db.exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(kind.table), {rowId});
    });
}
