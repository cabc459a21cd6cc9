// Home's band of live channels in a real window over the real browse, home and live TV models reading the fake
// server: where the home order puts it, what a click starts, and the favourite its context menu flips.

#include "screens/browse/BrowseModel.h"
#include "screens/livetv/LiveTVModel.h"
#include "tests/fakeserver/FakeJellyfinServer.h"
#include "tests/fakeserver/LiveEndpoints.h"
#include "tests/support/ItemsNamed.h"
#include "tests/support/LiveTVFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"

#include <QBuffer>
#include <QCursor>
#include <QPainter>
#include <QTest>

namespace tst_whatsonband
{

using namespace zavelo;
using namespace Qt::StringLiterals;

namespace
{

// `browse` is required, so the page loads only when the caller passes a model, as showHome() does.
// The layout fills the harness window, so the window size a test picks decides between wide and
// narrow cards.
const QByteArray page = R"(
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Home

// Coloured as the window colours its controls.
MeasuredLayout {
    id: root
    required property BrowseModel browse
    palette.light: ZaveloEnvironment.theme.roleColor(ColorRole.Panel)
    palette.highlight: ZaveloEnvironment.theme.roleColor(ColorRole.Selection)
    palette.text: ZaveloEnvironment.theme.roleColor(ColorRole.ContentPrimary)
    palette.highlightedText: ZaveloEnvironment.theme.roleColor(ColorRole.ContentPrimary)

    HomeView {
        objectName: "desktopHome"
        anchors.fill: parent
        browse: root.browse
        userName: "ann"
        sidebarHidden: false
    }
}
)";

/// A wide logo in a colour of its address.
Task<std::optional<QByteArray>> logoPicture(QUrl url)
{
    // The format has an alpha channel, and a new QImage holds undefined pixels, so it is filled
    // before anything is drawn.
    QImage image(QSize(320, 120), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The remainder keeps the hue within the 0 to 359 that fromHsv() accepts: a hash of 725 gives
    // hue 5. Different logos can thus be told apart in the screenshots.
    painter.setBrush(QColor::fromHsv(int(qHash(url.path()) % 360), 170, 230));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(10, 10, 300, 100), 50, 50);
    // Painting must be over before the image is encoded below.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    co_return bytes;
}

/// Scrolls Home until the card is in view.
void reveal(ViewHarness &view, QQuickItem *card)
{
    QQuickItem *scroll = view.find(u"homeScroll"_s);
    // The position is relative to the visible top of the scroll area, so it is added to the
    // current offset. With contentY 200 and a card at 700, the new offset is 820 and the card
    // lands 80 below the top.
    const double y = card->mapToItem(scroll, QPointF(0, 0)).y();
    scroll->setProperty("contentY", scroll->property("contentY").toDouble() + y - 80);
    view.waitForFrame();
}

} // namespace

// Runs each test against a freshly started fixture. Input goes in through the window; results are
// read from the browse model's signal in `m_started`, from the requests the server recorded, and
// from the items on screen.
class WhatsOnBandTest : public QObject
{
    Q_OBJECT

private:
    test::LiveTVFixture m_live;
    // Channel id and origin of each start request, in order of arrival. One test object serves all
    // test functions, so init() empties it.
    QStringList m_started;

    // Reduces each favourite request to its method and the last path segment, so a POST to a path
    // ending in /UserFavoriteItems/abc becomes "POST abc". Order and duplicates are kept.
    QStringList favouriteRequests() const
    {
        QStringList found;
        for (const RecordedRequest &request : m_live.server->requests()) {
            if (request.path.contains(u"/UserFavoriteItems/"))
                found.append(QString::fromLatin1(request.method) + u' ' + request.path.section(u'/', -1));
        }
        return found;
    }

    // The count covers everything since the server began recording, so callers compare a value
    // taken before an action with one taken after it.
    qsizetype guideReads() const
    {
        const auto requests = m_live.server->requests();
        return std::count_if(requests.cbegin(), requests.cend(), [](const RecordedRequest &request) {
            return request.path.endsWith(u"/LiveTv/Programs"_s);
        });
    }

