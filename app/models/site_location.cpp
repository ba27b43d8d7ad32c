/*
 * Converts site locations between JSON and the model. The full record leaves an unset client or
 * deletion time out of its output.
 */
#include "models/site_location.h"

#include "core/json_reader.h"

SiteLocation SiteLocation::fromJson(const QJsonObject& json) {
    const JsonReader read(json, "SiteLocation");
    return {
        .slug = read.text("slug"),
        .name = read.text("name"),
        .customerId = read.optionalText("customer_id"),
        .deletedAt = read.optionalText("deleted_at"),
    };
}

JsonWriter SiteLocation::writer() const {
    JsonWriter json;
    json.add("slug", slug)
        .add("name", name)
        .addWhenSet("customer_id", customerId)
        .addWhenSet("deleted_at", deletedAt);
    return json;
}

JsonWriter SiteLocationCreate::writer() const {
    JsonWriter json;
    // For example, a customerId of "" writes only the name key, the same as an unset one.
    json.add("name", name).addWhenNotEmpty("customer_id", customerId);
    return json;
}
