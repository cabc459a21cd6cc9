// The arrow keys on the home page in a real window over the real browse and home models, reading the fake server
// with live TV: Left and Right along a shelf of titles or the band of channels, Up and Down from shelf to shelf
// near the column the focus is in, the hero above the first shelf; the focused card always shows its ring, and
// Return acts on that card.

#include "screens/browse/BrowseModel.h"
#include "screens/browse/BrowseNavigator.h"
#include "screens/home/HomeModel.h"
#include "screens/home/HomePageList.h"
#include "screens/home/views/HomeViewKeys.h"
#include "shell/TitleRowSlot.h"
#include "tests/support/ItemsNamed.h"
#include "tests/support/LiveTVFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"

#include <QBuffer>
#include <QPainter>
#include <QTest>

namespace tst_homeviewkeys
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
import Zavelo.Screens.Home

MeasuredLayout {
    id: root
    required property BrowseModel browse
    required property QtObject table

    TitleRowPage { slot: root.table; stack: TitleRowPage.Stack.home; current: true; name: "Home" }

    HomeView {
        anchors.fill: parent
        browse: root.browse
        userName: "ann"
        sidebarHidden: false
    }
}
)";

/// A picture per address in the item's own colour, in the proportions of the kind.
Task<std::optional<QByteArray>> picture(QUrl url)
{
    const QStringList parts = url.path().split(u'/');
    const QSize size = parts.value(4) == u"Primary" ? QSize(200, 300) : QSize(480, 270);
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(image.rect(), QColor::fromHsv(int(qHash(parts.value(2)) % 360), 150, 170));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    co_return bytes;
}

/// Cards' left and right edges along a row.
using Spans = QList<std::pair<qreal, qreal>>;

} // namespace

class HomeViewKeysTest : public QObject
{
    Q_OBJECT

private:
    test::LiveTVFixture m_live;
    std::unique_ptr<TitleRowSlot> m_slot;
    QStringList m_started;

    HomeModel &home() const
    {
        return *m_live.browse->homeModel();
    }

    RouteStack homeRoutes() const
    {
        return m_live.browse->navigator().routes(Destination::home());
    }

    /// Reloads Home with its band of channels and shows the page; null when it does not load.
    QQuickItem *showWithBand(ViewHarness &view)
    {
        m_live.browse->startRefresh(true, true);
        const bool loaded = QTest::qWaitFor([this] {
            return !m_live.browse->isRefreshing() && !home().whatsOnChannels().isEmpty();
        });
        if (!loaded)
            return nullptr;
        return view.load(page,
                         {{u"browse"_s, QVariant::fromValue(m_live.browse.get())},
                          {u"table"_s, QVariant::fromValue<QObject *>(m_slot.get())}});
    }

