/*
 * The dashboard pane loads clients, machines and enums one after another and keeps only records
 * without deletedAt. It collects the active machine type names and location slugs, and computes
 * the data-quality counts from them. It then hands DataPane a scrolling page of stat cards and
 * quick-action buttons. Navigation from cards and buttons goes through the shell's
 * DashboardNavigation, found by walking up the widget parents.
 */
#include "features/dashboard/dashboard_content.h"

#include "core/service_registry.h"
#include "core/theme/icons.h"
#include "core/widgets/error_view.h"
#include "core/widgets/flow_layout.h"
#include "core/widgets/load_state_view.h"
#include "features/dashboard/dashboard_navigation.h"
#include "features/dashboard/shell_panes.h"
#include "features/dashboard/stat_card.h"
#include "services/api_service.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr char16_t addBusinessIcon = 0xe729;
constexpr char16_t addIcon = 0xe145;

// Keeps the records whose deletedAt is unset, in their original order; T needs a deletedAt that
// tests as a boolean.
template <typename T> QList<T> active(const QList<T>& records) {
    QList<T> kept;
    kept.reserve(records.size());
    for (const T& record : records) {
        if (!record.deletedAt) {
            kept.append(record);
        }
    }
    return kept;
}

// A badge with its count, left out when the count is 0.
void addCount(BadgeRow& row, CompletionLevel level, int count, const QString& tooltip) {
    if (count > 0) {
        row.append(BadgeData{level, count, tooltip});
    }
}

} // namespace

DashboardContent::DashboardContent(const PaneContext& context, QWidget* parent)
    : DataPane(tr("Dashboard"), context, parent) {
    // The retry callback supplied by the pane is moved into the error view, which also gets a
    // "Loading error" title.
    body()->setErrorViewFactory([this](const QString& text, std::function<void()> retry) {
        return new ErrorView(text, std::move(retry), this, tr("Loading error"));
    });
    reload();
}

QCoro::Task<> DashboardContent::load() {
    // The requests run one after another. Each await is followed by a check on the QPointer, so a
    // pane destroyed while a request is pending returns without touching its members.
    QPointer<DashboardContent> self(this);
    ApiService& api = service<ApiService>();
    const QList<Client> clients = co_await api.getClients();
    if (!self) {
        co_return;
    }
    const QList<Machine> machines = co_await api.getMachines();
    if (!self) {
        co_return;
    }
    const EnumsData enums = co_await api.getEnums();
    if (!self) {
        co_return;
    }
    // Members are written only after all three results have arrived, so the previous data stays
    // until a complete set exists.
    m_clients = active(clients);
    m_machines = active(machines);
    m_typeNames.clear();
    for (const MachineType& type : enums.machineTypes) {
        if (!type.deletedAt) {
            m_typeNames.insert(type.name);
        }
    }
    // Counts distinct active names: two active types sharing one name count as 1.
    m_machineTypeCount = int(m_typeNames.size());
    m_locationSlugs.clear();
    for (const SiteLocation& location : enums.siteLocations) {
        if (!location.deletedAt) {
            m_locationSlugs.insert(location.slug);
        }
    }
    // Must run before buildContent, because the card badges are built from m_counts.
    _calculateBadgeCounts();
    setContent(buildContent());
}

void DashboardContent::_calculateBadgeCounts() {
    m_counts = calculateBadgeCounts(m_clients, m_machines, m_typeNames, m_locationSlugs);
}

// A count of 0 adds no badge. A count of 3 adds a friction badge showing 3, with a tooltip whose
// plural form tr picks from %n.
BadgeRow DashboardContent::clientBadges(const DashboardCounts& counts) {
    BadgeRow row;
    addCount(row, CompletionLevel::friction, counts.clientFriction,
             tr("%n client(s): GPS missing", nullptr, counts.clientFriction));
    addCount(row, CompletionLevel::comfort, counts.clientComfort,
             tr("%n client(s): incomplete contact info", nullptr, counts.clientComfort));
    return row;
}

