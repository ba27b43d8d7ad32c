/*
 * Matches each request against routes kept in the order they were added. A pattern is split into
 * segments once, at registration, with the prefix in front of it, and compared with the request's
 * segments on each dispatch. The first route matching both the path and the method runs.
 * Exceptions thrown by the guard or by a handler are turned into an error response.
 */
#include "router.h"

#include "request_error.h"

#include <exception>

Router::Router(QString prefix) : m_prefix(std::move(prefix)) {}

void Router::add(const QString& method, const QString& pattern, Handler handler) {
    // The prefix is joined to the pattern before splitting, so patterns are written without it.
    m_routes.push_back({method, HttpRequest::splitPath(m_prefix + pattern), std::move(handler)});
}

void Router::setGuard(Guard guard) {
    m_guard = std::move(guard);
}

bool Router::matches(const Route& route, const QStringList& segments, QStringList* params) {
    // Counts must be equal, so a placeholder stands for exactly one segment and never for none or
    // several.
    if (route.segments.size() != segments.size()) {
        return false;
    }
    QStringList captured;
    for (qsizetype i = 0; i < segments.size(); ++i) {
        const QString& expected = route.segments.at(i);
        // Only a whole segment in braces is a placeholder. The name between the braces is not
        // used; handlers read values by position, in pattern order.
        if (expected.startsWith(QLatin1Char('{')) && expected.endsWith(QLatin1Char('}'))) {
            if (segments.at(i).isEmpty()) {
                return false;
            }
            captured.append(segments.at(i));
        } else if (expected != segments.at(i)) {
            return false;
        }
    }
    *params = captured;
    return true;
}

HttpResponse Router::dispatch(HttpRequest request) const {
    try {
        // The guard runs before matching, so a refused request gets the guard's answer even for an
        // unknown path.
        if (m_guard) {
            if (std::optional<HttpResponse> refused = m_guard(request)) {
                return *refused;
            }
        }
        bool pathKnown = false;
        for (const Route& route : m_routes) {
            QStringList params;
            if (!matches(route, request.segments, &params)) {
                continue;
            }
            // A path that matches under another method gives 405 rather than 404.
            pathKnown = true;
            if (route.method == request.method) {
                request.params = params;
                return route.handler(request);
            }
        }
        if (pathKnown) {
            return HttpResponse::error(
                405,
                QStringLiteral("Method %1 not allowed on %2").arg(request.method, request.path));
        }
        return HttpResponse::error(
            404, QStringLiteral("No such endpoint: %1 %2").arg(request.method, request.path));
    } catch (const RequestError& error) {
        return HttpResponse::error(error.status(), error.message());
    } catch (const std::exception& error) {
        return HttpResponse::error(
            500, QStringLiteral("Internal server error: %1").arg(QString::fromUtf8(error.what())));
    }
}
