// The player view in a real window over a real session: mpv plays ffmpeg-made media (two audio languages and a
// subtitle) streamed from the fake server, and the keys, the pointer and the tracks menu drive it. The harness's
// windows draw with Qt Quick's software rasteriser, where mpv's OpenGL picture does not show: the picture itself
// is checked in an OpenGL window of its own.

#include "core/TrackSelection.h"
#include "playback/AudioLease.h"
#include "playback/MpvPlayer.h"
#include "playback/MpvPlayerEngine.h"
#include "screens/player/PlayerScreen.h"
#include "tests/fakeserver/FakeCatalog.h"
#include "tests/playback/support/SessionFixture.h"
#include "tests/support/AccessibilityEvents.h"
#include "tests/support/MenuCheck.h"
#include "tests/support/PlayerTestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/environment/Motion.h"
#include "ui/theme/ZaveloTheme.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace tst_playerview
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

// The limit in milliseconds for waits on mpv, the session and the server. A wait ends as soon as
// its condition holds, so a high limit costs time only when a test fails.
constexpr int wait = 15000;
// Both the episode that plays and the one offered after it are made with this series id.
const QString series = QStringLiteral("8d3f1e2a4b5c6d7e8f9a0b1c2d3e4f01");

// Walks the visual tree breadth first and returns the first item with the name, hidden or not,
// else null. It takes the window as an argument because the tests use it on the small picture in
// picture window, not on the harness's.
QQuickItem *findIn(QQuickWindow *window, const char *name)
{
    QList<QQuickItem *> pending{window->contentItem()};
    while (!pending.isEmpty()) {
        auto *item = pending.takeFirst();
        if (item->objectName() == QLatin1String(name))
            return item;
        pending.append(item->childItems());
    }
    return nullptr;
}

// The relative luminance of a colour, as the web's contrast guidelines define it.
double luminance(QColor colour)
{
    // Undoes the sRGB curve of one channel, since light adds up only in linear values. 0 stays 0
    // and 1 stays 1, while a half comes out near 0.21.
    const auto linear = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    // The three weights add up to 1, so the result runs from 0 for black to 1 for white.
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// The contrast between the lightest and the darkest pixel inside an item: for a label, its text over what lies
// under it.
double contrastInside(const QImage &image, QQuickItem *item)
{
    // Scene coordinates are used as pixels of the grab, which holds while one point is one pixel.
    // The area is widened to whole pixels and cut to the image. For an item wholly outside it the
    // loops do not run, and the result of about 0.05 fails the tests' threshold.
    const QRect area = item->mapRectToScene(item->boundingRect()).toAlignedRect().intersected(image.rect());
    // The two start at the wrong ends, so the first pixel replaces both.
    double lightest = 0;
    double darkest = 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const double l = luminance(image.pixelColor(x, y));
            lightest = std::max(lightest, l);
            darkest = std::min(darkest, l);
        }
    }
    // White against black gives 1.05 / 0.05 = 21, and an area of a single colour gives 1. The 0.05
    // also keeps a black pixel from causing a division by zero.
    return (lightest + 0.05) / (darkest + 0.05);
}

// Compares channel by channel, leaving room for blending and rounding: a difference of 11 still
// counts as near, one of 12 does not. Alpha is not compared.
bool near(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) < 12 && qAbs(a.green() - b.green()) < 12 && qAbs(a.blue() - b.blue()) < 12;
}

// Asks mpv itself, so a test can tell what the player does from what the transport shows. The
// answer is wrapped twice, and both layers are checked; without a value the result is an invalid
// QVariant, which reads as false or 0.
QVariant mpvValue(MpvPlayer *player, const char *name)
{
    const auto value = awaitTask(MpvPlayer::read(QPointer<MpvPlayer>(player), QString::fromLatin1(name)));
    return value && *value ? **value : QVariant();
}

} // namespace

// Each test gets a fresh fixture from init(), then calls start(), which builds the session, the
// screen and the window on top of it; cleanup() takes them down from the window inwards. Two kinds
// of time run side by side: the title plays in mpv's real time, so tests poll for positions and
// states, while the bar's hold, the segment watch and the countdown follow the fixture's clock and
// move when a test advances it. The title lasts about six seconds, which is why many tests pause
// it or seek back.
class PlayerViewTest : public QObject
{
    Q_OBJECT

private:
    TestMedia m_media;
    // Lent to sessions as a bare pointer by start(). It stands before m_fixture, so it is
    // destroyed after the fixture and the session in it.
    std::unique_ptr<PlaybackAudio> m_audio = std::make_unique<PlaybackAudio>();
    std::unique_ptr<SessionFixture> m_fixture;
    std::unique_ptr<ui::Announcer> m_announcer;
    std::unique_ptr<AccessibilityEvents> m_events;
    std::unique_ptr<PlayerScreen> m_screen;
    std::unique_ptr<ViewHarness> m_view;
    // The ticket of each close the screen asked for, in order. The tests use it to see that a key
    // closed the player once, or not at all.
    QList<std::optional<PlaybackTicket>> m_closes;
    // The episodes the screen asked to play next. They are only noted down: no second session
    // starts.
    QList<Item> m_nexts;

    PlaybackSession *session() const
    {
        return m_fixture->session.get();
    }
    // Usable only after start() has built the screen, since nothing is checked for null here.
    PlayerBox &box() const
    {
        return *m_screen->box();
    }
    QQuickItem *find(const char *name) const
    {
        return m_view->find(QString::fromLatin1(name));
    }
    // Null while the fixture has no session. The pointer is bare, so it is meant for use on the
    // spot and not to be kept past the session.
    MpvPlayer *player() const
    {
        return session() ? session()->player().get() : nullptr;
    }
    // Without a player this is -1, a time no title has, so a wait for the position to pass some
    // second cannot succeed by mistake.
    double position() const
    {
        return player() ? player()->property(QStringLiteral("time-pos")).toDouble() : -1;
    }
    // isVisible() already takes hidden parents into account, but the opacity is the item's own. An
    // item that is fading out therefore still counts as shown until its opacity reaches 0.
    bool shows(const char *name) const
    {
        auto *item = find(name);
        return item && item->isVisible() && item->opacity() > 0;
    }

