/*
 * Exercises the player's decisions with no real window or waiting. Some tests feed plain inputs to
 * functions that turn keys, window events, player states and menu rows into actions or display
 * fields. The others work on a rig, where a box and a picture in picture driver share a manual
 * clock and write what they do to lists the tests compare. States go in through apply, window and
 * menu events through the box or its picture in picture object, and time passes when a test
 * advances the clock.
 */
#include "core/async/ManualClock.h"
#include "screens/player/LiveHostState.h"
#include "screens/player/OnDemandHostState.h"
#include "screens/player/PictureInPictureDriver.h"
#include "screens/player/PlayerBox.h"
#include "screens/player/PlayerKeys.h"
#include "screens/player/PlayerPresence.h"
#include "tests/support/TestMain.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_playerbox
{

using namespace zavelo;

namespace
{

using Output = PlayerPresence::Output;
using Action = PlayerKeys::Action;

/// A box over a driver whose log and the screen actions the box calls are recorded.
struct Rig {
    // The driver and the box get this same clock, so a single advance moves the time of both.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    QStringList log;
    QStringList calls;
    std::unique_ptr<PictureInPictureDriver> driver;
    std::unique_ptr<PlayerBox> box;

    // The callbacks capture this, so a rig must stay where it was built. The driver is made first
    // because the box takes it by reference, and as members are destroyed in reverse order of
    // declaration, the box also goes before it. The members declared below the constructor are
    // already initialised when its body runs, so countdownWindow can be handed over here.
    explicit Rig(ZaveloPlatform platform = ZaveloPlatform::Desktop)
    {
        PictureInPictureDriver::Setup setup;
        setup.clock = clock;
        setup.log = [this](const QString &line) {
            log.append(line);
        };
        // Read at the time of the call, so a test may change the snapshot member after the rig is
        // built and the driver sees the new values.
        setup.snapshot = [this] {
            return snapshot;
        };
        // Fixed at active, so a hidden state that a test reads from the driver has to come from
        // the window being reported as not shown.
        setup.applicationState = [] {
            return Qt::ApplicationActive;
        };
        setup.actions.pauseForBackground = [this] {
            calls.append(QStringLiteral("pauseForBackground"));
        };
        // This callback and the two after it leave no trace. A test that compares calls therefore
        // proves nothing about them; record them first if a test is to rely on them.
        setup.actions.pauseInFront = [] {};
        setup.actions.close = [](std::optional<PlaybackTicket>) {};
        setup.actions.keepsPlayer = [](bool) {};
        driver = std::make_unique<PictureInPictureDriver>(std::move(setup));
        PlayerBox::Actions actions;
        // Makes a callback that appends its name to calls. The pointer is captured and not the
        // text, so the name must outlive the rig, as a string literal does.
        const auto record = [this](const char *name) {
            return [this, name] {
                calls.append(QString::fromLatin1(name));
            };
        };
        actions.close = record("close");
        actions.skip = record("skip");
        actions.stopByUser = record("stopByUser");
        actions.unauthorized = record("unauthorized");
        actions.suspendCountdown = record("suspendCountdown");
        actions.resumeCountdown = record("resumeCountdown");
        actions.keepPosition = record("keepPosition");
        // The number of the action goes into the entry, so a test can tell which panel action
        // arrived and not just that one did.
        actions.panel = [this](PanelAction action) {
            calls.append(QStringLiteral("panel %1").arg(int(action)));
        };
        actions.chooseTrack = [this](const TrackMenu::Choice &choice) {
            chosen.append(choice);
        };
        actions.countdownWindow = countdownWindow;
        actions.announce = [this](const QString &text) {
            said.append(text);
        };
        box = std::make_unique<PlayerBox>(*driver, clock, platform, std::move(actions));
        // The chrome tests count on this hold of 3 seconds; another value shifts the times at
        // which they expect it to hide.
        box->setChromeHold(Duration::seconds(3));
    }

    // Held by the rig as well as given to the box, so the tests can read the minimized flag after
    // the box has changed it.
    std::shared_ptr<CountdownWindow> countdownWindow = std::make_shared<CountdownWindow>();
    QList<TrackMenu::Choice> chosen;
    /// What the box said to assistive technology.
    QStringList said;
    /// What the driver reads of the player before every event.
    PictureInPictureDriver::Flow::Snapshot snapshot;
};

// Sets nothing but isPlaying. Tests that need picture in picture must also set
// allowsPictureInPicture, or start leaves the player in the main picture.
PlayerHostState playing()
{
    PlayerHostState state;
    state.isPlaying = true;
    return state;
}

// Stream numbers and rows differ on purpose of the lookups tested below: audio row 0 is stream 3
// and row 1 is stream 4, while subtitle row 0 is "Off" and has no stream. The two index fields
// must name the entries marked as selected, because a remux choice takes the stream of the other
// kind from them.
TrackMenu menu(TrackMenu::Route route)
{
    TrackMenu menu;
    menu.route = route;
    menu.audio = {{3, QStringLiteral("English"), true}, {4, QStringLiteral("German"), false}};
    menu.subtitles = {{std::nullopt, QStringLiteral("Off"), false}, {5, QStringLiteral("English"), true}};
    menu.audioIndex = 3;
    menu.subtitleIndex = 5;
    return menu;
}

} // namespace

class PlayerBoxTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs the slot of the same name without "_data" once for each row. The columns after
    // the key are the player's situation, and the last one is the expected action.
    void keysActOnlyAsListed_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<bool>("overlay");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("seekable");
        QTest::addColumn<int>("action");
        // Stands for an empty result. The test turns a missing action into -1 as well, so both
        // sides compare as plain integers.
        const int none = -1;
        QTest::newRow("Space plays or pauses")
            << int(Qt::Key_Space) << false << false << true << true << int(Action::togglePause);
        QTest::newRow("Left seeks back")
            << int(Qt::Key_Left) << false << false << true << true << int(Action::seekBack);
        QTest::newRow("Right seeks forward")
            << int(Qt::Key_Right) << false << false << true << true << int(Action::seekForward);
        QTest::newRow("M mutes") << int(Qt::Key_M) << false << false << true << true << int(Action::toggleMute);
        QTest::newRow("F toggles full screen")
            << int(Qt::Key_F) << false << false << true << true << int(Action::toggleFullScreen);
        // Full screen is toggled even under an overlay and while the controls are disabled, unlike
        // the transport keys, which need neither to be the case.
        QTest::newRow("F11 toggles full screen")
            << int(Qt::Key_F11) << true << true << false << true << int(Action::toggleFullScreen);
        // Escape undoes one layer at a time. In full screen it only leaves full screen, and the
        // player closes on a press made outside it, so the order of these two checks matters.
        QTest::newRow("Esc leaves full screen before the overlay")
            << int(Qt::Key_Escape) << true << true << true << true << int(Action::leaveFullScreen);
        QTest::newRow("Esc closes the player under an overlay")
            << int(Qt::Key_Escape) << false << true << true << true << int(Action::close);
        QTest::newRow("Esc in a window closes the player like its close button")
            << int(Qt::Key_Escape) << false << false << true << true << int(Action::close);
        QTest::newRow("Esc closes a player that is still preparing")
            << int(Qt::Key_Escape) << false << false << false << true << int(Action::close);
        QTest::newRow("Up raises the volume")
            << int(Qt::Key_Up) << false << false << true << true << int(Action::volumeUp);
        // This row is not seekable, which shows that volume does not depend on seeking; an
        // overlay, on the other hand, takes the arrow keys away.
        QTest::newRow("Down lowers the volume")
            << int(Qt::Key_Down) << false << false << true << false << int(Action::volumeDown);
        QTest::newRow("an overlay's buttons take Up") << int(Qt::Key_Up) << false << true << true << true << none;
        QTest::newRow("transport keys wait for the preparing video")
            << int(Qt::Key_Space) << false << false << false << true << none;
        QTest::newRow("an overlay's buttons take Space") << int(Qt::Key_Space) << false << true << true << true << none;
        QTest::newRow("an overlay covers the seeking") << int(Qt::Key_Right) << false << true << true << true << none;
        QTest::newRow("a live channel does not seek back")
            << int(Qt::Key_Left) << false << false << true << false << none;
        QTest::newRow("a live channel does not seek forward")
            << int(Qt::Key_Right) << false << false << true << false << none;
        QTest::newRow("a live channel plays or pauses")
            << int(Qt::Key_Space) << false << false << true << false << int(Action::togglePause);
        QTest::newRow("no other key") << int(Qt::Key_K) << false << false << true << true << none;
        QTest::newRow("no Return") << int(Qt::Key_Return) << false << false << true << true << none;
    }
    void keysActOnlyAsListed()
    {
        QFETCH(int, key);
        QFETCH(bool, fullScreen);
        QFETCH(bool, overlay);
        QFETCH(bool, enabled);
        QFETCH(bool, seekable);
        QFETCH(int, action);
        // All four members are bool and are filled by position, so a swapped pair would still
        // compile. Keep the order full screen, overlay, enabled, seekable, here and in the
        // columns.
        const auto got = PlayerKeys::action(key, PlayerKeys::Situation{fullScreen, overlay, enabled, seekable});
        QCOMPARE(got ? int(*got) : -1, action);
    }

    // The small window has a key map of its own with fewer keys. Space needs an enabled player,
    // while Escape works during preparation too, so the viewer can get back to the app at any
    // stage of it.
    void thePictureInPictureWindowTakesSpaceAndEsc_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("action");
        using WindowAction = PlayerKeys::WindowAction;
        QTest::newRow("Space plays or pauses") << int(Qt::Key_Space) << true << int(WindowAction::togglePause);
        QTest::newRow("Space waits for the preparing video") << int(Qt::Key_Space) << false << -1;
        QTest::newRow("Esc goes back to the app") << int(Qt::Key_Escape) << true << int(WindowAction::backToApp);
        QTest::newRow("Esc goes back while the video is prepared")
            << int(Qt::Key_Escape) << false << int(WindowAction::backToApp);
        QTest::newRow("no seeking in the small window") << int(Qt::Key_Right) << true << -1;
        QTest::newRow("no full screen in the small window") << int(Qt::Key_F) << true << -1;
    }
    void thePictureInPictureWindowTakesSpaceAndEsc()
    {
        QFETCH(int, key);
        QFETCH(bool, enabled);
        QFETCH(int, action);
        const auto got = PlayerKeys::windowAction(key, enabled);
        QCOMPARE(got ? int(*got) : -1, action);
    }

    // A title fills title and subtitle and leaves the live fields empty; a live channel does the
    // reverse. Each row lists both sets, so text that ends up in the wrong set fails the row.
    void theTransportBarSeeksATitleAndNamesALiveChannel_data()
    {
        QTest::addColumn<PlayerHostState>("state");
        QTest::addColumn<bool>("seekable");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<QString>("playing");
        QTest::addColumn<QString>("below");

        SessionReading title;
        title.state = PlaybackState(PlaybackState::Kind::playing);
        title.metadata = nowPlayingMetadata(QStringLiteral("Pilot"), QStringLiteral("Arrival · Season 1 · Episode 1"));
        OnDemandHostState::Inputs inputs;
        inputs.session = title;
        QTest::newRow("a title seeks and names itself with its episode")
            << OnDemandHostState::make(inputs) << true << QString() << QString() << QString() << QStringLiteral("Pilot")
            << QStringLiteral("Arrival · Season 1 · Episode 1");

        // Builds the state of a live channel from one line of metadata and an optional second one.
        // A missing second line must come out as an empty liveSubtitle, as in the row between
        // programmes.
        const auto channel = [](LiveSessionState state, const QString &line, const std::optional<QString> &below) {
            LiveReading reading;
            reading.state = state;
            reading.metadata = nowPlayingMetadata(line, below);
            return LiveHostState::make(reading, PlaybackTicket{2}, false);
        };
        const auto news = QStringLiteral("News · 10:00 – 11:00");
        QTest::newRow("a live programme with its channel")
            << channel(LiveSessionState::playing(), QStringLiteral("Headlines"), news) << false
            << QStringLiteral("Live") << QStringLiteral("Headlines") << news << QString() << QString();
        QTest::newRow("a live channel between programmes names the channel")
            << channel(LiveSessionState::playing(), QStringLiteral("News"), std::nullopt) << false
            << QStringLiteral("Live") << QStringLiteral("News") << QString() << QString() << QString();
        QTest::newRow("a reconnecting channel does not seek either")
            << channel(LiveSessionState::reconnecting(), QStringLiteral("Headlines"), news) << false
            << QStringLiteral("Live") << QStringLiteral("Headlines") << news << QString() << QString();
    }
    void theTransportBarSeeksATitleAndNamesALiveChannel()
    {
        QFETCH(PlayerHostState, state);
        QFETCH(bool, seekable);
        QFETCH(QString, label);
        QFETCH(QString, title);
        QFETCH(QString, subtitle);
        QFETCH(QString, playing);
        QFETCH(QString, below);
        const auto fields = PlayerControlsFields::of(state, false);
        QCOMPARE(fields.seekable, seekable);
        // There is no column for live: it must be the exact opposite of seekable in each row.
        QCOMPARE(fields.live, !seekable);
        QCOMPARE(fields.liveLabel, label);
        QCOMPARE(fields.liveTitle, title);
        QCOMPARE(fields.liveSubtitle, subtitle);
        QCOMPARE(fields.title, playing);
        QCOMPARE(fields.subtitle, below);
    }

    // Each step gives one list of outputs, so a step that does nothing still needs an empty list.
    // The order within a list counts: after regained focus the countdown resumes before
    // becameActive, after a restored window it resumes last.
    void presenceMapsTheWindowAndTheApplication_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<QList<Output>>>("outputs");
        QTest::addColumn<bool>("minimized");
        QTest::newRow("focus lost and back")
            << QStringList{QStringLiteral("inactive"), QStringLiteral("active")}
            << QList<QList<Output>>{{Output::suspendCountdown}, {Output::resumeCountdown, Output::becameActive}}
            << false;
        QTest::newRow("minimised leaves at once, restored returns")
            << QStringList{QStringLiteral("hidden"), QStringLiteral("shown")}
            << QList<QList<Output>>{{Output::suspendCountdown, Output::enteredBackground},
                                    {Output::willEnterForeground, Output::becameActive, Output::resumeCountdown}}
            << false;
        // Losing focus while minimised still asks to suspend the countdown, but regaining it gives
        // an empty list: the window is still hidden, so the countdown must not run again and the
        // player must not count as active.
        QTest::newRow("focus changes while minimised say nothing")
            << QStringList{QStringLiteral("hidden"), QStringLiteral("inactive"), QStringLiteral("active")}
            << QList<QList<Output>>{{Output::suspendCountdown, Output::enteredBackground},
                                    {Output::suspendCountdown},
                                    {}}
            << true;
        QTest::newRow("a second minimise is not a second leave")
            << QStringList{QStringLiteral("hidden"), QStringLiteral("hidden")}
            << QList<QList<Output>>{{Output::suspendCountdown, Output::enteredBackground}, {}} << true;
        QTest::newRow("quitting keeps the position")
            << QStringList{QStringLiteral("quit")} << QList<QList<Output>>{{Output::keepPosition}} << false;
    }
    void presenceMapsTheWindowAndTheApplication()
    {
        QFETCH(QStringList, steps);
        QFETCH(QList<QList<Output>>, outputs);
        QFETCH(bool, minimized);
        PlayerPresence presence;
        QList<QList<Output>> got;
        for (const auto &step : steps) {
            // The steps are matched by their text, and a word other than these four counts as
            // quitting. A misspelt step would thus test the wrong event without a message of its
            // own.
            if (step == u"inactive" || step == u"active")
                got.append(presence.applicationActive(step == u"active"));
            else if (step == u"hidden" || step == u"shown")
                got.append(presence.windowShown(step == u"shown"));
            else
                got.append(presence.quitting());
        }
        QCOMPARE(got, outputs);
        QCOMPARE(presence.miniaturized(), minimized);
        // The application is passed in as active, yet a minimised window makes the answer hidden:
        // the window's state outranks the application's.
        QCOMPARE(presence.applicationState(true), minimized ? Qt::ApplicationHidden : Qt::ApplicationActive);
    }

    void theBoxTellsTheDriverAndTheCountdownWindow()
    {
        Rig rig;
        rig.box->windowShown(false);
        QVERIFY(rig.countdownWindow->minimized);
        // Compared as a whole list, so hiding the window must cause this one call and no other.
        // With the default snapshot nothing is playing, and pauseForBackground is not expected.
        QCOMPARE(rig.calls, QStringList{QStringLiteral("suspendCountdown")});
        QVERIFY(rig.log.join(u'\n').contains(u"enteredBackground"));
        QCOMPARE(rig.driver->applicationState(), Qt::ApplicationHidden);
        rig.box->windowShown(true);
        QVERIFY(!rig.countdownWindow->minimized);
        QVERIFY(rig.log.join(u'\n').contains(u"willEnterForeground"));
        QVERIFY(rig.log.join(u'\n').contains(u"becameActive"));
        QCOMPARE(rig.calls.last(), QStringLiteral("resumeCountdown"));
    }

    void theChromeHidesAfterTheHoldOfTheLastActivity()
    {
        Rig rig;
        QSignalSpy changes(rig.box.get(), &PlayerBox::chromeChanged);
        QVERIFY(rig.box->chromeShown());
        rig.box->apply(playing());
        QVERIFY(rig.box->chromeShown());
        // With playback from 0 s the hide is due at 3 s. The activity at 2 s moves it to 5 s, so
        // the chrome is still up at 4 s and gone at 5 s.
        rig.clock->advance(Duration::seconds(2));
        rig.box->activity();
        rig.clock->advance(Duration::seconds(2));
        // The first hold's timer has passed, but only the last generation hides.
        QVERIFY(rig.box->chromeShown());
        rig.clock->advance(Duration::seconds(1));
        QVERIFY(!rig.box->chromeShown());
        // The signal tells of changes only: playback starting and the activity found the chrome
        // already shown, so the hide is the first and only emission.
        QCOMPARE(changes.count(), 1);

        // A tap brings it back; a second tap hides it at once.
        rig.box->tapped();
        QVERIFY(rig.box->chromeShown());
        rig.box->tapped();
        QVERIFY(!rig.box->chromeShown());

        // An open menu keeps it up past the hold; closing the menu starts a new hold.
        rig.box->activity();
        rig.box->menuOpened();
        rig.clock->advance(Duration::seconds(10));
        QVERIFY(rig.box->chromeShown());
        // The 10 seconds with the menu open do not count towards the hold. It begins at the close,
        // and the full 3 seconds must pass again.
        rig.box->menuClosed();
        rig.clock->advance(Duration::seconds(3));
        QVERIFY(!rig.box->chromeShown());

        // Paused, the chrome stays.
        rig.box->apply(PlayerHostState{});
        // A default state is not playing. Applying it brings back the chrome that had just been
        // hidden, without a tap or other activity.
        QVERIFY(rig.box->chromeShown());
    }

    void theWindowTakesThePlayerOnlyAfterTheMainPictureLetGo()
    {
        Rig rig;
        auto &pip = *rig.box->pictureInPicture();
        // No state that allows picture in picture has been applied yet, so this start must do
        // nothing and the stage stays main.
        pip.start();
        QCOMPARE(pip.stage(), PictureInPictureWindow::Stage::main);
        PlayerHostState state = playing();
        state.allowsPictureInPicture = true;
        rig.box->apply(state);
        QVERIFY(pip.available());
        pip.start();
        QVERIFY(rig.log.join(u'\n').contains(u"willStart"));
        QCOMPARE(rig.calls, QStringList{QStringLiteral("suspendCountdown")});
        // After start neither side holds the player. The main picture must report that it let go
        // before the window may take it, so the two never hold it together.
        QVERIFY(!pip.mainHoldsPlayer() && !pip.windowHoldsPlayer());
        // The window opens only once the main picture has let go of the player.
        pip.windowReleased();
        QVERIFY(!pip.windowOpen());
        pip.mainReleased();
        QVERIFY(pip.windowOpen() && pip.windowHoldsPlayer());
        // An open window that holds the player has not started yet. The driver reports didStart
        // and becomes active with the first frame the window swaps.
        QVERIFY(!rig.log.join(u'\n').contains(u"didStart"));
        pip.windowFrameSwapped();
        QCOMPARE(rig.driver->flow().phase(), PictureInPicture::Phase::active);
        QVERIFY(!pip.available());
        QVERIFY(!rig.box->controls().showsTransport);

        // Back to the app: a restore the platform still waited on is answered first.
        int earlier = 0;
        // The sum checks the answer and the number of calls at once: a single call with true gives
        // 1, a call with false adds 100, and a second true would give 2.
        rig.driver->pendingRestore = [&earlier](bool restored) {
            earlier += restored ? 1 : 100;
        };
        QSignalSpy raised(&pip, &PictureInPictureWindow::raiseMainWindow);
        pip.backToApp();
        QCOMPARE(earlier, 1);
        QCOMPARE(raised.count(), 1);
        QVERIFY(pip.windowOpen() && !pip.windowHoldsPlayer() && !pip.mainHoldsPlayer());
        // These two events belong to the way out and may arrive late. On the way back only the
        // window's release counts, so neither of them may hand the player over or close the
        // window.
        pip.mainReleased();
        pip.windowFrameSwapped();
        QVERIFY(pip.windowOpen() && !pip.mainHoldsPlayer());
        pip.windowReleased();
        QVERIFY(pip.mainHoldsPlayer() && !pip.windowOpen());
        QCOMPARE(rig.driver->flow().phase(), PictureInPicture::Phase::idle);
    }

    // Each entry in calls has its step: start writes the first suspendCountdown. In front, the
    // failure answers it with resumeCountdown. Minimised, hiding the window writes a second
    // suspendCountdown, and pauseForBackground follows in place of a resume.
    void aWindowThatFailsToStartGivesThePlayerBack_data()
    {
        QTest::addColumn<bool>("minimisedMeanwhile");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("in front") << false
                                  << QStringList{QStringLiteral("suspendCountdown"), QStringLiteral("resumeCountdown")};
        // Away with no window, a title that plays is paused at once, without the wait a start would have had; the
        // countdown stays suspended while the window is minimised.
        QTest::newRow("minimised meanwhile") << true
                                             << QStringList{QStringLiteral("suspendCountdown"),
                                                            QStringLiteral("suspendCountdown"),
                                                            QStringLiteral("pauseForBackground")};
    }
    void aWindowThatFailsToStartGivesThePlayerBack()
    {
        QFETCH(bool, minimisedMeanwhile);
        QFETCH(QStringList, calls);
        Rig rig;
        // The driver learns about the player from this snapshot and not from the state applied to
        // the box further down, so both have to say that it plays, or there would be nothing to
        // pause.
        rig.snapshot.ticket = PlaybackTicket{3};
        rig.snapshot.playing = true;
        rig.snapshot.possible = true;
        auto &pip = *rig.box->pictureInPicture();
        PlayerHostState state = playing();
        state.allowsPictureInPicture = true;
        rig.box->apply(state);
        pip.start();
        pip.mainReleased();
        QVERIFY(pip.windowHoldsPlayer());
        if (minimisedMeanwhile)
            rig.box->windowShown(false);
        // The window holds the player but has drawn no frame, so the start is still open, and
        // minimising the main window meanwhile does not end it. This is the span in which
        // windowFailed counts as a failed start.
        QCOMPARE(rig.driver->flow().phase(), PictureInPicture::Phase::starting);

        pip.windowFailed();
        QVERIFY(rig.log.join(u'\n').contains(u"failedToStart"));
        QCOMPARE(rig.driver->flow().phase(), PictureInPicture::Phase::idle);
        QVERIFY(pip.mainHoldsPlayer() && !pip.windowOpen());
        QCOMPARE(rig.calls, calls);
        // A frame the failed window still drew starts nothing, and a later failure is not a second one.
        pip.windowFrameSwapped();
        pip.windowFailed();
        QCOMPARE(rig.driver->flow().phase(), PictureInPicture::Phase::idle);
        QCOMPARE(rig.log.join(u'\n').count(u"failedToStart"), 1);
        QVERIFY(!rig.log.join(u'\n').contains(u"didStart"));
        // A failed start is not final: with the player back in the main picture, picture in
        // picture is on offer again.
        QVERIFY(pip.available());
    }

    void aWindowThatShowedIsNotFailedByALaterError()
    {
        Rig rig;
        auto &pip = *rig.box->pictureInPicture();
        PlayerHostState state = playing();
        state.allowsPictureInPicture = true;
        rig.box->apply(state);
        pip.start();
        pip.mainReleased();
        pip.windowFrameSwapped();
        QCOMPARE(rig.driver->flow().phase(), PictureInPicture::Phase::active);
        // The first swapped frame is the boundary. Before it this call gives the player back to
        // the main picture; after it the call must leave the phase and the holder as they are.
        pip.windowFailed();
        QCOMPARE(rig.driver->flow().phase(), PictureInPicture::Phase::active);
        QVERIFY(pip.windowHoldsPlayer());
        QVERIFY(!rig.log.join(u'\n').contains(u"failedToStart"));
    }

    void theBoxSaysEachChangeOfThePreparingAndOfTheSkipOfferOnce()
    {
        Rig rig;
        const MediaSegment intro{MediaSegment::Kind::intro, Duration(), Duration::seconds(30)};
        const MediaSegment credits{MediaSegment::Kind::credits, Duration::seconds(50), Duration::seconds(60)};
        auto state = playing();
        // Changes the shared state and applies it twice, so text repeated for an unchanged state
        // would show up as an extra entry in said. The state lives on between calls: what one step
        // sets stays until a later step resets it.
        const auto apply = [&rig, &state](auto change) {
            change(state);
            rig.box->apply(state);
            rig.box->apply(state);
        };
        apply([](PlayerHostState &s) {
            s.announcement = QStringLiteral("Preparing video");
        });
        apply([&intro](PlayerHostState &s) {
            s.announcement.reset();
            s.actions = PlayerActions{intro, false, std::nullopt};
        });
        // Only the segment changes here and the offer never goes away in between. The new segment
        // must still be announced, as it gives the button another title.
        apply([&credits](PlayerHostState &s) {
            s.actions->skip = credits;
        });
        // An offer that went away is said again when it comes back, as is the preparing.
        apply([](PlayerHostState &s) {
            s.actions.reset();
        });
        apply([&credits](PlayerHostState &s) {
            s.actions = PlayerActions{credits, false, std::nullopt};
            s.announcement = QStringLiteral("Preparing video");
        });
        // Under an overlay the skip button does not show, so nothing says it is there.
        apply([](PlayerHostState &s) {
            s.actions.reset();
            s.announcement.reset();
        });
        apply([&intro](PlayerHostState &s) {
            s.overlay = OverlayContent{};
            s.actions = PlayerActions{intro, false, std::nullopt};
        });
        // By step the entries number 1, 1, 1, 0, 2, 0 and 0. In the step with two, the preparing
        // is said before the skip offer, since the list is compared in order.
        QCOMPARE(rig.said,
                 (QStringList{QStringLiteral("Preparing video"),
                              QStringLiteral("Skip Intro available"),
                              QStringLiteral("Skip Credits available"),
                              QStringLiteral("Preparing video"),
                              QStringLiteral("Skip Credits available")}));
    }

    void anUnauthorizedStateIsReportedOnce()
    {
        Rig rig;
        PlayerHostState state;
        state.unauthorized = true;
        rig.box->apply(state);
        // Something else in the state changes while unauthorized stays set. The report must follow
        // the flag turning on, not each state that carries it, or the screen would be told again
        // and again.
        state.isPaused = true;
        rig.box->apply(state);
        QCOMPARE(rig.calls.count(QStringLiteral("unauthorized")), 1);
    }

    void escapeClosesUnderAnOverlay()
    {
        Rig rig;
        PlayerHostState state;
        state.overlay = OverlayContent{};
        state.overlay->kind = OverlayContent::Kind::interrupted;
        state.overlay->panel = MessagePanelContent{};
        state.overlay->panel->action = PanelAction::retrySession;
        rig.box->apply(state);
        // The result must be true, which says that the box has used the key. The panel over the
        // player does not keep Escape from closing it.
        QVERIFY(rig.box->keyPressed(Qt::Key_Escape));
        QCOMPARE(rig.calls, QStringList{QStringLiteral("close")});
        rig.box->panelAction();
        QCOMPARE(rig.calls.last(), QStringLiteral("panel %1").arg(int(PanelAction::retrySession)));
        // Without a secondary title the secondary button does nothing.
        rig.box->panelSecondaryAction();
        QCOMPARE(rig.calls.size(), 2);

        QSignalSpy requests(rig.box.get(), &PlayerBox::fullScreenRequested);
        // The box is told that the window is in full screen; it does not change the window itself.
        // Escape then sends a request with false, meaning leave, and calls stays at 2 entries
        // because nothing is closed.
        rig.box->setFullScreen(true);
        QVERIFY(rig.box->keyPressed(Qt::Key_Escape));
        QCOMPARE(requests.takeFirst().at(0).toBool(), false);
        QCOMPARE(rig.calls.size(), 2);
    }

    // An empty choice differs from a choice without a stream: an invalid row chooses nothing,
    // while the "Off" row chooses to have no subtitles. A direct choice names one kind only; a
    // remux choice carries both streams.
    void aMenuEntryBecomesTheRoutesChoice_data()
    {
        QTest::addColumn<int>("route");
        QTest::addColumn<bool>("subtitles");
        QTest::addColumn<int>("row");
        QTest::addColumn<std::optional<TrackMenu::Choice>>("choice");
        using Choice = TrackMenu::Choice;
        const int direct = int(TrackMenu::Route::direct);
        const int remux = int(TrackMenu::Route::remux);
        QTest::newRow("direct audio") << direct << false << 1 << std::optional(Choice::direct(TrackKind::audio, 4));
        QTest::newRow("direct subtitles off")
            << direct << true << 0 << std::optional(Choice::direct(TrackKind::subtitles, std::nullopt));
        // Audio row 1 is stream 4, and the menu's current subtitle is stream 5, hence remux(4, 5).
        // In the row below, "Off" replaces the subtitle and the current audio, stream 3, is kept.
        QTest::newRow("remux audio keeps the subtitle") << remux << false << 1 << std::optional(Choice::remux(4, 5));
        QTest::newRow("remux subtitles keep the audio")
            << remux << true << 0 << std::optional(Choice::remux(3, std::nullopt));
        QTest::newRow("the checked entry still chooses")
            << direct << false << 0 << std::optional(Choice::direct(TrackKind::audio, 3));
        // The subtitle section has two entries, rows 0 and 1, so 2 is the first row outside it.
        QTest::newRow("a row past the end") << direct << true << 2 << std::optional<Choice>();
        QTest::newRow("a heading row") << direct << false << -1 << std::optional<Choice>();
    }
    void aMenuEntryBecomesTheRoutesChoice()
    {
        QFETCH(int, route);
        QFETCH(bool, subtitles);
        QFETCH(int, row);
        QFETCH(std::optional<TrackMenu::Choice>, choice);
        QCOMPARE(trackChoice(menu(TrackMenu::Route(route)), subtitles ? TrackKind::subtitles : TrackKind::audio, row),
                 choice);
    }

    void theCardFollowsTheCountdown_data()
    {
        QTest::addColumn<std::optional<Duration>>("countdown");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("primary");
        QTest::addColumn<QVariant>("hint");
        QTest::newRow("counting") << std::optional(Duration::seconds(7)) << QStringLiteral("Next episode in 7 seconds")
                                  << QStringLiteral("Play Now") << QVariant(QStringLiteral("Plays the next episode"));
        // Without a countdown the card still offers the episode, but the button no longer says
        // "Now" and the hint is an invalid QVariant rather than an empty string.
        QTest::newRow("stopped") << std::optional<Duration>() << QStringLiteral("Next episode")
                                 << QStringLiteral("Play") << QVariant();
    }
    void theCardFollowsTheCountdown()
    {
        QFETCH(std::optional<Duration>, countdown);
        QFETCH(QString, caption);
        QFETCH(QString, primary);
        QFETCH(QVariant, hint);
        OverlayContent overlay;
        overlay.kind = OverlayContent::Kind::nextEpisode;
        overlay.offer = NextEpisodeOffer{};
        overlay.offer->item.name = QStringLiteral("Second");
        overlay.offer->item.seriesName = QStringLiteral("The Show");
        overlay.countdown = countdown;
        const auto fields = PlayerOverlayFields::of(overlay, ZaveloPlatform::Desktop);
        QVERIFY(fields.isCard && !fields.isMessage);
        QCOMPARE(fields.caption, caption);
        QCOMPARE(fields.primaryTitle, primary);
        QCOMPARE(fields.primaryHint, hint);
        // The same in both rows, whichever title is shown. A button sized by it has room for "Play
        // Now" and for "Play", so it need not change width when the countdown stops.
        QCOMPARE(fields.widestPrimaryTitle, QStringLiteral("Play Now"));
        QCOMPARE(fields.showTitle, QStringLiteral("The Show"));
        QCOMPARE(fields.cardSecondaryTitle, QVariant(QStringLiteral("Close")));
        // The television family has no secondary button, and a click beside the card does nothing.
        const auto tv = PlayerOverlayFields::of(overlay, ZaveloPlatform::Television);
        QCOMPARE(tv.cardSecondaryTitle, QVariant());
        QVERIFY(!tv.closesOnTap);
    }

    void theTracksButtonWaitsForAPauseOnTheRemuxRoute()
    {
        PlayerHostState state = playing();
        state.player = nullptr;
        state.trackKinds = {TrackKind::audio, TrackKind::subtitles};
        state.trackMenu = menu(TrackMenu::Route::remux);
        state.actions = PlayerActions{};
        auto fields = PlayerControlsFields::of(state, false);
        QVERIFY(fields.hasTracks);
        // On the remux route the button is there while the video plays but cannot be used, and its
        // value says when it can. Pausing enables it and clears that text.
        QVERIFY(!fields.tracksEnabled);
        QCOMPARE(fields.tracksValue, QStringLiteral("Available when paused"));
        state.isPlaying = false;
        state.isPaused = true;
        fields = PlayerControlsFields::of(state, false);
        QVERIFY(fields.tracksEnabled);
        QVERIFY(fields.tracksValue.isEmpty());
        // Headings first, then the entries of each section, with the checked ones marked.
        QCOMPARE(fields.menu.size(), 6);
        QCOMPARE(fields.menu.at(0).toMap().value(QStringLiteral("title")).toString(), QStringLiteral("Audio"));
        QVERIFY(fields.menu.at(0).toMap().value(QStringLiteral("heading")).toBool());
        QVERIFY(fields.menu.at(1).toMap().value(QStringLiteral("selected")).toBool());
        QCOMPARE(fields.menu.at(3).toMap().value(QStringLiteral("title")).toString(), QStringLiteral("Subtitles"));
        // The row counts within its section and not within the whole list: the entry at position 5
        // is subtitle row 1. That is the numbering trackChoice expects.
        QCOMPARE(fields.menu.at(5).toMap().value(QStringLiteral("row")).toInt(), 1);
        // Picture in picture takes the controls away.
        QVERIFY(!PlayerControlsFields::of(state, true).hasTracks);
    }
};

ZAVELO_TEST_GUILESS_MAIN(PlayerBoxTest)

} // namespace tst_playerbox

#include "tst_playerbox.moc"
