/*
 * Drives the browse model's library switches and reorder calls against a scripted harness, then
 * checks both what the model shows at once and which writes reach the stored choices, in what
 * order. Most cases load three libraries first, start a change, and wait on the returned task.
 * Some hold a named request in a script so that a second change overlaps the first, then release
 * it and compare the outcome. Requests and writes are compared as plain strings, so their wording
 * is part of what each case checks. The server's request list is emptied after the first load,
 * which lets a case count only the reloads its own change caused.
 */
#include "screens/texts/ErrorTexts.h"
#include "tests/screens/browse/support/BrowseHarness.h"
#include "tests/support/AwaitTask.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_browselibraries
{

using namespace zavelo;
using namespace zavelo::test;

using Change = std::function<Task<>(BrowseModel &)>;

namespace
{

const QString films = QStringLiteral("films");
const QString shows = QStringLiteral("shows");
const QString clips = QStringLiteral("clips");

// Adds home videos to the films and shows the harness already lists, giving the loaded order
// films, shows, clips that later cases compare with. The visible entry must be set before the
// refresh, since the refresh is what reads it.
void threeLibraries(BrowseHarness &harness)
{
    harness.server->libraries.append(library(clips, LibraryKind::homeVideos()));
    // Home videos start hidden beside movies and shows.
    harness.visibility->visible.insert(clips, true);
    QVERIFY(finishes(harness.browse().refresh(false, false)));
    // Drops the requests of this first load, so a later count of "libraries" starts at zero.
    harness.server->script.requests.clear();
}

QList<QString> idsOf(const QList<Library> &libraries)
{
    QList<QString> ids;
    for (const auto &entry : libraries)
        ids.append(entry.id);
    return ids;
}

} // namespace

class BrowseLibrariesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Two overlapping hides must produce two ordered writes but a single reload.
    void visibilitySavesRunInOrderAndOnlyTheLatestAnswerCounts()
    {
        BrowseHarness harness;
        threeLibraries(harness);
        auto &model = harness.browse();
        const auto first = QStringLiteral("setVisible films false");
        const auto second = QStringLiteral("setVisible shows false");
        // The hold has to be in place before the first switch, or that write would finish at once
        // and nothing would overlap.
        harness.choices->script.hold(first);

        const auto hideFilms = model.setLibraryVisible(false, library(films));
        const auto hideShows = model.setLibraryVisible(false, library(shows, LibraryKind::shows()));
        // The second write waits for the first; Home already follows both.
        QCOMPARE(harness.choices->script.requests.filter(QStringLiteral("setVisible")), QStringList{first});
        // The model applies a choice before its write is done: films and shows are both gone here
        // although no write has finished.
        QCOMPARE(idsOf(model.libraries()), QList<QString>{clips});
        harness.choices->script.release(first);

        QVERIFY(finishes(hideFilms));
        QVERIFY(finishes(hideShows));
        QCOMPARE(harness.choices->written, (QStringList{first, second}));
        // One reload for two saves: the first save's follow-up is dropped because a newer change
        // has been made.
        QCOMPARE(harness.server->script.requests.count(QStringLiteral("libraries")), 1);
    }

    void failedVisibilitySaveKeepsTheChoiceAndSaysSo_data()
    {
        QTest::addColumn<ZaveloError>("error");
        QTest::addColumn<int>("unauthorized");
        QTest::newRow("unreachable") << ZaveloError::unreachable() << 0;
        QTest::newRow("rejected token also signs out") << ZaveloError::unauthorized() << 1;
    }
    // Uses the Home switch, whose write is made to fail, and checks that the new choice stays in
    // the model, a notice with no retry appears, and only a rejected token raises the sign-out
    // count.
    void failedVisibilitySaveKeepsTheChoiceAndSaysSo()
    {
        QFETCH(ZaveloError, error);
        QFETCH(int, unauthorized);
        BrowseHarness harness;
        threeLibraries(harness);
        auto &model = harness.browse();
        // The key has to match the request text of the write below exactly, or the failure is not
        // met and the save succeeds.
        harness.choices->failures.insert(QStringLiteral("setOnHome films false"), error);

        QVERIFY(finishes(model.setShownOnHome(false, library(films))));
        QCOMPARE(model.notices().notice(), std::optional(errorMessage(error)));
        QVERIFY(!model.notices().hasRetry());
        QVERIFY(!model.isLibraryOnHome(films, LibraryKind::movies()));
        QCOMPARE(harness.unauthorized, unauthorized);
        // No follow-up reload after a failure.
        QVERIFY(!harness.server->script.requests.contains(QStringLiteral("libraries")));
    }

    void switchesThatChangeNothingWriteNothing_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QStringList>("written");
        // Hiding films and then shows leaves clips as the one video library still shown, so the
        // third call is refused. Three calls therefore give two writes.
        QTest::newRow("hiding the last shown video library") << Change([](BrowseModel &model) -> Task<> {
            co_await model.setLibraryVisible(false, library(films));
            co_await model.setLibraryVisible(false, library(shows, LibraryKind::shows()));
            co_await model.setLibraryVisible(false, library(clips, LibraryKind::homeVideos()));
        }) << QStringList{QStringLiteral("setVisible films false"), QStringLiteral("setVisible shows false")};
        QTest::newRow("showing a shown library") << Change([](BrowseModel &model) {
            return model.setLibraryVisible(true, library(films));
        }) << QStringList();
        // A library of kind other is not one the switch acts on, so the call ends without a write.
        QTest::newRow("another kind of library") << Change([](BrowseModel &model) {
            return model.setLibraryVisible(
                false,
                library(QStringLiteral("music"), LibraryKind::other(QStringLiteral("music"))));
        }) << QStringList();
        // This harness has no live model and its server lists no live TV, so there is nothing to
        // hide.
        QTest::newRow("live TV that is not offered") << Change([](BrowseModel &model) {
            return model.setLibraryVisible(false, liveView());
        }) << QStringList();
        // Once films is hidden from the sidebar, asking for it on Home is ignored, which leaves
        // only the first call's write.
        QTest::newRow("Home for a library hidden from the sidebar") << Change([](BrowseModel &model) -> Task<> {
            co_await model.setLibraryVisible(false, library(films));
            co_await model.setShownOnHome(true, library(films));
        }) << QStringList{QStringLiteral("setVisible films false")};
    }
    void switchesThatChangeNothingWriteNothing()
    {
        QFETCH(Change, change);
        QFETCH(QStringList, written);
        BrowseHarness harness;
        threeLibraries(harness);
        auto &model = harness.browse();
        QVERIFY(finishes(change(model)));
        // Keeps just the entries containing "set", so that other records in the same list cannot
        // disturb the comparison.
        QCOMPARE(harness.choices->written.filter(QStringLiteral("set")), written);
        QVERIFY(!model.libraries().isEmpty());
    }

    // Each move changes the model's order at once, while the writes go out one after another, each
    // carrying the whole order as it stood after its own move.
    void reordersQueueTheirWrites()
    {
        BrowseHarness harness;
        threeLibraries(harness);
        auto &model = harness.browse();
        QCOMPARE(idsOf(model.sidebarOrderedLibraries()), (QList<QString>{films, shows, clips}));
        harness.choices->script.hold(QStringLiteral("sidebarOrder shows,films,clips"));

        model.moveSidebarLibrary(shows, -1);
        // Works on the order left by the first move: in shows, films, clips, index 2 is clips, and
        // moving it to 0 gives clips, shows, films.
        model.moveSidebarLibraries({2}, 0);
        QCOMPARE(idsOf(model.sidebarOrderedLibraries()), (QList<QString>{clips, shows, films}));
        QCOMPARE(harness.choices->written, QStringList());
        harness.choices->script.release(QStringLiteral("sidebarOrder shows,films,clips"));
        QCOMPARE(harness.choices->written,
                 (QStringList{QStringLiteral("sidebarOrder shows,films,clips"),
                              QStringLiteral("sidebarOrder clips,shows,films")}));

        // Moves that change nothing write nothing.
        model.moveSidebarLibrary(clips, -1);
        // The order is now clips, shows, films, so films is last and has no place below it, just
        // as clips has none above it.
        model.moveSidebarLibrary(films, 1);
        // Moving the first row to its own position leaves the order equal, so the count of writes
        // stays at two.
        model.moveHomeLibraries({0}, 0);
        QCOMPARE(harness.choices->written.size(), 2);
    }

    void homeReorderKeepsAHiddenLibrarysPlace()
    {
        BrowseHarness harness;
        threeLibraries(harness);
        auto &model = harness.browse();
        QVERIFY(finishes(model.setLibraryVisible(false, library(shows, LibraryKind::shows()))));
        QCOMPARE(idsOf(model.homeOrderedLibraries()), (QList<QString>{films, clips}));
        // Home displays films, clips while the full order is films, shows, clips. Moving clips up
        // swaps the two displayed places and leaves the hidden shows in the middle, so clips,
        // shows, films is saved.
        model.moveHomeLibrary(clips, -1);
        QCOMPARE(harness.choices->written.last(), QStringLiteral("homeOrder clips,shows,films"));
    }

    void reorderDuringTheOrderReadWins()
    {
        BrowseHarness harness;
        threeLibraries(harness);
        auto &model = harness.browse();
        // The stored order differs from both the loaded one and the user's result, so the final
        // comparison tells which of them won.
        harness.choices->sidebar = QList<QString>{clips, films, shows};
        harness.choices->script.hold(QStringLiteral("read sidebarOrder"));
        const auto refresh = model.refresh(false, false);
        // Made while the stored order is still being read: films, shows, clips becomes shows,
        // films, clips. The late read of clips, films, shows must not replace it.
        model.moveSidebarLibrary(shows, -1);
        harness.choices->script.release(QStringLiteral("read sidebarOrder"));
        QVERIFY(finishes(refresh));
        QCOMPARE(idsOf(model.sidebarOrderedLibraries()), (QList<QString>{shows, films, clips}));
    }

    void onlyTheLatestHomeSettingsChangeReloads()
    {
        BrowseHarness harness;
        threeLibraries(harness);
        auto &model = harness.browse();
        // The first load may already have read settings, so the check compares against this count
        // and not against zero.
        const auto reads = harness.settings.requests.size();
        // The application model handles the other groups itself.
        QVERIFY(finishes(model.settingsChanged(SettingsChange::playback)));
        QCOMPARE(harness.settings.requests.size(), reads);

        // With the read held, the second change arrives before the first has its answer. Both
        // tasks still finish, but only one goes on to reload the libraries.
        harness.settings.hold(QStringLiteral("settings"));
        const auto first = model.settingsChanged(SettingsChange::home);
        const auto second = model.settingsChanged(SettingsChange::home);
        harness.settings.release(QStringLiteral("settings"));
        QVERIFY(finishes(first));
        QVERIFY(finishes(second));
        QCOMPARE(harness.server->script.requests.count(QStringLiteral("libraries")), 1);
    }

    void hidingLiveTVNeedsNoOtherLibrary()
    {
        BrowseHarness harness({.live = true});
        // Films is the only video library here, so it cannot be hidden, while live TV can: the
        // rule that one video library must stay does not count live TV.
        harness.server->libraries = {library(films), liveView()};
        auto &model = harness.browse();
        QVERIFY(finishes(model.refresh(false, false)));
        // Puts the user on the live TV page, so that hiding it also has to move them back to Home
        // and drop that page's stack.
        model.navigator().select(Destination::liveTV());
        QVERIFY(model.canToggleShown(liveView()));
        QVERIFY(!model.canToggleShown(library(films)));

        QVERIFY(finishes(model.setLibraryVisible(false, liveView())));
        QCOMPARE(model.navigator().destination(), Destination::home());
        QVERIFY(!model.navigator().paths().contains(Destination::liveTV()));
        QVERIFY(!model.homeModel()->whatsOnSource());
        QCOMPARE(harness.choices->written, QStringList{QStringLiteral("setVisible live false")});
        // The hidden live TV keeps its row in the sidebar order, which still holds two entries,
        // but it leaves the Home order, where only films remains.
        QCOMPARE(model.sidebarOrderedLibraries().size(), 2);
        QCOMPARE(model.homeOrderedLibraries().size(), 1);
    }
};

ZAVELO_TEST_GUILESS_MAIN(BrowseLibrariesTest)

} // namespace tst_browselibraries

#include "tst_browselibraries.moc"
