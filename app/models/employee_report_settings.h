#pragma once

#include "core/json_writer.h"

#include <QJsonObject>
#include <QString>

// Whether a technician's visit reports also go to the client.
struct EmployeeReportSettings {
    QString employeeId;
    bool sendReportToClient = false;

    static EmployeeReportSettings fromJson(const QJsonObject& json);
    JsonWriter writer() const;
    QJsonObject toJson() const { return writer().toObject(); }
};
