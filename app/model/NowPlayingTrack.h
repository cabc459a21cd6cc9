#pragma once

#include "core/Duration.h"
#include "playback/NowPlayingMetadata.h"

#include <QUrl>
#include <optional>

namespace zavelo
{

class ArtworkSource;
class LiveSession;
class PlaybackSession;

/// What the desktop's media controls show of the title a session plays.
struct NowPlayingTrack {
    NowPlayingMetadata lines;
    /// Fetched by programs outside Zavelo, so never an address that carries the access token. Empty without one.
    QUrl artwork;
    /// The title's length as the server knows it; none for a live channel, which cannot be seeked.
    std::optional<Duration> length;

    friend bool operator==(const NowPlayingTrack &, const NowPlayingTrack &) = default;
};

/// The session's own lines, the title's poster (or another of its pictures) and its runtime. Without `artwork`
/// (no server to ask) there is no picture.
NowPlayingTrack nowPlayingTrack(const PlaybackSession &session, ArtworkSource *artwork);
/// The session's own lines and the channel's logo, or the programme's picture when the channel has none.
NowPlayingTrack nowPlayingTrack(const LiveSession &session, ArtworkSource *artwork);

} // namespace zavelo
