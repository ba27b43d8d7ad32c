#pragma once

#include "core/widgets/pane_context.h"

#include <QWidget>
#include <optional>

class QHBoxLayout;
class QLabel;
class QToolButton;

// The top row of every data pane: menu button (only while the sidebar is hidden), title,
// optional count pill, the pane's own actions, and a refresh button.
// Child names for tests: "menuButton", "paneTitle", "countPill", "refreshButton".
class PaneHeader : public QWidget {
    Q_OBJECT
public:
    PaneHeader(const QString& title, const PaneContext& context, QWidget* parent = nullptr);

    // Shows the menu button only while the sidebar is hidden.
    void setPaneContext(const PaneContext& context);

    QString title() const;
    void setTitle(const QString& title);
    // None hides the pill.
    void setCount(std::optional<int> count);
    // Adds a pane-specific action, placed left of the refresh button.
    using QWidget::addAction;
    void addAction(QWidget* action);
    void setRefreshVisible(bool visible);

Q_SIGNALS:
    void refreshRequested();

private:
    PaneContext m_context;
    QToolButton* m_menu;
    QHBoxLayout* m_actions;
    QLabel* m_title;
    QLabel* m_count;
    QToolButton* m_refresh;
};
