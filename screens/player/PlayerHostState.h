#pragma once

#include "core/MediaSegment.h"
#include "playback/NowPlayingMetadata.h"
#include "playback/TrackSelectionModel.h"
#include "screens/player/PictureInPictureFlow.h"
#include "screens/player/PlaybackTickets.h"
#include "screens/player/PlayerOverlay.h"
#include "screens/player/TrackMenu.h"

#include <QSet>
#include <memory>
#include <optional>

namespace zavelo
{

class MpvPlayer;

/// The tracks button: the kinds it offers and whether it opens the menu.
struct TrackButtons {
    QSet<TrackKind> kinds;
    TrackButtonState state;

    friend bool operator==(const TrackButtons &, const TrackButtons &) = default;
};

/// The controls laid over the picture.
struct PlayerActions {
    /// The segment offered for skipping.
    std::optional<MediaSegment> skip;
    /// The preparing indicator in the controls area.
    bool preparing = false;
    std::optional<TrackButtons> tracks;

    friend bool operator==(const PlayerActions &, const PlayerActions &) = default;
};

/// Everything a player screen hands to its player view, in one value. The actions that act on the session are
/// the screen model's operations, not part of the value.
struct PlayerHostState {
    using Snapshot = PictureInPictureFlow<PlaybackTicket>::Snapshot;

    std::shared_ptr<MpvPlayer> player;
    std::optional<OverlayContent> overlay;
    NowPlayingMetadata metadata;
    /// The player's own playback controls are shown.
    bool showsControls = true;
    /// A live channel: the stream has no timeline to seek in, and the controls name the channel instead.
    bool live = false;
    /// The server rejected the token; the view reports it once.
    bool unauthorized = false;
    std::optional<CaptionContent> caption;
    /// What the picture-in-picture flow is told.
    Snapshot snapshot;
    bool allowsPictureInPicture = false;
    /// Any key press stops the countdown (the next-episode card on the desktop family).
    bool keyPressStopsCountdown = false;
    /// Skip offer, preparing flag and tracks, before the visibility rule of shownActions().
    std::optional<PlayerActions> actions;
    std::optional<TrackMenu> trackMenu;
    /// The kinds for which the player shows our own track control.
    QSet<TrackKind> trackKinds;
    bool isPaused = false;
    bool isPlaying = false;
    /// Announced to a screen reader when it changes.
    std::optional<QString> announcement;

    friend bool operator==(const PlayerHostState &, const PlayerHostState &) = default;

    /// The tracks button: enabled while paused; while playing only on the direct route; none without a menu or
    /// without a kind to offer.
    static std::optional<TrackButtons> trackButtons(const PlayerHostState &state);
    /// The controls shown: none under an overlay or while picture in picture is up, none when there is nothing.
    static std::optional<PlayerActions> shownActions(const PlayerHostState &state, bool pictureInPictureIsUp);
};

} // namespace zavelo
