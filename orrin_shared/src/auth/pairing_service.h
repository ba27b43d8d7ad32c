#pragma once

#include "core/network/http_client.h"
#include "orrin_shared/src/auth/pairing_models.h"
#include "orrin_shared/src/auth/pairing_state.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <optional>

class Clock;

// One pairing attempt against the pairing server: open a session, poll its status until
// an administrator decides or the code expires, then claim the credentials.
class PairingService : public QObject {
    Q_OBJECT
public:
    static constexpr int pollIntervalMs = 2500;

    PairingService(QString baseUrl, QString appSlug, Clock& clock, QObject* parent = nullptr);
    ~PairingService() override;

    QCoro::Task<PairingClaimResult> performFullPairing();
    // Stops the attempt: no more polls, the attempt fails with "Cancelled", state idle.
    void cancel();

    PairingState state() const { return m_state; }
    const std::optional<PairingStartResult>& startResult() const { return m_startResult; }
    void setStateListener(std::function<void(PairingState)> listener);

    QCoro::Task<> _startSession();
    QCoro::Task<QString> _pollUntilResolved();
    QCoro::Task<PairingClaimResult> _claimCredentials();

Q_SIGNALS:
    // The final status became known, or the attempt was cancelled.
    void _pollingEnded();

private:
    void _setState(PairingState state);
    QCoro::Task<> _poll(QUrl statusUrl);
    void _resolve(const QString& status);
    void _stopTimer();
    void _throwIfCancelled() const;

    QString m_baseUrl;
    QString m_appSlug;
    Clock& m_clock;
    HttpClient m_http;
    PairingState m_state = PairingState::idle;
    std::optional<PairingStartResult> m_startResult;
    QPointer<QTimer> m_pollTimer;
    std::optional<QString> m_finalStatus;
    bool m_attemptPending = false;
    bool m_cancelled = false;
    std::function<void(PairingState)> m_stateListener;
};
