/*
 * Runs device pairing and publishes its progress. startPairing builds a new PairingService for
 * each attempt, detaches the previous attempt's listener and follows the new one, so the state,
 * code and expiry come only from the latest attempt. After a successful claim it stores the
 * employee name, awaits storing the API key, updates AuthController and replaces the route with
 * the dashboard. Failures become an error message. The destructor detaches and cancels the current
 * service.
 */
#include "features/auth/pairing_controller.h"

#include "core/env_file.h"
#include "core/platform/clock.h"
#include "core/platform/preferences.h"
#include "core/router.h"
#include "core/service_registry.h"
#include "features/auth/auth_controller.h"
#include "orrin_shared/src/auth/pairing_exception.h"
#include "orrin_shared/src/auth/pairing_service.h"
#include "services/api_service.h"

#include <QPointer>

PairingController::PairingController(QObject* parent) : QObject(parent) {}

PairingController::~PairingController() {
    if (m_service) {
        // The listener captures this, so it is detached before cancel can trigger any state
        // change.
        m_service->setStateListener({});
        m_service->cancel();
    }
}

void PairingController::setErrorMessage(const QString& message) {
    m_errorMessage = message;
    Q_EMIT changed();
}

void PairingController::followService(PairingService& service) {
    service.setStateListener([this, &service](PairingState state) {
        m_state = state;
        const auto& start = service.startResult();
        m_pairingCode = start ? start->pairingCode : QString();
        const std::optional<QDateTime> expiry =
            start ? std::optional<QDateTime>(start->expiresAt) : std::nullopt;
        // changed fires on every state change, expiryChanged only when the expiry actually
        // differs.
        const bool expiryMoved = expiry != m_expiry;
        m_expiry = expiry;
        Q_EMIT changed();
        if (expiryMoved) {
            Q_EMIT expiryChanged();
        }
    });
}

QCoro::Task<> PairingController::startPairing() {
    setErrorMessage(QString());
    // ZRW_BASE_URL from the env file overrides the default pairing URL.
    const QString baseUrl = service<EnvFile>().valueOr(QStringLiteral("ZRW_BASE_URL"),
                                                       QString::fromLatin1(defaultPairingUrl));
    // The attempt keeps its service alive until it ends, even if a retry replaces it.
    auto attempt =
        std::make_shared<PairingService>(baseUrl, QString::fromLatin1(appSlug), service<Clock>());
    if (m_service) {
        // The old attempt's listener is removed so its late state changes cannot overwrite the new
        // attempt's fields.
        m_service->setStateListener({});
    }
    m_service = attempt;
    followService(*attempt);
    QPointer<PairingController> self(this);
    try {
        const PairingClaimResult claim = co_await attempt->performFullPairing();
        // If the controller was destroyed during pairing, nothing is stored.
        if (!self) {
            co_return;
        }
        const QString nameKey = QString::fromLatin1(AuthController::employeeNameKey);
        service<Preferences>().setString(nameKey, claim.employeeName);
        try {
            co_await service<ApiService>().setApiKey(claim.apiKey);
        } catch (...) {
            // Half-stored credentials would open a dashboard that cannot reach the server.
            service<Preferences>().remove(nameKey);
            // The rethrow lets the handlers below turn a PairingException or std::exception into
            // an error message.
            throw;
        }
        if (!self) {
            co_return;
        }
        service<AuthController>().setEmployeeName(claim.employeeName);
        // replaceAll leaves the dashboard as the only history entry.
        service<Router>().replaceAll(QStringLiteral("/dashboard"));
    } catch (const PairingException& e) {
        if (self) {
            setErrorMessage(e.message());
        }
    } catch (const std::exception& e) {
        if (self) {
            setErrorMessage(errorText(e));
        }
    }
}
