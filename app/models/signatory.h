#pragma once

#include "core/json_writer.h"

#include <QJsonObject>
#include <QString>
#include <optional>

// A person who signs visit reports on behalf of a client.
struct Signatory {
    QString slug;
    QString customerId;
    QString name;
    std::optional<QString> deletedAt;

    static Signatory fromJson(const QJsonObject& json);
    JsonWriter writer() const;
    QJsonObject toJson() const { return writer().toObject(); }
};

struct SignatoryCreate {
    QString customerId;
    QString name;

    JsonWriter writer() const;
    QJsonObject toJson() const { return writer().toObject(); }
};
