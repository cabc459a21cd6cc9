#pragma once

#include "server/wire/WireCoding.h"

#include <QString>
#include <optional>

namespace zavelo::Wire
{

/// The body of the playback reports of a live channel.
struct LiveReport {
    QString itemID;
    QString sourceID;
    QString playSessionID;
    std::optional<QString> liveStreamID;
    std::optional<bool> isPaused;
    QString playMethod;
    bool canSeek = false;
    /// Ticks of 100 ns.
    qint64 positionTicks = 0;

    friend bool operator==(const LiveReport &, const LiveReport &) = default;
};

void to_json(BodyJson &json, const LiveReport &report);

} // namespace zavelo::Wire
