#pragma once

#include <QCoroTask>
#include <QLoggingCategory>

// Starts `task` without waiting for it; whatever it throws is logged, never lost.
void startDetached(QCoro::Task<> task, const QLoggingCategory& (*category)(), const char* what);
