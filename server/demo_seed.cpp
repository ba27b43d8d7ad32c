/*
 * Fills an empty database with a reproducible demo company: the company row, machine types, shared
 * locations and technicians first, then blocks of clients and machines, then a visit history. A
 * generator started from a fixed seed makes every draw in a fixed order, so one scale always
 * yields the same records; only timestamps move, being counted back from the instant the seeder
 * was built. Rows go through one BatchInsert per table, prepared first and flushed last, all
 * inside a single transaction. Clients and machines stay in memory so later steps can give chosen
 * ones fixed roles such as binned items, duplicate or pending serials.
 */
#include "demo_seed.h"

#include "batch_insert.h"
#include "database.h"
#include "demo_logo.h"
#include "demo_names.h"
#include "identifiers.h"
#include "timestamps.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Fixed seed of the generator; changing it changes every name pick, serial and visit.
constexpr unsigned kSeed = 20240611;
// A scale of N seeds N blocks, each of 30 clients sharing 200 machines.
constexpr int kClientsPerBlock = 30;
constexpr int kMachinesPerBlock = 200;
constexpr int kHistoryDays = 548; // 18 months

// A machine type and the prefix of its machines' real serials; deletedDaysAgo 0 means the type is
// not in the bin.
struct DemoType {
    QString name;
    QString serialPrefix;
    int deletedDaysAgo;
};

// The last type is in the bin, while some machines still use it.
const DemoType kTypes[] = {
    {QStringLiteral("Espresso Pro 2.0"), QStringLiteral("EPX"), 0},
    {QStringLiteral("Barista Duo"), QStringLiteral("BDU"), 0},
    {QStringLiteral("Grain Master 500"), QStringLiteral("GMX"), 0},
    {QStringLiteral("Filtre XL"), QStringLiteral("FXL"), 0},
    {QStringLiteral("Capsule Compact"), QStringLiteral("CPC"), 0},
    {QStringLiteral("Moulin Express"), QStringLiteral("MEX"), 9},
};
// Random picks use only the first five types; index 5, the binned one, is chosen on purpose.
constexpr int kActiveTypes = 5;
constexpr int kDeletedType = 5;

// Each technician gets a technician row, a device row synced this many hours ago and, optionally,
// a report setting.
struct DemoTechnician {
    QString id;
    QString name;
    QString device;
    int syncedHoursAgo;
    int reportSetting; // -1: no setting stored
};

// One device is behind: it last synchronised before most of the bin's deletions.
const DemoTechnician kTechnicians[] = {
    {QStringLiteral("TECH-01"), QStringLiteral("Lucas Bernard"), QStringLiteral("Galaxy Tab A8"), 2,
     1},
    {QStringLiteral("TECH-02"), QStringLiteral("Manon Girard"), QStringLiteral("iPad 9"), 5, 0},
    {QStringLiteral("TECH-03"), QStringLiteral("Hugo Lefèvre"),
     QStringLiteral("Galaxy Tab S6 Lite"), 20 * 24, -1},
    {QStringLiteral("TECH-04"), QStringLiteral("Inès Moreau"), QStringLiteral("iPad mini"), 1, 1},
};

// Roles of some clients of every block.
constexpr int kRecentlyDeletedClient = 7; // in the bin, one machine kept active
constexpr int kLongDeletedClient = 19;    // in the bin since before the late device synced
// Position 3 of each block gets exactly two signatories, the second one in the bin on its own.
constexpr int kClientWithDeletedSignatory = 3;
// Position 11 gets exactly two own locations, the first in the bin on its own and still used by
// machine 6 of the block.
constexpr int kClientWithDeletedLocation = 11;

// Empty text becomes a NULL value, so optional columns hold NULL rather than an empty string.
QVariant nullable(const QString& text) {
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// Gives the same id that seedTypes writes, "mt-" followed by the type name's slug; `type` must be
// 0 to 5.
QString typeId(int type) {
    return QStringLiteral("mt-") + identifiers::nameSlug(kTypes[type].name);
}

} // namespace

// The clock is read once here, so every timestamp of a run is relative to the same instant.
DemoSeed::DemoSeed(Database& db, int scale)
    : m_db(db), m_scale(scale), m_random(kSeed), m_now(QDateTime::currentDateTimeUtc()) {}

