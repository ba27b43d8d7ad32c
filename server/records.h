#pragma once

#include <QJsonObject>
#include <QSqlQuery>
#include <QString>

// The JSON form of each stored record. Each record has a SELECT list and a reader of a row
// selected with it; a value that is not set is left out of the object.
namespace records {

extern const QString kClientSelect;
QJsonObject client(const QSqlQuery& row);

extern const QString kSignatorySelect;
QJsonObject signatory(const QSqlQuery& row);

extern const QString kSiteLocationSelect;
QJsonObject siteLocation(const QSqlQuery& row);

extern const QString kMachineTypeSelect;
QJsonObject machineType(const QSqlQuery& row);

// Machines come with the name of their type, resolved by a join on every read.
extern const QString kMachineSelect;
QJsonObject machine(const QSqlQuery& row);

extern const QString kVisitSelect;
QJsonObject visit(const QSqlQuery& row);

} // namespace records
