/*
 * Implements the identifier rules. It makes name slugs for clients and locations, type slugs and
 * generated uids for machines without a serial, and finds a numbered free variant of any
 * identifier.
 */
#include "identifiers.h"

#include <QRegularExpression>
#include <QStringList>

namespace identifiers {

QString nameSlug(const QString& name) {
    static const QRegularExpression notAllowed(QStringLiteral("[^a-z0-9\\-]"));
    static const QRegularExpression edgeHyphens(QStringLiteral("^-+|-+$"));
    QString slug = name.toLower();
    // Spaces become hyphens before other characters are removed, so "A & B" becomes "a-&-b", then
    // "a--b", then "a-b" once the runs collapse.
    slug.replace(QLatin1Char(' '), QLatin1Char('-'));
    // Letters outside a-z, accented ones included, are dropped rather than transliterated.
    slug.remove(notAllowed);
    while (slug.contains(QLatin1String("--"))) {
        slug.replace(QLatin1String("--"), QLatin1String("-"));
    }
    slug.remove(edgeHyphens);
    return slug;
}

QString nameSlugOr(const QString& name, const QString& fallback) {
    const QString slug = nameSlug(name);
    return slug.isEmpty() ? fallback : slug;
}

QString slugifyForUid(const QString& machineTypeId) {
    QString slug = machineTypeId.toLower();
    slug.replace(QLatin1Char(' '), QLatin1Char('-'));
    slug.remove(QLatin1Char('.'));
    return slug;
}

QString generateMachineUid(const QString& siteLocation, const QString& typeSlug) {
    QString group = QStringLiteral("generic");
    QString place = QStringLiteral("default");
    if (!siteLocation.isEmpty()) {
        const QStringList parts = siteLocation.split(QLatin1Char(':'));
        // "site:acme:main-hall" gives group "acme" and place "main-hall", and extra colons are
        // joined with hyphens, so "site:a:b:c" gives place "b-c". "site:hall" keeps the group
        // "generic" and gives place "hall".
        if (parts.size() >= 3) {
            group = parts.at(1);
            place = parts.mid(2).join(QLatin1Char('-'));
        } else if (parts.size() == 2) {
            place = parts.at(1);
        } else {
            // A text without a colon is used whole, minus the first "site-" found anywhere in it.
            place = siteLocation;
            const qsizetype at = place.indexOf(QLatin1String("site-"));
            if (at >= 0) {
                place.remove(at, 5);
            }
        }
    }
    return QStringLiteral("uid:%1:%2:%3").arg(typeSlug, group, place);
}

QString firstFree(const QString& base, const QString& separator,
                  const std::function<bool(const QString&)>& taken) {
    if (!taken(base)) {
        return base;
    }
    // Numbering starts at 2 because the bare base counts as the first, so base "x" with "-" tries
    // "x", "x-2", "x-3" and so on.
    for (int n = 2;; ++n) {
        const QString candidate = base + separator + QString::number(n);
        if (!taken(candidate)) {
            return candidate;
        }
    }
}

} // namespace identifiers
