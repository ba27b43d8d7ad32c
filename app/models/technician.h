#pragma once

#include <QJsonObject>
#include <QString>

struct Technician {
    // The same identifier as EmployeeReportSettings::employeeId.
    QString technicianId;
    QString name;

    static Technician fromJson(const QJsonObject& json);
};
