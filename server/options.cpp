/*
 * Turns the command line into an Options value, or throws UsageError with a console message.
 * Definitions holds every QCommandLineOption and is shared by parse and helpText, so the parser
 * and the help list the same set. parse validates the options one by one, checking ranges and the
 * port pair. It then lets the positional words choose the command and checks the argument count
 * and required options for that command. helpText keeps Qt's generated option list and wraps it in
 * fixed usage, command and behaviour text.
 */
#include "options.h"

#include "database.h"
#include "faults.h"

#include <QCommandLineParser>

namespace {

// Each instance builds its own option objects; addTo registers all of them on a parser, and parse
// reads values through the same objects.
struct Definitions {
    QCommandLineOption db{QStringLiteral("db"),
                          QStringLiteral("SQLite database file, or :memory: for a throwaway one "
                                         "(default: corvane-server.sqlite in the user's data "
                                         "folder)."),
                          QStringLiteral("path")};
    QCommandLineOption bind{QStringLiteral("bind"),
                            QStringLiteral("Address to listen on (default: loopback, 127.0.0.1 "
                                           "and ::1)."),
                            QStringLiteral("address")};
    QCommandLineOption apiPort{QStringLiteral("api-port"),
                               QStringLiteral("Port of the data API, served under /api "
                                              "(default 8081; 0 picks a free port)."),
                               QStringLiteral("port")};
    QCommandLineOption pairingPort{QStringLiteral("pairing-port"),
                                   QStringLiteral("Port of the pairing API (default 7001; 0 "
                                                  "picks a free port)."),
                                   QStringLiteral("port")};
    // Only a flag; parse turns it into a demo scale of 1.
    QCommandLineOption demo{QStringLiteral("demo"),
                            QStringLiteral("Seed the demo company when the database is empty.")};
    QCommandLineOption demoScale{QStringLiteral("demo-scale"),
                                 QStringLiteral("Seed the demo with N times the fleet (implies "
                                                "--demo; 250 gives 50,000 machines)."),
                                 QStringLiteral("N")};
    QCommandLineOption autoApprove{QStringLiteral("auto-approve"),
                                   QStringLiteral("Approve every pairing session this many "
                                                  "seconds after it starts."),
                                   QStringLiteral("seconds")};
    QCommandLineOption autoApproveEmployee{
        QStringLiteral("auto-approve-employee"),
        QStringLiteral("Employee given to automatically approved sessions (default "
                       "\"Camille Laurent\")."),
        QStringLiteral("name")};
    QCommandLineOption pairingTtl{QStringLiteral("pairing-ttl"),
                                  QStringLiteral("Lifetime of a pairing code (default 600)."),
                                  QStringLiteral("seconds")};
    QCommandLineOption latency{QStringLiteral("latency-ms"),
                               QStringLiteral("Delay every answer by N milliseconds."),
                               QStringLiteral("N")};
    // Repeatable: parse collects every occurrence with values(), not value().
    QCommandLineOption fail{QStringLiteral("fail"),
                            QStringLiteral("Answer matching requests with STATUS and an "
                                           "{\"error\"} body (repeatable)."),
                            QStringLiteral("METHOD PATH-REGEX=STATUS")};
    QCommandLineOption malformed{QStringLiteral("malformed"),
                                 QStringLiteral("Answer matching requests with 200 and invalid "
                                                "JSON (repeatable)."),
                                 QStringLiteral("PATH-REGEX")};
    QCommandLineOption quiet{QStringLiteral("quiet"), QStringLiteral("Do not log requests.")};
    QCommandLineOption employee{QStringLiteral("employee"),
                                QStringLiteral("Employee name for \"pairing approve\" and \"keys "
                                               "issue\"."),
                                QStringLiteral("name")};
    QCommandLineOption all{QStringLiteral("all"),
                           QStringLiteral("With \"keys revoke\": revoke every key.")};
    // Two names, so both -h and --help select the help command.
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Show this help.")};

