#include "features/settings/about_content.h"

#include "core/env_file.h"
#include "core/platform/clipboard.h"
#include "core/platform/snackbar_host.h"
#include "core/platform/url_launcher.h"
#include "core/service_registry.h"
#include "core/theme/icons.h"
#include "orrin_shared/src/features/settings/screens/about_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

AboutContent::AboutContent(PaneContext context, QWidget* parent)
    : QWidget(parent), m_context(std::move(context)), m_menuButton(new QToolButton(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 8, 16, 8);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    m_menuButton->setObjectName(QStringLiteral("menuButton"));
    m_menuButton->setIcon(Icons::icon(MaterialIcon::menu, palette().color(QPalette::WindowText)));
    m_menuButton->setToolTip(tr("Show menu"));
    connect(m_menuButton, &QToolButton::clicked, this, [this] {
        if (m_context.toggleSidebar) {
            m_context.toggleSidebar();
        }
    });
    header->addWidget(m_menuButton);
    auto* title = new QLabel(tr("About"), this);
    title->setObjectName(QStringLiteral("paneTitle"));
    QFont titleFont = title->font();
    titleFont.setPointSize(titleFont.pointSize() + 6);
    title->setFont(titleFont);
    title->setMinimumHeight(48);
    header->addWidget(title, 1);
    layout->addLayout(header);

    AboutInfo info{
        .applicationName = QStringLiteral("Corvane"),
        .subtitle = tr("Machine Fleet Management"),
        .description = tr("Desktop application for managing clients, machines and locations."),
        .icon = MaterialIcon::assignmentTurnedIn,
        .mailSubject = QStringLiteral("Corvane"),
        .contactEmail = supportEmail(),
    };
    layout->addWidget(new AboutView(std::move(info), service<Clipboard>(), service<UrlLauncher>(),
                                    service<SnackbarHost>(), this),
                      1);
    setPaneContext(m_context);
}

void AboutContent::setPaneContext(const PaneContext& context) {
    m_context = context;
    m_menuButton->setVisible(m_context.showsMenuButton());
}

QString AboutContent::supportEmail() {
    auto& registry = ServiceRegistry::instance();
    const QString fallback = QString::fromLatin1(defaultSupportEmail);
    return registry.has<EnvFile>()
               ? registry.get<EnvFile>().valueOr(QString::fromLatin1(supportEmailKey), fallback)
               : fallback;
}

AboutScreen::AboutScreen(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new AboutContent(PaneContext{}, this));
}
