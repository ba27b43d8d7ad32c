#pragma once

#include <QJsonObject>
#include <QString>

// When a technician's device last synchronised.
struct SyncStatusDevice {
    QString employeeId;
    QString name;
    QString lastSyncedAt;

    static SyncStatusDevice fromJson(const QJsonObject& json);
};
