/*
 * Counts the records with each data-quality problem, in one pass over clients and then one over
 * machines. The client pass must come first, because the orphan check needs the complete set of
 * client ids. Each machine adds to at most one serial counter. A machine with a missing location
 * and an orphaned location still adds only 1 to machineFriction.
 */
#include "features/dashboard/dashboard_counts.h"

#include "features/clients/client_completion.h"
#include "features/machines/machine_completion_badge.h"
#include "models/client.h"
#include "models/machine.h"

DashboardCounts calculateBadgeCounts(const QList<Client>& clients, const QList<Machine>& machines,
                                     const QSet<QString>& typeNames,
                                     const QSet<QString>& locationSlugs) {
    DashboardCounts counts;
    QSet<QString> clientIds;
    clientIds.reserve(clients.size());
    for (const Client& client : clients) {
        counts.clientFriction += hasClientFrictionIssues(client) ? 1 : 0;
        counts.clientComfort += hasClientComfortIssues(client) ? 1 : 0;
        // Duplicate customerIds collapse in the set; only membership matters to
        // hasMachineOrphanedClient.
        clientIds.insert(client.customerId);
    }
    for (const Machine& machine : machines) {
        // Only the serial string is passed, so whatever duplicate means is decided inside
        // getSerialIssue, not from this list.
        switch (getSerialIssue(machine.serialNumber)) {
        case SerialIssue::duplicate:
            ++counts.duplicateSerials;
            break;
        case SerialIssue::temporary:
            ++counts.temporarySerials;
            break;
        case SerialIssue::none:
            break;
        }
        if (hasMachineOrphanedClient(machine, clientIds)) {
            ++counts.unassignedMachines;
        }
        if (isMachineLocationMissing(machine) ||
            hasMachineOrphanedLocation(machine, locationSlugs)) {
            ++counts.machineFriction;
        }
        if (isMachineTypeMissing(machine) || hasMachineOrphanedType(machine, typeNames)) {
            ++counts.machineComfort;
        }
    }
    return counts;
}
