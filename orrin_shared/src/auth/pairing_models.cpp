#include "orrin_shared/src/auth/pairing_models.h"

#include "core/errors.h"

#include <QJsonValue>

namespace {

QString requiredText(const QJsonObject& json, const char* record, const char* key) {
    const QJsonValue value = json.value(QLatin1String(key));
    if (!value.isString()) {
        throw FormatException(QStringLiteral("%1: \"%2\" must be a text")
                                  .arg(QLatin1String(record), QLatin1String(key)));
    }
    return value.toString();
}

} // namespace

PairingStartResult PairingStartResult::fromJson(const QJsonObject& json) {
    PairingStartResult result;
    result.sessionId = requiredText(json, "PairingStartResult", "session_id");
    result.pairingCode = requiredText(json, "PairingStartResult", "pairing_code");
    result.claimToken = requiredText(json, "PairingStartResult", "claim_token");
    const QString expiresAt = requiredText(json, "PairingStartResult", "expires_at");
    result.expiresAt = QDateTime::fromString(expiresAt, Qt::ISODateWithMs);
    if (!result.expiresAt.isValid()) {
        throw FormatException(
            QStringLiteral("PairingStartResult: \"expires_at\" is not a date-time: %1")
                .arg(expiresAt));
    }
    return result;
}

PairingClaimResult PairingClaimResult::fromJson(const QJsonObject& json) {
    requiredText(json, "PairingClaimResult", "employee_id");
    PairingClaimResult result;
    result.employeeName = requiredText(json, "PairingClaimResult", "employee_name");
    result.apiKey = requiredText(json, "PairingClaimResult", "api_key");
    requiredText(json, "PairingClaimResult", "app_slug");
    requiredText(json, "PairingClaimResult", "company_id");
    return result;
}
