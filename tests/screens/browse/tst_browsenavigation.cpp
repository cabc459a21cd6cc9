/*
 * Exercises moving between places in the browse model: each destination's own stack of pages, the
 * account overlay, the downloads place, and the covers that must leave the screen before something
 * else can go on. The table of steps compares the final place, its depth and two counters, the
 * navigation revision and the overlay's back requests, which tell a real change from a call that
 * did nothing. Other cases check side effects of navigation, such as a grid rereading its
 * preferences or a stack being cut when its downloads vanish. Timeouts run on a manual clock, and
 * one case goes through Qt's property and method lookup as QML does.
 */
#include "screens/browse/PlaceList.h"
#include "tests/screens/browse/support/BrowseHarness.h"
#include "tests/support/AwaitTask.h"
#include "tests/support/TestMain.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_browsenavigation
{

using namespace zavelo;
using namespace zavelo::test;

using Steps = std::function<void(BrowseModel &)>;

namespace
{

const Destination films = Destination::libraryWith(QStringLiteral("films"));

Route titlePage(const char *id)
{
    return Route::detail(QString::fromLatin1(id));
}

// Each record belongs to the series "show", which the downloaded show and season routes below
// refer to. Only the identifier and the season vary.
DownloadRecord episodeRecord(const QString &id, qint64 season)
{
    DownloadRecord record;
    record.item.id = id;
    record.item.kind = ItemKind::episode;
    record.item.seriesID = QStringLiteral("show");
    record.item.seasonNumber = season;
    return record;
}

// Loads through Home's own model, without a full browse refresh. Rows that expect revision 0 rely
// on this load not counting as navigation.
void loadHome(BrowseHarness &harness)
{
    QVERIFY(finishes(harness.browse().homeModel()->reload(false)));
}

} // namespace

class BrowseNavigationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The depth belongs to the stack of the place that is current at the end. The revision starts
    // at 0 and grows by one for each step that changes what is on screen.
    void navigation_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<Destination>("destination");
        QTest::addColumn<qsizetype>("depth");
        QTest::addColumn<qint64>("revision");
        QTest::addColumn<qint64>("backRequests");

        // Two pushes and the select each count, giving revision 3. Since Home is already current,
        // the select empties its stack.
        QTest::newRow("selecting the current place again returns to its root") << Steps([](BrowseModel &model) {
            model.navigator().push(titlePage("a"));
            model.navigator().push(titlePage("b"));
            model.navigator().select(Destination::home());
        }) << Destination::home() << qsizetype(0) << qint64(3) << qint64(0);
        QTest::newRow("a library keeps home's stack") << Steps([](BrowseModel &model) {
            model.navigator().push(titlePage("a"));
            model.navigator().select(films);
            QCOMPARE(model.navigator().routes(Destination::home()).size(), 1);
        }) << films << qsizetype(0) << qint64(2) << qint64(0);
        // Leaving films does not clear its stack, so the return finds the pushed page: depth 1
        // after four counted steps.
        QTest::newRow("coming back shows the page on top") << Steps([](BrowseModel &model) {
            model.navigator().select(films);
            model.navigator().push(titlePage("a"));
            model.navigator().select(Destination::home());
            model.navigator().select(films);
        }) << films << qsizetype(1) << qint64(4) << qint64(0);
        // The step back counts like the pushes do, so two pushes and one back make 3.
        QTest::newRow("back removes the top page") << Steps([](BrowseModel &model) {
            model.navigator().push(titlePage("a"));
            model.navigator().push(titlePage("b"));
            model.goBack();
            QCOMPARE(model.navigator().currentPath(), RouteStack{titlePage("a")});
        }) << Destination::home() << qsizetype(1) << qint64(3)
                                                   << qint64(0);
        QTest::newRow("back at the root does nothing") << Steps([](BrowseModel &model) {
            model.goBack();
        }) << Destination::home() << qsizetype(0) << qint64(0)
                                                       << qint64(0);
        // The push and the opening of the overlay give revision 2. Going back then leaves the page
        // stack alone and raises the overlay's request counter to 1 instead.
        QTest::newRow("back with the overlay shown asks the overlay") << Steps([](BrowseModel &model) {
            model.navigator().push(titlePage("a"));
            model.navigator().setAccountShown(true);
            model.goBack();
        }) << Destination::home() << qsizetype(1) << qint64(2) << qint64(1);
        // Only the push counts. The player covers the pages, so going back must not change a stack
        // the user cannot see.
        QTest::newRow("back while a player shows does nothing") << Steps([](BrowseModel &model) {
            model.navigator().push(titlePage("a"));
            model.setPlayerIsShowing(true);
            model.goBack();
        }) << Destination::home() << qsizetype(1) << qint64(1) << qint64(0);
        // With no downloads model, the place does not exist: select and setPath are ignored, push
        // returns false, and no stack is created for it.
        QTest::newRow("downloads without a downloads model") << Steps([](BrowseModel &model) {
            model.navigator().select(Destination::downloads());
            QVERIFY(!model.navigator().push(titlePage("a"), Destination::downloads()));
            model.navigator().setPath({titlePage("a")}, Destination::downloads());
            QVERIFY(!model.navigator().paths().contains(Destination::downloads()));
        }) << Destination::home() << qsizetype(0) << qint64(0)
                                                             << qint64(0);
        // Opening counts 1 and the first hide 2; the second hide finds nothing to do. Hiding also
        // clears the page waiting to open and resets the depth from 2 to 0.
        QTest::newRow("hiding the overlay twice") << Steps([](BrowseModel &model) {
            model.openSettings();
            model.navigator().setAccountDepth(2);
            model.navigator().setAccountShown(false);
            model.navigator().setAccountShown(false);
            QVERIFY(!model.navigator().pendingAccountPage());
            QCOMPARE(model.accountDepth(), 0);
        }) << Destination::home() << qsizetype(0) << qint64(2)
                                                  << qint64(0);
        // The overlay is already up, so the revision stays at 1 and the settings page is left
        // pending for the overlay to pick up.
        QTest::newRow("settings while the overlay shows another page") << Steps([](BrowseModel &model) {
            model.navigator().setAccountShown(true);
            model.openSettings();
            QVERIFY(model.accountShown());
            QCOMPARE(model.navigator().pendingAccountPage(), std::optional(AccountPage::settings()));
        }) << Destination::home() << qsizetype(0) << qint64(1) << qint64(0);
        // The player blocks the overlay from opening, so nothing is counted.
        QTest::newRow("settings while a player shows") << Steps([](BrowseModel &model) {
            model.setPlayerIsShowing(true);
            model.openSettings();
            QVERIFY(!model.accountShown());
        }) << Destination::home() << qsizetype(0) << qint64(0)
                                                       << qint64(0);
    }
    void navigation()
    {
        QFETCH(Steps, steps);
        QFETCH(Destination, destination);
        QFETCH(qsizetype, depth);
        QFETCH(qint64, revision);
        QFETCH(qint64, backRequests);
        BrowseHarness harness;
        loadHome(harness);
        auto &model = harness.browse();

        // A row's own checks run inside its steps, before the shared ones below.
        steps(model);
        QCOMPARE(model.navigator().destination(), destination);
        QCOMPARE(model.currentPathCount(), depth);
        QCOMPARE(model.navigator().navigationRevision(), revision);
        QCOMPARE(model.navigator().accountBackRequest(), backRequests);
    }

    void sidebarListsShownLibrariesInSavedOrder()
    {
        BrowseHarness harness({.live = true});
        harness.server->libraries.append(liveView());
        // The reverse of the harness's usual order, with live TV first, so a list that ignored the
        // saved order would not match.
        harness.choices->sidebar =
            QList<QString>{QStringLiteral("live"), QStringLiteral("shows"), QStringLiteral("films")};
        QVERIFY(finishes(harness.browse().refresh(false, false)));
        auto &model = harness.browse();

        QCOMPARE(model.libraryDestinations(),
                 (QList<Destination>{Destination::liveTV(), Destination::libraryWith(QStringLiteral("shows")), films}));
        QVERIFY(finishes(model.setLibraryVisible(false, liveView())));
        // This list puts Home ahead of the libraries, and the hidden live TV drops out without
        // disturbing the order of the rest.
        QCOMPARE(model.destinations(),
                 (QList<Destination>{Destination::home(), Destination::libraryWith(QStringLiteral("shows")), films}));
    }

    // The downloads place exists only while there are records. Losing records trims or removes its
    // stack without raising the revision, since the user did not navigate.
    void downloadsDestinationFollowsRecords()
    {
        BrowseHarness harness;
        auto &model = harness.browse();
        FakeDownloads downloads;
        model.setDownloads(&downloads);
        QVERIFY(!model.destinations().contains(Destination::downloads()));

        // One episode in each of two seasons, so that removing the first empties season 1 while
        // the show itself remains.
        downloads.setRecords({episodeRecord(QStringLiteral("e1"), 1), episodeRecord(QStringLiteral("e2"), 2)});
        QVERIFY(model.destinations().contains(Destination::downloads()));
        model.navigator().select(Destination::downloads());
        model.navigator().push(Route::downloadedShow(QStringLiteral("show")));
        model.navigator().push(Route::downloadedSeason(QStringLiteral("show"), 1));
        // Taken after the user's own steps, so any later difference would come from the records
        // changing.
        const auto revision = model.navigator().navigationRevision();

        // The season's last episode goes: the stack is cut before its page, quietly.
        downloads.setRecords({episodeRecord(QStringLiteral("e2"), 2)});
        QCOMPARE(model.navigator().currentPath(), RouteStack{Route::downloadedShow(QStringLiteral("show"))});
        QCOMPARE(model.navigator().navigationRevision(), revision);

        // With no records left, the current place itself goes: the model falls back to Home and
        // drops the downloads stack.
        downloads.setRecords({});
        QCOMPARE(model.navigator().destination(), Destination::home());
        QVERIFY(!model.navigator().paths().contains(Destination::downloads()));
        QVERIFY(!model.destinations().contains(Destination::downloads()));
        QCOMPARE(model.navigator().navigationRevision(), revision);
    }

    // A library's grid rereads its preferences when its stack empties by way of another grid, such
    // as a collection, genre or folder. A plain title page does not cause it, and neither does a
    // stack that still has pages.
    void emptiedChildGridStackRereadsPreferences_data()
    {
        QTest::addColumn<RouteStack>("stack");
        QTest::addColumn<int>("backs");
        QTest::addColumn<bool>("reread");
        const auto collection = Route::collection(QStringLiteral("c"));
        QTest::newRow("collection to root") << RouteStack{collection} << 1 << true;
        QTest::newRow("genre to root")
            << RouteStack{Route::genre(QStringLiteral("films"), QStringLiteral("g"), QStringLiteral("G"))} << 1 << true;
        // The first back only uncovers the folder. The second removes it, and that is the step
        // expected to cause the reread.
        QTest::newRow("folder then title to root")
            << RouteStack{Route::folder(QStringLiteral("f"), QStringLiteral("F")), titlePage("a")} << 2 << true;
        QTest::newRow("title to root") << RouteStack{titlePage("a")} << 1 << false;
        // The collection is still on the stack after one back, so the library's grid is not yet on
        // screen again.
        QTest::newRow("shrinks without emptying") << RouteStack{collection, titlePage("a")} << 1 << false;
    }
    void emptiedChildGridStackRereadsPreferences()
    {
        QFETCH(RouteStack, stack);
        QFETCH(int, backs);
        QFETCH(bool, reread);
        BrowseHarness harness;
        loadHome(harness);
        auto &model = harness.browse();
        model.navigator().select(films);
        // Called for its effect: the library needs a grid model before there is anything to
        // reread. Creating it does not itself send the request, as the rows expecting no reread
        // show.
        model.gridModel(library(QStringLiteral("films")));
        model.navigator().setPath(stack, films);

        for (int i = 0; i < backs; ++i)
            model.goBack();
        QCOMPARE(harness.pages->requests.contains(QStringLiteral("preference films")), reread);
    }

    // Choosing the current library again empties the stack in one step, without going back, and
    // must reread just as the back path does. Exactly one preference request is expected.
    void selectingTheLibraryAgainRereadsPreferences()
    {
        BrowseHarness harness;
        loadHome(harness);
        auto &model = harness.browse();
        model.navigator().select(films);
        model.gridModel(library(QStringLiteral("films")));
        model.navigator().push(Route::folder(QStringLiteral("f"), QStringLiteral("F")));
        model.navigator().select(films);
        QCOMPARE(harness.pages->requests.filter(QStringLiteral("preference")),
                 QStringList{QStringLiteral("preference films")});
    }

    void coversWait_data()
    {
        QTest::addColumn<bool>("account");
        QTest::addColumn<bool>("notice");
        QTest::addColumn<QList<BrowseCover>>("gone");
        QTest::addColumn<int>("waitMs");
        QTest::addColumn<bool>("resumed");
        QTest::newRow("nothing on screen") << false << false << QList<BrowseCover>() << 0 << true;
        QTest::newRow("both reported gone")
            << true << true << QList<BrowseCover>{BrowseCover::account, BrowseCover::notice} << 0 << true;
        // The notice is gone but the account overlay is not, so the wait goes on; at 1999 ms the
        // limit of 2000 ms has not been reached.
        QTest::newRow("one of two reported")
            << true << true << QList<BrowseCover>{BrowseCover::notice} << 1999 << false;
        // A cover that does not report must not block forever: at 2000 ms the waiter resumes
        // anyway.
        QTest::newRow("never reported: the timeout") << true << false << QList<BrowseCover>() << 2000 << true;
    }
    void coversWait()
    {
        QFETCH(bool, account);
        QFETCH(bool, notice);
        QFETCH(QList<BrowseCover>, gone);
        QFETCH(int, waitMs);
        QFETCH(bool, resumed);
        BrowseHarness harness;
        auto &model = harness.browse();
        model.navigator().setAccountShown(account);
        if (notice)
            model.notices().showText(QStringLiteral("Saved"), [] {});
        // Time moves only when the test advances this clock, so the limit can be checked to the
        // millisecond without real waiting.
        const auto clock = std::make_shared<ManualClock>();

        // Dismissing hides the overlay and the notice at once. The returned task then waits until
        // each one reports that it has left the screen.
        const auto waiting = model.covers().dismiss(clock);
        QVERIFY(!model.accountShown());
        QVERIFY(!model.notices().notice());
        QVERIFY(!model.notices().hasRetry());
        for (const auto cover : gone)
            model.covers().coverGone(cover);
        // In the rows with 0 ms no time passes, so there it is the reports, or having no covers,
        // that let the waiter resume.
        clock->advance(Duration::milliseconds(waitMs));
        QCOMPARE(waiting.isFinished(), resumed);
        // Once resumed, nothing may stay pending, or the next dismissal would wait for a cover
        // that has already gone; this also has to hold after a timeout.
        if (resumed)
            QVERIFY(model.covers().pending().isEmpty());
    }

    // Reaches the navigator, notices and actions by property name and calls methods by name, as
    // QML would. Renaming one of them would still compile, but fail here.
    void qmlReachesThePartsThroughTheirForms()
    {
        BrowseHarness harness;
        loadHome(harness);
        auto &model = harness.browse();
        auto *navigator = model.property("navigator").value<BrowseNavigator *>();
        auto *notices = model.property("notices").value<NoticeCentre *>();
        auto *actions = model.property("actions").value<ItemActionRunner *>();
        // The property must hand out the very object the C++ accessor refers to, or QML and C++
        // would act on different state.
        QCOMPARE(navigator, &model.navigator());
        QCOMPARE(notices, &model.notices());
        QCOMPARE(actions, &model.actions());

        QVERIFY(QMetaObject::invokeMethod(navigator, "selectLibrary", Q_ARG(QString, QStringLiteral("films"))));
        QCOMPARE(navigator->property("destination").value<DestinationForm>().library(), QStringLiteral("films"));
        PlaceList places;
        places.setBrowse(&model);
        QCOMPARE(places.rowCount(), 3);
        Item collection;
        collection.id = QStringLiteral("c");
        collection.kind = ItemKind::collection;
        // The item travels inside a QVariant, and its kind decides the page: a collection with
        // identifier "c" becomes that collection's route.
        QVERIFY(QMetaObject::invokeMethod(navigator, "openValue", Q_ARG(QVariant, QVariant::fromValue(collection))));
        // Anything but an item is not a page to open.
        QVERIFY(QMetaObject::invokeMethod(navigator, "openValue", Q_ARG(QVariant, QVariant(QStringLiteral("c")))));
        // One entry after two calls shows that the plain string added no page.
        QCOMPARE(navigator->property("currentPath").toList(),
                 QVariantList{QVariant::fromValue(Route::collection(QStringLiteral("c")))});
        QCOMPARE(model.currentPathCount(), 1);

        QVERIFY(!notices->property("hasRetry").toBool());
        int retried = 0;
        // Passing an action is what gives the notice its retry. Running the retry calls the action
        // once and also clears the notice.
        model.notices().showText(QStringLiteral("Offline"), [&retried] {
            ++retried;
        });
        QCOMPARE(notices->property("notice").toString(), QStringLiteral("Offline"));
        QVERIFY(notices->property("hasRetry").toBool());
        QVERIFY(QMetaObject::invokeMethod(notices, "retry"));
        QCOMPARE(retried, 1);
        QVERIFY(!notices->property("hasNotice").toBool());
        QVERIFY(!actions->property("menuUnsupported").isValid());
    }

    // Releasing the waiters by hand resumes the first one with no time passed and without a report
    // from the overlay.
    void coverWaitersResumeOnce()
    {
        BrowseHarness harness;
        auto &model = harness.browse();
        model.navigator().setAccountShown(true);
        const auto clock = std::make_shared<ManualClock>();
        const auto first = model.covers().dismiss(clock);
        model.covers().releaseWaiters();
        QVERIFY(first.isFinished());
        // The first waiter's timeout was cancelled: it cannot release a later waiter early.
        model.navigator().setAccountShown(true);
        const auto second = model.covers().dismiss(clock);
        // The second waiter has its own full limit: it still waits at 1999 ms and resumes with the
        // last millisecond, at 2000.
        clock->advance(Duration::milliseconds(1999));
        QVERIFY(!second.isFinished());
        clock->advance(Duration::milliseconds(1));
        QVERIFY(second.isFinished());
    }
};

ZAVELO_TEST_GUILESS_MAIN(BrowseNavigationTest)

} // namespace tst_browsenavigation

#include "tst_browsenavigation.moc"
