/*
 * Turns database rows into JSON objects, one reader per kind of stored record. Each reader reads
 * its row by column position, so it only works on a row selected with the SELECT constant defined
 * just above it, and its indexes must follow that column order. Optional columns go through
 * putText or putNumber, which leave a SQL NULL out of the object. Identifying columns are always
 * written, and a NULL there becomes an empty string.
 */
#include "records.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QVariant>

namespace records {

namespace {

// A NULL column leaves the key out, while a non-null value, even an empty string, is stored as
// text; a numeric column is turned into its text form by QVariant::toString.
void putText(QJsonObject& object, const QString& key, const QVariant& value) {
    if (!value.isNull()) {
        object.insert(key, value.toString());
    }
}

// Stored as a JSON double; a non-null value that is not numeric converts to 0 rather than being
// left out.
void putNumber(QJsonObject& object, const QString& key, const QVariant& value) {
    if (!value.isNull()) {
        object.insert(key, value.toDouble());
    }
}

} // namespace

// client() reads these columns by index 0 to 7, so reordering or inserting a column here means
// changing its reads too.
const QString kClientSelect = QStringLiteral(
    "SELECT customer_id, name, email, address, phone_number, latitude, longitude, deleted_at "
    "FROM clients");

QJsonObject client(const QSqlQuery& row) {
    // customer_id and name are always present; a NULL in either becomes "".
    QJsonObject object{{QStringLiteral("customer_id"), row.value(0).toString()},
                       {QStringLiteral("name"), row.value(1).toString()}};
    putText(object, QStringLiteral("email"), row.value(2));
    putText(object, QStringLiteral("address"), row.value(3));
    putText(object, QStringLiteral("phone_number"), row.value(4));
    putNumber(object, QStringLiteral("latitude"), row.value(5));
    putNumber(object, QStringLiteral("longitude"), row.value(6));
    putText(object, QStringLiteral("deleted_at"), row.value(7));
    return object;
}

const QString kSignatorySelect =
    QStringLiteral("SELECT slug, customer_id, name, deleted_at FROM signatories");

QJsonObject signatory(const QSqlQuery& row) {
    QJsonObject object{{QStringLiteral("slug"), row.value(0).toString()},
                       {QStringLiteral("customer_id"), row.value(1).toString()},
                       {QStringLiteral("name"), row.value(2).toString()}};
    putText(object, QStringLiteral("deleted_at"), row.value(3));
    return object;
}

const QString kSiteLocationSelect =
    QStringLiteral("SELECT slug, name, customer_id, deleted_at FROM site_locations");

// Unlike a signatory, a site location may have no customer, so customer_id is optional here.
QJsonObject siteLocation(const QSqlQuery& row) {
    QJsonObject object{{QStringLiteral("slug"), row.value(0).toString()},
                       {QStringLiteral("name"), row.value(1).toString()}};
    putText(object, QStringLiteral("customer_id"), row.value(2));
    putText(object, QStringLiteral("deleted_at"), row.value(3));
    return object;
}

const QString kMachineTypeSelect =
    QStringLiteral("SELECT machine_type_id, name, deleted_at FROM machine_types");

QJsonObject machineType(const QSqlQuery& row) {
    QJsonObject object{{QStringLiteral("machine_type_id"), row.value(0).toString()},
                       {QStringLiteral("name"), row.value(1).toString()}};
    putText(object, QStringLiteral("deleted_at"), row.value(2));
    return object;
}

// The LEFT JOIN keeps machines whose type id is NULL or has no matching type row; t.name is then
// NULL and machine_type_name is left out.
const QString kMachineSelect = QStringLiteral(
    "SELECT m.serial_number, m.customer_id, m.machine_type_id, t.name, m.site_location, "
    "m.pending_serial, m.pending_since, m.serial_aliases, m.alias_expires_at, m.deleted_at "
    "FROM machines m LEFT JOIN machine_types t ON t.machine_type_id = m.machine_type_id");

QJsonObject machine(const QSqlQuery& row) {
    QJsonObject object{{QStringLiteral("serial_number"), row.value(0).toString()}};
    putText(object, QStringLiteral("customer_id"), row.value(1));
    putText(object, QStringLiteral("machine_type_id"), row.value(2));
    putText(object, QStringLiteral("machine_type_name"), row.value(3));
    putText(object, QStringLiteral("site_location"), row.value(4));
    putText(object, QStringLiteral("pending_serial"), row.value(5));
    putText(object, QStringLiteral("pending_since"), row.value(6));
    // serial_aliases is stored as JSON array text and is sent as a real array; text that does not
    // parse as an array gives an empty array, so the key is still present.
    const QVariant aliases = row.value(7);
    if (!aliases.isNull()) {
        object.insert(QStringLiteral("serial_aliases"),
                      QJsonDocument::fromJson(aliases.toByteArray()).array());
    }
    putText(object, QStringLiteral("alias_expires_at"), row.value(8));
    putText(object, QStringLiteral("deleted_at"), row.value(9));
    return object;
}

const QString kVisitSelect = QStringLiteral(
    "SELECT id, visit_date, customer_id, customer_name, machine_serial_number, machine_type_id, "
    "machine_type_name, site_location, site_location_name, technician_name, intervention_type, "
    "remarks, customer_signatory, report_path, received_at FROM visits");

QJsonObject visit(const QSqlQuery& row) {
    // The keys follow the column order of kVisitSelect one for one, and the loop pairs them by
    // index. Adding a column means adding its key at the same position.
    static const QStringList keys = {
        QStringLiteral("id"),
        QStringLiteral("visit_date"),
        QStringLiteral("customer_id"),
        QStringLiteral("customer_name"),
        QStringLiteral("machine_serial_number"),
        QStringLiteral("machine_type_id"),
        QStringLiteral("machine_type_name"),
        QStringLiteral("site_location"),
        QStringLiteral("site_location_name"),
        QStringLiteral("technician_name"),
        QStringLiteral("intervention_type"),
        QStringLiteral("remarks"),
        QStringLiteral("customer_signatory"),
        QStringLiteral("report_path"),
        QStringLiteral("received_at"),
    };
    QJsonObject object;
    // Every column, id included, goes through putText, so a NULL is left out and a numeric id is
    // sent as text.
    for (int i = 0; i < keys.size(); ++i) {
        putText(object, keys.at(i), row.value(i));
    }
    return object;
}

} // namespace records
