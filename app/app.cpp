/*
 * Builds the root view: a margin-free layout holding one page stack, a Router that drives that
 * stack, and four routes that each build a new screen on every visit. The router is published in
 * the service registry while the view lives and is withdrawn in the destructor.
 */
#include "app.h"

#include "core/router.h"
#include "core/service_registry.h"
#include "features/auth/pairing_screen.h"
#include "features/auth/splash_screen.h"
#include "features/dashboard/dashboard_screen.h"
#include "features/settings/about_content.h"

#include <QStackedWidget>
#include <QVBoxLayout>

CorvaneApp::CorvaneApp(QWidget* parent)
    : QWidget(parent), m_pages(new QStackedWidget(this)), m_router(new Router(m_pages, this)) {
    setObjectName(QStringLiteral("CorvaneApp"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);
    // The registry does not own the router: it lives as long as this view.
    ServiceRegistry::instance().put<Router>(std::shared_ptr<Router>(m_router, [](Router*) {}));
    registerRoutes();
    // Routes are registered first so that "/" resolves when the splash screen is opened as the
    // only page.
    m_router->replaceAll(QStringLiteral("/"));
}

CorvaneApp::~CorvaneApp() {
    // Withdrawn here so the registry never keeps a pointer to a router this view has destroyed.
    ServiceRegistry::instance().remove<Router>();
}

void CorvaneApp::registerRoutes() {
    m_router->addRoute(QStringLiteral("/"), [](const QVariant&) { return new SplashScreen; });
    m_router->addRoute(QStringLiteral("/pairing"),
                       [](const QVariant&) { return new PairingScreen; });
    m_router->addRoute(QStringLiteral("/dashboard"),
                       [](const QVariant&) { return new DashboardScreen; });
    m_router->addRoute(QStringLiteral("/about"), [](const QVariant&) { return new AboutScreen; });
}
