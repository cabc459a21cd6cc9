// The player view's overlays and captions, one per state of the on-demand and the live screens, in a real window:
// the states are made by the screens' own host-state rules and applied to a player box without a player.

#include "artwork/ArtworkStore.h"
#include "core/async/ManualClock.h"
#include "screens/player/LiveHostState.h"
#include "screens/player/OnDemandHostState.h"
#include "screens/player/PlayerBox.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "tests/ui/views/support/HingeFold.h"
#include "ui/region/ZaveloRegion.h"

#include <QBuffer>
#include <QImage>
#include <QTest>

namespace tst_playeroverlays
{

using namespace zavelo;

namespace
{

// Builds player states by hand, applies them to a real PlayerBox and checks what the loaded
// PlayerView draws and which actions it calls back. The helpers fill session readings or endings
// and pass them through OnDemandHostState::make or LiveHostState::make, so the tests see the
// states those rules produce. init builds a fresh driver, box, artwork store and view for each
// test row, and cleanup takes them down from the view inwards. Presses end in m_calls and picture
// fetches in m_pictureRequests, which the tests compare with whole expected lists.
SessionReading reading(PlaybackState state)
{
    SessionReading session;
    session.state = std::move(state);
    return session;
}

// Either argument may be missing: a running session has no ending, and a failed lookup has an
// ending but no session. Inputs not set here keep their defaults.
PlayerHostState onDemand(std::optional<SessionReading> session,
                         std::optional<PlayerEndingModel::Ending> ending = std::nullopt)
{
    OnDemandHostState::Inputs inputs;
    inputs.session = std::move(session);
    inputs.ending = std::move(ending);
    inputs.ticket = PlaybackTicket{3};
    return OnDemandHostState::make(inputs);
}

/// Pictures at "https://pictures.test/<item id>/<kind>".
class PictureSource final : public ArtworkSource
{
public:
    // The path carries the item and the kind as a number, so a recorded request shows which
    // picture was chosen. The wanted size and format are ignored and do not show in the URL.
    Result<QUrl> artworkURL(const ArtworkRef &ref, qint64, ArtworkFormat) override
    {
        return QUrl(QStringLiteral("https://pictures.test/%1/%2").arg(ref.itemID).arg(int(ref.kind)));
    }
};

/// A wide picture, coloured by kind so that a screenshot tells which one the card took.
Task<std::optional<QByteArray>> pictureAt(QUrl url)
{
    // The URL is taken by value because this is a coroutine: its frame keeps its own copy, while a
    // reference could outlive the caller's variable. The kind is read back from the number at the
    // end of the path that PictureSource wrote.
    QImage image(320, 180, QImage::Format_RGB32);
    image.fill(url.path().endsWith(QString::number(int(ArtworkKind::primary))) ? Qt::darkCyan : Qt::darkMagenta);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    co_return bytes;
}

// An offer with no session behind it and eight seconds on the countdown. No artwork is set, as the
// hinge test that uses this looks at the card's place and not at its picture.
PlayerHostState cardOffer()
{
    NextEpisodeOffer offer;
    offer.item.id = QStringLiteral("episode");
    offer.item.name = QStringLiteral("The Second Door");
    offer.item.seriesName = QStringLiteral("Arrival");
    offer.item.seasonNumber = 1;
    offer.item.episodeNumber = 2;
    OnDemandHostState::Inputs inputs;
    inputs.ending = PlayerEndingModel::Ending::offer(offer);
    inputs.countdown = Duration::seconds(8);
    inputs.ticket = PlaybackTicket{3};
    return OnDemandHostState::make(inputs);
}

/// Playing with a segment to skip and two audio tracks to choose from.
SessionReading skipAndTracks(MediaSegment::Kind kind)
{
    SessionReading session = reading(PlaybackState(PlaybackState::Kind::playing));
    // The offer covers the first minute, from 0 to 60 seconds. The kind is left to the caller
    // because it decides the button's title: credits must read "Skip Credits".
    session.skipOffer = MediaSegment{kind, Duration::seconds(0), Duration::seconds(60)};
    const MediaTrack english(MediaTrack::Kind::audio,
                             1,
                             LanguageCode::fromTag(u"en"),
                             false,
                             false,
                             std::nullopt,
                             false,
                             QStringLiteral("aac"),
                             std::nullopt,
                             2);
    // The same track stands in the audio list twice, which is enough to make a choice; the tests
    // look at the tracks button's place and not at the entries. The second list stays empty.
    session.directMenuTracks = SessionTrackLists{{english, english}, {}};
    session.directTrackIndexes = DirectTrackIndexes{1, std::nullopt, true};
    session.trackKindsNeedingControl = {TrackKind::audio};
    return session;
}

// The live counterpart of onDemand: just the session's state varies between rows, and the ticket
// and the last argument are fixed.
PlayerHostState live(LiveSessionState state)
{
    LiveReading session;
    session.state = state;
    return LiveHostState::make(session, PlaybackTicket{3}, true);
}

} // namespace

// Holds what one row needs, rebuilt by init. The order of the members matters if they are
// destroyed with the object: members go in reverse order, so the view goes before the artwork
// store and the box, and the box before the driver it was built on.
class PlayerOverlaysTest : public QObject
{
    Q_OBJECT

private:
    // Shared by the driver and the box. No test here moves it; the waits in the tests are real
    // time.
    std::shared_ptr<ManualClock> m_clock = std::make_shared<ManualClock>();
    std::unique_ptr<PictureInPictureDriver> m_driver;
    std::unique_ptr<PlayerBox> m_box;
    std::unique_ptr<ArtworkStore> m_artwork;
    // Paths the artwork store asked for, in order and with repeats, so that a second fetch of the
    // same picture would show.
    QStringList m_pictureRequests;
    std::unique_ptr<ViewHarness> m_view;
    // What the box called back, in order: "close", or "panel" and the number of the PanelAction.
    QStringList m_calls;

