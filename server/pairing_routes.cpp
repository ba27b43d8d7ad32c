/*
 * Wires the three pairing endpoints to PairingStore, turning JSON bodies and path parameters into
 * store calls and store results into JSON. start creates a session and answers 201 with its id,
 * code, claim token and expiry. status reports the session's state, or an unknown-session error.
 * claim trades the session id and claim token for the employee's new API key. Unless quiet, start
 * writes the code to standard error together with the approval command to run.
 */
#include "pairing_routes.h"

#include "json_body.h"
#include "pairing_store.h"
#include "request_error.h"
#include "router.h"

#include <QJsonObject>
#include <cstdio>

void addPairingRoutes(Router& router, PairingStore& store, bool quiet) {
    router.add(QStringLiteral("POST"), QStringLiteral("/api/v1/pairing/sessions/start"),
               [&store, quiet](const HttpRequest& request) {
                   const JsonBody body = JsonBody::parse(request.body);
                   const QString appSlug = body.requiredName(QStringLiteral("app_slug"));
                   const PairingStore::Started started = store.start(appSlug);
                   // Only the code is logged, never the session id or the claim token.
                   if (!quiet) {
                       // The code is what the user reads out to the administrator; the claim
                       // token stays secret.
                       std::fprintf(stderr,
                                    "[pairing] new session, code %s; approve it with: "
                                    "corvane-server pairing approve %s --employee \"NAME\"\n",
                                    qPrintable(started.code), qPrintable(started.code));
                   }
                   return HttpResponse::json(
                       QJsonObject{{QStringLiteral("session_id"), started.sessionId},
                                   {QStringLiteral("pairing_code"), started.code},
                                   {QStringLiteral("claim_token"), started.claimToken},
                                   {QStringLiteral("expires_at"), started.expiresAt}},
                       201);
               });

    router.add(QStringLiteral("GET"), QStringLiteral("/api/v1/pairing/sessions/{id}/status"),
               [&store](const HttpRequest& request) {
                   // The store refreshes the session before reading it, so polling this route is
                   // what moves a session to EXPIRED or auto-approves it.
                   const std::optional<QString> status = store.status(request.param(0));
                   if (!status) {
                       throw RequestError::notFound(QStringLiteral("Unknown pairing session"));
                   }
                   return HttpResponse::json(QJsonObject{{QStringLiteral("status"), *status}});
               });

    router.add(QStringLiteral("POST"), QStringLiteral("/api/v1/pairing/sessions/{id}/claim"),
               [&store](const HttpRequest& request) {
                   const JsonBody body = JsonBody::parse(request.body);
                   // A wrong token, a second claim or a session that is not approved comes back as
                   // a RequestError thrown by the store, not handled here.
                   const PairingStore::Claimed claimed = store.claim(
                       request.param(0), body.requiredText(QStringLiteral("claim_token")));
                   // The API key appears only in this response; a repeated claim is refused, so
                   // the key cannot be fetched again.
                   return HttpResponse::json(
                       QJsonObject{{QStringLiteral("employee_id"), claimed.employeeId},
                                   {QStringLiteral("employee_name"), claimed.employeeName},
                                   {QStringLiteral("api_key"), claimed.apiKey},
                                   {QStringLiteral("app_slug"), claimed.appSlug},
                                   {QStringLiteral("company_id"), claimed.companyId}});
               });
}
