/*
 * Decodes visits and visit pages from the server and builds the query of a page. VisitsFilter
 * turns into query parameters, and the answer becomes a VisitsListResponse. VisitGroup gathers
 * visits under the shared fields of its first one.
 */
#include "models/visit.h"

#include "core/json_reader.h"

#include <stdexcept>

Visit Visit::fromJson(const QJsonObject& json) {
    const JsonReader read(json, "Visit");
    // machine_type_id and received_at are checked but not kept in the Visit.
    read.validateText("machine_type_id");
    read.validateText("received_at");
    return {
        .id = read.text("id"),
        .visitDate = read.text("visit_date"),
        .customerId = read.text("customer_id"),
        .customerName = read.textOr("customer_name", QString()),
        .machineSerialNumber = read.text("machine_serial_number"),
        .machineTypeName = read.optionalText("machine_type_name"),
        .siteLocation = read.optionalText("site_location"),
        .siteLocationName = read.optionalText("site_location_name"),
        .technicianName = read.text("technician_name"),
        .interventionType = read.text("intervention_type"),
        .remarks = read.optionalText("remarks"),
        .customerSignatory = read.optionalText("customer_signatory"),
        .reportPath = read.optionalText("report_path"),
    };
}

// For example, name "Hall B" with slug "hall-b" gives "Hall B". An empty name with slug "hall-b"
// gives "hall-b", and neither set nor non-empty gives "-".
QString Visit::displaySiteLocation() const {
    if (siteLocationName && !siteLocationName->isEmpty()) {
        return *siteLocationName;
    }
    if (siteLocation && !siteLocation->isEmpty()) {
        return *siteLocation;
    }
    return QStringLiteral("-");
}

VisitGroup::VisitGroup(QList<Visit> visits) : m_visits(std::move(visits)) {
    // An empty group leaves the shared fields default-constructed, so its texts are empty and
    // hasReport is false.
    if (!m_visits.isEmpty()) {
        const Visit& first = m_visits.first();
        visitDate = first.visitDate;
        customerId = first.customerId;
        customerName = first.customerName;
        technicianName = first.technicianName;
        customerSignatory = first.customerSignatory;
        reportPath = first.reportPath;
    }
}

const Visit& VisitGroup::firstVisit() const {
    if (m_visits.isEmpty()) {
        throw std::logic_error("a visit group without visits has no first visit");
    }
    return m_visits.first();
}

QList<QPair<QString, QString>> VisitsFilter::toQueryParams() const {
    QList<QPair<QString, QString>> params;
    // Pointers to the members fix the parameter order; an unset or empty text is skipped.
    const std::pair<const char*, const std::optional<QString>*> texts[] = {
        {"customer_id", &customerId}, {"machine_serial", &machineSerial},
        {"from_date", &fromDate},     {"to_date", &toDate},
        {"technician", &technician},  {"intervention_type", &interventionType},
    };
    for (const auto& [key, value] : texts) {
        if (*value && !(*value)->isEmpty()) {
            params.append({QString::fromLatin1(key), **value});
        }
    }
    // Example: customerId "C1", fromDate "", limit 50 and offset 0 give customer_id=C1, limit=50,
    // offset=0.
    params.append({QStringLiteral("limit"), QString::number(limit)});
    params.append({QStringLiteral("offset"), QString::number(offset)});
    return params;
}

VisitsListResponse VisitsListResponse::fromJson(const QJsonObject& json) {
    const JsonReader read(json, "VisitsListResponse");
    // The answer's limit and offset are checked but not kept; a missing total reads as 0.
    read.validateInteger("limit");
    read.validateInteger("offset");
    return {
        .visits = read.listOr<Visit>("visits"),
        .total = read.integerOr("total", 0),
    };
}
