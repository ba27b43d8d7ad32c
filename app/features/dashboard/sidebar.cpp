/*
 * Builds the navigation column: a collapse button, the brand row, a scrollable list of screen
 * entries split by separators, then About, the employee's name and logout below the list. Every
 * entry is created through addEntry, which records it in m_entries, and that list drives enabling,
 * signal wiring, setSelected and entry lookups. Choosing an entry emits itemSelected with its
 * screen, except logout, which starts a detached confirmation coroutine. The name comes from the
 * registered AuthController and follows its change signal, so that service must be registered
 * before a Sidebar is built.
 */
#include "features/dashboard/sidebar.h"

#include "core/async.h"
#include "core/logging.h"
#include "core/platform/dialogs.h"
#include "core/service_registry.h"
#include "core/theme/app_theme.h"
#include "core/theme/icons.h"
#include "features/auth/auth_controller.h"
#include "features/dashboard/nav_item.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QFrame* separator(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: rgba(255, 255, 255, 40); margin: 0 16px;"));
    return line;
}

struct Entry {
    int screen; // -2 for a separator
    char16_t icon;
    const char* label;
};

// The scrollable entries, top to bottom.
const Entry mainEntries[] = {
    {0, MaterialIcon::dashboard, QT_TRANSLATE_NOOP("Sidebar", "Dashboard")},
    {1, MaterialIcon::business, QT_TRANSLATE_NOOP("Sidebar", "Clients")},
    {2, MaterialIcon::coffeeMaker, QT_TRANSLATE_NOOP("Sidebar", "Machines")},
    {3, MaterialIcon::history, QT_TRANSLATE_NOOP("Sidebar", "History")},
    {-2, 0, nullptr},
    {4, MaterialIcon::category, QT_TRANSLATE_NOOP("Sidebar", "Machine Types")},
    {5, MaterialIcon::locationOn, QT_TRANSLATE_NOOP("Sidebar", "Locations")},
    {6, MaterialIcon::send, QT_TRANSLATE_NOOP("Sidebar", "Report Settings")},
    {7, MaterialIcon::businessCenter, QT_TRANSLATE_NOOP("Sidebar", "Company")},
    {-2, 0, nullptr},
    {11, MaterialIcon::deleteOutline, QT_TRANSLATE_NOOP("Sidebar", "Bin")},
};

} // namespace

