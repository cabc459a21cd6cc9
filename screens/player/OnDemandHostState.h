#pragma once

#include "playback/session/PlaybackSession.h"
#include "screens/ZaveloPlatform.h"
#include "screens/player/SignalBinding.h"
#include "screens/player/PlayerEndingModel.h"
#include "screens/player/PlayerHostState.h"

#include <optional>

namespace zavelo
{

/// What the on-demand player screen reads of its session, at one moment.
struct SessionReading {
    PlaybackState state = PlaybackState(PlaybackState::Kind::preparing);
    std::shared_ptr<MpvPlayer> player;
    NowPlayingMetadata metadata;
    std::optional<MediaSegment> skipOffer;
    std::optional<SessionTrackLists> remuxTracks;
    std::optional<RemuxIndexes> currentRemuxIndexes;
    std::optional<SessionTrackLists> directMenuTracks;
    std::optional<DirectTrackIndexes> directTrackIndexes;
    QSet<TrackKind> trackKindsNeedingControl;
    bool preparingRemux = false;
    bool audioActive = false;
    bool reachedEnd = false;

    /// Reads `session`, naming every notifying signal behind what it read.
    static SessionReading of(const PlaybackSession &session, ChangeTracker &tracker);
};

/// The on-demand player screen's host state, derived from its session and ending model.
namespace OnDemandHostState
{

struct Inputs {
    std::optional<SessionReading> session;
    std::optional<PlayerEndingModel::Ending> ending;
    std::optional<Duration> countdown;
    std::optional<PlaybackTicket> ticket;
    /// The desktop family closes with a "Close" button and shows preparing in the controls, not as a caption.
    ZaveloPlatform platform = ZaveloPlatform::Desktop;
    bool pictureInPictureSupported = false;
};

PlayerHostState make(const Inputs &inputs);

/// What the picture-in-picture flow is told of the session (or of the ticket alone without one).
PlayerHostState::Snapshot snapshot(const std::optional<SessionReading> &session,
                                   const std::optional<PlaybackTicket> &ticket,
                                   bool pictureInPictureSupported);

/// Reads the ending model, its current session and the ticket now, naming what it read to `tracker`.
PlayerHostState
derive(const PlayerEndingModel &model, ChangeTracker &tracker, ZaveloPlatform platform, bool pictureInPictureSupported);

/// Carries out a message panel's button.
void perform(PlayerEndingModel &model, PanelAction action);

} // namespace OnDemandHostState

} // namespace zavelo
