/*
 * Turns a live session into what the player box shows and what the picture-in-picture driver asks
 * for. LiveReading::of() copies the session's values and names the signals to watch, and
 * snapshot() and make() then work on that copy alone. make() builds on snapshot(), so the box and
 * the driver follow the same rules. Without a session both return early with little more than the
 * ticket.
 */
#include "screens/player/LiveHostState.h"

#include "screens/livetv/LiveTVCopy.h"

namespace zavelo
{

namespace
{

using LiveKind = LiveSessionState::Kind;
using Failure = LiveSessionState::Failure;

OverlayContent liveOverlay(OverlayContent::Kind kind, std::optional<MessagePanelContent> panel)
{
    OverlayContent overlay;
    overlay.kind = kind;
    overlay.panel = std::move(panel);
    // A live stream is not closed by a stray tap on the dimmed picture; the close button is there instead.
    overlay.closesOnTap = false;
    overlay.showsCloseButton = true;
    return overlay;
}

// The title is the only part that differs between live failures: each panel offers a retry of the
// channel first and closing second.
MessagePanelContent failurePanel(const QString &title)
{
    return MessagePanelContent{MessagePanelContent::Mark::none,
                               title,
                               std::nullopt,
                               QStringLiteral("Try Again"),
                               PanelAction::retryChannel,
                               QStringLiteral("Close"),
                               PanelAction::close};
}

std::optional<OverlayContent> overlayFor(const LiveSessionState &state)
{
    switch (state.kind()) {
    case LiveKind::failed:
        if (state.failure() == Failure::unavailable)
            return liveOverlay(OverlayContent::Kind::liveUnavailable,
                               failurePanel(LiveTVCopy::unavailable));
        if (state.failure() == Failure::stopped)
            return liveOverlay(OverlayContent::Kind::liveStopped, failurePanel(LiveTVCopy::stopped));
        // A failure of another kind gets no panel. For an unauthorized one, make() sets
        // `unauthorized` instead, so the application can react rather than the viewer.
        return std::nullopt;
    case LiveKind::starting:
        return liveOverlay(OverlayContent::Kind::liveStarting, std::nullopt);
    default:
        return std::nullopt;
    }
}

} // namespace

LiveReading LiveReading::of(const LiveSession &session, ChangeTracker &tracker)
{
    tracker.read(&session, &LiveSession::stateChanged);
    tracker.read(&session, &LiveSession::playerChanged);
    tracker.read(&session, &LiveSession::isPlayingChanged);
    tracker.read(&session, &LiveSession::audioActiveChanged);
    LiveReading reading;
    reading.state = session.state();
    reading.player = session.player();
    reading.metadata = session.externalMetadata();
    reading.isPlaying = session.isPlaying();
    reading.isActive = session.isActive();
    reading.audioActive = session.audioActive();
    return reading;
}

PlayerHostState::Snapshot LiveHostState::snapshot(const std::optional<LiveReading> &session,
                                                  const std::optional<PlaybackTicket> &ticket,
                                                  bool pictureInPictureSupported)
{
    PlayerHostState::Snapshot snapshot;
    snapshot.ticket = ticket;
    if (!session)
        return snapshot;
    // The snapshot takes no share in the player: the owning pointer stays in the reading, so
    // someone else must keep the player alive while the snapshot is used.
    snapshot.player = session->player.get();
    snapshot.playing = session->isPlaying;
    snapshot.ended = false;
    snapshot.holdsServerWork = session->isActive;
    // This follows the audio and not the state's kind. While reconnecting with the audio still
    // active on a supporting platform, `possible` is true although make() sets
    // allowsPictureInPicture to false.
    snapshot.possible = session->audioActive && pictureInPictureSupported;
    return snapshot;
}

PlayerHostState LiveHostState::make(const std::optional<LiveReading> &session,
                                    const std::optional<PlaybackTicket> &ticket,
                                    bool pictureInPictureSupported)
{
    PlayerHostState state;
    state.snapshot = snapshot(session, ticket, pictureInPictureSupported);
    state.showsControls = false;
    state.live = true;
    if (!session)
        return state;
    const auto kind = session->state.kind();
    state.player = session->player;
    state.overlay = overlayFor(session->state);
    state.metadata = session->metadata;
    // Starting and failed leave the controls hidden. A session of kind `stopped` keeps them and
    // has no overlay, unlike a failed one whose failure is `stopped`, which gets the panel and no
    // controls.
    state.showsControls = kind == LiveKind::playing || kind == LiveKind::reconnecting || kind == LiveKind::stopped;
    state.unauthorized = kind == LiveKind::failed && session->state.failure() == Failure::unauthorized;
    if (kind == LiveKind::reconnecting)
        state.caption = CaptionContent{LiveTVCopy::reconnecting, false};
    // Picture in picture only while the channel plays, even if the audio is held while reconnecting.
    state.allowsPictureInPicture = state.snapshot.possible && kind == LiveKind::playing;
    return state;
}

} // namespace zavelo
