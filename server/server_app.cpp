/*
 * Builds and starts the server in a fixed order: fault settings, the database, an optional demo
 * seed, then two routers and two HTTP frontends on their own ports. The data router is guarded by
 * API keys, and the pairing router has no guard. ApiKeys, PairingStore and every route handler
 * share the one Database owned by m_db. Only database opening and seeding errors are caught as
 * exceptions here; a listening failure comes back as port 0 from listenOn, which was given
 * `error`.
 */
#include "server_app.h"

#include "api_keys.h"
#include "bin_routes.h"
#include "client_routes.h"
#include "database.h"
#include "demo_seed.h"
#include "http_frontend.h"
#include "location_routes.h"
#include "machine_routes.h"
#include "machine_type_routes.h"
#include "options.h"
#include "pairing_routes.h"
#include "pairing_store.h"
#include "settings_routes.h"
#include "signatory_routes.h"
#include "visit_routes.h"

#include <QElapsedTimer>
#include <cstdio>

ServerApp::ServerApp(const Options& options, QObject* parent)
    : QObject(parent), m_options(options) {}

ServerApp::~ServerApp() = default;

bool ServerApp::start(QString* error) {
    try {
        m_faults = Faults(m_options.latencyMs, m_options.failRules, m_options.malformedPaths);
        m_db = std::make_unique<Database>(m_options.dbPath);
        // Seeding only happens on an empty database, so restarting on an existing file keeps its
        // data.
        if (m_options.demoScale > 0 && m_db->isEmpty()) {
            QElapsedTimer timer;
            timer.start();
            const DemoSeed::Summary seeded = DemoSeed(*m_db, m_options.demoScale).run();
            std::fprintf(stdout,
                         "Demo data seeded in %lld ms: %d clients, %d machines, %d visits\n",
                         static_cast<long long>(timer.elapsed()), seeded.clients, seeded.machines,
                         seeded.visits);
            // Flushed so the line appears at once even when stdout is not a terminal.
            std::fflush(stdout);
        }
    } catch (const std::exception& failure) {
        *error = QString::fromUtf8(failure.what());
        return false;
    }

    m_keys = std::make_unique<ApiKeys>(*m_db);
    // The guard captures `this` and uses m_keys on every request. Any request without an accepted
    // key gets 401 before routing, even for an unknown path.
    m_dataRouter.setGuard([this](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (m_keys->accepts(request.authorization)) {
            return std::nullopt;
        }
        return HttpResponse::error(401, QStringLiteral("A valid API key is required (header "
                                                       "\"Authorization: Bearer KEY\")"));
    });
    addClientRoutes(m_dataRouter, *m_db);
    addSignatoryRoutes(m_dataRouter, *m_db);
    addLocationRoutes(m_dataRouter, *m_db);
    addMachineTypeRoutes(m_dataRouter, *m_db);
    addMachineRoutes(m_dataRouter, *m_db);
    addVisitRoutes(m_dataRouter, *m_db);
    addSettingsRoutes(m_dataRouter, *m_db);
    addBinRoutes(m_dataRouter, *m_db);

    // The braced values fill PairingPolicy in field order: time to live, automatic approval delay,
    // then the employee used for it.
    m_pairing = std::make_unique<PairingStore>(*m_db, PairingPolicy{m_options.pairingTtlSeconds,
                                                                    m_options.autoApproveSeconds,
                                                                    m_options.autoApproveEmployee});
    // The pairing router has no guard, so its routes are reached without an API key.
    addPairingRoutes(m_pairingRouter, *m_pairing, m_options.quiet);

    // Both frontends have the app as their QObject parent, which deletes them with it.
    m_dataFrontend =
        new HttpFrontend(QStringLiteral("data"), m_dataRouter, m_faults, m_options.quiet, this);
    m_pairingFrontend = new HttpFrontend(QStringLiteral("pairing"), m_pairingRouter, m_faults,
                                         m_options.quiet, this);
    const quint16 apiPort =
        m_dataFrontend->listenOn(m_options.bindAddress, m_options.apiPort, error);
    // If the data port fails, the pairing frontend is never started and start returns false.
    if (apiPort == 0) {
        return false;
    }
    const quint16 pairingPort =
        m_pairingFrontend->listenOn(m_options.bindAddress, m_options.pairingPort, error);
    if (pairingPort == 0) {
        return false;
    }
    const QString host =
        m_options.bindAddress.isNull() ? QStringLiteral("127.0.0.1") : m_options.bindText;
    std::fprintf(stdout, "data API listening on http://%s:%u/api\n", qPrintable(host), apiPort);
    std::fprintf(stdout, "pairing API listening on http://%s:%u\n", qPrintable(host), pairingPort);
    std::fflush(stdout);
    return true;
}
