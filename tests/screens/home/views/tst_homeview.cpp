// The home page in a real window over the real browse and home models, reading the fake server: each state by
// the home model's phase, the shelves with the hero, the panels with their buttons, the refreshes the page asks
// for, the titles its cards open and the account item it adds to the title row while the sidebar is hidden, and
// each state on a folded window.

#include "core/contracts/MemoryStores.h"
#include "screens/browse/BrowseModel.h"
#include "screens/browse/BrowseNavigator.h"
#include "screens/browse/ServerReachability.h"
#include "screens/home/HomeModel.h"
#include "screens/home/views/HomeViewRules.h"
#include "shell/TitleRowSlot.h"
#include "tests/fakeserver/FakeJellyfinServer.h"
#include "tests/support/ItemsNamed.h"
#include "tests/support/TestClient.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "tests/ui/views/support/HingeFold.h"
#include "ui/behaviours/ScreenTitle.h"

#include <QBuffer>
#include <QCursor>
#include <QNetworkAccessManager>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

namespace tst_homeview
{

using namespace zavelo;
using namespace Qt::StringLiterals;

namespace
{

// The tests drive the page through its root: `shown` and `sidebarHidden` are set from C++ and
// bound into the view. `browse` and `table` are required, so they have to be given when the page
// is loaded. The `TitleRowPage` puts the page into the title row slot, where a test can read its
// title and items.
const QByteArray page = R"(
import QtQuick
import Zavelo.Ui
import Zavelo.Shell
import Zavelo.Screens.Browse
import Zavelo.Screens.Home

MeasuredLayout {
    id: root
    required property BrowseModel browse
    required property QtObject table
    property bool sidebarHidden: false
    property bool shown: true

    TitleRowPage { slot: root.table; stack: TitleRowPage.Stack.home; current: true; name: "Home" }

    HomeView {
        objectName: "desktopHome"
        anchors.fill: parent
        visible: root.shown
        browse: root.browse
        userName: "ann"
        sidebarHidden: root.sidebarHidden
    }
}
)";

/// A picture per address in the item's own colour, the kind written on it, in the proportions of the kind.
Task<std::optional<QByteArray>> picture(QUrl url)
{
    // The path starts with a slash, so part 0 is empty: in "/Items/abc/Images/Primary" part 2 is
    // "abc" and part 4 "Primary". `value` gives an empty string for a part that is not there, and
    // any kind but Primary gets the wide size.
    const QStringList parts = url.path().split(u'/');
    const QString itemID = parts.value(2);
    const QString kind = parts.value(4);
    const QSize size = kind == u"Primary" ? QSize(200, 300) : QSize(480, 270);
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    // The remainder keeps the hue within 0 to 359, and the same id gives the same hue, so a
    // title's pictures match each other.
    const QColor colour = QColor::fromHsv(int(qHash(itemID) % 360), 150, 170);
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, colour);
    gradient.setColorAt(1, colour.darker(300));
    painter.fillRect(image.rect(), gradient);
    // Painting has to end before the image is encoded below.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    co_return bytes;
}

Task<HomeSettings> homeSettings()
{
    co_return HomeSettings{false, true};
}

// An empty list as the server would send it. It serves for the libraries as well as for the
// shelves, since both reads take the same form.
const QByteArray noItems = R"({"Items":[],"TotalRecordCount":0,"StartIndex":0})";

// The name is used for the data row and for its screenshot. Below 600 counts as narrow: "empty" at
// 420 becomes "empty-narrow", at 1280 "empty-wide".
QString stateName(const QString &state, QSize size)
{
    return state + (size.width() < 600 ? u"-narrow"_s : u"-wide"_s);
}

/// A right click inside the item. The pointer moves there first: the menu opens where the pointer is.
void rightClick(ViewHarness &view, QQuickItem *item)
{
    // The point lies 40 by 40 from the item's top left corner, so the item has to be larger than
    // that for the click to land in it.
    const QPoint at = item->mapToScene(QPointF(40, 40)).toPoint();
    QCursor::setPos(view.window().mapToGlobal(at));
    QTest::mouseClick(&view.window(), Qt::RightButton, Qt::NoModifier, at);
}

