/*
 * Builds the About pane: a header with its refresh button hidden, above the shared About view. The
 * view is filled with this application's texts and icon and with the support address read from the
 * configuration file. AboutScreen wraps the pane with an empty pane context to make a standalone
 * page.
 */
#include "features/settings/about_content.h"

#include "core/env_file.h"
#include "core/platform/clipboard.h"
#include "core/platform/snackbar_host.h"
#include "core/platform/url_launcher.h"
#include "core/service_registry.h"
#include "core/theme/icons.h"
#include "core/widgets/pane_header.h"
#include "orrin_shared/src/features/settings/screens/about_view.h"

#include <QVBoxLayout>

AboutContent::AboutContent(PaneContext context, QWidget* parent)
    : QWidget(parent), m_header(new PaneHeader(tr("About"), context, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The About pane has nothing to reload, so the header's refresh button is hidden.
    m_header->setRefreshVisible(false);
    layout->addWidget(m_header);

    AboutInfo info{
        .applicationName = QStringLiteral("Corvane"),
        .subtitle = tr("Machine Fleet Management"),
        .description = tr("Desktop application for managing clients, machines and locations."),
        .icon = MaterialIcon::assignmentTurnedIn,
        .mailSubject = QStringLiteral("Corvane"),
        .contactEmail = supportEmail(),
    };
    // Stretch 1 lets the view fill the space below the header.
    layout->addWidget(new AboutView(std::move(info), service<Clipboard>(), service<UrlLauncher>(),
                                    service<SnackbarHost>(), this),
                      1);
}

void AboutContent::setPaneContext(const PaneContext& context) {
    // Only the header depends on the pane context.
    m_header->setPaneContext(context);
}

QString AboutContent::supportEmail() {
    auto& registry = ServiceRegistry::instance();
    const QString fallback = QString::fromLatin1(defaultSupportEmail);
    // Without a registered configuration file, the built-in default is returned; with one, the
    // same default is passed to valueOr as the fallback.
    return registry.has<EnvFile>()
               ? registry.get<EnvFile>().valueOr(QString::fromLatin1(supportEmailKey), fallback)
               : fallback;
}

AboutScreen::AboutScreen(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new AboutContent(PaneContext{}, this));
}
