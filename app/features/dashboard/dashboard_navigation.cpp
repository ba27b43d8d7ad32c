/*
 * The shell publishes its navigation object as a dynamic property on its widget, and panes find it
 * by walking up their parents. The object forwards navigate and back calls to callbacks given at
 * construction, and it holds the arguments for the current screen.
 */
#include "features/dashboard/dashboard_navigation.h"

#include <QWidget>

namespace {
constexpr const char* navigationProperty = "dashboardNavigation";
}

DashboardNavigation::DashboardNavigation(std::function<void(int, QVariant)> navigateTo,
                                         std::function<void()> goBack, QObject* parent)
    : QObject(parent), m_navigateTo(std::move(navigateTo)), m_goBack(std::move(goBack)) {}

void DashboardNavigation::setArguments(const QVariant& arguments) {
    // Validity is compared as well as the value, so a switch between an invalid and a valid
    // variant still emits even when == reports them equal.
    if (arguments == m_arguments && arguments.isValid() == m_arguments.isValid()) {
        return;
    }
    m_arguments = arguments;
    Q_EMIT argumentsChanged();
}

DashboardNavigation* DashboardNavigation::of(const QWidget* widget) {
    // The nearest ancestor carrying the property wins. If that property holds some other QObject,
    // the cast yields null and the search stops there.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant value = w->property(navigationProperty);
        if (value.isValid()) {
            return qobject_cast<DashboardNavigation*>(value.value<QObject*>());
        }
    }
    return nullptr;
}

void DashboardNavigation::provide(QWidget* shell, DashboardNavigation* navigation) {
    // Stores a plain pointer; the property does not own the object.
    shell->setProperty(navigationProperty, QVariant::fromValue<QObject*>(navigation));
}
