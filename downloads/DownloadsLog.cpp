/*
 * Defines the logging category that the downloads code writes its warnings to.
 */
#include "downloads/DownloadsLog.h"

Q_LOGGING_CATEGORY(downloadsLog, "dev.brellum.zavelo.downloads")
