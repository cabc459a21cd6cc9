#pragma once

#include "server/wire/WireCoding.h"

#include <QString>
#include <optional>

namespace zavelo::Wire
{

/// The body of the playback reports of titles played on demand.
struct PlaybackReport {
    QString itemID;
    QString sourceID;
    /// Ticks of 100 ns.
    qint64 positionTicks = 0;
    std::optional<bool> isPaused;
    std::optional<QString> playSessionID;
    std::optional<QString> playMethod;

    friend bool operator==(const PlaybackReport &, const PlaybackReport &) = default;
};

void to_json(BodyJson &json, const PlaybackReport &report);

} // namespace zavelo::Wire