    /// The episode playing in the window, paused at once when `paused`; false when it does not come up.
    bool start(bool paused, std::optional<QList<MediaSegment>> segments = std::nullopt, bool holdsAudio = false)
    {
        const auto source = mp4Source(catalogid::s1e1);
        auto setup = m_fixture->setup(episode(catalogid::s1e1, series), source);
        // Picture in picture is offered while the session holds the audio.
        if (holdsAudio)
            setup.audio = m_audio.get();
        // With subtitles off and English as the device's language the title starts on its English
        // audio. The test of the tracks menu builds on that: it finds audio track 1 before it
        // picks German.
        setup.choice = TrackSelection::choose(source.audioTracks,
                                              source.subtitleTracks,
                                              PlaybackSettings{LanguageChoice::device(),
                                                               SubtitleMode::off,
                                                               LanguageChoice::device(),
                                                               false,
                                                               true,
                                                               SegmentSkipMode::showButton},
                                              {language("eng")},
                                              std::nullopt,
                                              false);
        auto *playing = m_fixture->play(std::move(setup));
        // Segments go in after the session has started, and only when a test gives some.
        if (segments)
            playing->setSegments(*segments);

        PlayerScreen::Setup screen;
        // The screen gets a way to ask for the session and not the session itself, so it is looked
        // up afresh each time.
        screen.session = [this] {
            return session();
        };
        // A fixed ticket, which the tests expect to find again in m_closes.
        screen.ticket = [] {
            return std::optional(PlaybackTicket{7});
        };
        // The lambda is a coroutine and captures nothing, so its body does not depend on the
        // lambda object staying alive. It hands over the offer without waiting for anything.
        screen.loadNextEpisode = []() -> Task<NextEpisodeOutcome> {
            NextEpisodeOffer offer;
            offer.item = episode(catalogid::s1e2, series);
            offer.item.name = QStringLiteral("The Second Door");
            offer.item.seriesName = QStringLiteral("Arrival");
            offer.item.seasonNumber = 1;
            offer.item.episodeNumber = 2;
            co_return NextEpisodeOutcome::offer(offer);
        };
        screen.onPlayNext = [this](const Item &item) {
            m_nexts.append(item);
        };
        // Does the part of the app around the player: notes the close, then stops the session if
        // there still is one. The result of stop() is dropped on purpose, since a test that cares
        // looks at the reports the server got.
        screen.onClose = [this](const std::optional<PlaybackTicket> &ticket) {
            m_closes.append(ticket);
            if (session())
                std::ignore = session()->stop();
        };
        screen.onUnauthorized = [] {};
        // Sets the length of the countdown on the next episode card: ten seconds, of which nine
        // are left after the clock moves by one.
        screen.autoplay = [] {
            return std::optional(Duration::seconds(10));
        };
        // The engines, the announcer and the screen share this one clock, so a single advance()
        // moves them together.
        screen.clock = m_fixture->clock;
        screen.log = [](const QString &) {};
        // The screen keeps a bare pointer to the announcer, so the announcer is made first and
        // taken down after the screen.
        m_announcer = std::make_unique<ui::Announcer>(m_fixture->clock, *ui::Motion::instance());
        screen.announcer = m_announcer.get();
        // Listening begins before the screen appears, so that nothing said from its first moment
        // on is missed.
        m_events = std::make_unique<AccessibilityEvents>();
        m_screen = std::make_unique<PlayerScreen>(std::move(screen));
        m_screen->appeared();

        m_view = std::make_unique<ViewHarness>(QSize(960, 540));
        if (!m_view->load(QUrl(QStringLiteral("qrc:/qt/qml/Zavelo/Screens/Player/PlayerView.qml")),
                          {{QStringLiteral("box"), QVariant::fromValue(m_screen->box())}}))
            return false;
        if (!m_view->addAnnouncer(m_announcer.get()))
            return false;
        // The state alone could say "playing" before a frame has moved, so the position has to
        // have passed 0.2 seconds as well.
        const bool up = QTest::qWaitFor(
            [this] {
                return session()->state().kind() == PlaybackState::Kind::playing && position() > 0.2;
            },
            wait);
        if (!up)
            return false;
        // A title that plays on would reach its end within seconds, so tests that look around at
        // leisure start paused. The wait also covers directTrackIndexes(), so a test that uses the
        // tracks can do so at once.
        if (paused) {
            player()->setPaused(true);
            return QTest::qWaitFor(
                [this] {
                    return session()->state().kind() == PlaybackState::Kind::paused && session()->directTrackIndexes();
                },
                wait);
        }
        return true;
    }

    /// Puts a frame of one colour where the picture is: the harness's windows do not draw mpv's picture.
    void coverPicture(const QColor &colour)
    {
        // The cover goes in beside the video, in the same parent, and is found again by its name.
        // A second call therefore only changes the colour, as when a test goes from white to
        // black.
        auto *video = find("playerVideo");
        auto *frame = find("pictureStandIn");
        if (!frame) {
            // A failed check in this helper, as in resize(), leaves the helper alone: the test
            // that called it runs on, already marked as failed.
            QQmlComponent component(&m_view->engine());
            component.setData("import QtQuick\nRectangle { objectName: \"pictureStandIn\"; anchors.fill: parent }",
                              QUrl());
            frame = qobject_cast<QQuickItem *>(component.create());
            QVERIFY(frame);
            // create() hands over an object without an owner. The QObject parent makes it go with
            // the view, while the visual parent puts it into the scene and gives anchors.fill
            // something to fill.
            frame->setParent(video->parentItem());
            frame->setParentItem(video->parentItem());
            // Straight after the video in stacking order: over the picture, but under the controls
            // that are stacked later.
            frame->stackAfter(video);
        }
        frame->setProperty("color", colour);
    }

    /// Resizes the window and waits for the bar to follow.
    void resize(QSize size)
    {
        // Layouts settle after the event loop has run, so the widths are polled, and a frame is
        // awaited last so that a grab shows the new size.
        m_view->window().resize(size);
        // The harness sizes its view once, at load.
        find("playerView")->setSize(size);
        QTRY_COMPARE(find("transportBar")->width(), double(size.width()));
        QTRY_COMPARE(find("playerView")->height(), double(size.height()));
        QVERIFY(m_view->waitForFrame());
    }

    /// The accessible name of an item, as a screen reader reads it.
    static QString accessibleName(QQuickItem *item)
    {
        // Switched on by hand, so the test does not depend on a screen reader running. An item
        // without an accessible interface gives an empty name, which fails the comparison with the
        // expected title.
        QAccessible::setActive(true);
        auto *face = QAccessible::queryAccessibleInterface(item);
        return face ? face->text(QAccessible::Name) : QString();
    }

    /// A tooltip that a control shows through the attached ToolTip, which all controls share, is up.
    bool sharedToolTipShown() const
    {
        // The shared tooltip is a child of the QML engine and of no control, so the search starts
        // at the engine. Its class is private to Qt, which is why it is recognised by class name.
        const auto objects = m_view->engine().findChildren<QObject *>();
        return std::any_of(objects.begin(), objects.end(), [](QObject *object) {
            return object->inherits("QQuickToolTip") && object->property("visible").toBool();
        });
    }

    static QQuickWindow *pictureInPictureWindow()
    {
        for (auto *topLevel : QGuiApplication::topLevelWindows()) {
            if (topLevel->objectName() == u"pictureInPictureWindow")
                return qobject_cast<QQuickWindow *>(topLevel);
        }
        return nullptr;
    }

