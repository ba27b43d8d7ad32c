#pragma once

#include "core/json_writer.h"

#include <QJsonObject>
#include <QString>
#include <optional>

// A place where machines stand: a client's own location, or a common one (no client).
struct SiteLocation {
    QString slug;
    QString name;
    std::optional<QString> customerId;
    std::optional<QString> deletedAt;

    static SiteLocation fromJson(const QJsonObject& json);
    JsonWriter writer() const;
    QJsonObject toJson() const { return writer().toObject(); }
};

// A common location is created by leaving the client none or empty.
struct SiteLocationCreate {
    QString name;
    std::optional<QString> customerId;

    JsonWriter writer() const;
    QJsonObject toJson() const { return writer().toObject(); }
};
