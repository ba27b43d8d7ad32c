/*
 * Decodes the two pairing responses through JsonReader into plain result structs, raising
 * FormatException on a bad expiry.
 */
#include "orrin_shared/src/auth/pairing_models.h"

#include "core/json_reader.h"

PairingStartResult PairingStartResult::fromJson(const QJsonObject& json) {
    const JsonReader read(json, "PairingStartResult");
    const QString expiresText = read.text("expires_at");
    // An unparsable or empty text gives an invalid date, which is raised with the text it got.
    const QDateTime expiresAt = QDateTime::fromString(expiresText, Qt::ISODateWithMs);
    if (!expiresAt.isValid()) {
        throw FormatException(
            QStringLiteral(
                "PairingStartResult: \"expires_at\" is not an ISO 8601 date-time: \"%1\"")
                .arg(expiresText));
    }
    return {
        .sessionId = read.text("session_id"),
        .pairingCode = read.text("pairing_code"),
        .claimToken = read.text("claim_token"),
        .expiresAt = expiresAt,
    };
}

PairingClaimResult PairingClaimResult::fromJson(const QJsonObject& json) {
    const JsonReader read(json, "PairingClaimResult");
    // These ids are checked as text but not kept; only the name and the key are returned.
    read.requireText("employee_id");
    read.requireText("app_slug");
    read.requireText("company_id");
    return {
        .employeeName = read.text("employee_name"),
        .apiKey = read.text("api_key"),
    };
}