    QQuickItem *find(const char *name) const
    {
        return m_view->find(QString::fromLatin1(name));
    }
    // isVisible takes the parents into account, but opacity is the item's own, so a faded parent
    // goes unnoticed. An item still fading out counts as shown, which is why a check that
    // something has gone after a fade has to be retried.
    bool shows(const char *name) const
    {
        auto *item = find(name);
        return item && item->isVisible() && item->opacity() > 0;
    }
    /// A click on the dimmed picture, away from the panel and the close button.
    void clickBeside()
    {
        // The point is halfway across and 20 pixels above the lower edge: on a dim of 960 by 540
        // that is (480, 520).
        auto *dim = find("overlayDim");
        m_view->press(dim, QPointF(dim->width() / 2, dim->height() - 20));
        m_view->release(dim, QPointF(dim->width() / 2, dim->height() - 20));
    }
    // Applies the state and lets it settle before the picture is taken. Checks after this call can
    // therefore mostly read the view directly, where those after a bare apply have to retry.
    void show(const PlayerHostState &state, const QString &screenshot)
    {
        m_box->apply(state);
        // The transport bar fades in and out.
        QTest::qWait(500);
        m_view->screenshot(QStringLiteral("playeroverlays"), screenshot);
    }

private Q_SLOTS:
    // The driver comes first because the box is built on it, and the view last because it is given
    // pointers to the box and the artwork store.
    void init()
    {
        // The driver is here because the box needs one. Its callbacks do nothing, its snapshot is
        // a default one and the application always counts as active, so nothing from this side
        // changes a test's state.
        PictureInPictureDriver::Setup setup;
        setup.clock = m_clock;
        setup.log = [](const QString &) {};
        setup.snapshot = [] {
            return PictureInPictureDriver::Flow::Snapshot{};
        };
        setup.applicationState = [] {
            return Qt::ApplicationActive;
        };
        setup.actions.pauseForBackground = [] {};
        setup.actions.pauseInFront = [] {};
        setup.actions.close = [](std::optional<PlaybackTicket>) {};
        setup.actions.keepsPlayer = [](bool) {};
        m_driver = std::make_unique<PictureInPictureDriver>(std::move(setup));
        PlayerBox::Actions actions;
        // The actions just record. Nothing closes or retries in answer, so the panel stays up
        // after a press and a test can go on to press something else.
        actions.close = [this] {
            m_calls.append(QStringLiteral("close"));
        };
        actions.panel = [this](PanelAction action) {
            m_calls.append(QStringLiteral("panel %1").arg(int(action)));
        };
        // Qt Test runs all the rows on one object, so the calls of the row before would still be
        // in the list.
        m_calls.clear();
        m_box = std::make_unique<PlayerBox>(*m_driver, m_clock, ZaveloPlatform::Desktop, std::move(actions));
        m_pictureRequests.clear();
        // The request is noted as soon as the store asks, before the picture is made, and no
        // network is touched.
        m_artwork = std::make_unique<ArtworkStore>(std::make_shared<PictureSource>(), [this](QUrl url) {
            m_pictureRequests.append(url.path());
            return pictureAt(url);
        });
        m_view = std::make_unique<ViewHarness>(QSize(960, 540));
        // The view gets plain pointers and owns neither object: both have to live until the view
        // is gone.
        QVERIFY(m_view->load(QUrl(QStringLiteral("qrc:/qt/qml/Zavelo/Screens/Player/PlayerView.qml")),
                             {{QStringLiteral("box"), QVariant::fromValue(m_box.get())},
                              {QStringLiteral("artwork"), QVariant::fromValue(m_artwork.get())}}));
    }

