#pragma once

#include "core/widgets/pane_context.h"

#include <QVariant>

class QWidget;

// The content panes of the shell by screen number.
namespace ShellPanes {

enum Screen {
    dashboard = 0,
    clients = 1,
    machines = 2,
    visits = 3,
    machineTypes = 4,
    siteLocations = 5,
    reportSettings = 6,
    company = 7,
    about = 8,
    clientForm = 9,
    machineForm = 10,
    bin = 11,
};

// Numbers without a pane of their own show the dashboard.
int normalise(int screen);
bool isAvailable(int screen);
QWidget* create(int screen, const PaneContext& context, const QVariant& arguments);

} // namespace ShellPanes
