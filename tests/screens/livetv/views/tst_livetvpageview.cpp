// The live TV page in a real window over the real browse and live TV models reading the fake server: its states,
// the sections and the favourites moving between them, playing a channel, the sort control in the title row and
// its menu, and the refresh loop on a manual clock.

#include "screens/browse/BrowseModel.h"
#include "screens/browse/NoticeCentre.h"
#include "screens/livetv/LiveTVModel.h"
#include "shell/TitleRowSlot.h"
#include "tests/fakeserver/FakeJellyfinServer.h"
#include "tests/fakeserver/LiveEndpoints.h"
#include "tests/support/ItemsNamed.h"
#include "tests/support/LiveTVFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "tests/ui/views/support/HingeFold.h"
#include "ui/behaviours/ScreenTitle.h"
#include "ui/environment/ZaveloEnvironment.h"
#include "ui/region/ZaveloRegion.h"

#include <QCursor>
#include <QScopeGuard>
#include <QTest>

namespace tst_livetvpageview
{

using namespace zavelo;
using namespace Qt::StringLiterals;

namespace
{

const QByteArray page = R"(
import QtQuick
import Zavelo.Ui
import Zavelo.Shell
import Zavelo.Screens.Browse
import Zavelo.Screens.LiveTV

// Coloured as the window colours its controls.
MeasuredLayout {
    id: root
    required property BrowseModel browse
    required property QtObject table
    property bool shown: true
    palette.light: ZaveloEnvironment.theme.roleColor(ColorRole.Panel)
    palette.highlight: ZaveloEnvironment.theme.roleColor(ColorRole.Selection)
    palette.text: ZaveloEnvironment.theme.roleColor(ColorRole.ContentPrimary)
    palette.highlightedText: ZaveloEnvironment.theme.roleColor(ColorRole.ContentPrimary)

    TitleRowPage { slot: root.table; stack: TitleRowPage.Stack.liveTV; current: true; name: "Live TV" }

    LiveTVPageView {
        objectName: "desktopLiveTV"
        anchors.fill: parent
        visible: root.shown
        browse: root.browse
        model: root.browse.liveModel
    }
}
)";

const QSize narrow(420, 860);
const QSize wide(1280, 860);

Task<std::optional<QByteArray>> noPicture(QUrl)
{
    co_return std::nullopt;
}

/// The shown texts of the section titles, top to bottom.
QStringList sectionTitles(QQuickItem *root)
{
    QList<QQuickItem *> titles;
    for (QQuickItem *title : itemsNamed(root, u"sectionTitle"_s)) {
        if (title->isVisible() && title->parentItem() && title->parentItem()->isVisible())
            titles.append(title);
    }
    std::sort(titles.begin(), titles.end(), [root](QQuickItem *a, QQuickItem *b) {
        return a->mapToItem(root, QPointF()).y() < b->mapToItem(root, QPointF()).y();
    });
    QStringList texts;
    for (QQuickItem *title : titles)
        texts.append(title->property("text").toString());
    return texts;
}

QRectF sceneRect(QQuickItem *item)
{
    return item->mapRectToScene(QRectF(QPointF(), item->size()));
}

QString described(const QRectF &rect)
{
    return u"(%1, %2) to (%3, %4)"_s.arg(rect.left()).arg(rect.top()).arg(rect.right()).arg(rect.bottom());
}

/// A right click inside the item, with the pointer there first: the menu opens where the pointer is.
void rightClick(ViewHarness &view, QQuickItem *item)
{
    const QPoint at = item->mapToScene(QPointF(40, 20)).toPoint();
    QCursor::setPos(view.window().mapToGlobal(at));
    QTest::mouseClick(&view.window(), Qt::RightButton, Qt::NoModifier, at);
}

} // namespace

class LiveTVPageViewTest : public QObject
{
    Q_OBJECT

private:
    test::LiveTVFixture m_live;
    std::unique_ptr<TitleRowSlot> m_slot;
    /// Each started channel with the model's return target at the moment it started.
    QStringList m_started;

