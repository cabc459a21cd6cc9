/*
 * Derives the on-demand player's whole host state from the ending model and its current session,
 * and carries panel actions back to them. derive() names the signals to watch and gathers the
 * inputs, and make() turns those plain values into overlay, controls, captions and menus without
 * touching the model. The driver's snapshot is computed on the way, so picture in picture follows
 * the same reading. perform() is the return path: it starts a lookup, retries the session or
 * closes, and the model's signals then lead to a new state.
 */
#include "screens/player/OnDemandHostState.h"

#include "screens/texts/ErrorTexts.h"

namespace zavelo
{

namespace
{

using PlaybackKind = PlaybackState::Kind;

// These message panels close on a tap outside, so they need no separate close button; the live
// overlays are set the other way round.
OverlayContent messageOverlay(OverlayContent::Kind kind, MessagePanelContent panel)
{
    OverlayContent overlay;
    overlay.kind = kind;
    overlay.panel = std::move(panel);
    overlay.closesOnTap = true;
    overlay.showsCloseButton = false;
    return overlay;
}

std::optional<OverlayContent> overlayFor(const OnDemandHostState::Inputs &inputs,
                                         const std::optional<QString> &closeLabel)
{
    // The ending is examined before the session, so an offer or a failed lookup covers any
    // playback state and appears even when no session is left. With an offer pending and the
    // session interrupted, the viewer sees the offer.
    if (inputs.ending && inputs.ending->kind() == PlayerEndingModel::Ending::Kind::offer) {
        OverlayContent overlay;
        overlay.kind = OverlayContent::Kind::nextEpisode;
        overlay.offer = inputs.ending->offerValue();
        overlay.countdown = inputs.countdown;
        return overlay;
    }
    // Off the desktop closeLabel is empty, so this panel has a label for its retry button alone
    // and is left by a tap outside it.
    if (inputs.ending && inputs.ending->kind() == PlayerEndingModel::Ending::Kind::failed) {
        return messageOverlay(OverlayContent::Kind::lookupFailed,
                              MessagePanelContent{MessagePanelContent::Mark::offline,
                                                  QStringLiteral("Can’t reach your Jellyfin server."),
                                                  std::nullopt,
                                                  QStringLiteral("Try Again"),
                                                  PanelAction::retryLookup,
                                                  closeLabel,
                                                  PanelAction::close});
    }
    if (!inputs.session)
        return std::nullopt;
    const auto &state = inputs.session->state;
    switch (state.kind()) {
    case PlaybackKind::interrupted:
        return messageOverlay(OverlayContent::Kind::interrupted,
                              MessagePanelContent{MessagePanelContent::Mark::none,
                                                  QStringLiteral("Playback stopped. Your place is saved."),
                                                  QStringLiteral("Try Again resumes from the last position."),
                                                  QStringLiteral("Try Again"),
                                                  PanelAction::retrySession,
                                                  closeLabel,
                                                  PanelAction::close});
    case PlaybackKind::unplayable:
    case PlaybackKind::refused: {
        // A specific reason is shown just for an unplayable copy that carries one. A refused file,
        // and an unplayable copy without a reason, get the general sentence.
        const QString detail = state.kind() == PlaybackKind::unplayable && state.reason()
            ? unplayableReasonText(*state.reason())
            : QStringLiteral("The player refused the file.");
        // Retrying is not offered here, so closing moves to the first button and always has a
        // label, whatever the platform. The second label is empty and its action merely fills the
        // field.
        return messageOverlay(OverlayContent::Kind::cannotPlay,
                              MessagePanelContent{MessagePanelContent::Mark::cannotPlay,
                                                  QStringLiteral("This copy can't play on this device."),
                                                  detail,
                                                  QStringLiteral("Close"),
                                                  PanelAction::close,
                                                  std::nullopt,
                                                  PanelAction::close});
    }
    default:
        return std::nullopt;
    }
}

// Remux tracks take precedence: once the session has them, the direct tracks are not consulted,
// even if both are present.
std::optional<TrackMenu> trackMenuFor(const SessionReading &session)
{
    if (session.remuxTracks) {
        // A missing selection stays missing instead of becoming a default pair of indexes, so the
        // menu can tell an unknown choice from a real one.
        const auto indexes = session.currentRemuxIndexes
            ? std::optional(
                TrackMenu::Selection{session.currentRemuxIndexes->audio, session.currentRemuxIndexes->subtitle})
            : std::nullopt;
        return TrackMenu::make(TrackMenu::Route::remux, session.remuxTracks, indexes, std::nullopt);
    }
    // Selection and subtitle-off state come from the same value and are known or unknown together.
    // If it is absent, subtitle-off is passed as none, not as false, which would claim that
    // subtitles are on.
    const auto &direct = session.directTrackIndexes;
    return TrackMenu::make(TrackMenu::Route::direct,
                           session.directMenuTracks,
                           direct ? std::optional(TrackMenu::Selection{direct->audio, direct->subtitle}) : std::nullopt,
                           direct ? std::optional(direct->subtitleOff) : std::nullopt);
}

} // namespace

SessionReading SessionReading::of(const PlaybackSession &session, ChangeTracker &tracker)
{
    tracker.read(&session, &PlaybackSession::stateChanged);
    tracker.read(&session, &PlaybackSession::playerChanged);
    tracker.read(&session, &PlaybackSession::skipOfferChanged);
    tracker.read(&session, &PlaybackSession::remuxTracksChanged);
    tracker.read(&session, &PlaybackSession::currentRemuxIndexesChanged);
    tracker.read(&session, &PlaybackSession::trackKindsNeedingControlChanged);
    tracker.read(&session, &PlaybackSession::directTrackIndexesChanged);
    // The direct menu lists the tracks of the engine's audio map.
    tracker.read(&session, &PlaybackSession::audioMapChanged);
    // Everything is copied out at one moment, so make() can combine the fields without the session
    // changing between them. The player is the exception in kind: the reading shares it and keeps
    // it alive.
    SessionReading reading;
    reading.state = session.state();
    reading.player = session.player();
    reading.metadata = session.externalMetadata();
    reading.skipOffer = session.skipOffer();
    reading.remuxTracks = session.remuxTracks();
    reading.currentRemuxIndexes = session.currentRemuxIndexes();
    reading.directMenuTracks = session.directMenuTracks();
    reading.directTrackIndexes = session.directTrackIndexes();
    reading.trackKindsNeedingControl = session.trackKindsNeedingControl();
    reading.preparingRemux = session.preparingRemux();
    reading.audioActive = session.audioActive();
    reading.reachedEnd = session.reachedEnd();
    return reading;
}

PlayerHostState::Snapshot OnDemandHostState::snapshot(const std::optional<SessionReading> &session,
                                                      const std::optional<PlaybackTicket> &ticket,
                                                      bool pictureInPictureSupported)
{
    PlayerHostState::Snapshot snapshot;
    snapshot.ticket = ticket;
    if (!session)
        return snapshot;
    snapshot.player = session->player.get();
    snapshot.playing = session->state.kind() == PlaybackKind::playing;
    // Reaching the end counts even while the state has another kind: with kind `playing` and
    // reachedEnd true, the snapshot has both `playing` and `ended` set. Code that uses it must not
    // treat the two as exclusive.
    snapshot.ended = session->state.kind() == PlaybackKind::ended || session->reachedEnd;
    snapshot.holdsServerWork = false;
    snapshot.possible = session->audioActive && pictureInPictureSupported;
    return snapshot;
}

PlayerHostState OnDemandHostState::make(const Inputs &inputs)
{
    const bool desktop = inputs.platform == ZaveloPlatform::Desktop;
    const std::optional<QString> closeLabel = desktop ? std::optional(QStringLiteral("Close")) : std::nullopt;
    PlayerHostState state;
    // The overlay comes before keyPressStopsCountdown and the snapshot before
    // allowsPictureInPicture, because the later fields are read from the earlier ones.
    state.overlay = overlayFor(inputs, closeLabel);
    state.showsControls = true;
    state.snapshot = snapshot(inputs.session, inputs.ticket, inputs.pictureInPictureSupported);
    state.allowsPictureInPicture = state.snapshot.possible;
    // Limited to the next-episode card on the desktop; with a message panel, or on another
    // platform, a key press leaves the countdown alone.
    state.keyPressStopsCountdown = desktop && state.overlay && state.overlay->kind == OverlayContent::Kind::nextEpisode;
    state.actions = PlayerActions{};
    // The overlay is already set at this point, so an offer or a failed lookup still shows after
    // the session is gone, with default actions and no track menu.
    if (!inputs.session)
        return state;

    const auto &session = *inputs.session;
    const auto kind = session.state.kind();
    state.player = session.player;
    state.metadata = session.metadata;
    state.unauthorized = kind == PlaybackKind::unauthorized;
    // Remux preparation is shown in one place per platform: a caption off the desktop, a flag in
    // the actions on it. The announcement further down is set on both. On the desktop,
    // preparingRemux therefore gives no caption, a true flag and the announcement.
    if (session.preparingRemux && !desktop)
        state.caption = CaptionContent{QStringLiteral("Preparing video…"), true};
    state.actions = PlayerActions{session.skipOffer, session.preparingRemux && desktop, std::nullopt};
    state.trackMenu = trackMenuFor(session);
    state.trackKinds = session.trackKindsNeedingControl;
    state.isPaused = kind == PlaybackKind::paused;
    state.isPlaying = kind == PlaybackKind::playing;
    if (session.preparingRemux)
        state.announcement = QStringLiteral("Preparing video");
    return state;
}

PlayerHostState OnDemandHostState::derive(const PlayerEndingModel &model,
                                          ChangeTracker &tracker,
                                          ZaveloPlatform platform,
                                          bool pictureInPictureSupported)
{
    tracker.read(&model, &PlayerEndingModel::endingChanged);
    tracker.read(&model, &PlayerEndingModel::countdownChanged);
    Inputs inputs;
    // The ticket has no signal of its own: the application issues and clears it as it replaces or drops the
    // session, which the session sources announce.
    tracker.read(model.sessionSources());
    // The session sources were named above even if this is null, so a session that arrives later
    // is still noticed. The session's own signals can be named only once it exists.
    if (auto *session = model.currentSession())
        inputs.session = SessionReading::of(*session, tracker);
    inputs.ending = model.ending();
    inputs.countdown = model.countdown();
    inputs.ticket = model.ticket();
    inputs.platform = platform;
    inputs.pictureInPictureSupported = pictureInPictureSupported;
    return make(inputs);
}

void OnDemandHostState::perform(PlayerEndingModel &model, PanelAction action)
{
    // There is no default case, so a compiler that warns about enum switches can point out an
    // action added later without handling.
    switch (action) {
    case PanelAction::retryLookup:
        model.startLookup();
        return;
    case PanelAction::retrySession:
        // The session may have been dropped between the panel appearing and the button being
        // pressed; the retry then does nothing.
        if (auto *session = model.currentSession())
            session->retry();
        return;
    case PanelAction::close:
        model.close();
        return;
    // Retrying a channel belongs to the live screen's panels, and the panels built here do not use
    // it.
    case PanelAction::retryChannel:
        return;
    }
}

} // namespace zavelo
