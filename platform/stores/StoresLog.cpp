/*
 * Defines the logging category that the stores' warnings go through.
 */
#include "platform/stores/StoresLog.h"

Q_LOGGING_CATEGORY(storesLog, "dev.brellum.zavelo.stores")
