/*
 * Declares the state holder behind the pairing screen. startPairing runs as a coroutine and
 * updates the state, code, error text and expiry. It emits changed or expiryChanged so a view can
 * read them again through the getters. The service for the attempt in progress is held through a
 * shared pointer, and its progress is followed with followService.
 */
#pragma once

#include "orrin_shared/src/auth/pairing_state.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <memory>
#include <optional>

class PairingService;

// Runs pairing attempts for the pairing screen and exposes their progress.
class PairingController : public QObject {
    Q_OBJECT
public:
    static constexpr const char* defaultPairingUrl = "http://127.0.0.1:7001";
    static constexpr const char* appSlug = "corvane";

    explicit PairingController(QObject* parent = nullptr);
    // Closing the controller stops the attempt still running.
    ~PairingController() override;

    PairingState state() const { return m_state; }
    const QString& pairingCode() const { return m_pairingCode; }
    const QString& errorMessage() const { return m_errorMessage; }
    const std::optional<QDateTime>& expiry() const { return m_expiry; }
    PairingService* currentService() const { return m_service.get(); }

    QCoro::Task<> startPairing();

Q_SIGNALS:
    void changed();
    void expiryChanged();

private:
    void followService(PairingService& service);
    void setErrorMessage(const QString& message);

    PairingState m_state = PairingState::idle;
    QString m_pairingCode;
    QString m_errorMessage;
    // Empty while no expiry is known; the screen keeps its countdown timer stopped in that case.
    std::optional<QDateTime> m_expiry;
    std::shared_ptr<PairingService> m_service;
};
