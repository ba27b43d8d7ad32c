/*
 * Shows a centred splash with an icon, the name, a subtitle and a spinner. After gateDelayMs it
 * replaces the router's whole stack with the dashboard route if an API key is stored, and with the
 * pairing route otherwise.
 */
#include "features/auth/splash_screen.h"

#include "core/router.h"
#include "core/service_registry.h"
#include "core/theme/app_theme.h"
#include "core/theme/icons.h"
#include "core/widgets/spinner.h"
#include "services/api_service.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

SplashScreen::SplashScreen(QWidget* parent) : QWidget(parent) {
    const auto colors = AppTheme::colors(AppTheme::current());
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    auto* icon = Icons::label(MaterialIcon::coffee, colors.primary, 80, this);
    layout->addWidget(icon, 0, Qt::AlignHCenter);
    auto* name = new QLabel(QStringLiteral("Corvane"), this);
    QFont headline = name->font();
    headline.setPointSize(28);
    name->setFont(headline);
    layout->addWidget(name, 0, Qt::AlignHCenter);
    auto* subtitle = new QLabel(tr("Machine Fleet Management"), this);
    subtitle->setStyleSheet(QStringLiteral("color: grey;"));
    layout->addWidget(subtitle, 0, Qt::AlignHCenter);
    layout->addSpacing(24);
    layout->addWidget(new Spinner(this), 0, Qt::AlignHCenter);
    layout->addStretch();

    // The key is read once, at construction. A key stored during the delay does not change the
    // route, and because the timer is tied to this widget, nothing navigates if the splash is
    // destroyed first.
    const bool paired = service<ApiService>().hasApiKey();
    QTimer::singleShot(gateDelayMs, this, [paired] {
        service<Router>().replaceAll(paired ? QStringLiteral("/dashboard")
                                            : QStringLiteral("/pairing"));
    });
}
