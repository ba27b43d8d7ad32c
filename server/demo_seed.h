#pragma once

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <random>

class BatchInsert;
class Database;

// Generates the demo company from a fixed seed: the same data on every run, dated relative
// to the moment of seeding so that recent-visit filters and the bin's sync rule make sense.
// Each unit of scale adds 30 clients and 200 machines with the same mix of data issues.
class DemoSeed {
public:
    struct Summary {
        int clients = 0;
        int machines = 0;
        int visits = 0;
    };

    DemoSeed(Database& db, int scale);
    ~DemoSeed();
    Summary run();

    static int visitsFor(int scale);

private:
    struct Location {
        QString slug;
        QString name;
    };
    struct Client {
        QString id;
        QString name;
        int deletedDaysAgo = 0; // 0: active
        QString deletedAt;
        QStringList signatories;
        QList<Location> locations;
        QList<int> machines;
    };
    struct Machine {
        QString serial;
        int client = 0;
        int type = -1; // index into the types, -1 for none
        Location location;
        int deletedDaysAgo = 0;
    };

    void prepareStatements();
    void flushStatements();
    void seedCompany();
    void seedTypes();
    void seedCommonLocations();
    void seedTechnicians();
    void seedBlock(int block);
    void addClient(int index, int deletedDaysAgo);
    void addMachines(int firstClient);
    void seedVisits(int target);

    int below(int n);
    bool percent(int p);
    QString ago(int days, int extraMinutes = 0) const;

    Database& m_db;
    int m_scale;
    std::mt19937 m_random;
    QDateTime m_now;
    QList<Client> m_clients;
    QList<Machine> m_machines;
    QList<Location> m_commonLocations; // active ones
    Location m_deletedCommonLocation;
    QSet<QString> m_customerIds;
    QSet<QString> m_slugs;
    QSet<QString> m_activeSerials;
    QStringList m_technicians;
    int m_visitCount = 0;
    std::unique_ptr<BatchInsert> m_clientRows;
    std::unique_ptr<BatchInsert> m_signatoryRows;
    std::unique_ptr<BatchInsert> m_locationRows;
    std::unique_ptr<BatchInsert> m_machineRows;
    std::unique_ptr<BatchInsert> m_visitRows;
};
