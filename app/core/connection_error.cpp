/*
 * Decides whether a failure means the server could not be reached, and whether that is a missing
 * network or a server that does not answer. Each rule works on a live exception or on a stored
 * std::exception_ptr. The exception_ptr overloads rethrow through withException and call the
 * reference overloads, so both forms follow the same rules. A TransportException of socket or
 * protocol kind is accepted at once; anything else is judged by fixed phrases in its text form.
 */
#include "core/connection_error.h"

#include "core/errors.h"
#include "core/network/transport_error.h"

#include <QStringList>

namespace {

// Runs `use` on the stored exception, or returns `fallback` when there is none or it is
// not a std::exception.
template <typename T, typename Use>
T withException(const std::exception_ptr& error, T fallback, Use use) {
    if (!error) {
        return fallback;
    }
    try {
        // Rethrowing is the only way to reach the object held by an exception_ptr.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return use(e);
    } catch (...) {
        return fallback;
    }
}

bool containsAny(const QString& text, const QStringList& phrases) {
    return std::any_of(phrases.cbegin(), phrases.cend(),
                       [&](const QString& phrase) { return text.contains(phrase); });
}

} // namespace

QString toText(ConnectionErrorType type) {
    return type == ConnectionErrorType::noNetwork
               ? QStringLiteral("ConnectionErrorType.noNetwork")
               : QStringLiteral("ConnectionErrorType.serverUnavailable");
}

bool isConnectionError(const std::exception* error) {
    if (!error) {
        return false;
    }
    // A TransportException of kind other is not accepted here, but the phrase test below can still
    // accept it through its detail text.
    if (const auto* transport = dynamic_cast<const TransportException*>(error)) {
        if (transport->kind() == TransportException::Kind::socket ||
            transport->kind() == TransportException::Kind::protocol) {
            return true;
        }
    }
    // This match is case-sensitive, while _detectErrorType lowers the text and uses lowercase
    // phrases.
    static const QStringList phrases = {
        QStringLiteral("SocketException"),        QStringLiteral("Connection refused"),
        QStringLiteral("Network is unreachable"), QStringLiteral("No route to host"),
        QStringLiteral("Failed host lookup"),
    };
    return containsAny(errorText(*error), phrases);
}

bool isConnectionError(const std::exception_ptr& error) {
    return withException(error, false,
                         [](const std::exception& e) { return isConnectionError(&e); });
}

ConnectionErrorType _detectErrorType(const std::exception& error) {
    static const QStringList phrases = {
        QStringLiteral("network is unreachable"), QStringLiteral("no route to host"),
        QStringLiteral("no address associated"),  QStringLiteral("failed host lookup"),
        QStringLiteral("getaddrinfo failed"),
    };
    // Example: "SocketException: Network is unreachable (…)" lowers to text containing "network is
    // unreachable" and gives noNetwork. "SocketException: Connection refused (…)" matches no
    // phrase and gives serverUnavailable.
    return containsAny(errorText(error).toLower(), phrases)
               ? ConnectionErrorType::noNetwork
               : ConnectionErrorType::serverUnavailable;
}

ConnectionErrorType _detectErrorType(const std::exception_ptr& error) {
    return withException(error, ConnectionErrorType::serverUnavailable,
                         [](const std::exception& e) { return _detectErrorType(e); });
}

QString errorText(const std::exception_ptr& error) {
    return withException(error, QString(), [](const std::exception& e) { return errorText(e); });
}