    // Any option defined above but left out of this list would be unknown to the parser and to the
    // help text.
    void addTo(QCommandLineParser& parser) const {
        parser.addOptions({db, bind, apiPort, pairingPort, demo, demoScale, autoApprove,
                           autoApproveEmployee, pairingTtl, latency, fail, malformed, quiet,
                           employee, all, help});
    }
};

// toInt fails on empty or non-integer text, such as "8.5". For example, --api-port 70000 gives
// "--api-port expects a whole number from 0 to 65535, not "70000"". The option name in the message
// is the last of its names.
int number(const QCommandLineParser& parser, const QCommandLineOption& option, int minimum,
           int maximum) {
    bool ok = false;
    const QString text = parser.value(option);
    const int value = text.toInt(&ok);
    if (!ok || value < minimum || value > maximum) {
        throw UsageError(QStringLiteral("--%1 expects a whole number from %2 to %3, not \"%4\"")
                             .arg(option.names().constLast())
                             .arg(minimum)
                             .arg(maximum)
                             .arg(text)
                             .toStdString());
    }
    return value;
}

// count includes the group and action words. With moreAllowed, extra words pass: "pairing approve
// K7M 3XA" has four words and meets a count of 3.
void expectArguments(const QStringList& positional, int count, const QString& usage,
                     bool moreAllowed = false) {
    if (positional.size() < count || (!moreAllowed && positional.size() > count)) {
        throw UsageError(QStringLiteral("usage: corvane-server %1").arg(usage).toStdString());
    }
}

} // namespace

