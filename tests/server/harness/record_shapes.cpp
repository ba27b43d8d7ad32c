/*
 * Defines the expected key set of each record type as a Shape and checks a JSON object against
 * one. Each Field gives a key, its JSON type, and whether it must be present and non-null.
 * shapeProblem compares in both directions: the shape's fields against the object, then the
 * object's keys against the shape.
 */
#include "record_shapes.h"

#include <QStringList>

namespace {

constexpr auto Text = QJsonValue::String;
// QJsonValue holds every JSON number as Double, so counts such as active_reference_count use this
// type too.
constexpr auto Number = QJsonValue::Double;
constexpr auto Bool = QJsonValue::Bool;
constexpr auto List = QJsonValue::Array;

} // namespace

namespace shapes {

// Only customer_id and name are required; the coordinates, when present, must be numbers, not
// numeric text.
const Shape client = {
    {QStringLiteral("customer_id"), Text, true},   {QStringLiteral("name"), Text, true},
    {QStringLiteral("email"), Text, false},        {QStringLiteral("address"), Text, false},
    {QStringLiteral("phone_number"), Text, false}, {QStringLiteral("latitude"), Number, false},
    {QStringLiteral("longitude"), Number, false},  {QStringLiteral("deleted_at"), Text, false},
};

// A signatory's slug, client and name are all required.
const Shape signatory = {
    {QStringLiteral("slug"), Text, true},
    {QStringLiteral("customer_id"), Text, true},
    {QStringLiteral("name"), Text, true},
    {QStringLiteral("deleted_at"), Text, false},
};

const Shape siteLocation = {
    {QStringLiteral("slug"), Text, true},
    {QStringLiteral("name"), Text, true},
    {QStringLiteral("customer_id"), Text, false},
    {QStringLiteral("deleted_at"), Text, false},
};

const Shape machineType = {
    {QStringLiteral("machine_type_id"), Text, true},
    {QStringLiteral("name"), Text, true},
    {QStringLiteral("deleted_at"), Text, false},
};

// Only serial_number is required. serial_aliases must be a JSON array when present.
const Shape machine = {
    {QStringLiteral("serial_number"), Text, true},
    {QStringLiteral("customer_id"), Text, false},
    {QStringLiteral("machine_type_id"), Text, false},
    {QStringLiteral("machine_type_name"), Text, false},
    {QStringLiteral("site_location"), Text, false},
    {QStringLiteral("pending_serial"), Text, false},
    {QStringLiteral("pending_since"), Text, false},
    {QStringLiteral("serial_aliases"), List, false},
    {QStringLiteral("alias_expires_at"), Text, false},
    {QStringLiteral("deleted_at"), Text, false},
};

// The visit's identifiers, date, technician and intervention type are required; a report_path is
// optional.
const Shape visit = {
    {QStringLiteral("id"), Text, true},
    {QStringLiteral("visit_date"), Text, true},
    {QStringLiteral("customer_id"), Text, true},
    {QStringLiteral("customer_name"), Text, false},
    {QStringLiteral("machine_serial_number"), Text, true},
    {QStringLiteral("machine_type_id"), Text, false},
    {QStringLiteral("machine_type_name"), Text, false},
    {QStringLiteral("site_location"), Text, false},
    {QStringLiteral("site_location_name"), Text, false},
    {QStringLiteral("technician_name"), Text, true},
    {QStringLiteral("intervention_type"), Text, true},
    {QStringLiteral("remarks"), Text, false},
    {QStringLiteral("customer_signatory"), Text, false},
    {QStringLiteral("report_path"), Text, false},
    {QStringLiteral("received_at"), Text, false},
};

// deleted_at is required here because every bin entry has been deleted. cascaded_items entries are
// checked against binCascadedItem separately.
const Shape binItem = {
    {QStringLiteral("id"), Text, true},
    {QStringLiteral("name"), Text, true},
    {QStringLiteral("deleted_at"), Text, true},
    {QStringLiteral("active_reference_count"), Number, false},
    {QStringLiteral("all_devices_synced"), Bool, false},
    {QStringLiteral("cascaded_items"), List, false},
    {QStringLiteral("active_machines"), List, false},
    {QStringLiteral("parent_name"), Text, false},
};

const Shape binCascadedItem = {
    {QStringLiteral("type"), Text, true},
    {QStringLiteral("id"), Text, true},
    {QStringLiteral("name"), Text, true},
};

// The technician_id may be absent or null while a name is required.
const Shape technician = {
    {QStringLiteral("technician_id"), Text, false},
    {QStringLiteral("name"), Text, true},
};

const Shape employeeReportSettings = {
    {QStringLiteral("employee_id"), Text, true},
    {QStringLiteral("send_report_to_client"), Bool, false},
};

// Each device entry needs an employee, a name and a last sync time; device_name is optional.
const Shape syncStatusDevice = {
    {QStringLiteral("employee_id"), Text, true},
    {QStringLiteral("name"), Text, true},
    {QStringLiteral("device_name"), Text, false},
    {QStringLiteral("last_synced_at"), Text, true},
};

// The four fields of a started pairing session are all required.
const Shape pairingStart = {
    {QStringLiteral("session_id"), Text, true},
    {QStringLiteral("pairing_code"), Text, true},
    {QStringLiteral("claim_token"), Text, true},
    {QStringLiteral("expires_at"), Text, true},
};

// All fields of a claim are required, including the api_key that claimApiKey reads.
const Shape pairingClaim = {
    {QStringLiteral("employee_id"), Text, true}, {QStringLiteral("employee_name"), Text, true},
    {QStringLiteral("api_key"), Text, true},     {QStringLiteral("app_slug"), Text, true},
    {QStringLiteral("company_id"), Text, true},
};

} // namespace shapes

// Problems are listed in shape order, followed by unexpected keys. For example,
// {"name":"A","extra":1} against signatory gives "missing slug; missing customer_id; unexpected
// key extra".
QString shapeProblem(const QJsonObject& object, const Shape& shape) {
    QStringList problems;
    QStringList known;
    for (const Field& field : shape) {
        known.append(field.key);
        const QJsonValue value = object.value(field.key);
        // Null counts as absent, so an optional key may be null while a required one may not.
        if (value.isUndefined() || value.isNull()) {
            if (field.required) {
                problems.append(QStringLiteral("missing %1").arg(field.key));
            }
        } else if (value.type() != field.type) {
            problems.append(QStringLiteral("%1 has the wrong type").arg(field.key));
        }
    }
    // Known keys come from the first loop, so an object key the shape does not list is flagged.
    for (const QString& key : object.keys()) {
        if (!known.contains(key)) {
            problems.append(QStringLiteral("unexpected key %1").arg(key));
        }
    }
    return problems.join(QStringLiteral("; "));
}
