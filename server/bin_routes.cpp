/*
 * Registers the three bin endpoints; each request builds a Bin over the shared database, and
 * errors thrown from parsing or from Bin propagate to the router.
 */
#include "bin_routes.h"

#include "bin.h"
#include "json_body.h"
#include "request_error.h"
#include "router.h"

namespace {

// Restore and purge take the same body: type is validated with requiredName and id with
// requiredText, and {"ok": true} is returned only if the member function returns normally.
HttpResponse binAction(Database& db, const HttpRequest& request,
                       void (Bin::*action)(const QString&, const QString&)) {
    const JsonBody body = JsonBody::parse(request.body);
    Bin bin(db);
    (bin.*action)(body.requiredName(QStringLiteral("type")),
                  body.requiredText(QStringLiteral("id")));
    return HttpResponse::json(QJsonObject{{QStringLiteral("ok"), true}});
}

} // namespace

void addBinRoutes(Router& router, Database& db) {
    router.add(
        QStringLiteral("GET"), QStringLiteral("/admin/bin"), [&db](const HttpRequest& request) {
            // An absent type is rejected here with a 400, while an unknown one is rejected by
            // Bin::items.
            if (!request.hasQuery(QStringLiteral("type"))) {
                throw RequestError::badRequest(QStringLiteral("Missing query parameter: type"));
            }
            return HttpResponse::json(Bin(db).items(request.queryValue(QStringLiteral("type"))));
        });
    router.add(QStringLiteral("POST"), QStringLiteral("/admin/bin/restore"),
               [&db](const HttpRequest& request) { return binAction(db, request, &Bin::restore); });
    router.add(QStringLiteral("POST"), QStringLiteral("/admin/bin/purge"),
               [&db](const HttpRequest& request) { return binAction(db, request, &Bin::purge); });
}
