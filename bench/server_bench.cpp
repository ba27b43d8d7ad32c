// corvane-server on a large fleet: how long --demo-scale 250 (50,000 machines) takes to seed
// and start, and how long the machines export takes to arrive.

#include "http_client.h"
#include "server_process.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Arguments of every server started here; --demo-scale 250 is the 50,000-machine fleet.
const QStringList kLargeFleet = {QStringLiteral("--demo-scale"), QStringLiteral("250"),
                                 QStringLiteral("--auto-approve"), QStringLiteral("0")};

// The seeding time the server reports itself ("Demo data seeded in N ms").
double reportedSeedMs(const ServerProcess& server) {
    static const QRegularExpression line(QStringLiteral("Demo data seeded in (\\d+) ms"));
    return line.match(server.standardOutput()).captured(1).toDouble();
}

void SeedDemoScale250(benchmark::State& state) {
    double seeded = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        // A fresh server each iteration, so every iteration pays process start, schema and
        // seeding.
        ServerProcess server(kLargeFleet);
        if (!server.start()) {
            state.SkipWithError(qPrintable(server.error()));
            break;
        }
        // Process start, schema, seeding and listening, until the server answers.
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        seeded += reportedSeedMs(server);
    }
    // Average of the server's own seeding reports over the iterations run.
    state.counters["seed_ms"] = benchmark::Counter(seeded / state.iterations());
}
BENCHMARK(SeedDemoScale250)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void MachinesExport50k(benchmark::State& state) {
    // Static, so one server and one key serve every call of this benchmark function; the server is
    // started only on the first call.
    static std::unique_ptr<ServerProcess> server;
    static HttpClient http;
    static QString key;
    if (!server) {
        server = std::make_unique<ServerProcess>(kLargeFleet);
        if (!server->start()) {
            state.SkipWithError(qPrintable(server->error()));
            return;
        }
        key = claimApiKey(http, *server);
    }
    const QUrl url = server->dataUrl(QStringLiteral("/machines/export"));
    qsizetype bytes = 0;
    qsizetype machines = 0;
    for (auto _ : state) {
        const HttpReply reply = http.get(url, key);
        if (reply.status != 200) {
            state.SkipWithError("the export failed");
            break;
        }
        bytes = reply.body.size();
        // Counting the machines in the parsed body is excluded from timing; only the request and
        // the arrival of the body are measured.
        state.PauseTiming();
        machines = reply.object().value(QStringLiteral("machines")).toArray().size();
        state.ResumeTiming();
    }
    state.counters["machines"] = benchmark::Counter(static_cast<double>(machines));
    state.counters["MB"] = benchmark::Counter(static_cast<double>(bytes) / 1e6);
}
BENCHMARK(MachinesExport50k)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv) {
    // The Qt application object exists before any ServerProcess or HttpClient is created.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
