#pragma once

#include "core/json_writer.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>

struct Machine {
    // Identifier, also used in URLs; may be a temporary or duplicate form.
    QString serialNumber;
    std::optional<QString> customerId;
    std::optional<QString> machineTypeId;
    // The type's name as resolved by the server.
    std::optional<QString> machineTypeName;
    // Slug of a SiteLocation.
    std::optional<QString> siteLocation;
    // A proposed serial number not yet applied, and since when.
    std::optional<QString> pendingSerial;
    std::optional<QString> pendingSince;
    std::optional<QStringList> serialAliases;
    std::optional<QString> aliasExpiresAt;
    std::optional<QString> deletedAt;

    static Machine fromJson(const QJsonObject& json);
    JsonWriter writer() const;
    QJsonObject toJson() const { return writer().toObject(); }
};

// Body of a machine creation; without a serial number the server assigns one.
struct MachineCreate {
    std::optional<QString> serialNumber;
    QString customerId;
    std::optional<QString> machineTypeId;
    std::optional<QString> siteLocation;

    JsonWriter writer() const;
    QJsonObject toJson() const { return writer().toObject(); }
};

// Body of a machine update: only the fields that are set, an empty text included.
struct MachineUpdate {
    std::optional<QString> serialNumber;
    std::optional<QString> customerId;
    std::optional<QString> machineTypeId;
    std::optional<QString> siteLocation;

    JsonWriter writer() const;
    QJsonObject toJson() const { return writer().toObject(); }
};
