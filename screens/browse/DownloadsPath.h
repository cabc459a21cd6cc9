#pragma once

#include "core/DownloadRecord.h"
#include "screens/browse/Route.h"

namespace zavelo
{

/// The downloads stack cut before the first downloaded-show route whose show has no episode record left, or
/// downloaded-season route whose season has none.
RouteStack prunedDownloadsPath(const RouteStack &stack, const QList<DownloadRecord> &records);

} // namespace zavelo
