/*
 * Reads a machine type from JSON, taking its deletion time as an optional text.
 */
#include "models/machine_type.h"

#include "core/json_reader.h"

MachineType MachineType::fromJson(const QJsonObject& json) {
    const JsonReader read(json, "MachineType");
    return {
        .machineTypeId = read.text("machine_type_id"),
        .name = read.text("name"),
        .deletedAt = read.optionalText("deleted_at"),
    };
}
