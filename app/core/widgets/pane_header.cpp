/*
 * Builds a pane's header row, from left to right: menu button, title, a hidden count pill, a
 * stretch, a slot for actions and the refresh button. The menu button reads the stored context
 * when clicked, so setPaneContext changes both whether it shows and what it toggles. Refresh
 * clicks are passed on as refreshRequested. setCount and addAction update the pill and the action
 * slot after construction.
 */
#include "core/widgets/pane_header.h"

#include "core/theme/app_theme.h"
#include "core/theme/icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace {

// Makes an auto-raised 24-pixel icon button in the current theme's onSurface colour, with an
// object name for lookup.
QToolButton* iconButton(char16_t icon, const QString& toolTip, const char* name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setIcon(Icons::icon(icon, AppTheme::colors(AppTheme::current()).onSurface, 24));
    button->setIconSize(QSize(24, 24));
    button->setAutoRaise(true);
    button->setToolTip(toolTip);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace

PaneHeader::PaneHeader(const QString& title, const PaneContext& context, QWidget* parent)
    : QWidget(parent) {
    const auto colors = AppTheme::colors(AppTheme::current());
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(8);
    setMinimumHeight(48);

    m_menu = iconButton(MaterialIcon::menu, tr("Show menu"), "menuButton", this);
    // Because m_context is read at click time, the toggle from the latest setPaneContext is the
    // one called; an empty toggle makes the click do nothing.
    connect(m_menu, &QToolButton::clicked, this, [this] {
        if (m_context.toggleSidebar) {
            m_context.toggleSidebar();
        }
    });
    layout->addWidget(m_menu);
    // This must follow m_menu's creation, because setPaneContext sets the button's visibility.
    setPaneContext(context);

    m_title = new QLabel(title, this);
    m_title->setObjectName(QStringLiteral("paneTitle"));
    QFont headline = m_title->font();
    headline.setPointSize(20);
    headline.setWeight(QFont::DemiBold);
    m_title->setFont(headline);
    layout->addWidget(m_title);

    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("countPill"));
    m_count->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: 10px; "
                                          "padding: 2px 10px; font-weight: 600;")
                               .arg(colors.primaryContainer.name(), colors.primary.name()));
    m_count->hide();
    layout->addWidget(m_count);
    // The stretch pushes the actions and the refresh button to the right edge.
    layout->addStretch();

    // A separate sub-layout lets addAction place widgets before refresh even after construction.
    m_actions = new QHBoxLayout();
    m_actions->setSpacing(8);
    layout->addLayout(m_actions);

    m_refresh = iconButton(MaterialIcon::refresh, tr("Refresh"), "refreshButton", this);
    connect(m_refresh, &QToolButton::clicked, this, &PaneHeader::refreshRequested);
    layout->addWidget(m_refresh);
}

void PaneHeader::setPaneContext(const PaneContext& context) {
    m_context = context;
    m_menu->setVisible(m_context.showsMenuButton());
}

QString PaneHeader::title() const {
    return m_title->text();
}

void PaneHeader::setTitle(const QString& title) {
    m_title->setText(title);
}

void PaneHeader::setCount(std::optional<int> count) {
    m_count->setVisible(count.has_value());
    // A count of 0 still shows a pill reading "0"; only an empty optional hides it.
    m_count->setText(count ? QString::number(*count) : QString());
}

void PaneHeader::addAction(QWidget* action) {
    // Reparenting makes the header own the action widget.
    action->setParent(this);
    m_actions->addWidget(action);
}

void PaneHeader::setRefreshVisible(bool visible) {
    m_refresh->setVisible(visible);
}
