/*
 * Stores pairing sessions in the pairing_sessions table. start inserts a PENDING row with a random
 * code and a digest of the claim token. There is no timer: status, claim, list and the
 * approve/reject lookup call refresh. refresh moves a PENDING session to EXPIRED once it is past
 * its expiry, or to APPROVED once the auto-approve delay has passed. claim checks the token
 * digest, single use and the APPROVED state, then issues an API key and stamps claimed_at in one
 * transaction. approve and reject serve the command line and throw plain runtime errors.
 */
#include "pairing_store.h"

#include "api_keys.h"
#include "database.h"
#include "identifiers.h"
#include "request_error.h"
#include "timestamps.h"

#include <QRandomGenerator>
#include <stdexcept>

namespace {

// Capitals and digits that cannot be mistaken for one another when read aloud or copied
// (no 0/O/Q, 1/I/L, 2/Z, 5/S, 8/B, 6/G).
const QString kCodeAlphabet = QStringLiteral("ACDEFHJKMNPRTUVWXY34679");
// With 23 symbols, six positions give 23^6 = 148,035,889 possible codes.
constexpr int kCodeLength = 6;

// fillRange writes 32-bit words, so bytes must be a multiple of 4. The hex text is twice as long:
// 16 bytes give 32 characters, and 32 bytes give 64.
QString randomHex(int bytes) {
    QByteArray data(bytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(data.data()), bytes / 4);
    return QString::fromLatin1(data.toHex());
}

// Errors for the command-line paths are plain runtime_errors, not RequestErrors with an HTTP
// status.
std::runtime_error failure(const QString& message) {
    return std::runtime_error(message.toStdString());
}

// Keeps letters and digits only, uppercased: "k7m-3xa" becomes "K7M3XA".
QString normalisedCode(const QString& code) {
    QString result;
    for (const QChar c : code) {
        if (c.isLetterOrNumber()) {
            result.append(c.toUpper());
        }
    }
    return result;
}

} // namespace

PairingStore::PairingStore(Database& db, PairingPolicy policy)
    : m_db(db), m_policy(std::move(policy)) {}

// The id depends only on the name, so two approvals for the same name give the same employee id.
QString PairingStore::employeeIdFor(const QString& employeeName) {
    return QStringLiteral("emp-") +
           identifiers::nameSlugOr(employeeName, QStringLiteral("employee"));
}

// Retries until no unclaimed PENDING or APPROVED session holds the code. Codes of expired,
// rejected or claimed sessions can come back, which is why the code lookup returns the newest
// match first.
QString PairingStore::newCode() {
    for (;;) {
        QString code;
        for (int i = 0; i < kCodeLength; ++i) {
            code.append(kCodeAlphabet.at(
                QRandomGenerator::system()->bounded(static_cast<int>(kCodeAlphabet.size()))));
        }
        // A code must name one open session only.
        if (!m_db.exists(QStringLiteral("SELECT 1 FROM pairing_sessions WHERE pairing_code = ? "
                                        "AND claimed_at IS NULL AND status IN ('PENDING', "
                                        "'APPROVED')"),
                         {code})) {
            return code;
        }
    }
}

PairingStore::Started PairingStore::start(const QString& appSlug) {
    Started started;
    started.sessionId = randomHex(16);
    started.claimToken = randomHex(32);
    started.expiresAt = timestamps::fromNow(m_policy.ttlSeconds);
    // The code is drawn inside the same transaction as the insert, so the uniqueness check and the
    // new row go together.
    m_db.transaction([&] {
        started.code = newCode();
        m_db.exec(QStringLiteral("INSERT INTO pairing_sessions (session_id, pairing_code, "
                                 "claim_token_hash, app_slug, status, created_at, expires_at) "
                                 "VALUES (?, ?, ?, ?, 'PENDING', ?, ?)"),
                  {started.sessionId, started.code, ApiKeys::digest(started.claimToken), appSlug,
                   timestamps::now(), started.expiresAt});
    });
    return started;
}

// Only a PENDING session changes. An expiry that does not parse counts as expired. Expiry is
// checked first, so a session past its expiry is never auto-approved. Each UPDATE repeats the
// PENDING condition, so a status changed after the read is not overwritten.
void PairingStore::refresh(const QString& sessionId) {
    QSqlQuery row = m_db.exec(QStringLiteral("SELECT status, created_at, expires_at FROM "
                                             "pairing_sessions WHERE session_id = ?"),
                              {sessionId});
    if (!row.next() || row.value(0).toString() != QLatin1String("PENDING")) {
        return;
    }
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const auto created = timestamps::parse(row.value(1).toString());
    const auto expires = timestamps::parse(row.value(2).toString());
    if (!expires || now > *expires) {
        m_db.exec(QStringLiteral("UPDATE pairing_sessions SET status = 'EXPIRED' WHERE "
                                 "session_id = ? AND status = 'PENDING'"),
                  {sessionId});
        return;
    }
    // For example, with a 5-second delay and a session created at 10:00:00, a refresh at 10:00:05
    // or later approves it for the configured employee.
    if (m_policy.autoApproveSeconds && created &&
        now >= created->addSecs(*m_policy.autoApproveSeconds)) {
        m_db.exec(
            QStringLiteral("UPDATE pairing_sessions SET status = 'APPROVED', employee_id = "
                           "?, employee_name = ? WHERE session_id = ? AND status = "
                           "'PENDING'"),
            {employeeIdFor(m_policy.autoApproveEmployee), m_policy.autoApproveEmployee, sessionId});
    }
}

