#pragma once

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

// A technician's intervention on a machine.
struct Visit {
    QString id;
    QString visitDate;
    QString customerId;
    QString customerName;
    QString machineSerialNumber;
    std::optional<QString> machineTypeName;
    // Slug of the location, and its name as resolved by the server.
    std::optional<QString> siteLocation;
    std::optional<QString> siteLocationName;
    QString technicianName;
    QString interventionType;
    std::optional<QString> remarks;
    // Name of the person who signed.
    std::optional<QString> customerSignatory;
    // Set when a PDF report exists.
    std::optional<QString> reportPath;

    static Visit fromJson(const QJsonObject& json);

    bool hasReport() const { return reportPath && !reportPath->isEmpty(); }
    // The location's name, else its slug, else "-".
    QString displaySiteLocation() const;
};

// Visits shown together; the shared fields are those of the first visit.
class VisitGroup {
public:
    explicit VisitGroup(QList<Visit> visits);

    QString visitDate;
    QString customerId;
    QString customerName;
    QString technicianName;
    std::optional<QString> customerSignatory;
    std::optional<QString> reportPath;

    const QList<Visit>& visits() const { return m_visits; }
    bool hasReport() const { return reportPath && !reportPath->isEmpty(); }
    // Throws std::logic_error for a group without visits.
    const Visit& firstVisit() const;

private:
    QList<Visit> m_visits;
};

// The query of a visit page.
struct VisitsFilter {
    std::optional<QString> customerId;
    std::optional<QString> machineSerial;
    std::optional<QString> fromDate;
    std::optional<QString> toDate;
    std::optional<QString> technician;
    std::optional<QString> interventionType;
    int limit = 0;
    int offset = 0;

    // The non-empty texts in this order, then "limit" and "offset" always.
    QList<QPair<QString, QString>> toQueryParams() const;
};

struct VisitsListResponse {
    QList<Visit> visits;
    // Visits matching the filter on the server, across all pages.
    int total = 0;

    static VisitsListResponse fromJson(const QJsonObject& json);
};
