#pragma once

#include "core/Duration.h"
#include "core/Item.h"
#include "core/MediaSegment.h"

#include <QString>
#include <optional>

namespace zavelo
{

/// "m:ss" below an hour, else "h:mm:ss"; a negative duration counts as 0.
QString clockText(Duration duration);
/// "Resume " and the clock text of a position above zero, else "Play".
QString resumeTitle(const std::optional<Duration> &position);
/// "Resume" or "Play", then the episode code when the item has one.
QString playButtonTitle(const Item &item);
/// How much of the runtime the position covers, 0 to 1, in whole seconds; none unless both are known and above
/// zero and the runtime is at least a second long.
std::optional<double> playedFraction(const std::optional<Duration> &position, const std::optional<Duration> &runtime);
QString nextEpisodeCountdownText(const std::optional<Duration> &remaining);
QString playNextTitle(bool countdownRuns);
QString playNextHint();
QString skipTitle(MediaSegment::Kind kind);
QString skipHint(MediaSegment::Kind kind);
/// The announcement when the skip button comes up.
QString skipAvailableText(MediaSegment::Kind kind);
QString preparingText();

} // namespace zavelo
