/*
 * Registers the signatory routes: export all, create, rename and soft-delete. Create checks the
 * client and inserts inside one transaction, then reads the stored row back as the response.
 * Rename and delete go through the soft_delete helpers, so they only touch an active row. Every
 * handler captures `db` by reference, so the Database must outlive the router.
 */
#include "signatory_routes.h"

#include "database.h"
#include "identifiers.h"
#include "json_body.h"
#include "records.h"
#include "request_error.h"
#include "router.h"
#include "soft_delete.h"
#include "unique_ids.h"

#include <QJsonArray>

namespace {

const QString kTable = QStringLiteral("signatories");
const QString kLabel = QStringLiteral("signatory");

// Reads back a row that the calling handler has just written or checked, so `next()` is expected
// to land on it.
QJsonObject readSignatory(Database& db, const QString& slug) {
    QSqlQuery row = db.exec(records::kSignatorySelect + QStringLiteral(" WHERE slug = ?"), {slug});
    row.next();
    return records::signatory(row);
}

HttpResponse exportSignatories(Database& db) {
    QJsonArray signatories;
    // No deleted_at filter is added, so binned signatories are exported too, with deleted_at set;
    // rowid order is insertion order.
    QSqlQuery rows = db.exec(records::kSignatorySelect + QStringLiteral(" ORDER BY rowid"));
    while (rows.next()) {
        signatories.append(records::signatory(rows));
    }
    return HttpResponse::json(QJsonObject{{QStringLiteral("signatories"), signatories}});
}

HttpResponse createSignatory(Database& db, const HttpRequest& request) {
    const JsonBody body = JsonBody::parse(request.body);
    const QString customerId = body.requiredName(QStringLiteral("customer_id"));
    const QString name = body.requiredName(QStringLiteral("name"));
    QString slug;
    // The client check, the slug search and the insert run in one transaction.
    db.transaction([&] {
        // The check ignores deleted_at, so a binned client still accepts new signatories.
        if (!db.exists(QStringLiteral("SELECT 1 FROM clients WHERE customer_id = ?"),
                       {customerId})) {
            throw RequestError::badRequest(
                QStringLiteral("Unknown customer_id %1").arg(customerId));
        }
        // With the default Among::AllRows, slugs of binned signatories also count as taken. If the
        // base "{customer_id}:{name slug}" is held, "-2", then "-3", and so on are tried.
        slug = uniqueValue(db, kTable, QStringLiteral("slug"),
                           customerId + QLatin1Char(':') +
                               identifiers::nameSlugOr(name, QStringLiteral("signatory")),
                           QStringLiteral("-"));
        db.exec(
            QStringLiteral("INSERT INTO signatories (slug, customer_id, name) VALUES (?, ?, ?)"),
            {slug, customerId, name});
    });
    // Answers 201 with the row as stored, including its derived slug.
    return HttpResponse::json(readSignatory(db, slug), 201);
}

// The body is parsed before any lookup, so a malformed body gets its error even for an unknown
// slug.
HttpResponse renameSignatory(Database& db, const HttpRequest& request) {
    const QString slug = request.param(0);
    const QString name = JsonBody::parse(request.body).requiredName(QStringLiteral("name"));
    db.transaction([&] {
        // An unknown or binned slug throws a 404. The slug is not recomputed, so it keeps the old
        // name's form after a rename.
        soft_delete::requireActive(db, kTable, QStringLiteral("slug"), slug, kLabel);
        db.exec(QStringLiteral("UPDATE signatories SET name = ? WHERE slug = ?"), {name, slug});
    });
    return HttpResponse::json(readSignatory(db, slug));
}

} // namespace

void addSignatoryRoutes(Router& router, Database& db) {
    router.add(QStringLiteral("GET"), QStringLiteral("/signatories/export"),
               [&db](const HttpRequest&) { return exportSignatories(db); });
    router.add(QStringLiteral("POST"), QStringLiteral("/admin/signatories"),
               [&db](const HttpRequest& request) { return createSignatory(db, request); });
    router.add(QStringLiteral("PUT"), QStringLiteral("/admin/signatories/{slug}"),
               [&db](const HttpRequest& request) { return renameSignatory(db, request); });
    // Soft-deletes and answers 204 with no body; an unknown or already binned slug gets the 404
    // from remove.
    router.add(QStringLiteral("DELETE"), QStringLiteral("/admin/signatories/{slug}"),
               [&db](const HttpRequest& request) {
                   soft_delete::remove(db, kTable, QStringLiteral("slug"), request.param(0),
                                       kLabel);
                   return HttpResponse::noContent();
               });
}
