/*
 * The shell holds a current screen, a history list, a back counter and the sidebar's visibility.
 * Every change goes through refresh, which syncs the sidebar and rebuilds the pane only when the
 * identity string, made of screen and back counter, changes; otherwise it pushes a fresh context
 * to the existing pane. Sidebar choices reset the history, navigation appends to it, and back pops
 * it. The lambdas given to DashboardNavigation send the panes' calls to _navigateTo and _goBack.
 */
#include "features/dashboard/dashboard_screen.h"

#include "core/widgets/pane_context.h"
#include "features/dashboard/dashboard_navigation.h"
#include "features/dashboard/shell_panes.h"
#include "features/dashboard/sidebar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QShortcut>

DashboardScreen::DashboardScreen(QWidget* parent)
    : QWidget(parent),
      m_navigation(new DashboardNavigation(
          [this](int screen, QVariant arguments) { _navigateTo(screen, arguments); },
          [this] { _goBack(); }, this)),
      m_sidebar(new Sidebar(0, &ShellPanes::isAvailable, this)), m_paneHost(new QWidget(this)),
      m_paneLayout(new QHBoxLayout(m_paneHost)) {
    // Published before refresh builds any pane, so DashboardNavigation::of works from the first
    // pane onward.
    DashboardNavigation::provide(this, m_navigation);
    // With showEvent's setFocus, this keeps focus inside the screen, which the
    // WidgetWithChildrenShortcut context below requires.
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_sidebar);
    layout->addWidget(m_paneHost, 1);
    m_paneLayout->setContentsMargins(0, 0, 0, 0);

    connect(m_sidebar, &Sidebar::itemSelected, this, &DashboardScreen::selectFromSidebar);
    connect(m_sidebar, &Sidebar::collapseRequested, this, [this] {
        m_sidebarVisible = false;
        refresh();
    });

    // The Control key also on macOS, where Qt's CTRL means Command.
#ifdef Q_OS_MACOS
    const QKeySequence toggleKeys(Qt::META | Qt::Key_B);
#else
    const QKeySequence toggleKeys(Qt::CTRL | Qt::Key_B);
#endif
    auto* toggle = new QShortcut(toggleKeys, this);
    toggle->setContext(Qt::WidgetWithChildrenShortcut);
    toggle->setAutoRepeat(true);
    connect(toggle, &QShortcut::activated, this, &DashboardScreen::_toggleSidebar);

    refresh();
}

const QVariant& DashboardScreen::arguments() const {
    return m_navigation->arguments();
}

void DashboardScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    setFocus();
}

void DashboardScreen::selectFromSidebar(int screen) {
    // History becomes a single entry, so back does nothing after a sidebar choice.
    m_history = {screen};
    m_currentScreen = screen;
    m_navigation->setArguments({});
    refresh();
}

void DashboardScreen::_navigateTo(int screen, const QVariant& arguments) {
    // Navigating to the current screen appends a duplicate entry but keeps the same identity, so
    // refresh reuses the pane and only updates its context.
    m_history.append(screen);
    m_currentScreen = screen;
    m_navigation->setArguments(arguments);
    refresh();
}

void DashboardScreen::_goBack() {
    if (m_history.size() <= 1) {
        return;
    }
    m_history.removeLast();
    m_currentScreen = m_history.last();
    m_navigation->setArguments({});
    // A new counter forces a new identity, so the pane gone back to is always rebuilt. With
    // history [0,3], back gives screen 0 and counter 1, so the identity changes from "screen_3_0"
    // to "screen_0_1".
    ++m_backCounter;
    refresh();
}

void DashboardScreen::_toggleSidebar() {
    m_sidebarVisible = !m_sidebarVisible;
    refresh();
}

PaneContext DashboardScreen::contextFor(int screen) {
    // The form panes get neither the flag nor the toggle.
    if (isForm(screen)) {
        return {};
    }
    return PaneContext{.sidebarVisible = m_sidebarVisible,
                       .toggleSidebar = [this] { _toggleSidebar(); }};
}

bool DashboardScreen::isForm(int screen) {
    return screen == ShellPanes::clientForm || screen == ShellPanes::machineForm;
}

QWidget* DashboardScreen::_buildScreen(int screen) {
    QWidget* pane = ShellPanes::create(screen, contextFor(screen), arguments());
    // An empty widget stands in when the factory returns nothing, so refresh always has a pane to
    // lay out.
    return pane ? pane : new QWidget;
}

void DashboardScreen::refresh() {
    m_sidebar->setVisible(m_sidebarVisible);
    m_sidebar->setSelected(isForm(m_currentScreen) ? Sidebar::noEntry
                                                   : ShellPanes::normalise(m_currentScreen));

    const QString identity = QStringLiteral("screen_%1_%2").arg(m_currentScreen).arg(m_backCounter);
    if (identity != m_paneIdentity) {
        if (m_pane) {
            m_pane->deleteLater();
            // deleteLater removes the old pane only later, so hiding it now keeps it from showing
            // beside the new one.
            m_pane->hide();
        }
        m_pane = _buildScreen(m_currentScreen);
        m_pane->setObjectName(identity);
        m_paneLayout->addWidget(m_pane);
        m_pane->show();
        m_paneIdentity = identity;
    } else if (auto* follower = dynamic_cast<PaneContextFollower*>(m_pane)) {
        follower->setPaneContext(contextFor(m_currentScreen));
    }
}
