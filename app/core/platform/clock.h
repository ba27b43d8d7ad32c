/*
 * An abstract source of the current time in UTC, for code that needs to read it.
 */
#pragma once

#include <QDateTime>

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime nowUtc() const = 0;
};
