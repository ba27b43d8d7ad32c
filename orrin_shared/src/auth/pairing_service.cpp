/*
 * PairingService runs one pairing attempt in order: it posts a start request, polls the session
 * status on a timer until a final status arrives or the code's expiry passes, then claims the
 * credentials with the session's claim token. Each step goes through _setState, which also calls
 * the optional listener. Timer ticks start detached _poll coroutines. _resolve keeps the first
 * final status and emits _pollingEnded, which wakes the waiting _pollUntilResolved. cancel sets
 * m_cancelled and emits the same signal, so each await point in performFullPairing rechecks with
 * _throwIfCancelled.
 */
#include "orrin_shared/src/auth/pairing_service.h"

#include "core/platform/clock.h"
#include "orrin_shared/src/auth/pairing_exception.h"
#include "orrin_shared/src/orrin_logging.h"

#include <QCoroSignal>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QByteArray jsonContentType = QByteArrayLiteral("application/json");

// Throws FormatException naming `what` when the body does not parse, or when its top level is an
// array or a scalar; otherwise returns the top-level object.
QJsonObject decodeObject(const QByteArray& body, const char* what) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        throw FormatException(
            QStringLiteral("%1: the body is not a JSON object").arg(QLatin1String(what)));
    }
    return document.object();
}

// Builds a POST with a compact JSON body and a Content-Type header as its only header; the URL is
// parsed in QUrl's default tolerant mode.
HttpRequest jsonPost(const QString& url, const QJsonObject& body) {
    HttpRequest request;
    request.method = "POST";
    request.url = QUrl(url);
    request.headers = {{"Content-Type", jsonContentType}};
    request.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
    return request;
}

} // namespace

// Indexes the array by the enum's integer value, so the names must stay in declaration order;
// waitingApproval (2) gives "PairingState.waitingApproval".
QString toText(PairingState state) {
    static const char* names[] = {"idle",      "starting", "waitingApproval", "claiming",
                                  "completed", "rejected", "expired",         "error"};
    return QStringLiteral("PairingState.") + QLatin1String(names[int(state)]);
}

PairingService::PairingService(QString baseUrl, QString appSlug, Clock& clock, QObject* parent)
    : QObject(parent), m_baseUrl(std::move(baseUrl)), m_appSlug(std::move(appSlug)),
      m_clock(clock) {}

PairingService::~PairingService() {
    _stopTimer();
}

void PairingService::setStateListener(std::function<void(PairingState)> listener) {
    m_stateListener = std::move(listener);
}

// The state is stored before the listener runs, so a listener that reads state() sees the new
// value.
void PairingService::_setState(PairingState state) {
    m_state = state;
    if (m_stateListener) {
        m_stateListener(state);
    }
}

// Deleting the timer clears the QPointer, so a second call, or the one in the destructor after an
// attempt ended, does nothing.
void PairingService::_stopTimer() {
    if (m_pollTimer) {
        m_pollTimer->stop();
        delete m_pollTimer;
    }
}

void PairingService::_throwIfCancelled() const {
    if (m_cancelled) {
        throw PairingException(QStringLiteral("Cancelled"));
    }
}

// m_cancelled is reset first so that an earlier cancel does not fail this attempt. Each await is
// followed by _throwIfCancelled because cancel can run while the coroutine is suspended. Any
// status other than APPROVED or REJECTED, EXPIRED included, ends in the expired state.
QCoro::Task<PairingClaimResult> PairingService::performFullPairing() {
    m_attemptPending = true;
    m_cancelled = false;
    try {
        _setState(PairingState::starting);
        co_await _startSession();
        _throwIfCancelled();
        _setState(PairingState::waitingApproval);
        const QString status = co_await _pollUntilResolved();
        _throwIfCancelled();
        if (status == QLatin1String("APPROVED")) {
            _setState(PairingState::claiming);
            PairingClaimResult result = co_await _claimCredentials();
            _throwIfCancelled();
            _setState(PairingState::completed);
            m_attemptPending = false;
            _stopTimer();
            co_return result;
        }
        if (status == QLatin1String("REJECTED")) {
            _setState(PairingState::rejected);
            throw PairingException(QStringLiteral("Session rejected by admin"));
        }
        _setState(PairingState::expired);
        throw PairingException(QStringLiteral("Session expired"));
    } catch (...) {
        // A cancelled attempt stays idle; any other failure ends in error unless the
        // administrator or the clock already decided.
        if (!m_cancelled && m_state != PairingState::rejected && m_state != PairingState::expired) {
            _setState(PairingState::error);
        }
        m_attemptPending = false;
        _stopTimer();
        // Rethrows the original exception, "Cancelled" included, to the caller after the state and
        // timer have been settled.
        throw;
    }
}

// The timer stops first so that no new poll starts. The signal is emitted only while an attempt is
// pending, to wake _pollUntilResolved, which then throws "Cancelled". The state becomes idle even
// when nothing was pending.
void PairingService::cancel() {
    _stopTimer();
    if (m_attemptPending) {
        m_attemptPending = false;
        m_cancelled = true;
        Q_EMIT _pollingEnded();
    }
    _setState(PairingState::idle);
}