// Badge order is the three critical counts, then friction, then comfort. A single machine can add
// to several of these counts.
BadgeRow DashboardContent::machineBadges(const DashboardCounts& counts) {
    BadgeRow row;
    addCount(row, CompletionLevel::critical, counts.duplicateSerials,
             tr("%n duplicate serial(s)", nullptr, counts.duplicateSerials));
    addCount(row, CompletionLevel::critical, counts.temporarySerials,
             tr("%n temporary serial(s)", nullptr, counts.temporarySerials));
    addCount(row, CompletionLevel::critical, counts.unassignedMachines,
             tr("%n unassigned machine(s)", nullptr, counts.unassignedMachines));
    addCount(row, CompletionLevel::friction, counts.machineFriction,
             tr("%n machine(s) without location", nullptr, counts.machineFriction));
    addCount(row, CompletionLevel::comfort, counts.machineComfort,
             tr("%n machine(s) without type", nullptr, counts.machineComfort));
    return row;
}

void DashboardContent::navigateTo(int screen) {
    if (DashboardNavigation* navigation = DashboardNavigation::of(this)) {
        navigation->navigateTo(screen);
    }
}

QWidget* DashboardContent::buildContent() {
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* page = new QWidget(scroll);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(16);

    auto* cards = new QWidget(page);
    auto* flow = new FlowLayout(cards, 24);
    struct Card {
        QString title;
        int value;
        char16_t icon;
        QColor color;
        BadgeRow badges;
        int screen;
    };
    // The Machine Types card has no badges.
    const Card cardList[] = {
        {tr("Clients"), int(m_clients.size()), MaterialIcon::business, QColor(0x19, 0x76, 0xD2),
         clientBadges(m_counts), ShellPanes::clients},
        {tr("Machines"), int(m_machines.size()), MaterialIcon::coffeeMaker,
         QColor(0x38, 0x8E, 0x3C), machineBadges(m_counts), ShellPanes::machines},
        {tr("Machine Types"),
         m_machineTypeCount,
         MaterialIcon::category,
         QColor(0xF5, 0x7C, 0x00),
         {},
         ShellPanes::machineTypes},
    };
    for (const Card& card : cardList) {
        auto* statCard =
            new StatCard(card.title, card.value, card.icon, card.color, card.badges, cards);
        statCard->setObjectName(QStringLiteral("statCard%1").arg(card.screen));
        // A card whose pane does not exist yet does nothing.
        statCard->setCursor(ShellPanes::isAvailable(card.screen) ? Qt::PointingHandCursor
                                                                 : Qt::ArrowCursor);
        // The screen number is copied into the lambda because cardList is local and gone by the
        // time a click arrives.
        const int screen = card.screen;
        connect(statCard, &StatCard::clicked, this, [this, screen] {
            // Checked again at click time, so an unavailable card stays inert even though it is
            // connected.
            if (ShellPanes::isAvailable(screen)) {
                navigateTo(screen);
            }
        });
        flow->addWidget(statCard);
    }
    layout->addWidget(cards);

    auto* heading = new QLabel(tr("Quick Actions"), page);
    QFont headingFont = heading->font();
    headingFont.setPointSize(headingFont.pointSize() + 4);
    headingFont.setBold(true);
    heading->setFont(headingFont);
    layout->addSpacing(16);
    layout->addWidget(heading);

    auto* actions = new QHBoxLayout;
    actions->setSpacing(16);
    // Tints the button icons with the palette's highlighted-text colour so they contrast with a
    // primary-coloured button.
    const QColor onPrimary = palette().color(QPalette::HighlightedText);
    const struct {
        QString label;
        char16_t icon;
        int screen;
        const char* name;
    } quickActions[] = {
        {tr("New client"), addBusinessIcon, ShellPanes::clientForm, "newClientButton"},
        {tr("New machine"), addIcon, ShellPanes::machineForm, "newMachineButton"},
    };
    for (const auto& action : quickActions) {
        auto* button = new QPushButton(Icons::icon(action.icon, onPrimary), action.label, page);
        button->setObjectName(QLatin1String(action.name));
        // Disabled until the form pane exists.
        button->setEnabled(ShellPanes::isAvailable(action.screen));
        const int screen = action.screen;
        // Unlike the cards, this does not check availability, because a disabled button never
        // emits clicked.
        connect(button, &QPushButton::clicked, this, [this, screen] { navigateTo(screen); });
        actions->addWidget(button);
    }
    actions->addStretch();
    layout->addLayout(actions);
    layout->addStretch();
    scroll->setWidget(page);
    return scroll;
}
