/*
 * ApiKeys issues, checks, revokes and lists data API keys in the api_keys table. Each key is found
 * by the SHA-256 hex digest of the whole key string, so checking a key means hashing the header
 * value and looking up an unrevoked row. Revocation sets revoked_at and never deletes rows, so
 * list still shows revoked keys.
 */
#include "api_keys.h"

#include "database.h"
#include "timestamps.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace {

constexpr int kPrefixLength = 12; // "cvk_" and 8 hex digits

// Fills bytes / 4 32-bit words from the system generator, so bytes must be a multiple of 4; 20
// bytes give 40 hex digits.
QString randomHex(int bytes) {
    QByteArray data(bytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(data.data()), bytes / 4);
    return QString::fromLatin1(data.toHex());
}

} // namespace

QString ApiKeys::digest(const QString& secret) {
    return QString::fromLatin1(
        QCryptographicHash::hash(secret.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// The key is "cvk_" followed by 40 hex digits. Only its digest and its first kPrefixLength
// characters are stored, and the caller gets the only plain copy.
QString ApiKeys::issue(const QString& employeeId, const QString& employeeName) {
    const QString key = QStringLiteral("cvk_") + randomHex(20);
    m_db.exec(QStringLiteral("INSERT INTO api_keys (key_hash, key_prefix, employee_id, "
                             "employee_name, issued_at) VALUES (?, ?, ?, ?, ?)"),
              {digest(key), key.left(kPrefixLength), employeeId, employeeName, timestamps::now()});
    return key;
}

// The scheme must match "Bearer " exactly, including case and a single space. Surrounding
// whitespace around the key is trimmed, and revoked keys are refused.
bool ApiKeys::accepts(const QByteArray& authorization) {
    static const QByteArray scheme = "Bearer ";
    if (!authorization.startsWith(scheme)) {
        return false;
    }
    const QString key = QString::fromUtf8(authorization.mid(scheme.size())).trimmed();
    if (key.isEmpty()) {
        return false;
    }
    return m_db.exists(
        QStringLiteral("SELECT 1 FROM api_keys WHERE key_hash = ? AND revoked_at IS NULL"),
        {digest(key)});
}

// Sets the revocation time on each active key whose stored prefix begins with the given text.
int ApiKeys::revoke(const QString& prefix) {
    QSqlQuery query =
        m_db.exec(QStringLiteral("UPDATE api_keys SET revoked_at = ? WHERE revoked_at IS NULL AND "
                                 "substr(key_prefix, 1, length(?)) = ?"),
                  {timestamps::now(), prefix, prefix});
    return query.numRowsAffected();
}

int ApiKeys::revokeAll() {
    QSqlQuery query =
        m_db.exec(QStringLiteral("UPDATE api_keys SET revoked_at = ? WHERE revoked_at IS NULL"),
                  {timestamps::now()});
    return query.numRowsAffected();
}

// Returns every key, revoked ones included, oldest first; a null revoked_at becomes an empty
// string.
QList<ApiKeys::Info> ApiKeys::list() {
    QList<Info> keys;
    QSqlQuery query =
        m_db.exec(QStringLiteral("SELECT key_prefix, employee_id, employee_name, issued_at, "
                                 "revoked_at FROM api_keys ORDER BY issued_at"));
    while (query.next()) {
        keys.append({query.value(0).toString(), query.value(1).toString(),
                     query.value(2).toString(), query.value(3).toString(),
                     query.value(4).toString()});
    }
    return keys;
}
