/*
 * Clock that reads the current system time in UTC.
 */
#pragma once

#include "core/platform/clock.h"

class SystemClock : public Clock {
public:
    QDateTime nowUtc() const override { return QDateTime::currentDateTimeUtc(); }
};
