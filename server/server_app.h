#pragma once

#include "faults.h"
#include "router.h"

#include <QObject>
#include <memory>

class ApiKeys;
class Database;
class HttpFrontend;
class PairingStore;
struct Options;

// The running server: the database, the data API and the pairing API on their ports.
class ServerApp : public QObject {
    Q_OBJECT
public:
    explicit ServerApp(const Options& options, QObject* parent = nullptr);
    ~ServerApp() override;

    // Opens the database, seeds the demo when asked, listens. Returns false with `error` set.
    bool start(QString* error);

private:
    const Options& m_options;
    std::unique_ptr<Database> m_db;
    std::unique_ptr<ApiKeys> m_keys;
    std::unique_ptr<PairingStore> m_pairing;
    Faults m_faults;
    Router m_dataRouter{QStringLiteral("/api")};
    Router m_pairingRouter;
    HttpFrontend* m_dataFrontend = nullptr;
    HttpFrontend* m_pairingFrontend = nullptr;
};
