/*
 * Sorts a client's missing data into two levels: friction for a missing coordinate, and comfort
 * for a missing phone or e-mail. The has* predicates feed the dashboard totals, the get* lists
 * name each gap, and clientBadgeRow turns both lists into the badge row the widget shows.
 */
#include "features/clients/client_completion.h"

#include "models/client.h"

#include <QCoreApplication>

namespace {

// A missing value and an empty string count the same, so "" is as incomplete as no phone at all.
bool isAbsentOrEmpty(const std::optional<QString>& text) {
    return !text || text->isEmpty();
}

} // namespace

bool hasClientFrictionIssues(const Client& client) {
    // Tests presence only, so either coordinate on its own being absent is enough.
    return !client.latitude || !client.longitude;
}

bool hasClientComfortIssues(const Client& client) {
    return isAbsentOrEmpty(client.phoneNumber) || isAbsentOrEmpty(client.email);
}

QStringList getClientFrictionIssues(const Client& client) {
    return hasClientFrictionIssues(client) ? QStringList{QStringLiteral("GPS")} : QStringList{};
}

QStringList getClientComfortIssues(const Client& client) {
    QStringList issues;
    if (isAbsentOrEmpty(client.phoneNumber)) {
        issues.append(QCoreApplication::translate("ClientIssues", "Phone"));
    }
    if (isAbsentOrEmpty(client.email)) {
        issues.append(QCoreApplication::translate("ClientIssues", "Email"));
    }
    return issues;
}

BadgeRow clientBadgeRow(const Client& client) {
    BadgeRow row;
    appendBadge(row, CompletionLevel::friction, getClientFrictionIssues(client));
    appendBadge(row, CompletionLevel::comfort, getClientComfortIssues(client));
    return row;
}

ClientCompletionBadges::ClientCompletionBadges(const Client& client, QWidget* parent)
    : BadgeRowWidget(clientBadgeRow(client), parent) {}
