#pragma once

#include <QString>
#include <functional>

// Identifier rules shared with the application, written again here on purpose: the
// application and this server each check the other.
namespace identifiers {

// The client form's rule: lower case, spaces to "-", only a-z 0-9 "-", no double or edge
// hyphens. May be empty for a name made only of symbols.
QString nameSlug(const QString& name);
// nameSlug, or `fallback` when that is empty, so that no identifier is empty.
QString nameSlugOr(const QString& name, const QString& fallback);

// Type slug of a temporary serial: lower case, spaces to "-", dots removed.
QString slugifyForUid(const QString& machineTypeId);

// "uid:{type slug}:{group}:{place}" from a site-location slug (empty: none).
QString generateMachineUid(const QString& siteLocation, const QString& typeSlug);

// `base` when free, else base + separator + 2, 3, ... until `taken` says no.
QString firstFree(const QString& base, const QString& separator,
                  const std::function<bool(const QString&)>& taken);

} // namespace identifiers
