// The television Live TV page's focus object over a live TV model and a held server: a request placed once the
// first load ends, the preview that follows only the card focus rests on, the card remembered as focus leaves,
// and the return to the played card after the live player.

#include "core/async/ManualClock.h"
#include "screens/livetv/LiveTVModel.h"
#include "screens/livetv/views/tv/TvLiveTVScreenFocus.h"
#include "tests/screens/livetv/support/Channels.h"
#include "tests/screens/livetv/support/FakeLiveTV.h"
#include "tests/support/TestMain.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

namespace tst_tvlivetvscreenfocus
{

using namespace zavelo;
using namespace zavelo::test;
using namespace Qt::StringLiterals;
using Request = ui::ContentFocusRequest;

namespace
{

/// The page's focus object over a model of three channels whose read the test answers, with a preview delay of
/// 0.3 s on a manual clock.
struct Fixture {
    std::shared_ptr<FakeLiveTV> server = std::make_shared<FakeLiveTV>();
    std::shared_ptr<HeldSortStore> sorts = std::make_shared<HeldSortStore>();
    std::shared_ptr<ManualClock> modelClock = std::make_shared<ManualClock>();
    ManualClock clock;
    LiveTVModel model{server,
                      sorts,
                      [] {
                          return Instant{1000};
                      },
                      modelClock};
    TvLiveTVScreenFocus focus;

    Fixture()
    {
        server->listed = {channel(u"a"_s), channel(u"b"_s), channel(u"c"_s)};
        server->holdReads = true;
        focus.setClock(clock);
        focus.setPreviewDelay(0.3);
        focus.setModel(&model);
        focus.setMayTakeFocus(true);
    }
    ~Fixture()
    {
        sorts->answerWaiting();
        server->refuseWaiting();
    }
};

} // namespace

class TvLiveTVScreenFocusTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aRequestWaitsForTheFirstLoad()
    {
        Fixture f;
        f.focus.shown();
        f.focus.setRequest(QVariant::fromValue(Request::First));
        const Task<> load = f.model.load();
        QCOMPARE(f.focus.focused(), QString());
        QVERIFY(f.focus.request().isValid());

        f.server->answerRead();
        QVERIFY(load.isFinished());
        QCOMPARE(f.focus.focused(), u"a"_s);
        QVERIFY(!f.focus.request().isValid());
    }

    void thePreviewFollowsTheCardFocusRestsOn()
    {
        Fixture f;
        f.focus.shown();
        const Task<> load = f.model.load();
        f.server->answerRead();
        QSignalSpy previews(&f.model, &LiveTVModel::focusedIDChanged);

        // Right across the cards faster than the delay: one preview, of the card where focus rests.
        f.focus.setFocused(u"a"_s);
        f.clock.advance(Duration::milliseconds(200));
        f.focus.setFocused(u"b"_s);
        f.clock.advance(Duration::milliseconds(200));
        f.focus.setFocused(u"c"_s);
        f.clock.advance(Duration::milliseconds(299));
        QCOMPARE(previews.size(), 0);
        f.clock.advance(Duration::milliseconds(1));
        QCOMPARE(previews.size(), 1);
        QCOMPARE(f.model.focusedID(), std::optional(u"c"_s));

        // Focus leaving keeps the previewed channel and remembers the card; the notice previews nothing.
        f.focus.setFocused({});
        QCOMPARE(f.focus.lastFocus(), std::optional(u"c"_s));
        f.focus.setFocused(u"notice"_s);
        f.clock.advance(Duration::seconds(1));
        QCOMPARE(f.model.focusedID(), std::optional(u"c"_s));
        QCOMPARE(previews.size(), 1);
    }

    void theFavouriteActionKeepsFocusOnTheMovedCard_data()
    {
        QTest::addColumn<QString>("menuLeftFocusOn");
        QTest::newRow("the focus left with the card") << QString();
        // All Channels' first card shows c once b has moved, and the menu gave it the focus back.
        QTest::newRow("the menu gave the focus back to its card, now the next channel") << u"c"_s;
    }

    void theFavouriteActionKeepsFocusOnTheMovedCard()
    {
        QFETCH(QString, menuLeftFocusOn);
        Fixture f;
        f.focus.shown();
        const Task<> load = f.model.load();
        f.server->answerRead();
        f.focus.setFocused(u"b"_s);

        // The card moves to the favourites at once, before its menu has closed.
        f.focus.toggleFavorite(QVariant::fromValue(channel(u"b"_s)));
        QCOMPARE(ids(f.model.favoriteChannels()), QStringList{u"b"_s});
        f.focus.setFocused({});
        f.focus.setFocused(menuLeftFocusOn);
        QTRY_COMPARE(f.focus.focused(), u"b"_s);

        // Once more when the server answers, unless focus went elsewhere meanwhile.
        f.focus.setFocused({});
        f.server->answerChange(0);
        while (f.server->waitingReads() > 0)
            f.server->answerRead();
        QTRY_COMPARE(f.focus.focused(), u"b"_s);

        // Moved back, then the person goes on to another card before the server answers.
        f.focus.toggleFavorite(QVariant::fromValue(favourite(channel(u"b"_s))));
        QCoreApplication::processEvents();
        QCOMPARE(f.focus.focused(), u"b"_s);
        f.focus.setFocused(u"a"_s);
        f.server->answerChange(1);
        while (f.server->waitingReads() > 0)
            f.server->answerRead();
        QCoreApplication::processEvents();
        QCOMPARE(f.focus.focused(), u"a"_s);
        QCOMPARE(ids(f.model.favoriteChannels()), QStringList());
    }