    LiveTVModel &live() const
    {
        return m_live.live();
    }

    const TitleRow::Stack liveStack = TitleRow::Stack::tab(Destination::liveTV());

    QQuickItem *show(ViewHarness &view)
    {
        return view.load(page,
                         {{u"browse"_s, QVariant::fromValue(m_live.browse.get())},
                          {u"table"_s, QVariant::fromValue<QObject *>(m_slot.get())}});
    }

    qsizetype channelReads() const
    {
        const auto requests = m_live.server->requests();
        return std::count_if(requests.cbegin(), requests.cend(), [](const RecordedRequest &request) {
            return request.path.endsWith(u"/LiveTv/Channels"_s);
        });
    }

    qsizetype guideReads() const
    {
        const auto requests = m_live.server->requests();
        return std::count_if(requests.cbegin(), requests.cend(), [](const RecordedRequest &request) {
            return request.path.endsWith(u"/LiveTv/Programs"_s);
        });
    }

    /// Waits until the model has read the channels `reads` times in all, the guide with them, and the refresh
    /// loop has gone back to sleep.
    bool waitForReads(qsizetype reads) const
    {
        if (!QTest::qWaitFor([&] {
                return channelReads() == reads && guideReads() == reads;
            }))
            return false;
        QTest::qWait(300);
        return channelReads() == reads;
    }

    QStringList favouriteRequests() const
    {
        QStringList found;
        for (const RecordedRequest &request : m_live.server->requests()) {
            if (request.path.contains(u"/UserFavoriteItems/"))
                found.append(QString::fromLatin1(request.method) + u' ' + request.path.section(u'/', -1));
        }
        return found;
    }

    /// The ids of a section's channels as the model lists them.
    static QStringList ids(const QList<Channel> &channels)
    {
        QStringList found;
        for (const Channel &channel : channels)
            found.append(channel.id);
        return found;
    }

