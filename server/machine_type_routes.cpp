/*
 * Registers the admin routes that create, rename and soft-delete machine types, each addressed by
 * its current name in the path. Creation and renaming run inside a database transaction, so the
 * check for an active type with the same name and the write that follows see one state. Both then
 * answer with the row read back through the shared record formatter. Deletion is handed to the
 * soft-delete helpers with the same table, column and label.
 */
#include "machine_type_routes.h"

#include "database.h"
#include "identifiers.h"
#include "json_body.h"
#include "records.h"
#include "request_error.h"
#include "router.h"
#include "soft_delete.h"
#include "unique_ids.h"

namespace {

const QString kTable = QStringLiteral("machine_types");
const QString kLabel = QStringLiteral("machine type named");

// Returns the type in the shared JSON record shape. Callers pass an id they have just written, so
// a row is expected.
QJsonObject readType(Database& db, const QString& id) {
    QSqlQuery row =
        db.exec(records::kMachineTypeSelect + QStringLiteral(" WHERE machine_type_id = ?"), {id});
    row.next();
    return records::machineType(row);
}

// Only rows without deleted_at count, so the name of a soft-deleted type can be taken again by a
// new or renamed type.
void refuseActiveName(Database& db, const QString& name) {
    if (db.exists(QStringLiteral("SELECT 1 FROM machine_types WHERE name = ? AND deleted_at IS "
                                 "NULL"),
                  {name})) {
        throw RequestError::conflict(
            QStringLiteral("A machine type named %1 already exists").arg(name));
    }
}

HttpResponse createType(Database& db, const HttpRequest& request) {
    const QString name = JsonBody::parse(request.body).requiredName(QStringLiteral("type"));
    QString id;
    db.transaction([&] {
        refuseActiveName(db, name);
        // The candidate id is "mt-" followed by the name slug, or "type" when the slug helper
        // falls back. uniqueValue gets "-" as the separator for resolving a clash with an id
        // already in the table.
        id = uniqueValue(db, kTable, QStringLiteral("machine_type_id"),
                         QStringLiteral("mt-") +
                             identifiers::nameSlugOr(name, QStringLiteral("type")),
                         QStringLiteral("-"));
        db.exec(QStringLiteral("INSERT INTO machine_types (machine_type_id, name) VALUES (?, ?)"),
                {id, name});
    });
    return HttpResponse::json(readType(db, id), 201);
}

HttpResponse renameType(Database& db, const HttpRequest& request) {
    const QString currentName = request.param(0);
    const QString newName = JsonBody::parse(request.body).requiredName(QStringLiteral("type"));
    QString id;
    db.transaction([&] {
        soft_delete::requireActive(db, kTable, QStringLiteral("name"), currentName, kLabel);
        // Without this guard, keeping the same name would find the type itself and refuse it as a
        // conflict.
        if (newName != currentName) {
            refuseActiveName(db, newName);
        }
        // requireActive has just confirmed an active row with this name, so the lookup finds the
        // one being renamed.
        id = db.scalar(QStringLiteral("SELECT machine_type_id FROM machine_types WHERE name = ? "
                                      "AND deleted_at IS NULL"),
                       {currentName})
                 .toString();
        // Only the name changes; the id keeps the slug of the old name.
        db.exec(QStringLiteral("UPDATE machine_types SET name = ? WHERE machine_type_id = ?"),
                {newName, id});
    });
    return HttpResponse::json(readType(db, id));
}

} // namespace

void addMachineTypeRoutes(Router& router, Database& db) {
    router.add(QStringLiteral("POST"), QStringLiteral("/admin/machine-types"),
               [&db](const HttpRequest& request) { return createType(db, request); });
    router.add(QStringLiteral("PUT"), QStringLiteral("/admin/machine-types/{name}"),
               [&db](const HttpRequest& request) { return renameType(db, request); });
    router.add(QStringLiteral("DELETE"), QStringLiteral("/admin/machine-types/{name}"),
               [&db](const HttpRequest& request) {
                   soft_delete::remove(db, kTable, QStringLiteral("name"), request.param(0),
                                       kLabel);
                   return HttpResponse::noContent();
               });
}