// Only 201 counts as success; any other status throws with the status code and the body text. On
// success m_startResult is replaced, and later polls and the claim read it.
QCoro::Task<> PairingService::_startSession() {
    const QJsonObject body{{QStringLiteral("app_slug"), m_appSlug}};
    HttpRequest request =
        jsonPost(m_baseUrl + QStringLiteral("/api/v1/pairing/sessions/start"), body);
    const HttpResponse response = co_await m_http.send(std::move(request));
    if (response.status != 201) {
        throw PairingException(QStringLiteral("Failed to start pairing session: %1 %2")
                                   .arg(response.status)
                                   .arg(QString::fromUtf8(response.body)));
    }
    m_startResult = PairingStartResult::fromJson(decodeObject(response.body, "PairingStartResult"));
}

QCoro::Task<QString> PairingService::_pollUntilResolved() {
    // The identifier goes into the path as one encoded segment: it comes from the network.
    const QUrl statusUrl(
        m_baseUrl + QStringLiteral("/api/v1/pairing/sessions/") +
            QString::fromLatin1(QUrl::toPercentEncoding(m_startResult->sessionId)) +
            QStringLiteral("/status"),
        QUrl::StrictMode);
    // Clears the previous attempt's final status so that a stale one cannot end this attempt's
    // polling at once.
    m_finalStatus.reset();
    _stopTimer();
    m_pollTimer = new QTimer(this);
    m_pollTimer->setInterval(pollIntervalMs);
    connect(m_pollTimer, &QTimer::timeout, this, [this, statusUrl] { _poll(statusUrl); });
    m_pollTimer->start();
    // The first poll runs now instead of after pollIntervalMs. If it resolves synchronously, for
    // example because the expiry has already passed, m_finalStatus is already set and the wait
    // below is skipped.
    _poll(statusUrl);
    if (!m_finalStatus && !m_cancelled) {
        co_await qCoro(this, &PairingService::_pollingEnded);
    }
    _stopTimer();
    _throwIfCancelled();
    co_return *m_finalStatus;
}

void PairingService::_resolve(const QString& status) {
    if (m_finalStatus || m_cancelled) {
        return; // the first final status wins
    }
    m_finalStatus = status;
    Q_EMIT _pollingEnded();
}

// Each timer tick starts a new coroutine, so a slow request can overlap the next tick; _resolve
// keeps only the first final status. Expiry is checked against the local clock before each
// request, so it is detected even while the server cannot be reached.
QCoro::Task<> PairingService::_poll(QUrl statusUrl) {
    if (m_finalStatus || m_cancelled) {
        co_return;
    }
    if (m_clock.nowUtc() > m_startResult->expiresAt) {
        _resolve(QStringLiteral("EXPIRED"));
        co_return;
    }
    // The QPointer shows whether the service was destroyed while the request was awaited.
    QPointer<PairingService> self(this);
    try {
        HttpRequest request;
        request.url = statusUrl;
        const HttpResponse response = co_await m_http.send(request);
        if (!self) {
            co_return;
        }
        // A non-200 answer is only logged; the next tick tries again.
        if (response.status != 200) {
            qCDebug(lcPairing).noquote()
                << QStringLiteral("[PairingService] Poll error: %1").arg(response.status);
            co_return;
        }
        const QJsonValue status =
            decodeObject(response.body, "status").value(QLatin1String("status"));
        if (!status.isString()) {
            throw FormatException(QStringLiteral("status: \"status\" must be a text"));
        }
        const QString text = status.toString();
        // Any other status leaves polling running.
        if (text == QLatin1String("APPROVED") || text == QLatin1String("REJECTED") ||
            text == QLatin1String("EXPIRED")) {
            _resolve(text);
        }
    } catch (const std::exception& e) {
        if (self) {
            qCDebug(lcPairing).noquote()
                << QStringLiteral("[PairingService] Poll exception: %1").arg(errorText(e));
        }
    }
}

// Posts the claim token to the session's claim path; a non-200 answer throws with the status code
// and the body text.
QCoro::Task<PairingClaimResult> PairingService::_claimCredentials() {
    const QJsonObject body{{QStringLiteral("claim_token"), m_startResult->claimToken}};
    const QString url = m_baseUrl + QStringLiteral("/api/v1/pairing/sessions/") +
                        QString::fromLatin1(QUrl::toPercentEncoding(m_startResult->sessionId)) +
                        QStringLiteral("/claim");
    // The empty URL is replaced on the next line by a strictly parsed one whose session id segment
    // is percent-encoded.
    HttpRequest request = jsonPost(QString(), body);
    request.url = QUrl(url, QUrl::StrictMode);
    const HttpResponse response = co_await m_http.send(request);
    if (response.status != 200) {
        throw PairingException(QStringLiteral("Failed to claim credentials: %1 %2")
                                   .arg(response.status)
                                   .arg(QString::fromUtf8(response.body)));
    }
    co_return PairingClaimResult::fromJson(decodeObject(response.body, "PairingClaimResult"));
}
