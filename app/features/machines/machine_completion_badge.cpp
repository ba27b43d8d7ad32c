/*
 * Sorts a machine's data problems into three badge levels. Critical covers temporary or duplicate
 * serials and deleted clients, friction a missing or deleted location, and comfort a missing or
 * deleted type. MachineBadgeContext is built once from the active machines and the reference data:
 * it translates the texts and groups machines by base serial, so each row's duplicate tooltip is a
 * hash lookup. machineBadgeRow reads that context for each machine, and MachineCompletionBadges
 * only wraps its result in a widget.
 */
#include "features/machines/machine_completion_badge.h"

#include "models/machine.h"

#include <QCoreApplication>

namespace {

// Every check below treats absent and empty values alike.
bool isAbsentOrEmpty(const std::optional<QString>& text) {
    return !text || text->isEmpty();
}

// Set, not empty, not the reserved default, and unknown to a non-empty active set.
bool isOrphaned(const std::optional<QString>& reference, QLatin1String reserved,
                const QSet<QString>& active) {
    // With an empty active set, no reference counts as orphaned.
    return !isAbsentOrEmpty(reference) && *reference != reserved && !active.isEmpty() &&
           !active.contains(*reference);
}

// These reserved defaults count as missing, not as deleted.
const QLatin1String defaultLocation("site:default");
const QLatin1String defaultType("type:default");

} // namespace

SerialIssue getSerialIssue(const QString& serialNumber) {
    // Checked before the colon rule, so "uid:42" is temporary; "A1:2" is a duplicate and "A1" has
    // no issue.
    if (serialNumber.startsWith(QLatin1String("uid:"))) {
        return SerialIssue::temporary;
    }
    if (serialNumber.contains(QLatin1Char(':'))) {
        return SerialIssue::duplicate;
    }
    return SerialIssue::none;
}

bool hasMachineOrphanedClient(const Machine& machine, const QSet<QString>& activeClientIds) {
    return isOrphaned(machine.customerId, QLatin1String(), activeClientIds);
}

bool hasMachineOrphanedLocation(const Machine& machine, const QSet<QString>& activeLocationSlugs) {
    return isOrphaned(machine.siteLocation, defaultLocation, activeLocationSlugs);
}

bool hasMachineOrphanedType(const Machine& machine, const QSet<QString>& activeTypeNames) {
    return isOrphaned(machine.machineTypeName, defaultType, activeTypeNames);
}

bool isMachineLocationMissing(const Machine& machine) {
    // Missing means absent, empty or the reserved default; a value that is only unknown to the
    // active set is left to the orphan checks.
    return isAbsentOrEmpty(machine.siteLocation) || *machine.siteLocation == defaultLocation;
}

bool isMachineTypeMissing(const Machine& machine) {
    return isAbsentOrEmpty(machine.machineTypeName) || *machine.machineTypeName == defaultType;
}

QStringList getMachineFrictionIssues(const Machine& machine) {
    return isMachineLocationMissing(machine)
               ? QStringList{QCoreApplication::translate("MachineIssues", "Location missing")}
               : QStringList{};
}

QStringList getMachineComfortIssues(const Machine& machine) {
    return isMachineTypeMissing(machine)
               ? QStringList{QCoreApplication::translate("MachineIssues", "Type missing")}
               : QStringList{};
}

