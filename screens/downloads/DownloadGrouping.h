#pragma once

#include "core/DownloadRecord.h"
#include "core/Item.h"

#include <QList>
#include <optional>

namespace zavelo
{

/// Downloaded titles grouped into shows and seasons.
namespace DownloadGrouping
{

/// The downloaded episode of the same series that follows `episode`, for the next-episode offer while the
/// server cannot be reached.
std::optional<DownloadRecord> nextDownloadedEpisode(const Item &episode, const QList<DownloadRecord> &records);

} // namespace DownloadGrouping

} // namespace zavelo
