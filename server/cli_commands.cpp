/*
 * Runs the one administrator command chosen in Options against the database at options.dbPath and
 * turns the outcome into an exit code. The listing helpers print one line per row; approve,
 * reject, issue and revoke call the pairing and key stores directly. Any std::exception, including
 * a failure to open the database, is printed to standard error and gives exit code 1; success
 * gives 0.
 */
#include "cli_commands.h"

#include "api_keys.h"
#include "database.h"
#include "options.h"
#include "pairing_store.h"

#include <QTextStream>
#include <exception>

namespace {

// A function-local static, so one stream is created on first use and shared by every later call.
QTextStream& out() {
    static QTextStream stream(stdout);
    return stream;
}

QTextStream& err() {
    static QTextStream stream(stderr);
    return stream;
}

void listSessions(Database& db) {
    const QList<PairingStore::Session> sessions = PairingStore(db, {}).list();
    if (sessions.isEmpty()) {
        out() << "No pairing sessions.\n";
    }
    for (const PairingStore::Session& session : sessions) {
        out() << session.code << "  " << session.status
              << (session.claimed ? QStringLiteral(" (claimed)") : QString()) << "  started "
              << session.createdAt << "  expires " << session.expiresAt;
        if (!session.employeeName.isEmpty()) {
            out() << "  employee " << session.employeeName;
        }
        out() << "\n";
    }
}

void listKeys(Database& db) {
    const QList<ApiKeys::Info> keys = ApiKeys(db).list();
    if (keys.isEmpty()) {
        out() << "No API keys.\n";
    }
    for (const ApiKeys::Info& key : keys) {
        // Only the stored prefix of each key is printed, followed by "...".
        out() << key.prefix << "...  " << key.employeeName << " (" << key.employeeId << ")  issued "
              << key.issuedAt;
        if (!key.revokedAt.isEmpty()) {
            out() << "  revoked " << key.revokedAt;
        }
        out() << "\n";
    }
}

} // namespace

int CliCommands::run(const Options& options) {
    try {
        Database db(options.dbPath);
        switch (options.command) {
        case Options::Command::PairingList:
            listSessions(db);
            break;
        case Options::Command::PairingApprove:
            PairingStore(db, {}).approve(options.code, options.employee);
            out() << "Approved the session " << options.code.toUpper() << " for "
                  << options.employee << ".\n";
            break;
        case Options::Command::PairingReject:
            PairingStore(db, {}).reject(options.code);
            out() << "Rejected the session " << options.code.toUpper() << ".\n";
            break;
        case Options::Command::KeysList:
            listKeys(db);
            break;
        case Options::Command::KeysIssue:
            // The employee id comes from employeeIdFor applied to the given name, and the new key
            // is printed on a line of its own.
            out() << ApiKeys(db).issue(PairingStore::employeeIdFor(options.employee),
                                       options.employee)
                  << "\n";
            break;
        case Options::Command::KeysRevoke: {
            // With allKeys, revoking nothing is not an error; with a prefix, zero matches prints
            // the count and then returns 1.
            const int revoked =
                options.allKeys ? ApiKeys(db).revokeAll() : ApiKeys(db).revoke(options.keyPrefix);
            out() << "Revoked " << revoked << (revoked == 1 ? " key" : " keys") << ".\n";
            if (revoked == 0 && !options.allKeys) {
                // Standard output is flushed first so the count appears before the error when both
                // go to the same terminal.
                out().flush();
                err() << "corvane-server: no active key starts with " << options.keyPrefix << "\n";
                return 1;
            }
            break;
        }
        default:
            break;
        }
    } catch (const std::exception& error) {
        // Flushed first for the same reason, so earlier output is not printed after the error.
        out().flush();
        err() << "corvane-server: " << QString::fromUtf8(error.what()) << "\n";
        return 1;
    }
    return 0;
}
