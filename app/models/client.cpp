/*
 * Converts clients between the server's JSON and the model. Client both reads and writes the full
 * record, while ClientCreate and ClientUpdate only write request bodies. The three writers differ
 * in how they treat absent or empty texts.
 */
#include "models/client.h"

#include "core/json_reader.h"

Client Client::fromJson(const QJsonObject& json) {
    const JsonReader read(json, "Client");
    return {
        .customerId = read.text("customer_id"),
        .name = read.text("name"),
        .email = read.optionalText("email"),
        .address = read.optionalText("address"),
        .phoneNumber = read.optionalText("phone_number"),
        .latitude = read.optionalReal("latitude"),
        .longitude = read.optionalReal("longitude"),
        .deletedAt = read.optionalText("deleted_at"),
    };
}

JsonWriter Client::writer() const {
    JsonWriter json;
    // customer_id and name are always written; every unset optional is left out.
    json.add("customer_id", customerId)
        .add("name", name)
        .addWhenSet("email", email)
        .addWhenSet("address", address)
        .addWhenSet("phone_number", phoneNumber)
        .addWhenSet("latitude", latitude)
        .addWhenSet("longitude", longitude)
        .addWhenSet("deleted_at", deletedAt);
    return json;
}

JsonWriter ClientCreate::writer() const {
    JsonWriter json;
    // An empty text is left out just like an unset one, while the coordinates are left out only
    // when unset.
    json.add("name", name)
        .addWhenNotEmpty("email", email)
        .addWhenNotEmpty("address", address)
        .addWhenNotEmpty("phone_number", phoneNumber)
        .addWhenSet("latitude", latitude)
        .addWhenSet("longitude", longitude);
    return json;
}

JsonWriter ClientUpdate::writer() const {
    JsonWriter json;
    // The coordinates still use addWhenSet, so unlike the texts they are not sent at all when
    // unset.
    json.add("name", name)
        .addOrNull("email", email)
        .addOrNull("address", address)
        .addOrNull("phone_number", phoneNumber)
        .addWhenSet("latitude", latitude)
        .addWhenSet("longitude", longitude);
    return json;
}