// Reduces the items to their kinds, so that a test can compare the whole list, its length and
// order included, without comparing what each item carries.
QList<TitleRow::Trailing> kinds(const QList<TitleItem> &items)
{
    QList<TitleRow::Trailing> result;
    for (const auto &item : items)
        result.append(kindOf(item));
    return result;
}

} // namespace

// Each test starts with its own server, client and browse model. The order within a test matters:
// answers are forced first, then the model reloads, then the page is shown, so that it opens in
// the wanted phase. Tests that reload with the page already open do so to check the change itself.
class HomeViewTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::unique_ptr<FakeJellyfinServer> m_server;
    std::shared_ptr<JellyfinClient> m_client;
    std::unique_ptr<ServerReachability> m_reachability;
    std::unique_ptr<BrowseModel> m_browse;
    std::unique_ptr<TitleRowSlot> m_slot;
    QString m_userID;
    // The ids the browse model asked to play, in order, with " resume" added when playback is to
    // go on from where it was left. The signal handler connected in `init` fills it.
    QStringList m_played;

    HomeModel &home() const
    {
        // There is no null check, so this may be called only between `init` and `cleanup`.
        return *m_browse->homeModel();
    }

    /// Shows the page in a window of `size`; null when it does not load.
    QQuickItem *show(ViewHarness &view)
    {
        // The page gets plain pointers while the test keeps ownership. Each test holds its
        // `ViewHarness` as a local, so the view is gone before `cleanup` destroys the model and
        // the slot.
        return view.load(page,
                         {{u"browse"_s, QVariant::fromValue(m_browse.get())},
                          {u"table"_s, QVariant::fromValue<QObject *>(m_slot.get())}});
    }

    /// Reloads through the browse model as the tab root does, and waits until it is done.
    bool refresh()
    {
        m_browse->startRefresh(true, true);
        // The wait runs the event loop, which the replies need to arrive. True means that the
        // reload has ended, not that it succeeded: with a forced 500 it is true as well, and the
        // tests for the unreachable states build on that. False means that the wait timed out.
        return QTest::qWaitFor([this] {
            return !m_browse->isRefreshing();
        });
    }

    /// Makes every home read answer with nothing, so that the libraries stay but no shelf fills.
    void emptyShelves()
    {
        // Two of the paths hold the user's id, so the user has to be signed in by then. The views
        // path is not in the list, which is why the libraries still load.
        for (const QString &path : {u"/Users/"_s + m_userID + u"/Items/Resume"_s,
                                    u"/Shows/NextUp"_s,
                                    u"/Users/"_s + m_userID + u"/Items"_s,
                                    u"/Items"_s})
            m_server->forceResponse(path, 200, noItems);
    }

    // The path the libraries are read from. A 500 here makes the whole reload count as
    // unreachable, while an empty list leads to the state without libraries.
    QString viewsPath() const
    {
        return u"/Users/"_s + m_userID + u"/Views"_s;
    }

    // The pages opened on top of Home. Tests compare the whole stack, so a page opened twice or
    // one left over from an earlier step shows up.
    RouteStack homeRoutes() const
    {
        return m_browse->navigator().routes(Destination::home());
    }

