#pragma once

#include "core/DownloadRecord.h"
#include "shell/Route.h"

namespace zavelo::DownloadGrouping
{

/// The path cut before its first downloaded-show step whose show has no episode record left, or downloaded-season
/// step whose season has none; unchanged when every step still leads somewhere.
RouteStack prunePath(const RouteStack &path, const QList<DownloadRecord> &records);

} // namespace zavelo::DownloadGrouping
