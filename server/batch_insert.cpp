/*
 * BatchInsert collects rows as a flat list of values and writes them as multi-row INSERT
 * statements. A statement sized for rowsPerStatement rows is prepared once and reused each time
 * that many rows are pending. flush writes any remainder with a statement prepared for that count,
 * and the destructor flushes too but swallows its errors.
 */
#include "batch_insert.h"

#include "database.h"

BatchInsert::BatchInsert(Database& db, const QString& table, const QStringList& columns,
                         int rowsPerStatement)
    : m_db(db), m_table(table), m_columns(columns), m_rowsPerStatement(rowsPerStatement),
      m_full(db.prepare(statement(rowsPerStatement))) {}

BatchInsert::~BatchInsert() {
    try {
        flush();
    } catch (...) {
        // Callers flush explicitly to see failures; a destructor must not throw.
    }
}

// With columns a and b and 2 rows, this gives "INSERT INTO t (a,b) VALUES (?,?),(?,?)". The table
// and column names are inserted into the text, not bound.
QString BatchInsert::statement(int rows) const {
    const QString row = QLatin1Char('(') +
                        QStringList(m_columns.size(), QStringLiteral("?")).join(QLatin1Char(',')) +
                        QLatin1Char(')');
    return QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
        .arg(m_table, m_columns.join(QLatin1Char(',')),
             QStringList(rows, row).join(QLatin1Char(',')));
}

// Binds the first rows × columns pending values by position, runs the statement, then drops those
// values; if the run throws, they stay pending.
void BatchInsert::write(QSqlQuery& query, int rows) {
    const int values = rows * static_cast<int>(m_columns.size());
    for (int i = 0; i < values; ++i) {
        query.bindValue(i, m_pending.at(i));
    }
    Database::run(query);
    m_pending.remove(0, values);
}

// A full batch is written once exactly rowsPerStatement × columns values are pending, for example
// 300 values for 100 rows of 3 columns.
void BatchInsert::add(const QVariantList& row) {
    Q_ASSERT(row.size() == m_columns.size());
    m_pending.append(row);
    if (m_pending.size() == m_rowsPerStatement * m_columns.size()) {
        write(m_full, m_rowsPerStatement);
    }
}

// With nothing pending, nothing is prepared or run.
void BatchInsert::flush() {
    const int rows = static_cast<int>(m_pending.size() / m_columns.size());
    if (rows > 0) {
        QSqlQuery rest = m_db.prepare(statement(rows));
        write(rest, rows);
    }
}
