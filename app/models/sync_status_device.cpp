/*
 * Reads when a technician's device last synchronised from JSON.
 */
#include "models/sync_status_device.h"

#include "core/json_reader.h"

SyncStatusDevice SyncStatusDevice::fromJson(const QJsonObject& json) {
    const JsonReader read(json, "SyncStatusDevice");
    // device_name is checked but not kept; the stored name comes from "name".
    read.validateText("device_name");
    return {
        .employeeId = read.text("employee_id"),
        .name = read.text("name"),
        .lastSyncedAt = read.text("last_synced_at"),
    };
}