    void cleanup()
    {
        // The warnings belong to the view, so they are read before it is reset. This makes any
        // warning from the QML fail the row that caused it, even when its own checks passed.
        QVERIFY2(m_view->warnings().isEmpty(), qPrintable(m_view->warnings().join(u'\n')));
        // The view goes first, as it still points at the box and the artwork store; then the box,
        // then the driver the box was given by reference.
        m_view.reset();
        m_box.reset();
        m_driver.reset();
        m_artwork.reset();
    }

    void preparingShowsItsLineAndHoldsTheTransport()
    {
        auto session = reading(PlaybackState(PlaybackState::Kind::preparing));
        // The state alone does not pick the line: this flag goes with it to get the "Preparing
        // video…" caption.
        session.preparingRemux = true;
        show(onDemand(session), QStringLiteral("preparing"));
        QVERIFY(shows("preparingCaption"));
        QVERIFY(find("preparingCaption")->property("text").toString() == QStringLiteral("Preparing video…"));
        QVERIFY(shows("transportBar"));
        QVERIFY(!find("playPauseButton")->isEnabled());
        // The keys of the transport wait too.
        QVERIFY(!m_box->keyPressed(Qt::Key_Space));
    }

    void messagePanelsCloseAndRetry_data()
    {
        QTest::addColumn<PlayerHostState>("state");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("action");
        // The letter in front of each name has a use: the test cuts the row's name to its first
        // character to name the screenshot. A new row needs a letter of its own, or it would write
        // under the same name.
        QTest::newRow("A: interrupted") << onDemand(reading(PlaybackState::interrupted(Duration::seconds(40))))
                                        << QStringLiteral("Playback stopped. Your place is saved.")
                                        << int(PanelAction::retrySession);
        QTest::newRow("B: cannot play") << onDemand(reading(PlaybackState(PlaybackState::Kind::refused)))
                                        << QStringLiteral("This copy can't play on this device.")
                                        << int(PanelAction::close);
        // The lookup failed before there was a session, so the state comes from the ending alone.
        QTest::newRow("C: lookup failed")
            << onDemand(std::nullopt, PlayerEndingModel::Ending::failed())
            << QStringLiteral("Can’t reach your Jellyfin server.") << int(PanelAction::retryLookup);
    }
    void messagePanelsCloseAndRetry()
    {
        QFETCH(PlayerHostState, state);
        QFETCH(QString, title);
        QFETCH(int, action);
        show(state, QStringLiteral("message-%1").arg(QString::fromLatin1(QTest::currentDataTag()).left(1)));
        QVERIFY(shows("playerMessage"));
        QCOMPARE(find("playerMessage")->property("title").toString(), title);
        // The overlay covers the transport and its keys.
        QTRY_VERIFY(!shows("transportBar"));
        QVERIFY(!m_box->keyPressed(Qt::Key_Space));
        m_view->click(find("messagePanelAction"));
        // Comparing the whole list also proves that the press on the button did not reach the
        // dimmed picture behind it, which would have added a "close".
        QCOMPARE(m_calls, QStringList{QStringLiteral("panel %1").arg(action)});
        // A click on the dimmed picture closes on this family; so does Esc.
        clickBeside();
        QCOMPARE(m_calls.last(), QStringLiteral("close"));
        m_view->keyClick(Qt::Key_Escape);
        // One from the click beside the panel and one from Esc. The panel action recorded earlier
        // is not counted.
        QCOMPARE(m_calls.count(QStringLiteral("close")), 2);
    }