Options Options::parse(const QStringList& arguments) {
    Definitions definitions;
    QCommandLineParser parser;
    // A single-dash word such as "-db" is read as the long option "--db", not as the letters d and
    // b.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    definitions.addTo(parser);
    // Unknown options and options missing their value fail here, with Qt's own error text.
    if (!parser.parse(arguments)) {
        throw UsageError(parser.errorText().toStdString());
    }

    Options options;
    // Help returns before any other value is checked, so --help prints the help even when other
    // arguments are invalid.
    if (parser.isSet(definitions.help)) {
        options.command = Command::Help;
        return options;
    }
    options.dbPath =
        parser.isSet(definitions.db) ? parser.value(definitions.db) : Database::defaultPath();
    // When --bind is absent, bindAddress stays null and bindText keeps its default.
    if (parser.isSet(definitions.bind)) {
        options.bindText = parser.value(definitions.bind);
        if (!options.bindAddress.setAddress(options.bindText)) {
            throw UsageError(QStringLiteral("--bind expects an IP address, not \"%1\"")
                                 .arg(options.bindText)
                                 .toStdString());
        }
    }
    if (parser.isSet(definitions.apiPort)) {
        // The cast cannot truncate, because number() has already bounded the value to 0..65535.
        options.apiPort = static_cast<quint16>(number(parser, definitions.apiPort, 0, 65535));
    }
    if (parser.isSet(definitions.pairingPort)) {
        options.pairingPort =
            static_cast<quint16>(number(parser, definitions.pairingPort, 0, 65535));
    }
    // Two zeros pass, since each listener then picks its own free port. --api-port 7001 alone
    // clashes with the default pairing port 7001.
    if (options.apiPort != 0 && options.apiPort == options.pairingPort) {
        throw UsageError("the data API and the pairing API need two different ports");
    }
    if (parser.isSet(definitions.demo)) {
        options.demoScale = 1;
    }
    // This is read after --demo, so "--demo --demo-scale 3" gives a scale of 3. --demo-scale alone
    // also enables the demo, since its minimum is 1.
    if (parser.isSet(definitions.demoScale)) {
        options.demoScale = number(parser, definitions.demoScale, 1, 10000);
    }
    // When absent, the optional stays empty and sessions are never approved automatically. A value
    // of 0 approves a pending session the first time it is refreshed.
    if (parser.isSet(definitions.autoApprove)) {
        options.autoApproveSeconds = number(parser, definitions.autoApprove, 0, 86400);
    }
    if (parser.isSet(definitions.autoApproveEmployee)) {
        options.autoApproveEmployee = parser.value(definitions.autoApproveEmployee).trimmed();
        // A name made only of spaces is trimmed to nothing and refused as well.
        if (options.autoApproveEmployee.isEmpty()) {
            throw UsageError("--auto-approve-employee needs a name");
        }
    }
    if (parser.isSet(definitions.pairingTtl)) {
        options.pairingTtlSeconds = number(parser, definitions.pairingTtl, 1, 86400);
    }
    if (parser.isSet(definitions.latency)) {
        options.latencyMs = number(parser, definitions.latency, 0, 600000);
    }
    // Every repetition of --fail and --malformed is kept, in command-line order.
    options.failRules = parser.values(definitions.fail);
    options.malformedPaths = parser.values(definitions.malformed);
    try {
        // A temporary Faults is built only to validate the latency and rules now; any rule it
        // rejects with invalid_argument is reported as a usage error, not at serving time.
        Faults(options.latencyMs, options.failRules, options.malformedPaths);
    } catch (const std::invalid_argument& error) {
        throw UsageError(error.what());
    }
    options.quiet = parser.isSet(definitions.quiet);
    // value() gives an empty string when --employee is absent; only the commands that need a name
    // check it below.
    options.employee = parser.value(definitions.employee).trimmed();
    options.allKeys = parser.isSet(definitions.all);

    const QStringList positional = parser.positionalArguments();
    // value() gives an empty string past the end of the list, so these comparisons are safe with
    // fewer than two words.
    const QString group = positional.value(0);
    const QString action = positional.value(1);
    if (positional.isEmpty()) {
        options.command = Command::Serve;
    } else if (group == QLatin1String("pairing") && action == QLatin1String("list")) {
        expectArguments(positional, 2, QStringLiteral("pairing list"));
        options.command = Command::PairingList;
    } else if (group == QLatin1String("pairing") && action == QLatin1String("approve")) {
        // A count of 3 with moreAllowed accepts a code typed as several words.
        expectArguments(positional, 3, QStringLiteral("pairing approve CODE --employee \"NAME\""),
                        true);
        if (options.employee.isEmpty()) {
            throw UsageError("pairing approve needs --employee \"NAME\"");
        }
        options.command = Command::PairingApprove;
        // The application shows codes as "ABC DEF": accept them typed that way.
        options.code = positional.mid(2).join(QString());
    } else if (group == QLatin1String("pairing") && action == QLatin1String("reject")) {
        expectArguments(positional, 3, QStringLiteral("pairing reject CODE"), true);
        options.command = Command::PairingReject;
        // Joining with no separator turns "K7M 3XA" into "K7M3XA"; the store then also drops any
        // remaining non-alphanumeric characters and uppercases.
        options.code = positional.mid(2).join(QString());
    } else if (group == QLatin1String("keys") && action == QLatin1String("list")) {
        expectArguments(positional, 2, QStringLiteral("keys list"));
        options.command = Command::KeysList;
    } else if (group == QLatin1String("keys") && action == QLatin1String("issue")) {
        expectArguments(positional, 2, QStringLiteral("keys issue --employee \"NAME\""));
        if (options.employee.isEmpty()) {
            throw UsageError("keys issue needs --employee \"NAME\"");
        }
        options.command = Command::KeysIssue;
    } else if (group == QLatin1String("keys") && action == QLatin1String("revoke")) {
        // --all and a prefix exclude each other: with --all, a third word fails the count check.
        if (options.allKeys) {
            expectArguments(positional, 2, QStringLiteral("keys revoke --all"));
        } else {
            expectArguments(positional, 3, QStringLiteral("keys revoke KEY-PREFIX"));
            options.keyPrefix = positional.at(2);
            // Seven characters or fewer are refused, so a short prefix cannot select many keys by
            // accident.
            if (options.keyPrefix.size() < 8) {
                throw UsageError("give at least the first 8 characters of the key (as \"keys "
                                 "list\" shows them), or --all");
            }
        }
        options.command = Command::KeysRevoke;
    } else {
        throw UsageError(QStringLiteral("unknown command \"%1\"; see corvane-server --help")
                             .arg(positional.join(QLatin1Char(' ')))
                             .toStdString());
    }
    // Each command opens its own connection to the database path, so an in-memory database would
    // start empty and would not be shared with a server.
    if (options.command != Command::Serve && options.dbPath == QLatin1String(":memory:")) {
        throw UsageError("commands act on a database file shared with the running server; "
                         "--db :memory: has none");
    }
    return options;
}

