// The library page in a real window over the browse model and real library grids reading the fake server: a
// library of 133 films read page by page, the collections view, the sort and filter menu, the item menu and the
// page's states.

#include "artwork/ArtworkStore.h"
#include "platform/stores/FileLibraryStores.h"
#include "screens/browse/BrowseNavigator.h"
#include "screens/library/LibraryGridModel.h"
#include "screens/library/PageMath.h"
#include "tests/support/BrowseFixture.h"
#include "tests/support/ItemsNamed.h"
#include "tests/support/MenuCheck.h"
#include "tests/support/TestMain.h"
#include "tests/support/UnreachableLibrary.h"
#include "tests/support/ViewHarness.h"
#include "tests/ui/views/support/HingeFold.h"
#include "ui/behaviours/ScreenTitle.h"
#include "ui/environment/ZaveloEnvironment.h"
#include "ui/symbols/ZaveloSymbol.h"
#include "ui/theme/ZaveloTheme.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QTest>
#include <QThread>
#include <QWheelEvent>
#include <algorithm>

namespace tst_librarypageview
{

using namespace zavelo;
using namespace zavelo::test;
using namespace Qt::StringLiterals;

namespace
{

const QByteArray pageQml = R"(
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Browse
import Zavelo.Screens.Library

MeasuredLayout {
    id: root
    required property BrowseModel browse
    required property LibraryGridModel grid

    LibraryPageView {
        objectName: "desktopLibrary"
        anchors.fill: parent
        browse: root.browse
        grid: root.grid
    }
}
)";

/// The item a grid cell stands for.
Item itemOf(QQuickItem *cell)
{
    return cell->property("item").value<Item>();
}

/// The loaded cell of the item with this name. The page makes its grid again when it comes back from another
/// state, so the grid is looked up each time.
QQuickItem *cellNamed(ViewHarness &view, const QString &name)
{
    QQuickItem *content = view.find(u"libraryContent"_s);
    if (!content)
        return nullptr;
    for (QQuickItem *loader : shownItemsNamed(content, u"loadedSlot"_s)) {
        auto *cell = loader->property("item").value<QQuickItem *>();
        if (cell && itemOf(cell).name == name)
            return cell;
    }
    for (QQuickItem *cell : shownItemsNamed(content, u"collectionCell"_s)) {
        if (itemOf(cell).name == name)
            return cell;
    }
    return nullptr;
}

/// The loaded row of the item with this name in a folder listing.
QQuickItem *rowNamed(ViewHarness &view, const QString &name)
{
    QQuickItem *list = view.find(u"folderList"_s);
    if (!list)
        return nullptr;
    for (QQuickItem *loader : shownItemsNamed(list, u"loadedRow"_s)) {
        auto *row = loader->property("item").value<QQuickItem *>();
        if (row && itemOf(row).name == name)
            return row;
    }
    return nullptr;
}

QQuickItem *tileNamed(ViewHarness &view, const QString &name)
{
    QQuickItem *content = view.find(u"libraryContent"_s);
    if (!content)
        return nullptr;
    for (QQuickItem *tile : shownItemsNamed(content, u"genreTile"_s)) {
        if (tile->property("name").toString() == name)
            return tile;
    }
    return nullptr;
}

void rightClick(QQuickItem *item)
{
    const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseClick(item->window(), Qt::RightButton, {}, centre);
}

/// The visible menu entry with this text, in the window's overlay.
QQuickItem *menuEntry(ViewHarness &view, const QString &name, const QString &text)
{
    for (QQuickItem *entry : shownItemsNamed(view.window().contentItem(), name)) {
        if (entry->property("text").toString() == text)
            return entry;
    }
    return nullptr;
}

/// Whether the control shows its focus ring.
bool ringShown(QQuickItem *control)
{
    QQuickItem *ring = itemNamed(control, u"focusRing"_s);
    return ring && ring->isVisible();
}

/// The items a cell holds without showing them, by type and name. A loader that shows nothing is none of them: it
/// holds no part until the part shows.
QStringList hiddenParts(QQuickItem *cell)
{
    QStringList hidden;
    for (const QQuickItem *item : cell->findChildren<QQuickItem *>()) {
        if (!item->isVisible() && !item->inherits("QQuickLoader"))
            hidden.append(QString::fromLatin1(item->metaObject()->className()) + u' ' + item->objectName());
    }
    return hidden;
}

/// Whether the cell holds a shortcut of its own.
bool holdsShortcut(QQuickItem *cell)
{
    const QList<QObject *> objects = cell->findChildren<QObject *>();
    return std::any_of(objects.begin(), objects.end(), [](const QObject *object) {
        return object->inherits("QQuickShortcut");
    });
}

/// Whether the item lies wholly within the view's visible height.
bool withinView(QQuickItem *item, QQuickItem *view)
{
    const QRectF box = item->mapRectToItem(view, item->boundingRect());
    return box.top() >= 0 && box.bottom() <= view->height();
}

/// A library of `total` films, "Film 0" onwards, that answers every page at once and keeps the start of each page
/// asked for; its collections and genres are empty.
class LargeLibrary final : public UnreachableLibrary
{
public:
    explicit LargeLibrary(qint64 total)
        : m_total(total)
    {
    }

    QList<qint64> starts;
    /// Added to every name read from now on, as a server's changed titles.
    QString edition;

    Task<Result<Page<Item>>>
        fetchLibraryPage(QString, LibrarySort, LibrarySortOrder, LibraryFilter, qint64 start, qint64 limit) override
    {
        starts.append(start);
        Page<Item> page;
        page.startIndex = start;
        page.totalCount = m_total;
        for (qint64 index = start; index < std::min(start + limit, m_total); ++index) {
            Item film;
            film.id = u"film%1"_s.arg(index);
            film.name = u"Film %1"_s.arg(index) + edition;
            film.kind = ItemKind::movie;
            page.items.append(film);
        }
        co_return page;
    }
    Task<Result<QList<Item>>> fetchCollections(QString) override
    {
        co_return QList<Item>{};
    }
    Task<Result<QList<Genre>>> fetchGenres(QString) override
    {
        co_return QList<Genre>{};
    }

private:
    const qint64 m_total;
};

} // namespace

class LibraryPageViewTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<BrowseFixture> m_fixture;

    LibraryGridModel *libraryGrid()
    {
        return qobject_cast<LibraryGridModel *>(m_fixture->browse->gridModel(BrowseFixture::movies()));
    }

    QQuickItem *open(ViewHarness &view, LibraryGridModel *grid)
    {
        return view.load(
            pageQml,
            {{u"browse"_s, QVariant::fromValue(m_fixture->browse.get())}, {u"grid"_s, QVariant::fromValue(grid)}});
    }

    /// Opens the grid's page and waits for it to show `state`: the page's root, or null when the page does not load
    /// or never comes to that state.
    QQuickItem *openTo(ViewHarness &view, LibraryGridModel *grid, GridStates::State state = GridStates::State::grid)
    {
        const auto shows = [grid, state] {
            return grid->visibleState() == state;
        };
        QQuickItem *root = open(view, grid);
        return root && QTest::qWaitFor(shows) ? root : nullptr;
    }

    static void scrollToEnd(QQuickItem *content)
    {
        QMetaObject::invokeMethod(content, "positionViewAtEnd");
    }

    /// A grid of the Villeneuve collection, made as the browse model makes it.
    std::unique_ptr<LibraryGridModel> collectionGrid()
    {
        return std::make_unique<LibraryGridModel>(
            GridSpec{BrowseFixture::movies(),
                     GridSource::collection(catalogid::villeneuveCollection),
                     u"Denis Villeneuve"_s,
                     u"Two films of one director."_s},
            m_fixture->client,
            std::make_shared<StoredGridPreferences>(std::make_shared<FileLibraryPreferenceStore>(m_fixture->defaults)));
    }

    QList<Route> path() const
    {
        return m_fixture->browse->navigator().currentPath();
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<BrowseFixture>();
    }

    void cleanup()
    {
        m_fixture.reset();
    }

    void placeholdersTurnIntoPostersAsPagesArrive()
    {
        m_fixture->addMovies(130);
        ViewHarness view(QSize(1100, 800));
        LibraryGridModel *grid = libraryGrid();
        QVERIFY2(openTo(view, grid), qPrintable(view.warnings().join(u'\n')));
        QCOMPARE(qint64(grid->slots().size()), 133);
        QQuickItem *content = view.find(u"libraryContent"_s);
        QVERIFY(content);
        QTRY_VERIFY(!shownItemsNamed(content, u"loadedSlot"_s).isEmpty());
        QCOMPARE(view.find(u"libraryTitle"_s)->property("text").toString(), u"Movies"_s);
        view.screenshot(u"librarypageview"_s, u"posters"_s);

        // Only the cells near the screen exist, and only the first page was read.
        const qsizetype alive = shownItemsNamed(content, u"loadedSlot"_s).size();
        QVERIFY2(alive < 60, qPrintable(QString::number(alive)));
        const qreal posterHeight = shownItemsNamed(content, u"loadedSlot"_s).constFirst()->height();
        QCOMPARE(m_fixture->pageStarts(catalogid::moviesLibrary), QList<qint64>{0});

        // The end of the list: its cells are placeholders until their page arrives.
        m_fixture->delayLists(std::chrono::milliseconds(1500));
        scrollToEnd(content);
        QTRY_VERIFY(!shownItemsNamed(content, u"placeholderSlot"_s).isEmpty());
        // A placeholder takes the room of the poster that replaces it, so nothing moves as the page arrives.
        QCOMPARE(shownItemsNamed(content, u"placeholderSlot"_s).constFirst()->height(), posterHeight);
        view.screenshot(u"librarypageview"_s, u"placeholders"_s);
        QTRY_VERIFY_WITH_TIMEOUT(shownItemsNamed(content, u"placeholderSlot"_s).isEmpty(), 10000);
        QVERIFY(grid->item(132).has_value());
        // The pages of the cells that came on screen, each once.
        const QList<qint64> starts = m_fixture->pageStarts(catalogid::moviesLibrary);
        QCOMPARE(starts.count(0), 1);
        QCOMPARE(starts.count(120), 1);
        QVERIFY(starts.size() <= 3);
        view.screenshot(u"librarypageview"_s, u"end"_s);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void aSideBySideFoldKeepsCellsOffTheHinge_data()
    {
        QTest::addColumn<QString>("pill");
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("perRegion");
        QTest::newRow("posters") << u"pill-Browse"_s << u"libraryContent"_s << u"loadedSlot"_s << 4;
        QTest::newRow("genre tiles") << u"pill-Categories"_s << u"libraryContent"_s << u"genreTile"_s << 2;
        QTest::newRow("folder rows") << u"pill-Folders"_s << u"folderList"_s << u"loadedRow"_s << 1;
    }

    void aSideBySideFoldKeepsCellsOffTheHinge()
    {
        QFETCH(QString, pill);
        QFETCH(QString, view);
        QFETCH(QString, cell);
        QFETCH(int, perRegion);

        m_fixture->addMovies(30);
        ViewHarness harness(QSize(1000, 800));
        LibraryGridModel *grid = libraryGrid();
        QVERIFY2(openTo(harness, grid), qPrintable(harness.warnings().join(u'\n')));
        harness.click(harness.find(pill));
        QTRY_VERIFY(harness.find(view) && !shownItemsNamed(harness.find(view), cell).isEmpty());
        const auto slotsBefore = grid->slots().size();
        const auto pagesBefore = m_fixture->pageStarts(catalogid::moviesLibrary);

        HingeFold hinge(harness.window());
        hinge.sideBySide(492, 16);
        const QRectF strip(492, 0, 16, 800);
        const auto frames = [&] {
            QList<QRectF> found;
            for (QQuickItem *shown : shownItemsNamed(harness.find(view), cell))
                found.append(shown->mapRectToScene(QRectF(QPointF(), shown->size())));
            return found;
        };
        const auto lefts = [&] {
            QList<double> found;
            for (const QRectF &frame : frames()) {
                if (!found.contains(frame.left()))
                    found.append(frame.left());
            }
            std::sort(found.begin(), found.end());
            return found;
        };
        const auto straddling = [&] {
            const QList<QRectF> shown = frames();
            return std::count_if(shown.cbegin(), shown.cend(), [&](const QRectF &frame) {
                return frame.intersects(strip);
            });
        };
        // Each region holds its own columns, the second starting one margin past the hinge.
        QTRY_VERIFY(lefts().size() > perRegion && lefts().at(perRegion) == 508.0 + 16);
        QVERIFY(lefts().size() <= 2 * perRegion);
        QCOMPARE(straddling(), 0);
        QCOMPARE(lefts().first(), 16.0);
        // The pills keep to the region before the hinge.
        QQuickItem *pills = harness.find(u"viewPills"_s);
        QVERIFY(pills->mapRectToScene(QRectF(QPointF(), pills->size())).right() <= strip.left());
        harness.screenshot(u"librarypageview"_s, u"fold-side-by-side-"_s + cell);

        // The fold coming and going leaves the grid as it was: no slot lost, no page read again.
        hinge.remove();
        QTRY_COMPARE(lefts().first(), 16.0);
        QTRY_VERIFY(lefts().size() <= perRegion || lefts().at(perRegion) != 508.0 + 16);
        QCOMPARE(grid->slots().size(), slotsBefore);
        QCOMPARE(m_fixture->pageStarts(catalogid::moviesLibrary), pagesBefore);
        QVERIFY2(harness.warnings().isEmpty(), qPrintable(harness.warnings().join(u'\n')));
    }

    void aStackedFoldPagesThePostersByRegion()
    {
        m_fixture->addMovies(130);
        ViewHarness view(QSize(1000, 800));
        LibraryGridModel *grid = libraryGrid();
        QQuickItem *root = openTo(view, grid);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(view.find(u"libraryContent"_s));

        HingeFold hinge(view.window());
        hinge.stacked(400, 20);
        const QRectF strip(0, 400, 1000, 20);
        QQuickItem *pages = nullptr;
        QTRY_VERIFY((pages = view.findShown(u"libraryRegionPages"_s)));
        QTRY_VERIFY(pages->property("paged").toBool());
        const auto cells = [&] {
            return shownItemsNamed(pages, u"regionSlot"_s);
        };
        QTRY_VERIFY(!cells().isEmpty());
        for (QQuickItem *cell : cells())
            QVERIFY(!cell->mapRectToScene(QRectF(QPointF(), cell->size())).intersects(strip));
        // Paged, the title takes its inline form; the cells of the pages near the screen exist, no others.
        QCOMPARE(ui::ScreenTitle::of(root->findChild<QObject *>(u"desktopLibrary"_s))->style(),
                 ui::ZaveloTitleStyle::InlineTitle);
        QVERIFY2(itemsNamed(pages, u"regionSlot"_s).size() < 60,
                 qPrintable(QString::number(itemsNamed(pages, u"regionSlot"_s).size())));
        QCOMPARE(m_fixture->pageStarts(catalogid::moviesLibrary), QList<qint64>{0});
        view.screenshot(u"librarypageview"_s, u"fold-stacked"_s);

        // A wheel turn rests on the next page's top, still clear of the strip, and makes that page's cells.
        const QPointF middle = pages->mapToScene(QPointF(pages->width() / 2, pages->height() / 2));
        QWheelEvent wheel(middle,
                          view.window().mapToGlobal(middle),
                          QPoint(),
                          QPoint(0, -120),
                          Qt::NoButton,
                          Qt::NoModifier,
                          Qt::NoScrollPhase,
                          false);
        QCoreApplication::sendEvent(&view.window(), &wheel);
        QTRY_COMPARE(pages->property("contentY").toDouble(), 800.0);
        QTRY_VERIFY(!cells().isEmpty());
        for (QQuickItem *cell : cells())
            QVERIFY(!cell->mapRectToScene(QRectF(QPointF(), cell->size())).intersects(strip));
        view.screenshot(u"librarypageview"_s, u"fold-stacked-next-page"_s);

        // Without the hinge the page's own grid comes back over the same slots.
        const auto slotsBefore = grid->slots().size();
        hinge.remove();
        QTRY_VERIFY(view.findShown(u"libraryContent"_s));
        QVERIFY(!view.findShown(u"libraryRegionPages"_s));
        QCOMPARE(grid->slots().size(), slotsBefore);
        QCOMPARE(ui::ScreenTitle::of(root->findChild<QObject *>(u"desktopLibrary"_s))->style(),
                 ui::ZaveloTitleStyle::Large);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void aStackedFoldPagesTheFolderRows()
    {
        m_fixture->addMovies(130);
        ViewHarness view(QSize(1000, 800));
        LibraryGridModel *grid = libraryGrid();
        QQuickItem *root = openTo(view, grid);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        view.click(view.find(u"pill-Folders"_s));
        QTRY_VERIFY(view.findShown(u"folderList"_s));

        HingeFold hinge(view.window());
        hinge.stacked(400, 20);
        const QRectF strip(0, 400, 1000, 20);
        QQuickItem *pages = nullptr;
        QTRY_VERIFY((pages = view.findShown(u"folderRegionPages"_s)));
        QTRY_VERIFY(pages->property("paged").toBool());
        const auto rows = [&] {
            return shownItemsNamed(pages, u"regionFolderRow"_s);
        };
        QTRY_VERIFY(!shownItemsNamed(pages, u"loadedRow"_s).isEmpty());
        // No row straddles the strip; across a row the rows stand the column gap apart, down the item gap.
        QList<double> lefts;
        QList<double> tops;
        for (QQuickItem *row : rows()) {
            const QRectF frame = row->mapRectToScene(QRectF(QPointF(), row->size()));
            QVERIFY(!frame.intersects(strip));
            if (!lefts.contains(frame.left()))
                lefts.append(frame.left());
            if (!tops.contains(frame.top()))
                tops.append(frame.top());
        }
        std::sort(lefts.begin(), lefts.end());
        std::sort(tops.begin(), tops.end());
        const ui::ZaveloTheme theme = ui::ZaveloEnvironment::of(view.window().contentItem())->theme();
        QVERIFY(lefts.size() > 1 && tops.size() > 1);
        QCOMPARE(lefts.at(1) - lefts.at(0), rows().first()->width() + theme.rowColumnGap);
        QCOMPARE(tops.at(1) - tops.at(0), rows().first()->height() + theme.itemGap);
        // Only the rows of the pages near the screen exist, and only their page of the folder was read.
        QVERIFY2(itemsNamed(pages, u"regionFolderRow"_s).size() < 60,
                 qPrintable(QString::number(itemsNamed(pages, u"regionFolderRow"_s).size())));
        QCOMPARE(ui::ScreenTitle::of(root->findChild<QObject *>(u"desktopLibrary"_s))->style(),
                 ui::ZaveloTitleStyle::InlineTitle);
        view.screenshot(u"librarypageview"_s, u"fold-stacked-folder-rows"_s);

        // Without the hinge the plain listing comes back over the same slots.
        const auto slotsBefore = grid->slots().size();
        hinge.remove();
        QTRY_VERIFY(view.findShown(u"folderList"_s));
        QVERIFY(!view.findShown(u"folderRegionPages"_s));
        QCOMPARE(grid->slots().size(), slotsBefore);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void aStackedFoldPagesCollectionsAndGenres_data()
    {
        QTest::addColumn<QString>("pill");
        QTest::addColumn<QString>("cell");
        QTest::newRow("collections") << u"pill-Collections"_s << u"regionCollection"_s;
        QTest::newRow("genre tiles") << u"pill-Categories"_s << u"regionGenre"_s;
    }

    void aStackedFoldPagesCollectionsAndGenres()
    {
        QFETCH(QString, pill);
        QFETCH(QString, cell);

        ViewHarness view(QSize(1000, 800));
        LibraryGridModel *grid = libraryGrid();
        QVERIFY2(openTo(view, grid), qPrintable(view.warnings().join(u'\n')));
        view.click(view.find(pill));
        QTRY_VERIFY(view.findShown(u"libraryContent"_s));

        HingeFold hinge(view.window());
        hinge.stacked(400, 20);
        QQuickItem *pages = nullptr;
        QTRY_VERIFY((pages = view.findShown(u"libraryRegionPages"_s)));
        QTRY_VERIFY(pages->property("paged").toBool());
        QTRY_VERIFY(!shownItemsNamed(pages, cell).isEmpty());
        const QRectF strip(0, 400, 1000, 20);
        for (QQuickItem *shown : shownItemsNamed(pages, cell)) {
            QVERIFY(!shown->mapRectToScene(QRectF(QPointF(), shown->size())).intersects(strip));
            QVERIFY(!shown->property("name").toString().isEmpty() || shown->property("item").isValid());
        }
        view.screenshot(u"librarypageview"_s, u"fold-stacked-"_s + cell);

        // Activating a cell opens what it stands for, as in the plain grid.
        view.click(shownItemsNamed(pages, cell).first());
        QCOMPARE(path().size(), 1);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void postersOpenTheirPages()
    {
        ViewHarness view(QSize(1000, 760));
        LibraryGridModel *grid = libraryGrid();
        QVERIFY2(open(view, grid), qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(cellNamed(view, u"Heat"_s));

        // The keyboard reaches a poster past the controls and the pills, and Return opens it.
        QQuickItem *arrival = cellNamed(view, u"Arrival"_s);
        for (int i = 0; i < 20 && !arrival->hasActiveFocus(); ++i)
            view.keyClick(Qt::Key_Tab);
        QVERIFY(arrival->hasActiveFocus());
        view.keyClick(Qt::Key_Return);
        QCOMPARE(path(), QList<Route>{Route::detail(catalogid::arrival)});

        view.click(cellNamed(view, u"Heat"_s));
        QCOMPARE(path().last(), Route::detail(catalogid::heat));

        // The collections view lists the library's collections; one opens its own grid.
        view.click(view.find(u"pill-Collections"_s));
        QTRY_COMPARE(grid->view(), LibraryView::collections);
        QTRY_VERIFY(cellNamed(view, u"Villeneuve Collection"_s));
        view.screenshot(u"librarypageview"_s, u"collections"_s);
        view.click(cellNamed(view, u"Villeneuve Collection"_s));
        QCOMPARE(path().last(), Route::collection(catalogid::villeneuveCollection));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void theKeyboardWalksThePosterGrid()
    {
        m_fixture->addMovies(130);
        ViewHarness view(QSize(1000, 760));
        LibraryGridModel *grid = libraryGrid();
        QVERIFY2(open(view, grid), qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(cellNamed(view, u"Arrival"_s));
        QQuickItem *content = view.find(u"libraryContent"_s);
        const int columns = content->property("columns").toInt();
        QVERIFY(columns > 1);
        const auto cellAt = [&](int index) {
            return grid->item(index) ? cellNamed(view, grid->item(index)->name) : nullptr;
        };

        // Tab passes the controls and the pills and reaches the first poster, which shows its ring.
        for (int i = 0; i < 20 && !(cellAt(0) && cellAt(0)->hasActiveFocus()); ++i)
            view.keyClick(Qt::Key_Tab);
        QVERIFY(cellAt(0)->hasActiveFocus());
        QVERIFY(ringShown(cellAt(0)));

        // Right goes along the row, Down to the row below, and the ring goes with the focus.
        view.keyClick(Qt::Key_Right);
        QVERIFY(cellAt(1)->hasActiveFocus());
        QVERIFY(ringShown(cellAt(1)));
        QVERIFY(!ringShown(cellAt(0)));
        view.keyClick(Qt::Key_Down);
        QVERIFY(cellAt(1 + columns) && cellAt(1 + columns)->hasActiveFocus());
        QVERIFY(ringShown(cellAt(1 + columns)));
        view.keyClick(Qt::Key_Left);
        QVERIFY(cellAt(columns)->hasActiveFocus());

        // A cell below the fold comes into view as the focus reaches it.
        int index = columns;
        for (int row = 0; row < 5; ++row) {
            view.keyClick(Qt::Key_Down);
            index += columns;
        }
        QTRY_VERIFY(cellAt(index) && cellAt(index)->hasActiveFocus());
        QVERIFY(content->property("contentY").toReal() > 0);
        QTRY_VERIFY(withinView(cellAt(index), content));
        QVERIFY(ringShown(cellAt(index)));
        view.screenshot(u"librarypageview"_s, u"focused-cell"_s);

        // Return opens the focused title; the Menu key opens its menu.
        const Item focusedItem = *grid->item(index);
        view.keyClick(Qt::Key_Return);
        QCOMPARE(path(), QList<Route>{Route::detail(focusedItem.id)});
        view.keyClick(Qt::Key_Menu);
        QTRY_VERIFY(menuEntry(view, u"menuEntry"_s, u"Mark as Watched"_s));
        view.screenshot(u"librarypageview"_s, u"focused-cell-menu"_s);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // A grid makes a cell for every place that scrolls into view, so a cell at rest holds only what it shows: the
    // pointer's highlight, the focus ring and the menu keys come with the pointer and the keyboard, and go with them.
    // The cells are two neighbours of a row that show their poster and title and no badge.
    void aCellAtRestHoldsOnlyWhatItShows()
    {
        m_fixture->addMovies(130);
        ViewHarness view(QSize(1000, 760));
        LibraryGridModel *grid = libraryGrid();
        QVERIFY2(openTo(view, grid), qPrintable(view.warnings().join(u'\n')));
        const auto cellAt = [&](int index) {
            return grid->item(index) ? cellNamed(view, grid->item(index)->name) : nullptr;
        };
        const auto plain = [&](int index) {
            QQuickItem *picture = cellAt(index) ? shownItemNamed(cellAt(index), u"posterImage"_s) : nullptr;
            return picture && picture->property("hasPicture").toBool()
                && !shownItemNamed(cellAt(index), u"posterBadge"_s);
        };
        const int columns = view.find(u"libraryContent"_s)->property("columns").toInt();
        int first = -1;
        QTRY_VERIFY([&] {
            for (first = 0; first + 1 < 2 * columns; ++first) {
                if ((first + 1) % columns != 0 && plain(first) && plain(first + 1))
                    return true;
            }
            return false;
        }());
        view.screenshot(u"librarypageview"_s, u"cells-at-rest"_s);
        for (int index : {first, first + 1}) {
            QVERIFY2(hiddenParts(cellAt(index)).isEmpty(), qPrintable(hiddenParts(cellAt(index)).join(u", ")));
            QVERIFY(!holdsShortcut(cellAt(index)));
        }

        QTest::mouseMove(&view.window(), cellAt(first + 1)->mapToScene(QPointF(30, 30)).toPoint());
        QTRY_VERIFY(shownItemNamed(cellAt(first + 1), u"hoverHighlight"_s));
        view.screenshot(u"librarypageview"_s, u"cell-hovered"_s);

        for (int i = 0; i < 20 && !cellAt(0)->hasActiveFocus(); ++i)
            view.keyClick(Qt::Key_Tab);
        for (int i = 0; i < first; ++i)
            view.keyClick(Qt::Key_Right);
        QVERIFY(cellAt(first)->hasActiveFocus());
        QVERIFY(ringShown(cellAt(first)));
        QVERIFY(holdsShortcut(cellAt(first)));
        view.screenshot(u"librarypageview"_s, u"cell-focused"_s);

        // The pointer leaves and the focus moves on: the first cell is back at rest.
        QTest::mouseMove(&view.window(), view.find(u"libraryTitle"_s)->mapToScene(QPointF(2, 2)).toPoint());
        view.keyClick(Qt::Key_Right);
        QVERIFY(cellAt(first + 1)->hasActiveFocus());
        QTRY_VERIFY(!shownItemNamed(cellAt(first + 1), u"hoverHighlight"_s));
        // A part that goes is ended as the events run.
        QTRY_VERIFY2(hiddenParts(cellAt(first)).isEmpty(), qPrintable(hiddenParts(cellAt(first)).join(u", ")));
        QTRY_VERIFY(!holdsShortcut(cellAt(first)));
        view.keyClick(Qt::Key_Menu);
        QTRY_VERIFY(!shownItemsNamed(view.window().contentItem(), u"menuEntry"_s).isEmpty());
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void pageKeysAndTheEndsWalkALargeLibrary()
    {
        constexpr int total = 100004;
        const auto library = std::make_shared<LargeLibrary>(total);
        LibraryGridModel grid(
            GridSpec{BrowseFixture::movies(), GridSource::library(BrowseFixture::movies().id), u"Movies"_s, {}},
            library,
            std::make_shared<StoredGridPreferences>(std::make_shared<FileLibraryPreferenceStore>(m_fixture->defaults)));
        ViewHarness view(QSize(1000, 760));
        QVERIFY2(openTo(view, &grid), qPrintable(view.warnings().join(u'\n')));
        QQuickItem *content = view.find(u"libraryContent"_s);
        const int columns = content->property("columns").toInt();
        const auto cellAt = [&](int index) {
            return grid.item(index) ? cellNamed(view, grid.item(index)->name) : nullptr;
        };
        const auto focusedWithRing = [&](int index) {
            QQuickItem *cell = cellAt(index);
            return cell && cell->hasActiveFocus() && ringShown(cell) && withinView(cell, content);
        };
        QTRY_VERIFY(cellAt(0));
        for (int i = 0; i < 20 && !(cellAt(0) && cellAt(0)->hasActiveFocus()); ++i)
            view.keyClick(Qt::Key_Tab);
        QVERIFY(focusedWithRing(0));

        // Page Down moves a screen of whole rows in the same column, and Page Up comes back.
        const int screen = columns
            * int(content->property("height").toReal() / content->property("cellHeight").toReal());
        QVERIFY(screen > columns);
        view.keyClick(Qt::Key_Right);
        view.keyClick(Qt::Key_PageDown);
        QTRY_VERIFY(focusedWithRing(1 + screen));
        view.screenshot(u"librarypageview"_s, u"large-page-down"_s);
        view.keyClick(Qt::Key_PageUp);
        QTRY_VERIFY(focusedWithRing(1));

        // End goes to the last film, reading only the pages of the cells around it.
        view.keyClick(Qt::Key_End);
        QTRY_VERIFY(focusedWithRing(total - 1));
        view.screenshot(u"librarypageview"_s, u"large-end"_s);
        for (const qint64 start : std::as_const(library->starts))
            QVERIFY2(start <= 60 || start >= total - 120, qPrintable(QString::number(start)));
        QVERIFY(library->starts.size() <= 4);
        view.keyClick(Qt::Key_Home);
        QTRY_VERIFY(focusedWithRing(0));

        // Down held through ten pages reads the pages of the cells it rests on, not of the ten it passed (a
        // machine that stalls for a moment on the way may read a page or two more), and the focused poster shows
        // its ring once its page is read.
        library->starts.clear();
        constexpr int rows = 120;
        for (int row = 0; row < rows; ++row)
            view.keyClick(Qt::Key_Down);
        QTRY_VERIFY(focusedWithRing(rows * columns));
        QVERIFY2(library->starts.size() <= 5, qPrintable(QString::number(library->starts.size())));
        view.screenshot(u"librarypageview"_s, u"large-held-down"_s);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void keysOverSlowFramesReadOnlyWhereTheyRest()
    {
        constexpr int total = 100004;
        const auto library = std::make_shared<LargeLibrary>(total);
        LibraryGridModel grid(
            GridSpec{BrowseFixture::movies(), GridSource::library(BrowseFixture::movies().id), u"Movies"_s, {}},
            library,
            std::make_shared<StoredGridPreferences>(std::make_shared<FileLibraryPreferenceStore>(m_fixture->defaults)));
        ViewHarness view(QSize(1000, 760));
        QVERIFY2(openTo(view, &grid), qPrintable(view.warnings().join(u'\n')));
        QQuickItem *content = view.find(u"libraryContent"_s);
        const int columns = content->property("columns").toInt();
        const auto cellAt = [&](int index) {
            return grid.item(index) ? cellNamed(view, grid.item(index)->name) : nullptr;
        };
        QTRY_VERIFY(cellAt(0));
        for (int i = 0; i < 20 && !(cellAt(0) && cellAt(0)->hasActiveFocus()); ++i)
            view.keyClick(Qt::Key_Tab);
        QVERIFY(cellAt(0)->hasActiveFocus());

        // Each key's frame takes longer to draw than the grid waits to call the view at rest, as on a busy machine:
        // the rows the keys pass are drawn one after the other, and none is a rest.
        library->starts.clear();
        const QMetaObject::Connection slow = QObject::connect(
            &view.window(), &QQuickWindow::beforeRendering, &view.window(),
            [] {
                QThread::msleep(300);
            },
            Qt::DirectConnection);
        constexpr int rows = 30;
        for (int row = 0; row < rows; ++row) {
            view.keyClick(Qt::Key_Down);
            QVERIFY(view.waitForFrame());
        }
        QObject::disconnect(slow);
        QTRY_VERIFY(cellAt(rows * columns) && cellAt(rows * columns)->hasActiveFocus());
        // The pages of the rows on screen where it rests and a row or two beside them, and a page before those.
        const qint64 screenTop =
            rows * columns - columns * qint64(content->height() / content->property("cellHeight").toReal());
        for (const qint64 start : std::as_const(library->starts))
            QVERIFY2(start >= screenTop - 2 * columns - PageMath::pageSize, qPrintable(QString::number(start)));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void aRefreshWaitsOnlyForTheCellsInView()
    {
        constexpr int total = 10000;
        const auto library = std::make_shared<LargeLibrary>(total);
        LibraryGridModel grid(
            GridSpec{BrowseFixture::movies(), GridSource::library(BrowseFixture::movies().id), u"Movies"_s, {}},
            library,
            std::make_shared<StoredGridPreferences>(std::make_shared<FileLibraryPreferenceStore>(m_fixture->defaults)));
        ViewHarness view(QSize(1000, 760));
        QVERIFY2(openTo(view, &grid), qPrintable(view.warnings().join(u'\n')));
        QQuickItem *content = view.find(u"libraryContent"_s);
        const auto cellAt = [&](int index) {
            return grid.item(index) ? cellNamed(view, grid.item(index)->name) : nullptr;
        };
        QTRY_VERIFY(cellAt(0));

        // Scrolled so that a page starts at the top: the view keeps its current cell, the first, and makes rows
        // above the viewport, both on other pages than the cells in view.
        constexpr int top = 20 * PageMath::pageSize;
        QMetaObject::invokeMethod(content, "positionViewAtIndex", Q_ARG(int, top), Q_ARG(int, 0)); // Beginning
        // Half a pixel either way is the view's rounding of its position.
        const auto shows = [content](QQuickItem *cell) {
            const QRectF box = cell->mapRectToItem(content, cell->boundingRect());
            return box.bottom() > 1 && box.top() < content->height() - 1;
        };
        QTRY_VERIFY(cellAt(top) && shows(cellAt(top)));
        QTRY_VERIFY(cellAt(top - 1));
        QVERIFY(!shows(cellAt(top - 1)));
        QVERIFY(view.waitForFrame());

        library->starts.clear();
        library->edition = u" (restored)"_s;
        QList<qint64> waitedFor;
        const QMetaObject::Connection applied = connect(&grid, &LibraryGridModel::slotsChanged, this, [&] {
            if (waitedFor.isEmpty())
                waitedFor = library->starts;
        });
        const auto refresh = grid.refresh(std::nullopt);
        QTRY_VERIFY(refresh.isFinished());
        QObject::disconnect(applied);
        QCOMPARE(waitedFor, QList<qint64>{top});
        // The pages of the current cell and of the rows above are read right after.
        QTRY_VERIFY(library->starts.contains(0) && library->starts.contains(top - PageMath::pageSize));
        view.screenshot(u"librarypageview"_s, u"refreshed-in-view"_s);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void theKeyboardWalksThePillsAndTheFolderList()
    {
        ViewHarness view(QSize(1000, 760));
        LibraryGridModel *grid = libraryGrid();
        QVERIFY2(open(view, grid), qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(cellNamed(view, u"Arrival"_s));

        // The arrows walk the view pills, and Space picks one.
        QQuickItem *browse = view.find(u"pill-Browse"_s);
        for (int i = 0; i < 20 && !browse->hasActiveFocus(); ++i)
            view.keyClick(Qt::Key_Tab);
        QVERIFY(browse->hasActiveFocus());
        view.keyClick(Qt::Key_Right);
        QQuickItem *collections = view.find(u"pill-Collections"_s);
        QVERIFY(collections->hasActiveFocus());
        QVERIFY(ringShown(collections));
        QVERIFY(!ringShown(browse));
        for (int i = 0; i < 3 && !view.find(u"pill-Folders"_s)->hasActiveFocus(); ++i)
            view.keyClick(Qt::Key_Right);
        QVERIFY(view.find(u"pill-Folders"_s)->hasActiveFocus());
        view.keyClick(Qt::Key_Space);
        QTRY_COMPARE(grid->view(), LibraryView::folders);

        // In the folder listing the arrows go from row to row, with the ring, and Return opens the row.
        QTRY_VERIFY(grid->item(1) && rowNamed(view, grid->item(0)->name) && rowNamed(view, grid->item(1)->name));
        const auto rowAt = [&](int index) {
            return rowNamed(view, grid->item(index)->name);
        };
        for (int i = 0; i < 20 && !rowAt(0)->hasActiveFocus(); ++i)
            view.keyClick(Qt::Key_Tab);
        QVERIFY(rowAt(0)->hasActiveFocus());
        QVERIFY(ringShown(rowAt(0)));
        const int columns = view.find(u"folderList"_s)->property("columns").toInt();
        view.keyClick(columns > 1 ? Qt::Key_Right : Qt::Key_Down);
        QVERIFY(rowAt(1)->hasActiveFocus());
        QVERIFY(ringShown(rowAt(1)));
        QVERIFY(!ringShown(rowAt(0)));
        view.screenshot(u"librarypageview"_s, u"focused-row"_s);
        view.keyClick(Qt::Key_Return);
        QCOMPARE(path(), QList<Route>{Route::detail(grid->item(1)->id)});
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void theItemMenuMarksAPosterWatched()
    {
        ViewHarness view(QSize(1000, 760));
        LibraryGridModel *grid = libraryGrid();
        QVERIFY2(open(view, grid), qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(cellNamed(view, u"Sicario"_s));

        rightClick(cellNamed(view, u"Sicario"_s));
        QQuickItem *entry = nullptr;
        QTRY_VERIFY((entry = menuEntry(view, u"menuEntry"_s, u"Mark as Watched"_s)));
        view.screenshot(u"librarypageview"_s, u"item-menu"_s);
        const QStringList faults =
            menuFaults(cellNamed(view, u"Sicario"_s)->findChild<QObject *>(u"contextMenu"_s), ui::ZaveloTheme::desktop());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        view.click(entry);
        QTRY_COMPARE(m_fixture->requestsTo("POST", u"/PlayedItems/"_s + catalogid::sicario), 1);
        QTRY_VERIFY(grid->item(2) && grid->item(2)->userData.played);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void dateAddedFlipsTheOrderAndTheIcon()
    {
        ViewHarness view(QSize(1000, 760));
        LibraryGridModel *grid = libraryGrid();
        QVERIFY2(openTo(view, grid), qPrintable(view.warnings().join(u'\n')));
        QQuickItem *controls = view.find(u"libraryControls"_s);
        QVERIFY(controls && controls->isVisible());
        QCOMPARE(view.find(u"controlsSymbol"_s)->property("symbol").toInt(), int(ui::ZaveloSymbol::SortFilter));

        // The keyboard reaches the control and opens its menu.
        for (int i = 0; i < 20 && !controls->hasActiveFocus(); ++i)
            view.keyClick(Qt::Key_Tab);
        QVERIFY(controls->hasActiveFocus());
        view.keyClick(Qt::Key_Space);
        QQuickItem *dateAdded = nullptr;
        QTRY_VERIFY((dateAdded = menuEntry(view, u"sortChoice"_s, u"Date Added"_s)));
        QVERIFY(menuEntry(view, u"sortChoice"_s, u"Title"_s)->property("checked").toBool());
        QVERIFY(menuEntry(view, u"filterChoice"_s, u"All"_s)->property("checked").toBool());
        QVERIFY(!menuEntry(view, u"layoutChoice"_s, u"List"_s));
        view.screenshot(u"librarypageview"_s, u"controls-menu"_s);
        const QStringList faults =
            menuFaults(controls->findChild<QObject *>(u"libraryControlsMenu"_s), ui::ZaveloTheme::desktop());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));

        view.click(dateAdded);
        QTRY_COMPARE(grid->order(), LibrarySortOrder::descending);
        QCOMPARE(grid->sort(), LibrarySort::dateAdded);
        QTRY_COMPARE(view.find(u"controlsSymbol"_s)->property("symbol").toInt(),
                     int(ui::ZaveloSymbol::SortFilterActive));
        // The newest film comes first once the list is read again.
        QTRY_VERIFY(grid->item(0) && grid->item(0)->id == catalogid::sicario);
        view.screenshot(u"librarypageview"_s, u"date-added"_s);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void folderRowsPlayAndOpen()
    {
        ViewHarness view(QSize(1000, 760));
        LibraryGridModel *grid = libraryGrid();
        QVERIFY2(openTo(view, grid), qPrintable(view.warnings().join(u'\n')));
        view.click(view.find(u"pill-Folders"_s));
        QTRY_COMPARE(grid->view(), LibraryView::folders);
        QTRY_VERIFY(rowNamed(view, u"Arrival"_s) && rowNamed(view, u"Heat"_s));
        view.screenshot(u"librarypageview"_s, u"folder-list-wide"_s);

        QQuickItem *arrival = rowNamed(view, u"Arrival"_s);
        QQuickItem *play = shownItemNamed(arrival, u"rowPlay"_s);
        QVERIFY(play);
        view.click(play);
        QTRY_COMPARE(m_fixture->played, QStringList{catalogid::arrival});
        QVERIFY(path().isEmpty());

        view.click(rowNamed(view, u"Heat"_s));
        QCOMPARE(path(), QList<Route>{Route::detail(catalogid::heat)});

        // The posters layout shows the same listing as a poster grid.
        grid->pickFoldersLayout(int(FoldersLayout::posters));
        QTRY_VERIFY(cellNamed(view, u"Heat"_s));
        view.screenshot(u"librarypageview"_s, u"folder-posters"_s);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void aSlotShowsThePosterOfItsItemsKind()
    {
        ViewHarness view(QSize(1000, 760));
        LibraryGridModel *grid = libraryGrid();
        QVERIFY2(openTo(view, grid), qPrintable(view.warnings().join(u'\n')));
        // The folder listing as posters: the server lists folders in it beside the films.
        grid->pickView(int(LibraryView::folders));
        grid->pickFoldersLayout(int(FoldersLayout::posters));
        const auto shows = [&view](const QString &name, const QString &poster) {
            QQuickItem *cell = cellNamed(view, name);
            return cell && shownItemNamed(cell, poster)
                && !shownItemNamed(cell, poster == u"itemPoster"_s ? u"folderPoster"_s : u"itemPoster"_s);
        };
        QTRY_VERIFY(shows(u"Heat"_s, u"itemPoster"_s));

        // Read again as a folder, the item's slot shows a folder's poster, which loads no picture.
        m_fixture->edit(catalogid::heat, [](QJsonObject &item) {
            item.insert(u"Type"_s, u"Folder"_s);
        });
        std::ignore = grid->refresh(std::nullopt);
        QTRY_VERIFY(shows(u"Heat"_s, u"folderPoster"_s));
        QVERIFY(shownItemsNamed(cellNamed(view, u"Heat"_s), u"posterImage"_s).isEmpty());
        view.screenshot(u"librarypageview"_s, u"folder-in-slot"_s);
        view.click(cellNamed(view, u"Heat"_s));
        QCOMPARE(path().size(), 1);
        QCOMPARE(path().first().kind, Route::Kind::folder);

        // Back to a film, the slot shows the film's poster and picture again.
        m_fixture->edit(catalogid::heat, [](QJsonObject &item) {
            item.insert(u"Type"_s, u"Movie"_s);
        });
        std::ignore = grid->refresh(std::nullopt);
        QTRY_VERIFY(shows(u"Heat"_s, u"itemPoster"_s));
        QQuickItem *picture = shownItemNamed(cellNamed(view, u"Heat"_s), u"posterImage"_s);
        QVERIFY(picture);
        QTRY_VERIFY(picture->property("hasPicture").toBool());
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void aShowRowOpensItsFolderInANarrowWindow()
    {
        ViewHarness view(QSize(520, 800));
        auto *grid = qobject_cast<LibraryGridModel *>(m_fixture->browse->gridModel(BrowseFixture::shows()));
        QVERIFY2(openTo(view, grid), qPrintable(view.warnings().join(u'\n')));
        grid->pickView(int(LibraryView::folders));
        QQuickItem *show = nullptr;
        QTRY_VERIFY((show = rowNamed(view, u"Night Watch"_s)));
        // A show plays from its own page, not from the row.
        QVERIFY(shownItemsNamed(show, u"rowPlay"_s).isEmpty());
        view.screenshot(u"librarypageview"_s, u"folder-list-narrow"_s);
        view.click(show);
        QCOMPARE(path().size(), 1);
        QCOMPARE(path().first().kind, Route::Kind::folder);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void genreTilesPinTheirPicturesWhileShown()
    {
        ViewHarness view(QSize(1000, 760));
        LibraryGridModel *grid = libraryGrid();
        QVERIFY2(openTo(view, grid), qPrintable(view.warnings().join(u'\n')));
        view.click(view.find(u"pill-Categories"_s));
        QTRY_VERIFY(tileNamed(view, u"Drama"_s));
        QObject *mosaic = tileNamed(view, u"Drama"_s)->findChild<QObject *>(u"genreMosaic"_s);
        QVERIFY(mosaic);
        QTRY_VERIFY(!mosaic->property("references").toList().isEmpty());
        QTRY_VERIFY(mosaic->property("settled").toBool());
        QList<ArtworkRef> refs;
        for (const QVariant &ref : mosaic->property("references").toList())
            refs.append(ref.value<ArtworkRef>());
        ArtworkStore *store = m_fixture->browse->artwork();
        for (const auto &ref : refs) {
            QVERIFY(store->slot(ref)->uses() >= 1);
            QVERIFY(store->slot(ref)->image().has_value());
        }
        QCOMPARE(mosaic->property("shown").toList().size(), refs.size());
        view.screenshot(u"librarypageview"_s, u"categories"_s);

        view.click(tileNamed(view, u"Drama"_s));
        QCOMPARE(path().last().kind, Route::Kind::genre);
        QCOMPARE(path().last().id, catalogid::dramaGenre);

        // Leaving, the tiles give back exactly the pins they took (the collections view shows none of these films'
        // pictures).
        view.click(view.find(u"pill-Collections"_s));
        QTRY_VERIFY(!tileNamed(view, u"Drama"_s));
        for (const auto &ref : refs)
            QTRY_COMPARE(store->slot(ref)->uses(), 0);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void statesKeepClearOfAHinge_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("sideBySide");
        QTest::addColumn<QString>("shown");
        for (const bool sideBySide : {true, false}) {
            const char *fold = sideBySide ? "side-by-side" : "stacked";
            QTest::addRow("loading %s", fold) << u"loading"_s << sideBySide << u"libraryActivity"_s;
            QTest::addRow("unreachable %s", fold) << u"unreachable"_s << sideBySide << u"unreachablePanel"_s;
        }
    }

    void statesKeepClearOfAHinge()
    {
        QFETCH(QString, state);
        QFETCH(bool, sideBySide);
        QFETCH(QString, shown);

        const QString items = u"/Users/%1/Items"_s.arg(m_fixture->user.id);
        if (state == u"loading")
            m_fixture->server.setDelay(items, std::chrono::seconds(30));
        else
            m_fixture->server.forceResponse(items, 503);
        ViewHarness view(QSize(1000, 800));
        HingeFold hinge(view.window());
        if (sideBySide)
            hinge.sideBySide(492, 16);
        else
            hinge.stacked(400, 20);
        QVERIFY2(open(view, libraryGrid()), qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(view.findShown(shown));
        QQuickItem *item = view.findShown(shown);
        const QRectF frame = item->mapRectToScene(QRectF(QPointF(), item->size()));
        if (sideBySide) {
            // The state keeps to the region before the hinge.
            QVERIFY(frame.right() <= 492);
        } else {
            // A state scrolls freely: the scroll does not page it.
            QQuickItem *scroll = view.findShown(u"libraryPanelScroll"_s);
            QVERIFY(scroll);
            QTRY_VERIFY(scroll->property("contentHeight").toDouble() > 0);
            QVERIFY(!scroll->property("paged").toBool());
        }
        view.screenshot(u"librarypageview"_s,
                        u"fold-"_s + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void anUnreachableFirstReadOffersTryAgain()
    {
        const QString items = u"/Users/%1/Items"_s.arg(m_fixture->user.id);
        m_fixture->server.forceResponse(items, 503);
        ViewHarness view(QSize(900, 700));
        LibraryGridModel *grid = libraryGrid();
        QVERIFY2(openTo(view, grid, GridStates::State::unreachable), qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(view.find(u"unreachablePanel"_s) && view.find(u"unreachablePanel"_s)->isVisible());
        QVERIFY(!view.find(u"libraryControls"_s)->isVisible());
        view.screenshot(u"librarypageview"_s, u"unreachable"_s);

        m_fixture->server.clearOverrides(items);
        QQuickItem *retry = nullptr;
        for (QQuickItem *button : shownItemsNamed(view.find(u"unreachablePanel"_s), u"noticeButton"_s))
            retry = button;
        QVERIFY(retry);
        view.click(retry);
        QTRY_COMPARE(grid->visibleState(), GridStates::State::grid);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void anEmptyFilteredGridOffersShowAll()
    {
        for (const QString &id : {catalogid::arrival, catalogid::sicario}) {
            m_fixture->edit(id, [](QJsonObject &item) {
                QJsonObject data = item.value(u"UserData"_s).toObject();
                data.insert(u"Played"_s, true);
                item.insert(u"UserData"_s, data);
            });
        }
        auto grid = collectionGrid();
        ViewHarness view(QSize(700, 800));
        QVERIFY2(openTo(view, grid.get()), qPrintable(view.warnings().join(u'\n')));
        // A collection has no view pills, and shows its overview.
        QVERIFY(!view.find(u"viewPills"_s)->isVisible());
        QCOMPARE(view.find(u"libraryOverview"_s)->property("text").toString(), u"Two films of one director."_s);
        view.screenshot(u"librarypageview"_s, u"collection-narrow"_s);

        grid->pickFilter(int(LibraryFilter::unwatched));
        QTRY_COMPARE(grid->visibleState(), GridStates::State::empty);
        QQuickItem *showAll = nullptr;
        QTRY_VERIFY((showAll = view.find(u"showAllButton"_s)) && showAll->isVisible());
        QVERIFY(view.find(u"emptyText"_s)->isVisible());
        view.screenshot(u"librarypageview"_s, u"empty-unwatched"_s);
        view.click(showAll);
        QTRY_COMPARE(grid->filter(), LibraryFilter::all);
        QTRY_COMPARE(grid->visibleState(), GridStates::State::grid);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(LibraryPageViewTest)

} // namespace tst_librarypageview

#include "tst_librarypageview.moc"