    // Each row pairs the pictures an episode has with the paths that must be fetched. An empty
    // list of paths also means that the card must end up without a picture.
    void theCardShowsTheOffersPicture_data()
    {
        QTest::addColumn<QList<ArtworkRef>>("artwork");
        QTest::addColumn<QStringList>("requests");
        const auto ref = [](const QString &id, ArtworkKind kind) {
            return ArtworkRef{id, kind, QStringLiteral("t")};
        };
        // Must build the same path as PictureSource::artworkURL, or no request would match.
        const auto path = [](const QString &id, ArtworkKind kind) {
            return QStringLiteral("/%1/%2").arg(id).arg(int(kind));
        };
        // The episode's primary picture wins over a thumb listed before it.
        QTest::newRow("primary") << QList<ArtworkRef>{ref(QStringLiteral("series"), ArtworkKind::thumb),
                                                      ref(QStringLiteral("episode"), ArtworkKind::primary)}
                                 << QStringList{path(QStringLiteral("episode"), ArtworkKind::primary)};
        QTest::newRow("thumb only") << QList<ArtworkRef>{ref(QStringLiteral("series"), ArtworkKind::backdrop),
                                                         ref(QStringLiteral("series"), ArtworkKind::thumb)}
                                    << QStringList{path(QStringLiteral("series"), ArtworkKind::thumb)};
        // A backdrop is not the card's picture: the placeholder stays.
        QTest::newRow("none") << QList<ArtworkRef>{ref(QStringLiteral("series"), ArtworkKind::backdrop)}
                              << QStringList{};
    }
    void theCardShowsTheOffersPicture()
    {
        QFETCH(QList<ArtworkRef>, artwork);
        QFETCH(QStringList, requests);
        NextEpisodeOffer offer;
        offer.item.id = QStringLiteral("episode");
        offer.item.name = QStringLiteral("The Second Door");
        offer.item.seriesName = QStringLiteral("Arrival");
        offer.item.seasonNumber = 1;
        offer.item.episodeNumber = 2;
        offer.item.artwork = artwork;
        // The choice among the pictures is made here by nextEpisodeArtwork; the item keeps the
        // full list. The test covers both that choice and the way the chosen picture travels
        // through the state to the card.
        offer.artwork = nextEpisodeArtwork(artwork);
        OnDemandHostState::Inputs inputs;
        inputs.ending = PlayerEndingModel::Ending::offer(offer);
        inputs.countdown = Duration::seconds(8);
        inputs.ticket = PlaybackTicket{3};
        m_box->apply(OnDemandHostState::make(inputs));
        QTRY_VERIFY(shows("nextEpisodeCard"));
        auto *image = find("nextEpisodeImage");
        QVERIFY(image);
        // The picture arrives asynchronously, so this retries. For rows with a picture the request
        // must have been made once it shows, and the comparison below can then be exact.
        QTRY_COMPARE(image->property("hasPicture").toBool(), !requests.isEmpty());
        QCOMPARE(m_pictureRequests, requests);
        QTest::qWait(500);
        m_view->screenshot(QStringLiteral("playeroverlays"),
                           QStringLiteral("card-picture-%1").arg(QString::fromLatin1(QTest::currentDataTag())));

        // The picture goes with the card.
        m_box->apply(PlayerHostState{});
        QTRY_VERIFY(!shows("nextEpisodeCard"));
        // This reads the item found earlier, so the view has to hide the card and keep its image
        // item, not destroy it.
        QVERIFY(!image->property("hasPicture").toBool());
    }

