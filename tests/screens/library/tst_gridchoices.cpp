/*
 * Checks how a grid reacts to changes of sort, order, filter, view and layout, to preferences read
 * again, and to index lists and genre pictures that fail, are refused or arrive late. A test
 * starts a grid over the scripted library, acts on the model, and then answers the named requests
 * one at a time, looking at the model's state between answers. No event loop is run: a give() or
 * release resumes the waiting code before it returns, so the next line can already check the
 * outcome. Each test builds its own grid, library and preference store, so nothing carries over
 * between them.
 */
#include "tests/screens/library/support/GridFixture.h"
#include "tests/support/TestMain.h"

#include <QTest>
#include <functional>

namespace tst_gridchoices
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

using Choice = std::function<Task<>(LibraryGridModel &)>;
using S = LibrarySort;
using O = LibrarySortOrder;
using F = LibraryFilter;
using V = LibraryView;
using L = FoldersLayout;

// The same id as the library in GridFixture, so a preference stored under it is the one the grid
// reads.
const QString libraryID = QStringLiteral("L");

// The baseline of these tests: title, ascending, no filter. An expected write that differs from it
// in one field shows that a choice left the other fields alone.
LibraryPreference preference(V view, L layout = L::list)
{
    return LibraryPreference(S::title, F::all, view, O::ascending, layout);
}

Genre genre(const QString &id)
{
    return Genre{id, id, {}};
}

QList<ArtworkRef> pictures(const QString &id)
{
    return {ArtworkRef{id, ArtworkKind::primary, QStringLiteral("t")}};
}

/// A library grid started with the saved view, its first page of 10 items and both index lists answered.
void startLibrary(GridFixture &grid, std::optional<V> savedView, QList<Item> collections = {item(QStringLiteral("c"))})
{
    // Stored before start(), which reads the preference and picks the first listing from it.
    if (savedView)
        grid.preferences->stored.insert(libraryID, preference(*savedView));
    grid.started = grid.model->start();
    // Without a saved view the comparison is false, so the item list is expected.
    const QString firstPage = savedView == V::folders ? QStringLiteral("folder L 0") : QStringLiteral("library L 0");
    grid.library->page(firstPage).give(itemsPage(0, 10));
    grid.library->collections(libraryID).give(collections);
    // Must come before the picture answer: the genreArt request exists only once the genre list
    // has arrived, and looking it up earlier would fail the test.
    grid.library->genres(libraryID).give(QList<Genre>{genre(QStringLiteral("g"))});
    grid.library->genreArt(QStringLiteral("g")).give(pictures(QStringLiteral("g")));
}

// Keeps only item and folder pages, so index list and picture requests made by a choice do not
// count as reads of the listing.
QStringList pageRequestsSince(const GridLibrary &library, qsizetype from)
{
    QStringList pages;
    for (const auto &request : library.requests().mid(from)) {
        if (request.startsWith(QStringLiteral("library ")) || request.startsWith(QStringLiteral("folder ")))
            pages.append(request);
    }
    return pages;
}

} // namespace

class GridChoicesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the saved view, the choice, the page requests it must cause and the
    // preference it must write. An empty read list means the slots stay as they are, and no
    // written value means the store must not be touched.
    void choices_data()
    {
        QTest::addColumn<V>("savedView");
        QTest::addColumn<Choice>("choice");
        QTest::addColumn<QStringList>("reads");
        QTest::addColumn<std::optional<LibraryPreference>>("written");

        const QStringList firstPage{QStringLiteral("library L 0")};
        const std::optional<LibraryPreference> none;
        // Only the sort is chosen, yet the written order turns from ascending to descending:
        // choosing a sort also sets the order that goes with it.
        QTest::newRow("date added sorts newest first and reloads") << V::browse << Choice([](LibraryGridModel &model) {
            return model.chooseSort(S::dateAdded);
        }) << firstPage << std::optional(LibraryPreference(S::dateAdded, F::all, V::browse, O::descending, L::list));
        QTest::newRow("the current sort writes nothing") << V::browse << Choice([](LibraryGridModel &model) {
            return model.chooseSort(S::title);
        }) << QStringList() << none;
        QTest::newRow("order") << V::browse << Choice([](LibraryGridModel &model) {
            return model.chooseOrder(O::descending);
        }) << firstPage << std::optional(LibraryPreference(S::title, F::all, V::browse, O::descending, L::list));
        // The item list is read again although categories are on screen, so a later switch to
        // browse finds it already filtered. The row below it shows why that switch needs no read.
        QTest::newRow("a filter in categories reloads the item list")
            << V::categories << Choice([](LibraryGridModel &model) {
                   return model.chooseFilter(F::unwatched);
               })
            << firstPage
            << std::optional(LibraryPreference(S::title, F::unwatched, V::categories, O::ascending, L::list));
        QTest::newRow("a filter on the folder listing is ignored") << V::folders << Choice([](LibraryGridModel &model) {
            return model.chooseFilter(F::unwatched);
        }) << QStringList() << none;
        QTest::newRow("browse to categories reads nothing") << V::browse << Choice([](LibraryGridModel &model) {
            return model.chooseView(V::categories);
        }) << QStringList() << std::optional(preference(V::categories));
        QTest::newRow("categories to collections reads nothing")
            << V::categories << Choice([](LibraryGridModel &model) {
                   return model.chooseView(V::collections);
               })
            << QStringList() << std::optional(preference(V::collections));
        // Folders are a different listing from the items, so entering or leaving that view needs a
        // first page, while browse, categories and collections share the one item list.
        QTest::newRow("browse to folders reads the top folders") << V::browse << Choice([](LibraryGridModel &model) {
            return model.chooseView(V::folders);
        }) << QStringList{QStringLiteral("folder L 0")} << std::optional(preference(V::folders));
        QTest::newRow("folders to browse reads the items") << V::folders << Choice([](LibraryGridModel &model) {
            return model.chooseView(V::browse);
        }) << firstPage << std::optional(preference(V::browse));
        QTest::newRow("the view in force writes nothing") << V::categories << Choice([](LibraryGridModel &model) {
            return model.chooseView(V::categories);
        }) << QStringList() << none;
        QTest::newRow("a folders layout is saved without a read") << V::folders << Choice([](LibraryGridModel &model) {
            return model.chooseFoldersLayout(L::posters);
        }) << QStringList() << std::optional(preference(V::folders, L::posters));
        QTest::newRow("a folders layout outside folders is ignored")
            << V::browse << Choice([](LibraryGridModel &model) {
                   return model.chooseFoldersLayout(L::posters);
               })
            << QStringList() << none;
    }
    // Runs one row in two halves: first with the new page still waiting, to see what is on screen
    // meanwhile, then with it answered, to see the choice finish and what was saved.
    void choices()
    {
        QFETCH(V, savedView);
        QFETCH(Choice, choice);
        QFETCH(QStringList, reads);
        QFETCH(std::optional<LibraryPreference>, written);

        GridFixture grid(GridSource::library(libraryID));
        startLibrary(grid, savedView);
        QVERIFY(grid.started->isFinished());
        QCOMPARE(grid.model->view(), savedView);
        // The start has made requests of its own, so both counts are taken here and only what the
        // choice adds is compared.
        const auto requestsBefore = grid.library->requests().size();
        const auto writesBefore = grid.preferences->writes.size();
        // True when the choice enters folders or the grid began there. It is also true for rows
        // that stay in folders, such as the ignored filter, so the check below asks for a read as
        // well.
        const bool switchesListing = reads.contains(QStringLiteral("folder L 0")) || savedView == V::folders;

        const auto chosen = choice(*grid.model);
        QCOMPARE(pageRequestsSince(*grid.library, requestsBefore), reads);
        if (switchesListing && !reads.isEmpty()) {
            // Between a folder listing and an item list nothing of the old list stays on screen.
            QVERIFY(grid.model->slots().empty());
            QCOMPARE(grid.model->state(), GridStates::State::loading);
        } else {
            // A reload of the same listing, or no reload at all, keeps the old slots on screen
            // while the answer is outstanding.
            QCOMPARE(grid.model->state(), GridStates::State::grid);
        }
        // For a row without reads this loop does nothing, and the choice must have finished by
        // itself.
        for (const auto &request : reads)
            grid.library->page(request).give(itemsPage(0, 10));
        QVERIFY(chosen.isFinished());
        QCOMPARE(grid.model->state(), GridStates::State::grid);

        const auto &writes = grid.preferences->writes;
        QCOMPARE(writes.size(), writesBefore + (written ? 1 : 0));
        if (written) {
            QCOMPARE(writes.last().first, libraryID);
            QCOMPARE(writes.last().second, *written);
        }
        // Even a change between folders and items has to reach the slot list as inserted, removed
        // or changed rows, never as a model reset.
        QCOMPARE(grid.resets.count(), 0);
    }

    // The saved view and the view on screen can differ. With no collections the grid shows browse
    // but still remembers collections as chosen, and it writes nothing, so the fallback does not
    // overwrite what was saved.
    void emptyCollectionsFallBackToBrowseUntilBrowseIsChosen()
    {
        GridFixture grid(GridSource::library(libraryID));
        startLibrary(grid, V::collections, {});
        QCOMPARE(grid.model->collectionsLoad(), GridStates::ListLoad::loaded);
        QVERIFY(!grid.model->availableViews().contains(V::collections));
        QCOMPARE(grid.model->view(), V::browse);
        QCOMPARE(grid.model->chosenView(), V::collections);
        QVERIFY(grid.preferences->writes.isEmpty());

        // Browse is already on screen, yet this choice must be saved, because it is compared with
        // the chosen view and not with the one shown.
        const auto chosen = grid.model->chooseView(V::browse);
        QVERIFY(chosen.isFinished());
        QCOMPARE(grid.preferences->writes.size(), 1);
        QCOMPARE(grid.preferences->writes.last().second.view, V::browse);
        QCOMPARE(grid.model->chosenView(), V::browse);
    }

    // A genre grid uses the preference of its library. It shows browse whatever view is saved, so
    // a write built from what is on screen would replace the saved folders view and posters
    // layout.
    void aSortOnAGenreGridIsTheLibrarysAndKeepsItsViewAndLayout()
    {
        GridFixture grid(GridSource::genre(libraryID, QStringLiteral("G")));
        grid.preferences->stored.insert(libraryID, preference(V::folders, L::posters));
        grid.startWith(10);
        QCOMPARE(grid.model->view(), V::browse);

        // The page of the new sort is left unanswered, so the write checked below does not depend
        // on the reload succeeding. The fixture ends that request.
        std::ignore = grid.model->chooseSort(S::releaseDate);
        QCOMPARE(grid.library->pageRequests().last().sort, S::releaseDate);
        QCOMPARE(grid.library->pageRequests().last().order, O::descending);
        QCOMPARE(grid.preferences->writes.size(), 1);
        QCOMPARE(grid.preferences->writes.last().first, libraryID);
        QCOMPARE(grid.preferences->writes.last().second,
                 LibraryPreference(S::releaseDate, F::all, V::folders, O::descending, L::posters));
    }

    // The preference read and the layout write are both held, so the store still says list when
    // the read is released. The model must keep posters and not take over the older value.
    void aLayoutChosenDuringAHeldReReadSurvivesIt()
    {
        GridFixture grid(GridSource::folder(QStringLiteral("F")));
        grid.preferences->stored.insert(libraryID, preference(V::browse, L::list));
        grid.startWith(10, QStringLiteral("folder F 0"));
        // Set only after the start, whose own preference read must go through for the first page
        // to be requested.
        grid.preferences->holding = true;

        const auto reread = grid.model->loadPreference();
        const auto layout = grid.model->chooseFoldersLayout(L::posters);
        // The layout changes at once, while its write is still held.
        QCOMPARE(grid.model->foldersLayout(), L::posters);
        grid.preferences->releaseRead();
        QVERIFY(reread.isFinished());
        QCOMPARE(grid.model->foldersLayout(), L::posters);
        grid.preferences->releaseAll();
        QVERIFY(layout.isFinished());
        // The fallback value has the list layout, so this also fails if nothing was stored.
        QCOMPARE(grid.preferences->stored.value(libraryID, preference(V::browse)).foldersLayout, L::posters);
    }

    // The stored record sorts by title and is read while the choice of date added is under way.
    // The released read brings back title, which must neither replace the newer sort nor start a
    // reload under it.
    void aChoiceWinsOverAHeldReRead()
    {
        GridFixture grid;
        grid.startWith(10);
        grid.preferences->stored.insert(libraryID, preference(V::browse));
        grid.preferences->holding = true;

        const auto reread = grid.model->loadPreference();
        const auto sorted = grid.model->chooseSort(S::dateAdded);
        grid.preferences->releaseRead();
        QVERIFY(reread.isFinished());
        QCOMPARE(grid.model->sort(), S::dateAdded);
        // Lets the write of the choice through. The page is answered after it, and only then can
        // the choice finish.
        grid.preferences->releaseAll();
        grid.library->page(QStringLiteral("genre G 0")).give(itemsPage(0, 10));
        QVERIFY(sorted.isFinished());
        QCOMPARE(grid.library->pageRequests().last().sort, S::dateAdded);
    }

    // The record has no order of its own, so the request must carry the one that belongs to date
    // added, descending.
    void aSavedPreferenceThatChangesTheListReloads()
    {
        GridFixture grid;
        grid.startWith(10);
        grid.preferences->stored.insert(
            libraryID,
            LibraryPreference(S::dateAdded, F::unwatched, V::browse, std::nullopt, L::list));
        const auto before = grid.library->requests().size();
        const auto reread = grid.model->loadPreference();
        // A changed preference reads the first page again and nothing else.
        QCOMPARE(grid.library->requests().mid(before), QStringList{QStringLiteral("genre G 0")});
        const auto &request = grid.library->pageRequests().last();
        QCOMPARE(request.sort, S::dateAdded);
        QCOMPARE(request.order, O::descending);
        QCOMPARE(request.filter, std::optional(F::unwatched));
        grid.library->page(QStringLiteral("genre G 0")).give(itemsPage(0, 10));
        QVERIFY(reread.isFinished());

        // Read again unchanged: nothing to read.
        const auto again = grid.model->loadPreference();
        // Finishes without an answer from the test, since the same values lead to no request; the
        // one added request is the reload above.
        QVERIFY(again.isFinished());
        QCOMPARE(grid.library->requests().size(), before + 1);
    }

    // Follows one grid through a failed list, a second start that repairs it and a retry that
    // fails again. state() speaks for the item list alone, while visibleState() speaks for the
    // view on screen, here collections.
    void failedIndexListsAreReadAgain()
    {
        GridFixture grid(GridSource::library(libraryID));
        grid.preferences->stored.insert(libraryID, preference(V::collections));
        grid.started = grid.model->start();
        grid.library->page(QStringLiteral("library L 0")).give(itemsPage(0, 10));
        grid.library->collections(libraryID).give(ZaveloError::unreachable());
        grid.library->genres(libraryID).give(QList<Genre>{});
        QVERIFY(grid.started->isFinished());
        // One failed list is enough to leave the indexes pending, even though the genres loaded
        // and are merely empty.
        QVERIFY(grid.model->indexesPending());
        QCOMPARE(grid.model->visibleState(), GridStates::State::unreachable);
        QVERIFY(grid.model->hasLoadFailure());
        QCOMPARE(grid.model->state(), GridStates::State::grid);

        // The next start reads both lists again and clears the failure.
        const auto again = grid.model->start();
        QVERIFY(!grid.model->collectionsFailed());
        grid.library->collections(libraryID).give(QList<Item>{item(QStringLiteral("c"))});
        grid.library->genres(libraryID).give(QList<Genre>{});
        // The two lists are enough to finish this start: the first page loaded before and is not
        // asked for again.
        QVERIFY(again.isFinished());
        QVERIFY(!grid.model->indexesPending());
        QCOMPARE(grid.model->visibleState(), GridStates::State::grid);
        QVERIFY(!grid.model->hasLoadFailure());

        // Retry reads the first page and both lists; a failed list read before keeps its list on screen.
        const auto retry = grid.model->retry();
        grid.library->collections(libraryID).give(ZaveloError::unreachable());
        grid.library->genres(libraryID).give(QList<Genre>{});
        grid.library->page(QStringLiteral("library L 0")).give(itemsPage(0, 10));
        QVERIFY(retry.isFinished());
        QCOMPARE(grid.model->visibleState(), GridStates::State::grid);
        QVERIFY(grid.model->hasLoadFailure());
        // Nothing is pending despite the failure, because the collections from the earlier read
        // are still held.
        QVERIFY(!grid.model->indexesPending());
    }

    void unauthorizedCallsTheHandlerOnce_data()
    {
        QTest::addColumn<QStringList>("answerOrder");
        QTest::newRow("first page first")
            << QStringList{QStringLiteral("page"), QStringLiteral("collections"), QStringLiteral("genres")};
        QTest::newRow("collections first")
            << QStringList{QStringLiteral("collections"), QStringLiteral("page"), QStringLiteral("genres")};
        QTest::newRow("genres first") << QStringList{QStringLiteral("genres"),
                                                     QStringLiteral("collections"),
                                                     QStringLiteral("page")};
    }
    // All three reads are refused, in an order set by the row, and the signal must come once
    // whichever is first. The later lookups also need the other reads to be still waiting, so the
    // first refusal must not cancel them.
    void unauthorizedCallsTheHandlerOnce()
    {
        QFETCH(QStringList, answerOrder);

        GridFixture grid(GridSource::library(libraryID));
        const auto start = grid.model->start();
        for (const auto &read : answerOrder) {
            if (read == QStringLiteral("page"))
                grid.library->page(QStringLiteral("library L 0")).give(ZaveloError::unauthorized());
            else if (read == QStringLiteral("collections"))
                grid.library->collections(libraryID).give(ZaveloError::unauthorized());
            else
                grid.library->genres(libraryID).give(ZaveloError::unauthorized());
        }
        QVERIFY(start.isFinished());
        QCOMPARE(grid.unauthorized, 1);
        // A refused list is not marked as failed; the signal alone reports it.
        QVERIFY(!grid.model->collectionsFailed());
        QVERIFY(!grid.model->genresFailed());
    }

    // Three genres are below the limit of four, so all three picture requests are waiting when the
    // middle one is refused. Its neighbours must then be cancelled rather than left to report the
    // same refusal again.
    void unauthorizedPicturesStopTheReader()
    {
        GridFixture grid(GridSource::library(libraryID));
        std::ignore = grid.model->start();
        grid.library->page(QStringLiteral("library L 0")).give(itemsPage(0, 10));
        grid.library->collections(libraryID).give(QList<Item>{});
        grid.library->genres(libraryID).give(
            QList<Genre>{genre(QStringLiteral("a")), genre(QStringLiteral("b")), genre(QStringLiteral("c"))});
        grid.library->genreArt(QStringLiteral("b")).give(ZaveloError::unauthorized());
        QCOMPARE(grid.unauthorized, 1);
        QVERIFY(grid.library->wasCancelled(QStringLiteral("genreArt a")));
        QVERIFY(grid.library->wasCancelled(QStringLiteral("genreArt c")));
        QCOMPARE(grid.unauthorized, 1);
    }

    void genrePicturesAreReadFourAtATime()
    {
        GridFixture grid(GridSource::library(libraryID));
        grid.started = grid.model->start();
        grid.library->page(QStringLiteral("library L 0")).give(itemsPage(0, 10));
        grid.library->collections(libraryID).give(QList<Item>{});
        QList<Genre> ten;
        for (int n = 0; n < 10; ++n)
            ten.append(genre(QStringLiteral("g%1").arg(n)));
        grid.library->genres(libraryID).give(ten);
        // The start does not wait for pictures: it is finished with none of them answered.
        QVERIFY(grid.started->isFinished());

        const auto inFlight = [&grid] {
            return grid.library->waiting().filter(QStringLiteral("genreArt")).size();
        };
        // g0 to g3 are waiting. Each answer, good or failed, frees one place for the next genre,
        // so after g1 comes g4 and after g0 comes g5.
        QCOMPARE(inFlight(), 4);
        grid.library->genreArt(QStringLiteral("g1")).give(pictures(QStringLiteral("g1")));
        QCOMPARE(inFlight(), 4);
        QCOMPARE(grid.model->genres().at(1).artwork, pictures(QStringLiteral("g1")));
        grid.library->genreArt(QStringLiteral("g0")).give(ZaveloError::unreachable());
        // Every lookup finds its request waiting because the earlier answers have moved the window
        // on: g2 lets in g6, g3 lets in g7, up to g5 for g9.
        for (int n = 2; n < 10; ++n)
            grid.library->genreArt(QStringLiteral("g%1").arg(n)).give(pictures(QStringLiteral("g%1").arg(n)));
        QCOMPARE(inFlight(), 0);
        QVERIFY(grid.model->genres().at(0).artwork.isEmpty());

        // The failed tile is asked again at the next start; the others are not.
        const auto before = grid.library->requests().size();
        std::ignore = grid.model->start();
        QCOMPARE(grid.library->requests().mid(before).filter(QStringLiteral("genreArt")),
                 QStringList{QStringLiteral("genreArt g0")});
        grid.library->genreArt(QStringLiteral("g0")).give(pictures(QStringLiteral("g0")));

        // A reload keeps the pictures of the genres it still lists and reads only the new one.
        const auto reload = grid.model->loadIndexes();
        grid.library->collections(libraryID).give(QList<Item>{});
        // Counted after the reload has asked for its two lists, so only picture requests remain in
        // the comparison.
        const auto beforeReload = grid.library->requests().size();
        grid.library->genres(libraryID).give(QList<Genre>{genre(QStringLiteral("g3")), genre(QStringLiteral("new"))});
        QVERIFY(reload.isFinished());
        QCOMPARE(grid.model->genres().at(0).artwork, pictures(QStringLiteral("g3")));
        QCOMPARE(grid.library->requests().mid(beforeReload), QStringList{QStringLiteral("genreArt new")});
    }

    // Built by hand and not with GridFixture, because the model has to go away in the middle of
    // the test while the library and its open requests live on.
    void aGridDroppedWithReadsInFlightEndsThemQuietly()
    {
        auto library = std::make_shared<GridLibrary>();
        auto preferences = std::make_shared<HeldPreferences>();
        auto model = std::make_unique<LibraryGridModel>(
            GridSpec{Library{libraryID, QStringLiteral("Movies"), LibraryKind::movies()},
                     GridSource::library(libraryID),
                     QStringLiteral("Movies"),
                     std::nullopt},
            library,
            preferences);
        int unauthorized = 0;
        QObject::connect(model.get(), &LibraryGridModel::unauthorized, [&unauthorized] {
            ++unauthorized;
        });
        std::ignore = model->start();
        library->page(QStringLiteral("library L 0")).give(itemsPage(0, 300));
        library->collections(libraryID).give(QList<Item>{});
        QList<Genre> six;
        for (int n = 0; n < 6; ++n)
            six.append(genre(QStringLiteral("g%1").arg(n)));
        library->genres(libraryID).give(six);
        // Only the first 60 of 300 slots are filled, so slot 130 is empty and the page from 120 is
        // requested. With four of the six pictures that makes five waiting requests.
        std::ignore = model->slotAppeared(130);
        QCOMPARE(library->waiting().size(), 5);

        model.reset();
        // The requests are still waiting after the model is gone, and their answers resume code
        // that outlived it. That code must end without touching the model: a live grid would go on
        // to g4 here and report the refused page below.
        library->genreArt(QStringLiteral("g0")).give(pictures(QStringLiteral("g0")));
        library->page(QStringLiteral("library L 120")).give(ZaveloError::unauthorized());
        library->answerRemaining();
        QVERIFY(library->waiting().isEmpty());
        QCOMPARE(unauthorized, 0);
    }
};

ZAVELO_TEST_GUILESS_MAIN(GridChoicesTest)

} // namespace tst_gridchoices

#include "tst_gridchoices.moc"
