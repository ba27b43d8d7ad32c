#pragma once

#include <QWidget>

class Clipboard;
class SnackbarHost;
class UrlLauncher;

// What an application shows on its About view.
struct AboutInfo {
    QString applicationName;
    QString subtitle;
    QString description;
    char16_t icon = 0; // a Material Icons code point
    QString mailSubject;
    QString contactEmail;
};

// The body of the About view: the product card and the contact card with the e-mail
// address, Copy, Send and a QR code of the same address.
class AboutView : public QWidget {
    Q_OBJECT
public:
    static constexpr int copiedSnackbarMs = 2000;

    AboutView(AboutInfo info, Clipboard& clipboard, UrlLauncher& urls, SnackbarHost& snackbars,
              QWidget* parent = nullptr);

    void copyEmail();
    void sendEmail();
    // "mailto:{address}?subject={subject}", the subject percent-encoded.
    static QUrl mailLink(const QString& address, const QString& subject);

private:
    QWidget* productCard();
    QWidget* contactCard();

    AboutInfo m_info;
    Clipboard& m_clipboard;
    UrlLauncher& m_urls;
    SnackbarHost& m_snackbars;
};
