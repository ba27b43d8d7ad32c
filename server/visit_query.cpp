/*
 * Turns the query string of a visit list request into a WHERE clause, its bound values, a limit
 * and an offset. The constructor adds one condition for each non-empty filter. add joins the
 * conditions with AND in the order they were added, so m_values lines up with the placeholders.
 * Malformed dates and numbers throw a 400.
 */
#include "visit_query.h"

#include "http_request.h"
#include "request_error.h"

#include <QDate>
#include <climits>

namespace {

// An absent or empty value gives the fallback. Non-numeric text, or a value outside [minimum,
// maximum], throws. For example, limit=1001 fails against kMaxLimit, while limit=0 is accepted.
int integerParameter(const HttpRequest& request, const QString& key, int fallback, int minimum,
                     int maximum) {
    const QString text = request.queryValue(key);
    if (text.isEmpty()) {
        return fallback;
    }
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < minimum || value > maximum) {
        throw RequestError::badRequest(QStringLiteral("%1 must be a whole number from %2 to %3")
                                           .arg(key)
                                           .arg(minimum)
                                           .arg(maximum));
    }
    return value;
}

// The ten-character test accepts only the bare YYYY-MM-DD form, even where fromString would accept
// more.
QDate dateParameter(const HttpRequest& request, const QString& key) {
    const QString text = request.queryValue(key);
    const QDate date = QDate::fromString(text, Qt::ISODate);
    if (!date.isValid() || text.size() != 10) {
        throw RequestError::badRequest(
            QStringLiteral("%1 must be a calendar date (YYYY-MM-DD)").arg(key));
    }
    return date;
}

} // namespace

VisitQuery::VisitQuery(const HttpRequest& request) {
    const QString customerId = request.queryValue(QStringLiteral("customer_id"));
    if (!customerId.isEmpty()) {
        add(QStringLiteral("customer_id = ?"), customerId);
    }
    const QString serial = request.queryValue(QStringLiteral("machine_serial"));
    if (!serial.isEmpty()) {
        add(QStringLiteral("contains_ci(machine_serial_number, ?)"), serial);
    }
    const QString technician = request.queryValue(QStringLiteral("technician"));
    if (!technician.isEmpty()) {
        add(QStringLiteral("contains_ci(technician_name, ?)"), technician);
    }
    const QString type = request.queryValue(QStringLiteral("intervention_type"));
    if (!type.isEmpty()) {
        add(QStringLiteral("intervention_type = ?"), type);
    }
    // Visit dates are "YYYY-MM-DDTHH:MM:SS" texts, so calendar bounds compare as text.
    if (!request.queryValue(QStringLiteral("from_date")).isEmpty()) {
        // "YYYY-MM-DD" sorts before any "YYYY-MM-DDT…" of the same day, so visits on from_date
        // itself pass.
        add(QStringLiteral("visit_date >= ?"),
            dateParameter(request, QStringLiteral("from_date")).toString(Qt::ISODate));
    }
    if (!request.queryValue(QStringLiteral("to_date")).isEmpty()) {
        // The bound is the day after, exclusive: to_date D becomes visit_date < D+1, so every time
        // on day D is included.
        add(QStringLiteral("visit_date < ?"),
            dateParameter(request, QStringLiteral("to_date")).addDays(1).toString(Qt::ISODate));
    }
    m_limit = integerParameter(request, QStringLiteral("limit"), kDefaultLimit, 0, kMaxLimit);
    m_offset = integerParameter(request, QStringLiteral("offset"), 0, 0, INT_MAX);
}

// The first call prefixes " WHERE " and later calls prefix " AND ". For example, customer_id plus
// technician gives " WHERE customer_id = ? AND contains_ci(technician_name, ?)".
void VisitQuery::add(const QString& condition, const QVariant& value) {
    m_where +=
        (m_where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + condition;
    m_values.append(value);
}
