#pragma once

#include <QObject>
#include <QVariant>
#include <functional>

class QWidget;

// How panes inside the shell switch screens and read the argument they were given.
class DashboardNavigation : public QObject {
    Q_OBJECT
public:
    DashboardNavigation(std::function<void(int, QVariant)> navigateTo, std::function<void()> goBack,
                        QObject* parent = nullptr);

    void navigateTo(int screen, const QVariant& arguments = {}) { m_navigateTo(screen, arguments); }
    void goBack() { m_goBack(); }
    const QVariant& arguments() const { return m_arguments; }
    void setArguments(const QVariant& arguments);

    // The navigation of the shell that contains `widget`, or none outside the shell.
    static DashboardNavigation* of(const QWidget* widget);
    // Makes `navigation` reachable from the children of `shell`.
    static void provide(QWidget* shell, DashboardNavigation* navigation);

Q_SIGNALS:
    void argumentsChanged();

private:
    std::function<void(int, QVariant)> m_navigateTo;
    std::function<void()> m_goBack;
    QVariant m_arguments;
};
