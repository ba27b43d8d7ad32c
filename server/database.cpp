#include "database.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QStandardPaths>
#include <QStringList>
#include <atomic>
#include <sqlite3.h>

namespace {

// Each entry brings the schema from its index to the next version. Never edit an entry that
// has shipped: append a new one.
const QStringList kMigrations = {
    QStringLiteral(R"(
CREATE TABLE clients (
    customer_id TEXT PRIMARY KEY, name TEXT NOT NULL, email TEXT, address TEXT,
    phone_number TEXT, latitude REAL, longitude REAL, deleted_at TEXT);
CREATE TABLE signatories (
    slug TEXT PRIMARY KEY, customer_id TEXT NOT NULL, name TEXT NOT NULL,
    deleted_at TEXT, deleted_with_client TEXT);
CREATE INDEX signatories_customer ON signatories(customer_id);
CREATE TABLE site_locations (
    slug TEXT PRIMARY KEY, name TEXT NOT NULL, customer_id TEXT,
    deleted_at TEXT, deleted_with_client TEXT);
CREATE INDEX site_locations_customer ON site_locations(customer_id);
CREATE TABLE machine_types (
    machine_type_id TEXT PRIMARY KEY, name TEXT NOT NULL, deleted_at TEXT);
CREATE TABLE machines (
    id INTEGER PRIMARY KEY, serial_number TEXT NOT NULL, customer_id TEXT,
    machine_type_id TEXT, site_location TEXT, pending_serial TEXT, pending_since TEXT,
    serial_aliases TEXT, alias_expires_at TEXT, deleted_at TEXT, deleted_with_client TEXT);
CREATE UNIQUE INDEX machines_active_serial ON machines(serial_number) WHERE deleted_at IS NULL;
CREATE INDEX machines_serial ON machines(serial_number);
CREATE INDEX machines_customer ON machines(customer_id);
CREATE INDEX machines_location ON machines(site_location);
CREATE INDEX machines_type ON machines(machine_type_id);
CREATE TABLE visits (
    id TEXT PRIMARY KEY, visit_date TEXT NOT NULL, customer_id TEXT NOT NULL,
    customer_name TEXT, machine_serial_number TEXT NOT NULL, machine_type_id TEXT,
    machine_type_name TEXT, site_location TEXT, site_location_name TEXT,
    technician_name TEXT NOT NULL, intervention_type TEXT NOT NULL, remarks TEXT,
    customer_signatory TEXT, report_path TEXT, received_at TEXT);
CREATE INDEX visits_date ON visits(visit_date);
CREATE INDEX visits_customer ON visits(customer_id, visit_date);
CREATE TABLE company (
    id INTEGER PRIMARY KEY CHECK (id = 1), company_id TEXT NOT NULL, name TEXT NOT NULL,
    email TEXT NOT NULL, logo TEXT);
INSERT INTO company (id, company_id, name, email) VALUES (1, 'corvane-local', '', '');
CREATE TABLE technicians (technician_id TEXT PRIMARY KEY, name TEXT NOT NULL);
CREATE TABLE employee_report_settings (
    employee_id TEXT PRIMARY KEY, send_report_to_client INTEGER NOT NULL);
CREATE TABLE devices (
    employee_id TEXT NOT NULL, device_name TEXT NOT NULL, last_synced_at TEXT NOT NULL,
    PRIMARY KEY (employee_id, device_name));
CREATE TABLE pairing_sessions (
    session_id TEXT PRIMARY KEY, pairing_code TEXT NOT NULL, claim_token_hash TEXT NOT NULL,
    app_slug TEXT NOT NULL, status TEXT NOT NULL, employee_id TEXT, employee_name TEXT,
    created_at TEXT NOT NULL, expires_at TEXT NOT NULL, claimed_at TEXT);
CREATE INDEX pairing_sessions_code ON pairing_sessions(pairing_code);
CREATE TABLE api_keys (
    key_hash TEXT PRIMARY KEY, key_prefix TEXT NOT NULL, employee_id TEXT NOT NULL,
    employee_name TEXT NOT NULL, issued_at TEXT NOT NULL, revoked_at TEXT);
)"),
};

// Gives each Database a distinct Qt connection name, so several instances can exist in one
// process; it is atomic so instances can be created from several threads.
std::atomic_int g_connectionCounter{0};

// A NULL value gives a null QString.
QString textArgument(sqlite3_value* value) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return text ? QString::fromUtf8(text, sqlite3_value_bytes(value)) : QString();
}

// contains_ci(text, part): case-insensitive substring test with full Unicode case folding;
// SQLite's own lower() and LIKE only fold ASCII.
void containsCaseInsensitive(sqlite3_context* context, int, sqlite3_value** values) {
    // A NULL text never matches. A NULL part becomes an empty string, and every non-null text
    // contains the empty string, so the result is 1.
    if (sqlite3_value_type(values[0]) == SQLITE_NULL) {
        sqlite3_result_int(context, 0);
        return;
    }
    const QString text = textArgument(values[0]);
    const QString part = textArgument(values[1]);
    sqlite3_result_int(context, text.contains(part, Qt::CaseInsensitive) ? 1 : 0);
}

} // namespace

