#pragma once

#include "playback/live/LiveSession.h"
#include "screens/ZaveloPlatform.h"
#include "screens/player/SignalBinding.h"
#include "screens/player/PlayerHostState.h"

#include <optional>

namespace zavelo
{

/// What the live player screen reads of its session, at one moment.
struct LiveReading {
    LiveSessionState state = LiveSessionState::starting();
    std::shared_ptr<MpvPlayer> player;
    NowPlayingMetadata metadata;
    bool isPlaying = false;
    bool isActive = false;
    bool audioActive = false;

    /// Reads `session`, naming every notifying signal behind what it read.
    static LiveReading of(const LiveSession &session, ChangeTracker &tracker);
};

/// The live player screen's host state: no ending, countdown, skip or track controls.
namespace LiveHostState
{

/// What the picture-in-picture flow is told: a live stream holds work on the server while it is active.
PlayerHostState::Snapshot snapshot(const std::optional<LiveReading> &session,
                                   const std::optional<PlaybackTicket> &ticket,
                                   bool pictureInPictureSupported);

PlayerHostState make(const std::optional<LiveReading> &session,
                     const std::optional<PlaybackTicket> &ticket,
                     bool pictureInPictureSupported);

} // namespace LiveHostState

} // namespace zavelo
