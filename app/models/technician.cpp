/*
 * Reads a technician from JSON; a missing technician_id reads as an empty text.
 */
#include "models/technician.h"

#include "core/json_reader.h"

Technician Technician::fromJson(const QJsonObject& json) {
    const JsonReader read(json, "Technician");
    return {
        .technicianId = read.textOr("technician_id", QString()),
        .name = read.text("name"),
    };
}