// The counter is pre-incremented, so the first connection ends in 1.
Database::Database(const QString& path)
    : m_connectionName(QStringLiteral("corvane-server-%1").arg(++g_connectionCounter)),
      m_inMemory(path == QLatin1String(":memory:")) {
    // ":memory:" has no folder to create.
    if (!m_inMemory) {
        const QString folder = QFileInfo(path).absolutePath();
        if (!QDir().mkpath(folder)) {
            throw DatabaseError(
                QStringLiteral("cannot create the folder %1").arg(folder).toStdString());
        }
    }
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    m_db.setDatabaseName(path);
    if (!m_db.open()) {
        throw DatabaseError(QStringLiteral("cannot open the database %1: %2")
                                .arg(path, m_db.lastError().text())
                                .toStdString());
    }
    // registerFunctions must run before migrate and before any query that calls contains_ci.
    configure();
    registerFunctions();
    migrate();
}

// The member handle is released before removeDatabase so that Qt no longer sees the connection as
// in use.
Database::~Database() {
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

QString Database::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/corvane-server.sqlite");
}

void Database::configure() {
    // The command-line tools write while the server runs: wait for each other's locks.
    exec(QStringLiteral("PRAGMA busy_timeout = 5000"));
    // WAL and synchronous settings apply only to file databases.
    if (!m_inMemory) {
        exec(QStringLiteral("PRAGMA journal_mode = WAL"));
        exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
    }
}

void Database::registerFunctions() {
    const QVariant handle = m_db.driver()->handle();
    // The type name is checked before the cast below reinterprets the handle's data as a native
    // pointer.
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0) {
        throw DatabaseError("the SQLite driver gives no native handle");
    }
    sqlite3* native = *static_cast<sqlite3* const*>(handle.data());
    // Registered with two arguments; SQLITE_DETERMINISTIC declares that the same inputs always
    // give the same result.
    if (sqlite3_create_function_v2(native, "contains_ci", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                   nullptr, containsCaseInsensitive, nullptr, nullptr,
                                   nullptr) != SQLITE_OK) {
        throw DatabaseError("cannot register contains_ci");
    }
}

void Database::migrate() {
    // user_version counts the migrations applied so far and is 0 on a new file.
    const int version = scalar(QStringLiteral("PRAGMA user_version")).toInt();
    // A database written by a newer schema is refused rather than opened.
    if (version > kMigrations.size()) {
        throw DatabaseError(QStringLiteral("the database has schema version %1, newer than this "
                                           "server's %2")
                                .arg(version)
                                .arg(kMigrations.size())
                                .toStdString());
    }
    // Each migration and its version bump share one transaction, so a failure leaves the previous
    // version in place. Example: at version 0 with one entry, entry 0 runs and user_version
    // becomes 1.
    for (int next = version; next < kMigrations.size(); ++next) {
        transaction([&] {
            // Splitting on ';' requires that no migration has a semicolon inside a literal; empty
            // pieces, such as the one after the last ';', are skipped.
            const QStringList statements = kMigrations.at(next).split(QLatin1Char(';'));
            for (const QString& statement : statements) {
                if (!statement.trimmed().isEmpty()) {
                    exec(statement);
                }
            }
            exec(QStringLiteral("PRAGMA user_version = %1").arg(next + 1));
        });
    }
}

// Only clients, machines and machine types are checked; rows in the other tables do not count.
bool Database::isEmpty() {
    return !exists(QStringLiteral("SELECT 1 FROM clients LIMIT 1")) &&
           !exists(QStringLiteral("SELECT 1 FROM machines LIMIT 1")) &&
           !exists(QStringLiteral("SELECT 1 FROM machine_types LIMIT 1"));
}

QSqlQuery Database::prepare(const QString& sql) {
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.prepare(sql)) {
        throw DatabaseError(QStringLiteral("cannot prepare \"%1\": %2")
                                .arg(sql.simplified(), query.lastError().text())
                                .toStdString());
    }
    return query;
}

void Database::run(QSqlQuery& query) {
    if (!query.exec()) {
        throw DatabaseError(QStringLiteral("\"%1\" failed: %2")
                                .arg(query.lastQuery().simplified(), query.lastError().text())
                                .toStdString());
    }
}

// Values are bound in order to the '?' placeholders.
QSqlQuery Database::exec(const QString& sql, const QVariantList& values) {
    QSqlQuery query = prepare(sql);
    for (const QVariant& value : values) {
        query.addBindValue(value);
    }
    run(query);
    return query;
}

QVariant Database::scalar(const QString& sql, const QVariantList& values) {
    QSqlQuery query = exec(sql, values);
    // No row gives a null QVariant, which callers such as findDeleted test with isNull().
    return query.next() ? query.value(0) : QVariant();
}

bool Database::exists(const QString& sql, const QVariantList& values) {
    return exec(sql, values).next();
}

void Database::transaction(const std::function<void()>& work) {
    if (m_transactionDepth > 0) {
        // Already inside one: the outer transaction commits or rolls back everything.
        ++m_transactionDepth;
        try {
            work();
        } catch (...) {
            --m_transactionDepth;
            throw;
        }
        --m_transactionDepth;
        return;
    }
    if (!m_db.transaction()) {
        throw DatabaseError(QStringLiteral("cannot start a transaction: %1")
                                .arg(m_db.lastError().text())
                                .toStdString());
    }
    m_transactionDepth = 1;
    try {
        work();
    } catch (...) {
        // The depth is reset before rolling back so the next call starts a fresh transaction.
        m_transactionDepth = 0;
        m_db.rollback();
        throw;
    }
    m_transactionDepth = 0;
    // When the commit fails, the error text is saved before the rollback, which could replace
    // lastError.
    if (!m_db.commit()) {
        const QString error = m_db.lastError().text();
        m_db.rollback();
        throw DatabaseError(QStringLiteral("cannot commit: %1").arg(error).toStdString());
    }
}
