#pragma once

#include <QString>

// Type slug of a temporary serial: lower case, spaces to "-", dots removed.
QString slugifyForUid(const QString& machineTypeId);

// Temporary serial "uid:{type slug}:{group}:{place}" from a site-location slug.
QString generateMachineUid(const QString& siteLocationSlug, const QString& typeSlug);