    // On a window divided by a hinge the message panel and the next-episode card stand inside the region after
    // the hinge, on either arrangement, and go back to their places when the hinge goes.
    void overlaysMoveAfterTheHinge_data()
    {
        QTest::addColumn<bool>("sideBySide");
        QTest::addColumn<QRectF>("region");
        // The regions follow from the hinges set in the test. A hinge at 480 that is 16 wide
        // leaves 496 to 960, so 464 across; one at 260 that is 20 tall leaves 280 to 540, so 260
        // down.
        QTest::newRow("side by side") << true << QRectF(496, 0, 464, 540);
        QTest::newRow("stacked") << false << QRectF(0, 280, 960, 260);
    }
    void overlaysMoveAfterTheHinge()
    {
        QFETCH(bool, sideBySide);
        QFETCH(QRectF, region);
        HingeFold hinge;
        if (sideBySide)
            hinge.sideBySide(480, 16);
        else
            hinge.stacked(260, 20);
        // The region is given the address of a local object, so resetFoldSource has to come before
        // the hinge goes out of scope.
        ui::ZaveloRegion::of(m_view->window().contentItem())->setFoldSource(&hinge);
        const QString arrangement = sideBySide ? QStringLiteral("side") : QStringLiteral("stacked");
        // Turns an item's own rectangle into window coordinates, the ones the expected regions are
        // written in.
        const auto sceneRect = [this](const char *name) {
            auto *item = find(name);
            return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        };

        show(onDemand(reading(PlaybackState::interrupted(Duration::seconds(40)))),
             QStringLiteral("hinge-%1-message").arg(arrangement));
        QVERIFY(shows("playerMessage"));
        QVERIFY2(region.contains(sceneRect("playerMessage")), qPrintable(QDebug::toString(sceneRect("playerMessage"))));
        // The frame keeps 30 pixels from each edge of the region: side by side that is 404 by 480
        // at (526, 30), stacked 900 by 200 at (30, 310).
        QCOMPARE(sceneRect("playerMessageFrame"), region.adjusted(30, 30, -30, -30));
        m_view->click(find("messagePanelAction"));
        // The press lands where the panel now stands, so this shows that the button moved with its
        // picture and still works.
        QCOMPARE(m_calls, QStringList{QStringLiteral("panel %1").arg(int(PanelAction::retrySession))});

        // Applied straight over the message, with the hinge still in place: the new state replaces
        // the old one, and the card has to find the region by itself.
        show(cardOffer(), QStringLiteral("hinge-%1-card").arg(arrangement));
        QTRY_VERIFY(shows("nextEpisodeCard"));
        QVERIFY2(region.contains(sceneRect("nextEpisodeCard")),
                 qPrintable(QDebug::toString(sceneRect("nextEpisodeCard"))));

        // Without the hinge the card is back in the top trailing corner, below the top bar.
        hinge.remove();
        // The card may take a few frames to move back, so the right edge is retried until it is
        // 944. The top is read once after that.
        QTRY_COMPARE(sceneRect("nextEpisodeCard").right(), 960.0 - 16);
        QCOMPARE(sceneRect("nextEpisodeCard").top(), 92.0);
        ui::ZaveloRegion::of(m_view->window().contentItem())->resetFoldSource();
    }

