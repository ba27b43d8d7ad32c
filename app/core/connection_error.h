#pragma once

#include "core/errors.h"

#include <QString>
#include <exception>

// Which way the server could not be reached.
enum class ConnectionErrorType {
    // This computer has no usable network: no route, no name resolution.
    noNetwork,
    // The network works but the server does not answer or refuses.
    serverUnavailable,
};

// "ConnectionErrorType.noNetwork", ...
QString toText(ConnectionErrorType type);

// True when `error` means the server could not be reached: a socket or HTTP protocol failure
// of the HTTP client, or a text form naming one. None is not a connection error.
bool isConnectionError(const std::exception* error);
bool isConnectionError(const std::exception_ptr& error);

// Only meaningful for errors isConnectionError accepted; a refused connection reads as
// serverUnavailable.
ConnectionErrorType _detectErrorType(const std::exception& error);
ConnectionErrorType _detectErrorType(const std::exception_ptr& error);

// The text form of a stored error; empty for none or an error of no known kind.
QString errorText(const std::exception_ptr& error);
