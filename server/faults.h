#pragma once

#include "http_request.h"
#include "http_response.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Injected faults for tests and demonstrations: a delay before every answer, forced statuses
// and invalid JSON bodies on chosen paths. Paths are matched as received (percent-encoded).
class Faults {
public:
    // Rules "METHOD PATH-REGEX=STATUS" (METHOD may be "*") and path expressions. Throws
    // std::invalid_argument with a readable message on a bad rule.
    Faults(int latencyMs, const QStringList& failRules, const QStringList& malformedPaths);
    Faults() = default;

    int latencyMs() const { return m_latencyMs; }
    std::optional<HttpResponse> intercept(const HttpRequest& request) const;

private:
    struct FailRule {
        QString method;
        QRegularExpression path;
        int status;
    };

    static QRegularExpression compile(const QString& pattern, const QString& rule);

    int m_latencyMs = 0;
    std::vector<FailRule> m_failRules;
    std::vector<QRegularExpression> m_malformed;
};
