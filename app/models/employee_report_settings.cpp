/*
 * Reads and writes one technician's report setting. A missing send_report_to_client flag reads as
 * false, and the writer always emits both keys.
 */
#include "models/employee_report_settings.h"

#include "core/json_reader.h"

EmployeeReportSettings EmployeeReportSettings::fromJson(const QJsonObject& json) {
    const JsonReader read(json, "EmployeeReportSettings");
    return {
        .employeeId = read.text("employee_id"),
        .sendReportToClient = read.booleanOr("send_report_to_client", false),
    };
}

JsonWriter EmployeeReportSettings::writer() const {
    JsonWriter json;
    json.add("employee_id", employeeId).add("send_report_to_client", sendReportToClient);
    return json;
}
