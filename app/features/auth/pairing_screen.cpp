/*
 * Builds the activation page: a title above a stack of views for progress, waiting and completion,
 * plus an error view created on demand. The owned controller's changed signal drives render, which
 * chooses the view from the controller's state. expiryChanged restarts a one-second timer that
 * redraws the countdown from the clock. Construction renders once and then starts the first
 * pairing attempt without awaiting it; the error view's retry starts a new attempt the same way.
 */
#include "features/auth/pairing_screen.h"

#include "core/async.h"
#include "core/logging.h"
#include "core/platform/clock.h"
#include "core/service_registry.h"
#include "core/theme/app_theme.h"
#include "core/theme/icons.h"
#include "core/widgets/error_view.h"
#include "core/widgets/spinner.h"
#include "features/auth/pairing_controller.h"

#include <QLabel>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QLabel* centredText(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

// Hands the new layout back through the reference parameter. The leading stretch, together with
// the stretch each builder adds last, centres the content vertically.
QWidget* column(QWidget* parent, QVBoxLayout*& layout) {
    auto* view = new QWidget(parent);
    layout = new QVBoxLayout(view);
    layout->setSpacing(16);
    layout->addStretch();
    return view;
}

} // namespace

PairingScreen::PairingScreen(QWidget* parent)
    : QWidget(parent), m_controller(new PairingController(this)), m_views(new QStackedWidget(this)),
      m_countdownTimer(new QTimer(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(tr("Device Activation"), this);
    title->setObjectName(QStringLiteral("pageTitle"));
    title->setContentsMargins(16, 14, 16, 14);
    QFont titleFont = title->font();
    titleFont.setPointSize(titleFont.pointSize() + 5);
    title->setFont(titleFont);
    layout->addWidget(title);
    layout->addWidget(m_views, 1);

    // Each builder parents its view to m_views, which the initialiser list has already created.
    // buildMessageView also fills m_progressText, which render rewrites for both the starting and
    // claiming states.
    m_progressView = buildMessageView(m_progressText);
    m_waitingView = buildWaitingView();
    m_completedView = buildCompletedView();
    for (QWidget* view : {m_progressView, m_waitingView, m_completedView}) {
        m_views->addWidget(view);
    }

    // Runs only while the controller has an expiry; followExpiry starts and stops it.
    m_countdownTimer->setInterval(1000);
    connect(m_countdownTimer, &QTimer::timeout, this, &PairingScreen::updateCountdown);
    connect(m_controller, &PairingController::changed, this, &PairingScreen::render);
    connect(m_controller, &PairingController::expiryChanged, this, &PairingScreen::followExpiry);
    // Rendering before starting puts the "Starting activation..." view up at once, since the state
    // is still idle.
    render();
    startDetached(m_controller->startPairing(), lcAuth, "pairing");
}

QString PairingScreen::_formatCode(const QString& code) {
    if (code.size() != 6) {
        return code;
    }
    return code.left(3) + QLatin1Char(' ') + code.right(3);
}

// Worked examples: 125 gives "2:5" padded to "2:05" (125/60 = 2, 125%60 = 5), and 0 gives "0:00".
// updateCountdown never passes a negative value.
QString PairingScreen::formatCountdown(int seconds) {
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// text is an out-parameter, assigned the label the caller keeps for later updates.
QWidget* PairingScreen::buildMessageView(QLabel*& text) {
    QVBoxLayout* layout = nullptr;
    QWidget* view = column(m_views, layout);
    layout->addWidget(new Spinner(view), 0, Qt::AlignHCenter);
    text = centredText(view);
    text->setObjectName(QStringLiteral("progressText"));
    layout->addWidget(text);
    layout->addStretch();
    return view;
}

QWidget* PairingScreen::buildWaitingView() {
    const QColor primary = AppTheme::colors(AppTheme::current()).primary;
    QVBoxLayout* layout = nullptr;
    QWidget* view = column(m_views, layout);
    auto* instruction = centredText(view);
    instruction->setText(tr("Give this code to your administrator to activate this device."));
    layout->addWidget(instruction);

    m_codeLabel = new QLabel(view);
    m_codeLabel->setObjectName(QStringLiteral("pairingCode"));
    m_codeLabel->setAlignment(Qt::AlignCenter);
    QFont codeFont = m_codeLabel->font();
    codeFont.setPixelSize(48);
    codeFont.setBold(true);
    codeFont.setLetterSpacing(QFont::AbsoluteSpacing, 12);
    m_codeLabel->setFont(codeFont);
    // The colours are written as HexArgb so the 10% and 30% alpha survive into the stylesheet; the
    // text colour uses the opaque primary.
    const QColor fill = Icons::translucent(primary, 0.10);
    const QColor border = Icons::translucent(primary, 0.30);
    m_codeLabel->setStyleSheet(
        QStringLiteral("QLabel { color: %1; background: %2; border: 2px solid %3; "
                       "border-radius: 16px; padding: 20px 32px; }")
            .arg(primary.name(), fill.name(QColor::HexArgb), border.name(QColor::HexArgb)));
    layout->addWidget(m_codeLabel, 0, Qt::AlignHCenter);

    m_countdownLabel = centredText(view);
    m_countdownLabel->setObjectName(QStringLiteral("countdown"));
    QFont countdownFont = m_countdownLabel->font();
    countdownFont.setPointSize(countdownFont.pointSize() + 4);
    m_countdownLabel->setFont(countdownFont);
    layout->addWidget(m_countdownLabel);

    auto* progress = new QProgressBar(view);
    // A 0..0 range makes QProgressBar show an endless busy indicator instead of a percentage.
    progress->setRange(0, 0);
    progress->setTextVisible(false);
    progress->setFixedSize(320, 4);
    layout->addWidget(progress, 0, Qt::AlignHCenter);
    layout->addStretch();
    return view;
}

QWidget* PairingScreen::buildCompletedView() {
    QVBoxLayout* layout = nullptr;
    QWidget* view = column(m_views, layout);
    layout->addWidget(Icons::label(MaterialIcon::checkCircle, QColor(0x2E, 0x7D, 0x32), 64, view),
                      0, Qt::AlignHCenter);
    auto* text = centredText(view);
    text->setText(tr("Activation successful!"));
    layout->addWidget(text);
    layout->addStretch();
    return view;
}

// Drops the previous error view first, so repeated errors don't pile up pages in the stack.
// deleteLater defers destruction, which matters when this runs from the old view's own retry.
void PairingScreen::showError(const QString& message) {
    if (m_errorView) {
        m_views->removeWidget(m_errorView);
        m_errorView->deleteLater();
    }
    m_errorView = new ErrorView(
        message, [this] { startDetached(m_controller->startPairing(), lcAuth, "pairing"); },
        m_views);
    m_views->addWidget(m_errorView);
    m_views->setCurrentWidget(m_errorView);
}

// The countdown label is not touched here; it follows expiryChanged through followExpiry and the
// timer.
void PairingScreen::render() {
    const QString& error = m_controller->errorMessage();
    switch (m_controller->state()) {
    case PairingState::idle:
    case PairingState::starting:
        m_progressText->setText(tr("Starting activation..."));
        m_views->setCurrentWidget(m_progressView);
        break;
    case PairingState::waitingApproval:
        // The code is formatted on every render in this state, so a new code from a later attempt
        // replaces the old one.
        m_codeLabel->setText(_formatCode(m_controller->pairingCode()));
        m_views->setCurrentWidget(m_waitingView);
        break;
    case PairingState::claiming:
        m_progressText->setText(tr("Retrieving credentials..."));
        m_views->setCurrentWidget(m_progressView);
        break;
    case PairingState::completed:
        // Storing the credentials can still fail after a successful claim.
        if (!error.isEmpty()) {
            showError(error);
        } else {
            m_views->setCurrentWidget(m_completedView);
        }
        break;
    case PairingState::rejected:
        showError(tr("Activation rejected by administrator."));
        break;
    case PairingState::expired:
        showError(tr("Activation code expired."));
        break;
    case PairingState::error:
        showError(error);
        break;
    }
}

// Stopping first means a cleared expiry leaves the timer off. The immediate update fills the label
// without waiting one second for the first tick.
void PairingScreen::followExpiry() {
    m_countdownTimer->stop();
    if (m_controller->expiry()) {
        updateCountdown();
        m_countdownTimer->start();
    }
}

void PairingScreen::updateCountdown() {
    const auto& expiry = m_controller->expiry();
    if (!expiry) {
        return;
    }
    // msecsTo turns negative once the expiry has passed, and the next line clamps that to 0.
    const qint64 ms = service<Clock>().nowUtc().msecsTo(*expiry);
    // Integer division truncates: 90 500 ms left shows 90 s, "1:30", in grey, while 29 999 ms
    // shows 29 s, "0:29", in red because it is below redBelowSeconds (30).
    m_countdown = ms > 0 ? int(ms / 1000) : 0;
    m_countdownLabel->setText(formatCountdown(m_countdown));
    const QColor colour =
        m_countdown >= redBelowSeconds ? QColor(Qt::gray) : QColor(0xD3, 0x2F, 0x2F);
    m_countdownLabel->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
}