// The visit history grows with the fleet up to 20,000 visits, the size the application's
// benchmarks use; beyond that it would only slow seeding, as the list is paged.
int DemoSeed::visitsFor(int scale) {
    // Scale 1 gives 1,500 visits and scale 10 gives 15,000; from scale 14 on, the cap of 20,000
    // applies.
    return qMin(1500 * scale, 20000);
}

// An integer from 0 to n-1, the remainder of the seeded generator's next value; n must be
// positive.
int DemoSeed::below(int n) {
    return static_cast<int>(m_random() % static_cast<unsigned>(n));
}

// True with a chance of p in 100: the draw 0..99 must be below p, so percent(15) holds for 15 of
// the 100 values.
bool DemoSeed::percent(int p) {
    return below(100) < p;
}

// Timestamp `days` days and `extraMinutes` minutes before the run's clock; ago(5, 240) is five
// days and four hours earlier.
QString DemoSeed::ago(int days, int extraMinutes) const {
    return timestamps::format(m_now.addDays(-days).addSecs(-60LL * extraMinutes));
}

DemoSeed::~DemoSeed() = default;

DemoSeed::Summary DemoSeed::run() {
    // A failure in any step rolls the whole seed back and rethrows, leaving the database as it
    // was.
    m_db.transaction([this] {
        prepareStatements();
        seedCompany();
        seedTypes();
        seedCommonLocations();
        seedTechnicians();
        // Types, shared locations and technicians must exist before clients and machines refer to
        // them, and visits need every machine.
        for (int block = 0; block < m_scale; ++block) {
            seedBlock(block);
        }
        seedVisits(visitsFor(m_scale));
        // Rows still held by each batch must be written before the transaction commits.
        flushStatements();
    });
    // Counts include binned items; the visit count can exceed the target by two, since the last
    // visit may record three machines.
    return {static_cast<int>(m_clients.size()), static_cast<int>(m_machines.size()), m_visitCount};
}

void DemoSeed::prepareStatements() {
    // The column order built here must match the order of values in each add() call below.
    const auto columns = [](const char* list) {
        return QString::fromLatin1(list).split(QLatin1Char(','));
    };
    m_clientRows = std::make_unique<BatchInsert>(
        m_db, QStringLiteral("clients"),
        columns("customer_id,name,email,address,phone_number,latitude,longitude,deleted_at"));
    m_signatoryRows = std::make_unique<BatchInsert>(
        m_db, QStringLiteral("signatories"),
        columns("slug,customer_id,name,deleted_at,deleted_with_client"));
    m_locationRows = std::make_unique<BatchInsert>(
        m_db, QStringLiteral("site_locations"),
        columns("slug,name,customer_id,deleted_at,deleted_with_client"));
    m_machineRows = std::make_unique<BatchInsert>(
        m_db, QStringLiteral("machines"),
        columns("serial_number,customer_id,machine_type_id,site_location,pending_serial,"
                "pending_since,serial_aliases,alias_expires_at,deleted_at,deleted_with_client"));
    m_visitRows = std::make_unique<BatchInsert>(
        m_db, QStringLiteral("visits"),
        columns("id,visit_date,customer_id,customer_name,machine_serial_number,machine_type_id,"
                "machine_type_name,site_location,site_location_name,technician_name,"
                "intervention_type,remarks,customer_signatory,report_path,received_at"));
}

// Writes the remaining rows table by table, in the order listed here.
void DemoSeed::flushStatements() {
    for (BatchInsert* rows : {m_clientRows.get(), m_signatoryRows.get(), m_locationRows.get(),
                              m_machineRows.get(), m_visitRows.get()}) {
        rows->flush();
    }
}

void DemoSeed::seedCompany() {
    // Fills the existing company row with id 1; if that row is absent, the statement changes
    // nothing.
    m_db.exec(QStringLiteral("UPDATE company SET company_id = ?, name = ?, email = ?, logo = ? "
                             "WHERE id = 1"),
              {QStringLiteral("cafes-dumoulin"), QStringLiteral("Cafés Dumoulin Services"),
               QStringLiteral("contact@cafes-dumoulin.fr"), demoLogoBase64()});
}

