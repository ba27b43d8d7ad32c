#pragma once

#include "core/models/completion_level.h"
#include "core/widgets/data_pane.h"
#include "features/dashboard/dashboard_counts.h"
#include "models/client.h"
#include "models/machine.h"

#include <QSet>

// The landing pane: counters of clients, machines and machine types with their
// data-quality badges, and quick actions for new records.
class DashboardContent : public DataPane {
    Q_OBJECT
public:
    explicit DashboardContent(const PaneContext& context, QWidget* parent = nullptr);

    QCoro::Task<> _loadData() { return runLoad(); }

    const QList<Client>& clients() const { return m_clients; }
    const QList<Machine>& machines() const { return m_machines; }
    int machineTypeCount() const { return m_machineTypeCount; }
    const DashboardCounts& counts() const { return m_counts; }

    // The badges of the client and machine cards, with their plural tooltips.
    static BadgeRow clientBadges(const DashboardCounts& counts);
    static BadgeRow machineBadges(const DashboardCounts& counts);

protected:
    QCoro::Task<> load() override;

private:
    void _calculateBadgeCounts();
    QWidget* buildContent();
    void navigateTo(int screen);

    QList<Client> m_clients;
    QList<Machine> m_machines;
    QSet<QString> m_typeNames;
    QSet<QString> m_locationSlugs;
    int m_machineTypeCount = 0;
    DashboardCounts m_counts;
};
