#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class Database;

// Bearer keys of the data API. Only a SHA-256 digest and a short prefix (to name a key when
// revoking it) are stored; the key itself is shown once, to whoever claims it.
class ApiKeys {
public:
    struct Info {
        QString prefix;
        QString employeeId;
        QString employeeName;
        QString issuedAt;
        QString revokedAt;
    };

    explicit ApiKeys(Database& db) : m_db(db) {}

    QString issue(const QString& employeeId, const QString& employeeName);
    // `authorization` is the whole header value, "Bearer {key}".
    bool accepts(const QByteArray& authorization);
    // Revokes the active keys whose prefix starts with `prefix`; returns how many.
    int revoke(const QString& prefix);
    int revokeAll();
    QList<Info> list();

    static QString digest(const QString& secret);

private:
    Database& m_db;
};
