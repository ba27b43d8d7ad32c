/*
 * The constructor builds the About page: a scroll area holds a column capped at maxWidth pixels,
 * centred by stretches on both sides. The column contains a product card (icon, enlarged name,
 * subtitle, wrapped description) and a contact card. The contact card shows the address as
 * selectable text, Copy and Send buttons, and a QR code of the same address. The view keeps the
 * injected Clipboard, UrlLauncher and SnackbarHost by reference and uses them only in the two
 * button slots, so they must outlive it.
 */
#include "orrin_shared/src/features/settings/screens/about_view.h"

#include "core/platform/clipboard.h"
#include "core/platform/snackbar_host.h"
#include "core/platform/url_launcher.h"
#include "core/theme/icons.h"
#include "orrin_shared/src/widgets/qr_code.h"

#include <QFont>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr int maxWidth = 600;

// The frame is marked only by the "card" dynamic property; its look depends on a stylesheet that
// selects on that property.
QFrame* card(QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setProperty("card", true);
    return frame;
}

// The icon is drawn at 18 pixels in the parent's highlight colour.
QPushButton* actionButton(char16_t icon, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setIcon(QIcon(Icons::pixmap(icon, parent->palette().color(QPalette::Highlight), 18)));
    button->setFlat(true);
    return button;
}

} // namespace

AboutView::AboutView(AboutInfo info, Clipboard& clipboard, UrlLauncher& urls,
                     SnackbarHost& snackbars, QWidget* parent)
    : QWidget(parent), m_info(std::move(info)), m_clipboard(clipboard), m_urls(urls),
      m_snackbars(snackbars) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // The page follows the viewport's size; the column scrolls vertically when the cards are
    // taller than the window.
    scroll->setWidgetResizable(true);
    auto* page = new QWidget(scroll);
    auto* centring = new QHBoxLayout(page);
    auto* content = new QWidget(page);
    content->setMaximumWidth(maxWidth);
    auto* column = new QVBoxLayout(content);
    column->setSpacing(16);
    column->addWidget(productCard());
    column->addWidget(contactCard());
    column->addStretch();
    centring->addStretch();
    // Stretch factor 1 lets the content take space up to maxWidth; the equal stretches on each
    // side split any width left over, so the column stays centred in windows wider than 600
    // pixels.
    centring->addWidget(content, 1);
    centring->addStretch();
    scroll->setWidget(page);
    outer->addWidget(scroll);
}

QWidget* AboutView::productCard() {
    QFrame* frame = card(this);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(8);
    auto* icon = new QLabel(frame);
    icon->setPixmap(Icons::pixmap(m_info.icon, palette().color(QPalette::Highlight), 64));
    layout->addWidget(icon, 0, Qt::AlignHCenter);
    auto* name = new QLabel(m_info.applicationName, frame);
    QFont nameFont = name->font();
    // The name is twelve points above the label's default size, for example 9 becomes 21.
    nameFont.setPointSize(nameFont.pointSize() + 12);
    nameFont.setBold(true);
    name->setFont(nameFont);
    layout->addWidget(name, 0, Qt::AlignHCenter);
    auto* subtitle = new QLabel(m_info.subtitle, frame);
    subtitle->setStyleSheet(QStringLiteral("color: grey;"));
    layout->addWidget(subtitle, 0, Qt::AlignHCenter);
    auto* description = new QLabel(m_info.description, frame);
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignCenter);
    description->setStyleSheet(QStringLiteral("color: #555555;"));
    layout->addWidget(description);
    return frame;
}

QWidget* AboutView::contactCard() {
    QFrame* frame = card(this);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(24, 20, 24, 20);
    auto* heading = new QLabel(tr("Contact"), frame);
    QFont headingFont = heading->font();
    headingFont.setPointSize(headingFont.pointSize() + 3);
    headingFont.setBold(true);
    heading->setFont(headingFont);
    layout->addWidget(heading);

    // The left column (address and buttons) gets stretch 1, so the QR code keeps its own size at
    // the top right.
    auto* row = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* addressRow = new QHBoxLayout;
    auto* mailIcon = new QLabel(frame);
    mailIcon->setPixmap(
        Icons::pixmap(MaterialIcon::email, palette().color(QPalette::Highlight), 22));
    addressRow->addWidget(mailIcon);
    auto* address = new QLabel(m_info.contactEmail, frame);
    // Object names let tests or stylesheets find these widgets.
    address->setObjectName(QStringLiteral("contactEmail"));
    address->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont addressFont = address->font();
    addressFont.setPixelSize(16);
    address->setFont(addressFont);
    addressRow->addWidget(address, 1);
    left->addLayout(addressRow);
    auto* buttons = new QHBoxLayout;
    QPushButton* copy = actionButton(MaterialIcon::contentCopy, tr("Copy"), frame);
    copy->setObjectName(QStringLiteral("copyButton"));
    connect(copy, &QPushButton::clicked, this, &AboutView::copyEmail);
    QPushButton* send = actionButton(MaterialIcon::openInNew, tr("Send"), frame);
    send->setObjectName(QStringLiteral("sendButton"));
    connect(send, &QPushButton::clicked, this, &AboutView::sendEmail);
    buttons->addWidget(copy);
    buttons->addWidget(send);
    buttons->addStretch();
    left->addLayout(buttons);
    left->addStretch();
    row->addLayout(left, 1);

    auto* qr = new QLabel(frame);
    qr->setObjectName(QStringLiteral("qrCode"));
    // Uses 4 pixels per module; if encoding fails, the image is null and the label shows an empty
    // pixmap.
    const QImage code = qrCodeImage(m_info.contactEmail, 4);
    qr->setPixmap(QPixmap::fromImage(code));
    qr->setToolTip(m_info.contactEmail);
    row->addWidget(qr, 0, Qt::AlignTop);
    layout->addLayout(row);
    return frame;
}

void AboutView::copyEmail() {
    m_clipboard.setText(m_info.contactEmail);
    // The snackbar stays up for copiedSnackbarMs, that is 2000 ms.
    m_snackbars.show(this, tr("Email copied"), copiedSnackbarMs);
}

void AboutView::sendEmail() {
    m_urls.open(mailLink(m_info.contactEmail, m_info.mailSubject));
}

// Only the subject is percent-encoded; the address is inserted as given. StrictMode makes a
// malformed result an invalid QUrl instead of repairing it. A subject of "Hi there" gives
// "?subject=Hi%20there".
QUrl AboutView::mailLink(const QString& address, const QString& subject) {
    return QUrl(QStringLiteral("mailto:") + address + QStringLiteral("?subject=") +
                    QString::fromLatin1(QUrl::toPercentEncoding(subject)),
                QUrl::StrictMode);
}
