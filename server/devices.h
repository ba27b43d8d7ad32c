#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

class Database;

// Technicians' devices and when each last synchronised with the server. A device that has
// not synchronised since an item was deleted may still hold the item, which keeps the item
// from being purged.
class Devices {
public:
    struct Device {
        QString employeeId;
        QString name; // the technician's name
        QString deviceName;
        QString lastSyncedAt;
    };

    explicit Devices(Database& db) : m_db(db) {}

    QList<Device> all();
    // Devices not synchronised after `time` (an unreadable sync time counts as behind).
    QList<Device> behind(const QDateTime& time);
    // Records a synchronisation now; throws a 404 for an unknown technician.
    Device sync(const QString& employeeId, const QString& deviceName);

private:
    Database& m_db;
};