    // A half-open hinge draws the backing behind the picture and moves the controls in for a foldable display;
    // laid flat the backing goes and the controls stay in; without a hinge they go back.
    void theHingePostureReachesThePlayer()
    {
        // This state shows the caption and the actions together, which gives one mark to measure
        // at the bottom and one at the trailing edge.
        auto session = reading(PlaybackState(PlaybackState::Kind::preparing));
        session.preparingRemux = true;
        show(onDemand(session), QStringLiteral("posture-none"));
        auto *actions = find("playerActions");
        QVERIFY(!shows("halfOpenBacking"));
        // The room between the right end of the actions and the window's edge. In a window 960
        // wide, a gap of 10 puts that end at 950 and a gap of 24 at 936.
        const auto trailingGap = [this, actions] {
            return m_view->window().width() - actions->mapToScene(QPointF(actions->width(), 0)).x();
        };
        // The room below the caption. In a window 540 tall, 133 puts its lower edge at 407, and
        // 150 lifts it to 390.
        const auto bottomGap = [this] {
            auto *caption = find("preparingCaption");
            return m_view->window().height() - caption->mapToScene(QPointF(0, caption->height())).y();
        };
        QCOMPARE(trailingGap(), 10.0);
        QCOMPARE(bottomGap(), 133.0);

        HingeFold hinge;
        hinge.sideBySide(480, 16);
        hinge.setPosture(ui::HingePosture::HalfOpen);
        // Setting the source is what brings the posture to the box. The box is asked right after
        // it without a retry, so the news has to arrive within the call.
        ui::ZaveloRegion::of(m_view->window().contentItem())->setFoldSource(&hinge);
        QVERIFY(m_box->isHalfOpen());
        QVERIFY(shows("halfOpenBacking"));
        QCOMPARE(find("halfOpenBacking")->property("color").value<QColor>(), QColor(Qt::black));
        // The controls may move over several frames, so the first gap is retried and the second
        // read once it has settled.
        QTRY_COMPARE(trailingGap(), 24.0);
        QCOMPARE(bottomGap(), 150.0);
        m_view->screenshot(QStringLiteral("playeroverlays"), QStringLiteral("posture-half-open"));

        // The source stays in place and changes its posture, so the box also has to follow later
        // changes. Foldable and half open are separate: flat ends the second but not the first.
        hinge.setPosture(ui::HingePosture::Flat);
        QVERIFY(!m_box->isHalfOpen());
        QVERIFY(m_box->isFoldable());
        QVERIFY(!shows("halfOpenBacking"));
        // Read without a retry, since laying the hinge flat must not set the controls moving.
        QCOMPARE(trailingGap(), 24.0);
        m_view->screenshot(QStringLiteral("playeroverlays"), QStringLiteral("posture-flat"));

        ui::ZaveloRegion::of(m_view->window().contentItem())->resetFoldSource();
        // Foldable lasts as long as there is a fold source: taking the source away ends it and
        // lets the controls go back.
        QVERIFY(!m_box->isFoldable());
        QTRY_COMPARE(trailingGap(), 10.0);
    }

    // A short window with a hinge stands the skip button above the tracks button.
    void aShortFoldableWindowStacksTheControls()
    {
        m_view->window().resize(960, 460);
        // Resizing the window does not resize the view, so the view is given the same size by
        // hand.
        find("playerView")->setSize(QSizeF(960, 460));
        HingeFold hinge;
        // A hinge at 220 that is 20 tall leaves 240 to 460 below it, 220 pixels for the controls.
        hinge.stacked(220, 20);
        hinge.setPosture(ui::HingePosture::Flat);
        ui::ZaveloRegion::of(m_view->window().contentItem())->setFoldSource(&hinge);
        show(onDemand(skipAndTracks(MediaSegment::Kind::intro)), QStringLiteral("stacked-controls"));
        QVERIFY(shows("skipButton"));
        auto *skip = find("skipBacking");
        auto *tracks = find("tracksButton");
        QVERIFY(tracks->isVisible());
        // The skip button's lower edge may touch the upper edge of the tracks button but not pass
        // it.
        QVERIFY(skip->mapToScene(QPointF(0, skip->height())).y() <= tracks->mapToScene(QPointF(0, 0)).y());

        ui::ZaveloRegion::of(m_view->window().contentItem())->resetFoldSource();
        // Without the hinge the two share a row. Their middles are compared, so the buttons may
        // differ in height.
        QTRY_COMPARE(skip->mapToScene(QPointF(0, 0)).y() + skip->height() / 2,
                     tracks->mapToScene(QPointF(0, 0)).y() + tracks->height() / 2);
    }

