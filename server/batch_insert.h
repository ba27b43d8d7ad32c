#pragma once

#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>

class Database;

// Inserts many rows with one prepared multi-row statement per batch: seeding tens of
// thousands of rows then costs a few thousand statements instead of one per row.
class BatchInsert {
public:
    BatchInsert(Database& db, const QString& table, const QStringList& columns,
                int rowsPerStatement = 64);
    ~BatchInsert();
    BatchInsert(const BatchInsert&) = delete;
    BatchInsert& operator=(const BatchInsert&) = delete;

    void add(const QVariantList& row);
    // Writes the rows still pending; the destructor does it too, but cannot report failures.
    void flush();

private:
    QString statement(int rows) const;
    void write(QSqlQuery& query, int rows);

    Database& m_db;
    QString m_table;
    QStringList m_columns;
    int m_rowsPerStatement;
    QSqlQuery m_full;
    QVariantList m_pending;
};
