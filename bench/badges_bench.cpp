// Data-quality badges over a generated fleet: the badge rows of the whole machine list (with
// the duplicate index built once) and the dashboard's counts, at 50,000 and 100,000 machines
// with one client per ten machines. Reports the time per machine and the 2N / N ratios.
#include "features/dashboard/dashboard_counts.h"
#include "features/machines/machine_completion_badge.h"
#include "models/client.h"
#include "models/machine.h"
#include "run_times.h"

#include <benchmark/benchmark.h>
#include <iostream>
#include <map>

namespace {

// Base fleet size; each benchmark also runs at twice this size, and main compares the two runs.
constexpr int fleetSize = 50000;
// Number of "Espresso N" type names registered as known types; makeMachine picks one by i % 40.
constexpr int typeCount = 40;
// Number of shared "site:common-N" locations registered as known; a machine with i % 3 == 0 picks
// one by i % 50.
constexpr int commonLocations = 50;

// Active records and the reference sets a screen builds from one load.
struct Fleet {
    QList<Client> clients;
    QList<Machine> machines;
    // The three reference sets hold only what makeFleet registers, so the Retired types,
    // "type:default", closed sites, "site:default" and the C-X ids are all absent from them.
    QSet<QString> clientIds;
    QSet<QString> typeNames;
    QSet<QString> locationSlugs;
    // Deleted clients included, as the duplicate tooltips name them.
    QHash<QString, QString> clientNames;
};

QString number(int n) {
    return QString::number(n);
}

QList<Client> makeClients(int count) {
    QList<Client> clients;
    clients.reserve(count);
    for (int i = 0; i < count; ++i) {
        Client client;
        client.customerId = QStringLiteral("C-") + number(i);
        client.name = QStringLiteral("Café du Marché ") + number(i);
        // Every ninth client (0, 9, 18, ...) has no coordinates, every 13th no phone and every
        // 17th no email; client 0 lacks all three.
        if (i % 9 != 0) {
            client.latitude = 45.75 + i * 1e-5;
            client.longitude = 4.85 - i * 1e-5;
        }
        client.phoneNumber = i % 13 == 0 ? QString() : QStringLiteral("+33 4 72 00 ") + number(i);
        if (i % 17 != 0) {
            client.email = QStringLiteral("contact") + number(i) + QStringLiteral("@example.fr");
        }
        clients.append(client);
    }
    return clients;
}

// Mostly complete machines; the rest spread over every kind of fault: temporary serials,
// duplicate groups of three, deleted or absent clients, default, deleted or absent types and
// locations.
Machine makeMachine(int i, int clientCount) {
    Machine machine;
    // Each machine at position 0 of a block of 40 gets a serial of the uid: form instead of an SN-
    // one.
    if (i % 40 == 0) {
        machine.serialNumber = QStringLiteral("uid:espresso-%1:generic:default").arg(i % typeCount);
    } else if (i % 40 <= 3) {
        machine.serialNumber = QStringLiteral("SN-D%1:%2").arg(i / 40).arg(i % 40);
    } else {
        machine.serialNumber = QStringLiteral("SN-") + number(i);
    }
    // Every 53rd machine names a "C-X" client that only clientNames holds. Every 101st that is not
    // also a 53rd has no client. The rest take C-(i % clientCount), so each client gets about ten
    // machines.
    if (i % 53 == 0) {
        machine.customerId = QStringLiteral("C-X") + number(i % 100);
    } else if (i % 101 != 0) {
        machine.customerId = QStringLiteral("C-") + number(i % clientCount);
    }
    // The tests run in order, so a multiple of both 43 and 37 (1591) gets the Retired type;
    // multiples of 31 that pass the first two tests keep no type.
    if (i % 43 == 0) {
        machine.machineTypeName = QStringLiteral("Retired ") + number(i % 5);
    } else if (i % 37 == 0) {
        machine.machineTypeName = QStringLiteral("type:default");
    } else if (i % 31 != 0) {
        machine.machineTypeName = QStringLiteral("Espresso ") + number(i % typeCount);
    }
    // Same priority for locations: closed site, then default, then common, then none for multiples
    // of 47; otherwise it is the client's own bar, which makeFleet registers for every client
    // index.
    if (i % 59 == 0) {
        machine.siteLocation = QStringLiteral("site:closed-") + number(i % 10);
    } else if (i % 29 == 0) {
        machine.siteLocation = QStringLiteral("site:default");
    } else if (i % 3 == 0) {
        machine.siteLocation = QStringLiteral("site:common-") + number(i % commonLocations);
    } else if (i % 47 != 0) {
        machine.siteLocation = QStringLiteral("site:c%1:bar").arg(i % clientCount);
    }
    return machine;
}

Fleet makeFleet(int machineCount) {
    Fleet fleet;
    // One client per ten machines: 50,000 machines give 5,000 clients, and machine i belongs to
    // C-(i % 5000).
    const int clientCount = machineCount / 10;
    fleet.clients = makeClients(clientCount);
    for (const Client& client : fleet.clients) {
        fleet.clientIds.insert(client.customerId);
        fleet.clientNames.insert(client.customerId, client.name);
        // mid(2) drops "C-", so client C-7 registers site:c7:bar, the slug makeMachine builds for
        // i % clientCount == 7.
        fleet.locationSlugs.insert(QStringLiteral("site:c%1:bar").arg(client.customerId.mid(2)));
    }
    // Names for the 100 "C-X" ids that makeMachine can produce (i % 100).
    for (int i = 0; i < 100; ++i) {
        fleet.clientNames.insert(QStringLiteral("C-X") + number(i),
                                 QStringLiteral("Ancien client ") + number(i));
    }
    for (int i = 0; i < typeCount; ++i) {
        fleet.typeNames.insert(QStringLiteral("Espresso ") + number(i));
    }
    for (int i = 0; i < commonLocations; ++i) {
        fleet.locationSlugs.insert(QStringLiteral("site:common-") + number(i));
    }
    fleet.machines.reserve(machineCount);
    for (int i = 0; i < machineCount; ++i) {
        fleet.machines.append(makeMachine(i, clientCount));
    }
    return fleet;
}

// Each size is generated once and cached, so generation stays out of the timed loops and main
// shares the 50,000 fleet with the benchmarks; std::map keeps earlier references valid across
// later emplace calls.
const Fleet& fleet(int machineCount) {
    static std::map<int, Fleet> fleets;
    auto found = fleets.find(machineCount);
    if (found == fleets.end()) {
        found = fleets.emplace(machineCount, makeFleet(machineCount)).first;
    }
    return found->second;
}

void reportPerMachine(benchmark::State& state, const Fleet& subject) {
    // An iteration-invariant rate of the machine count, inverted, gives the time of one iteration
    // divided by the machine count: seconds per machine.
    state.counters["per_machine"] = benchmark::Counter(
        double(subject.machines.size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// What the machine list does once per load: index the duplicates, then one row per machine.
void badgeRows(benchmark::State& state) {
    const Fleet& subject = fleet(int(state.range(0)));
    for (auto _ : state) {
        // The context is built inside the loop, so indexing the duplicates is timed each
        // iteration, as on every load.
        const MachineBadgeContext context(subject.machines, subject.clientIds, subject.typeNames,
                                          subject.locationSlugs, subject.clientNames);
        qsizetype badges = 0;
        for (const Machine& machine : subject.machines) {
            // The badge counts are summed and passed to DoNotOptimize, so the rows cannot be
            // discarded as unused.
            badges += machineBadgeRow(machine, context).size();
        }
        benchmark::DoNotOptimize(badges);
    }
    reportPerMachine(state, subject);
}

void dashboardCounts(benchmark::State& state) {
    const Fleet& subject = fleet(int(state.range(0)));
    for (auto _ : state) {
        DashboardCounts counts = calculateBadgeCounts(subject.clients, subject.machines,
                                                      subject.typeNames, subject.locationSlugs);
        benchmark::DoNotOptimize(counts);
    }
    reportPerMachine(state, subject);
}

BENCHMARK(badgeRows)->Arg(fleetSize)->Arg(2 * fleetSize)->Unit(benchmark::kMillisecond);
BENCHMARK(dashboardCounts)->Arg(fleetSize)->Arg(2 * fleetSize)->Unit(benchmark::kMillisecond);

// Builds the run name Google Benchmark gives an Arg run, for example "badgeRows/50000", to look up
// its time in the reporter.
std::string named(const char* benchmark, int machines) {
    return std::string(benchmark) + '/' + std::to_string(machines);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // The counts of the base fleet are printed before the runs as a check that the generated mix
    // of faults is present.
    const Fleet& base = fleet(fleetSize);
    const DashboardCounts counts =
        calculateBadgeCounts(base.clients, base.machines, base.typeNames, base.locationSlugs);
    std::cout << fleetSize << " machines, " << base.clients.size()
              << " clients; counted: " << counts.duplicateSerials << " duplicate, "
              << counts.temporarySerials << " temporary, " << counts.unassignedMachines
              << " unassigned, " << counts.machineFriction << " without location, "
              << counts.machineComfort << " without type; clients " << counts.clientFriction
              << " without GPS, " << counts.clientComfort << " without contact\n";
    RunTimes reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* name : {"badgeRows", "dashboardCounts"}) {
        // The ratio is absent when either size was filtered out or did not reach the reporter, and
        // then nothing is printed.
        if (const auto ratio = reporter.ratio(named(name, 2 * fleetSize), named(name, fleetSize))) {
            std::cout << name << " 2N / N: " << *ratio << "x (linear: about 2x)\n";
        }
    }
    if (const auto ms = reporter.time(named("dashboardCounts", fleetSize))) {
        std::cout << "dashboard counts for " << fleetSize << " machines: " << *ms
                  << " ms (target: at most 20 ms)\n";
    }
    benchmark::Shutdown();
    return 0;
}
