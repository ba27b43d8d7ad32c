#pragma once

#include "core/json_writer.h"

#include <QJsonObject>
#include <QString>
#include <optional>

// A customer.
struct Client {
    QString customerId;
    QString name;
    std::optional<QString> email;
    std::optional<QString> address;
    std::optional<QString> phoneNumber;
    std::optional<double> latitude;
    std::optional<double> longitude;
    // Set while the client is in the bin.
    std::optional<QString> deletedAt;

    static Client fromJson(const QJsonObject& json);
    JsonWriter writer() const;
    QJsonObject toJson() const { return writer().toObject(); }
};

// Body of a client creation: empty texts are left out.
struct ClientCreate {
    QString name;
    std::optional<QString> email;
    std::optional<QString> address;
    std::optional<QString> phoneNumber;
    std::optional<double> latitude;
    std::optional<double> longitude;

    JsonWriter writer() const;
    QJsonObject toJson() const { return writer().toObject(); }
};

// Body of a client update: the texts are always sent, so a cleared field reaches the server.
struct ClientUpdate {
    QString name;
    std::optional<QString> email;
    std::optional<QString> address;
    std::optional<QString> phoneNumber;
    std::optional<double> latitude;
    std::optional<double> longitude;

    JsonWriter writer() const;
    QJsonObject toJson() const { return writer().toObject(); }
};
