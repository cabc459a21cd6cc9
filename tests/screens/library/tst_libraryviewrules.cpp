// The decisions of the library and person pages: the sort and filter menu, folder posters and rows, and which
// list a grid lays out.

#include "core/Library.h"
#include "screens/library/FolderRowContent.h"
#include "screens/library/GenreMosaic.h"
#include "screens/library/GridKeys.h"
#include "screens/library/LibraryCells.h"
#include "screens/library/LibraryControls.h"
#include "screens/library/LibraryPageTexts.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_libraryviewrules
{

using namespace zavelo;
using namespace Qt::StringLiterals;

namespace
{

// Gives an item with an id, a name and a kind only. The tests add the fields they are about, so a
// missing year, runtime, count or picture in a row is deliberate and part of the case.
Item item(ItemKind kind)
{
    Item item;
    item.id = u"i"_s;
    item.name = u"Name"_s;
    item.kind = kind;
    return item;
}

} // namespace

// The functions tested here take plain values and return what a page should show, so no grid model
// or page object is needed and the tests do not depend on each other. The tables follow Qt Test's
// pairing of a slot with its _data slot.
class LibraryViewRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The groups column names the menu's groups as one string, separated by spaces and in the
    // order sort, filter, layout. The active column is true once a choice that applies to the page
    // differs from title, ascending, all.
    void controlsMenu_data()
    {
        QTest::addColumn<GridSource::Kind>("source");
        QTest::addColumn<LibraryView>("view");
        QTest::addColumn<LibrarySort>("sort");
        QTest::addColumn<LibrarySortOrder>("order");
        QTest::addColumn<LibraryFilter>("filter");
        QTest::addColumn<QString>("groups");
        QTest::addColumn<bool>("active");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("value");

        const auto library = GridSource::Kind::library;
        QTest::newRow("library browse, defaults")
            << library << LibraryView::browse << LibrarySort::title << LibrarySortOrder::ascending << LibraryFilter::all
            << u"sort filter"_s << false << u"Sort and Filter"_s << u"Title, Ascending, All"_s;
        QTest::newRow("library browse, date added unwatched")
            << library << LibraryView::browse << LibrarySort::dateAdded << LibrarySortOrder::descending
            << LibraryFilter::unwatched << u"sort filter"_s << true << u"Sort and Filter"_s
            << u"Date Added, Descending, Unwatched"_s;
        // The order counts by itself: the sort is still by title and the filter shows everything,
        // yet the icon is active.
        QTest::newRow("descending title alone is a change")
            << library << LibraryView::browse << LibrarySort::title << LibrarySortOrder::descending
            << LibraryFilter::all << u"sort filter"_s << true << u"Sort and Filter"_s << u"Title, Descending, All"_s;
        QTest::newRow("unwatched alone is a change")
            << library << LibraryView::browse << LibrarySort::title << LibrarySortOrder::ascending
            << LibraryFilter::unwatched << u"sort filter"_s << true << u"Sort and Filter"_s
            << u"Title, Ascending, Unwatched"_s;
        // Without groups the label and the value are still filled in. The value then names the
        // sort and the order only, as neither a filter nor a layout applies.
        QTest::newRow("collections view has no groups")
            << library << LibraryView::collections << LibrarySort::title << LibrarySortOrder::ascending
            << LibraryFilter::all << u""_s << false << u"Sort and Layout"_s << u"Title, Ascending"_s;
        QTest::newRow("categories view has no groups")
            << library << LibraryView::categories << LibrarySort::title << LibrarySortOrder::ascending
            << LibraryFilter::all << u""_s << false << u"Sort and Layout"_s << u"Title, Ascending"_s;
        // In the folders view the layout takes the place of the filter, both among the groups and
        // as the value's last word.
        QTest::newRow("folders view sorts and lays out")
            << library << LibraryView::folders << LibrarySort::title << LibrarySortOrder::ascending
            << LibraryFilter::all << u"sort layout"_s << false << u"Sort and Layout"_s << u"Title, Ascending, List"_s;
        // The saved filter is unwatched, but a folder page offers no filter. It must then neither
        // make the icon active nor appear in the value, which ends with the layout.
        QTest::newRow("a folder ignores a saved unwatched filter")
            << GridSource::Kind::folder << LibraryView::browse << LibrarySort::title << LibrarySortOrder::ascending
            << LibraryFilter::unwatched << u"sort layout"_s << false << u"Sort and Layout"_s
            << u"Title, Ascending, List"_s;
        // The view passed here is folders, which on a library page would give sort and layout. A
        // collection ignores the view and gets sort and filter.
        QTest::newRow("a collection sorts and filters")
            << GridSource::Kind::collection << LibraryView::folders << LibrarySort::releaseDate
            << LibrarySortOrder::descending << LibraryFilter::all << u"sort filter"_s << true << u"Sort and Filter"_s
            << u"Release Date, Descending, All"_s;
        QTest::newRow("a genre sorts and filters")
            << GridSource::Kind::genre << LibraryView::browse << LibrarySort::title << LibrarySortOrder::ascending
            << LibraryFilter::all << u"sort filter"_s << false << u"Sort and Filter"_s << u"Title, Ascending, All"_s;
    }

    void controlsMenu()
    {
        QFETCH(GridSource::Kind, source);
        QFETCH(LibraryView, view);
        QFETCH(LibrarySort, sort);
        QFETCH(LibrarySortOrder, order);
        QFETCH(LibraryFilter, filter);

        // Works in two steps: the flags decide from source, view and layout which groups the page
        // has, and the content is built from those flags and the saved choices. A choice whose
        // group is missing is therefore left out by the flags.
        const auto content = libraryControlsContent(gridFlags(source, view, FoldersLayout::list),
                                                    {sort, order, filter, FoldersLayout::list});
        // The groups are joined in this fixed order, so an expected string such as "layout sort"
        // could not match. With no group the result is empty.
        QStringList groups;
        if (content.showsSort)
            groups.append(u"sort"_s);
        if (content.showsFilter)
            groups.append(u"filter"_s);
        if (content.showsLayout)
            groups.append(u"layout"_s);
        QTEST(groups.join(u' '), "groups");
        QTEST(content.active, "active");
        QTEST(content.label, "label");
        QTEST(content.value, "value");
    }

    void thePostersLayoutNamesItselfButNeverMakesTheIconActive()
    {
        // The layout goes in twice, once for the flags and once among the choices, and both must
        // agree. Compared with the folder rows of the table above, Posters replaces List in the
        // value while active stays false.
        const auto content = libraryControlsContent(
            gridFlags(GridSource::Kind::folder, LibraryView::browse, FoldersLayout::posters),
            {LibrarySort::title, LibrarySortOrder::ascending, LibraryFilter::all, FoldersLayout::posters});
        QVERIFY(!content.active);
        QCOMPARE(content.value, u"Title, Ascending, Posters"_s);
        // The option lists follow the choices' declaration order, so a position is a value.
        QCOMPARE(LibraryControlsRules::sortTitles(), QStringList({u"Title"_s, u"Date Added"_s, u"Release Date"_s}));
        // A title added, removed or moved in one of these lists shifts the positions after it, and
        // with them the values that those positions stand for.
        QCOMPARE(LibraryControlsRules::orderTitles(), QStringList({u"Ascending"_s, u"Descending"_s}));
        QCOMPARE(LibraryControlsRules::filterTitles(), QStringList({u"All"_s, u"Unwatched"_s}));
        QCOMPARE(LibraryControlsRules::layoutTitles(), QStringList({u"List"_s, u"Posters"_s}));
    }

    void folderSubtitles_data()
    {
        QTest::addColumn<QVariant>("childCount");
        QTest::addColumn<QVariant>("subtitle");

        QTest::newRow("one") << QVariant(1) << QVariant(u"1 item"_s);
        // A count of zero is a known count and gets its text. This differs from the last row,
        // where no count is known and the subtitle is an invalid QVariant.
        QTest::newRow("none counted") << QVariant(0) << QVariant(u"0 items"_s);
        QTest::newRow("many") << QVariant(12) << QVariant(u"12 items"_s);
        QTest::newRow("no count") << QVariant() << QVariant();
    }

    void folderSubtitles()
    {
        QFETCH(QVariant, childCount);
        Item folder = item(ItemKind::folder);
        // The count is set only when the row has one. Converting an invalid QVariant gives 0,
        // which would turn "no count" into "0 items".
        if (childCount.isValid())
            folder.childCount = childCount.toLongLong();
        QTEST(LibraryPageTexts::folderSubtitle(QVariant::fromValue(folder)), "subtitle");
    }

    // The badge column flattens an optional badge into text: "watched", the number of unplayed
    // children, or an empty string for no badge. An invalid symbol means the row needs no
    // placeholder.
    void rowContent_data()
    {
        QTest::addColumn<Item>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<QVariant>("symbol");
        QTest::addColumn<bool>("playable");
        QTest::addColumn<bool>("resuming");
        QTest::addColumn<bool>("showsPicture");

        const QVariant none;
        const QVariant videos{int(ui::ZaveloSymbol::Videos)};
        const QVariant folderSymbol{int(ui::ZaveloSymbol::Folder)};

        // Being played wins over the three unplayed children, so the badge is the watched mark and
        // not "3". The year alone gives "2019–", with the range left open.
        Item show = item(ItemKind::show);
        show.userData.played = true;
        show.userData.unplayedCount = 3;
        show.artwork = {{u"i"_s, ArtworkKind::primary, u"t"_s}};
        show.year = 2019;
        QTest::newRow("played with unplayed children is watched")
            << show << u"2019–"_s << u"watched"_s << none << false << false << true;

        // A known unplayed count of 0 does not imply watched: the played flag is not set, so there
        // is no badge at all. A thumb picture is enough to do without a placeholder.
        Item season = item(ItemKind::season);
        season.userData.unplayedCount = 0;
        season.childCount = 1;
        season.artwork = {{u"i"_s, ArtworkKind::thumb, u"t"_s}};
        QTest::newRow("an unplayed count of 0 has no badge")
            << season << u"1 item"_s << u""_s << none << false << false << true;

        Item counted = item(ItemKind::show);
        counted.userData.unplayedCount = 4;
        counted.artwork = {{u"i"_s, ArtworkKind::backdrop, u"t"_s}};
        QTest::newRow("unplayed children are counted") << counted << u""_s << u"4"_s << none << false << false << true;

        // A logo does not count as a picture for the row, so the videos symbol stands in for it.
        // The position of 90 seconds makes the row resume, and the runtime of 900 seconds gives
        // the caption "15m".
        Item logoOnly = item(ItemKind::movie);
        logoOnly.artwork = {{u"i"_s, ArtworkKind::logo, u"t"_s}};
        logoOnly.userData.position = Duration::seconds(90);
        logoOnly.runtime = Duration::seconds(900);
        QTest::newRow("a logo alone shows the videos symbol; a position resumes")
            << logoOnly << u"15m"_s << u""_s << videos << true << true << true;

        // A folder keeps its symbol and shows no picture even though it has primary artwork, so
        // here the kind decides and not the artwork.
        Item folder = item(ItemKind::folder);
        folder.artwork = {{u"i"_s, ArtworkKind::primary, u"t"_s}};
        QTest::newRow("a folder without a count has an empty caption and no picture")
            << folder << u""_s << u""_s << folderSymbol << false << false << false;

        // Without artwork the row still has a place for a picture, filled by the symbol. It can be
        // played, but with no saved position there is nothing to resume.
        QTest::newRow("an episode plays")
            << item(ItemKind::episode) << u""_s << u""_s << videos << true << false << true;
        QTest::newRow("a video plays") << item(ItemKind::video) << u""_s << u""_s << videos << true << false << true;
    }

    void rowContent()
    {
        QFETCH(Item, item);
        const auto content = folderRowContent(item);
        QCOMPARE(content.title, item.name);
        QTEST(content.caption, "caption");
        // Stays empty when the content has no badge, which is how the table writes that case. The
        // optional must be checked before it is read.
        QString badge;
        if (content.badge)
            badge = content.badge->watched ? u"watched"_s : QString::number(content.badge->count);
        QTEST(badge, "badge");
        QTEST(content.placeholderSymbolValue(), "symbol");
        QTEST(content.playable, "playable");
        QTEST(content.resuming, "resuming");
        QTEST(content.showsPicture, "showsPicture");
    }

    void aRowShowsPlayedProgressOnlyWithARuntime()
    {
        Item movie = item(ItemKind::movie);
        movie.userData.position = Duration::seconds(300);
        // Without a runtime there is nothing to divide by, so progress is absent and not 0. An
        // absent value and an untouched bar are different results.
        QVERIFY(!folderRowContent(movie).progress);
        movie.runtime = Duration::seconds(1200);
        // 300 of 1200 seconds is 0.25, which a double holds exactly, so the comparison does not
        // depend on rounding.
        QCOMPARE(folderRowContent(movie).progress, 0.25);
    }

    // The first argument says whether the page is a library, and the view is passed as a plain
    // int. Browse and folders share the slot list; categories and collections have lists of their
    // own.
    void listsByViewAndSource()
    {
        QCOMPARE(LibraryCells::list(true, int(LibraryView::categories)), LibraryList::Genres);
        QCOMPARE(LibraryCells::list(true, int(LibraryView::collections)), LibraryList::Collections);
        QCOMPARE(LibraryCells::list(true, int(LibraryView::browse)), LibraryList::Slots);
        QCOMPARE(LibraryCells::list(true, int(LibraryView::folders)), LibraryList::Slots);
        // A child grid lists its slots whatever view its library was left in.
        QCOMPARE(LibraryCells::list(false, int(LibraryView::categories)), LibraryList::Slots);
    }

    void pageAndEndKeysPickTheCell_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("target");

        // Five columns, and three and a half rows shown: a screen is three rows.
        QTest::newRow("Page Down keeps the column three rows on") << int(Qt::Key_PageDown) << 7 << 100 << 22;
        // 88 + 15 = 103 is past the last cell, 99. The column is 88 % 5 = 3, and its last cell is
        // 98.
        QTest::newRow("Page Down near the end: the column's last cell") << int(Qt::Key_PageDown) << 88 << 100 << 98;
        // 84 is in column 4, but with 92 cells the last row holds only 90 and 91. The target is
        // then the last cell, 91, and not 89, the last one in that column.
        QTest::newRow("Page Down near the end of a short last row: the last cell")
            << int(Qt::Key_PageDown) << 84 << 92 << 91;
        QTest::newRow("Page Down on the last row stays") << int(Qt::Key_PageDown) << 97 << 100 << 97;
        QTest::newRow("Page Up keeps the column three rows back") << int(Qt::Key_PageUp) << 22 << 100 << 7;
        // 13 - 15 is below zero, so the target is the first cell of the same column, 13 % 5 = 3,
        // and not cell 0.
        QTest::newRow("Page Up near the start: the column's first cell") << int(Qt::Key_PageUp) << 13 << 100 << 3;
        QTest::newRow("Home: the first cell") << int(Qt::Key_Home) << 57 << 100 << 0;
        QTest::newRow("End: the last cell") << int(Qt::Key_End) << 3 << 100004 << 100003;
        QTest::newRow("another key moves nothing") << int(Qt::Key_Down) << 3 << 100 << 3;
        // With no cells the current index is -1. End must not work out a target from the count,
        // and hands the index back as it came.
        QTest::newRow("an empty grid moves nothing") << int(Qt::Key_End) << -1 << 0 << -1;
    }
    void pageAndEndKeysPickTheCell()
    {
        QFETCH(int, key);
        QFETCH(int, index);
        QFETCH(int, count);
        QFETCH(int, target);

        // The last three numbers are the columns, the visible height and the height of a row. 350
        // / 100 is rounded down to 3, so the row that is only half visible does not count as part
        // of a screen.
        QCOMPARE(GridKeys::target(key, index, count, 5, 350, 100), target);
    }

    void aScreenIsAtLeastOneRow()
    {
        // A view of 60 over rows of 100 shows no whole row. Rounded down the step would be 0 and
        // Page Down would stay put, so one row is used: 2 + 5 = 7.
        QCOMPARE(GridKeys::target(Qt::Key_PageDown, 2, 100, 5, 60, 100), 7);
        // Both heights are 0 here, so the number of rows cannot come from a division. The step is
        // one row again.
        QCOMPARE(GridKeys::target(Qt::Key_PageDown, 2, 100, 5, 0, 0), 7);
    }

    void viewPillsNameTheirViews()
    {
        // Turns each view into its title and back, so the two functions must stay the inverse of
        // each other. A new title that only one of them knows would break the pills' way back to a
        // view.
        for (const auto view :
             {LibraryView::browse, LibraryView::collections, LibraryView::categories, LibraryView::folders})
            QCOMPARE(LibraryPageTexts::viewNamed(LibraryPageTexts::viewTitle(int(view))), int(view));
        // The match is case-sensitive: "Browse" names a view and "browse" does not. An unknown
        // name gives -1, which is not the value of one of the four views.
        QCOMPARE(LibraryPageTexts::viewNamed(u"browse"_s), -1);
        QCOMPARE(LibraryPageTexts::viewTitles({int(LibraryView::browse), int(LibraryView::folders)}),
                 QStringList({u"Browse"_s, u"Folders"_s}));
        QCOMPARE(LibraryPageTexts::viewNamed(u"Elsewhere"_s), -1);
        QCOMPARE(LibraryPageTexts::personEmpty(u"Amy Adams"_s), u"Nothing with Amy Adams in your libraries."_s);
    }

    // The person is wrapped in an item of kind folder so that its picture can be described like an
    // item's. The artwork reference carries the person's id together with the tag.
    void aPersonPictureIsKeyedByThePersonAndAsksNothingWithoutATag()
    {
        const Item tagged = personPictureItem(u"p"_s, u"Amy Adams"_s, u"tag"_s);
        QCOMPARE(tagged.id, u"p"_s);
        QCOMPARE(tagged.kind, ItemKind::folder);
        QCOMPARE(tagged.artwork, QList<ArtworkRef>({{u"p"_s, ArtworkKind::primary, u"tag"_s}}));
        // Without a tag the item has no artwork reference, so there is nothing to load. The next
        // check covers the variant that takes the tag as a QVariant, where an invalid one means no
        // tag.
        QVERIFY(personPictureItem(u"p"_s, u"Amy Adams"_s, std::nullopt).artwork.isEmpty());
        QVERIFY(LibraryCells::personPicture(u"p"_s, u"Amy Adams"_s, QVariant()).value<Item>().artwork.isEmpty());
    }

    // The present column tells for each reference whether its picture is in memory, and settled
    // says that no more loads are awaited. The result lists the positions of the pictures to draw:
    // none, one, or four for the mosaic.
    void genreTilePictures_data()
    {
        QTest::addColumn<QList<bool>>("present");
        QTest::addColumn<bool>("settled");
        QTest::addColumn<QList<qsizetype>>("shown");

        QTest::newRow("one picture in memory shows at once") << QList<bool>{true} << false << QList<qsizetype>{0};
        QTest::newRow("one picture still loading") << QList<bool>{false} << false << QList<qsizetype>{};
        QTest::newRow("four in memory make the mosaic")
            << QList<bool>{true, true, true, true} << false << QList<qsizetype>{0, 1, 2, 3};
        // Three pictures are ready, but the fourth may still come. Until the loads settle the tile
        // shows nothing, so it does not start with one picture and then change to the mosaic.
        QTest::newRow("three of four wait for the loads")
            << QList<bool>{true, false, true, true} << false << QList<qsizetype>{};
        // Positions 1 and 3 are present, and only the first of them is used. Once a picture is
        // missing for good the mosaic is given up, not drawn with holes.
        QTest::newRow("settled with a gap falls back to the first present")
            << QList<bool>{false, true, false, true} << true << QList<qsizetype>{1};
        QTest::newRow("settled with nothing shows nothing")
            << QList<bool>{false, false, false, false} << true << QList<qsizetype>{};
        QTest::newRow("no references") << QList<bool>{} << true << QList<qsizetype>{};
    }

    void genreTilePictures()
    {
        QFETCH(QList<bool>, present);
        QFETCH(bool, settled);
        // The namespace is needed because this test slot has the same name as the function. Inside
        // the class the unqualified name would find the slot, which takes no arguments.
        QTEST(zavelo::genreTilePictures(present, settled), "shown");
    }

    void aGenreWithThreePicturesShowsAtMostOne()
    {
        Genre genre{u"g"_s, u"Drama"_s, {}};
        for (const QString &id : {u"a"_s, u"b"_s, u"c"_s})
            genre.artwork.append({id, ArtworkKind::primary, u"t"_s});
        // The tile never holds two or three pictures: three references make a single one.
        QCOMPARE(genre.mosaicArtwork().size(), 1);
        // Feeds that single reference on to the tile rule: one present picture gives position 0,
        // so the two rules together show one picture for a genre with three.
        QCOMPARE(zavelo::genreTilePictures({true}, true), QList<qsizetype>{0});
    }

    void personPlaceholders_data()
    {
        QTest::addColumn<ui::ZaveloLayout>("layout");
        QTest::addColumn<bool>("accessible");
        QTest::addColumn<int>("placeholders");

        // The fold starts are chosen to leave equal regions around a fold of 16: 492 + 16 + 492 =
        // 1000, 692 + 16 + 692 = 1400, and 392 + 16 + 392 = 800 for the stacked one.
        const auto desktop = ui::ZaveloTheme::desktop();
        const auto sideBySide = [&](double width, double start) {
            return ui::ZaveloLayout(width,
                                    800,
                                    ui::ZaveloFold{ui::ZaveloFold::Arrangement::sideBySide, start, 16},
                                    desktop);
        };
        QTest::newRow("four poster columns: two rows of four")
            << ui::ZaveloLayout(700, 800, std::nullopt, desktop) << false << 8;
        // Four columns in each of the two regions make eight, and two rows of eight are 16
        // placeholders.
        QTest::newRow("a side-by-side fold counts both regions' columns") << sideBySide(1000, 492) << false << 16;
        // The accessibility size leaves three columns per region although the page is wider. Six
        // columns in two rows give 12.
        QTest::newRow("three per region at an accessibility size: twelve") << sideBySide(1400, 692) << true << 12;
        // A stacked fold does not split the width, so the columns are counted once: four, and two
        // rows of them. The accessibility size does not lower the number here.
        QTest::newRow("a stacked fold keeps the posters' columns")
            << ui::ZaveloLayout(1000, 800, ui::ZaveloFold{ui::ZaveloFold::Arrangement::stacked, 392, 16}, desktop)
            << true << 8;
    }

    void personPlaceholders()
    {
        QFETCH(ui::ZaveloLayout, layout);
        QFETCH(bool, accessible);
        QFETCH(int, placeholders);
        const auto desktop = ui::ZaveloTheme::desktop();
        // The columns are worked out first from layout, theme and text size, and the placeholders
        // then follow from the columns alone. A wrong number can come from either step.
        QCOMPARE(LibraryCells::personPlaceholders(LibraryCells::personColumns(layout, desktop, accessible)),
                 placeholders);
    }

    void showAllIsOfferedOnlyUnderTheUnwatchedFilter()
    {
        // Both arguments must agree: the unwatched filter is not enough when the first one is
        // false, nor is a true first one under the filter that shows everything.
        QVERIFY(LibraryCells::offersShowAll(true, int(LibraryFilter::unwatched)));
        QVERIFY(!LibraryCells::offersShowAll(true, int(LibraryFilter::all)));
        QVERIFY(!LibraryCells::offersShowAll(false, int(LibraryFilter::unwatched)));
        QCOMPARE(LibraryCells::personPlaceholders(4), 8);
        QCOMPARE(LibraryCells::rowPictureWidth(true), 640);
        QCOMPARE(LibraryCells::rowPictureWidth(false), 480);
    }
};

// Comes after the class, and the moc include that follows the namespace supplies the meta object
// through which Qt Test finds the slots by name.
ZAVELO_TEST_GUILESS_MAIN(LibraryViewRulesTest)

} // namespace tst_libraryviewrules

#include "tst_libraryviewrules.moc"
