#pragma once

#include "models/machine_type.h"
#include "models/site_location.h"

#include <QJsonObject>
#include <QList>

// The company block of the enums export: checked, but no screen reads it from here.
struct Company {
    static Company fromJson(const QJsonObject& json);
};

// The enums export. Both lists include deleted entries; screens filter them.
struct EnumsData {
    QList<MachineType> machineTypes;
    QList<SiteLocation> siteLocations;

    static EnumsData fromJson(const QJsonObject& json);
};
