/*
 * Converts signatories between JSON and the model. The full record leaves deleted_at out when
 * unset, and the creation body carries only client and name.
 */
#include "models/signatory.h"

#include "core/json_reader.h"

Signatory Signatory::fromJson(const QJsonObject& json) {
    const JsonReader read(json, "Signatory");
    return {
        .slug = read.text("slug"),
        .customerId = read.text("customer_id"),
        .name = read.text("name"),
        .deletedAt = read.optionalText("deleted_at"),
    };
}

JsonWriter Signatory::writer() const {
    JsonWriter json;
    json.add("slug", slug)
        .add("customer_id", customerId)
        .add("name", name)
        .addWhenSet("deleted_at", deletedAt);
    return json;
}

JsonWriter SignatoryCreate::writer() const {
    JsonWriter json;
    // No slug is sent; ApiService::createSignatory takes it from the server's answer.
    json.add("customer_id", customerId).add("name", name);
    return json;
}