MachineBadgeContext::MachineBadgeContext(const QList<Machine>& activeMachines,
                                         QSet<QString> activeClientIds,
                                         QSet<QString> activeTypeNames,
                                         QSet<QString> activeLocationSlugs,
                                         QHash<QString, QString> clientNames)
    : m_machines(activeMachines), m_activeClientIds(std::move(activeClientIds)),
      m_activeTypeNames(std::move(activeTypeNames)),
      m_activeLocationSlugs(std::move(activeLocationSlugs)), m_clientNames(std::move(clientNames)) {
    // Translated once here rather than once for each row.
    m_texts = Texts{
        .duplicates = QCoreApplication::translate("MachineIssues", "Duplicates:"),
        .temporary = QCoreApplication::translate("MachineIssues", "Apply actual serial number"),
        .clientDeleted = QCoreApplication::translate("MachineIssues", "Client deleted"),
        .locationMissing = QCoreApplication::translate("MachineIssues", "Location missing"),
        .locationDeleted = QCoreApplication::translate("MachineIssues", "Location deleted"),
        .typeMissing = QCoreApplication::translate("MachineIssues", "Type missing"),
        .typeDeleted = QCoreApplication::translate("MachineIssues", "Type deleted"),
    };
    // Only bases that a duplicate serial points to need a group: most machines have none.
    for (const Machine& machine : std::as_const(m_machines)) {
        // First pass: one empty group for each base of a duplicate serial.
        if (getSerialIssue(machine.serialNumber) == SerialIssue::duplicate) {
            m_groups.insert(MachineCompletionBadges::_baseSerial(machine.serialNumber), {});
        }
    }
    // The second pass adds every machine whose base matches a group, originals included. Example:
    // [0] "A1", [1] "A1:2", [2] "B7" gives group "A1" = {0, 1}, and B7 joins nothing. The loop is
    // skipped when no group exists.
    for (qsizetype i = 0; i < m_machines.size() && !m_groups.isEmpty(); ++i) {
        const QString& serial = m_machines.at(i).serialNumber;
        const auto group = m_groups.find(MachineCompletionBadges::_baseSerial(serial));
        if (group != m_groups.end()) {
            group->append(i);
        }
    }
}

QString MachineBadgeContext::duplicateTooltip(const Machine& machine) const {
    QStringList lines;
    const auto group =
        m_groups.constFind(MachineCompletionBadges::_baseSerial(machine.serialNumber));
    if (group != m_groups.constEnd()) {
        // Skips every member with the identical serial, the machine itself included.
        for (qsizetype index : *group) {
            const Machine& other = m_machines.at(index);
            if (other.serialNumber == machine.serialNumber) {
                continue;
            }
            QStringList parts;
            if (!isAbsentOrEmpty(other.machineTypeName)) {
                parts.append(*other.machineTypeName);
            }
            if (!isAbsentOrEmpty(other.customerId)) {
                // Falls back to the raw client id when no name is known; a member with neither a
                // type nor a client gives an empty line.
                parts.append(m_clientNames.value(*other.customerId, *other.customerId));
            }
            lines.append(parts.join(QStringLiteral(" – ")));
        }
    }
    lines.sort();
    // The lines are sorted first, then the header is prepended so it stays on top.
    lines.prepend(m_texts.duplicates);
    return lines.join(QLatin1Char('\n'));
}

BadgeRow machineBadgeRow(const Machine& machine, const MachineBadgeContext& context) {
    const MachineBadgeContext::Texts& texts = context.texts();
    QStringList critical;
    // At most one serial issue, since getSerialIssue returns a single value.
    switch (getSerialIssue(machine.serialNumber)) {
    case SerialIssue::duplicate:
        critical.append(context.duplicateTooltip(machine));
        break;
    case SerialIssue::temporary:
        critical.append(texts.temporary);
        break;
    case SerialIssue::none:
        break;
    }
    if (hasMachineOrphanedClient(machine, context.activeClientIds())) {
        critical.append(texts.clientDeleted);
    }
    QStringList friction;
    // The else-if keeps a missing location from also being reported as deleted; the orphan check
    // excludes the reserved default as well.
    if (isMachineLocationMissing(machine)) {
        friction.append(texts.locationMissing);
    } else if (hasMachineOrphanedLocation(machine, context.activeLocationSlugs())) {
        friction.append(texts.locationDeleted);
    }
    QStringList comfort;
    if (isMachineTypeMissing(machine)) {
        comfort.append(texts.typeMissing);
    } else if (hasMachineOrphanedType(machine, context.activeTypeNames())) {
        comfort.append(texts.typeDeleted);
    }
    BadgeRow row;
    // The row's order is critical, then friction, then comfort.
    appendBadge(row, CompletionLevel::critical, critical);
    appendBadge(row, CompletionLevel::friction, friction);
    appendBadge(row, CompletionLevel::comfort, comfort);
    return row;
}

MachineCompletionBadges::MachineCompletionBadges(const Machine& machine,
                                                 const MachineBadgeContext& context,
                                                 QWidget* parent)
    : BadgeRowWidget(machineBadgeRow(machine, context), parent) {}

QString MachineCompletionBadges::_baseSerial(const QString& serialNumber) {
    // The last colon wins: "A:B:C" gives "A:B", and "A1" stays "A1".
    const qsizetype colon = serialNumber.lastIndexOf(QLatin1Char(':'));
    return colon < 0 ? serialNumber : serialNumber.left(colon);
}
