#pragma once

#include <QList>
#include <QString>
#include <optional>

class Database;

struct PairingPolicy {
    int ttlSeconds = 600;
    // Sessions still pending this many seconds after they started are approved on their own.
    std::optional<int> autoApproveSeconds;
    QString autoApproveEmployee;
};

// Pairing sessions as stored in the database. The state is derived again on every read, so
// that approvals made by the command-line tools and automatic approvals and expiries are
// seen by the next status request without any timer.
class PairingStore {
public:
    struct Started {
        QString sessionId;
        QString code;
        QString claimToken;
        QString expiresAt;
    };
    struct Claimed {
        QString employeeId;
        QString employeeName;
        QString apiKey;
        QString appSlug;
        QString companyId;
    };
    struct Session {
        QString sessionId;
        QString code;
        QString status;
        QString employeeName;
        QString createdAt;
        QString expiresAt;
        bool claimed = false;
    };

    PairingStore(Database& db, PairingPolicy policy);

    Started start(const QString& appSlug);
    // PENDING, APPROVED, REJECTED or EXPIRED; none for an unknown session.
    std::optional<QString> status(const QString& sessionId);
    // Throws RequestError: 404 unknown session, 403 wrong token, 409 not approved or claimed.
    Claimed claim(const QString& sessionId, const QString& claimToken);

    // Administrator actions on a pending session, found by its code (spaces and case do not
    // matter). Throw std::runtime_error with a message for the console.
    void approve(const QString& code, const QString& employeeName);
    void reject(const QString& code);
    QList<Session> list();

    static QString employeeIdFor(const QString& employeeName);

private:
    void refresh(const QString& sessionId);
    QString pendingSessionWithCode(const QString& code);
    QString newCode();

    Database& m_db;
    PairingPolicy m_policy;
};
