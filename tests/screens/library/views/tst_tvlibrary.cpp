// The television library page in a real window over the browse model and real library grids reading the fake
// server, driven by keys: where focus lands as items arrive and as the root asks, the remembered cell, the states
// and "Show All".

#include "platform/stores/FileLibraryStores.h"
#include "screens/library/LibraryGridModel.h"
#include "screens/library/tv/TvLibraryScreenFocus.h"
#include "tests/support/BrowseFixture.h"
#include "tests/support/FocusLook.h"
#include "tests/support/ItemsNamed.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/components/NavigationSidebarRules.h"
#include "ui/environment/ZaveloEnvironment.h"
#include "ui/theme/ZaveloTheme.h"

#include <QQuickItem>
#include <QTest>

namespace tst_tvlibrary
{

using namespace zavelo;
using namespace zavelo::test;
using namespace Qt::StringLiterals;
using State = GridStates::State;

namespace
{

// The page beside a stand-in for the sidebar, which Escape focuses, as the root's Back does.
const QByteArray pageQml = R"(
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Library

MeasuredLayout {
    id: root
    required property BrowseModel browse
    required property LibraryGridModel grid
    Keys.onEscapePressed: sidebar.forceActiveFocus(Qt.TabFocusReason)

    Activated {
        id: sidebar
        objectName: "sidebar"
        width: 40
        height: 40
        Accessible.name: "Sidebar"
    }

    TvLibraryScreen {
        id: screen
        objectName: "libraryScreen"
        anchors.fill: parent
        browse: root.browse
        grid: root.grid
        leadingInset: root.ZaveloEnvironment.theme.screenHorizontal
    }
}
)";

} // namespace

class TvLibraryTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<BrowseFixture> m_fixture;

    LibraryGridModel *libraryGrid()
    {
        return qobject_cast<LibraryGridModel *>(m_fixture->browse->gridModel(BrowseFixture::movies()));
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

    /// The page over `grid` under the television theme.
    QQuickItem *open(ViewHarness &view, LibraryGridModel *grid)
    {
        QQuickItem *root = view.load(
            pageQml,
            {{u"browse"_s, QVariant::fromValue(m_fixture->browse.get())}, {u"grid"_s, QVariant::fromValue(grid)}});
        if (!root)
            return nullptr;
        ui::ZaveloEnvironment::of(root)->setTheme(ui::ZaveloTheme::television());
        // The root hands its content focus as the page is shown.
        view.find(u"libraryScreen"_s)->forceActiveFocus();
        return root;
    }

    static TvLibraryScreenFocus *focusOf(ViewHarness &view)
    {
        return view.find(u"libraryScreen"_s)->property("focusState").value<TvLibraryScreenFocus *>();
    }

    /// The root's request, which the page sets back to undefined once carried out.
    static void ask(ViewHarness &view, ui::ContentFocusRequest request)
    {
        view.find(u"libraryScreen"_s)->setProperty("focusRequested", QVariant::fromValue(request));
    }

    static bool requestPending(ViewHarness &view)
    {
        return view.find(u"libraryScreen"_s)->property("focusRequested").isValid();
    }

    /// The shown control that holds the window's focus, by its focus key.
    static QString focusedKey(ViewHarness &view)
    {
        return focusOf(view)->focused();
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

    void aChildPageMovesFromTheControlsIntoItsGridWhenItemsArrive()
    {
        m_fixture->delayLists(std::chrono::milliseconds(800));
        auto grid = collectionGrid();
        ViewHarness view(QSize(1600, 900));
        QVERIFY2(open(view, grid.get()), qPrintable(view.warnings().join(u'\n')));
        QCOMPARE(grid->visibleState(), State::loading);
        view.screenshot(u"tvlibrary"_s, u"loading"_s);

        // Up reaches the heading, whose only key on a collection is the controls menu.
        view.keyClick(Qt::Key_Up);
        QTRY_COMPARE(focusedKey(view), u"controls"_s);
        QTRY_COMPARE(grid->visibleState(), State::grid);
        QTRY_COMPARE(focusedKey(view), u"grid-0"_s);
        QQuickItem *focused = view.window().activeFocusItem();
        QVERIFY(focused);
        QTRY_VERIFY(view.findShown(u"loadedSlot"_s));
        view.screenshot(u"tvlibrary"_s, u"collection"_s);

        // Right walks the posters; the landing does not come back.
        view.keyClick(Qt::Key_Right);
        QTRY_COMPARE(focusedKey(view), u"grid-1"_s);
        view.keyClick(Qt::Key_Up);
        QTRY_COMPARE(focusedKey(view), u"controls"_s);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void aLibraryWaitsForTheRootAndComesBackToItsCell()
    {
        m_fixture->addMovies(130);
        ViewHarness view(QSize(1600, 900));
        LibraryGridModel *grid = libraryGrid();
        QQuickItem *root = open(view, grid);
        Q_UNUSED(root)
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QTRY_COMPARE(grid->visibleState(), State::grid);
        // A library's page never moves focus into its grid by itself.
        QTRY_VERIFY(view.findShown(u"loadedSlot"_s));
        QCOMPARE(focusedKey(view), QString());

        ask(view, ui::ContentFocusRequest::First);
        QTRY_COMPARE(focusedKey(view), u"grid-0"_s);
        QTRY_VERIFY(!requestPending(view));
        QTRY_COMPARE(cardFocusFault(view.window().activeFocusItem()), QString());
        view.keyClick(Qt::Key_Right);
        view.keyClick(Qt::Key_Right);
        view.keyClick(Qt::Key_Down);
        QTRY_VERIFY(focusedKey(view).startsWith(u"grid-"_s));
        const QString cell = focusedKey(view);
        QVERIFY(cell != u"grid-2"_s);
        QTRY_COMPARE(cardFocusFault(view.window().activeFocusItem()), QString());
        view.screenshot(u"tvlibrary"_s, u"browse"_s);

        view.keyClick(Qt::Key_Escape);
        QTRY_COMPARE(focusedKey(view), QString());
        QCOMPARE(focusOf(view)->lastFocus(), std::optional(cell));
        ask(view, ui::ContentFocusRequest::Resume);
        QTRY_COMPARE(focusedKey(view), cell);
        QTRY_VERIFY(view.window().activeFocusItem() != view.find(u"sidebar"_s));
        QTRY_VERIFY(!requestPending(view));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void theHeadingByKeys()
    {
        m_fixture->addMovies(30);
        ViewHarness view(QSize(1600, 900));
        LibraryGridModel *grid = libraryGrid();
        QVERIFY2(open(view, grid), qPrintable(view.warnings().join(u'\n')));
        QTRY_COMPARE(grid->visibleState(), State::grid);
        QTRY_COMPARE(grid->availableViews().size(), 4);
        ask(view, ui::ContentFocusRequest::First);
        QTRY_COMPARE(focusedKey(view), u"grid-0"_s);

        // Up leaves the grid for the current view's pill; a pill chosen keeps focus while the content changes.
        const std::pair<QString, QString> views[] = {{u"view-Collections"_s, u"collections"_s},
                                                     {u"view-Categories"_s, u"categories"_s},
                                                     {u"view-Folders"_s, u"folder-list"_s}};
        view.keyClick(Qt::Key_Up);
        QTRY_COMPARE(focusedKey(view), u"view-Browse"_s);
        for (const auto &[pill, state] : views) {
            view.keyClick(Qt::Key_Right);
            QTRY_COMPARE(focusedKey(view), pill);
            view.keyClick(Qt::Key_Return);
            QTRY_VERIFY(view.findShown(pill == u"view-Folders"_s          ? u"loadedRow"_s
                                           : pill == u"view-Categories"_s ? u"genreTile"_s
                                                                          : u"collectionCell"_s));
            QTRY_COMPARE(focusedKey(view), pill);
            view.screenshot(u"tvlibrary"_s, state);
        }

        // Down enters the folder rows; Up goes back through the pill to the controls, which open the menu.
        view.keyClick(Qt::Key_Down);
        QTRY_COMPARE(focusedKey(view), u"grid-0"_s);
        view.keyClick(Qt::Key_Up);
        QTRY_COMPARE(focusedKey(view), u"view-Folders"_s);
        view.keyClick(Qt::Key_Up);
        QTRY_COMPARE(focusedKey(view), u"controls"_s);
        QTRY_COMPARE(fillFocusFault(view.window().activeFocusItem(), u"capsule"_s), QString());
        view.screenshot(u"tvlibrary"_s, u"controls-focused"_s);
        view.keyClick(Qt::Key_Return);
        QTRY_VERIFY(view.findShown(u"sortSection"_s));
        QVERIFY(view.findShown(u"layoutSection"_s));
        QVERIFY(!view.findShown(u"filterSection"_s));
        view.screenshot(u"tvlibrary"_s, u"menu-open"_s);
        view.keyClick(Qt::Key_Escape);
        QTRY_VERIFY(!view.findShown(u"sortSection"_s));

        // Off the default arrangement the icon-only label carries the accent dot.
        QVERIFY(view.findShown(u"controlsLabel"_s));
        QVERIFY(!view.findShown(u"controlsDot"_s));
        grid->pickSort(int(LibrarySort::dateAdded));
        QTRY_VERIFY(view.findShown(u"controlsDot"_s));
        view.screenshot(u"tvlibrary"_s, u"controls-active"_s);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void theServerOutOfReach()
    {
        m_fixture->addMovies(130);
        const QString items = u"/Users/%1/Items"_s.arg(m_fixture->user.id);
        {
            ViewHarness view(QSize(1600, 900));
            LibraryGridModel *grid = libraryGrid();
            QVERIFY2(open(view, grid), qPrintable(view.warnings().join(u'\n')));
            QTRY_COMPARE(grid->visibleState(), State::grid);
            QTRY_VERIFY(view.findShown(u"loadedSlot"_s));

            // A page that fails to come keeps the items shown under the notice.
            m_fixture->server.forceResponse(items, 503);
            const Task<> page = grid->slotAppeared(100);
            QTRY_VERIFY(grid->hasLoadFailure());
            QTRY_VERIFY(view.findShown(u"failurePanel"_s));
            QVERIFY(view.findShown(u"loadedSlot"_s));
            // The notice comes in the heading, which stays in view.
            QTRY_COMPARE(view.find(u"libraryTitle"_s)->mapToScene(QPointF()).y(), 24.0);
            view.screenshot(u"tvlibrary"_s, u"failure-notice"_s);
            QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
        }

        // Nothing read: the panel in place of the grid, without the controls; the root's request goes to its button.
        auto collection = collectionGrid();
        ViewHarness view(QSize(1600, 900));
        QVERIFY2(open(view, collection.get()), qPrintable(view.warnings().join(u'\n')));
        QTRY_COMPARE(collection->visibleState(), State::unreachable);
        QTRY_VERIFY(view.findShown(u"unreachablePanel"_s));
        QVERIFY(!view.findShown(u"libraryControls"_s));
        ask(view, ui::ContentFocusRequest::First);
        QTRY_COMPARE(focusedKey(view), u"notice"_s);
        view.screenshot(u"tvlibrary"_s, u"unreachable"_s);

        m_fixture->server.clearOverrides(items);
        view.keyClick(Qt::Key_Return);
        QTRY_COMPARE(collection->visibleState(), State::grid);
        QTRY_VERIFY(view.findShown(u"libraryControls"_s));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void anEmptyUnwatchedPageOffersShowAll()
    {
        for (const QString &id : {catalogid::arrival, catalogid::sicario}) {
            m_fixture->edit(id, [](QJsonObject &item) {
                QJsonObject data = item.value(u"UserData"_s).toObject();
                data.insert(u"Played"_s, true);
                item.insert(u"UserData"_s, data);
            });
        }
        auto grid = collectionGrid();
        ViewHarness view(QSize(1600, 900));
        QQuickItem *root = open(view, grid.get());
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QTRY_COMPARE(grid->visibleState(), State::grid);
        grid->pickFilter(int(LibraryFilter::unwatched));
        QTRY_COMPARE(grid->visibleState(), State::empty);
        QTRY_VERIFY(view.findShown(u"emptyText"_s));

        ask(view, ui::ContentFocusRequest::First);
        QTRY_COMPARE(focusedKey(view), u"showAll"_s);
        view.screenshot(u"tvlibrary"_s, u"empty-unwatched"_s);
        view.keyClick(Qt::Key_Return);
        QTRY_COMPARE(grid->filter(), LibraryFilter::all);
        QTRY_COMPARE(grid->visibleState(), State::grid);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(TvLibraryTest)

} // namespace tst_tvlibrary

#include "tst_tvlibrary.moc"