    // Called at the end of a test, so that it covers the warnings gathered during the whole run.
    // It prints them one to a line.
    void verifyNoWarnings()
    {
        QVERIFY2(m_view->warnings().isEmpty(), qPrintable(m_view->warnings().join(u'\n')));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_media.make());
    }

    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->setUp());
        // The picture is rendered; the test machine has no sound card.
        const auto clock = m_fixture->clock;
        // Replaces the fixture's player factory and so has to be set before start() plays
        // anything. The clock is captured by value, which keeps the lambda free of a reference to
        // the fixture.
        m_fixture->makePlayer = [clock](const PlayerRequest &request) -> std::unique_ptr<PlayerEngine> {
            auto player = std::make_shared<MpvPlayer>(MpvPlayer::Output::video);
            player->setProperty(QStringLiteral("ao"), QStringLiteral("null"));
            return std::make_unique<MpvPlayerEngine>(request, player, clock);
        };
        m_fixture->describeAsGenerated(catalogid::s1e1);
        QVERIFY(m_fixture->streamDirectly(catalogid::s1e1, m_media.mp4()));
        // Qt Test runs all tests and data rows on one object, so what an earlier one noted has to
        // be cleared.
        m_closes.clear();
        m_nexts.clear();
    }

    void cleanup()
    {
        // The order follows who points at whom. The view uses the box inside the screen, and the
        // screen uses the announcer and the fixture's session, so each goes before what it needs.
        // After a start() that gave up early some of these are null, and resetting those does
        // nothing.
        m_view.reset();
        m_screen.reset();
        m_events.reset();
        m_announcer.reset();
        QVERIFY(m_fixture->finish());
        m_fixture.reset();
    }

    void theKeysOfTheListDriveThePlayer()
    {
        QVERIFY(start(false));
        m_view->screenshot(QStringLiteral("playerview"), QStringLiteral("playing-chrome-on"));
        QVERIFY(shows("transportBar"));

        // Each key press travels through mpv and comes back as a new session state, so the state
        // is polled, and the button's title is read only after it has changed.
        m_view->keyClick(Qt::Key_Space);
        QTRY_COMPARE_WITH_TIMEOUT(session()->state().kind(), PlaybackState::Kind::paused, wait);
        QCOMPARE(find("playPauseButton")->property("title").toString(), QStringLiteral("Play"));
        m_view->keyClick(Qt::Key_Space);
        QTRY_COMPARE_WITH_TIMEOUT(session()->state().kind(), PlaybackState::Kind::playing, wait);
        QCOMPARE(find("playPauseButton")->property("title").toString(), QStringLiteral("Pause"));
        // Paused through the player from here on, so that the position changes only by the seeks
        // under test.
        player()->setPaused(true);
        QTRY_COMPARE_WITH_TIMEOUT(session()->state().kind(), PlaybackState::Kind::paused, wait);

        // Left seeks ten seconds back, kept inside the title.
        box().transport()->seekTo(4);
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(position() - 4) < 0.2, wait);
        // 4 - 10 would be -6, so the seek has to stop at 0.
        m_view->keyClick(Qt::Key_Left);
        QTRY_VERIFY_WITH_TIMEOUT(position() < 0.2, wait);

        m_view->keyClick(Qt::Key_M);
        // The transport shows the new value at once; the line after it asks mpv whether the sound
        // is really off.
        QVERIFY(box().transport()->muted());
        QCOMPARE(mpvValue(player(), "mute").toBool(), true);
        m_view->keyClick(Qt::Key_M);
        QCOMPARE(mpvValue(player(), "mute").toBool(), false);

        // F and F11 toggle full screen; Esc leaves it.
        auto &window = m_view->window();
        m_view->keyClick(Qt::Key_F);
        // The window system changes the visibility in its own time, so it is polled, while the box
        // is asked directly.
        QTRY_COMPARE(window.visibility(), QWindow::FullScreen);
        QVERIFY(box().fullScreen());
        // In full screen, Esc only leaves it. The check of m_closes further down proves that this
        // press did not close the player as well.
        m_view->keyClick(Qt::Key_Escape);
        QTRY_VERIFY(window.visibility() != QWindow::FullScreen);
        QVERIFY(!box().fullScreen());
        m_view->keyClick(Qt::Key_F11);
        QTRY_COMPARE(window.visibility(), QWindow::FullScreen);
        m_view->keyClick(Qt::Key_F11);
        QTRY_VERIFY(window.visibility() != QWindow::FullScreen);
        // Up and Down move the volume by five, wherever the focus is in the bar.
        m_view->keyClick(Qt::Key_Down);
        m_view->keyClick(Qt::Key_Down);
        // Two presses take the volume from 100 over 95 to 90.
        QCOMPARE(box().transport()->volume(), 90.0);
        QTRY_COMPARE_WITH_TIMEOUT(mpvValue(player(), "volume").toDouble(), 90.0, wait);
        // The slider has a use for arrow keys of its own. With the focus on it, one press of Up
        // must still add five once, giving 95 and not more.
        find("volumeSlider")->forceActiveFocus(Qt::TabFocusReason);
        m_view->keyClick(Qt::Key_Up);
        QCOMPARE(box().transport()->volume(), 95.0);
        // Right seeks ten seconds forward, kept inside the six-second title.
        m_view->keyClick(Qt::Key_Right);
        QTRY_VERIFY_WITH_TIMEOUT(position() > 5.5, wait);
        QVERIFY(m_closes.isEmpty());
        // Esc in a window closes the player, as its close button does.
        m_view->keyClick(Qt::Key_Escape);
        // The same key as above, now outside full screen. The one entry shows that in the whole
        // test exactly one close was asked for.
        QCOMPARE(m_closes, (QList<std::optional<PlaybackTicket>>{PlaybackTicket{7}}));
        verifyNoWarnings();
    }

    void theBarFitsTheWindow_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("640x400") << QSize(640, 400);
        QTest::newRow("800x600") << QSize(800, 600);
        QTest::newRow("960x540") << QSize(960, 540);
        QTest::newRow("1280x720") << QSize(1280, 720);
        QTest::newRow("full screen 1920x1080") << QSize(1920, 1080);
    }
    void theBarFitsTheWindow()
    {
        QFETCH(QSize, size);
        // The session holds the audio so that the picture in picture button shows: the bar is
        // measured at its fullest.
        QVERIFY(start(true, std::nullopt, true));
        QTRY_VERIFY(shows("pictureInPictureButton"));
        coverPicture(Qt::white);
        // The cover is anchored to its parent and grows with the window, so it may be placed
        // before the resize.
        resize(size);
        const auto theme = ui::ZaveloTheme::desktop();

        // Every control shows whole inside the window.
        const QRectF window{QPointF(), QSizeF(size)};
        for (const char *name : {"playingTitle",
                                 "playingSubtitle",
                                 "positionText",
                                 "seekBar",
                                 "durationText",
                                 "playPauseButton",
                                 "muteButton",
                                 "volumeSlider",
                                 "pictureInPictureButton",
                                 "fullScreenButton",
                                 "playerCloseButton"}) {
            auto *item = find(name);
            QVERIFY2(item && item->isVisible(), name);
            const QRectF area = item->mapRectToScene(item->boundingRect());
            // The whole area has to lie inside, edges included. A control squeezed to nothing
            // would fit anywhere, so an empty area fails too.
            QVERIFY2(!area.isEmpty() && window.contains(area),
                     qPrintable(QStringLiteral("%1 at %2,%3 %4x%5")
                                    .arg(QLatin1String(name))
                                    .arg(area.x())
                                    .arg(area.y())
                                    .arg(area.width())
                                    .arg(area.height())));
        }
        // What plays, over its show.
        QCOMPARE(find("playingTitle")->property("text").toString(), QStringLiteral("Test Pattern"));
        QCOMPARE(find("playingSubtitle")->property("text").toString(), QStringLiteral("Night Watch"));

        // The seek bar takes what the times leave of the width.
        auto *seekBar = find("seekBar");
        // What is left of the window's width after the two side margins, the two time labels and
        // the gaps between them and the bar.
        const double free = size.width() - 2 * theme.screenHorizontal - find("positionText")->width()
            - find("durationText")->width() - 2 * theme.actionGap;
        // Layouts round to whole points.
        QVERIFY2(qAbs(seekBar->width() - free) <= 1, qPrintable(QString::number(seekBar->width())));
        // A floor that does not depend on the theme's sizes: at least 448 points of 640 and 1344
        // of 1920.
        QVERIFY(seekBar->width() >= 0.7 * size.width());

        // Over a white frame, the bar's texts keep a contrast of 4.5:1.
        QImage image = m_view->window().grabWindow();
        // One grab serves all four labels; the paused title and the still cover keep it valid.
        for (const char *name : {"playingTitle", "playingSubtitle", "positionText", "durationText"}) {
            const double contrast = contrastInside(image, find(name));
            QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(name)).arg(contrast)));
        }

        // Halfway through, the played part left of the handle is in the progress fill, the rest is not.
        box().transport()->seekTo(3);
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(position() - 3) < 0.2, wait);
        auto *handle = seekBar->findChild<QQuickItem *>(QStringLiteral("sliderHandle"));
        auto *played = seekBar->findChild<QQuickItem *>(QStringLiteral("playedPart"));
        QVERIFY(handle && played);
        // 3 of 6 seconds is half of the bar. The handle's centre may be off by up to its own
        // width, since the seek lands only near the second asked for.
        QTRY_VERIFY(qAbs(handle->x() + handle->width() / 2 - seekBar->width() / 2) < handle->width());
        QCOMPARE(played->property("color").value<QColor>(), theme.progressFill);
        // What the player holds ahead of the position reaches past the handle.
        auto *buffered = seekBar->findChild<QQuickItem *>(QStringLiteral("bufferedPart"));
        QVERIFY(buffered);
        // The buffer must lead by more than a second first, else the buffered part could end under
        // the handle and the width check would say nothing.
        QTRY_VERIFY_WITH_TIMEOUT(box().transport()->buffered() > position() + 1, wait);
        QTRY_VERIFY(buffered->width() > played->width() + handle->width());
        m_view->screenshot(QStringLiteral("playerview"),
                           QStringLiteral("bar-%1x%2-white").arg(size.width()).arg(size.height()));
        image = m_view->window().grabWindow();
        // The samples lie two handle widths to either side of the handle's centre, well clear of
        // the handle itself.
        const QPointF middle = handle->mapToScene(handle->boundingRect().center());
        const QColor before = image.pixelColor((middle - QPointF(2 * handle->width(), 0)).toPoint());
        const QColor after = image.pixelColor((middle + QPointF(2 * handle->width(), 0)).toPoint());
        QVERIFY2(near(before, theme.progressFill), qPrintable(before.name()));
        // Right of the handle lies the buffered part, which must differ from the fill and also be
        // darker than it, so that the position can be read from brightness alone.
        QVERIFY2(!near(after, theme.progressFill) && luminance(after) < luminance(before), qPrintable(after.name()));

        // Play and pause change the button's symbol, not the bar.
        const double seekWidth = seekBar->width();
        const QPointF closeAt = find("playerCloseButton")->mapToScene(QPointF());
        m_view->keyClick(Qt::Key_Space);
        QTRY_COMPARE_WITH_TIMEOUT(session()->state().kind(), PlaybackState::Kind::playing, wait);
        QTRY_COMPARE(find("playPauseButton")->property("title").toString(), QStringLiteral("Pause"));
        QVERIFY(m_view->waitForFrame());
        QCOMPARE(seekBar->width(), seekWidth);
        QCOMPARE(find("playerCloseButton")->mapToScene(QPointF()), closeAt);
        // Keeps the short title from running to its end while the last picture is taken.
        player()->setPaused(true);

        coverPicture(Qt::black);
        m_view->screenshot(QStringLiteral("playerview"),
                           QStringLiteral("bar-%1x%2-black").arg(size.width()).arg(size.height()));
        verifyNoWarnings();
    }

    void theSymbolButtonsSayWhatTheyDo()
    {
        QVERIFY(start(true, std::nullopt, true));
        QTRY_VERIFY(shows("pictureInPictureButton"));
        // The names depend on the state start(true) leaves behind: paused gives "Play", sound on
        // gives "Mute", and a window gives "Enter Full Screen".
        const QList<std::pair<const char *, QString>> buttons{
            {"playPauseButton", QStringLiteral("Play")},
            {"muteButton", QStringLiteral("Mute")},
            {"pictureInPictureButton", QStringLiteral("Picture in Picture")},
            {"fullScreenButton", QStringLiteral("Enter Full Screen")},
            {"playerCloseButton", QStringLiteral("Close")},
        };
        for (const auto &[name, title] : buttons) {
            auto *button = find(name);
            QCOMPARE(accessibleName(button), title);
            // Under the pointer, the title shows as the button's tooltip.
            const QPoint centre = button->mapToScene(button->boundingRect().center()).toPoint();
            // Two moves a pixel apart make sure that the pointer really moves inside the button,
            // wherever it was before.
            QTest::mouseMove(&m_view->window(), centre - QPoint(1, 1));
            QTest::mouseMove(&m_view->window(), centre);
            // These buttons own their tooltip, so it is looked up under the button and not through
            // sharedToolTipShown().
            auto *tip = button->findChild<QObject *>(QStringLiteral("symbolToolTip"));
            QVERIFY2(tip, name);
            QTRY_VERIFY2(tip->property("visible").toBool(), name);
            QCOMPARE(tip->property("text").toString(), title);
        }
        m_view->screenshot(QStringLiteral("playerview"), QStringLiteral("close-tooltip"));
        QCOMPARE(accessibleName(find("seekBar")), QStringLiteral("Position"));
        QCOMPARE(accessibleName(find("volumeSlider")), QStringLiteral("Volume"));

        // The seek bar tells the time under the pointer: the middle of the six-second title.
        auto *seekBar = find("seekBar");
        const QPoint middle = seekBar->mapToScene(seekBar->boundingRect().center()).toPoint();
        // The same two-step move as above, here along the bar, ending on its exact middle, where
        // the tooltip has to read 3 of 6 seconds.
        QTest::mouseMove(&m_view->window(), middle - QPoint(1, 0));
        QTest::mouseMove(&m_view->window(), middle);
        auto *tip = seekBar->findChild<QObject *>(QStringLiteral("sliderToolTip"));
        QVERIFY(tip);
        QTRY_VERIFY(tip->property("visible").toBool());
        QCOMPARE(tip->property("text").toString(), QStringLiteral("0:03"));
        m_view->screenshot(QStringLiteral("playerview"), QStringLiteral("seek-tooltip"));
        verifyNoWarnings();
    }

    void theSubtitlesStandOnTheBarWhileItShows()
    {
        QVERIFY(start(false));
        QVERIFY(shows("transportBar"));
        // Read from mpv each time, as the view passes the margin on to the player and mpv is what
        // places the subtitles.
        const auto margin = [this] {
            return mpvValue(player(), "sub-margin-y").toInt();
        };
        // mpv counts this margin in a picture 720 high, so the bar's height is scaled from the
        // view's. A bar of 90 in a view of 540 would give 720 * 90 / 540 = 120, and with the 22
        // that stay without a bar, 142.
        const int expected = 22 + int(std::lround(720 * find("transportBar")->height() / find("playerView")->height()));
        QTRY_COMPARE_WITH_TIMEOUT(margin(), expected, wait);
        // The title has to be playing for this: after three seconds on the clock without input the
        // bar goes, and the margin falls back to 22.
        m_fixture->clock->advance(Duration::seconds(3));
        QTRY_VERIFY(!shows("transportBar"));
        QTRY_COMPARE_WITH_TIMEOUT(margin(), 22, wait);
        verifyNoWarnings();
    }

    void theChromeHidesAfterItsHoldAndComesBackWithThePointer()
    {
        QVERIFY(start(false));
        QVERIFY(shows("transportBar"));
        m_fixture->clock->advance(Duration::seconds(3));
        QTRY_VERIFY(!shows("transportBar"));
        m_view->screenshot(QStringLiteral("playerview"), QStringLiteral("playing-chrome-off"));

        auto *picture = find("pictureArea");
        // Two positions, so that there is movement over the picture and not just a pointer that
        // turns up there.
        QTest::mouseMove(&m_view->window(), picture->mapToScene(QPointF(100, 100)).toPoint());
        QTest::mouseMove(&m_view->window(), picture->mapToScene(QPointF(120, 110)).toPoint());
        QTRY_VERIFY(shows("transportBar"));
        // A click on the picture hides it again once no second click follows.
        m_view->click(picture);
        // Polled without advancing the fixture's clock: the wait for a second click passes in real
        // time.
        QTRY_VERIFY(!shows("transportBar"));
        // With the bar hidden the same click does the opposite and brings it back.
        m_view->click(picture);
        QTRY_VERIFY(shows("transportBar"));
        verifyNoWarnings();
    }

    // A change to a hidden item still makes the window draw a frame: over a playing film, each one the bar's time
    // caused came between two of the film's and cost a whole window's drawing.
    void theHiddenBarHoldsStillAndShowsTheTimeOfTheMomentAgain()
    {
        QVERIFY(start(false));
        m_fixture->clock->advance(Duration::seconds(3));
        auto *bar = find("transportBar");
        QTRY_VERIFY(!bar->isVisible());
        m_view->screenshot(QStringLiteral("playerview"), QStringLiteral("bar-hidden-while-playing"));
        auto *time = find("positionText");
        auto *seekBar = find("seekBar");
        // Text and value are noted after the bar has gone. They must stay as they are while the
        // title plays on.
        const QString hiddenTime = time->property("text").toString();
        const double hiddenValue = seekBar->property("value").toDouble();
        // The wait after this passes at least one whole second: from 0.9 it runs until 1.2, from
        // 1.1 until 2.2. The label would then have changed, had it followed the position.
        const double hiddenAt = position();
        // Past the next whole second, where the time reads differently.
        QTRY_VERIFY_WITH_TIMEOUT(position() > std::floor(hiddenAt) + 1.2, wait);
        QCOMPARE(time->property("text").toString(), hiddenTime);
        QCOMPARE(seekBar->property("value").toDouble(), hiddenValue);

        auto *picture = find("pictureArea");
        QTest::mouseMove(&m_view->window(), picture->mapToScene(QPointF(100, 100)).toPoint());
        QTest::mouseMove(&m_view->window(), picture->mapToScene(QPointF(120, 110)).toPoint());
        QTRY_VERIFY(bar->isVisible());
        // No wait here: the moment the bar is visible it must already show the transport's present
        // time, and not the old one for a frame.
        QCOMPARE(time->property("text").toString(), box().transport()->positionText());
        QCOMPARE(seekBar->property("value").toDouble(), box().transport()->position());
        // Proves that the title had moved far enough to matter. Without it the checks on the
        // hidden bar could pass on a label that had no reason to change.
        QVERIFY(time->property("text").toString() != hiddenTime);
        m_view->screenshot(QStringLiteral("playerview"), QStringLiteral("bar-shown-again"));
        verifyNoWarnings();
    }

    void theKeyboardReachesEveryControl()
    {
        QVERIFY(start(true));
        // The picture in picture button is left out, since this session does not hold the audio
        // and so does not offer it.
        const QStringList controls{QStringLiteral("playPauseButton"),
                                   QStringLiteral("seekBar"),
                                   QStringLiteral("muteButton"),
                                   QStringLiteral("volumeSlider"),
                                   QStringLiteral("fullScreenButton"),
                                   QStringLiteral("playerCloseButton"),
                                   QStringLiteral("tracksButton")};
        QSet<QString> reached;
        // Twenty presses are more than the seven controls need, which leaves room for other stops
        // on the way and does not fix an order.
        for (int tab = 0; tab < 20; ++tab) {
            m_view->keyClick(Qt::Key_Tab);
            // The focus may sit on an item inside a control, so the walk goes up through the
            // parents until it meets the control's name.
            for (auto *item = m_view->window().activeFocusItem(); item; item = item->parentItem()) {
                if (controls.contains(item->objectName()))
                    reached.insert(item->objectName());
            }
        }
        // Only names from the list get into the set, so the two are equal exactly when each
        // control was reached.
        QCOMPARE(reached, QSet<QString>(controls.begin(), controls.end()));
        verifyNoWarnings();
    }

    void theTracksMenuChangesTheAudio_data()
    {
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("pointer") << false;
        QTest::newRow("keys") << true;
    }

    void theTracksMenuChangesTheAudio()
    {
        QFETCH(bool, byKeys);
        // Paused, so that the title cannot end while the menu is open.
        QVERIFY(start(true));
        QTRY_VERIFY(shows("tracksButton"));
        QCOMPARE(player()->property(QStringLiteral("aid")).toInt(), 1);
        QQuickItem *button = find("tracksButton");
        if (byKeys) {
            // The loop gives up after 20 presses and so cannot hang; the check after it then
            // reports that the button was not reached.
            for (int tab = 0; tab < 20 && !button->hasActiveFocus(); ++tab)
                m_view->keyClick(Qt::Key_Tab);
            QTRY_VERIFY(button->hasActiveFocus());
            m_view->keyClick(Qt::Key_Return);
        } else {
            // The pointer rests on the button until its tooltip is up, because the test also wants
            // to see that tooltip go when the menu opens.
            const QPoint centre = button->mapToScene(button->boundingRect().center()).toPoint();
            QTest::mouseMove(&m_view->window(), centre - QPoint(1, 1));
            QTest::mouseMove(&m_view->window(), centre);
            QTRY_VERIFY(sharedToolTipShown());
            QTest::mouseClick(&m_view->window(), Qt::LeftButton, Qt::NoModifier, centre);
        }
        QTRY_VERIFY(box().chrome().menuIsOpen);
        QTRY_VERIFY(find("tracksEntry") && find("tracksEntry")->isVisible());
        // The button's tooltip would lie over the bottom of the menu that opens above it.
        QTRY_VERIFY(!sharedToolTipShown());
        m_view->screenshot(QStringLiteral("playerview"),
                           byKeys ? QStringLiteral("tracks-menu-keys") : QStringLiteral("tracks-menu"));
        // The check returns its findings as lines of text, so an empty list means that the menu
        // passed, and a failure prints them together.
        const QStringList faults = menuFaults(find("tracksButton")->findChild<QObject *>(QStringLiteral("tracksMenu")),
                                              ui::ZaveloTheme::desktop());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));

        // The entries all carry the same object name, so a walk of the tree gathers every visible
        // one instead of stopping at the first.
        QList<QQuickItem *> entries;
        QList<QQuickItem *> pending{m_view->window().contentItem()};
        while (!pending.isEmpty()) {
            auto *item = pending.takeFirst();
            if (item->objectName() == u"tracksEntry" && item->isVisible())
                entries.append(item);
            pending.append(item->childItems());
        }
        // English, German, then the subtitles' Off and English.
        QCOMPARE(entries.size(), 4);
        // The walk's order is that of the tree, not of the screen. Sorted from top to bottom,
        // index 1 is the second entry, German.
        std::sort(entries.begin(), entries.end(), [](QQuickItem *a, QQuickItem *b) {
            return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
        });
        QVERIFY(entries.at(1)->property("text").toString().startsWith(u"German"));
        if (byKeys) {
            // Down passes over the "Audio" heading.
            m_view->keyClick(Qt::Key_Down);
            // The first press lands on English, the second on German, and the focus is checked
            // before Return chooses it.
            m_view->keyClick(Qt::Key_Down);
            QTRY_VERIFY(entries.at(1)->hasActiveFocus());
            m_view->keyClick(Qt::Key_Return);
        } else {
            m_view->click(entries.at(1));
        }
        // The choice is confirmed by mpv's own track number, which goes from 1 to 2, and not by
        // what the menu shows.
        QTRY_COMPARE_WITH_TIMEOUT(player()->property(QStringLiteral("aid")).toInt(), 2, wait);
        QTRY_VERIFY(!box().chrome().menuIsOpen);
        // The keyboard goes back where it was: to the button, with its ring, when the keyboard brought it there;
        // a click left it with the player.
        if (byKeys) {
            QTRY_VERIFY(button->hasActiveFocus());
            QVERIFY(button->property("visualFocus").toBool());
        } else {
            QTRY_COMPARE(m_view->window().activeFocusItem(), find("playerView"));
        }
        verifyNoWarnings();
    }

    void hidingTheWindowPausesAndShowingItAgainKeepsThePause()
    {
        QVERIFY(start(false));
        m_view->window().hide();
        QTRY_COMPARE_WITH_TIMEOUT(session()->state().kind(), PlaybackState::Kind::paused, wait);
        m_view->window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_view->window()));
        // That something does not happen cannot be polled for, so a wrong resume gets 300
        // milliseconds to show itself before the state is read.
        QTest::qWait(300);
        QCOMPARE(session()->state().kind(), PlaybackState::Kind::paused);
        QVERIFY(m_closes.isEmpty());
        verifyNoWarnings();
    }

    void pictureInPictureTakesThePlayerAndGivesItBack()
    {
        // The button is offered only to a session that holds the audio, hence the last argument.
        QVERIFY(start(false, std::nullopt, true));
        QTRY_VERIFY(shows("pictureInPictureButton"));
        m_view->click(find("pictureInPictureButton"));
        QQuickWindow *window = nullptr;
        for (auto *topLevel : QGuiApplication::topLevelWindows()) {
            if (topLevel->objectName() == u"pictureInPictureWindow")
                window = qobject_cast<QQuickWindow *>(topLevel);
        }
        QVERIFY(window);
        QTRY_VERIFY(window->isVisible());
        // Without a frame and above other windows, as a small player has to be while another app
        // is used.
        QVERIFY(window->flags().testFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint));
        // A window tied to the main one could be hidden along with it, and the next step hides the
        // main window.
        QVERIFY(!window->transientParent());
        QTRY_COMPARE(m_screen->driver().flow().phase(), PictureInPicture::Phase::active);
        QVERIFY(!box().pictureInPicture()->mainHoldsPlayer());
        QTRY_VERIFY(!shows("transportBar"));
        window->grabWindow().save(QStringLiteral(ZAVELO_BUILD_DIR "/screenshots/playerview-picture-in-picture.png"));

        // The main window goes; the player plays on in the small window.
        m_view->window().hide();
        // The counterpart of hidingTheWindowPausesAndShowingItAgainKeepsThePause: with the player
        // in the small window, hiding the main one must not pause.
        const double hiddenAt = position();
        QTRY_VERIFY_WITH_TIMEOUT(position() > hiddenAt + 0.5, wait);
        QCOMPARE(session()->state().kind(), PlaybackState::Kind::playing);
        m_view->window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_view->window()));

        // "Back to the App" closes the small window and the main window takes the player again.
        auto *back = findIn(window, "backToTheApp");
        QVERIFY(back);
        // The click goes to the small window directly, because the harness's own click helper
        // works on the main window.
        QTest::mouseClick(window, Qt::LeftButton, {}, back->mapToScene(back->boundingRect().center()).toPoint());
        QTRY_VERIFY(!window->isVisible());
        QTRY_COMPARE(m_screen->driver().flow().phase(), PictureInPicture::Phase::idle);
        QVERIFY(box().pictureInPicture()->mainHoldsPlayer());
        QVERIFY(m_closes.isEmpty());

        // Its close, with the main window in front, pauses.
        player()->setPaused(false);
        // Back to the start, so that the second round does not run into the end of the title.
        box().transport()->seekTo(0);
        QTRY_VERIFY(shows("pictureInPictureButton"));
        m_view->click(find("pictureInPictureButton"));
        QTRY_COMPARE(m_screen->driver().flow().phase(), PictureInPicture::Phase::active);
        // The same window pointer serves again: the small window is hidden when it closes and
        // shown anew, not made afresh.
        auto *close = findIn(window, "pictureInPictureClose");
        QVERIFY(close);
        QTest::mouseClick(window, Qt::LeftButton, {}, close->mapToScene(close->boundingRect().center()).toPoint());
        QTRY_VERIFY(!window->isVisible());
        // Closing the small window leaves the session alive: the title is paused and onClose is
        // not called.
        QTRY_COMPARE_WITH_TIMEOUT(session()->state().kind(), PlaybackState::Kind::paused, wait);
        QVERIFY(m_closes.isEmpty());
        verifyNoWarnings();
    }

    void spaceAlwaysPlaysOrPausesAfterAClickedControl_data()
    {
        // The two flags say what the click on the control itself does. Space afterwards must leave
        // both as they are.
        QTest::addColumn<QByteArray>("control");
        QTest::addColumn<bool>("mutes");
        QTest::addColumn<bool>("fillsTheScreen");
        QTest::newRow("mute") << QByteArray("muteButton") << true << false;
        QTest::newRow("full screen") << QByteArray("fullScreenButton") << false << true;
        QTest::newRow("volume") << QByteArray("volumeSlider") << false << false;
    }
    void spaceAlwaysPlaysOrPausesAfterAClickedControl()
    {
        QFETCH(QByteArray, control);
        QFETCH(bool, mutes);
        QFETCH(bool, fillsTheScreen);
        QVERIFY(start(false));
        const auto fullScreen = [this] {
            return m_view->window().visibility() == QWindow::FullScreen;
        };
        auto *clicked = find(control.constData());
        m_view->click(clicked);
        // Waits for the click's own effect first, so that a change seen later can only come from
        // Space.
        QTRY_COMPARE(box().transport()->muted(), mutes);
        QTRY_COMPARE(fullScreen(), fillsTheScreen);
        // A click does not leave the control holding the keyboard.
        QVERIFY(!clicked->hasActiveFocus());

        m_view->keyClick(Qt::Key_Space);
        QTRY_COMPARE_WITH_TIMEOUT(session()->state().kind(), PlaybackState::Kind::paused, wait);
        // Had the clicked button kept the keyboard, Space would have pressed it again and turned
        // the sound back on or left full screen.
        QCOMPARE(box().transport()->muted(), mutes);
        QCOMPARE(fullScreen(), fillsTheScreen);
        m_view->keyClick(Qt::Key_Space);
        QTRY_COMPARE_WITH_TIMEOUT(session()->state().kind(), PlaybackState::Kind::playing, wait);
        QCOMPARE(box().transport()->muted(), mutes);
        verifyNoWarnings();
    }

    void pictureInPictureComesUpInFrontAndTheMainWindowSaysWhereItPlays()
    {
        QVERIFY(start(false, std::nullopt, true));
        const auto phase = [this] {
            return m_screen->driver().flow().phase();
        };
        // The second time, too: the small window opens in front of the main window that came back.
        for (const bool escape : {true, false}) {
            // Each round plays from the start of the six-second title, so that it does not reach the end.
            box().transport()->seekTo(0);
            QTRY_VERIFY_WITH_TIMEOUT(position() < 1, wait);
            // The first round arrives here playing, the second paused by the end of the first.
            // Setting it makes both start alike.
            player()->setPaused(false);
            QTRY_COMPARE_WITH_TIMEOUT(session()->state().kind(), PlaybackState::Kind::playing, wait);
            QTRY_VERIFY(shows("pictureInPictureButton"));
            m_view->click(find("pictureInPictureButton"));
            QQuickWindow *window = pictureInPictureWindow();
            QVERIFY(window);
            QTRY_VERIFY(window->isVisible());
            QTRY_COMPARE(phase(), PictureInPicture::Phase::active);
            // The small window must get the keyboard too, or the Space sent next would not reach
            // it in real use.
            QTRY_COMPARE(QGuiApplication::focusWindow(), window);

            // Space pauses in the small window.
            QTest::keyClick(window, Qt::Key_Space);
            QTRY_COMPARE_WITH_TIMEOUT(session()->state().kind(), PlaybackState::Kind::paused, wait);

            // The main window says what plays where, and offers the way back.
            QTRY_VERIFY(shows("pictureInPicturePlaceholder"));
            QCOMPARE(find("pictureInPictureMessage")->property("text").toString(),
                     QStringLiteral("\u201cTest Pattern\u201d is playing in Picture in Picture."));
            QVERIFY(shows("placeholderBackToTheApp"));
            QCOMPARE(find("placeholderBackToTheApp")->property("title").toString(), QStringLiteral("Back to the App"));
            // The player's own controls stay hidden while the small window has the picture, paused or not.
            QTRY_VERIFY(!shows("transportBar"));
            // One picture is enough, so only the first round takes it.
            if (escape)
                m_view->screenshot(QStringLiteral("playerview"), QStringLiteral("picture-in-picture-main-window"));

            // Space plays again in the small window, and pauses: the title is short.
            QTest::keyClick(window, Qt::Key_Space);
            QTRY_COMPARE_WITH_TIMEOUT(session()->state().kind(), PlaybackState::Kind::playing, wait);
            QTest::keyClick(window, Qt::Key_Space);
            QTRY_COMPARE_WITH_TIMEOUT(session()->state().kind(), PlaybackState::Kind::paused, wait);
            // The two rounds leave in different ways: with Esc in the small window, then with the
            // button in the main window's placeholder.
            if (escape) {
                QTest::keyClick(window, Qt::Key_Escape);
            } else {
                m_view->click(find("placeholderBackToTheApp"));
            }
            QTRY_VERIFY(!window->isVisible());
            QTRY_COMPARE(phase(), PictureInPicture::Phase::idle);
            QVERIFY(box().pictureInPicture()->mainHoldsPlayer());
            QTRY_VERIFY(!shows("pictureInPicturePlaceholder"));
            // Coming back must not start the title again: it was paused in the small window and
            // stays so.
            QCOMPARE(session()->state().kind(), PlaybackState::Kind::paused);

            // Back in the main window, which has the keyboard again, Space plays and pauses: it does not open the
            // small window again.
            QTRY_COMPARE(QGuiApplication::focusWindow(), &m_view->window());
            m_view->keyClick(Qt::Key_Space);
            QTRY_COMPARE_WITH_TIMEOUT(session()->state().kind(), PlaybackState::Kind::playing, wait);
            // The picture in picture button was the last control clicked in the main window. If it
            // held the keyboard, Space would open the small window again.
            QVERIFY(!window->isVisible());
            QCOMPARE(phase(), PictureInPicture::Phase::idle);
            m_view->keyClick(Qt::Key_Space);
            QTRY_COMPARE_WITH_TIMEOUT(session()->state().kind(), PlaybackState::Kind::paused, wait);
        }
        QVERIFY(m_closes.isEmpty());
        verifyNoWarnings();
    }

    void closeSendsOneStop()
    {
        QVERIFY(start(false));
        m_view->click(find("playerCloseButton"));
        // Read without a wait: the close is asked for while the click is being handled.
        QCOMPARE(m_closes, (QList<std::optional<PlaybackTicket>>{PlaybackTicket{7}}));
        // First waits for one report to arrive, then gives a second one 300 milliseconds to turn
        // up. A single check could pass before a double report came in.
        QTRY_COMPARE_WITH_TIMEOUT(m_fixture->reports(QStringLiteral("/Sessions/Playing/Stopped")).size(), 1, wait);
        QTest::qWait(300);
        QCOMPARE(m_fixture->reports(QStringLiteral("/Sessions/Playing/Stopped")).size(), 1);
        verifyNoWarnings();
    }

    void theEndShowsTheCardCountingDown()
    {
        QVERIFY(start(true));
        // The title plays to its end and the next episode is offered.
        box().transport()->seekTo(5);
        // A little below the 5 asked for, since the seek need not land on the exact second.
        QTRY_VERIFY_WITH_TIMEOUT(position() > 4.8, wait);
        player()->setPaused(false);
        // The state and the position go into the message, because they tell a title that did not
        // end from a card that did not show.
        QTRY_VERIFY2_WITH_TIMEOUT(
            shows("nextEpisodeCard"),
            qPrintable(QStringLiteral("state %1 at %2").arg(int(session()->state().kind())).arg(position())),
            wait);
        m_fixture->clock->advance(Duration::seconds(1));
        QTRY_COMPARE(box().overlay().caption, QStringLiteral("Next episode in 9 seconds"));
        // The start of the countdown is said once; its ticks are not.
        QVERIFY(m_events->active());
        // The filter keeps whatever was said about the next episode, so the comparison with a
        // one-entry list also proves that "9 seconds" was not spoken.
        QCOMPARE(m_events->spoken().filter(QStringLiteral("Next episode")),
                 QStringList{QStringLiteral("Next episode in 10 seconds")});
        QCOMPARE(box().overlay().primaryTitle, QStringLiteral("Play Now"));
        QTRY_VERIFY(!shows("transportBar"));
        m_view->screenshot(QStringLiteral("playerview"), QStringLiteral("next-episode-card"));
        coverPicture(Qt::white);
        m_view->screenshot(QStringLiteral("playerview"), QStringLiteral("next-episode-card-over-white"));
        // One second was used up above, so nine more make the full ten and the next episode is
        // asked for.
        m_fixture->clock->advance(Duration::seconds(9));
        QTRY_COMPARE(m_nexts.size(), 1);
        QCOMPARE(m_nexts.first().id, catalogid::s1e2);
        verifyNoWarnings();
    }

    void seekingToTheEndWhilePausedEndsTheTitleOnPlay()
    {
        QVERIFY(start(true));
        // Right seeks ten seconds, kept inside the six-second title: to its very end.
        m_view->keyClick(Qt::Key_Right);
        // Being at the end while paused is not yet ended: the button still offers "Play", and only
        // Space lets the title run out.
        QTRY_VERIFY_WITH_TIMEOUT(position() > 5.8, wait);
        QCOMPARE(find("playPauseButton")->property("title").toString(), QStringLiteral("Play"));
        m_view->keyClick(Qt::Key_Space);
        QTRY_COMPARE_WITH_TIMEOUT(session()->state().kind(), PlaybackState::Kind::ended, wait);
        QTRY_VERIFY_WITH_TIMEOUT(shows("nextEpisodeCard"), wait);
        QTRY_COMPARE_WITH_TIMEOUT(m_fixture->reports(QStringLiteral("/Sessions/Playing/Stopped")).size(), 1, wait);
        // The stop names the end, so the server marks the episode watched.
        const auto stop = m_fixture->reports(QStringLiteral("/Sessions/Playing/Stopped")).first();
        // The title is six seconds long, so a stop reported past 5.5 stands for its end and not
        // for the place before the seek.
        QVERIFY(reportedSeconds(stop) > 5.5);
        m_view->screenshot(QStringLiteral("playerview"), QStringLiteral("ended-after-seek"));
        verifyNoWarnings();
    }

    void anyKeyStopsTheCountdownAndEscCloses()
    {
        QVERIFY(start(true));
        box().transport()->seekTo(5);
        QTRY_VERIFY_WITH_TIMEOUT(position() > 4.8, wait);
        player()->setPaused(false);
        QTRY_VERIFY_WITH_TIMEOUT(shows("nextEpisodeCard"), wait);
        QTRY_VERIFY(box().overlay().caption.startsWith(u"Next episode in"));
        // Tab is just an example of a key. The caption loses its seconds and the button goes from
        // "Play Now" to "Play", as nothing starts by itself any more.
        m_view->keyClick(Qt::Key_Tab);
        QTRY_COMPARE(box().overlay().caption, QStringLiteral("Next episode"));
        QCOMPARE(box().overlay().primaryTitle, QStringLiteral("Play"));
        // Twice the countdown's length, so a countdown still running unseen would have asked for
        // the next episode by now.
        m_fixture->clock->advance(Duration::seconds(20));
        QVERIFY(m_nexts.isEmpty());
        m_view->keyClick(Qt::Key_Escape);
        QCOMPARE(m_closes, (QList<std::optional<PlaybackTicket>>{PlaybackTicket{7}}));
        verifyNoWarnings();
    }

    void skipIntroLandsAfterTheSegment()
    {
        // An intro from 0 to 3 seconds in a paused title, so the position moves only when the test
        // seeks or the button skips.
        QVERIFY(start(true, QList<MediaSegment>{{MediaSegment::Kind::intro, Duration(), Duration::seconds(3)}}));
        box().transport()->seekTo(0.5);
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(position() - 0.5) < 0.2, wait);
        // The session looks at the segments at intervals on the fixture's clock. Up to four
        // intervals are let pass, one at a time, stopping as soon as the offer is there, so the
        // clock moves no further than needed.
        for (int tick = 0; tick < 4 && !session()->skipOffer(); ++tick)
            m_fixture->clock->advance(PlaybackSession::segmentWatchInterval);
        QTRY_VERIFY(shows("skipButton"));
        QCOMPARE(find("skipButton")->property("title").toString(), QStringLiteral("Skip Intro"));
        QVERIFY(m_events->active());
        // The offer is said exactly once, although the clock may have ticked more than once before
        // it was seen.
        QCOMPARE(m_events->spoken().count(QStringLiteral("Skip Intro available")), 1);
        m_view->screenshot(QStringLiteral("playerview"), QStringLiteral("skip"));
        // Over a white frame the title keeps a contrast of 4.5:1 with what lies under it.
        coverPicture(Qt::white);
        m_view->screenshot(QStringLiteral("playerview"), QStringLiteral("skip-over-white"));
        // Measured over the button's whole area, so it compares the lightest and darkest pixels
        // found anywhere inside it, and not only the title's own.
        const double contrast = contrastInside(m_view->window().grabWindow(), find("skipButton"));
        QVERIFY2(contrast >= 4.5, qPrintable(QString::number(contrast)));
        m_view->click(find("skipButton"));
        // From 0.5 in a paused title only the skip can bring the position to the end of the
        // segment at 3 or beyond.
        QTRY_VERIFY_WITH_TIMEOUT(position() >= 3, wait);
        verifyNoWarnings();
    }
};

ZAVELO_PLAYER_TEST_MAIN(PlayerViewTest)

} // namespace tst_playerview

#include "tst_playerview.moc"
