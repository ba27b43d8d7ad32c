/*
 * Reads and records when technicians' devices last synced, using the devices table joined with
 * technicians for display names. behind filters the result of all by parsing each stored
 * timestamp. sync checks that the technician exists before upserting the row keyed by employee and
 * device name.
 */
#include "devices.h"

#include "database.h"
#include "request_error.h"
#include "timestamps.h"

QList<Devices::Device> Devices::all() {
    QList<Device> devices;
    // The LEFT JOIN keeps devices whose employee_id matches no technician; COALESCE gives them an
    // empty name instead of a null.
    QSqlQuery rows = m_db.exec(QStringLiteral(
        "SELECT d.employee_id, COALESCE(t.name, ''), d.device_name, d.last_synced_at FROM devices "
        "d LEFT JOIN technicians t ON t.technician_id = d.employee_id ORDER BY t.name, "
        "d.device_name"));
    while (rows.next()) {
        devices.append({rows.value(0).toString(), rows.value(1).toString(),
                        rows.value(2).toString(), rows.value(3).toString()});
    }
    return devices;
}

QList<Devices::Device> Devices::behind(const QDateTime& time) {
    QList<Device> late;
    for (const Device& device : all()) {
        const auto synced = timestamps::parse(device.lastSyncedAt);
        // A device synced exactly at `time` counts as behind, as does one whose stored text does
        // not parse.
        if (!synced || *synced <= time) {
            late.append(device);
        }
    }
    return late;
}

Devices::Device Devices::sync(const QString& employeeId, const QString& deviceName) {
    const QVariant name = m_db.scalar(
        QStringLiteral("SELECT name FROM technicians WHERE technician_id = ?"), {employeeId});
    if (name.isNull()) {
        throw RequestError::notFound(QStringLiteral("No technician %1").arg(employeeId));
    }
    const QString now = timestamps::now();
    // The upsert keeps one row per employee and device name, so a repeat sync only moves that
    // row's time to now.
    m_db.exec(QStringLiteral("INSERT INTO devices (employee_id, device_name, last_synced_at) "
                             "VALUES (?, ?, ?) ON CONFLICT (employee_id, device_name) DO UPDATE "
                             "SET last_synced_at = excluded.last_synced_at"),
              {employeeId, deviceName, now});
    return {employeeId, name.toString(), deviceName, now};
}
