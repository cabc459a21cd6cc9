/*
 * Defines the logging category under which platform code writes its messages.
 */
#include "platform/PlatformLog.h"

Q_LOGGING_CATEGORY(platformLog, "dev.brellum.zavelo.platform")
