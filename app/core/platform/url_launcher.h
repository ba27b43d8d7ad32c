#pragma once

#include <QUrl>

class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;
    // False when no application opened it.
    virtual bool open(const QUrl& url) = 0;
};
