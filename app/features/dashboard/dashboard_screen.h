/*
 * Declares the shell page. Its public accessors expose the current screen, history, arguments,
 * back counter, pane and identity. Its four public navigation methods each finish by calling
 * refresh. It starts on screen 0 with history [0], the sidebar shown and the back counter at 0.
 */
#pragma once

#include "core/widgets/pane_context.h"

#include <QList>
#include <QVariant>
#include <QWidget>

class DashboardNavigation;
class QHBoxLayout;
class Sidebar;

// The signed-in page: a collapsible sidebar and one content pane chosen by screen number,
// with a history of panes for "back".
class DashboardScreen : public QWidget {
    Q_OBJECT
public:
    explicit DashboardScreen(QWidget* parent = nullptr);

    int currentScreen() const { return m_currentScreen; }
    bool sidebarVisible() const { return m_sidebarVisible; }
    const QList<int>& history() const { return m_history; }
    const QVariant& arguments() const;
    int backCounter() const { return m_backCounter; }
    QWidget* currentPane() const { return m_pane; }
    QString paneIdentity() const { return m_paneIdentity; }
    Sidebar* sidebar() const { return m_sidebar; }
    DashboardNavigation& navigation() { return *m_navigation; }

    void selectFromSidebar(int screen);
    void _navigateTo(int screen, const QVariant& arguments = {});
    void _goBack();
    void _toggleSidebar();

protected:
    void showEvent(QShowEvent* event) override;

private:
    static bool isForm(int screen);
    PaneContext contextFor(int screen);
    QWidget* _buildScreen(int screen);
    void refresh();

    DashboardNavigation* m_navigation;
    Sidebar* m_sidebar;
    QWidget* m_paneHost;
    QHBoxLayout* m_paneLayout;
    QWidget* m_pane = nullptr;
    // Holds "screen_{screen}_{backCounter}" of the pane on show; refresh compares against it to
    // decide whether to rebuild.
    QString m_paneIdentity;
    int m_currentScreen = 0;
    bool m_sidebarVisible = true;
    // Starts with screen 0, matching m_currentScreen, so back from the first pane does nothing.
    QList<int> m_history{0};
    // Raised only by a back that succeeds.
    int m_backCounter = 0;
};
