/*
 * Checks how a reading of a playback session is turned into the state the player screen shows.
 * OnDemandHostState::make takes a session, an ending, a ticket and a platform, while
 * LiveHostState::make takes a live reading. The tests then pass on-demand states to
 * PlayerHostState, which derives the track buttons and the visible actions from them. All of it is
 * plain calls on values, with no clock or event loop, so each table row needs only its input and
 * the expected result. An empty optional in a row means that the part is absent.
 */
#include "screens/player/LiveHostState.h"
#include "screens/player/OnDemandHostState.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_playerhoststate
{

using namespace zavelo;

namespace
{

using Ending = PlayerEndingModel::Ending;
using OK = OverlayContent::Kind;

// Tracks built here differ only in their index, so the index alone tells which one a menu marks as
// selected.
MediaTrack audio(qint64 index)
{
    return MediaTrack(MediaTrack::Kind::audio,
                      index,
                      LanguageCode::fromTag(u"en"),
                      false,
                      false,
                      std::nullopt,
                      false,
                      QStringLiteral("aac"),
                      std::nullopt,
                      2);
}

// Builds an equal offer on each call, so the expected offer can be made anew instead of being kept
// from the input.
NextEpisodeOffer nextOffer()
{
    NextEpisodeOffer o;
    o.item.id = QStringLiteral("next");
    return o;
}

// Sets only the state and leaves the rest of the reading at its defaults. The helpers below add
// the tracks.
SessionReading reading(PlaybackState state)
{
    SessionReading r;
    r.state = std::move(state);
    return r;
}

/// A direct-play session that knows its tracks and selection.
SessionReading direct(PlaybackState::Kind kind)
{
    auto r = reading(PlaybackState(kind));
    r.directMenuTracks = SessionTrackLists{{audio(1), audio(2)}, {}};
    // Audio 1 is selected, which is the first entry of the list, and no subtitle is.
    r.directTrackIndexes = DirectTrackIndexes{1, std::nullopt, true};
    r.trackKindsNeedingControl = {TrackKind::audio};
    return r;
}

/// A remuxed session.
SessionReading remux(PlaybackState::Kind kind)
{
    auto r = reading(PlaybackState(kind));
    r.remuxTracks = SessionTrackLists{{audio(1), audio(2)}, {}};
    // Audio 2 is current here, the second entry, unlike in direct(). The difference lets
    // trackButtons tell which reading the menu took its selection from.
    r.currentRemuxIndexes = RemuxIndexes{2, std::nullopt};
    r.trackKindsNeedingControl = {TrackKind::audio, TrackKind::subtitles};
    return r;
}

// The defaults are a title that has not ended, on Desktop. The ticket is fixed at 3, which
// noSessionShowsBlackWithControls looks for in the snapshot.
OnDemandHostState::Inputs inputs(std::optional<SessionReading> session,
                                 std::optional<Ending> ending = std::nullopt,
                                 ZaveloPlatform platform = ZaveloPlatform::Desktop)
{
    OnDemandHostState::Inputs in;
    in.session = std::move(session);
    in.ending = std::move(ending);
    in.ticket = PlaybackTicket{3};
    in.platform = platform;
    return in;
}

} // namespace

class PlayerHostStateTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void overlayChoice_data()
    {
        // Each row must stream its values in the order of these columns and with exactly these
        // types, because Qt Test checks the type of each value. That is why the rows spell out
        // std::optional instead of passing a bare value or nullopt.
        QTest::addColumn<OnDemandHostState::Inputs>("in");
        QTest::addColumn<std::optional<OverlayContent::Kind>>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<std::optional<QString>>("detail");
        QTest::addColumn<std::optional<QString>>("secondary");

        const std::optional<QString> close = QStringLiteral("Close");
        const auto none = std::optional<OverlayContent::Kind>();
        // With no overlay expected, the test returns before it reads the title, detail and
        // secondary columns, so their empty values are only fillers.
        QTest::newRow("playing: none") << inputs(reading(PlaybackState(PlaybackState::Kind::playing))) << none
                                       << QString() << std::optional<QString>() << std::optional<QString>();
        QTest::newRow("offer: the card") << inputs(reading(PlaybackState(PlaybackState::Kind::ended)),
                                                   Ending::offer(nextOffer()))
                                         << std::optional(OK::nextEpisode) << QString() << std::optional<QString>()
                                         << std::optional<QString>();
        // Looking for an episode shows nothing by itself. The interrupted row below has the same
        // ending but still gets its panel, so looking does not hide an interruption.
        QTest::newRow("looking: none") << inputs(reading(PlaybackState(PlaybackState::Kind::ended)), Ending::looking())
                                       << none << QString() << std::optional<QString>() << std::optional<QString>();
        QTest::newRow("lookup failed: the server panel, typographic apostrophe")
            << inputs(reading(PlaybackState(PlaybackState::Kind::ended)), Ending::failed())
            << std::optional(OK::lookupFailed) << QStringLiteral("Can\u2019t reach your Jellyfin server.")
            << std::optional<QString>() << close;
        // The failed ending is enough to bring up the panel. No session is needed for it.
        QTest::newRow("lookup failed without a session")
            << inputs(std::nullopt, Ending::failed()) << std::optional(OK::lookupFailed)
            << QStringLiteral("Can\u2019t reach your Jellyfin server.") << std::optional<QString>() << close;
        QTest::newRow("interrupted while looking: the retry panel")
            << inputs(reading(PlaybackState::interrupted(Duration::seconds(10))), Ending::looking())
            << std::optional(OK::interrupted) << QStringLiteral("Playback stopped. Your place is saved.")
            << std::optional(QStringLiteral("Try Again resumes from the last position.")) << close;
        // The session is interrupted just as in the row above. Only the ending differs, and the
        // offer wins over the retry panel.
        QTest::newRow("an offer hides the retry panel")
            << inputs(reading(PlaybackState::interrupted(Duration::seconds(10))), Ending::offer(nextOffer()))
            << std::optional(OK::nextEpisode) << QString() << std::optional<QString>() << std::optional<QString>();
        // The codec name in the reason does not appear in the expected text. There is no secondary
        // button, since the main one already closes.
        QTest::newRow("unplayable: the reason in plain words, plain apostrophe")
            << inputs(reading(PlaybackState::unplayable(Reason{Reason::Kind::videoCodec, QStringLiteral("vp6")})))
            << std::optional(OK::cannotPlay) << QStringLiteral("This copy can't play on this device.")
            << std::optional(QStringLiteral("Its picture is in a form this player can't show."))
            << std::optional<QString>();
        QTest::newRow("refused: the player's refusal")
            << inputs(reading(PlaybackState(PlaybackState::Kind::refused))) << std::optional(OK::cannotPlay)
            << QStringLiteral("This copy can't play on this device.")
            << std::optional(QStringLiteral("The player refused the file.")) << std::optional<QString>();
        // The interruption is at a default position here and at ten seconds in the desktop row,
        // yet the text is the same. Only the secondary Close is gone.
        QTest::newRow("television: no secondary close")
            << inputs(reading(PlaybackState::interrupted(Duration())), std::nullopt, ZaveloPlatform::Television)
            << std::optional(OK::interrupted) << QStringLiteral("Playback stopped. Your place is saved.")
            << std::optional(QStringLiteral("Try Again resumes from the last position.")) << std::optional<QString>();
    }
    void overlayChoice()
    {
        QFETCH(OnDemandHostState::Inputs, in);
        QFETCH(std::optional<OverlayContent::Kind>, kind);
        QFETCH(QString, title);
        QFETCH(std::optional<QString>, detail);
        QFETCH(std::optional<QString>, secondary);
        const auto state = OnDemandHostState::make(in);
        QCOMPARE(state.overlay ? std::optional(state.overlay->kind) : std::nullopt, kind);
        // Nothing below may run without an overlay, as each check reads through it.
        if (!kind)
            return;
        // On-demand overlays close on a tap and show no close button. Live ones are the reverse,
        // as liveStates checks.
        QVERIFY(state.overlay->closesOnTap);
        QVERIFY(!state.overlay->showsCloseButton);
        // Any overlay hides the skip and tracks controls.
        QCOMPARE(PlayerHostState::shownActions(state, false), std::nullopt);
        // The episode card carries an offer in place of a panel, so this branch has to return
        // before the panel is read.
        if (*kind == OK::nextEpisode) {
            QCOMPARE(state.overlay->offer, std::optional(nextOffer()));
            // A key press stops the countdown on Desktop, which is the platform the offer rows get
            // by default from inputs().
            QCOMPARE(state.keyPressStopsCountdown, in.platform == ZaveloPlatform::Desktop);
            return;
        }
        QCOMPARE(state.overlay->panel->title, title);
        QCOMPARE(state.overlay->panel->detail, detail);
        QCOMPARE(state.overlay->panel->secondaryTitle, secondary);
        // Each kind of trouble retries its own step: a failed lookup looks again, an interruption
        // restarts the session. A copy that cannot play has nothing to retry, so its action is to
        // close.
        const auto expectedAction = *kind == OK::lookupFailed ? PanelAction::retryLookup
            : *kind == OK::interrupted                        ? PanelAction::retrySession
                                                              : PanelAction::close;
        QCOMPARE(state.overlay->panel->action, expectedAction);
        QCOMPARE(state.overlay->panel->actionTitle,
                 *kind == OK::cannotPlay ? QStringLiteral("Close") : QStringLiteral("Try Again"));
    }

    void trackButtons_data()
    {
        QTest::addColumn<SessionReading>("session");
        QTest::addColumn<std::optional<TrackButtonState::Kind>>("kind");
        QTest::addColumn<TrackMenu::Route>("route");

        // A remux session has to be paused before its tracks can be changed, while a direct one
        // allows it during playback. The four rows up to direct buffering cover both routes with
        // the button enabled and disabled.
        QTest::newRow("remux playing: disabled")
            << remux(PlaybackState::Kind::playing) << std::optional(TrackButtonState::Kind::disabled)
            << TrackMenu::Route::remux;
        QTest::newRow("remux paused: enabled")
            << remux(PlaybackState::Kind::paused) << std::optional(TrackButtonState::Kind::enabled)
            << TrackMenu::Route::remux;
        QTest::newRow("direct playing: enabled")
            << direct(PlaybackState::Kind::playing) << std::optional(TrackButtonState::Kind::enabled)
            << TrackMenu::Route::direct;
        QTest::newRow("direct buffering: disabled")
            << direct(PlaybackState::Kind::preparing) << std::optional(TrackButtonState::Kind::disabled)
            << TrackMenu::Route::direct;
        // Starts from a reading that would give an enabled button and takes away one condition, so
        // the missing button can have no other cause.
        auto noKinds = direct(PlaybackState::Kind::playing);
        noKinds.trackKindsNeedingControl.clear();
        QTest::newRow("no kind needs our control: no button")
            << noKinds << std::optional<TrackButtonState::Kind>() << TrackMenu::Route::direct;
        // The tracks are known but not which of them is selected, and a menu could not mark the
        // right entry.
        auto unknown = direct(PlaybackState::Kind::playing);
        unknown.directTrackIndexes.reset();
        // The route is not read for a row without buttons. It is there only to fill the column.
        QTest::newRow("selection not reported yet: no button")
            << unknown << std::optional<TrackButtonState::Kind>() << TrackMenu::Route::direct;
    }
    void trackButtons()
    {
        QFETCH(SessionReading, session);
        QFETCH(std::optional<TrackButtonState::Kind>, kind);
        QFETCH(TrackMenu::Route, route);
        const auto state = OnDemandHostState::make(inputs(session));
        // An empty result means no button at all, which is not the same as a disabled one.
        const auto buttons = PlayerHostState::trackButtons(state);
        QCOMPARE(buttons ? std::optional(buttons->state.kind()) : std::nullopt, kind);
        if (!kind)
            return;
        QCOMPARE(buttons->state.route(), route);
        QCOMPARE(buttons->kinds, session.trackKindsNeedingControl);
        // Only the enabled state is asked for its menu. A disabled button is checked by kind,
        // route and track kinds alone.
        if (*kind == TrackButtonState::Kind::enabled)
            QCOMPARE(buttons->state.menu(), state.trackMenu);
        // The remux menu checks the stream's current audio; the direct one the reported selection.
        QCOMPARE(state.trackMenu->audio.at(route == TrackMenu::Route::remux ? 1 : 0).isSelected, true);
        // Neither helper lists a subtitle track, so this first entry comes from the menu itself.
        // It is selected because no subtitle index is set.
        QCOMPARE(state.trackMenu->subtitles.first().isSelected, true);
        // Picture in picture hides the controls.
        QCOMPARE(PlayerHostState::shownActions(state, true), std::nullopt);
        // The visible actions must carry the same buttons that trackButtons works out from the
        // state, so the two cannot drift apart.
        QCOMPARE(PlayerHostState::shownActions(state, false)->tracks, buttons);
    }

    void preparingShowsByFamily_data()
    {
        QTest::addColumn<ZaveloPlatform>("platform");
        QTest::addColumn<bool>("inControls");
        QTest::addColumn<bool>("caption");
        QTest::newRow("desktop: in the controls") << ZaveloPlatform::Desktop << true << false;
        QTest::newRow("television: a caption") << ZaveloPlatform::Television << false << true;
    }
    void preparingShowsByFamily()
    {
        QFETCH(ZaveloPlatform, platform);
        QFETCH(bool, inControls);
        QFETCH(bool, caption);
        auto session = remux(PlaybackState::Kind::preparing);
        // The helper leaves this flag unset, and the state alone does not say that a remux is
        // being prepared.
        session.preparingRemux = true;
        const auto state = OnDemandHostState::make(inputs(session, std::nullopt, platform));
        // The actions are present on both platforms. Only the place where the preparing notice
        // shows differs.
        QCOMPARE(state.actions->preparing, inControls);
        QCOMPARE(state.caption.has_value(), caption);
        if (caption)
            QCOMPARE(state.caption, std::optional(CaptionContent{QStringLiteral("Preparing video…"), true}));
        // Announced on both platforms, and without the ellipsis that the caption has.
        QCOMPARE(state.announcement, std::optional(QStringLiteral("Preparing video")));
        // Unlike an overlay, the caption leaves the controls visible.
        QCOMPARE(PlayerHostState::shownActions(state, false).has_value(), true);

        // A direct start prepares without the caption.
        const auto directState = OnDemandHostState::make(inputs(direct(PlaybackState::Kind::preparing), {}, platform));
        QVERIFY(!directState.caption);
        QVERIFY(!directState.announcement);
    }

    void noSessionShowsBlackWithControls()
    {
        const auto state = OnDemandHostState::make(inputs(std::nullopt));
        // Without a session there is neither a picture nor an overlay. The controls still show so
        // that the user can leave, but there are no actions to put in them.
        QVERIFY(!state.player);
        QVERIFY(!state.overlay);
        QVERIFY(state.showsControls);
        QVERIFY(!state.unauthorized);
        QCOMPARE(PlayerHostState::shownActions(state, false), std::nullopt);
        // The ticket comes from the inputs and not from the session, so it is kept when there is
        // no session.
        QCOMPARE(state.snapshot.ticket, std::optional(PlaybackTicket{3}));
        QVERIFY(!state.snapshot.player && !state.snapshot.playing && !state.snapshot.possible);
        QVERIFY(!state.allowsPictureInPicture);
    }

    void sessionFlagsReachTheState()
    {
        auto session = direct(PlaybackState::Kind::unauthorized);
        session.audioActive = true;
        auto in = inputs(session);
        // Set together with audioActive above. An unauthorized session with both of them still
        // allows picture in picture.
        in.pictureInPictureSupported = true;
        auto state = OnDemandHostState::make(in);
        QVERIFY(state.unauthorized);
        QVERIFY(state.allowsPictureInPicture);
        session = direct(PlaybackState::Kind::playing);
        // Reaching the end is separate from the playback state, so the snapshot reports playing
        // and ended at the same time.
        session.reachedEnd = true;
        // Built from new inputs, so the picture in picture support set for the first state does
        // not carry over.
        state = OnDemandHostState::make(inputs(session));
        QVERIFY(state.isPlaying && !state.isPaused);
        QVERIFY(state.snapshot.playing && state.snapshot.ended && !state.snapshot.possible);
    }

    void liveStates_data()
    {
        QTest::addColumn<LiveSessionState>("liveState");
        QTest::addColumn<std::optional<OverlayContent::Kind>>("overlay");
        QTest::addColumn<bool>("controls");
        QTest::addColumn<bool>("caption");
        QTest::addColumn<bool>("unauthorized");
        QTest::addColumn<bool>("pictureInPicture");

        using F = LiveSessionState::Failure;
        const auto none = std::optional<OverlayContent::Kind>();
        // While the channel starts there is an overlay but no controls. In this table the two are
        // never shown together.
        QTest::newRow("starting: activity")
            << LiveSessionState::starting() << std::optional(OK::liveStarting) << false << false << false << false;
        QTest::newRow("playing") << LiveSessionState::playing() << none << true << false << false << true;
        // Reconnecting keeps the controls and adds a caption instead of an overlay, but picture in
        // picture is withdrawn until the channel plays again.
        QTest::newRow("reconnecting: caption, controls, no picture in picture")
            << LiveSessionState::reconnecting() << none << true << true << false << false;
        // A plain stop leaves the screen as it is with its controls. The failure of the same name
        // further down brings up a panel instead.
        QTest::newRow("stopped for good") << LiveSessionState::stopped() << none << true << false << false << false;
        QTest::newRow("unavailable") << LiveSessionState::failed(F::unavailable) << std::optional(OK::liveUnavailable)
                                     << false << false << false << false;
        QTest::newRow("stream stopped") << LiveSessionState::failed(F::stopped) << std::optional(OK::liveStopped)
                                        << false << false << false << false;
        // Neither an overlay nor controls are shown. The unauthorized flag is the only sign this
        // state gives.
        QTest::newRow("unauthorized: no overlay")
            << LiveSessionState::failed(F::unauthorized) << none << false << false << true << false;
    }
    void liveStates()
    {
        QFETCH(LiveSessionState, liveState);
        QFETCH(std::optional<OverlayContent::Kind>, overlay);
        QFETCH(bool, controls);
        QFETCH(bool, caption);
        QFETCH(bool, unauthorized);
        QFETCH(bool, pictureInPicture);
        LiveReading session;
        session.state = liveState;
        // Both flags are set for each row, so any difference between the results comes from the
        // live state alone. Audio being active is not enough for picture in picture: of these
        // rows, only playing allows it.
        session.audioActive = true;
        session.isActive = true;
        const auto state = LiveHostState::make(session, PlaybackTicket{4}, true);
        QCOMPARE(state.overlay ? std::optional(state.overlay->kind) : std::nullopt, overlay);
        QCOMPARE(state.showsControls, controls);
        QCOMPARE(state.caption,
                 caption ? std::optional(CaptionContent{QStringLiteral("Reconnecting…"), false}) : std::nullopt);
        QCOMPARE(state.unauthorized, unauthorized);
        QCOMPARE(state.allowsPictureInPicture, pictureInPicture);
        // Holds for the failed and stopped rows too, since the reading still says the session is
        // active.
        QVERIFY(state.snapshot.holdsServerWork);
        // Live playback has no skip actions and no choice of tracks, whatever its state.
        QVERIFY(!state.actions && !state.trackMenu && state.trackKinds.isEmpty());
        if (!overlay)
            return;
        // A tap must not close a live overlay, so it shows a close button, even while the channel
        // is starting and there is no panel with a Close of its own.
        QVERIFY(!state.overlay->closesOnTap);
        QVERIFY(state.overlay->showsCloseButton);
        // The starting overlay has no panel, so the test has to return before the panel checks
        // below.
        if (*overlay == OK::liveStarting) {
            QVERIFY(!state.overlay->panel);
            return;
        }
        QCOMPARE(state.overlay->panel->title,
                 *overlay == OK::liveUnavailable ? QStringLiteral("This channel isn't available right now.")
                                                 : QStringLiteral("The channel stopped."));
        // Both failures offer to retry the channel and, beside it, to close. Unauthorized does not
        // get this far because it has no overlay.
        QCOMPARE(state.overlay->panel->action, PanelAction::retryChannel);
        QCOMPARE(state.overlay->panel->secondaryTitle, std::optional(QStringLiteral("Close")));
    }
};

ZAVELO_TEST_GUILESS_MAIN(PlayerHostStateTest)

} // namespace tst_playerhoststate

#include "tst_playerhoststate.moc"
