#pragma once

#include "core/models/completion_level.h"
#include "core/widgets/level_badge.h"

#include <QStringList>

struct Client;

bool hasClientFrictionIssues(const Client& client);
bool hasClientComfortIssues(const Client& client);

// "GPS" when a coordinate is missing (a coordinate of 0 is present).
QStringList getClientFrictionIssues(const Client& client);
// Phone, then e-mail, when absent or empty, in the current language.
QStringList getClientComfortIssues(const Client& client);
// The friction badge then the comfort badge, each only when it has entries.
BadgeRow clientBadgeRow(const Client& client);

// The badges shown at the end of a client row.
class ClientCompletionBadges : public BadgeRowWidget {
    Q_OBJECT
public:
    explicit ClientCompletionBadges(const Client& client, QWidget* parent = nullptr);
};