    /// The card at `index` of the page's shelf row, made by the row if it has not made it yet.
    static QQuickItem *cardAt(ViewHarness &view, const HomePage &page, int index)
    {
        QQuickItem *row = shownItemNamed(view.find(u"page-"_s + page.id()), u"shelfRow"_s);
        if (!row)
            return nullptr;
        QQuickItem *card = nullptr;
        QMetaObject::invokeMethod(row, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, card), Q_ARG(int, index));
        return card;
    }

    static int cardCount(const HomePage &page)
    {
        return int(page.shelf() ? page.shelf()->items.size() : page.channels()->size());
    }

    /// The focused item is `card` and shows its ring.
    static bool holdsRingedFocus(ViewHarness &view, QQuickItem *card)
    {
        QQuickItem *ring = card ? itemNamed(card, u"focusRing"_s) : nullptr;
        return card && view.window().activeFocusItem() == card && ring && ring->isVisible();
    }

    /// What Return on the card at `index` of the page did: the route it opened, or the channel it played.
    QString actedOn(const HomePage &page, int index)
    {
        if (const auto *channels = page.channels())
            return m_started.value(0) == channels->at(index).id ? channels->at(index).id : m_started.join(u',');
        const Item &item = page.shelf()->items.at(index);
        const Item target = page.shelf()->parts.value(item.id, item);
        const QString wanted = target.seriesID.value_or(target.id);
        return homeRoutes() == RouteStack{Route::detail(wanted)} ? wanted : u"another route"_s;
    }

    /// What Return on the card at `index` of the page ought to do, in the terms of `actedOn`.
    static QString actionOf(const HomePage &page, int index)
    {
        if (const auto *channels = page.channels())
            return channels->at(index).id;
        const Item &item = page.shelf()->items.at(index);
        const Item target = page.shelf()->parts.value(item.id, item);
        return target.seriesID.value_or(target.id);
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_live.start(picture, test::GuideTime::wall));
        m_slot = std::make_unique<TitleRowSlot>();
        m_started.clear();
        QObject::connect(m_live.browse.get(), &BrowseModel::liveRequested, [this](const Channel &channel, LiveOrigin) {
            m_started.append(channel.id);
        });
    }

    void cleanup()
    {
        m_live.stop();
        m_slot.reset();
    }

    void leftAndRightMoveTheRingAlongAShelf_data()
    {
        QTest::addColumn<bool>("band");
        QTest::newRow("a shelf of titles") << false;
        QTest::newRow("the band of channels") << true;
    }
    void leftAndRightMoveTheRingAlongAShelf()
    {
        QFETCH(bool, band);
        ViewHarness view(QSize(1280, 800));
        QVERIFY2(showWithBand(view), qPrintable(view.warnings().join(u'\n')));
        const QList<HomePage> pages = home().compactPageList()->pages();
        const auto found = std::find_if(pages.cbegin(), pages.cend(), [band](const HomePage &page) {
            return (page.channels() != nullptr) == band && cardCount(page) >= 2;
        });
        QVERIFY(found != pages.cend());
        const HomePage page = *found;
        const QString tag = band ? u"band"_s : u"shelf"_s;
        const int last = cardCount(page) - 1;

        // The keyboard reaches the row's last card as Tab does; Left goes on from there, not from the row's first.
        QQuickItem *lastCard = cardAt(view, page, last);
        QVERIFY(lastCard);
        lastCard->forceActiveFocus(Qt::TabFocusReason);
        view.keyClick(Qt::Key_Left);
        QTRY_VERIFY(holdsRingedFocus(view, cardAt(view, page, last - 1)));
        view.screenshot(u"homeviewkeys"_s, u"left-"_s + tag);
        view.keyClick(Qt::Key_Right);
        QTRY_VERIFY(holdsRingedFocus(view, cardAt(view, page, last)));
        // The ends of the row keep the ring where it is.
        view.keyClick(Qt::Key_Right);
        QVERIFY(holdsRingedFocus(view, cardAt(view, page, last)));
        for (int step = 0; step <= last; ++step)
            view.keyClick(Qt::Key_Left);
        QTRY_VERIFY(holdsRingedFocus(view, cardAt(view, page, 0)));

        // Return acts on the ringed card.
        view.keyClick(Qt::Key_Right);
        QTRY_VERIFY(holdsRingedFocus(view, cardAt(view, page, 1)));
        view.screenshot(u"homeviewkeys"_s, u"right-"_s + tag);
        view.keyClick(Qt::Key_Return);
        QTRY_COMPARE(actedOn(page, 1), actionOf(page, 1));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void upAndDownMoveTheRingFromShelfToShelf()
    {
        ViewHarness view(QSize(1280, 800));
        QVERIFY2(showWithBand(view), qPrintable(view.warnings().join(u'\n')));
        const QList<HomePage> pages = home().compactPageList()->pages();
        QVERIFY(pages.size() >= 3);
        QVERIFY(std::any_of(pages.cbegin(), pages.cend(), [](const HomePage &page) {
            return page.channels() != nullptr;
        }));
        const auto pageOf = [&view, &pages](const QQuickItem *item) {
            for (qsizetype at = 0; at < pages.size(); ++at) {
                const QQuickItem *page = view.find(u"page-"_s + pages.at(at).id());
                for (const QQuickItem *each = item; each; each = each->parentItem()) {
                    if (each == page)
                        return at;
                }
            }
            return qsizetype(-1);
        };
        const auto focusedCentre = [&view] {
            const QQuickItem *item = view.window().activeFocusItem();
            return item->mapToScene(QPointF(item->width() / 2, 0)).x();
        };

        // From the first shelf, down every page in turn, each time to its card nearest the column, ringed.
        QQuickItem *first = cardAt(view, pages.first(), 0);
        QVERIFY(first);
        first->forceActiveFocus(Qt::TabFocusReason);
        for (qsizetype at = 1; at < pages.size(); ++at) {
            const qreal centre = focusedCentre();
            view.keyClick(Qt::Key_Down);
            QTRY_COMPARE(pageOf(view.window().activeFocusItem()), at);
            QQuickItem *focused = view.window().activeFocusItem();
            QVERIFY(holdsRingedFocus(view, focused));
            const QRectF frame = focused->mapRectToScene(focused->boundingRect());
            // Nearest: no card of that page lies nearer the column.
            for (int index = 0; index < cardCount(pages.at(at)); ++index) {
                const QQuickItem *other = cardAt(view, pages.at(at), index);
                if (!other || !other->isVisible())
                    continue;
                const QRectF otherFrame = other->mapRectToScene(other->boundingRect());
                const auto distance = [centre](const QRectF &span) {
                    return std::max({span.left() - centre, centre - span.right(), 0.0});
                };
                QVERIFY2(distance(frame) <= distance(otherFrame), qPrintable(pages.at(at).id()));
            }
            view.screenshot(u"homeviewkeys"_s, u"down-to-"_s + pages.at(at).id());
        }
        // The last page keeps the ring under Down.
        QQuickItem *bottom = view.window().activeFocusItem();
        view.keyClick(Qt::Key_Down);
        QVERIFY(holdsRingedFocus(view, bottom));

        // And back up to the first shelf, then to the hero above it.
        for (qsizetype at = pages.size() - 2; at >= 0; --at) {
            view.keyClick(Qt::Key_Up);
            QTRY_COMPARE(pageOf(view.window().activeFocusItem()), at);
            QVERIFY(holdsRingedFocus(view, view.window().activeFocusItem()));
        }
        view.keyClick(Qt::Key_Up);
        QQuickItem *hero = view.find(u"hero"_s);
        QTRY_VERIFY(holdsRingedFocus(view, itemNamed(hero, u"heroOpen"_s))
                    || holdsRingedFocus(view, itemNamed(hero, u"heroPlay"_s)));
        view.screenshot(u"homeviewkeys"_s, u"up-to-hero"_s);

        // Down from the hero comes back to the first shelf, where Return opens the ringed card.
        view.keyClick(Qt::Key_Down);
        QTRY_COMPARE(pageOf(view.window().activeFocusItem()), 0);
        QQuickItem *focused = view.window().activeFocusItem();
        QVERIFY(holdsRingedFocus(view, focused));
        const int index = focused->property("index").toInt();
        view.keyClick(Qt::Key_Return);
        QTRY_COMPARE(actedOn(pages.first(), index), actionOf(pages.first(), index));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void anArrowGoesToTheNearestCard_data()
    {
        QTest::addColumn<Spans>("spans");
        QTest::addColumn<qreal>("x");
        QTest::addColumn<qsizetype>("chosen");
        const Spans row{{0, 100}, {120, 220}, {240, 340}};
        QTest::newRow("over a card") << row << qreal(150) << qsizetype(1);
        QTest::newRow("in a gap, nearer the right") << row << qreal(115) << qsizetype(1);
        QTest::newRow("in a gap, nearer the left") << row << qreal(105) << qsizetype(0);
        QTest::newRow("past the last") << row << qreal(900) << qsizetype(2);
        QTest::newRow("before the first") << row << qreal(-40) << qsizetype(0);
        QTest::newRow("as near two: the left one") << Spans{{120, 220}, {0, 100}} << qreal(110) << qsizetype(1);
        QTest::newRow("no cards") << Spans{} << qreal(10) << qsizetype(-1);
    }
    void anArrowGoesToTheNearestCard()
    {
        QFETCH(Spans, spans);
        QFETCH(qreal, x);
        QFETCH(qsizetype, chosen);
        QCOMPARE(HomeViewKeys::nearest(spans, x), chosen);
    }
};

ZAVELO_TEST_MAIN(HomeViewKeysTest)

} // namespace tst_homeviewkeys

#include "tst_homeviewkeys.moc"
