#pragma once

#include "core/Duration.h"
#include "core/MediaSource.h"
#include "playback/TrackSelectionModel.h"

#include <QList>
#include <QUrl>
#include <optional>

namespace zavelo
{

/// What a session asks a player engine to play.
struct PlayerRequest {
    /// A local file, a direct stream or a remuxed stream.
    QUrl url;
    /// Zero or less plays from the beginning, without an initial seek.
    Duration start;
    /// Applied before playback starts; absent leaves the selection to the player.
    std::optional<TrackPlan> tracks;
    /// The engine reports the selection, the track counts and the audio option map.
    bool observesSelection = false;
    /// The URL serves the stored file itself, not a server remux.
    bool directPlay = false;
    /// The server's audio tracks of the source; kept only for direct play.
    QList<MediaTrack> audioTracks;

    friend bool operator==(const PlayerRequest &, const PlayerRequest &) = default;
};

} // namespace zavelo
