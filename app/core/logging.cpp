/*
 * Defines the five logging categories, each named under the corvane prefix.
 */
#include "core/logging.h"

Q_LOGGING_CATEGORY(lcEnv, "corvane.env")
Q_LOGGING_CATEGORY(lcStartup, "corvane.startup")
Q_LOGGING_CATEGORY(lcApi, "corvane.api")
Q_LOGGING_CATEGORY(lcAuth, "corvane.auth")
Q_LOGGING_CATEGORY(lcUi, "corvane.ui")