    /// Shows Home once the browse model has read it, with the band filled.
    QQuickItem *showHome(ViewHarness &view)
    {
        // The model finishes refreshing before the page is loaded, and the news card then shows
        // that the band is filled. A timeout in either wait, or a page that fails to load, returns
        // null, which callers report with the view's warnings.
        m_live.browse->startRefresh(true, true);
        if (!QTest::qWaitFor([this] {
                return !m_live.browse->isRefreshing();
            }))
            return nullptr;
        QQuickItem *root = view.load(page, {{u"browse"_s, QVariant::fromValue(m_live.browse.get())}});
        if (!root || !QTest::qWaitFor([&view] {
                return view.find(u"whatsOnCard-"_s + liveid::newsChannel);
            }))
            return nullptr;
        return root;
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_live.start(logoPicture, test::GuideTime::wall));
        m_started.clear();
        // This has to follow start(), since it connects to the model the fixture holds at that
        // point.
        QObject::connect(m_live.browse.get(),
                         &BrowseModel::liveRequested,
                         [this](const Channel &channel, LiveOrigin origin) {
                             m_started.append(channel.id
                                              + (origin == LiveOrigin::home ? u" from home"_s : u" from live TV"_s));
                         });
    }

    void cleanup()
    {
        m_live.stop();
    }

    // Both rows must end in the same single start request; init() runs again for each row, so the
    // first leaves no entry for the second.
    void aCardPlaysItsChannelFromHome_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("click") << u"click"_s;
        QTest::newRow("keyboard") << u"keyboard"_s;
    }

    void aCardPlaysItsChannelFromHome()
    {
        QFETCH(QString, way);

        ViewHarness view(QSize(1280, 860));
        QVERIFY2(showHome(view), qPrintable(view.warnings().join(u'\n')));
        QQuickItem *shelf = view.find(u"whatsOnShelf"_s);
        QVERIFY(shelf);
        QQuickItem *title = shownItemNamed(shelf, u"shelfTitle"_s);
        QVERIFY(title);
        QCOMPARE(title->property("text").toString(), u"What's on"_s);
        QQuickItem *card = view.find(u"whatsOnCard-"_s + liveid::moviesChannel);
        QVERIFY(card);
        // The wide layout's cards.
        QCOMPARE(card->width(), 280.0);
        // Input is delivered at a window position, so the card has to be scrolled into view first.
        reveal(view, card);
        view.screenshot(u"whatsonband"_s, u"wide"_s);

        if (way == u"click") {
            view.click(card);
        } else {
            // Return goes to whichever item has active focus, so the card takes it first, as if
            // reached by Tab.
            card->forceActiveFocus(Qt::TabFocusReason);
            view.keyClick(Qt::Key_Return);
        }
        // Comparing the whole list also catches a second start or one that reports live TV as its
        // origin.
        QCOMPARE(m_started, QStringList{liveid::moviesChannel + u" from home"_s});
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // Follows one flip from end to end: right click, menu entry, request to the server, star on
    // the card, and the star again after the band has been reread.
    void theContextMenuFlipsTheFavourite()
    {
        ViewHarness view(QSize(420, 860));
        QVERIFY2(showHome(view), qPrintable(view.warnings().join(u'\n')));
        QQuickItem *card = view.find(u"whatsOnCard-"_s + liveid::newsChannel);
        QCOMPARE(card->width(), 190.0);
        reveal(view, card);
        view.screenshot(u"whatsonband"_s, u"narrow"_s);

        const QPoint at = card->mapToScene(QPointF(40, 40)).toPoint();
        // A simulated click does not move the real cursor, so it is put on the same spot for
        // anything that reads the cursor position.
        QCursor::setPos(view.window().mapToGlobal(at));
        QTest::mouseClick(&view.window(), Qt::RightButton, Qt::NoModifier, at);
        QObject *menu = card->findChild<QObject *>(u"contextMenu"_s);
        QVERIFY(menu);
        QTRY_VERIFY(menu->property("opened").toBool());
        QQuickItem *entry = nullptr;
        // The menu is known here only as a QObject, so its itemAt() is called by name through the
        // meta-object system.
        QVERIFY(QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem *, entry), Q_ARG(int, 0)));
        QVERIFY(entry);
        QCOMPARE(entry->objectName(), u"favouriteEntry"_s);
        QCOMPARE(entry->property("text").toString(), u"Add to Favourites"_s);
        // The menu fades in.
        QTest::qWait(300);
        view.screenshot(u"whatsonband"_s, u"menu-open"_s);
        // Taken before the entry is triggered, so that reads made while Home was loading do not
        // satisfy the later check.
        const qsizetype guides = guideReads();
        view.keyClick(Qt::Key_Down);
        view.keyClick(Qt::Key_Return);

        // The request arrives asynchronously, hence the retry. The exact list also rules out a
        // second write or one for another channel.
        QTRY_COMPARE(favouriteRequests(), QStringList{u"POST "_s + liveid::newsChannel});
        // The card is looked up by name again, because a reread may replace the item `card` points
        // to.
        QVERIFY(view.find(u"whatsOnCard-"_s + liveid::newsChannel)
                    ->findChild<QQuickItem *>(u"channelFavorite"_s)
                    ->isVisible());
        // Once stored, the band reads the server again and keeps the star.
        QTRY_VERIFY(guideReads() > guides);
        // The server records a read before its answer reaches the view, so the answer gets time to
        // be applied before the star is checked again.
        QTest::qWait(300);
        QVERIFY(view.find(u"whatsOnCard-"_s + liveid::newsChannel)
                    ->findChild<QQuickItem *>(u"channelFavorite"_s)
                    ->isVisible());
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(WhatsOnBandTest)

} // namespace tst_whatsonband

#include "tst_whatsonband.moc"
