/*
 * Defines the migration and pairing logging categories that the shared code uses with qCDebug.
 */
#include "orrin_shared/src/orrin_logging.h"

Q_LOGGING_CATEGORY(lcMigration, "orrin.migration")
Q_LOGGING_CATEGORY(lcPairing, "orrin.pairing")
