/*
 * Handles client records for addClientRoutes. Every response reads through records::kClientSelect
 * and records::client, so export, create and update return the same JSON shape. Writes run inside
 * db.transaction, and update and delete first require the client to be active via
 * soft_delete::requireActive. Deletion is soft: it stamps deleted_at on the client and on its
 * active machines, signatories and site locations, and tags those parts with the client in
 * deleted_with_client, which Bin uses to restore or purge them together.
 */
#include "client_routes.h"

#include "database.h"
#include "identifiers.h"
#include "json_body.h"
#include "records.h"
#include "router.h"
#include "soft_delete.h"
#include "sql_values.h"
#include "timestamps.h"
#include "unique_ids.h"

#include <QJsonArray>

namespace {

// Called after the handler's own transaction has committed, to return the row as stored.
QJsonObject readClient(Database& db, const QString& customerId) {
    QSqlQuery row =
        db.exec(records::kClientSelect + QStringLiteral(" WHERE customer_id = ?"), {customerId});
    row.next();
    return records::client(row);
}

void requireActiveClient(Database& db, const QString& customerId) {
    soft_delete::requireActive(db, QStringLiteral("clients"), QStringLiteral("customer_id"),
                               customerId, QStringLiteral("client"));
}

HttpResponse exportClients(Database& db) {
    QJsonArray clients;
    // Ordered by rowid.
    QSqlQuery rows = db.exec(records::kClientSelect + QStringLiteral(" ORDER BY rowid"));
    while (rows.next()) {
        clients.append(records::client(rows));
    }
    return HttpResponse::json(QJsonObject{{QStringLiteral("clients"), clients}});
}

HttpResponse createClient(Database& db, const HttpRequest& request) {
    const JsonBody body = JsonBody::parse(request.body);
    // Every field is validated before the transaction starts, so a malformed body writes nothing.
    const QString name = body.requiredName(QStringLiteral("name"));
    const auto email = body.optionalText(QStringLiteral("email"));
    const auto address = body.optionalText(QStringLiteral("address"));
    const auto phone = body.optionalText(QStringLiteral("phone_number"));
    const auto latitude = body.optionalNumber(QStringLiteral("latitude"));
    const auto longitude = body.optionalNumber(QStringLiteral("longitude"));
    QString customerId;
    db.transaction([&] {
        // The id is made unique from the name's slug, or "client" when the name gives none, with
        // "-" as the separator. Doing this inside the transaction keeps the uniqueness check and
        // the INSERT together.
        customerId = uniqueValue(db, QStringLiteral("clients"), QStringLiteral("customer_id"),
                                 identifiers::nameSlugOr(name, QStringLiteral("client")),
                                 QStringLiteral("-"));
        // orNull turns an absent optional into SQL NULL.
        db.exec(QStringLiteral("INSERT INTO clients (customer_id, name, email, address, "
                               "phone_number, latitude, longitude) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                {customerId, name, orNull(email), orNull(address), orNull(phone), orNull(latitude),
                 orNull(longitude)});
    });
    return HttpResponse::json(readClient(db, customerId), 201);
}

HttpResponse updateClient(Database& db, const HttpRequest& request) {
    const QString customerId = request.param(0);
    const JsonBody body = JsonBody::parse(request.body);
    const QString name = body.requiredName(QStringLiteral("name"));
    db.transaction([&] {
        requireActiveClient(db, customerId);
        // The name is required on every update and always replaced.
        db.exec(QStringLiteral("UPDATE clients SET name = ? WHERE customer_id = ?"),
                {name, customerId});
        // A key that is present replaces the stored value (null clears it); an absent key
        // keeps it.
        for (const QString& key :
             {QStringLiteral("email"), QStringLiteral("address"), QStringLiteral("phone_number")}) {
            // The column name comes from this fixed list, never from the body.
            if (body.has(key)) {
                db.exec(QStringLiteral("UPDATE clients SET %1 = ? WHERE customer_id = ?").arg(key),
                        {orNull(body.optionalText(key)), customerId});
            }
        }
        for (const QString& key : {QStringLiteral("latitude"), QStringLiteral("longitude")}) {
            if (body.has(key)) {
                db.exec(QStringLiteral("UPDATE clients SET %1 = ? WHERE customer_id = ?").arg(key),
                        {orNull(body.optionalNumber(key)), customerId});
            }
        }
    });
    return HttpResponse::json(readClient(db, customerId));
}

HttpResponse deleteClient(Database& db, const HttpRequest& request) {
    const QString customerId = request.param(0);
    db.transaction([&] {
        requireActiveClient(db, customerId);
        // One timestamp is shared by the client and every part, so Bin compares device
        // synchronisation against a single deletion time.
        const QString now = timestamps::now();
        db.exec(QStringLiteral("UPDATE clients SET deleted_at = ? WHERE customer_id = ?"),
                {now, customerId});
        // What goes with the client remembers it, so that restoring the client brings it back.
        for (const QString& table : {QStringLiteral("machines"), QStringLiteral("signatories"),
                                     QStringLiteral("site_locations")}) {
            // Only rows that are still active are tagged. Parts deleted earlier keep their own
            // deleted_at and no client link, so restoring the client leaves them in the bin.
            db.exec(QStringLiteral("UPDATE %1 SET deleted_at = ?, deleted_with_client = ? WHERE "
                                   "customer_id = ? AND deleted_at IS NULL")
                        .arg(table),
                    {now, customerId, customerId});
        }
    });
    return HttpResponse::noContent();
}

} // namespace

void addClientRoutes(Router& router, Database& db) {
    router.add(QStringLiteral("GET"), QStringLiteral("/clients/export"),
               [&db](const HttpRequest&) { return exportClients(db); });
    router.add(QStringLiteral("POST"), QStringLiteral("/admin/clients"),
               [&db](const HttpRequest& request) { return createClient(db, request); });
    router.add(QStringLiteral("PUT"), QStringLiteral("/admin/clients/{id}"),
               [&db](const HttpRequest& request) { return updateClient(db, request); });
    router.add(QStringLiteral("DELETE"), QStringLiteral("/admin/clients/{id}"),
               [&db](const HttpRequest& request) { return deleteClient(db, request); });
}
