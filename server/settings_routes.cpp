/*
 * Registers the administration routes (company details, report settings per technician,
 * technicians, synchronisation status) and the device synchronisation route on the router it is
 * given. Each handler reads or writes the database directly and answers JSON. Bad input is thrown
 * as RequestError, which the router turns into its status code. Writes that touch several
 * statements run inside db.transaction.
 */
#include "settings_routes.h"

#include "database.h"
#include "devices.h"
#include "json_body.h"
#include "request_error.h"
#include "router.h"

#include <QJsonArray>

namespace {

// Used for a technician who has no recorded device yet.
const QString kDefaultDeviceName = QStringLiteral("Main device");

// With no company row, the answer is an empty object, and only the first row is read. logo appears
// only when it is not NULL.
HttpResponse readCompany(Database& db) {
    QSqlQuery row = db.exec(QStringLiteral("SELECT company_id, name, email, logo FROM company"));
    QJsonObject company;
    if (row.next()) {
        company.insert(QStringLiteral("company_id"), row.value(0).toString());
        company.insert(QStringLiteral("name"), row.value(1).toString());
        company.insert(QStringLiteral("email"), row.value(2).toString());
        if (!row.value(3).isNull()) {
            company.insert(QStringLiteral("logo"), row.value(3).toString());
        }
    }
    return HttpResponse::json(company);
}

HttpResponse updateCompany(Database& db, const HttpRequest& request) {
    const JsonBody body = JsonBody::parse(request.body);
    const QString name = body.requiredName(QStringLiteral("name"));
    const QString email = body.requiredName(QStringLiteral("email"));
    const std::optional<QString> logo = body.optionalText(QStringLiteral("logo"));
    // A non-empty logo must decode as strict Base64. It is checked before the transaction, so a
    // bad logo leaves name and email unchanged as well.
    if (logo && !logo->isEmpty() &&
        !QByteArray::fromBase64Encoding(logo->toLatin1(),
                                        QByteArray::AbortOnBase64DecodingErrors)) {
        throw RequestError::badRequest(QStringLiteral("logo must be Base64 text"));
    }
    db.transaction([&] {
        // Only the row with id 1 is updated. If there is none, nothing changes, and the re-read
        // below shows what the table holds.
        db.exec(QStringLiteral("UPDATE company SET name = ?, email = ? WHERE id = 1"),
                {name, email});
        // No "logo" keeps the stored one; an empty text removes it.
        if (logo) {
            db.exec(QStringLiteral("UPDATE company SET logo = ? WHERE id = 1"),
                    {logo->isEmpty() ? QVariant() : QVariant(*logo)});
        }
    });
    // The answer is read back from the database, so it shows the stored logo even when the request
    // left it out.
    return readCompany(db);
}

HttpResponse reportSettings(Database& db) {
    QJsonArray settings;
    QSqlQuery rows = db.exec(QStringLiteral("SELECT employee_id, send_report_to_client FROM "
                                            "employee_report_settings ORDER BY employee_id"));
    while (rows.next()) {
        settings.append(
            QJsonObject{{QStringLiteral("employee_id"), rows.value(0).toString()},
                        {QStringLiteral("send_report_to_client"), rows.value(1).toBool()}});
    }
    return HttpResponse::json(QJsonObject{{QStringLiteral("settings"), settings}});
}

// The {id} segment must name an existing technician, giving 404 before anything is written.
HttpResponse upsertReportSetting(Database& db, const HttpRequest& request) {
    const QString employeeId = request.param(0);
    const bool send =
        JsonBody::parse(request.body).requiredBool(QStringLiteral("send_report_to_client"));
    if (!db.exists(QStringLiteral("SELECT 1 FROM technicians WHERE technician_id = ?"),
                   {employeeId})) {
        throw RequestError::notFound(QStringLiteral("No technician %1").arg(employeeId));
    }
    // The upsert keeps one row per employee, so a repeated PUT overwrites the flag. The flag is
    // stored as 1 or 0 and read back with toBool.
    db.exec(QStringLiteral("INSERT INTO employee_report_settings (employee_id, "
                           "send_report_to_client) VALUES (?, ?) ON CONFLICT (employee_id) DO "
                           "UPDATE SET send_report_to_client = excluded.send_report_to_client"),
            {employeeId, send ? 1 : 0});
    // This echoes the accepted values instead of reading the row again.
    return HttpResponse::json(QJsonObject{{QStringLiteral("employee_id"), employeeId},
                                          {QStringLiteral("send_report_to_client"), send}});
}

HttpResponse technicians(Database& db) {
    QJsonArray list;
    QSqlQuery rows =
        db.exec(QStringLiteral("SELECT technician_id, name FROM technicians ORDER BY name"));
    while (rows.next()) {
        list.append(QJsonObject{{QStringLiteral("technician_id"), rows.value(0).toString()},
                                {QStringLiteral("name"), rows.value(1).toString()}});
    }
    return HttpResponse::json(list);
}

QJsonObject deviceJson(const Devices::Device& device) {
    return QJsonObject{{QStringLiteral("employee_id"), device.employeeId},
                       {QStringLiteral("name"), device.name},
                       {QStringLiteral("device_name"), device.deviceName},
                       {QStringLiteral("last_synced_at"), device.lastSyncedAt}};
}

HttpResponse syncStatus(Database& db) {
    QJsonArray list;
    for (const Devices::Device& device : Devices(db).all()) {
        list.append(deviceJson(device));
    }
    return HttpResponse::json(list);
}

// A technician's device reports a finished synchronisation. Without "device_name" every
// device of the technician counts as synchronised (one is created when there is none).
HttpResponse syncDevice(Database& db, const HttpRequest& request) {
    const QString employeeId = request.param(0);
    std::optional<QString> deviceName;
    // An empty or whitespace-only body is allowed and means every device; any other body must
    // parse as JSON.
    if (!request.body.trimmed().isEmpty()) {
        deviceName = JsonBody::parse(request.body).optionalNonEmpty(QStringLiteral("device_name"));
    }
    QStringList names;
    if (deviceName) {
        names.append(*deviceName);
    } else {
        QSqlQuery rows = db.exec(
            QStringLiteral("SELECT device_name FROM devices WHERE employee_id = ?"), {employeeId});
        while (rows.next()) {
            names.append(rows.value(0).toString());
        }
        // For example, a technician with devices A and B has both synchronised, while one with
        // none gets the default device.
        if (names.isEmpty()) {
            names.append(kDefaultDeviceName);
        }
    }
    QJsonArray synced;
    // All the syncs run in one transaction, and `synced` collects each returned device inside it.
    db.transaction([&] {
        for (const QString& name : names) {
            // Unlike the report setting, the employee id is not checked against technicians here.
            synced.append(deviceJson(Devices(db).sync(employeeId, name)));
        }
    });
    return HttpResponse::json(QJsonObject{{QStringLiteral("devices"), synced}});
}

} // namespace

void addSettingsRoutes(Router& router, Database& db) {
    router.add(QStringLiteral("GET"), QStringLiteral("/admin/company"),
               [&db](const HttpRequest&) { return readCompany(db); });
    router.add(QStringLiteral("PUT"), QStringLiteral("/admin/company"),
               [&db](const HttpRequest& request) { return updateCompany(db, request); });
    router.add(QStringLiteral("GET"), QStringLiteral("/admin/employee-report-settings"),
               [&db](const HttpRequest&) { return reportSettings(db); });
    router.add(QStringLiteral("PUT"), QStringLiteral("/admin/employee-report-settings/{id}"),
               [&db](const HttpRequest& request) { return upsertReportSetting(db, request); });
    router.add(QStringLiteral("GET"), QStringLiteral("/admin/technicians"),
               [&db](const HttpRequest&) { return technicians(db); });
    router.add(QStringLiteral("GET"), QStringLiteral("/admin/sync-status"),
               [&db](const HttpRequest&) { return syncStatus(db); });
    router.add(QStringLiteral("POST"), QStringLiteral("/devices/{employeeId}/sync"),
               [&db](const HttpRequest& request) { return syncDevice(db, request); });
}
