#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

// An entity deleted together with a bin item.
struct BinCascadedItem {
    QString type;
    QString name;

    static BinCascadedItem fromJson(const QJsonObject& json);
};

// An active machine that still refers to a bin item.
struct ActiveMachine {
    QString serialNumber;

    static ActiveMachine fromJson(const QJsonObject& json);
};

// An entry of the bin; `id` with its type identifies it for restore and purge.
struct BinItem {
    QString id;
    QString name;
    QString deletedAt;
    // Active records that still point to this entity.
    int activeReferenceCount = 0;
    bool allDevicesSynced = false;
    QList<BinCascadedItem> cascadedItems;
    QList<ActiveMachine> activeMachines;
    // Name of the entity this one belongs to.
    QString parentName;

    static BinItem fromJson(const QJsonObject& json);
};
