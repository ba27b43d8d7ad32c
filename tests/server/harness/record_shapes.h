#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

// The record formats the application reads, written down here independently of the server so
// that the tests check the server against them: every key, its JSON type, and whether it is
// required. Optional keys may be absent or null; any other key is a fault.
struct Field {
    QString key;
    QJsonValue::Type type;
    bool required;
};
using Shape = QList<Field>;

namespace shapes {
extern const Shape client;
extern const Shape signatory;
extern const Shape siteLocation;
extern const Shape machineType;
extern const Shape machine;
extern const Shape visit;
extern const Shape binItem;
extern const Shape binCascadedItem;
extern const Shape technician;
extern const Shape employeeReportSettings;
extern const Shape syncStatusDevice;
extern const Shape pairingStart;
extern const Shape pairingClaim;
} // namespace shapes

// Empty when `object` has the shape; otherwise what is wrong.
QString shapeProblem(const QJsonObject& object, const Shape& shape);
