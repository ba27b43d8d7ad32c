/*
 * Converts machines between the server's JSON and the model. Machine reads and writes the full
 * record, while MachineCreate and MachineUpdate write only request bodies. The three writers
 * differ in which absent or empty fields they leave out.
 */
#include "models/machine.h"

#include "core/json_reader.h"

Machine Machine::fromJson(const QJsonObject& json) {
    const JsonReader read(json, "Machine");
    return {
        .serialNumber = read.text("serial_number"),
        .customerId = read.optionalText("customer_id"),
        .machineTypeId = read.optionalText("machine_type_id"),
        .machineTypeName = read.optionalText("machine_type_name"),
        .siteLocation = read.optionalText("site_location"),
        .pendingSerial = read.optionalText("pending_serial"),
        .pendingSince = read.optionalText("pending_since"),
        .serialAliases = read.optionalTextList("serial_aliases"),
        .aliasExpiresAt = read.optionalText("alias_expires_at"),
        .deletedAt = read.optionalText("deleted_at"),
    };
}

JsonWriter Machine::writer() const {
    JsonWriter json;
    // Only serial_number is always written; every unset optional is left out, the alias list
    // included.
    json.add("serial_number", serialNumber)
        .addWhenSet("customer_id", customerId)
        .addWhenSet("machine_type_id", machineTypeId)
        .addWhenSet("machine_type_name", machineTypeName)
        .addWhenSet("site_location", siteLocation)
        .addWhenSet("pending_serial", pendingSerial)
        .addWhenSet("pending_since", pendingSince)
        .addWhenSet("serial_aliases", serialAliases)
        .addWhenSet("alias_expires_at", aliasExpiresAt)
        .addWhenSet("deleted_at", deletedAt);
    return json;
}

JsonWriter MachineCreate::writer() const {
    JsonWriter json;
    // serial_number is left out when unset, and customer_id is always sent. An empty type or
    // location is left out like an unset one.
    json.addWhenSet("serial_number", serialNumber)
        .add("customer_id", customerId)
        .addWhenNotEmpty("machine_type_id", machineTypeId)
        .addWhenNotEmpty("site_location", siteLocation);
    return json;
}

JsonWriter MachineUpdate::writer() const {
    JsonWriter json;
    // Every field, customer_id included, is sent only when set. A set but empty text is still sent
    // as it is.
    json.addWhenSet("serial_number", serialNumber)
        .addWhenSet("customer_id", customerId)
        .addWhenSet("machine_type_id", machineTypeId)
        .addWhenSet("site_location", siteLocation);
    return json;
}
