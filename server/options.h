#pragma once

#include <QHostAddress>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Everything the command line can say. Without a command the server runs; the commands act
// on the database file of a running (or stopped) server.
struct Options {
    enum class Command {
        Serve,
        Help,
        PairingList,
        PairingApprove,
        PairingReject,
        KeysList,
        KeysIssue,
        KeysRevoke
    };

    Command command = Command::Serve;
    QString code;      // pairing approve / reject
    QString keyPrefix; // keys revoke
    QString employee;  // pairing approve, keys issue
    bool allKeys = false;

    QString dbPath;
    QHostAddress bindAddress; // null: both loopback addresses
    QString bindText = QStringLiteral("127.0.0.1");
    quint16 apiPort = 8081;
    quint16 pairingPort = 7001;
    int demoScale = 0; // 0: no demo data
    std::optional<int> autoApproveSeconds;
    QString autoApproveEmployee = QStringLiteral("Camille Laurent");
    int pairingTtlSeconds = 600;
    int latencyMs = 0;
    QStringList failRules;
    QStringList malformedPaths;
    bool quiet = false;

    // Throws UsageError with a message for the console.
    static Options parse(const QStringList& arguments);
    static QString helpText();
};
