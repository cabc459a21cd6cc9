/*
 * Runs HomeModel reloads against a scripted library and checks the shelves, flags, signals and
 * counters they leave behind. A test scripts answers under text keys such as "latest m", starts a
 * reload and reads the result straight after the call. To stop a reload half way, a test holds a
 * key before the reload reaches it, acts on the model while the reload waits, then releases or
 * answers the key. The outcomes told apart are success, failure, cancellation and staleness, where
 * a newer reload or a settings change has overtaken the running one. They differ mainly in whether
 * shelves change and whether loadsEnded goes up.
 */
#include "screens/home/GreetingModel.h"
#include "tests/screens/home/support/HomeHarness.h"
#include "tests/support/TestMain.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_homereload
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

// Id of the movie library most tests use. Scripted keys join it with a space, as in "latest m",
// while the id of the shelf built from that answer has a hyphen, "latest-m".
const QString m = QStringLiteral("m");

// Keeps the list order, so a comparison against the result checks the sequence of the libraries as
// well as which ones are there.
QList<QString> libraryIDs(const QList<Library> &libraries)
{
    QList<QString> ids;
    for (const auto &library : libraries)
        ids.append(library.id);
    return ids;
}

} // namespace

// Qt Test calls the private slots one by one and feeds a slot from its twin ending in _data, once
// per row. Tests build their own HomeHarness, so no scripted answer or counter carries over.
// Because the Q_OBJECT class is declared in a source file, the .moc include at the end is needed
// for it to link.
class HomeReloadTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The plain successful path, and the baseline for the other tests: one shelf, the loaded and
    // settled flags up, the reloading flag down, and one count each for loadsEnded and published.
    void oneMovieLibraryWithNewMovies()
    {
        HomeHarness home;
        home.scriptLibraries({movieLibrary(m)});
        home.library->script(QStringLiteral("latest m"), numbered(QStringLiteral("new"), 3));
        const auto reload = home.model->reload(false);
        // With nothing held, the reload runs to its end inside the call, so the checks need no
        // event loop and no waiting.
        QVERIFY(reload.isFinished());
        QCOMPARE(home.shelfIDs(), QList<QString>{QStringLiteral("latest-m")});
        QCOMPARE(home.model->shelves().first().title, QStringLiteral("Fresh in Films m"));
        QCOMPARE(home.model->shelves().first().style, HomeShelf::Style::poster);
        QCOMPARE(home.model->phase(), HomeModel::Phase::shelves);
        QVERIFY(home.model->loaded());
        QVERIFY(home.model->shelvesSettled());
        QVERIFY(!home.model->isReloading());
        QCOMPARE(home.loadsEnded, 1);
        QCOMPARE(home.published.size(), 1);
    }

    // Each row names a key at which a reload can be stopped. The per-library keys carry the
    // library id, so they must match the id in m, or the hold would never be met and the reload
    // would finish early.
    void staleAtEachWait_data()
    {
        QTest::addColumn<QString>("point");
        QTest::newRow("settings") << QStringLiteral("settings");
        QTest::newRow("order sync") << QStringLiteral("order sync");
        QTest::newRow("libraries") << QStringLiteral("libraries");
        QTest::newRow("visibility") << QStringLiteral("visible m");
        QTest::newRow("Home choice") << QStringLiteral("onHome m");
        QTest::newRow("fresh shelves") << QStringLiteral("latest m");
        QTest::newRow("continue read") << QStringLiteral("resume m");
    }

    // Whatever the wait at which a reload is overtaken, it must end without touching the model. A
    // settings change made during the wait is what overtakes it here.
    void staleAtEachWait()
    {
        QFETCH(QString, point);
        HomeHarness home;
        home.scriptLibraries({movieLibrary(m)});
        home.library->script(QStringLiteral("latest m"), numbered(QStringLiteral("new"), 3));
        home.hold(point);
        const auto reload = home.model->reload(false);
        // Proves that the hold really stopped the reload. Without this check a mistyped key would
        // let it finish first, and the stale path would not be tested.
        QVERIFY(!reload.isFinished());
        QVERIFY(home.model->isReloading());
        // Created after the reload has started, so it counts the signals sent by the settings
        // change and by the resumed reload.
        QSignalSpy shelves(home.model.get(), &HomeModel::shelvesChanged);
        // A settings change makes the running reload stale.
        home.model->applyHomeSettings(home.settings);
        home.release(point);
        QVERIFY(reload.isFinished());
        // A stale reload is neither a success nor a failure: no shelves, no signal, and both
        // loaded and unreachable stay false.
        QVERIFY(home.model->shelves().isEmpty());
        QCOMPARE(shelves.count(), 0);
        QVERIFY(home.model->homeLibraries().isEmpty());
        QVERIFY(!home.model->loaded());
        QVERIFY(!home.model->unreachable());
        QVERIFY(!home.model->isReloading());
        // Zero here, while a cancelled reload gives one: a stale reload leaves the end of loading
        // to the reload that replaced it.
        QCOMPARE(home.loadsEnded, 0);
        QVERIFY(home.published.isEmpty());
    }

    // Two overlapping reloads must count as one load. In the first half both wait at the same key,
    // and in the second half they wait at different keys so that they can be ended one at a time.
    void overlappingReloadsEndTheGreetingOnce()
    {
        HomeHarness home;
        home.scriptLibraries({movieLibrary(m)});
        home.library->script(QStringLiteral("latest m"), numbered(QStringLiteral("new"), 1));
        home.hold(QStringLiteral("libraries"));
        const auto first = home.model->reload(false);
        const auto second = home.model->reload(false);
        // One release lets both waiting reloads run on. The first is stale by then, so only the
        // second adds to loadsEnded and published.
        home.library->release(QStringLiteral("libraries"));
        QVERIFY(first.isFinished() && second.isFinished());
        QCOMPARE(home.loadsEnded, 1);
        QCOMPARE(home.published.size(), 1);
        QVERIFY(!home.model->isReloading());

        // The first of two overlapping reloads keeps the flag up until the second ends.
        home.hold(QStringLiteral("latest m"));
        const auto third = home.model->reload(false);
        // This hold is set after the third reload has passed the settings read, so it stops the
        // fourth alone. Set earlier, it would stop the third there too, and the two could not be
        // ended separately.
        home.hold(QStringLiteral("settings"));
        const auto fourth = home.model->reload(false);
        home.library->release(QStringLiteral("latest m"));
        QVERIFY(third.isFinished());
        // The third reload has finished but the fourth still waits, so the flag must not simply be
        // cleared by whichever reload ends first.
        QVERIFY(home.model->isReloading());
        home.release(QStringLiteral("settings"));
        QVERIFY(fourth.isFinished());
        QVERIFY(!home.model->isReloading());
    }

    // Follows the same overlap through a real GreetingModel instead of the harness counter: the
    // greeting must outlast the stale reload and go away with the one that took over.
    void greetingEndsWithTheReloadThatSupersededTheFirst()
    {
        HomeHarness home;
        home.scriptLibraries({movieLibrary(m)});
        GreetingModel greeting(home.clock);
        greeting.greet(QStringLiteral("Ann"), home.model.get());
        // Attached after greet, so the appearance of the greeting is not counted and the single
        // expected change is its removal.
        QSignalSpy changed(&greeting, &GreetingModel::greetingChanged);
        home.hold(QStringLiteral("latest m"));
        const auto first = home.model->reload(false);
        home.hold(QStringLiteral("settings"));
        const auto second = home.model->reload(false);
        // The first reload goes stale and leaves the greeting up.
        home.library->release(QStringLiteral("latest m"));
        QVERIFY(first.isFinished());
        QVERIFY(greeting.hasGreeting());
        home.release(QStringLiteral("settings"));
        QVERIFY(second.isFinished());
        QVERIFY(!greeting.hasGreeting());
        QCOMPARE(changed.count(), 1);
    }

    // The order is optional: an empty optional means that no order was saved, which differs from a
    // saved list. In the second row the saved b, gone, a gives b, a, c: "gone" matches no library
    // and is skipped, and c, missing from the saved list, goes last.
    void shelfOrder_data()
    {
        QTest::addColumn<std::optional<QList<QString>>>("homeOrder");
        QTest::addColumn<QList<QString>>("expected");

        QTest::newRow("server order") << std::optional<QList<QString>>()
                                      << QList<QString>{QStringLiteral("resume"),
                                                        QStringLiteral("nextUp"),
                                                        QStringLiteral("latest-a"),
                                                        QStringLiteral("latest-b"),
                                                        QStringLiteral("latest-c")};
        QTest::newRow("saved order, unlisted library last")
            << std::optional(QList<QString>{QStringLiteral("b"), QStringLiteral("gone"), QStringLiteral("a")})
            << QList<QString>{QStringLiteral("resume"),
                              QStringLiteral("nextUp"),
                              QStringLiteral("latest-b"),
                              QStringLiteral("latest-a"),
                              QStringLiteral("latest-c")};
    }

    void shelfOrder()
    {
        QFETCH(std::optional<QList<QString>>, homeOrder);
        QFETCH(QList<QString>, expected);
        HomeHarness home;
        // The sequence a, b, c is the server order that the first row expects back.
        const QList<Library> libraries{movieLibrary(QStringLiteral("a")),
                                       movieLibrary(QStringLiteral("b")),
                                       movieLibrary(QStringLiteral("c"))};
        home.scriptLibraries(libraries);
        home.library->script(QStringLiteral("resume"), QList<Item>{titled(QStringLiteral("r"))});
        // The plain "resume" answer and the one for a single library are scripted separately. Here
        // the resumed title belongs to c and the next-up title to a.
        home.library->script(QStringLiteral("resume c"), QList<Item>{titled(QStringLiteral("r"))});
        home.library->script(QStringLiteral("nextUp"), QList<Item>{titled(QStringLiteral("n"))});
        home.library->script(QStringLiteral("nextUp a"), QList<Item>{titled(QStringLiteral("n"))});
        for (const auto &library : libraries)
            home.library->script(QStringLiteral("latest ") + library.id, numbered(library.id, 2));
        home.model->applyHomeOrder(homeOrder);
        QVERIFY(home.model->reload(false).isFinished());
        QCOMPARE(home.shelfIDs(), expected);
        // Derives the library order from the expected shelves: mid(2) drops "resume" and "nextUp",
        // and removing the prefix turns latest-b, latest-a, latest-c into b, a, c. The two lists
        // must therefore agree in order.
        QCOMPARE(libraryIDs(home.model->homeLibraries()),
                 expected.mid(2).replaceInStrings(QStringLiteral("latest-"), QString()));

        // A new saved order moves the shelves at once.
        home.model->applyHomeOrder(QList<QString>{QStringLiteral("c")});
        // Libraries missing from the new order fall back to server order, not to their previous
        // places: after the second row's b, a, c the result is c, a, b. The two continue shelves
        // stay in front and are cut off by mid(2).
        QCOMPARE(home.shelfIDs().mid(2),
                 (QList<QString>{QStringLiteral("latest-c"), QStringLiteral("latest-a"), QStringLiteral("latest-b")}));
    }

    // The live TV view has no shelf of its own, but its place in the saved order decides where the
    // page with the channel band goes.
    void bandPageStandsWhereTheLiveTVViewIs()
    {
        HomeHarness home;
        const Library liveTV{QStringLiteral("t"), QStringLiteral("Live TV"), LibraryKind::liveTV()};
        home.scriptLibraries({movieLibrary(QStringLiteral("a")), movieLibrary(QStringLiteral("b"))});
        // Scripts the library list again, this time with the live TV view between the two movie
        // libraries. The harness call above was given the movie libraries alone.
        home.library->scriptLibraries(
            QList<Library>{movieLibrary(QStringLiteral("a")), liveTV, movieLibrary(QStringLiteral("b"))});
        home.library->script(QStringLiteral("latest a"), numbered(QStringLiteral("a"), 1));
        home.library->script(QStringLiteral("latest b"), numbered(QStringLiteral("b"), 1));
        home.model->applyHomeOrder(QList<QString>{QStringLiteral("a"), QStringLiteral("t"), QStringLiteral("b")});
        // Starts empty, so the comparison after the reload also fails if librariesRead was never
        // sent.
        std::optional<Library> told;
        QObject::connect(home.model.get(), &HomeModel::librariesRead, [&told](const std::optional<Library> &view) {
            told = view;
        });
        QVERIFY(home.model->reload(false).isFinished());
        QCOMPARE(told, std::optional(liveTV));
        QCOMPARE(home.model->liveTVView(), std::optional(liveTV));
        // The live TV view is never one of the library lists.
        QCOMPARE(libraryIDs(home.model->libraries()), (QList<QString>{QStringLiteral("a"), QStringLiteral("b")}));
        Channel channel;
        channel.id = QStringLiteral("c1");
        channel.now = Programme{QStringLiteral("p"), QStringLiteral("News"), {}, {}, Instant{0}, Instant{5000}, {}};
        QList<QString> pageIDs;
        for (const auto &page : home.model->pages(home.model->shelves(), {channel}))
            pageIDs.append(page.id());
        // The saved order a, t, b becomes latest-a, whatsOn, latest-b: the band page takes the
        // position of t.
        QCOMPARE(pageIDs,
                 (QList<QString>{QStringLiteral("latest-a"), QStringLiteral("whatsOn"), QStringLiteral("latest-b")}));
    }

    // Resumed titles are removed from the next-up list before it is cut to 20. The list holds 3
    // resumed and 27 new titles, and 20 new ones are expected. Cutting first would leave only 17.
    void continueShelvesCutAndSkipResumed()
    {
        HomeHarness home;
        home.scriptLibraries({movieLibrary(m)});
        const auto resume = numbered(QStringLiteral("r"), 25);
        // Repeats the ids of the first three resumed titles, which makes them the duplicates that
        // must be skipped.
        QList<Item> nextUp = numbered(QStringLiteral("r"), 3);
        nextUp.append(numbered(QStringLiteral("n"), 27));
        home.library->script(QStringLiteral("resume"), resume);
        home.library->script(QStringLiteral("resume m"), resume);
        home.library->script(QStringLiteral("nextUp"), nextUp);
        home.library->script(QStringLiteral("nextUp m"), nextUp);
        QVERIFY(home.model->reload(false).isFinished());
        QCOMPARE(home.shelf(QStringLiteral("resume"))->items, resume.first(20));
        QCOMPARE(home.shelf(QStringLiteral("resume"))->title, QStringLiteral("Pick up where you left off"));
        QCOMPARE(home.shelf(QStringLiteral("nextUp"))->items, numbered(QStringLiteral("n"), 20));
        QCOMPARE(home.shelf(QStringLiteral("nextUp"))->title, QStringLiteral("Up next"));

        // With Up next off no next-up shelf is built, whatever the server listed.
        home.settings.showsUpNext = false;
        // The changed setting is picked up by the reload itself, as no applyHomeSettings call is
        // made in between.
        QVERIFY(home.model->reload(false).isFinished());
        QCOMPARE(home.shelfIDs(), QList<QString>{QStringLiteral("resume")});
    }

    void refusedContinueReadWinsInEitherOrder_data()
    {
        QTest::addColumn<bool>("refusedFirst");
        QTest::newRow("refused first") << true;
        QTest::newRow("unreachable first") << false;
    }

    // An unauthorized answer must be reported once whether it comes before or after an unreachable
    // one. Both reads are held so that the test decides which answer arrives first.
    void refusedContinueReadWinsInEitherOrder()
    {
        QFETCH(bool, refusedFirst);
        HomeHarness home;
        home.scriptLibraries({movieLibrary(m), showLibrary(QStringLiteral("s"))});
        home.hold(QStringLiteral("resume m"));
        home.hold(QStringLiteral("nextUp s"));
        const auto reload = home.model->reload(false);
        const auto refused = Result<QList<Item>>(ZaveloError::unauthorized());
        const auto unreachable = Result<QList<Item>>(ZaveloError::unreachable());
        if (refusedFirst) {
            // The "nextUp s" read is never answered in this branch, yet the reload is expected to
            // finish: a refusal ends the continue read without waiting for the rest.
            home.library->give(QStringLiteral("resume m"), refused);
        } else {
            home.library->give(QStringLiteral("nextUp s"), unreachable);
            home.library->give(QStringLiteral("resume m"), refused);
        }
        QVERIFY(reload.isFinished());
        QCOMPARE(home.unauthorized, 1);
        // The refusal also leaves the model unreachable, and loaded with no shelves, in both
        // orders. Unlike a stale reload, this one counts as ended.
        QVERIFY(home.model->unreachable());
        QVERIFY(home.model->loaded());
        QVERIFY(home.model->shelves().isEmpty());
        // The libraries were read, so the sidebar lists them; Home's own list stays as it was.
        QCOMPARE(libraryIDs(home.model->libraries()), (QList<QString>{m, QStringLiteral("s")}));
        QVERIFY(home.model->homeLibraries().isEmpty());
        QCOMPARE(home.published.size(), 1);
        QCOMPARE(home.loadsEnded, 1);
    }

    // A failure after a success must not empty the page. The old shelf and the shelves phase stay,
    // the unreachable flag goes up beside them, and the unauthorized counter stays at zero because
    // this error is not a refusal.
    void failedReloadKeepsTheLastShelves()
    {
        HomeHarness home;
        home.scriptLibraries({movieLibrary(m)});
        home.library->script(QStringLiteral("latest m"), numbered(QStringLiteral("new"), 2));
        QVERIFY(home.model->reload(false).isFinished());
        home.library->scriptLibraries(ZaveloError::unreachable());
        QVERIFY(home.model->reload(false).isFinished());
        QCOMPARE(home.shelfIDs(), QList<QString>{QStringLiteral("latest-m")});
        QVERIFY(home.model->unreachable());
        QCOMPARE(home.model->phase(), HomeModel::Phase::shelves);
        QCOMPARE(home.unauthorized, 0);
    }

    // Cancelling sets neither loaded nor unreachable, but it does count as an ended load, because
    // no other reload is there to end the greeting.
    void cancelledReloadOnlyReleasesTheGreeting()
    {
        HomeHarness home;
        home.scriptLibraries({movieLibrary(m)});
        home.hold(QStringLiteral("libraries"));
        const auto reload = home.model->reload(false);
        reload.cancel();
        // Answers the call still held at "libraries" before the test looks at whether the
        // cancelled reload has finished.
        home.library->answerRemaining();
        QVERIFY(reload.isFinished());
        QCOMPARE(home.loadsEnded, 1);
        QVERIFY(!home.model->loaded());
        QVERIFY(!home.model->unreachable());
    }

    // A shows library needs a second lookup, "series x", to turn new episodes into a card for
    // their show. The first reload lets that lookup fail and the second lets it succeed.
    void showsLibraryFreshShelf()
    {
        HomeHarness home;
        const auto shows = showLibrary(QStringLiteral("s"));
        home.scriptLibraries({movieLibrary(m), shows});
        home.library->script(QStringLiteral("latest m"), numbered(QStringLiteral("new"), 35));
        // Two episodes of the same show, with e2 listed before e1. They must fold into one card,
        // and the first listed is the one it stands for.
        home.library->script(QStringLiteral("latest s"),
                             QList<Item>{episodeOf(QStringLiteral("e2"), QStringLiteral("x"), 1, 2),
                                         episodeOf(QStringLiteral("e1"), QStringLiteral("x"), 1, 1)});
        home.library->script(QStringLiteral("series x"),
                             Result<QList<RecommendationTitle>>(ZaveloError::unreachable()));
        QVERIFY(home.model->reload(false).isFinished());
        // The failed lookup drops only the shows library's shelf; the other is cut to 20.
        QCOMPARE(home.shelfIDs(), QList<QString>{QStringLiteral("latest-m")});
        QCOMPARE(home.shelf(QStringLiteral("latest-m"))->items.size(), 20);

        home.library->script(
            QStringLiteral("series x"),
            QList<RecommendationTitle>{{titled(QStringLiteral("x"), ItemKind::show), {}, std::nullopt}});
        QVERIFY(home.model->reload(false).isFinished());
        const auto *fresh = home.shelf(QStringLiteral("latest-s"));
        // The shelf is looked up as a pointer, and this check leaves the test before a null one is
        // used below.
        QVERIFY(fresh);
        QCOMPARE(fresh->title, QStringLiteral("Fresh in Series s"));
        QCOMPARE(idsOf(fresh->items), QList<QString>{QStringLiteral("x")});
        // Parts and notes are keyed by the id of the card, x, not by that of the episode.
        QCOMPARE(fresh->parts.value(QStringLiteral("x")).id, QStringLiteral("e2"));
        // A no-break space follows "New", so the note cannot wrap right after that word.
        QVERIFY(fresh->notes.value(QStringLiteral("x")).startsWith(QStringLiteral("New") + QChar(0x00A0)));
    }

    // When one library's fresh read is refused, the shelf of the other library is still shown, and
    // the refusal is reported once.
    void refusedFreshShelfPublishesThenSignsOut()
    {
        HomeHarness home;
        // Picks are switched on so that the last check means something: with them off, "played m"
        // would be missing from the requests anyway.
        home.settings.showsTodaysPicks = true;
        home.scriptLibraries({movieLibrary(m), movieLibrary(QStringLiteral("b"))});
        home.library->script(QStringLiteral("latest m"), numbered(QStringLiteral("new"), 2));
        home.library->script(QStringLiteral("latest b"), Result<QList<Item>>(ZaveloError::unauthorized()));
        QVERIFY(home.model->reload(false).isFinished());
        QCOMPARE(home.shelfIDs(), QList<QString>{QStringLiteral("latest-m")});
        QCOMPARE(home.unauthorized, 1);
        // No picks were started.
        QVERIFY(!home.library->requests().contains(QStringLiteral("played m")));
    }
};

ZAVELO_TEST_GUILESS_MAIN(HomeReloadTest)

} // namespace tst_homereload

#include "tst_homereload.moc"