void DemoSeed::seedTypes() {
    for (const DemoType& type : kTypes) {
        const QString id = QStringLiteral("mt-") + identifiers::nameSlug(type.name);
        m_db.exec(QStringLiteral("INSERT INTO machine_types (machine_type_id, name, deleted_at) "
                                 "VALUES (?, ?, ?)"),
                  {id, type.name, type.deletedDaysAgo ? ago(type.deletedDaysAgo, 95) : QVariant()});
    }
}

void DemoSeed::seedCommonLocations() {
    for (const QString& name :
         {QStringLiteral("Atelier"), QStringLiteral("Stock Paris"), QStringLiteral("Stock Lyon"),
          QStringLiteral("Salon professionnel")}) {
        // Shared locations belong to no client, so customer_id and both deletion columns are NULL.
        const Location location{QStringLiteral("site:") + identifiers::nameSlug(name), name};
        m_locationRows->add({location.slug, name, QVariant(), QVariant(), QVariant()});
        // Registering the slug stops client signatory and location slugs from reusing it.
        m_slugs.insert(location.slug);
        m_commonLocations.append(location);
    }
    // A shared location in the bin since five days ago, still used by about 3% of the machines
    // placed on shared sites.
    m_deletedCommonLocation = {QStringLiteral("site:showroom"), QStringLiteral("Showroom")};
    m_locationRows->add({m_deletedCommonLocation.slug, m_deletedCommonLocation.name, QVariant(),
                         ago(5, 240), QVariant()});
    m_slugs.insert(m_deletedCommonLocation.slug);
}

void DemoSeed::seedTechnicians() {
    for (const DemoTechnician& technician : kTechnicians) {
        m_db.exec(QStringLiteral("INSERT INTO technicians (technician_id, name) VALUES (?, ?)"),
                  {technician.id, technician.name});
        m_db.exec(QStringLiteral("INSERT INTO devices (employee_id, device_name, last_synced_at) "
                                 "VALUES (?, ?, ?)"),
                  {technician.id, technician.device, ago(0, technician.syncedHoursAgo * 60)});
        // A negative setting stores no row, leaving that employee without a report preference.
        if (technician.reportSetting >= 0) {
            m_db.exec(QStringLiteral("INSERT INTO employee_report_settings (employee_id, "
                                     "send_report_to_client) VALUES (?, ?)"),
                      {technician.id, technician.reportSetting});
        }
        m_technicians.append(technician.name);
    }
}

void DemoSeed::seedBlock(int block) {
    // Machines refer to clients by index in m_clients, so this block's clients start here.
    const int firstClient = static_cast<int>(m_clients.size());
    for (int i = 0; i < kClientsPerBlock; ++i) {
        // Positions 7 and 19 go to the bin 6 and 35 days ago; the other positions stay active.
        const int deletedDaysAgo = i == kRecentlyDeletedClient ? 6
                                   : i == kLongDeletedClient   ? 35
                                                               : 0;
        addClient(block * kClientsPerBlock + i, deletedDaysAgo);
    }
    addMachines(firstClient);
}