std::optional<QString> PairingStore::status(const QString& sessionId) {
    refresh(sessionId);
    const QVariant status = m_db.scalar(
        QStringLiteral("SELECT status FROM pairing_sessions WHERE session_id = ?"), {sessionId});
    // A null scalar means no row has this id.
    if (status.isNull()) {
        return std::nullopt;
    }
    return status.toString();
}

PairingStore::Claimed PairingStore::claim(const QString& sessionId, const QString& claimToken) {
    Claimed claimed;
    m_db.transaction([&] {
        // The refresh runs inside the transaction, so the status read next already includes any
        // expiry or auto-approval.
        refresh(sessionId);
        QSqlQuery row = m_db.exec(
            QStringLiteral("SELECT status, claim_token_hash, claimed_at, employee_id, "
                           "employee_name, app_slug FROM pairing_sessions WHERE session_id = ?"),
            {sessionId});
        if (!row.next()) {
            throw RequestError::notFound(QStringLiteral("Unknown pairing session"));
        }
        // The token is checked before the claim and status checks, so a caller without it learns
        // only that the session exists.
        if (row.value(1).toString() != ApiKeys::digest(claimToken)) {
            throw RequestError(403, QStringLiteral("Invalid claim token"));
        }
        // A non-null claimed_at makes each session claimable once.
        if (!row.value(2).isNull()) {
            throw RequestError::conflict(
                QStringLiteral("The credentials of this session have already been claimed"));
        }
        const QString status = row.value(0).toString();
        if (status != QLatin1String("APPROVED")) {
            throw RequestError::conflict(
                QStringLiteral("The session is %1, not approved").arg(status));
        }
        claimed.employeeId = row.value(3).toString();
        claimed.employeeName = row.value(4).toString();
        claimed.appSlug = row.value(5).toString();
        // The company id comes from the single company row with id 1.
        claimed.companyId =
            m_db.scalar(QStringLiteral("SELECT company_id FROM company WHERE id = 1")).toString();
        // The key is issued and the session stamped inside the same transaction callback.
        claimed.apiKey = ApiKeys(m_db).issue(claimed.employeeId, claimed.employeeName);
        m_db.exec(QStringLiteral("UPDATE pairing_sessions SET claimed_at = ? WHERE session_id = ?"),
                  {timestamps::now(), sessionId});
    });
    return claimed;
}

QString PairingStore::pendingSessionWithCode(const QString& code) {
    const QString wanted = normalisedCode(code);
    QSqlQuery sessions =
        m_db.exec(QStringLiteral("SELECT session_id FROM pairing_sessions WHERE pairing_code = ? "
                                 "ORDER BY created_at DESC"),
                  {wanted});
    QStringList ids;
    while (sessions.next()) {
        ids.append(sessions.value(0).toString());
    }
    if (ids.isEmpty()) {
        throw failure(QStringLiteral("no pairing session has the code %1").arg(wanted));
    }
    // The ids are in newest-first order. Each status() call refreshes the session, so a code whose
    // newest session has just expired falls through to older ones. The error then reports the
    // newest session's state.
    for (const QString& id : ids) {
        if (status(id) == QStringLiteral("PENDING")) {
            return id;
        }
    }
    throw failure(QStringLiteral("the session with the code %1 is no longer pending (%2)")
                      .arg(wanted, *status(ids.first())));
}

void PairingStore::approve(const QString& code, const QString& employeeName) {
    if (employeeName.trimmed().isEmpty()) {
        throw failure(QStringLiteral("approving needs the employee's name (--employee NAME)"));
    }
    const QString sessionId = pendingSessionWithCode(code);
    // The session id was found PENDING just before, but this UPDATE itself does not repeat the
    // status condition.
    m_db.exec(QStringLiteral("UPDATE pairing_sessions SET status = 'APPROVED', employee_id = ?, "
                             "employee_name = ? WHERE session_id = ?"),
              {employeeIdFor(employeeName.trimmed()), employeeName.trimmed(), sessionId});
}

void PairingStore::reject(const QString& code) {
    const QString sessionId = pendingSessionWithCode(code);
    m_db.exec(QStringLiteral("UPDATE pairing_sessions SET status = 'REJECTED' WHERE "
                             "session_id = ?"),
              {sessionId});
}

// The ids are collected before any refresh, so the listing query is finished before refresh issues
// its own updates. Each row is then read again after its refresh.
QList<PairingStore::Session> PairingStore::list() {
    QStringList ids;
    QSqlQuery all =
        m_db.exec(QStringLiteral("SELECT session_id FROM pairing_sessions ORDER BY created_at"));
    while (all.next()) {
        ids.append(all.value(0).toString());
    }
    QList<Session> sessions;
    for (const QString& id : ids) {
        refresh(id);
        QSqlQuery row = m_db.exec(
            QStringLiteral("SELECT pairing_code, status, employee_name, created_at, expires_at, "
                           "claimed_at FROM pairing_sessions WHERE session_id = ?"),
            {id});
        if (row.next()) {
            sessions.append({id, row.value(0).toString(), row.value(1).toString(),
                             row.value(2).toString(), row.value(3).toString(),
                             row.value(4).toString(), !row.value(5).isNull()});
        }
    }
    return sessions;
}
