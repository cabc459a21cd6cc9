/*
 * Gathers what the negotiation sends: the user, the device profile, optional choices of source,
 * streams and start, and the playback switches. The struct only holds values; to_json turns them
 * into the body.
 */
#pragma once

#include "server/wire/DeviceProfile.h"
#include "server/wire/WireCoding.h"

#include <QString>
#include <optional>

namespace zavelo::Wire
{

/// The body of the playback-information negotiation.
struct PlaybackInfoRequest {
    QString userID;
    DeviceProfile deviceProfile;
    std::optional<QString> mediaSourceID;
    std::optional<qint64> audioStreamIndex;
    std::optional<qint64> subtitleStreamIndex;
    /// Ticks of 100 ns.
    std::optional<qint64> startTimeTicks;
    /// Bits per second.
    qint64 maxStreamingBitrate = 0;
    std::optional<bool> autoOpenLiveStream;
    // The switches start as false, so a caller must turn on each way of playing it wants.
    bool enableDirectPlay = false;
    bool enableDirectStream = false;
    bool enableTranscoding = false;
    bool allowVideoStreamCopy = false;
    bool allowAudioStreamCopy = false;

    friend bool operator==(const PlaybackInfoRequest &, const PlaybackInfoRequest &) = default;
};

void to_json(BodyJson &json, const PlaybackInfoRequest &request);

} // namespace zavelo::Wire
