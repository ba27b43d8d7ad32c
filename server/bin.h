#pragma once

#include <QJsonArray>
#include <QString>

class Database;

// The deleted items of one type, with what still points to them and whether every device has
// synchronised since; restoring them (with what was deleted along with a client) and purging
// them for good once no device can still hold them.
class Bin {
public:
    explicit Bin(Database& db) : m_db(db) {}

    // Types: clients, site_locations, signatories, machine_types, machines. Unknown: 400.
    QJsonArray items(const QString& type);
    // 404 when no deleted item of that type has the id; 409 when restoring would give two
    // active machine types the same name.
    void restore(const QString& type, const QString& id);
    // 404 as for restore; 409 while a device has not synchronised since the deletion.
    void purge(const QString& type, const QString& id);

    struct Kind;

private:
    qint64 findDeleted(const Kind& kind, const QString& id);
    void restoreMachine(qint64 rowId);

    Database& m_db;
};
