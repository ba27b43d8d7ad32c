/*
 * Decodes bin entries from the server's JSON. BinItem::fromJson reads its own fields, then passes
 * each element of cascaded_items and active_machines to the fromJson of BinCascadedItem and
 * ActiveMachine.
 */
#include "models/bin_item.h"

#include "core/json_reader.h"

BinCascadedItem BinCascadedItem::fromJson(const QJsonObject& json) {
    const JsonReader read(json, "BinCascadedItem");
    read.requireText("id");
    return {
        .type = read.text("type"),
        .name = read.text("name"),
    };
}

ActiveMachine ActiveMachine::fromJson(const QJsonObject& json) {
    const JsonReader read(json, "ActiveMachine");
    return {.serialNumber = read.text("serial_number")};
}

BinItem BinItem::fromJson(const QJsonObject& json) {
    const JsonReader read(json, "BinItem");
    // The reference count, the sync flag and the parent name are read with the defaults 0, false
    // and an empty text.
    return {
        .id = read.text("id"),
        .name = read.text("name"),
        .deletedAt = read.text("deleted_at"),
        .activeReferenceCount = read.integerOr("active_reference_count", 0),
        .allDevicesSynced = read.booleanOr("all_devices_synced", false),
        .cascadedItems = read.listOr<BinCascadedItem>("cascaded_items"),
        .activeMachines = read.listOr<ActiveMachine>("active_machines"),
        .parentName = read.textOr("parent_name", QString()),
    };
}
