/*
 * Declares the concrete clipboard, URL launcher and folder classes, each overriding its
 * interface's methods with a single Qt call.
 */
#pragma once

#include "core/platform/clipboard.h"
#include "core/platform/folders.h"
#include "core/platform/url_launcher.h"

// The desktop's clipboard, default applications and standard folders.
class DesktopUrlLauncher : public UrlLauncher {
public:
    // Returns Qt's report of whether a default application accepted the URL.
    bool open(const QUrl& url) override;
};

class SystemClipboard : public Clipboard {
public:
    void setText(const QString& text) override;
};

class StandardFolders : public Folders {
public:
    QString downloads() const override;
    QString documents() const override;
    QString temporary() const override;
};
