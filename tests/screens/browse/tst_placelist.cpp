// The sidebar's places over the browse model: they follow the libraries and the downloads, mark the selected
// place, and picking one selects it (the current one returns to its root).

#include "screens/browse/PlaceList.h"
#include "shell/DestinationForm.h"
#include "tests/screens/browse/support/BrowseHarness.h"
#include "tests/support/AwaitTask.h"
#include "tests/support/TestMain.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace tst_placelist
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

// Reads the title role row by row through the model interface, so the result has the order a view
// would show.
QStringList titles(const PlaceList &places)
{
    QStringList result;
    for (int row = 0; row < places.rowCount(); ++row)
        result.append(places.data(places.index(row), PlaceList::title).toString());
    return result;
}

// Collects every marked row instead of stopping at the first, so a test also notices two marks at
// once or none.
QList<int> selectedRows(const PlaceList &places)
{
    QList<int> rows;
    for (int row = 0; row < places.rowCount(); ++row) {
        if (places.data(places.index(row), PlaceList::selected).toBool())
            rows.append(row);
    }
    return rows;
}

// Sets only the id and the kind, the rest stays at its defaults. One such record is enough to
// bring up the Downloads place.
DownloadRecord movieRecord(const QString &id)
{
    DownloadRecord record;
    record.item.id = id;
    record.item.kind = ItemKind::movie;
    return record;
}

} // namespace

class PlaceListTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void placesFollowTheLibrariesAndTheDownloads()
    {
        BrowseHarness harness;
        FakeDownloads downloads;
        harness.browse().setDownloads(&downloads);
        PlaceList places;
        // The tester listens to the model's signals and checks that they fit its contents, so a
        // wrongly announced insert, move or removal fails even where the titles come out right.
        QAbstractItemModelTester tester(&places);
        places.setBrowse(&harness.browse());
        // Home is there before the libraries have been loaded.
        QCOMPARE(titles(places), QStringList{QStringLiteral("Home")});

        // The libraries arrive with the reload, so it has to finish before rows past Home can be
        // checked.
        QVERIFY(finishes(harness.browse().homeModel()->reload(false)));
        QCOMPARE(titles(places),
                 (QStringList{QStringLiteral("Home"), QStringLiteral("films"), QStringLiteral("shows")}));
        // Home has row 0, so row 1 is the first library.
        QCOMPARE(places.data(places.index(1), PlaceList::destination).value<DestinationForm>().value,
                 Destination::libraryWith(QStringLiteral("films")));
        QCOMPARE(places.data(places.index(1), PlaceList::page).toInt(), int(PlacePage::Library));

        // The places that stay keep their rows, and so the stacks the window made for them.
        QSignalSpy resets(&places, &QAbstractItemModel::modelReset);
        // The spies start after the reload, so their counts cover just the three changes that
        // follow.
        QSignalSpy inserted(&places, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&places, &QAbstractItemModel::rowsRemoved);
        QSignalSpy moved(&places, &QAbstractItemModel::rowsMoved);
        downloads.setRecords({movieRecord(QStringLiteral("m"))});
        QCOMPARE(titles(places).last(), QStringLiteral("Downloads"));
        QCOMPARE(inserted.size(), 1);
        // An offset of -1 moves shows up one row, past films. It has to be announced as a single
        // move: a removal and an insertion would give the same titles but break the counts.
        harness.browse().moveSidebarLibrary(QStringLiteral("shows"), -1);
        QCOMPARE(titles(places),
                 (QStringList{QStringLiteral("Home"),
                              QStringLiteral("shows"),
                              QStringLiteral("films"),
                              QStringLiteral("Downloads")}));
        QCOMPARE(moved.size(), 1);
        // Without records only the Downloads row goes, which leaves Home and the two libraries.
        downloads.setRecords({});
        QCOMPARE(titles(places).size(), 3);
        QCOMPARE(removed.size(), 1);
        QVERIFY(resets.isEmpty());
    }

    void theSelectedPlaceIsMarkedAndPickingTheCurrentOneReturnsToItsRoot()
    {
        BrowseHarness harness;
        auto &browse = harness.browse();
        QVERIFY(finishes(browse.homeModel()->reload(false)));
        PlaceList places;
        QAbstractItemModelTester tester(&places);
        places.setBrowse(&browse);
        QCOMPARE(selectedRows(places), QList<int>{0});

        QSignalSpy changed(&places, &QAbstractItemModel::dataChanged);
        // Row 2 is shows, after Home and films.
        places.select(2);
        QCOMPARE(browse.navigator().destination(), Destination::libraryWith(QStringLiteral("shows")));
        QCOMPARE(selectedRows(places), QList<int>{2});
        // Only the rows that were and are selected change.
        QCOMPARE(changed.size(), 2);

        // Two pages are pushed first, as a return to the root can be seen only when the path isn't
        // empty.
        browse.navigator().push(Route::detail(QStringLiteral("a")));
        browse.navigator().push(Route::detail(QStringLiteral("b")));
        // Row 2 is already selected, so this call empties its path and leaves the mark where it
        // is.
        places.select(2);
        QVERIFY(browse.navigator().currentPath().isEmpty());
        QCOMPARE(selectedRows(places), QList<int>{2});

        // A row past the end picks nothing.
        places.select(7);
        // There are three rows, 0 to 2, so row 7 must leave the earlier choice in place.
        QCOMPARE(browse.navigator().destination(), Destination::libraryWith(QStringLiteral("shows")));
    }

    void aModelLetGoNoLongerMovesTheSelection_data()
    {
        QTest::addColumn<bool>("replaced");
        QTest::newRow("another model") << true;
        QTest::newRow("no model") << false;
    }
    void aModelLetGoNoLongerMovesTheSelection()
    {
        QFETCH(bool, replaced);
        // Both harnesses are declared before the list, so their models outlive it.
        BrowseHarness old;
        QVERIFY(finishes(old.browse().homeModel()->reload(false)));
        BrowseHarness current;
        PlaceList places;
        QAbstractItemModelTester tester(&places);
        places.setBrowse(&old.browse());
        places.setBrowse(replaced ? &current.browse() : nullptr);

        QSignalSpy changed(&places, &QAbstractItemModel::dataChanged);
        // The old model is still alive and its navigator really changes, so a connection left
        // behind would show up as a dataChanged.
        old.browse().navigator().select(Destination::libraryWith(QStringLiteral("shows")));
        QVERIFY(changed.isEmpty());
        // A new model brings its own selection, Home in row 0. Without a model no row is marked.
        QCOMPARE(selectedRows(places), replaced ? QList<int>{0} : QList<int>());
    }
};

ZAVELO_TEST_GUILESS_MAIN(PlaceListTest)

} // namespace tst_placelist

#include "tst_placelist.moc"