void DemoSeed::addClient(int index, int deletedDaysAgo) {
    using namespace demo_names;
    // A walk through every (kind, surname, city) combination in scattered order.
    const int combinations =
        static_cast<int>(businessKinds().size() * surnames().size() * cities().size());
    // 7919 shares no factor with 9,000 (20 kinds × 30 surnames × 15 cities), so the first 9,000
    // indices give different combinations. Index 1 gives 7919: kind 7919 % 20 = 19 (Maison),
    // surname 395 % 30 = 5 (Richard), city 7919 / 600 = 13 (Angers).
    const int combination = static_cast<int>((static_cast<qint64>(index) * 7919) % combinations);
    const QString& kind = businessKinds().at(combination % businessKinds().size());
    const QString& surname =
        surnames().at((combination / businessKinds().size()) % surnames().size());
    const City& city = cities().at(combination / (businessKinds().size() * surnames().size()));
    Client client;
    client.name = kind + QLatin1Char(' ') + surname;
    // Names of the first block carry no city; later blocks append it.
    if (index >= kClientsPerBlock) {
        client.name += QLatin1Char(' ') + city.name;
    }
    // The id is the name's slug, made unique among the customer ids so far by firstFree with "-".
    client.id = identifiers::firstFree(
        identifiers::nameSlugOr(client.name, QStringLiteral("client")), QStringLiteral("-"),
        [this](const QString& id) { return m_customerIds.contains(id); });
    m_customerIds.insert(client.id);
    client.deletedDaysAgo = deletedDaysAgo;
    // The deletion time gets 30 to 329 extra minutes, so binned clients do not share one instant.
    client.deletedAt = deletedDaysAgo ? ago(deletedDaysAgo, 30 + below(300)) : QString();

    // Some clients lack coordinates, a phone number or an e-mail address.
    const bool hasGps = !percent(15);
    const QString email =
        percent(12)
            ? QString()
            : QStringLiteral("contact@%1.fr").arg(QString(client.id).remove(QLatin1Char('-')));
    // A number of the form 0X XX XX XX XX, whose first pair runs from 01 to 07 and each later pair
    // from 10 to 99.
    const QString phone = percent(10) ? QString()
                                      : QStringLiteral("0%1 %2 %3 %4 %5")
                                            .arg(1 + below(7))
                                            .arg(10 + below(90))
                                            .arg(10 + below(90))
                                            .arg(10 + below(90))
                                            .arg(10 + below(90));
    const QString address =
        QStringLiteral("%1 %2, %3 %4")
            .arg(1 + below(120))
            .arg(streets().at(below(static_cast<int>(streets().size()))), city.postcode, city.name);
    // Coordinates sit within 0.05 degrees of the city's: below(2001) gives 0..2000, minus 1000,
    // divided by 20,000.
    m_clientRows->add(
        {client.id, client.name, nullable(email), address, nullable(phone),
         hasGps ? QVariant(city.latitude + (below(2001) - 1000) / 20000.0) : QVariant(),
         hasGps ? QVariant(city.longitude + (below(2001) - 1000) / 20000.0) : QVariant(),
         nullable(client.deletedAt)});

    const int position = index % kClientsPerBlock;
    // Children of a binned client carry its id in deleted_with_client, marking them as binned
    // along with it; NULL for active clients.
    const QVariant deletedWith = deletedDaysAgo ? QVariant(client.id) : QVariant();
    // Position 3 always gets two signatories; other clients one to three.
    const int signatoryCount = position == kClientWithDeletedSignatory ? 2 : 1 + below(3);
    for (int s = 0; s < signatoryCount; ++s) {
        // Two statements: the operands of "+" have no fixed evaluation order.
        const QString& firstName = firstNames().at(below(static_cast<int>(firstNames().size())));
        const QString name = firstName + QLatin1Char(' ') +
                             surnames().at(below(static_cast<int>(surnames().size())));
        const QString slug = identifiers::firstFree(
            client.id + QLatin1Char(':') +
                identifiers::nameSlugOr(name, QStringLiteral("signatory")),
            QStringLiteral("-"), [this](const QString& id) { return m_slugs.contains(id); });
        m_slugs.insert(slug);
        // Only the last signatory of position 3 is binned separately, four days ago; it stays out
        // of client.signatories, so no visit names it.
        const bool deletedAlone =
            position == kClientWithDeletedSignatory && s == signatoryCount - 1;
        m_signatoryRows->add({slug, client.id, name,
                              deletedAlone ? QVariant(ago(4, 75)) : nullable(client.deletedAt),
                              deletedWith});
        if (!deletedAlone) {
            client.signatories.append(name);
        }
    }

    // Position 11 gets two own locations; other clients zero to three.
    const int locationCount = position == kClientWithDeletedLocation ? 2 : below(4);
    QStringList names = ownLocations();
    for (int l = 0; l < locationCount; ++l) {
        // Taking names out of a copy keeps one client from getting the same location name twice.
        const QString name = names.takeAt(below(static_cast<int>(names.size())));
        const QString slug = identifiers::firstFree(
            QStringLiteral("site:%1:%2")
                .arg(client.id, identifiers::nameSlugOr(name, QStringLiteral("location"))),
            QStringLiteral("-"), [this](const QString& id) { return m_slugs.contains(id); });
        m_slugs.insert(slug);
        // The first location of one client is in the bin on its own, still used by a machine.
        const bool deletedAlone = position == kClientWithDeletedLocation && l == 0;
        m_locationRows->add({slug, name, client.id,
                             deletedAlone ? QVariant(ago(8, 20)) : nullable(client.deletedAt),
                             deletedWith});
        // Unlike the binned signatory, the binned location stays in client.locations, so machines
        // can still be placed there.
        client.locations.append({slug, name});
    }
    m_clients.append(client);
}

