#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// Word lists the demo company is generated from.
namespace demo_names {

struct City {
    QString name;
    QString postcode;
    double latitude;
    double longitude;
};

const std::vector<City>& cities();
const QStringList& businessKinds();
const QStringList& surnames();
const QStringList& firstNames();
const QStringList& streets();
const QStringList& ownLocations();
const QStringList& interventionTypes();
const QStringList& remarks();

} // namespace demo_names
