/*
 * Parses the fault rules once into compiled expressions and answers requests with them before
 * normal routing. The constructor validates every rule and throws std::invalid_argument quoting
 * the offending text. intercept then tries the forced-status rules in the order given, then the
 * malformed-body paths, and returns the first match.
 */
#include "faults.h"

#include <stdexcept>

namespace {

std::invalid_argument invalid(const QString& message) {
    return std::invalid_argument(message.toStdString());
}

} // namespace

QRegularExpression Faults::compile(const QString& pattern, const QString& rule) {
    QRegularExpression expression(pattern);
    if (!expression.isValid()) {
        throw invalid(QStringLiteral("invalid path expression in \"%1\": %2")
                          .arg(rule, expression.errorString()));
    }
    return expression;
}

Faults::Faults(int latencyMs, const QStringList& failRules, const QStringList& malformedPaths)
    : m_latencyMs(latencyMs) {
    if (latencyMs < 0) {
        throw invalid(QStringLiteral("--latency-ms must not be negative"));
    }
    for (const QString& rule : failRules) {
        // The method ends at the first space and the status starts after the last '=', so the path
        // expression may itself hold '='. For "GET /a=b=500", space is 3 and equals is 8, giving
        // path "/a=b" and status 500.
        const qsizetype space = rule.indexOf(QLatin1Char(' '));
        const qsizetype equals = rule.lastIndexOf(QLatin1Char('='));
        // This refuses a rule with nothing before the space, an empty path between the space and
        // '=', or no '=' at all, since lastIndexOf then gives -1.
        if (space <= 0 || equals <= space + 1) {
            throw invalid(
                QStringLiteral("--fail \"%1\" is not of the form \"METHOD PATH-REGEX=STATUS\"")
                    .arg(rule));
        }
        bool isNumber = false;
        const int status = rule.mid(equals + 1).trimmed().toInt(&isNumber);
        if (!isNumber || status < 100 || status > 599) {
            throw invalid(
                QStringLiteral("--fail \"%1\": the status must be a number from 100 to 599")
                    .arg(rule));
        }
        // The method is upper-cased so that "get" matches the upper-case names that HttpRequest
        // produces.
        const QString method = rule.left(space).toUpper();
        const QString path = rule.mid(space + 1, equals - space - 1).trimmed();
        m_failRules.push_back({method, compile(path, rule), status});
    }
    for (const QString& path : malformedPaths) {
        m_malformed.push_back(compile(path, path));
    }
}

std::optional<HttpResponse> Faults::intercept(const HttpRequest& request) const {
    for (const FailRule& rule : m_failRules) {
        // The expression is unanchored, so it matches anywhere in the path unless it is written
        // with ^ and $.
        if ((rule.method == QLatin1String("*") || rule.method == request.method) &&
            rule.path.match(request.path).hasMatch()) {
            return HttpResponse::error(rule.status, QStringLiteral("Injected failure (--fail)"));
        }
    }
    for (const QRegularExpression& path : m_malformed) {
        if (path.match(request.path).hasMatch()) {
            HttpResponse response;
            response.contentType = "application/json";
            // The body is cut off mid-array so it cannot parse, and the status keeps its default
            // 200.
            response.body = R"({"injected": "malformed", "items": [1, 2,)";
            return response;
        }
    }
    return std::nullopt;
}
