/*
 * Serves the paged visit history and each visit's PDF report. listVisits uses one VisitQuery
 * clause twice: once in a COUNT, so total reflects the filters but not paging, and once for the
 * page itself. visitReport loads the visit, refuses one without a report_path, adds the company
 * name, email and logo, and renders the PDF.
 */
#include "visit_routes.h"

#include "database.h"
#include "records.h"
#include "report_pdf.h"
#include "request_error.h"
#include "router.h"
#include "visit_query.h"

#include <QJsonArray>
#include <QRegularExpression>

namespace {

HttpResponse listVisits(Database& db, const HttpRequest& request) {
    const VisitQuery query(request);
    const int total =
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM visits") + query.where(), query.values())
            .toInt();
    // A copy is made because LIMIT ? and OFFSET ? come after the WHERE placeholders, so their
    // values are appended last.
    QVariantList values = query.values();
    values << query.limit() << query.offset();
    QSqlQuery rows =
        db.exec(records::kVisitSelect + query.where() +
                    QStringLiteral(" ORDER BY visit_date DESC, id DESC LIMIT ? OFFSET ?"),
                values);
    QJsonArray visits;
    while (rows.next()) {
        visits.append(records::visit(rows));
    }
    return HttpResponse::json(QJsonObject{{QStringLiteral("visits"), visits},
                                          {QStringLiteral("total"), total},
                                          {QStringLiteral("limit"), query.limit()},
                                          {QStringLiteral("offset"), query.offset()}});
}

HttpResponse visitReport(Database& db, const HttpRequest& request) {
    const QString id = request.param(0);
    // The path id is bound as a value, never spliced into the SQL.
    QSqlQuery row = db.exec(records::kVisitSelect + QStringLiteral(" WHERE id = ?"), {id});
    if (!row.next()) {
        throw RequestError::notFound(QStringLiteral("No visit %1").arg(id));
    }
    const QJsonObject visit = records::visit(row);
    if (visit.value(QStringLiteral("report_path")).toString().isEmpty()) {
        throw RequestError::notFound(QStringLiteral("Visit %1 has no report").arg(id));
    }
    ReportPdf::Company company;
    // Only the first company row is read. Without one, the report renders with empty company
    // fields.
    QSqlQuery companyRow = db.exec(QStringLiteral("SELECT name, email, logo FROM company"));
    if (companyRow.next()) {
        company.name = companyRow.value(0).toString();
        company.email = companyRow.value(1).toString();
        // The logo is stored as Base64 text and decoded to raw image bytes for the renderer.
        company.logo = QByteArray::fromBase64(companyRow.value(2).toByteArray());
    }
    HttpResponse response;
    response.contentType = "application/pdf";
    response.body = ReportPdf::render(visit, company);
    // The identifier came from the path: keep only harmless characters in a header.
    QString safeId = id;
    // Every character outside the list becomes "_". For example, "a/b\"c" gives "a_b_c", so a
    // quote cannot end the filename early.
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]"));
    safeId.replace(unsafe, QStringLiteral("_"));
    response.headers.append(
        {"Content-Disposition",
         QStringLiteral("inline; filename=\"rapport_visite_%1.pdf\"").arg(safeId).toLatin1()});
    return response;
}

} // namespace

void addVisitRoutes(Router& router, Database& db) {
    router.add(QStringLiteral("GET"), QStringLiteral("/visits"),
               [&db](const HttpRequest& request) { return listVisits(db, request); });
    router.add(QStringLiteral("GET"), QStringLiteral("/visits/{id}/report"),
               [&db](const HttpRequest& request) { return visitReport(db, request); });
}
