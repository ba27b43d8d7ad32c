#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <functional>
#include <stdexcept>

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The server's SQLite file: opens it, brings its schema up to date, and runs statements with
// bound values only. One connection per process; the command-line tools open the same file
// while the server runs, so the server reads state from the file on every request.
class Database {
public:
    // ":memory:" keeps everything in memory for tests. Throws DatabaseError.
    explicit Database(const QString& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    static QString defaultPath();

    bool isInMemory() const { return m_inMemory; }
    // No business data yet (the demo seed only fills an empty database).
    bool isEmpty();

    // Prepares `sql`, binds `values` in order and runs it; throws DatabaseError.
    QSqlQuery exec(const QString& sql, const QVariantList& values = {});
    // A prepared statement for running many times (bind with addBindValue, then run()).
    QSqlQuery prepare(const QString& sql);
    static void run(QSqlQuery& query);
    // First column of the first row, or an invalid QVariant when there is no row.
    QVariant scalar(const QString& sql, const QVariantList& values = {});
    bool exists(const QString& sql, const QVariantList& values = {});

    // Runs `work` in one transaction (joining the current one when nested); rolls back and
    // rethrows when it throws.
    void transaction(const std::function<void()>& work);

private:
    void configure();
    void migrate();
    void registerFunctions();

    QString m_connectionName;
    QSqlDatabase m_db;
    bool m_inMemory = false;
    int m_transactionDepth = 0;
};
