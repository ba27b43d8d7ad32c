#pragma once

#include <QString>

// The well-known folders of the user.
class Folders {
public:
    virtual ~Folders() = default;
    virtual QString downloads() const = 0;
    virtual QString documents() const = 0;
    virtual QString temporary() const = 0;
};
