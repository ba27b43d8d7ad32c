/*
 * Maps screen numbers to content panes. Numbers outside the enum's range fall back to the
 * dashboard, and only the dashboard and About screens produce a widget.
 */
#include "features/dashboard/shell_panes.h"

#include "features/dashboard/dashboard_content.h"
#include "features/settings/about_content.h"

namespace ShellPanes {

int normalise(int screen) {
    // Example: 12 or -1 becomes 0, the dashboard; 9 stays 9 but has no pane, so create returns
    // nullptr for it.
    return screen >= dashboard && screen <= bin ? screen : dashboard;
}

bool isAvailable(int screen) {
    switch (normalise(screen)) {
    case dashboard:
    case about:
        return true;
    default:
        return false;
    }
}

QWidget* create(int screen, const PaneContext& context, const QVariant& arguments) {
    Q_UNUSED(arguments);
    switch (normalise(screen)) {
    case dashboard:
        return new DashboardContent(context);
    case about:
        return new AboutContent(context);
    default:
        return nullptr;
    }
}

} // namespace ShellPanes