    // In a narrow region after a hinge the skip button keeps inside the region. On a short window it stands
    // over the tracks button and "Skip Credits" breaks over two lines at its full size; on a taller one the two
    // stand in a row and the title shrinks a little to keep to one line.
    void theSkipTitleKeepsToTheRegion_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<double>("hinge");
        QTest::addColumn<bool>("stacked");
        // With the 16 pixels of the hinge, the region starts at 776 in the short window and is 184
        // wide; in the tall one it starts at 726 and is 234 wide.
        QTest::newRow("short: stacked, two lines") << 460 << 760.0 << true;
        QTest::newRow("tall: in a row, one line") << 540 << 710.0 << false;
    }
    void theSkipTitleKeepsToTheRegion()
    {
        QFETCH(int, height);
        QFETCH(double, hinge);
        QFETCH(bool, stacked);
        m_view->window().resize(960, height);
        find("playerView")->setSize(QSizeF(960, height));
        HingeFold fold;
        fold.sideBySide(hinge, 16);
        fold.setPosture(ui::HingePosture::Flat);
        ui::ZaveloRegion::of(m_view->window().contentItem())->setFoldSource(&fold);
        show(onDemand(skipAndTracks(MediaSegment::Kind::credits)),
             stacked ? QStringLiteral("skip-title-stacked") : QStringLiteral("skip-title-row"));
        QVERIFY(shows("skipButton"));
        auto *skip = find("skipBacking");
        auto *tracks = find("tracksButton");
        // The label is looked up inside the skip button, because "labelTitle" names a part of a
        // button and not one item of the view.
        auto *title = find("skipButton")->findChild<QQuickItem *>(QStringLiteral("labelTitle"));
        QVERIFY(title);
        QCOMPARE(title->property("text").toString(), QStringLiteral("Skip Credits"));
        const QRectF skipRect = skip->mapRectToScene(QRectF(0, 0, skip->width(), skip->height()));
        // One 16 is the hinge's width and the other the margin the button keeps inside the region:
        // the left edge may not be before 792 in the short window or 742 in the tall one.
        QVERIFY2(skipRect.left() >= hinge + 16 + 16, qPrintable(QDebug::toString(skipRect)));
        QCOMPARE(title->property("lineCount").toInt(), stacked ? 2 : 1);
        // Neither way of fitting the title may cut it off.
        QVERIFY(!title->property("truncated").toBool());
        if (stacked) {
            QVERIFY(skipRect.bottom() <= tracks->mapToScene(QPointF(0, 0)).y());
        } else {
            // The whole title in less room than it takes at full size.
            QVERIFY(title->width() < title->implicitWidth());
            QCOMPARE(skipRect.center().y(), tracks->mapToScene(QPointF(0, tracks->height() / 2)).y());
        }
        ui::ZaveloRegion::of(m_view->window().contentItem())->resetFoldSource();
    }

    void liveStates_data()
    {
        using Failure = LiveSessionState::Failure;
        QTest::addColumn<PlayerHostState>("state");
        // The name of the item that must be visible in this state. Both failures share the message
        // panel, so these rows check that it appears and not what it says.
        QTest::addColumn<QString>("shown");
        QTest::newRow("starting") << live(LiveSessionState::starting()) << QStringLiteral("liveStartingActivity");
        QTest::newRow("reconnecting") << live(LiveSessionState::reconnecting()) << QStringLiteral("playerCaption");
        QTest::newRow("unavailable") << live(LiveSessionState::failed(Failure::unavailable))
                                     << QStringLiteral("playerMessage");
        QTest::newRow("stopped") << live(LiveSessionState::failed(Failure::stopped)) << QStringLiteral("playerMessage");
    }
    void liveStates()
    {
        QFETCH(PlayerHostState, state);
        QFETCH(QString, shown);
        show(state, QStringLiteral("live-%1").arg(QString::fromLatin1(QTest::currentDataTag())));
        QVERIFY(shows(shown.toLatin1().constData()));
        // The state itself decides the branch. The other branch expects the "Reconnecting…"
        // caption, so a new row without an overlay would need its own checks there.
        if (state.overlay) {
            // A stray click on the dimmed picture does not close a channel; its close button does.
            clickBeside();
            // The on-demand panels do close on this click, so the difference has to come from the
            // state and not from the view's dimmed picture alone.
            QVERIFY(m_calls.isEmpty());
            QVERIFY(shows("overlayCloseButton"));
            m_view->click(find("overlayCloseButton"));
            QCOMPARE(m_calls, QStringList{QStringLiteral("close")});
        } else {
            QCOMPARE(find("playerCaption")->property("text").toString(), QStringLiteral("Reconnecting…"));
            // Reconnecting leaves the transport bar in place, unlike the states with an overlay.
            QVERIFY(shows("transportBar"));
        }
    }
};

ZAVELO_TEST_MAIN(PlayerOverlaysTest)

} // namespace tst_playeroverlays

#include "tst_playeroverlays.moc"
