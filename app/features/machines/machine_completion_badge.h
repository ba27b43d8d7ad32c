#pragma once

#include "core/models/completion_level.h"
#include "core/widgets/level_badge.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>

#include "models/machine.h"

enum class SerialIssue { none, duplicate, temporary };

// "uid:..." is temporary; any other serial with ":" is a duplicate.
SerialIssue getSerialIssue(const QString& serialNumber);

bool hasMachineOrphanedClient(const Machine& machine, const QSet<QString>& activeClientIds);
bool hasMachineOrphanedLocation(const Machine& machine, const QSet<QString>& activeLocationSlugs);
bool hasMachineOrphanedType(const Machine& machine, const QSet<QString>& activeTypeNames);

// Whether the machine has no real location / no real type.
bool isMachineLocationMissing(const Machine& machine);
bool isMachineTypeMissing(const Machine& machine);

// "Location missing" when the machine has no real location.
QStringList getMachineFrictionIssues(const Machine& machine);
// "Type missing" when the machine has no real type.
QStringList getMachineComfortIssues(const Machine& machine);

// Everything a machine's badge row is checked against, built once per load: the active
// reference sets, every client's name, and the duplicate groups of the active machines.
class MachineBadgeContext {
public:
    MachineBadgeContext(const QList<Machine>& activeMachines, QSet<QString> activeClientIds,
                        QSet<QString> activeTypeNames, QSet<QString> activeLocationSlugs,
                        QHash<QString, QString> clientNames);

    const QSet<QString>& activeClientIds() const { return m_activeClientIds; }
    const QSet<QString>& activeTypeNames() const { return m_activeTypeNames; }
    const QSet<QString>& activeLocationSlugs() const { return m_activeLocationSlugs; }

    // "Duplicates:" and one sorted line per other machine of the same group.
    QString duplicateTooltip(const Machine& machine) const;

    // The texts of the badges, translated once for the whole list.
    struct Texts {
        QString duplicates, temporary, clientDeleted, locationMissing, locationDeleted, typeMissing,
            typeDeleted;
    };
    const Texts& texts() const { return m_texts; }

private:
    Texts m_texts;
    QList<Machine> m_machines; // shared with the caller's list, not copied
    QSet<QString> m_activeClientIds;
    QSet<QString> m_activeTypeNames;
    QSet<QString> m_activeLocationSlugs;
    QHash<QString, QString> m_clientNames;
    QHash<QString, QList<qsizetype>> m_groups; // base serial to machine positions
};

// The critical, friction and comfort badges of one machine; empty without issues.
BadgeRow machineBadgeRow(const Machine& machine, const MachineBadgeContext& context);

// The badges shown on a machine row.
class MachineCompletionBadges : public BadgeRowWidget {
    Q_OBJECT
public:
    MachineCompletionBadges(const Machine& machine, const MachineBadgeContext& context,
                            QWidget* parent = nullptr);

    // Text before the last ":", or the whole serial.
    static QString _baseSerial(const QString& serialNumber);
};
