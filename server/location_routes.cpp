/*
 * Registers the site-location and enums-export routes, each handler using the shared Database by
 * reference. Creation and renaming check their preconditions inside a transaction. Each then reads
 * the stored row back with the common site-location select, so the answer has the same shape as
 * the export. Deletion goes through soft_delete and answers 204 with no body.
 */
#include "location_routes.h"

#include "database.h"
#include "identifiers.h"
#include "json_body.h"
#include "records.h"
#include "request_error.h"
#include "router.h"
#include "soft_delete.h"
#include "sql_values.h"
#include "unique_ids.h"

#include <QJsonArray>

namespace {

const QString kTable = QStringLiteral("site_locations");
const QString kLabel = QStringLiteral("site location");

// Called only for a slug just inserted or confirmed active, so the first row is read without a
// fallback.
QJsonObject readLocation(Database& db, const QString& slug) {
    QSqlQuery row =
        db.exec(records::kSiteLocationSelect + QStringLiteral(" WHERE slug = ?"), {slug});
    row.next();
    return records::siteLocation(row);
}

HttpResponse exportEnums(Database& db) {
    QJsonObject company;
    QSqlQuery companyRow =
        db.exec(QStringLiteral("SELECT company_id, name, logo FROM company WHERE id = 1"));
    if (companyRow.next()) {
        company.insert(QStringLiteral("company_id"), companyRow.value(0).toString());
        company.insert(QStringLiteral("company_name"), companyRow.value(1).toString());
        if (!companyRow.value(2).isNull()) {
            company.insert(QStringLiteral("logo"), companyRow.value(2).toString());
        }
    }
    QJsonArray types;
    // Both lists are ordered by rowid, so they keep the order in which rows were stored.
    QSqlQuery typeRows = db.exec(records::kMachineTypeSelect + QStringLiteral(" ORDER BY rowid"));
    while (typeRows.next()) {
        types.append(records::machineType(typeRows));
    }
    QJsonArray locations;
    QSqlQuery locationRows =
        db.exec(records::kSiteLocationSelect + QStringLiteral(" ORDER BY rowid"));
    while (locationRows.next()) {
        locations.append(records::siteLocation(locationRows));
    }
    return HttpResponse::json(QJsonObject{{QStringLiteral("company"), company},
                                          {QStringLiteral("machine_types"), types},
                                          {QStringLiteral("site_locations"), locations}});
}

HttpResponse createLocation(Database& db, const HttpRequest& request) {
    const JsonBody body = JsonBody::parse(request.body);
    const QString name = body.requiredName(QStringLiteral("name"));
    // A blank or absent customer_id makes a common location, with no owner part in its slug.
    const std::optional<QString> customerId = body.optionalNonEmpty(QStringLiteral("customer_id"));
    QString slug;
    // The check, the slug choice and the insert share one transaction, so the chosen slug is still
    // free when it is inserted.
    db.transaction([&] {
        // The query has no deletion filter, so a client in the bin still counts as known.
        if (customerId && !db.exists(QStringLiteral("SELECT 1 FROM clients WHERE customer_id = ?"),
                                     {*customerId})) {
            throw RequestError::badRequest(
                QStringLiteral("Unknown customer_id %1").arg(*customerId));
        }
        const QString owner = customerId ? *customerId + QLatin1Char(':') : QString();
        // For name "Main Hall" and customer "c1" the wanted slug is "site:c1:main-hall". A name
        // with no usable characters falls back to "location", and a taken slug gets a variant from
        // uniqueValue with "-" as separator.
        slug = uniqueValue(db, kTable, QStringLiteral("slug"),
                           QStringLiteral("site:") + owner +
                               identifiers::nameSlugOr(name, QStringLiteral("location")),
                           QStringLiteral("-"));
        db.exec(QStringLiteral("INSERT INTO site_locations (slug, name, customer_id) VALUES "
                               "(?, ?, ?)"),
                {slug, name, orNull(customerId)});
    });
    return HttpResponse::json(readLocation(db, slug), 201);
}

HttpResponse renameLocation(Database& db, const HttpRequest& request) {
    const QString slug = request.param(0);
    const QString name = JsonBody::parse(request.body).requiredName(QStringLiteral("name"));
    db.transaction([&] {
        // Only the display name changes; the slug, which machines store as their site_location,
        // stays the same. A location in the bin is refused.
        soft_delete::requireActive(db, kTable, QStringLiteral("slug"), slug, kLabel);
        db.exec(QStringLiteral("UPDATE site_locations SET name = ? WHERE slug = ?"), {name, slug});
    });
    return HttpResponse::json(readLocation(db, slug));
}

} // namespace

void addLocationRoutes(Router& router, Database& db) {
    router.add(QStringLiteral("GET"), QStringLiteral("/enums/export"),
               [&db](const HttpRequest&) { return exportEnums(db); });
    router.add(QStringLiteral("POST"), QStringLiteral("/admin/site-locations"),
               [&db](const HttpRequest& request) { return createLocation(db, request); });
    router.add(QStringLiteral("PUT"), QStringLiteral("/admin/site-locations/{slug}"),
               [&db](const HttpRequest& request) { return renameLocation(db, request); });
    router.add(QStringLiteral("DELETE"), QStringLiteral("/admin/site-locations/{slug}"),
               [&db](const HttpRequest& request) {
                   // The slug is the router's decoded parameter, so an encoded character in it
                   // reaches soft_delete as plain text.
                   soft_delete::remove(db, kTable, QStringLiteral("slug"), request.param(0),
                                       kLabel);
                   return HttpResponse::noContent();
               });
}
