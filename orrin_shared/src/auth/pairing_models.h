#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>

// The pairing server's answer to a session start.
struct PairingStartResult {
    QString sessionId;
    // The activation code shown to the user.
    QString pairingCode;
    // Secret of the session, sent back when claiming; never shown or logged.
    QString claimToken;
    QDateTime expiresAt;

    static PairingStartResult fromJson(const QJsonObject& json);
};

// The pairing server's answer to a claim.
struct PairingClaimResult {
    QString employeeName;
    // Bearer credential for the data API; never logged.
    QString apiKey;

    static PairingClaimResult fromJson(const QJsonObject& json);
};