void DemoSeed::addMachines(int firstClient) {
    const auto clientAt = [&](int position) { return firstClient + position; };
    QString duplicateSerial;
    for (int j = 0; j < kMachinesPerBlock; ++j) {
        Machine machine;
        // A few positions have fixed roles; the rest is drawn at random.
        switch (j) {
        case 0:
        case 1:
        case 2:
            // Machines 0, 1 and 2 go to positions 2, 12 and 22 and all start from machine 0's
            // serial.
            machine.client = clientAt(2 + 10 * j); // one duplicate group across three clients
            break;
        case 3:
        case 4:
            // Machines 3 and 4 go to client 7; machine 3 stays active, machine 4 is binned with
            // the client.
            machine.client = clientAt(kRecentlyDeletedClient);
            break;
        case 5:
            // Machine 5 is binned along with client 19.
            machine.client = clientAt(kLongDeletedClient);
            break;
        case 6:
            // Machine 6 is placed on client 11's binned location below.
            machine.client = clientAt(kClientWithDeletedLocation);
            break;
        default:
            machine.client = clientAt(below(kClientsPerBlock));
        }
        Client& client = m_clients[machine.client];

        // 6% of machines get no type (-1); of the rest, 4% get the binned type and the others one
        // of the five active types.
        machine.type = percent(6) ? -1 : percent(4) ? kDeletedType : below(kActiveTypes);
        // Below 68, an own location when the client has any; otherwise, up to 87, a shared site;
        // 88 to 95 no location; 96 to 99 "site:default" with no name.
        const int where = below(100);
        if (j == 6) {
            // Client 11 always has two locations, so first() is valid.
            machine.location = client.locations.first();
        } else if (where < 68 && !client.locations.isEmpty()) {
            machine.location =
                client.locations.at(below(static_cast<int>(client.locations.size())));
        } else if (where < 88) {
            machine.location =
                percent(3)
                    ? m_deletedCommonLocation
                    : m_commonLocations.at(below(static_cast<int>(m_commonLocations.size())));
        } else if (where < 96) {
            machine.location = {};
        } else {
            machine.location = {QStringLiteral("site:default"), QString()};
        }

        // Untyped machines use "mt-default" as the type part of their temporary serial.
        const QString typeSlug = machine.type < 0
                                     ? QStringLiteral("mt-default")
                                     : identifiers::slugifyForUid(typeId(machine.type));
        const QString temporary = identifiers::generateMachineUid(machine.location.slug, typeSlug);
        const int number = m_machines.size();
        // The number is 100000 + 13 × machine index + 0..12, so real serials of different machines
        // never meet; machine 2 gets one from 100026 to 100038.
        const QString real = QStringLiteral("%1-%2").arg(
            machine.type < 0 ? QStringLiteral("SN") : kTypes[machine.type].serialPrefix,
            QString::number(100000 + number * 13 + below(13)));
        QString wanted = real;
        QVariant pendingSerial, pendingSince, aliases, aliasExpiry;
        if (j == 0) {
            duplicateSerial = real;
        } else if (j == 1 || j == 2) {
            // Machines 1 and 2 want machine 0's serial; all three stay active, so firstFree below
            // gives each of them a free variant of it.
            wanted = duplicateSerial;
        } else if (j == 10) {
            // A temporary serial with a real one proposed from the field.
            wanted = temporary;
            pendingSerial = real;
            pendingSince = ago(3, 200);
        } else if (j == 20) {
            // A real serial applied ten days ago: the temporary one is kept as an alias.
            aliases = QString::fromUtf8(
                QJsonDocument(QJsonArray{temporary}).toJson(QJsonDocument::Compact));
            // The alias stays valid for twenty more days.
            aliasExpiry = timestamps::format(m_now.addDays(20));
        } else if (j > 6 && percent(8)) {
            wanted = temporary;
        }

        QVariant deletedAt, deletedWith;
        // Machines of a binned client go to the bin with it, except machine 3.
        if (client.deletedDaysAgo && j != 3) {
            machine.deletedDaysAgo = client.deletedDaysAgo;
            deletedAt = client.deletedAt;
            deletedWith = client.id;
        } else if (j == 30 || j == 60 || j == 90 || j == 120) {
            machine.deletedDaysAgo = j == 120 ? 45 : 2 + below(12);
            deletedAt = ago(machine.deletedDaysAgo, below(600));
        }
        // Only active machines need distinct serials; a binned machine keeps its wanted serial
        // even when an active one uses it.
        if (deletedAt.isNull()) {
            machine.serial =
                identifiers::firstFree(wanted, QStringLiteral(":"), [this](const QString& serial) {
                    return m_activeSerials.contains(serial);
                });
            m_activeSerials.insert(machine.serial);
        } else {
            machine.serial = wanted;
        }
        m_machineRows->add({machine.serial, client.id,
                            machine.type < 0 ? QVariant() : QVariant(typeId(machine.type)),
                            nullable(machine.location.slug), pendingSerial, pendingSince, aliases,
                            aliasExpiry, deletedAt, deletedWith});
        // The client keeps its machines' indexes so one visit can cover several of them.
        client.machines.append(static_cast<int>(m_machines.size()));
        m_machines.append(machine);
    }
}

