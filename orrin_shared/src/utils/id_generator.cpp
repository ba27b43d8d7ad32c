/*
 * Builds temporary machine serials from a machine type name and a colon-separated site-location
 * slug.
 */
#include "orrin_shared/src/utils/id_generator.h"

#include <QStringList>

// For example, "Model X.2 Pro" becomes "model-x2-pro".
QString slugifyForUid(const QString& machineTypeId) {
    QString slug = machineTypeId.toLower();
    slug.replace(QLatin1Char(' '), QLatin1Char('-'));
    slug.remove(QLatin1Char('.'));
    return slug;
}

// "site:acme:hall:b" gives group "acme" and place "hall-b"; "a:b" keeps group "generic" with place
// "b"; "site-hall" gives place "hall", because the first "site-" is removed wherever it occurs. An
// empty slug yields "generic:default".
QString generateMachineUid(const QString& siteLocationSlug, const QString& typeSlug) {
    QString group = QStringLiteral("generic");
    QString place = QStringLiteral("default");
    if (!siteLocationSlug.isEmpty()) {
        const QStringList parts = siteLocationSlug.split(QLatin1Char(':'));
        if (parts.size() >= 3) {
            // "site:{client}:{place...}": the leading "site" is dropped.
            group = parts.at(1);
            place = parts.mid(2).join(QLatin1Char('-'));
        } else if (parts.size() == 2) {
            place = parts.at(1);
        } else {
            place = siteLocationSlug;
            const qsizetype prefix = place.indexOf(QLatin1String("site-"));
            if (prefix >= 0) {
                place.remove(prefix, 5);
            }
        }
    }
    return QStringLiteral("uid:%1:%2:%3").arg(typeSlug, group, place);
}
