#pragma once

#include "core/Item.h"
#include "core/Result.h"
#include "core/async/Task.h"
#include "core/contracts/MediaLibrary.h"
#include "screens/player/NextEpisode.h"

#include <QList>
#include <memory>
#include <optional>

namespace zavelo
{

/// Finds the episode to offer after the one that has just played.
namespace NextEpisodeLookup
{

/// The episode after `playing` in its season, else the first of the following season; none when there is no
/// such episode or `playing` is no numbered episode of a show. Fails only with a failure of the library.
/// The library is shared so that the lookup outlives a dropped client safely.
Task<Result<std::optional<NextEpisodeOffer>>> next(std::shared_ptr<MediaLibrary> library, Item playing);

/// The numbered episode with the smallest number above `after` (any number without a bound); on equal numbers
/// the earliest in the list. Episodes without a number are never chosen.
std::optional<Item> firstEpisode(const QList<Item> &episodes, std::optional<qint64> after);

} // namespace NextEpisodeLookup

} // namespace zavelo
