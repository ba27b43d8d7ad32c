/*
 * Registers the machine export and admin routes: create, update and soft-delete, keyed in the path
 * by serial number. Creation and update check their references inside one transaction and pick a
 * serial not held by another active machine. Both read the row back through the shared machine
 * select for the answer. Changing a serial keeps the old one as an alias for a limited time and
 * clears a matching pending proposal.
 */
#include "machine_routes.h"

#include "database.h"
#include "identifiers.h"
#include "json_body.h"
#include "records.h"
#include "request_error.h"
#include "router.h"
#include "soft_delete.h"
#include "sql_values.h"
#include "timestamps.h"
#include "unique_ids.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// This location is accepted without any row in site_locations.
const QString kNoLocation = QStringLiteral("site:default");
// Thirty days (2592000 seconds), counted from the latest serial change.
constexpr qint64 kAliasLifetimeSeconds = 30 * 24 * 3600;

struct Reference {
    QString key;   // body key
    QString table; // table that must hold the value
    QString column;
};

const Reference kClientRef{QStringLiteral("customer_id"), QStringLiteral("clients"),
                           QStringLiteral("customer_id")};
const Reference kTypeRef{QStringLiteral("machine_type_id"), QStringLiteral("machine_types"),
                         QStringLiteral("machine_type_id")};
const Reference kLocationRef{QStringLiteral("site_location"), QStringLiteral("site_locations"),
                             QStringLiteral("slug")};

// References may point to rows in the bin (a form can keep a deleted client), but not to
// rows that never existed.
void requireKnown(Database& db, const Reference& reference, const QString& value) {
    // Only the site-location reference accepts kNoLocation; the same text given as a client or
    // type still needs a row.
    if (reference.key == kLocationRef.key && value == kNoLocation) {
        return;
    }
    // The table and column come from the fixed Reference constants and are formatted into the SQL,
    // while the value is bound.
    if (!db.exists(
            QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(reference.table, reference.column),
            {value})) {
        throw RequestError::badRequest(QStringLiteral("Unknown %1 %2").arg(reference.key, value));
    }
}

QString freeSerial(Database& db, const QString& serial) {
    // A clash is resolved by uniqueValue with ':' as separator, looking only among active rows.
    return uniqueValue(db, QStringLiteral("machines"), QStringLiteral("serial_number"), serial,
                       QStringLiteral(":"), Among::ActiveRows);
}

QJsonObject readMachine(Database& db, qint64 id) {
    QSqlQuery row = db.exec(records::kMachineSelect + QStringLiteral(" WHERE m.id = ?"), {id});
    row.next();
    return records::machine(row);
}

HttpResponse exportMachines(Database& db) {
    QJsonArray machines;
    QSqlQuery rows = db.exec(records::kMachineSelect + QStringLiteral(" ORDER BY m.id"));
    while (rows.next()) {
        machines.append(records::machine(rows));
    }
    return HttpResponse::json(QJsonObject{{QStringLiteral("machines"), machines}});
}

HttpResponse createMachine(Database& db, const HttpRequest& request) {
    const JsonBody body = JsonBody::parse(request.body);
    const QString customerId = body.requiredName(kClientRef.key);
    const std::optional<QString> serial = body.optionalNonEmpty(QStringLiteral("serial_number"));
    const std::optional<QString> typeId = body.optionalNonEmpty(kTypeRef.key);
    const std::optional<QString> location = body.optionalNonEmpty(kLocationRef.key);
    qint64 id = 0;
    db.transaction([&] {
        requireKnown(db, kClientRef, customerId);
        if (typeId) {
            requireKnown(db, kTypeRef, *typeId);
        }
        if (location) {
            requireKnown(db, kLocationRef, *location);
        }
        // Without a serial, one is generated. Type "Pump X.2" at "site:c1:hall" gives
        // "uid:pump-x2:c1:hall", and no type or location gives "uid:mt-default:generic:default".
        const QString wanted =
            serial ? *serial
                   : identifiers::generateMachineUid(location.value_or(QString()),
                                                     typeId ? identifiers::slugifyForUid(*typeId)
                                                            : QStringLiteral("mt-default"));
        QSqlQuery insert = db.exec(
            QStringLiteral("INSERT INTO machines (serial_number, customer_id, machine_type_id, "
                           "site_location) VALUES (?, ?, ?, ?)"),
            {freeSerial(db, wanted), customerId, orNull(typeId), orNull(location)});
        // The new row's id is kept so that the row can be read back after the transaction.
        id = insert.lastInsertId().toLongLong();
    });
    return HttpResponse::json(readMachine(db, id), 201);
}

