/*
 * A machine type as listed in the enums export, with its deletion time.
 */
#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

struct MachineType {
    QString machineTypeId;
    QString name;
    std::optional<QString> deletedAt;

    static MachineType fromJson(const QJsonObject& json);
};
