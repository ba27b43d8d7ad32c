#pragma once

#include <QList>
#include <QSet>
#include <QString>

struct Client;
struct Machine;

// The dashboard's data-quality totals; each counts records, not issues.
struct DashboardCounts {
    int clientFriction = 0;
    int clientComfort = 0;
    int duplicateSerials = 0;
    int temporarySerials = 0;
    int unassignedMachines = 0;
    int machineFriction = 0;
    int machineComfort = 0;

    bool operator==(const DashboardCounts&) const = default;
};

// Over active clients and machines, checked against the active type names and location slugs.
DashboardCounts calculateBadgeCounts(const QList<Client>& clients, const QList<Machine>& machines,
                                     const QSet<QString>& typeNames,
                                     const QSet<QString>& locationSlugs);
