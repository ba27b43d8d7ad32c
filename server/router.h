#pragma once

#include "http_request.h"
#include "http_response.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// Maps a method and a path to a handler. Patterns are segments under a prefix, with "{name}"
// for a placeholder that matches exactly one non-empty segment. Handlers refuse requests by
// throwing RequestError; anything else thrown becomes a 500, so no request crashes the server.
class Router {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;
    // Runs before routing; an answer stops the request there (used for the bearer key).
    using Guard = std::function<std::optional<HttpResponse>(const HttpRequest&)>;

    explicit Router(QString prefix = {});

    void add(const QString& method, const QString& pattern, Handler handler);
    void setGuard(Guard guard);

    HttpResponse dispatch(HttpRequest request) const;

private:
    struct Route {
        QString method;
        QStringList segments;
        Handler handler;
    };

    static bool matches(const Route& route, const QStringList& segments, QStringList* params);

    QString m_prefix;
    std::vector<Route> m_routes;
    Guard m_guard;
};
