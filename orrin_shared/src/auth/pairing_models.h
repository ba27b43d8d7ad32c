#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>

// The pairing server's answer to a session start.
struct PairingStartResult {
    QString sessionId;
    QString pairingCode;
    QString claimToken; // secret of the session: never shown or logged
    QDateTime expiresAt;

    static PairingStartResult fromJson(const QJsonObject& json);
};

// The pairing server's answer to a claim.
struct PairingClaimResult {
    QString employeeName;
    QString apiKey; // never shown or logged

    static PairingClaimResult fromJson(const QJsonObject& json);
};