// Builds a throwaway parser only to borrow Qt's formatting of the option descriptions.
QString Options::helpText() {
    Definitions definitions;
    QCommandLineParser parser;
    definitions.addTo(parser);
    QString options = parser.helpText();
    // Keep only the option list of Qt's text; the rest is ours.
    options = options.mid(options.indexOf(QLatin1String("Options:")));
    return QStringLiteral(
               R"(Usage: corvane-server [options]
       corvane-server pairing list|approve CODE --employee "NAME"|reject CODE [--db PATH]
       corvane-server keys list|issue --employee "NAME"|revoke KEY-PREFIX|revoke --all [--db PATH]

Local stand-in for the two servers Corvane talks to, on one machine:
  - the data API on http://localhost:8081/api (clients, signatories, locations, machine
    types, machines, visits and their PDF reports, company and report settings,
    technicians, device sync status, the bin), with bearer API keys;
  - the pairing API on http://127.0.0.1:7001 (start, status, claim), which issues those keys.
Data lives in one SQLite file (--db). Once both ports listen, a line
"data API listening on ..." and one "pairing API listening on ..." go to standard output.

)") + options +
           QStringLiteral(R"(
Commands (they open the --db file and change rows; the running server reads the state from
the file on every request, so they act on it at once):
  pairing list                       Pairing sessions with their codes and states.
  pairing approve CODE --employee N  Approve the pending session showing CODE for employee N;
                                     the application then claims its API key.
  pairing reject CODE                Reject the pending session showing CODE.
  keys list                          Issued API keys (prefix, employee, issued, revoked).
  keys issue --employee N            Issue a key without pairing (printed once; for scripts).
  keys revoke KEY-PREFIX | --all     Revoke the keys starting with KEY-PREFIX, or all of them.

Pairing: a session lives --pairing-ttl seconds and its status is PENDING until approved or
rejected, then EXPIRED. The claim answers the employee, a new API key, the application and
the company id once, for an approved session and the right claim token. Keys are stored as
SHA-256 digests only.

Demo data (--demo, --demo-scale N): a French coffee-machine service company, generated from
a fixed seed (the same data every time, dated relative to the day of seeding): about 30
clients with signatories and locations, 6 machine types, about 200 machines with temporary,
duplicate and pending serials, 4 technicians with devices (one behind on synchronisation),
about 1,500 visits over 18 months, items in every bin type, and a logo. --demo-scale N adds
30 clients and 200 machines N times (N = 250: 50,000 machines); the visits grow with it up to
20,000. It is only seeded into an empty database.

Technician devices: POST /api/devices/{employee_id}/sync (bearer key; optional body
{"device_name": "..."}) records a synchronisation, as a technician's device does; the bin
lets an item be purged only once every device has synchronised after its deletion.

Fault injection (paths are matched as received, percent-encoded, including the /api prefix):
  --latency-ms 800                          delay every answer by 0.8 s
  --fail "GET /api/machines/export=503"     that request answers 503 {"error": ...}
  --fail "* ^/api/admin/=500"               every method on matching paths (regex search)
  --malformed "/api/clients/export$"        answers 200 with a truncated JSON body

Examples:
  corvane-server --demo --auto-approve 5
  corvane-server --db /tmp/test.sqlite --api-port 0 --pairing-port 0 --quiet
  corvane-server pairing approve K7M 3XA --employee "Camille Laurent"
)");
}