private Q_SLOTS:
    // Qt Test runs this before each test and before each data row, so a forced answer or an opened
    // page never carries over to the next one.
    void init()
    {
        m_network = std::make_unique<QNetworkAccessManager>();
        m_server = std::make_unique<FakeJellyfinServer>();
        // The client is built from the server's address and the user's token, so listening and
        // signing in come before it.
        QVERIFY(m_server->listen());
        const auto user = signInTestUser(*m_server);
        m_userID = user.id;
        m_client = makeTestClient(m_server->url(), user.token, *m_network);
        m_reachability = std::make_unique<ServerReachability>();
        m_slot = std::make_unique<TitleRowSlot>();

        BrowseModelSetup setup;
        setup.library = m_client;
        setup.libraryVisibility = std::make_shared<MemoryLibraryVisibilityStore>();
        setup.libraryOrder = std::make_shared<MemoryLibraryOrderStore>(std::nullopt, std::nullopt);
        setup.homeSettings = homeSettings;
        // Pictures are painted in the test process, so the artwork needs no answer from the fake
        // server.
        setup.loadArtwork = picture;
        setup.reachability = m_reachability.get();
        m_browse = std::make_unique<BrowseModel>(std::move(setup));
        // The test object is shared by all tests, so the list still holds what an earlier one
        // played.
        m_played.clear();
        // The connection ends when the browse model is destroyed in `cleanup`. The captured test
        // object outlives the model, so the handler cannot run on a dead one.
        QObject::connect(m_browse.get(), &BrowseModel::playRequested, [this](const Item &item, PlaybackStartMode mode) {
            m_played.append(item.id + (mode == PlaybackStartMode::resume ? u" resume"_s : QString()));
        });
    }

    void cleanup()
    {
        // The browse model goes first, since it was given a plain pointer to the reachability
        // object and shares the client. The network manager goes last because the client was made
        // with a reference to it.
        m_browse.reset();
        m_slot.reset();
        m_client.reset();
        m_server.reset();
        m_reachability.reset();
        m_network.reset();
    }

    void eachPhaseShowsItsState_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QSize>("size");
        // Five states in two window sizes give ten rows.
        for (const QString &state : {u"loading"_s, u"shelves"_s, u"empty"_s, u"noLibraries"_s, u"unreachable"_s}) {
            for (const QSize size : {QSize(420, 860), QSize(1280, 800)})
                QTest::newRow(qPrintable(stateName(state, size))) << state << size;
        }
    }
    void eachPhaseShowsItsState()
    {
        QFETCH(QString, state);
        QFETCH(QSize, size);
        // The answers are forced before the reload below, which is the one that reads them.
        if (state == u"empty")
            emptyShelves();
        if (state == u"noLibraries")
            m_server->forceResponse(viewsPath(), 200, noItems);
        if (state == u"unreachable")
            m_server->forceResponse(viewsPath(), 500);
        // The loading state needs no forced answer: without a reload the model stays in the phase
        // it starts in.
        if (state != u"loading")
            QVERIFY(refresh());

        ViewHarness view(size);
        QVERIFY2(show(view), qPrintable(view.warnings().join(u'\n')));
        const QStringList states{u"loading"_s, u"shelves"_s, u"empty"_s, u"noLibraries"_s, u"unreachable"_s};
        // All five loaders have to exist, and only the one for the current state may be active.
        // That catches a missing state as well as two shown at once.
        for (const QString &each : states) {
            QQuickItem *loader = view.find(each + u"State"_s);
            QVERIFY(loader);
            QCOMPARE(loader->property("active").toBool(), each == state);
        }
        // Every state names the page "Home" at the top.
        QQuickItem *title = view.find(u"pageTitle"_s);
        QVERIFY(title);
        QCOMPARE(title->property("text").toString(), u"Home"_s);
        QCOMPARE(title->mapToScene({0, 0}).y(), 0.0);

        if (state == u"loading")
            QVERIFY(view.find(u"homeActivity"_s)->isVisible());
        if (state == u"empty") {
            QQuickItem *panel = view.find(u"emptyPanel"_s);
            QVERIFY(panel);
            QCOMPARE(itemsNamed(panel, u"libraryButton"_s).size(), 2);
        }
        if (state == u"noLibraries")
            QVERIFY(view.find(u"noLibrariesPanel"_s)->isVisible());
        if (state == u"unreachable")
            QVERIFY(view.find(u"unreachablePanel"_s)->isVisible());
        if (state == u"shelves") {
            // The first resume item is the hero; the shelves follow in the home model's order without it.
            QQuickItem *hero = view.find(u"hero"_s);
            QVERIFY(hero);
            const std::optional<Item> heroItem = home().heroItem();
            QVERIFY(heroItem);
            const QList<HomePage> pages = home().compactPageList()->pages();
            QVERIFY(!pages.isEmpty());
            QStringList shown;
            // Titles are collected from the screen and compared as one list, so a missing, extra
            // or misplaced shelf fails alike.
            for (QQuickItem *each : itemsNamed(view.find(u"homeStack"_s), u"homeShelf"_s))
                shown.append(each->property("title").toString());
            QStringList expected;
            for (const HomePage &each : pages) {
                expected.append(each.shelf()->title);
                // Only the resume shelf has to leave the hero out; another shelf may hold the same
                // title.
                for (const Item &item : each.shelf()->items)
                    QVERIFY(each.id() != u"resume" || item.id != heroItem->id);
            }
            QCOMPARE(shown, expected);
            QCOMPARE(hero->property("firstShelf").toInt(), int(HomeViewRules::firstShelf(pages)));
            QCOMPARE(view.find(u"homeStack"_s)->property("topPadding").toDouble(), 0.0);
            // The unreachable row is made only while the last reload has failed, and takes no room until then.
            QVERIFY(!view.find(u"unreachableRow"_s));
            QCOMPARE(hero->mapToItem(view.find(u"homeStack"_s), QPointF()).y(), 0.0);
            // The hero's room is measured from the heading under the title row.
            QVERIFY(view.find(u"desktopHome"_s)->property("titleHeight").toDouble() > 0);
            // The picture arrives after the page is up, so this waits. It also lets the screenshot
            // below show the backdrop.
            QTRY_VERIFY(itemNamed(hero, u"heroBackdrop"_s)->property("hasPicture").toBool());
        }
        view.screenshot(u"homeview"_s, stateName(state, size));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void aFoldShapesEachState_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("sideBySide");
        // Four states with two hinges each give eight rows, tagged like "empty side by side".
        for (const QString &state : {u"loading"_s, u"shelves"_s, u"empty"_s, u"unreachable"_s}) {
            QTest::addRow("%s side by side", qPrintable(state)) << state << true;
            QTest::addRow("%s stacked", qPrintable(state)) << state << false;
        }
    }

    // Beside a vertical hinge the panels keep to the region before it; above a horizontal one the title is
    // inline at any height, the shelves page by region with no padding of their own, and the activity and the
    // panels sit in the region above the hinge.
    void aFoldShapesEachState()
    {
        QFETCH(QString, state);
        QFETCH(bool, sideBySide);
        if (state == u"empty")
            emptyShelves();
        if (state == u"unreachable")
            m_server->forceResponse(viewsPath(), 500);
        if (state != u"loading")
            QVERIFY(refresh());

        // Tall enough for the hero to fit the region above a horizontal hinge, so that the shelves can page.
        ViewHarness view(QSize(1000, 1000));
        // The fold is set before the page loads, so the page is laid out for it from the start.
        HingeFold hinge(view.window());
        if (sideBySide)
            hinge.sideBySide(492, 16);
        else
            hinge.stacked(500, 20);
        // The same numbers as the hinge above, and they have to stay in step. The vertical hinge
        // leaves 492 on either side (492 + 16 + 492 = 1000); the horizontal one leaves 500 above
        // and 480 below.
        const QRectF strip = sideBySide ? QRectF(492, 0, 16, 1000) : QRectF(0, 500, 1000, 20);
        QQuickItem *root = show(view);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        // Frames are taken in scene coordinates, the ones the strip is given in, so that both can
        // be compared directly.
        const auto frameOf = [](QQuickItem *item) {
            return item->mapRectToScene(QRectF(QPointF(), item->size()));
        };

        QCOMPARE(ui::ScreenTitle::of(root->findChild<QObject *>(u"desktopHome"_s))->style(),
                 sideBySide ? ui::ZaveloTitleStyle::Large : ui::ZaveloTitleStyle::InlineTitle);
        // What lies across the strip, among what shows in the window.
        const auto onStrip = [&](const QString &name) {
            // Names with positions are returned instead of a yes or no, so a failed comparison
            // prints what lies across the hinge and where. Touching the strip's edge is no
            // overlap: a card that ends at 492 is not on it.
            QStringList found;
            for (QQuickItem *item : shownItemsNamed(view.window().contentItem(), name)) {
                const QRectF frame = frameOf(item);
                if (frame.intersects(strip) && frame.top() < 1000)
                    found.append(u"%1 at %2, %3"_s.arg(name).arg(frame.left()).arg(frame.top()));
            }
            return found;
        };
        // Before a vertical hinge, or above a horizontal one.
        const auto inFirstRegion = [&](QQuickItem *item) {
            // An item may end exactly where the hinge starts, at 492 or at 500, and still counts
            // as before it.
            const QRectF frame = frameOf(item);
            return sideBySide ? frame.right() <= strip.left() : frame.bottom() <= strip.top();
        };

        if (state == u"loading") {
            QTRY_VERIFY(view.findShown(u"homeActivity"_s));
            // Above a horizontal hinge the activity is centred in the region over it; beside a vertical one it
            // stays in the middle of the page.
            if (!sideBySide)
                QVERIFY(inFirstRegion(view.findShown(u"homeActivity"_s)));
        } else if (state == u"shelves") {
            // Cards have to show before the strip is checked, since a page without cards would
            // pass that check with an empty list.
            QTRY_VERIFY(view.findShown(u"homeCard"_s));
            if (!sideBySide) {
                QTRY_VERIFY(view.find(u"homeScroll"_s)->property("paged").toBool());
                QCOMPARE(view.find(u"homeStack"_s)->property("topPadding").toDouble(), 0.0);
                QCOMPARE(view.find(u"homeStack"_s)->property("bottomPadding").toDouble(), 0.0);
            }
            QTRY_COMPARE(onStrip(u"homeCard"_s), QStringList());
            if (sideBySide) {
                // The hero spans the window, its button before the hinge.
                QVERIFY(inFirstRegion(view.findShown(u"heroPlay"_s)));
            } else {
                QCOMPARE(onStrip(u"hero"_s), QStringList());
                QCOMPARE(onStrip(u"homeShelf"_s), QStringList());
            }
            // The first shelf shows each of its cards once.
            QQuickItem *firstShelf = itemsNamed(view.find(u"homeStack"_s), u"homeShelf"_s).first();
            // Only cards that begin within the window's width of 1000 count. One pushed past the
            // right edge makes the sum too small, one shown twice makes it too large.
            qsizetype cardsInView = 0;
            for (QQuickItem *card : shownItemsNamed(firstShelf, u"homeCard"_s))
                cardsInView += frameOf(card).left() < 1000 ? 1 : 0;
            QCOMPARE(cardsInView, home().compactPageList()->pages().first().shelf()->items.size());
        } else {
            QQuickItem *panel = nullptr;
            // The assignment sits inside the condition, so each new try looks the panel up again
            // and `panel` ends up holding the one that was found.
            QTRY_VERIFY((panel = view.findShown(state == u"empty" ? u"emptyPanel"_s : u"unreachablePanel"_s)));
            QVERIFY(inFirstRegion(panel));
        }
        // Spaces in the row's tag become dashes: "empty side by side" is saved as
        // "fold-empty-side-by-side".
        view.screenshot(u"homeview"_s, u"fold-"_s + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void withoutAResumeItemTheShelvesStartASectionLower()
    {
        // Only the resume read is empty. The other shelves still fill, so the phase stays at
        // shelves while the hero has no title to show.
        m_server->forceResponse(u"/Users/"_s + m_userID + u"/Items/Resume"_s, 200, noItems);
        QVERIFY(refresh());
        QCOMPARE(home().phase(), HomePages::Phase::shelves);
        ViewHarness view(QSize(420, 860));
        QVERIFY2(show(view), qPrintable(view.warnings().join(u'\n')));
        QVERIFY(!view.find(u"hero"_s));
        // The desktop preset's section gap is 32 points.
        QCOMPARE(view.find(u"homeStack"_s)->property("topPadding").toDouble(), 32.0);
        view.screenshot(u"homeview"_s, u"shelves-without-hero-narrow"_s);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void theShelvesMeasurementsStayWhenThePageLeavesThem()
    {
        QVERIFY(refresh());
        ViewHarness view(QSize(420, 860));
        QVERIFY2(show(view), qPrintable(view.warnings().join(u'\n')));
        QQuickItem *page = view.find(u"desktopHome"_s);
        // The measurements are read only once the heading has a height. Values taken earlier could
        // be the ones from before the layout, and the comparison at the end would prove little.
        QTRY_VERIFY(page->property("titleHeight").toDouble() > 0);
        const QVariant scrollTop = page->property("scrollTop");
        const QVariant titleHeight = page->property("titleHeight");
        QVERIFY(scrollTop.isValid());

        // A reload with nothing to show swaps the shelves for the empty panel; the page keeps their measurements.
        emptyShelves();
        QVERIFY(refresh());
        QCOMPARE(home().phase(), HomePages::Phase::empty);
        QTRY_VERIFY(view.find(u"emptyPanel"_s));
        // The scroll view has to be gone before the values are compared, otherwise they could
        // still come from the living shelves.
        QTRY_VERIFY(!view.find(u"homeScroll"_s));
        QCOMPARE(page->property("scrollTop"), scrollTop);
        QCOMPARE(page->property("titleHeight"), titleHeight);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void aLibraryButtonOpensItsLibrary()
    {
        emptyShelves();
        QVERIFY(refresh());
        ViewHarness view(QSize(420, 860));
        QVERIFY2(show(view), qPrintable(view.warnings().join(u'\n')));
        const auto buttons = itemsNamed(view.find(u"emptyPanel"_s), u"libraryButton"_s);
        QCOMPARE(buttons.size(), 2);
        const QList<Library> libraries = home().libraries();
        // The buttons follow the order of the model's libraries, which the clicks below rely on
        // when they pair a button with a library by index.
        QCOMPARE(buttons.at(0)->property("title").toString(), libraries.at(0).name);
        QCOMPARE(buttons.at(1)->property("title").toString(), libraries.at(1).name);

        view.click(buttons.at(1));
        QCOMPARE(m_browse->navigator().destination(), Destination::libraryWith(libraries.at(1).id));

        // The keyboard reaches the first button.
        m_browse->navigator().select(Destination::home());
        // Each pass of the wait presses Tab once more and then looks at the focus, so the test
        // does not depend on how many other items come before the button.
        QTRY_VERIFY(QTest::qWaitFor([&] {
            view.keyClick(Qt::Key_Tab);
            return buttons.at(0)->hasActiveFocus();
        }));
        view.keyClick(Qt::Key_Return);
        QCOMPARE(m_browse->navigator().destination(), Destination::libraryWith(libraries.at(0).id));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void tryAgainRefreshesTheWholeBrowseModel()
    {
        // The very first load fails, so there are no earlier shelves to keep and the panel takes
        // the whole page.
        m_server->forceResponse(viewsPath(), 500);
        QVERIFY(refresh());
        ViewHarness view(QSize(420, 860));
        QVERIFY2(show(view), qPrintable(view.warnings().join(u'\n')));
        QQuickItem *panel = view.find(u"unreachablePanel"_s);
        QVERIFY(panel && panel->isVisible());

        // The forced answer is lifted before the click, or the retry would meet the same 500
        // again.
        m_server->clearOverrides(viewsPath());
        QQuickItem *retry = itemNamed(panel, u"noticeButton"_s);
        QVERIFY2(retry, "the panel's button");
        view.click(retry);
        // The test calls no reload of its own here, so only the button can have brought the
        // shelves.
        QTRY_COMPARE(home().phase(), HomePages::Phase::shelves);
        QTRY_VERIFY(view.find(u"hero"_s));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void shelvesFromAnEarlierLoadStayUnderTheUnreachableRow()
    {
        // A good load first, then a failing one: the phase stays at shelves and only `unreachable`
        // changes. With the failing load alone the page would show the panel instead of the row.
        QVERIFY(refresh());
        m_server->forceResponse(viewsPath(), 500);
        QVERIFY(refresh());
        QCOMPARE(home().phase(), HomePages::Phase::shelves);
        QVERIFY(home().unreachable());

        ViewHarness view(QSize(1280, 800));
        QVERIFY2(show(view), qPrintable(view.warnings().join(u'\n')));
        QQuickItem *row = view.find(u"unreachableRow"_s);
        QVERIFY(row->isVisible());
        QQuickItem *hero = view.find(u"hero"_s);
        QVERIFY(hero);
        // Scene coordinates make the two comparable although they sit in different parents: the
        // row has to start above the hero.
        QVERIFY(row->mapToScene({0, 0}).y() < hero->mapToScene({0, 0}).y());
        view.screenshot(u"homeview"_s, u"shelves-unreachable-wide"_s);

        m_server->clearOverrides(viewsPath());
        view.click(itemNamed(row, u"retryButton"_s));
        QTRY_VERIFY(!home().unreachable());
        QTRY_VERIFY(!view.find(u"unreachableRow"_s));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void pullingDownRefreshes()
    {
        QVERIFY(refresh());
        ViewHarness view(QSize(420, 860));
        QVERIFY2(show(view), qPrintable(view.warnings().join(u'\n')));
        // Taken after the first load is done, so a higher count later means that the pull has sent
        // something.
        const qsizetype before = m_server->requests().size();
        QQuickItem *scroll = view.find(u"homeScroll"_s);
        QPoint at = scroll->mapToScene({200, 200}).toPoint();
        QTest::mousePress(&view.window(), Qt::LeftButton, Qt::NoModifier, at);
        // Twenty moves of 15 points, 16 ms apart, make a drag of 300 points. It goes in small
        // steps like a finger's, so that the scroll view can follow it as a drag.
        for (int step = 0; step < 20; ++step) {
            at.ry() += 15;
            QTest::mouseMove(&view.window(), at, 16);
        }
        QTest::mouseRelease(&view.window(), Qt::LeftButton, Qt::NoModifier, at);
        QTRY_VERIFY(m_server->requests().size() > before);
        // Waits for the reload to end, so that warnings raised while the shelves are replaced are
        // seen by the check below.
        QVERIFY(QTest::qWaitFor([this] {
            return !m_browse->isRefreshing();
        }));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void theHeroAndTheCardsOpenOrPlayTheirTitles()
    {
        QVERIFY(refresh());
        ViewHarness view(QSize(1280, 800));
        QVERIFY2(show(view), qPrintable(view.warnings().join(u'\n')));
        const std::optional<Item> heroItem = home().heroItem();
        QVERIFY(heroItem);

        // An episode opens through its show's page.
        view.click(itemNamed(view.find(u"hero"_s), u"heroOpen"_s));
        // An episode carries the id of its series and opens that; a title without one, such as a
        // film, opens under its own id.
        const QString heroTarget = heroItem->seriesID.value_or(heroItem->id);
        QCOMPARE(homeRoutes(), RouteStack{Route::detail(heroTarget)});

        // Its button plays it from where it was left.
        view.click(itemNamed(view.find(u"hero"_s), u"heroPlay"_s));
        QTRY_COMPARE(m_played, QStringList{heroItem->id + u" resume"_s});
        // The stack is the same as before the click, so playing has not opened another page.
        QCOMPARE(homeRoutes(), RouteStack{Route::detail(heroTarget)});

        // A card opens what it stands for: a show's newest episode through the show, a film itself.
        m_browse->navigator().setPath({}, Destination::home());
        const HomePage first = home().compactPageList()->pages().first();
        QQuickItem *card = itemNamed(view.find(u"page-"_s + first.id()), u"homeCard"_s);
        QVERIFY(card);
        view.click(card);
        const Item &item = first.shelf()->items.first();
        // A shelf may show one item in place of another: `parts` maps the shown item's id to the
        // one behind it. Without an entry the shown item is its own target.
        const Item target = first.shelf()->parts.value(item.id, item);
        QCOMPARE(homeRoutes(), RouteStack{Route::detail(target.seriesID.value_or(target.id))});
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void theKeyboardReachesTheHeroAndTheCards()
    {
        QVERIFY(refresh());
        ViewHarness view(QSize(1280, 800));
        QVERIFY2(show(view), qPrintable(view.warnings().join(u'\n')));
        QQuickItem *hero = view.find(u"hero"_s);
        QVERIFY(hero);
        // Tab goes to the hero, its button, then the first shelf's first card.
        view.keyClick(Qt::Key_Tab);
        QVERIFY(itemNamed(hero, u"heroOpen"_s)->hasActiveFocus());
        view.keyClick(Qt::Key_Tab);
        QVERIFY(itemNamed(hero, u"heroPlay"_s)->hasActiveFocus());
        view.keyClick(Qt::Key_Tab);
        const HomePage first = home().compactPageList()->pages().first();
        QQuickItem *card = itemNamed(view.find(u"page-"_s + first.id()), u"homeCard"_s);
        QVERIFY(card->hasActiveFocus());
        view.screenshot(u"homeview"_s, u"card-focused-wide"_s);
        // Return has to lead to the same route as a click on the card, worked out below in the
        // same way as for the mouse.
        view.keyClick(Qt::Key_Return);
        const Item &item = first.shelf()->items.first();
        const Item target = first.shelf()->parts.value(item.id, item);
        QCOMPARE(homeRoutes(), RouteStack{Route::detail(target.seriesID.value_or(target.id))});
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void aCardsMenuActsThroughTheBrowseModel()
    {
        QVERIFY(refresh());
        ViewHarness view(QSize(1280, 800));
        QVERIFY2(show(view), qPrintable(view.warnings().join(u'\n')));
        const HomePage first = home().compactPageList()->pages().first();
        // A copy, so that the id looked for among the requests stays the same when the reload
        // replaces the shelves.
        const Item item = first.shelf()->items.first();
        QQuickItem *card = itemNamed(view.find(u"page-"_s + first.id()), u"homeCard"_s);
        QVERIFY(card);
        rightClick(view, card);
        QObject *menu = card->findChild<QObject *>(u"contextMenu"_s);
        QVERIFY(menu);
        // The keys below are meant for the menu, so they wait until it is fully open.
        QTRY_VERIFY(menu->property("opened").toBool());
        view.screenshot(u"homeview"_s, u"card-menu-wide"_s);

        // The first entry marks the title watched on the server; Home then reloads.
        QSignalSpy refreshes(m_browse.get(), &BrowseModel::refreshesRunningChanged);
        view.keyClick(Qt::Key_Down);
        view.keyClick(Qt::Key_Return);
        QTRY_VERIFY(std::any_of(m_server->requests().cbegin(),
                                m_server->requests().cend(),
                                [&item](const RecordedRequest &request) {
                                    // Only the end of the path is compared, which leaves out the
                                    // part in front of it that depends on the user.
                                    return request.path.endsWith(u"/PlayedItems/"_s + item.id);
                                }));
        // Two changes stand for the start and the end of the reload. Asking only whether a refresh
        // is running could pass before it has begun.
        QTRY_VERIFY(refreshes.count() >= 2 && !m_browse->isRefreshing());
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void theAccountItemJoinsTheTitleRowWhileTheSidebarIsHidden()
    {
        QVERIFY(refresh());
        ViewHarness view(QSize(420, 860));
        QQuickItem *root = show(view);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        const auto homeStack = TitleRow::Stack::tab(Destination::home());
        QTRY_COMPARE(m_slot->title(homeStack), std::optional(u"Home"_s));
        // The sidebar is shown at first, so the page adds only its title and no item.
        QVERIFY(m_slot->items(homeStack).isEmpty());

        root->setProperty("sidebarHidden", true);
        QTRY_COMPARE(kinds(m_slot->items(homeStack)), QList<TitleRow::Trailing>{TitleRow::Trailing::account});
        // `std::get` throws when the item is of another kind; the comparison above has already
        // made sure that it is the account.
        const auto account = std::get<TitleAccount>(m_slot->items(homeStack).first());
        QCOMPARE(account.name, u"ann"_s);
        QVERIFY(account.open);
        account.open();
        // The item's callback leads back to the browse model, which is where the account is
        // opened.
        QVERIFY(m_browse->accountShown());

        root->setProperty("sidebarHidden", false);
        QTRY_VERIFY(m_slot->items(homeStack).isEmpty());
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void theBandIsWatchedOnlyWhileThePageIsOnScreen()
    {
        // No reload is needed: watching follows the page's visibility, not its contents.
        ViewHarness view(QSize(420, 860));
        QQuickItem *root = show(view);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QVERIFY(home().whatsOnWatching());
        root->setProperty("shown", false);
        // Checked without waiting, so the watch has to stop within the property change itself.
        QVERIFY(!home().whatsOnWatching());
        root->setProperty("shown", true);
        QVERIFY(home().whatsOnWatching());
        // The page is visible again at this point, so it is the deletion alone that has to end the
        // watch.
        delete root;
        QVERIFY(!home().whatsOnWatching());
    }
};

ZAVELO_TEST_MAIN(HomeViewTest)

} // namespace tst_homeview

#include "tst_homeview.moc"
