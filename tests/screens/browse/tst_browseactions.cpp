/*
 * Checks what happens when a user plays a title, marks it watched or downloads it, and how the
 * resulting notices behave. Most tests follow one path: set the fake server's answers, hold a
 * request by name, start an action, release the held requests in a chosen order, wait for the task
 * with finishes(), then read the harness's logs and the model. Holding is what makes the order of
 * answers certain, since a request that is not held is answered at once. A new harness is built
 * for each test function and data row, so no log or notice carries over.
 */
#include "screens/texts/ErrorTexts.h"
#include "tests/screens/browse/support/BrowseHarness.h"
#include "tests/screens/detail/support/Titles.h"
#include "tests/support/AwaitTask.h"
#include "tests/support/TestMain.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_browseactions
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

const Destination films = Destination::libraryWith(QStringLiteral("films"));

Item movie(const QString &id)
{
    return title(id, ItemKind::movie);
}

Item show(const QString &id)
{
    return title(id, ItemKind::show);
}

/// The played flag the grids were last told for the title.
std::optional<bool> shownPlayed(const BrowseHarness &harness, const QString &id)
{
    std::optional<bool> played;
    // Needs a grid to have been built, since first() must not be called on an empty list. The loop
    // runs on after a match so that the latest update wins; with no update for the title there is
    // no value.
    for (const auto &[userData, itemID] : harness.grids.first()->updates) {
        if (itemID == id)
            played = userData.played;
    }
    return played;
}

} // namespace

class BrowseActionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void laterQuickPlayMakesTheShowLookupStale()
    {
        BrowseHarness harness;
        auto &model = harness.browse();
        harness.server->nextEpisodes.insert(QStringLiteral("s"), QList<Item>{episode(QStringLiteral("e"), 1, 1)});
        // Held so that the film starts while the lookup for the show is still open; otherwise the
        // episode would play before the film is asked for.
        harness.server->script.hold(QStringLiteral("next s"));
        const auto lookup = model.actions().quickPlay(show(QStringLiteral("s")));
        QVERIFY(finishes(model.actions().quickPlay(movie(QStringLiteral("m")))));
        harness.server->script.release(QStringLiteral("next s"));
        QVERIFY(finishes(lookup));
        // The lookup does find episode e, but the film was asked for later, so only the film is
        // played.
        QCOMPARE(harness.played, QStringList{QStringLiteral("m resume")});
        // A stale lookup must not open the show's page either, so the navigator has not moved.
        QCOMPARE(model.navigator().navigationRevision(), 0);
    }

    // The answer is what the server gives for the next episode: a list or an error. The column
    // pushed says whether the show's page opens in its place.
    void showLookup_data()
    {
        QTest::addColumn<Result<QList<Item>>>("answer");
        QTest::addColumn<QStringList>("played");
        QTest::addColumn<bool>("pushed");
        QTest::addColumn<int>("unauthorized");
        QTest::newRow("next episode plays") << Result<QList<Item>>(QList<Item>{episode(QStringLiteral("e"), 1, 2)})
                                            << QStringList{QStringLiteral("e resume")} << false << 0;
        // An empty list is a successful answer, yet it ends like a failed lookup: with no episode
        // to play, the show's page opens.
        QTest::newRow("nothing to continue opens the show")
            << Result<QList<Item>>(QList<Item>()) << QStringList() << true << 0;
        QTest::newRow("failed lookup opens the show")
            << Result<QList<Item>>(ZaveloError::unreachable()) << QStringList() << true << 0;
        // A rejected token is the one failure that opens no page: it is reported once through the
        // unauthorized signal and the lookup ends there.
        QTest::newRow("rejected token signs out")
            << Result<QList<Item>>(ZaveloError::unauthorized()) << QStringList() << false << 1;
    }
    void showLookup()
    {
        QFETCH(Result<QList<Item>>, answer);
        QFETCH(QStringList, played);
        QFETCH(bool, pushed);
        QFETCH(int, unauthorized);
        BrowseHarness harness;
        QVERIFY(finishes(harness.browse().refresh(false, false)));
        auto &model = harness.browse();
        model.navigator().select(films);
        harness.server->nextEpisodes.insert(QStringLiteral("s"), answer);
        harness.server->script.hold(QStringLiteral("next s"));
        const auto lookup = model.actions().quickPlay(show(QStringLiteral("s")));
        // The user moves on; the show's page still opens where the request started.
        model.navigator().select(Destination::home());
        harness.server->script.release(QStringLiteral("next s"));

        QVERIFY(finishes(lookup));
        QCOMPARE(harness.played, played);
        // The route belongs on the stack of films, where the lookup began, although home is
        // selected when the answer comes.
        QCOMPARE(model.navigator().routes(films),
                 pushed ? RouteStack{Route::detail(QStringLiteral("s"))} : RouteStack());
        // Home's own stack must stay empty, or the page would appear in front of a user who has
        // moved on.
        QCOMPARE(model.navigator().currentPath(), RouteStack());
        QCOMPARE(harness.unauthorized, unauthorized);
    }

    // A season neither plays nor opens, while a collection opens its page. playIfPlayable() takes
    // the film but passes over the show.
    void playOrOpenByKind()
    {
        BrowseHarness harness;
        auto &model = harness.browse();
        QVERIFY(finishes(model.actions().playOrOpen(title(QStringLiteral("season"), ItemKind::season))));
        QCOMPARE(model.navigator().currentPath(), RouteStack());
        QVERIFY(finishes(model.actions().playOrOpen(title(QStringLiteral("c"), ItemKind::collection))));
        QCOMPARE(model.navigator().currentPath(), RouteStack{Route::collection(QStringLiteral("c"))});
        QVERIFY(finishes(model.actions().playIfPlayable(show(QStringLiteral("s")))));
        QVERIFY(finishes(model.actions().playIfPlayable(movie(QStringLiteral("m")))));
        QCOMPARE(harness.played, QStringList{QStringLiteral("m resume")});
        // The show is turned away before any lookup: with quickPlay() the same title would have
        // asked the server for its next episode.
        QVERIFY(!harness.server->script.requests.contains(QStringLiteral("next s")));
    }

    // The numbers in answerOrder are positions in toggles, and fails is indexed by toggle too, not
    // by the order of answers. The title starts unwatched, and the flag must end on what the
    // server last accepted, or on unwatched if it accepted nothing.
    void failedWatchedSavesEndOnTheServersState_data()
    {
        QTest::addColumn<QList<bool>>("toggles");
        QTest::addColumn<QList<int>>("answerOrder");
        QTest::addColumn<QList<bool>>("fails");
        QTest::addColumn<bool>("shown");
        QTest::newRow("a lone failure restores") << QList<bool>{true} << QList<int>{0} << QList<bool>{true} << false;
        QTest::newRow("two failures, first answered first")
            << QList<bool>{true, false} << QList<int>{0, 1} << QList<bool>{true, true} << false;
        QTest::newRow("two failures, second answered first")
            << QList<bool>{true, false} << QList<int>{1, 0} << QList<bool>{true, true} << false;
        QTest::newRow("the first saved, the second failed")
            << QList<bool>{true, false} << QList<int>{0, 1} << QList<bool>{false, true} << true;
        // The order 1, 0 answers the second change first: marking unwatched fails, then marking
        // watched is saved. The server holds true, so the grid must end on true.
        QTest::newRow("the second failed before the first saved")
            << QList<bool>{true, false} << QList<int>{1, 0} << QList<bool>{false, true} << true;
    }
    void failedWatchedSavesEndOnTheServersState()
    {
        QFETCH(QList<bool>, toggles);
        QFETCH(QList<int>, answerOrder);
        QFETCH(QList<bool>, fails);
        QFETCH(bool, shown);
        BrowseHarness harness;
        auto &model = harness.browse();
        QVERIFY(finishes(model.refresh(false, false)));
        // Builds a grid through the harness's factory; shownPlayed() reads the updates this grid
        // receives.
        model.gridModel(library(QStringLiteral("films")));
        auto item = movie(QStringLiteral("a"));
        item.userData.position = Duration::seconds(30);
        // Gives the name under which the fake logs the request, such as "played a true". The two
        // values have different names, so each save can be held and released separately.
        const auto flag = [](bool played) {
            return QStringLiteral("played a ") + (played ? QStringLiteral("true") : QStringLiteral("false"));
        };

        QList<Task<>> saves;
        for (const bool watched : toggles) {
            harness.server->script.hold(flag(watched));
            saves.append(model.actions().setWatched(item, watched));
            // The grid shows the new state while the save is still held, before the server has
            // answered.
            QCOMPARE(shownPlayed(harness, QStringLiteral("a")), std::optional(watched));
            // The next change starts from the state now shown, although it is not saved yet. With
            // true then false and both failing, restoring the item given to the second save would
            // show true; the expected result is false.
            item.userData.played = watched;
        }
        // The failure is set just before the release because a held request reads its answer at
        // that moment. Both saves are for title a, and this is how each gets its own outcome.
        for (const int index : answerOrder) {
            if (fails.at(index))
                harness.server->playedFailures.insert(QStringLiteral("a"), ZaveloError::unreachable());
            else
                harness.server->playedFailures.remove(QStringLiteral("a"));
            harness.server->script.release(flag(toggles.at(index)));
        }
        for (const auto &save : saves)
            QVERIFY(finishes(save));
        QCOMPARE(shownPlayed(harness, QStringLiteral("a")), std::optional(shown));
        // Every row has at least one failed save, so the error text must be showing. Unlike a
        // failed download, a failed save offers no retry.
        QCOMPARE(model.notices().notice(), std::optional(errorMessage(ZaveloError::unreachable())));
        QVERIFY(!model.notices().hasRetry());
    }

    void savedWatchedStateDropsThePendingReportThenRefreshes()
    {
        BrowseHarness harness;
        auto &model = harness.browse();
        QVERIFY(finishes(model.actions().setWatched(movie(QStringLiteral("a")), true)));
        QCOMPARE(harness.discards.requests, QStringList{QStringLiteral("discard a")});
        // The change is sent first; the request for the libraries is the refresh that follows once
        // it is saved.
        QCOMPARE(harness.server->script.requests,
                 (QStringList{QStringLiteral("played a true"), QStringLiteral("libraries")}));
        QCOMPARE(harness.reachable, 1);
    }

    // Each row gives the detail the server returns for title a, whether a download then starts,
    // and otherwise the reason it is refused.
    void downloads_data()
    {
        QTest::addColumn<ItemDetail>("detail");
        QTest::addColumn<bool>("started");
        QTest::addColumn<std::optional<UnsupportedDownload::Reason>>("unsupported");
        const auto a = movie(QStringLiteral("a"));
        QTest::newRow("direct") << detailOf(a, {directSource()}) << true
                                << std::optional<UnsupportedDownload::Reason>();
        // A version that can be downloaded directly stands second in the list, and the title is
        // still refused as stream only.
        QTest::newRow("remux is stream only") << detailOf(a, {remuxSource(), directSource()}) << false
                                              << std::optional(UnsupportedDownload::Reason::streamOnly);
        QTest::newRow("unplayable") << detailOf(a, {unplayableSource()}) << false
                                    << std::optional(UnsupportedDownload::Reason::cannotPlay);
        QTest::newRow("no version") << detailOf(a) << false << std::optional(UnsupportedDownload::Reason::cannotPlay);
        // The playable source does not help: the item in the detail is a show. The test asks for a
        // film with the same id, so the kind read from the server decides.
        QTest::newRow("a show") << detailOf(show(QStringLiteral("a")), {directSource()}) << false
                                << std::optional(UnsupportedDownload::Reason::cannotPlay);
    }
    void downloads()
    {
        QFETCH(ItemDetail, detail);
        QFETCH(bool, started);
        QFETCH(std::optional<UnsupportedDownload::Reason>, unsupported);
        BrowseHarness harness;
        auto &model = harness.browse();
        FakeDownloads downloads;
        model.setDownloads(&downloads);
        harness.server->details.insert(QStringLiteral("a"), detail);

        QVERIFY(finishes(model.actions().startDownload(movie(QStringLiteral("a")))));
        QCOMPARE(downloads.downloadService.script.requests.contains(QStringLiteral("download a")), started);
        QCOMPARE(model.actions().menuUnsupported().has_value(), unsupported.has_value());
        // The property must hold an invalid variant when nothing was refused, so that a binding
        // sees undefined and not an empty object.
        QCOMPARE(model.actions().property("menuUnsupported").isValid(), unsupported.has_value());
        if (unsupported) {
            QCOMPARE(model.actions().menuUnsupported()->reason, *unsupported);
            // The refusal carries the item read from the server, not the one passed to
            // startDownload(). In the row with the show these differ in kind.
            QCOMPARE(model.actions().menuUnsupported()->item, detail.item);
        }
        model.actions().clearMenuUnsupported();
        QVERIFY(!model.actions().menuUnsupported());
    }

    void repeatedDownloadWhileReadingIsIgnored()
    {
        BrowseHarness harness;
        auto &model = harness.browse();
        FakeDownloads downloads;
        model.setDownloads(&downloads);
        harness.server->details.insert(QStringLiteral("a"), detailOf(movie(QStringLiteral("a")), {directSource()}));
        harness.server->script.hold(QStringLiteral("detail a"));
        const auto first = model.actions().startDownload(movie(QStringLiteral("a")));
        // This second start ends at once although the first still waits for the detail: it neither
        // joins the open read nor sends another.
        QVERIFY(finishes(model.actions().startDownload(movie(QStringLiteral("a")))));
        harness.server->script.release(QStringLiteral("detail a"));
        QVERIFY(finishes(first));
        QCOMPARE(harness.server->script.requests.count(QStringLiteral("detail a")), 1);
        QCOMPARE(downloads.downloadService.script.requests, QStringList{QStringLiteral("download a")});
        // The read ended: a new request starts again.
        QVERIFY(finishes(model.actions().startDownload(movie(QStringLiteral("a")))));
        // The count goes from 1 to 2, so the mark that blocks repeats is lifted when the read ends
        // and does not block the title for good.
        QCOMPARE(harness.server->script.requests.count(QStringLiteral("detail a")), 2);
    }

    // Two downloads are waiting for their details when the token is rejected for a. The detail of
    // b arrives intact afterwards, but its start has been forgotten, so the download service is
    // asked for nothing.
    void rejectedDownloadReadForgetsEveryStart()
    {
        BrowseHarness harness;
        auto &model = harness.browse();
        FakeDownloads downloads;
        model.setDownloads(&downloads);
        harness.server->details.insert(QStringLiteral("a"), ZaveloError::unauthorized());
        harness.server->details.insert(QStringLiteral("b"), detailOf(movie(QStringLiteral("b")), {directSource()}));
        harness.server->script.hold(QStringLiteral("detail a"));
        harness.server->script.hold(QStringLiteral("detail b"));
        const auto a = model.actions().startDownload(movie(QStringLiteral("a")));
        const auto b = model.actions().startDownload(movie(QStringLiteral("b")));
        // Released before b, so that the rejection is handled while the other read is still open.
        harness.server->script.release(QStringLiteral("detail a"));
        QCOMPARE(harness.unauthorized, 1);
        harness.server->script.release(QStringLiteral("detail b"));
        QVERIFY(finishes(a));
        QVERIFY(finishes(b));
        QVERIFY(downloads.downloadService.script.requests.isEmpty());
    }

    void failedDownloadOffersTryAgain()
    {
        BrowseHarness harness;
        auto &model = harness.browse();
        FakeDownloads downloads;
        model.setDownloads(&downloads);
        harness.server->details.insert(QStringLiteral("a"), detailOf(movie(QStringLiteral("a")), {directSource()}));
        // The detail is read without trouble; it is the download service that fails, and this
        // failure comes with a retry.
        downloads.downloadService.failures.insert(QStringLiteral("a"), ZaveloError::unreachable());
        QVERIFY(finishes(model.actions().startDownload(movie(QStringLiteral("a")))));
        QCOMPARE(model.notices().notice(), std::optional(errorMessage(ZaveloError::unreachable())));
        QVERIFY(model.notices().hasRetry());

        // Cleared before the retry, so that the second attempt succeeds and leaves no new notice.
        downloads.downloadService.failures.clear();
        // Retrying takes the notice and its retry away at once. The new request may come later
        // from the event loop, hence the QTRY_COMPARE on the second entry.
        model.notices().retry();
        QVERIFY(!model.notices().notice());
        QVERIFY(!model.notices().hasRetry());
        QTRY_COMPARE(downloads.downloadService.script.requests.size(), 2);
        QVERIFY(!model.notices().notice());
    }

    void noticesReannounceAndDismissOnlyTheCurrentOne()
    {
        BrowseHarness harness;
        auto &model = harness.browse();
        QSignalSpy texts(&model.notices(), &NoticeCentre::noticeChanged);
        QSignalSpy numbers(&model.notices(), &NoticeCentre::noticeIDChanged);
        model.notices().showText(QStringLiteral("Saved"), {});
        // The same text again changes no text, so noticeChanged stays at one signal, but it gets a
        // new number. That is how a repeated message can be announced again.
        model.notices().showText(QStringLiteral("Saved"), {});
        QCOMPARE(texts.count(), 1);
        QCOMPARE(numbers.count(), 2);
        QCOMPARE(model.notices().noticeID(), 2);

        // The current notice has number 2. A dismissal for number 1 belongs to the earlier notice
        // and is ignored; so are one with true as its first argument and one without a number.
        // Only false together with 2 removes it.
        model.dismissNoticeIfCurrent(false, 1);
        QVERIFY(model.notices().notice());
        model.dismissNoticeIfCurrent(true, 2);
        QVERIFY(model.notices().notice());
        model.dismissNoticeIfCurrent(false, QVariant());
        QVERIFY(model.notices().notice());
        model.dismissNoticeIfCurrent(false, 2);
        QVERIFY(!model.notices().notice());

        // A rejected token signs out first, and the text still shows.
        model.showError(ZaveloError::unauthorized(), {});
        QCOMPARE(harness.unauthorized, 1);
        QCOMPARE(model.notices().notice(), std::optional(errorMessage(ZaveloError::unauthorized())));
    }
};

ZAVELO_TEST_GUILESS_MAIN(BrowseActionsTest)

} // namespace tst_browseactions

#include "tst_browseactions.moc"