    void aFavouriteTakesFocusBackOnlyOnceFocusIsInThePageAgain()
    {
        Fixture f;
        f.focus.shown();
        const Task<> load = f.model.load();
        f.server->answerRead();
        f.focus.setFocused(u"b"_s);

        // Focus leaves the page (for the card's menu, or the sidebar) before the moved card is back: the key
        // empties even though no card held the focus, and neither the next turn nor the server's answer pulls
        // focus back while it is outside.
        f.focus.toggleFavorite(QVariant::fromValue(channel(u"b"_s)));
        f.focus.setMayTakeFocus(false);
        QCOMPARE(f.focus.focused(), QString());
        QCoreApplication::processEvents();
        f.server->answerChange(0);
        while (f.server->waitingReads() > 0)
            f.server->answerRead();
        QCoreApplication::processEvents();
        QCOMPARE(f.focus.focused(), QString());
        QCOMPARE(f.focus.lastFocus(), std::optional(u"b"_s));

        // Focus coming back to the page goes to the moved card.
        f.focus.setMayTakeFocus(true);
        QCOMPARE(f.focus.focused(), u"b"_s);
    }

    void focusComesBackToThePlayedCard()
    {
        Fixture f;
        f.focus.shown();
        const Task<> load = f.model.load();
        f.server->answerRead();
        f.focus.setFocused(u"b"_s);
        f.model.playChannel(channel(u"b"_s));
        f.focus.setFocused({});

        f.model.requestReturn();
        QCOMPARE(f.focus.focused(), u"b"_s);

        // A resume goes only to a card still listed.
        f.focus.setFocused({});
        f.server->listed = {channel(u"a"_s), channel(u"c"_s)};
        const Task<> reload = f.model.load();
        f.server->answerRead();
        f.focus.setRequest(QVariant::fromValue(Request::Resume));
        QCOMPARE(f.focus.focused(), QString());
        QVERIFY(!f.focus.request().isValid());
    }

    void arrowsMoveThroughTheRowsOfBothSections_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("columnStep");
        QTest::addColumn<int>("rowStep");
        QTest::addColumn<QString>("to");
        // In two columns: Favourites [b]; All Channels [a c] [d e] [f g].
        QTest::newRow("along a row") << u"a"_s << 1 << 0 << u"c"_s;
        QTest::newRow("past a row's end") << u"c"_s << 1 << 0 << QString();
        QTest::newRow("before a row's start") << u"a"_s << -1 << 0 << QString();
        QTest::newRow("past a short row's end") << u"b"_s << 1 << 0 << QString();
        QTest::newRow("down in a section") << u"c"_s << 0 << 1 << u"e"_s;
        QTest::newRow("up into a shorter row of the other section") << u"c"_s << 0 << -1 << u"b"_s;
        QTest::newRow("down into the next section") << u"b"_s << 0 << 1 << u"a"_s;
        QTest::newRow("above the first row") << u"b"_s << 0 << -1 << QString();
        QTest::newRow("below the last row") << u"g"_s << 0 << 1 << QString();
        QTest::newRow("a card no longer listed") << u"x"_s << 0 << 1 << QString();
    }

    void arrowsMoveThroughTheRowsOfBothSections()
    {
        QFETCH(QString, from);
        QFETCH(int, columnStep);
        QFETCH(int, rowStep);
        QFETCH(QString, to);

        Fixture f;
        f.server->listed = {channel(u"a"_s),
                            favourite(channel(u"b"_s)),
                            channel(u"c"_s),
                            channel(u"d"_s),
                            channel(u"e"_s),
                            channel(u"f"_s),
                            channel(u"g"_s)};
        const Task<> load = f.model.load();
        f.server->answerRead();
        QCOMPARE(ids(f.model.favoriteChannels()), QStringList{u"b"_s});
        QCOMPARE(ids(f.model.otherChannels()), (QStringList{u"a"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s, u"g"_s}));

        QCOMPARE(f.focus.step(from, columnStep, rowStep, 2), to);
    }
};

ZAVELO_TEST_GUILESS_MAIN(TvLiveTVScreenFocusTest)

} // namespace tst_tvlivetvscreenfocus

#include "tst_tvlivetvscreenfocus.moc"