Sidebar::Sidebar(int selected, std::function<bool(int)> available, QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("sidebar"));
    setFixedWidth(width);
    // Needed for the palette's Window colour to be painted behind the children.
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, AppTheme::colors(AppTheme::current()).navigation);
    setPalette(background);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 8, 0, 12);
    layout->setSpacing(2);

    auto* collapse = new QToolButton(this);
    collapse->setObjectName(QStringLiteral("collapseButton"));
    collapse->setIcon(Icons::icon(MaterialIcon::menuOpen, Icons::translucent(Qt::white, 0.7)));
    collapse->setToolTip(tr("Hide menu"));
    // Signal-to-signal connection: the click is forwarded as collapseRequested.
    connect(collapse, &QToolButton::clicked, this, &Sidebar::collapseRequested);
    layout->addWidget(collapse, 0, Qt::AlignRight);

    auto* brand = new QWidget(this);
    auto* brandLayout = new QHBoxLayout(brand);
    brandLayout->setContentsMargins(20, 0, 16, 16);
    brandLayout->setSpacing(12);
    brandLayout->addWidget(Icons::label(MaterialIcon::assignmentTurnedIn,
                                        Icons::translucent(Qt::white, 0.9), 48, brand));
    auto* name = new QLabel(QStringLiteral("Corvane"), brand);
    QFont nameFont = name->font();
    nameFont.setPointSize(nameFont.pointSize() + 6);
    nameFont.setBold(true);
    name->setFont(nameFont);
    name->setStyleSheet(QStringLiteral("color: white;"));
    brandLayout->addWidget(name, 1);
    layout->addWidget(brand);

    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // Makes the scroll area and the content inside its viewport transparent, so the navigation
    // colour shows through.
    scroll->setStyleSheet(QStringLiteral(
        "QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    auto* list = new QWidget(scroll);
    auto* listLayout = new QVBoxLayout(list);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(2);
    for (const Entry& entry : mainEntries) {
        // A screen of -2 marks a separator, laid out as 6 px of space, a 1 px line, then 6 px of
        // space.
        if (entry.screen == -2) {
            listLayout->addSpacing(6);
            listLayout->addWidget(separator(list));
            listLayout->addSpacing(6);
            continue;
        }
        // tr uses the Sidebar context, so it finds the labels marked with QT_TRANSLATE_NOOP above.
        listLayout->addWidget(addEntry(entry.icon, tr(entry.label), entry.screen));
    }
    // The stretch keeps the entries packed at the top when the list is shorter than the scroll
    // area.
    listLayout->addStretch();
    scroll->setWidget(list);
    layout->addWidget(scroll, 1);

    layout->addWidget(separator(this));
    // About stays outside the scroll area as screen 8 and follows every main entry in m_entries.
    layout->addWidget(addEntry(MaterialIcon::infoOutline, tr("About"), 8));

    m_employee = new QWidget(this);
    auto* employeeLayout = new QHBoxLayout(m_employee);
    employeeLayout->setContentsMargins(20, 6, 16, 6);
    employeeLayout->setSpacing(8);
    employeeLayout->addWidget(
        Icons::label(MaterialIcon::person, Icons::translucent(Qt::white, 0.7), 13, m_employee));
    m_employeeName = new QLabel(m_employee);
    m_employeeName->setObjectName(QStringLiteral("employeeName"));
    m_employeeName->setStyleSheet(
        QStringLiteral("color: %1;").arg(Icons::translucent(Qt::white, 0.7).name(QColor::HexArgb)));
    m_employeeName->setMinimumWidth(0);
    // The Ignored horizontal policy keeps a long name from asking for more width than the fixed
    // column.
    m_employeeName->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    employeeLayout->addWidget(m_employeeName, 1);
    layout->addWidget(m_employee);

    NavItem* logout = addEntry(MaterialIcon::logout, tr("Logout"), logoutEntry);
    layout->addWidget(logout);

    for (NavItem* item : std::as_const(m_entries)) {
        // Logout is always enabled; every other entry depends on the available callback, which is
        // checked once, here.
        item->setEnabled(item->screen() == logoutEntry || available(item->screen()));
        connect(item, &NavItem::selected, this, [this](int screen) {
            if (screen == logoutEntry) {
                // Logout never emits itemSelected; the confirmation runs as a detached task,
                // logged under the auth category.
                startDetached(_confirmLogout(), lcAuth, "logout");
            } else {
                Q_EMIT itemSelected(screen);
            }
        });
    }
    // Runs after all entries exist, so the initial screen's entry is among those highlighted.
    setSelected(selected);

    auto& auth = service<AuthController>();
    showEmployeeName(auth.employeeName());
    connect(&auth, &AuthController::employeeNameChanged, this, &Sidebar::showEmployeeName);
}

NavItem* Sidebar::addEntry(char16_t icon, const QString& label, int screen) {
    auto* item = new NavItem(icon, label, screen, this);
    m_entries.append(item);
    return item;
}

void Sidebar::setSelected(int screen) {
    for (NavItem* item : std::as_const(m_entries)) {
        // Every entry is set: the matching entry is highlighted and the others are cleared. A
        // screen that no entry has, such as noEntry or 9, clears every highlight.
        item->setSelected(item->screen() == screen);
    }
}

NavItem* Sidebar::entry(int screen) const {
    // Linear search in creation order; returns the first entry for the screen, or nullptr when
    // there is none.
    for (NavItem* item : m_entries) {
        if (item->screen() == screen) {
            return item;
        }
    }
    return nullptr;
}

void Sidebar::showEmployeeName(const QString& name) {
    const QFontMetrics metrics(m_employeeName->font());
    // Elides the name to 250 - 60 = 190 px; the tooltip keeps the full name, and an empty name
    // hides the whole row.
    m_employeeName->setText(metrics.elidedText(name, Qt::ElideRight, width - 60));
    m_employeeName->setToolTip(name);
    m_employee->setVisible(!name.isEmpty());
}

QCoro::Task<> Sidebar::_confirmLogout() {
    QPointer<Sidebar> self(this);
    // Built before the co_await: GCC 12 mishandles temporaries inside a co_await expression.
    ConfirmRequest request{.title = tr("Confirm logout"),
                           .text = tr("Are you sure you want to logout?"),
                           .cancelLabel = tr("Cancel"),
                           .acceptLabel = tr("Logout")};
    // window() places the dialog on the top-level window; logout is awaited only when the user
    // confirms.
    const bool confirmed = co_await service<Dialogs>().confirm(window(), std::move(request));
    if (confirmed) {
        co_await service<AuthController>().logout();
    }
}