// The aliases still valid, then `oldSerial`, as stored JSON text.
QString aliasesWith(const QVariant& storedAliases, const QVariant& expiresAt,
                    const QString& oldSerial) {
    QJsonArray aliases;
    const auto expiry = timestamps::parse(expiresAt.toString());
    // Stored aliases are kept only while their expiry lies ahead. Once it has passed, or if it
    // cannot be parsed, the list restarts with just the old serial.
    if (!storedAliases.isNull() && expiry && *expiry > QDateTime::currentDateTimeUtc()) {
        aliases = QJsonDocument::fromJson(storedAliases.toByteArray()).array();
    }
    // A serial already in the list is not added twice.
    if (!aliases.contains(oldSerial)) {
        aliases.append(oldSerial);
    }
    return QString::fromUtf8(QJsonDocument(aliases).toJson(QJsonDocument::Compact));
}

void changeSerial(Database& db, qint64 id, const QString& newSerial) {
    QSqlQuery row = db.exec(QStringLiteral("SELECT serial_number, serial_aliases, "
                                           "alias_expires_at, pending_serial FROM machines "
                                           "WHERE id = ?"),
                            {id});
    row.next();
    const QString current = row.value(0).toString();
    // Sending the current serial leaves the aliases and their expiry untouched.
    if (newSerial == current) {
        return;
    }
    // freeSerial may alter the new serial when another active machine holds it. Each change also
    // restarts the expiry for the whole alias list.
    db.exec(QStringLiteral("UPDATE machines SET serial_number = ?, serial_aliases = ?, "
                           "alias_expires_at = ? WHERE id = ?"),
            {freeSerial(db, newSerial), aliasesWith(row.value(1), row.value(2), current),
             timestamps::fromNow(kAliasLifetimeSeconds), id});
    if (row.value(3).toString() == newSerial) {
        // The proposed serial has been applied.
        db.exec(QStringLiteral("UPDATE machines SET pending_serial = NULL, pending_since = NULL "
                               "WHERE id = ?"),
                {id});
    }
}

HttpResponse updateMachine(Database& db, const HttpRequest& request) {
    const QString serial = request.param(0);
    const JsonBody body = JsonBody::parse(request.body);
    std::optional<QString> newSerial;
    // optionalText runs first, so an absent or null serial leaves it alone. A blank value is then
    // refused by requiredName, and a non-text value by optionalText.
    if (body.optionalText(QStringLiteral("serial_number"))) {
        newSerial = body.requiredName(QStringLiteral("serial_number"));
    }
    qint64 id = 0;
    db.transaction([&] {
        soft_delete::requireActive(db, QStringLiteral("machines"), QStringLiteral("serial_number"),
                                   serial, QStringLiteral("machine with serial number"));
        // The deleted_at filter picks the active machine that requireActive has just confirmed,
        // even when binned rows share the serial.
        id = db.scalar(QStringLiteral("SELECT id FROM machines WHERE serial_number = ? AND "
                                      "deleted_at IS NULL"),
                       {serial})
                 .toLongLong();
        // Present references replace the stored ones; an empty text or null clears them.
        for (const Reference& reference : {kClientRef, kTypeRef, kLocationRef}) {
            // has is true for a null value, so null reaches the update below instead of being
            // skipped.
            if (!body.has(reference.key)) {
                continue;
            }
            const std::optional<QString> value = body.optionalNonEmpty(reference.key);
            if (value) {
                requireKnown(db, reference, *value);
            }
            // The body key is used as the column name, which works because each key equals its
            // machines column: customer_id, machine_type_id and site_location.
            db.exec(QStringLiteral("UPDATE machines SET %1 = ? WHERE id = ?").arg(reference.key),
                    {orNull(value), id});
        }
        if (newSerial) {
            changeSerial(db, id, *newSerial);
        }
    });
    // The row is read by id because the stored serial may now differ from both the path serial and
    // the requested one.
    return HttpResponse::json(readMachine(db, id));
}

} // namespace

void addMachineRoutes(Router& router, Database& db) {
    router.add(QStringLiteral("GET"), QStringLiteral("/machines/export"),
               [&db](const HttpRequest&) { return exportMachines(db); });
    router.add(QStringLiteral("POST"), QStringLiteral("/admin/machines"),
               [&db](const HttpRequest& request) { return createMachine(db, request); });
    router.add(QStringLiteral("PUT"), QStringLiteral("/admin/machines/{serial}"),
               [&db](const HttpRequest& request) { return updateMachine(db, request); });
    router.add(QStringLiteral("DELETE"), QStringLiteral("/admin/machines/{serial}"),
               [&db](const HttpRequest& request) {
                   soft_delete::remove(db, QStringLiteral("machines"),
                                       QStringLiteral("serial_number"), request.param(0),
                                       QStringLiteral("machine with serial number"));
                   return HttpResponse::noContent();
               });
}