void DemoSeed::seedVisits(int target) {
    using namespace demo_names;
    const QDate today = m_now.date();
    while (m_visitCount < target) {
        const Machine& first = m_machines.at(below(static_cast<int>(m_machines.size())));
        const Client& client = m_clients.at(first.client);
        // Nothing is visited after it went to the bin.
        const int newest = qMax(first.deletedDaysAgo, client.deletedDaysAgo) + 1;
        // Items binned before the history window leave no room for visits; the draw is dropped and
        // another machine picked.
        if (newest >= kHistoryDays) {
            continue;
        }
        // The day lies newest to kHistoryDays - 1 days back; a machine binned 45 days ago gets 46
        // to 547.
        QDate day = today.addDays(-(newest + below(kHistoryDays - newest)));
        if (day.dayOfWeek() > 5) {
            // Saturday moves back one day and Sunday two, to Friday; moving back keeps the visit
            // before any deletion.
            day = day.addDays(5 - day.dayOfWeek());
        }
        // Start times fall in five-minute steps from 08:00 to 17:30.
        const QDateTime when(day, QTime(8, 0).addSecs(60 * 5 * below(115)), Qt::UTC);
        const QString visitDate = when.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));

        // One visit often covers several machines of the client, recorded at the same time.
        QList<const Machine*> visited{&first};
        if (percent(30)) {
            for (const int other : client.machines) {
                const Machine& machine = m_machines.at(other);
                // Another machine joins only if it was still active that day (binned fewer than
                // newest days ago), with at most three machines per visit.
                if (&machine != &first && machine.deletedDaysAgo < newest && visited.size() < 3 &&
                    percent(50)) {
                    visited.append(&machine);
                }
            }
        }
        const QString technician = m_technicians.at(below(static_cast<int>(m_technicians.size())));
        const QString signatory =
            !client.signatories.isEmpty() && percent(90)
                ? client.signatories.at(below(static_cast<int>(client.signatories.size())))
                : QString();
        // Decided once per visit: all of its machines get a report, or none does.
        const bool withReport = percent(88);
        for (const Machine* machine : visited) {
            const QString id = QStringLiteral("V%1-%2")
                                   .arg(day.toString(QStringLiteral("yyyyMMdd")))
                                   .arg(m_visitCount + 1, 6, 10, QLatin1Char('0'));
            const QString locationName = machine->location.name;
            m_visitRows->add(
                {id, visitDate, client.id, client.name, machine->serial,
                 machine->type < 0 ? QVariant() : QVariant(typeId(machine->type)),
                 machine->type < 0 ? QVariant() : QVariant(kTypes[machine->type].name),
                 nullable(machine->location.slug), nullable(locationName), technician,
                 interventionTypes().at(below(static_cast<int>(interventionTypes().size()))),
                 nullable(remarks().at(below(static_cast<int>(remarks().size())))),
                 nullable(signatory),
                 withReport ? QVariant(QStringLiteral("reports/%1/%2.pdf")
                                           .arg(day.toString(QStringLiteral("yyyy/MM")), id))
                            : QVariant(),
                 timestamps::format(when.addSecs(60LL * (20 + below(240))))});
            ++m_visitCount;
        }
    }
}
