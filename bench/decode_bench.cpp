// Record decoding against a bare parse of the same bytes: 50,000 machines and 5,000 clients
// as the exports deliver them. Prints the ratio after the runs.
#include "core/json_reader.h"
#include "models/client.h"
#include "models/machine.h"
#include "run_times.h"

#include <QByteArray>
#include <QJsonDocument>
#include <benchmark/benchmark.h>
#include <iostream>

namespace {

// Machines reference the clients through i % clientCount, one of 40 types and one of 900 sites.
constexpr int machineCount = 50000;
constexpr int clientCount = 5000;

QByteArray machinesExport() {
    // One object holding a "machines" array; a comma goes before every element but the first.
    QByteArray json = R"({"machines":[)";
    for (int i = 0; i < machineCount; ++i) {
        if (i > 0) {
            json += ',';
        }
        const QByteArray n = QByteArray::number(i);
        json += R"({"serial_number":"SN-)" + n + R"(","customer_id":"C-)" +
                QByteArray::number(i % clientCount) + R"(","machine_type_id":"t)" +
                QByteArray::number(i % 40) + R"(","machine_type_name":"Espresso )" +
                QByteArray::number(i % 40) + R"(","site_location":"site-)" +
                QByteArray::number(i % 900) + '"';
        // Every tenth machine also carries a null pending serial, one alias and an alias expiry,
        // and every 25th a deletion time, so the decoder also meets the optional fields.
        if (i % 10 == 0) {
            json += R"(,"pending_serial":null,"serial_aliases":["OLD-)" + n +
                    R"("],"alias_expires_at":"2026-06-01T00:00:00Z")";
        }
        if (i % 25 == 0) {
            json += R"(,"deleted_at":"2026-02-11T08:30:00Z")";
        }
        json += '}';
    }
    return json + "]}";
}

QByteArray clientsExport() {
    QByteArray json = R"({"clients":[)";
    for (int i = 0; i < clientCount; ++i) {
        if (i > 0) {
            json += ',';
        }
        const QByteArray n = QByteArray::number(i);
        json += R"({"customer_id":"C-)" + n + R"(","name":"Café du Marché )" + n +
                R"(","email":"contact)" + n + R"(@example.fr","address":")" + n +
                R"( rue de la République, Lyon","phone_number":"+33 4 72 00 )" + n +
                R"(","latitude":)" + QByteArray::number(45.75 + i * 1e-5, 'f', 6) +
                R"(,"longitude":)" + QByteArray::number(4.85 - i * 1e-5, 'f', 6) + '}';
    }
    return json + "]}";
}

// Each export is built once, on its first call (main's size printout), so generation is never
// timed.
const QByteArray& machines() {
    static const QByteArray bytes = machinesExport();
    return bytes;
}

const QByteArray& clients() {
    static const QByteArray bytes = clientsExport();
    return bytes;
}

// Baseline: the bare parse into a document, with no records built.
void parseOnly(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(QJsonDocument::fromJson(machines()));
        benchmark::DoNotOptimize(QJsonDocument::fromJson(clients()));
    }
}

// What getMachines and getClients do with a body once it arrived.
void parseAndDecode(benchmark::State& state) {
    for (auto _ : state) {
        const QJsonObject machineBody = JsonReader::parseObject(machines(), "bench");
        const QList<Machine> decodedMachines =
            JsonReader(machineBody, "machines export").listOr<Machine>("machines");
        const QJsonObject clientBody = JsonReader::parseObject(clients(), "bench");
        const QList<Client> decodedClients =
            JsonReader(clientBody, "clients export").listOr<Client>("clients");
        // A decoding that drops records fails the run instead of looking fast.
        if (decodedMachines.size() != machineCount || decodedClients.size() != clientCount) {
            state.SkipWithError("wrong record count");
        }
        benchmark::DoNotOptimize(decodedMachines.constData());
        benchmark::DoNotOptimize(decodedClients.constData());
    }
}

BENCHMARK(parseOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(parseAndDecode)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::cout << "machines export: " << machines().size() / 1024
              << " KiB, clients export: " << clients().size() / 1024 << " KiB\n";
    RunTimes reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Combined parse and decode time over the bare parse time; the 3x target is only printed, not
    // enforced.
    if (const auto ratio = reporter.ratio("parseAndDecode", "parseOnly")) {
        std::cout << "decoding / bare fromJson: " << *ratio << "x (target: within 3x)\n";
    }
    benchmark::Shutdown();
    return 0;
}