    /// Picks the context menu's only entry of a row or card.
    void flipFavourite(ViewHarness &view, QQuickItem *item, const QString &expectedLabel)
    {
        rightClick(view, item);
        QObject *menu = item->findChild<QObject *>(u"contextMenu"_s);
        QVERIFY(menu);
        QTRY_VERIFY(menu->property("opened").toBool());
        QQuickItem *entry = nullptr;
        QVERIFY(QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem *, entry), Q_ARG(int, 0)));
        QVERIFY(entry);
        QCOMPARE(entry->property("text").toString(), expectedLabel);
        view.keyClick(Qt::Key_Down);
        view.keyClick(Qt::Key_Return);
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_live.start(noPicture, test::GuideTime::held));
        m_slot = std::make_unique<TitleRowSlot>();
        m_started.clear();
        QObject::connect(m_live.browse.get(),
                         &BrowseModel::liveRequested,
                         [this](const Channel &channel, LiveOrigin origin) {
                             m_started.append(channel.id
                                              + (origin == LiveOrigin::liveTV ? u" from live TV"_s : u" from home"_s)
                                              + u" returning to "_s + live().returnTarget().value_or(u"nothing"_s));
                         });
    }

    void cleanup()
    {
        m_live.stop();
        m_slot.reset();
    }

    void eachStateShowsItsContent_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("sortOffered");

        for (const QSize size : {narrow, wide}) {
            const QString form = size == narrow ? u"-narrow"_s : u"-wide"_s;
            QTest::addRow("loading%s", qPrintable(form)) << size << u"loading"_s << u"liveTVActivity"_s << false;
            QTest::addRow("empty%s", qPrintable(form)) << size << u"empty"_s << u"nothingHere"_s << false;
            QTest::addRow("unreachable%s", qPrintable(form))
                << size << u"unreachable"_s << u"unreachablePanel"_s << false;
            QTest::addRow("channels%s", qPrintable(form))
                << size << u"channels"_s << (size == narrow ? u"channelList"_s : u"channelGrid"_s) << true;
        }
    }

    void eachStateShowsItsContent()
    {
        QFETCH(QSize, size);
        QFETCH(QString, state);
        QFETCH(QString, shown);
        QFETCH(bool, sortOffered);

        if (state == u"loading")
            m_live.server->setDelay(u"/LiveTv/Channels"_s, std::chrono::seconds(30));
        else if (state == u"empty")
            m_live.server->forceResponse(u"/LiveTv/Channels"_s, 200, R"({"Items":[],"TotalRecordCount":0})");
        else if (state == u"unreachable")
            m_live.server->forceResponse(u"/LiveTv/Channels"_s, 503);

        ViewHarness view(size);
        QQuickItem *root = show(view);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(view.find(shown) && view.find(shown)->isVisible());
        QTRY_COMPARE(m_slot->title(liveStack), std::optional(u"Live TV"_s));
        // Every state names the page at its top.
        QCOMPARE(itemsNamed(root, u"liveTVTitle"_s).size(), 1);
        QCOMPARE(view.find(u"liveTVTitle"_s)->mapToScene({0, 0}).y(), 0.0);
        QTRY_COMPARE(m_slot->item(TitleRow::Trailing::liveTVSort, liveStack).has_value(), sortOffered);
        if (state == u"channels")
            QCOMPARE(sectionTitles(root), QStringList{u"All Channels"_s});
        view.screenshot(u"livetvpageview"_s, state + (size == narrow ? u"-narrow"_s : u"-wide"_s));

        if (state == u"unreachable") {
            // The retry reads again; the channels come once the server answers.
            m_live.server->clearOverrides(u"/LiveTv/Channels"_s);
            view.click(itemNamed(view.find(u"unreachablePanel"_s), u"noticeButton"_s));
            QTRY_VERIFY(live().channels().size() == 2);
            QTRY_VERIFY(m_slot->item(TitleRow::Trailing::liveTVSort, liveStack).has_value());
        }
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void channelsFromAnEarlierReadStayUnderTheUnreachableRow_data()
    {
        aFavouriteMovesAtOnceAndBackWhenRefused_data();
    }

    void channelsFromAnEarlierReadStayUnderTheUnreachableRow()
    {
        QFETCH(QSize, size);
        QFETCH(QString, itemPrefix);

        ViewHarness view(size);
        QQuickItem *root = show(view);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(view.find(itemPrefix + liveid::newsChannel));
        QVERIFY(waitForReads(1));

        // A read that fails keeps the channels and shows the row between the heading and the first section.
        m_live.server->forceResponse(u"/LiveTv/Channels"_s, 503);
        live().startLoad();
        QTRY_VERIFY(view.find(u"unreachableRow"_s) && view.find(u"unreachableRow"_s)->isVisible());
        QQuickItem *row = view.find(u"unreachableRow"_s);
        QVERIFY(view.find(itemPrefix + liveid::newsChannel));
        // The list lays the row out at its next polish.
        QTRY_VERIFY(sceneRect(row).top() >= sceneRect(view.find(u"liveTVTitle"_s)).bottom());
        QTRY_VERIFY(sceneRect(row).bottom() <= sceneRect(view.find(itemPrefix + liveid::newsChannel)).top());
        view.screenshot(u"livetvpageview"_s, u"channels-unreachable-"_s + (size == narrow ? u"narrow"_s : u"wide"_s));

        // Its retry reads again; the row goes once the server answers.
        m_live.server->clearOverrides(u"/LiveTv/Channels"_s);
        view.click(itemNamed(row, u"retryButton"_s));
        QTRY_VERIFY(!row->isVisible());
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void aFavouriteMovesAtOnceAndBackWhenRefused_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("itemPrefix");
        QTest::newRow("narrow rows") << narrow << u"channelRow-"_s;
        QTest::newRow("wide cards") << wide << u"channelCard-"_s;
    }

    void aFavouriteMovesAtOnceAndBackWhenRefused()
    {
        QFETCH(QSize, size);
        QFETCH(QString, itemPrefix);

        ViewHarness view(size);
        QQuickItem *root = show(view);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(view.find(itemPrefix + liveid::newsChannel));
        const QString form = size == narrow ? u"narrow"_s : u"wide"_s;

        // The server holds the answer: the channel moves before it comes.
        m_live.server->setDelay(u"/UserFavoriteItems/"_s + liveid::moviesChannel, std::chrono::milliseconds(600));
        // The grid places its cards after they exist; a click before that lands on whichever card lies on top.
        QTRY_VERIFY(!sceneRect(view.find(itemPrefix + liveid::moviesChannel))
                         .intersects(sceneRect(view.find(itemPrefix + liveid::newsChannel))));
        flipFavourite(view, view.find(itemPrefix + liveid::moviesChannel), u"Add to Favourites"_s);
        QTRY_COMPARE(ids(live().favoriteChannels()), QStringList{liveid::moviesChannel});
        QTRY_COMPARE(sectionTitles(root), (QStringList{u"Favourites"_s, u"All Channels"_s}));
        QTRY_COMPARE(favouriteRequests(), QStringList{u"POST "_s + liveid::moviesChannel});
        QTest::qWait(300);
        view.screenshot(u"livetvpageview"_s, u"favourite-"_s + form);
        QTRY_VERIFY(!live().favoriteChannels().isEmpty() && channelReads() >= 2);

        // A refused change puts the channel back and tells the user.
        m_live.server->clearOverrides(u"/UserFavoriteItems/"_s + liveid::newsChannel);
        m_live.server->forceResponse(u"/UserFavoriteItems/"_s + liveid::newsChannel, 500);
        flipFavourite(view, view.find(itemPrefix + liveid::newsChannel), u"Add to Favourites"_s);
        QTRY_VERIFY(m_live.browse->notices().notice());
        QCOMPARE(ids(live().favoriteChannels()), QStringList{liveid::moviesChannel});
        QTRY_COMPARE(sectionTitles(root), (QStringList{u"Favourites"_s, u"All Channels"_s}));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void playingSetsTheReturnTargetFirst_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("itemPrefix");
        QTest::addColumn<bool>("keyboard");
        QTest::newRow("narrow click") << narrow << u"channelRow-"_s << false;
        QTest::newRow("narrow keyboard") << narrow << u"channelRow-"_s << true;
        QTest::newRow("wide click") << wide << u"channelCard-"_s << false;
        QTest::newRow("wide keyboard") << wide << u"channelCard-"_s << true;
    }

    void playingSetsTheReturnTargetFirst()
    {
        QFETCH(QSize, size);
        QFETCH(QString, itemPrefix);
        QFETCH(bool, keyboard);

        ViewHarness view(size);
        QVERIFY2(show(view), qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(view.find(itemPrefix + liveid::moviesChannel));
        QQuickItem *item = view.find(itemPrefix + liveid::moviesChannel);
        if (keyboard) {
            item->forceActiveFocus(Qt::TabFocusReason);
            view.keyClick(Qt::Key_Return);
        } else {
            view.click(item);
        }
        QCOMPARE(m_started,
                 QStringList{liveid::moviesChannel + u" from live TV returning to "_s + liveid::moviesChannel});
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void aWidthChangeKeepsTheChannelsAndFavourites()
    {
        ViewHarness view(narrow);
        QQuickItem *root = show(view);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(view.find(u"channelRow-"_s + liveid::moviesChannel));
        flipFavourite(view, view.find(u"channelRow-"_s + liveid::moviesChannel), u"Add to Favourites"_s);
        QTRY_COMPARE(sectionTitles(root), (QStringList{u"Favourites"_s, u"All Channels"_s}));
        QVERIFY(waitForReads(2));

        // The page swaps its list for cards and back; the model and its channels stay as they were.
        for (const QSize size : {wide, narrow}) {
            view.window().resize(size);
            root->setSize(size);
            const QString prefix = size == wide ? u"channelCard-"_s : u"channelRow-"_s;
            QTRY_VERIFY(view.find(prefix + liveid::moviesChannel)
                        && view.find(prefix + liveid::moviesChannel)->isVisible());
            QTRY_COMPARE(sectionTitles(root), (QStringList{u"Favourites"_s, u"All Channels"_s}));
            QCOMPARE(ids(live().favoriteChannels()), QStringList{liveid::moviesChannel});
        }
        view.screenshot(u"livetvpageview"_s, u"narrow-again"_s);
        QTest::qWait(300);
        QCOMPARE(channelReads(), 2);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void aHingeKeepsCardsOffItsStrip_data()
    {
        QTest::addColumn<bool>("sideBySide");
        QTest::newRow("side by side: each region its own columns") << true;
        QTest::newRow("stacked: the sections page by region") << false;
    }

    void aHingeKeepsCardsOffItsStrip()
    {
        QFETCH(bool, sideBySide);

        ViewHarness view(wide);
        QQuickItem *root = show(view);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(view.findShown(u"channelCard-"_s + liveid::moviesChannel));
        // Side by side both channels share "All Channels", a column to each region; stacked, one is a favourite.
        const QStringList sections =
            sideBySide ? QStringList{u"All Channels"_s} : QStringList{u"Favourites"_s, u"All Channels"_s};
        if (!sideBySide) {
            // The grid places its cards after they exist; a click before that lands on whichever card lies on top.
            QTRY_VERIFY(!sceneRect(view.find(u"channelCard-"_s + liveid::moviesChannel))
                             .intersects(sceneRect(view.find(u"channelCard-"_s + liveid::newsChannel))));
            flipFavourite(view, view.find(u"channelCard-"_s + liveid::moviesChannel), u"Add to Favourites"_s);
            QTRY_COMPARE(ids(live().favoriteChannels()), QStringList{liveid::moviesChannel});
            QVERIFY(waitForReads(2));
        }
        QTRY_COMPARE(sectionTitles(root), sections);

        HingeFold hinge;
        ui::ZaveloRegion::of(view.window().contentItem())->setFoldSource(&hinge);
        const auto resetFold = qScopeGuard([&] {
            ui::ZaveloRegion::of(view.window().contentItem())->resetFoldSource();
        });
        QQuickItem *grid = view.find(u"channelGrid"_s);
        QVERIFY(grid);
        // The strip in the window's coordinates.
        const QRectF strip = sideBySide ? QRectF(632, 0, 16, wide.height()) : QRectF(0, 430, wide.width(), 20);
        if (sideBySide)
            hinge.sideBySide(strip.x(), strip.width());
        else
            hinge.stacked(strip.y(), strip.height());
        QTRY_COMPARE(grid->property("paged").toBool(), !sideBySide);

        const auto cards = [&] {
            return QList<QQuickItem *>{view.findShown(u"channelCard-"_s + liveid::moviesChannel),
                                       view.findShown(u"channelCard-"_s + liveid::newsChannel)};
        };
        QTRY_VERIFY(!cards().contains(nullptr));
        // A card is made again as its section changes form: one not there yet is not off the strip.
        const auto offTheStrip = [&] {
            for (QQuickItem *card : cards()) {
                if (!card || sceneRect(card).intersects(strip))
                    return false;
            }
            return true;
        };
        QTRY_VERIFY(offTheStrip());
        // The views lay out again on the next frame: wait for where the cards come to rest.
        if (sideBySide) {
            // One card to a region: one a margin in, the other one margin past the hinge.
            const auto lefts = [&] {
                QList<double> found{sceneRect(cards().at(0)).left(), sceneRect(cards().at(1)).left()};
                std::sort(found.begin(), found.end());
                return found;
            };
            QTRY_COMPARE(lefts(), (QList<double>{16, strip.right() + 16}));
            QCOMPARE(sceneRect(cards().at(0)).width(), sceneRect(cards().at(1)).width());
            QVERIFY(offTheStrip());
            view.screenshot(u"livetvpageview"_s, u"fold-side-by-side"_s);
        } else {
            // Each section plans its own pages some frames after the scroll turns paged; until then the sections
            // keep their plain form, where the cards are already in this order.
            QTRY_VERIFY(view.find(u"favouritesSection"_s)->property("paged").toBool()
                        && view.find(u"allChannelsSection"_s)->property("paged").toBool());
            // "All Channels" follows "Favourites": both headed, neither card across the strip.
            QTRY_COMPARE(shownItemsNamed(root, u"sectionHeader"_s).size(), 2);
            const auto placed = [&] {
                QStringList where;
                for (QQuickItem *card : cards())
                    where.append(card ? described(sceneRect(card)) : u"none"_s);
                return where.join(u", "_s);
            };
            QTRY_VERIFY2(offTheStrip() && sceneRect(cards().at(1)).top() > sceneRect(cards().at(0)).bottom(),
                         qPrintable(placed()));
            view.screenshot(u"livetvpageview"_s, u"fold-stacked"_s);
        }

        // Without the hinge the plain grid comes back over the same channels and favourites.
        hinge.remove();
        QTRY_VERIFY(!grid->property("paged").toBool());
        QTRY_VERIFY(!cards().contains(nullptr));
        QCOMPARE(ids(live().favoriteChannels()).size(), sideBySide ? 0 : 1);
        QTRY_COMPARE(sectionTitles(root), sections);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void statesSitAboveAStackedHinge_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("shown");
        QTest::newRow("loading") << u"loading"_s << u"liveTVActivity"_s;
        QTest::newRow("empty") << u"empty"_s << u"nothingHere"_s;
        QTest::newRow("unreachable") << u"unreachable"_s << u"unreachablePanel"_s;
    }

    void statesSitAboveAStackedHinge()
    {
        QFETCH(QString, state);
        QFETCH(QString, shown);

        if (state == u"loading")
            m_live.server->setDelay(u"/LiveTv/Channels"_s, std::chrono::seconds(30));
        else if (state == u"empty")
            m_live.server->forceResponse(u"/LiveTv/Channels"_s, 200, R"({"Items":[],"TotalRecordCount":0})");
        else
            m_live.server->forceResponse(u"/LiveTv/Channels"_s, 503);

        ViewHarness view(wide);
        HingeFold hinge;
        ui::ZaveloRegion::of(view.window().contentItem())->setFoldSource(&hinge);
        const auto resetFold = qScopeGuard([&] {
            ui::ZaveloRegion::of(view.window().contentItem())->resetFoldSource();
        });
        hinge.stacked(430, 20);
        QQuickItem *root = show(view);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(view.findShown(shown));
        // The title goes inline; the state sits between the heading and the hinge, whatever the window's height.
        QCOMPARE(ui::ScreenTitle::of(root->findChild<QObject *>(u"desktopLiveTV"_s))->style(),
                 ui::ZaveloTitleStyle::InlineTitle);
        QQuickItem *heading = view.findShown(u"liveTVTitle"_s);
        QVERIFY(heading);
        QTRY_VERIFY(sceneRect(view.findShown(shown)).top() >= sceneRect(heading).bottom()
                    && sceneRect(view.findShown(shown)).bottom() <= 430);
        if (state == u"loading") {
            // Centred in what the heading leaves of the region above the hinge.
            const QRectF activity = sceneRect(view.findShown(shown));
            QVERIFY(qAbs(activity.center().y() - (sceneRect(heading).bottom() + 430) / 2) < 60);
        }
        view.screenshot(u"livetvpageview"_s, u"fold-stacked-"_s + state);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void theSortMenuFollowsTheModel()
    {
        ViewHarness view(wide);
        QQuickItem *root = show(view);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(m_slot->item(TitleRow::Trailing::liveTVSort, liveStack).has_value());
        QQuickItem *titleItem = view.find(u"liveTVSortTitleItem"_s);
        QVERIFY(titleItem);
        auto *control = titleItem->findChild<QQuickItem *>(u"titleSortMenu"_s);
        QVERIFY(control);
        QCOMPARE(control->property("value").toString(), u"Guide First"_s);
        // The heading leaves out its own control while the title row holds one.
        QVERIFY(!view.find(u"liveTVSort"_s)->isVisible());

        // The title row's control opens the menu under itself.
        const auto item = std::get<TitleLiveTVSort>(*m_slot->item(TitleRow::Trailing::liveTVSort, liveStack));
        item.open(view.find(u"liveTVTitle"_s));
        QObject *menu = titleItem->findChild<QObject *>(u"liveTVSortMenu"_s);
        QVERIFY(menu);
        QTRY_VERIFY(menu->property("opened").toBool());
        QCOMPARE(menu->property("title").toString(), u"Sort"_s);
        QTest::qWait(300);
        view.screenshot(u"livetvpageview"_s, u"sort-menu-open"_s);
        // "Name", the third choice.
        view.keyClick(Qt::Key_Down);
        view.keyClick(Qt::Key_Down);
        view.keyClick(Qt::Key_Down);
        view.keyClick(Qt::Key_Return);
        QTRY_COMPARE(live().channelSort(), ChannelSort::name);
        QCOMPARE(control->property("value").toString(), u"Name"_s);
        QVERIFY(itemNamed(control, u"sortIcon"_s)->property("active").toBool());
        // The title row hears of the changed order, which its control shows.
        const auto look = [this] {
            return TitleItemLook::of(*m_slot->item(TitleRow::Trailing::liveTVSort, liveStack));
        };
        QVERIFY(look().active);
        QCOMPARE(look().value, u"Name"_s);

        // A sort set elsewhere reaches the control too.
        live().startChooseSort(0);
        QTRY_COMPARE(live().channelSort(), ChannelSort::guideFirst);
        QCOMPARE(control->property("value").toString(), u"Guide First"_s);
        QVERIFY(!itemNamed(control, u"sortIcon"_s)->property("active").toBool());
        QVERIFY(!look().active);
        QCOMPARE(look().value, u"Guide First"_s);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void theRefreshLoopFollowsTheGuideAndThePlayer()
    {
        // Ten seconds before the earlier programme on air ends.
        live().startLoad();
        QTRY_COMPARE(live().channels().size(), qsizetype(2));
        Instant firstEnd = live().channels().first().now->end;
        for (const Channel &channel : live().channels())
            firstEnd = std::min(firstEnd, channel.now->end);
        m_live.now = firstEnd.addingSeconds(-10);

        ViewHarness view(narrow);
        QQuickItem *root = show(view);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        // The page reads once as it appears, then sleeps until that programme ends.
        QVERIFY(waitForReads(2));
        m_live.clock->advance(Duration::seconds(9));
        QVERIFY(waitForReads(2));
        m_live.clock->advance(Duration::seconds(1));
        QVERIFY(waitForReads(3));

        // While the player covers the window the loop wakes but reads nothing; the next wake after it reads.
        live().setPlayerUp(true);
        m_live.clock->advance(Duration::seconds(10));
        QVERIFY(waitForReads(3));
        live().setPlayerUp(false);
        m_live.clock->advance(Duration::seconds(10));
        QVERIFY(waitForReads(4));

        // A page that leaves stops its loop.
        root->setProperty("shown", false);
        m_live.clock->advance(Duration::seconds(120));
        QVERIFY(waitForReads(4));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(LiveTVPageViewTest)

} // namespace tst_livetvpageview

#include "tst_livetvpageview.moc"
