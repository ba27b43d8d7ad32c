#pragma once

#include <QString>
#include <QVariantList>

struct HttpRequest;

// The visit filters of a list request, checked and turned into a WHERE clause with bound
// values: customer_id and intervention_type exact, machine_serial and technician as
// case-insensitive substrings, from_date and to_date as inclusive calendar dates.
class VisitQuery {
public:
    // Throws a 400 on a malformed date, limit or offset.
    explicit VisitQuery(const HttpRequest& request);

    const QString& where() const { return m_where; }
    const QVariantList& values() const { return m_values; }
    int limit() const { return m_limit; }
    int offset() const { return m_offset; }

    static constexpr int kDefaultLimit = 50;
    static constexpr int kMaxLimit = 1000;

private:
    void add(const QString& condition, const QVariant& value);

    QString m_where;
    QVariantList m_values;
    int m_limit = kDefaultLimit;
    int m_offset = 0;
};
