// The item cards and their context menu in a real window, with their pictures from an artwork store over the fake
// server's items and the watched state written to the fake server.

#include "artwork/ArtworkStore.h"
#include "core/async/AsyncStream.h"
#include "screens/home/ItemContextActions.h"
#include "tests/fakeserver/FakeJellyfinServer.h"
#include "tests/support/AwaitTask.h"
#include "tests/support/TestClient.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/views/rules/BadgeRules.h"

#include <QBuffer>
#include <QCursor>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QUrlQuery>

// Loads small QML scenes of posters, landscape cards, hero cards and titles, and checks what they
// show, which pictures they ask for and how keys and pointer act on them. A test first changes the
// fake server's catalog with edit(), then reads items with fetch() and hands them to the scene as
// required properties. Picture requests pass through the artwork store's callback, which records
// them and answers with a drawn picture, or holds logos back until the test yields one. A choice
// in the menu runs the other way: through ItemContextActions to the server, and the item read back
// from there replaces the scene's episode.
void qml_register_types_Zavelo_Artwork();

namespace tst_itemcards
{

using namespace zavelo;
using namespace Qt::StringLiterals;

namespace
{

// The episode card alone carries an ItemContextMenuArea. The tests find cards by their object
// names, and the order in which the cards are declared is the Tab order the menu test counts on.
// The episode poster, its menu area and the landscape card are all bound to root.episode, so
// setting that one property updates the three together.
const QByteArray cardsQml = R"(
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Browse
import Zavelo.Screens.Home

Rectangle {
    id: root
    required property ArtworkStore store
    required property ItemContextActions actions
    required property var watched
    required property var show
    required property var collection
    required property var episode
    color: ZaveloEnvironment.theme.canvas

    Row {
        x: 24; y: 24
        spacing: 24

        Activated {
            objectName: "watchedCard"
            Accessible.name: "Watched"
            contentItem: ItemPoster { store: root.store; item: root.watched }
        }
        Activated {
            objectName: "showCard"
            Accessible.name: "Show"
            contentItem: ItemPoster { store: root.store; item: root.show }
        }
        Activated {
            objectName: "collectionCard"
            Accessible.name: "Collection"
            contentItem: ItemPoster { store: root.store; item: root.collection; reservesNote: true }
        }
        Activated {
            objectName: "episodeCard"
            Accessible.name: "Episode"
            contentItem: ItemPoster { store: root.store; item: root.episode; episodeStyle: true }
            ItemContextMenuArea { actions: root.actions; item: root.episode; place: ItemMenu.Place.home }
        }
    }

    Activated {
        objectName: "landscapeCard"
        x: 24; y: 420
        Accessible.name: "Landscape"
        contentItem: ItemLandscape { store: root.store; item: root.episode }
    }
}
)";

// The counters opened and played let the test tell which of the hero's two signals a key press
// raised. The episode feeds both the backdrop layer and the text-only title, while the movie goes
// to the hero card alone. The action button is declared last, which makes it the last Tab stop.
const QByteArray heroQml = R"(
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Browse
import Zavelo.Screens.Home

Rectangle {
    id: root
    required property ArtworkStore store
    required property var movie
    required property var episode
    property int opened: 0
    property int played: 0
    color: ZaveloEnvironment.theme.canvas

    BackdropLayer {
        objectName: "backdropLayer"
        anchors.fill: parent
        opacity: 0.3
        store: root.store
        item: root.episode
    }

    ItemHeroCard {
        objectName: "hero"
        x: 24; y: 24
        width: 720
        store: root.store
        item: root.movie
        onOpen: root.opened += 1
        onPlay: root.played += 1
    }

    ItemTitle {
        objectName: "itemTitle"
        x: 24; y: 540
        width: 600
        store: root.store
        item: root.episode
        title: "Night Shift"
        heroFit: ItemTitle.HeroFit.TextOnly
    }

    ActionButton {
        objectName: "actionButton"
        x: 24; y: 620
        title: "More"
        emphasis: Emphasis.Secondary
    }
}
)";

// The hero card and the title show the same movie side by side, so one logo address serves both.
// The fit comes in as a string, and whatever is neither "ideal" nor "textOnly" ends up as Normal.
// The theme's logo bounds are repeated as root properties so that the test can read them from C++.
const QByteArray titlesQml = R"(
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Browse
import Zavelo.Screens.Home

Rectangle {
    id: root
    required property ArtworkStore store
    required property var movie
    /// "normal", "ideal" or "textOnly".
    required property string fit
    required property real idealHeight
    readonly property real logoHeight: ZaveloEnvironment.theme.logoHeight
    readonly property real logoMinHeight: ZaveloEnvironment.theme.logoMinHeight
    color: ZaveloEnvironment.theme.canvas

    ItemHeroCard {
        objectName: "hero"
        x: 24; y: 24
        width: 520
        store: root.store
        item: root.movie
    }

    ItemTitle {
        objectName: "itemTitle"
        x: 24; y: 360
        width: 520
        store: root.store
        item: root.movie
        title: "Sicario"
        heroFit: root.fit === "ideal" ? ItemTitle.HeroFit.Ideal
                                      : root.fit === "textOnly" ? ItemTitle.HeroFit.TextOnly : ItemTitle.HeroFit.Normal
        idealHeight: root.idealHeight
    }
}
)";

// The store's callback answers with encoded bytes, so the drawn image has to be encoded. PNG loses
// nothing and keeps the alpha channel, which the clear ground of the logos needs.
QByteArray pngOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

/// The size the server's logos have: wide and low, as title logos are.
constexpr QSize logoPictureSize(400, 100);

/// A picture per address: the item's own colour, the kind written on it, in the proportions of the kind. A logo is
/// the kind's name in the item's colour on a clear ground.
QByteArray pictureFor(const QUrl &url)
{
    // The leading slash makes part 0 empty, so in a path like /Items/abc/Images/Logo the item id
    // is part 2 and the kind is part 4. For a shorter path value() gives an empty string, where
    // at() would assert.
    const QStringList parts = url.path().split(u'/');
    const QString itemID = parts.value(2);
    const QString kind = parts.value(4);
    if (kind == u"Logo") {
        // The format needs an alpha channel for the clear ground. A new QImage holds uninitialised
        // pixels, so the fill must come before any drawing.
        QImage image(logoPictureSize, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // The remainder by 360 keeps the hue within 0 to 359, the range fromHsv takes. Taking the
        // hue from the id gives one item's logo and its other pictures the same hue.
        painter.setPen(QColor::fromHsv(int(qHash(itemID) % 360), 120, 255));
        QFont font = painter.font();
        font.setPixelSize(80);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(image.rect(), Qt::AlignCenter, u"LOGO"_s);
        // Painting has to be finished before the image is read for encoding.
        painter.end();
        return pngOf(image);
    }
    // Primary pictures are upright at 2:3, and every other kind that gets here, such as Backdrop,
    // is 16:9. An episode's primary picture is upright here too.
    const QSize size = kind == u"Primary" ? QSize(200, 300) : QSize(480, 270);
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    const QColor colour = QColor::fromHsv(int(qHash(itemID) % 360), 150, 170);
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, colour);
    // darker(300) divides the brightness by three, from 170 to about 56, so the picture fades
    // towards its lower edge.
    gradient.setColorAt(1, colour.darker(300));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(28);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, kind);
    painter.end();
    return pngOf(image);
}

// The address is taken by value: the coroutine frame then owns it, however late the body runs.
Task<std::optional<QByteArray>> answerPicture(QUrl url)
{
    co_return pictureFor(url);
}

// Waits for the first value on the stream and passes it on as the answer. The stream moves into
// the coroutine frame and so lives as long as the wait, while the test keeps the other end in
// m_heldLogos and decides when to yield.
Task<std::optional<QByteArray>> awaitAnswer(AsyncStream<QByteArray> answer)
{
    co_return co_await answer.next();
}

/// "<item id> <Kind> <maxWidth>" of a picture address of the server.
QString requestOf(const QUrl &url)
{
    // For /Items/abc/Images/Logo?maxWidth=800 the result is "abc Logo 800". An address without
    // maxWidth gives a string that ends in the blank, which matches none of the expected requests.
    const QStringList parts = url.path().split(u'/');
    return parts.value(2) + u' ' + parts.value(4) + u' ' + QUrlQuery(url).queryItemValue(u"maxWidth"_s);
}

/// What the browse model does for "Mark as Watched": write it to the server, then show the title as the server
/// has it now.
Task<> markOnServer(std::shared_ptr<JellyfinClient> client, QPointer<QQuickItem> root, Item item, bool watched)
{
    // The client is held by a shared pointer for as long as the coroutine runs, but the scene may
    // be gone after a wait. The QPointer turns null in that case, so it is tested after each
    // co_await.
    const Result<void> written = co_await client->setPlayed(item.id, watched);
    if (!written || !root)
        co_return;
    // The item is read again instead of being marked locally, so the badge in the scene shows what
    // the server stored and not what was asked for.
    const Result<ItemDetail> detail = co_await client->fetchItemDetail(item.id);
    if (!detail || !root)
        co_return;
    // Setting the property runs the bindings of the poster, its menu area and the landscape card
    // again, so the next opening of the menu works on the new item.
    root->setProperty("episode", QVariant::fromValue(detail->item));
}

// Reads the entries through the menu's count property and its itemAt method, so no C++ menu type
// is needed. An entry that cannot be had adds an empty title, which keeps the positions right and
// makes the comparison fail instead of crashing.
QStringList menuTitles(QObject *menu)
{
    QStringList titles;
    const int count = menu->property("count").toInt();
    for (int i = 0; i < count; ++i) {
        QQuickItem *entry = nullptr;
        QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem *, entry), Q_ARG(int, i));
        titles.append(entry ? entry->property("text").toString() : QString());
    }
    return titles;
}

// The result stays null when the menu has no entry at that index.
QQuickItem *menuEntry(QObject *menu, int index)
{
    QQuickItem *entry = nullptr;
    QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem *, entry), Q_ARG(int, index));
    return entry;
}

/// A right click inside the card. The pointer moves there first: the menu opens where the pointer is.
void rightClick(ViewHarness &view, QQuickItem *card)
{
    // The point lies 40 to the right of and below the card's top left corner, so the card has to
    // be larger than that both ways. Scene coordinates are also the window's, which is what
    // mouseClick takes, while the cursor needs global ones.
    const QPoint at = card->mapToScene(QPointF(40, 40)).toPoint();
    QCursor::setPos(view.window().mapToGlobal(at));
    QTest::mouseClick(&view.window(), Qt::RightButton, Qt::NoModifier, at);
}

/// The state of a screenshot: `prefix` and the data row, without blanks.
QString stateName(const char *prefix)
{
    // In the row "menu key then a click", the prefix "menu" gives "menu-menu-key-then-a-click".
    // Without the tag the rows of one test would share a name. It needs a test with data rows, as
    // others have no tag.
    return QString::fromLatin1(prefix) + u'-' + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
}

// The badge must exist. A card that shows none may have no such child, so callers check that the
// badge is visible before they read its content.
ui::BadgeContent badgeOf(QQuickItem *badge)
{
    return badge->property("content").value<ui::BadgeContent>();
}

// A card makes its badge and progress bar only while it shows them.
bool showsPart(QQuickItem *card, const QString &name)
{
    // A part that was not made and one that is made but hidden both count as not shown. A plain
    // isVisible() on the result of findChild would crash on the first.
    const auto *part = card->findChild<QQuickItem *>(name);
    return part && part->isVisible();
}

} // namespace

// init() and cleanup() run around each test function and each data row, so catalog edits, recorded
// requests and held logos do not carry over to the next row. Items reach a scene as values that
// were fetched earlier, so an edit() has to come before the fetch() of the item it changes.
class ItemCardsTest : public QObject
{
    Q_OBJECT

private:
    // The members are declared in the order they depend on each other: the client works through
    // the network manager and the server's address, and the store works through the client.
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::unique_ptr<FakeJellyfinServer> m_server;
    std::shared_ptr<JellyfinClient> m_client;
    std::unique_ptr<ArtworkStore> m_store;
    // One entry per call of the store's callback, in the form of requestOf and in the order asked.
    // Repeats are kept, so a count shows whether a picture was asked for twice.
    QStringList m_pictureRequests;
    /// While set, logos wait until the test answers them.
    bool m_holdLogos = false;
    // Each held logo's address with the producing end of its stream. The address is kept because
    // the picture is drawn from it at the moment of the answer. The list stays empty until the
    // store has asked, so a test waits for the request first.
    std::vector<std::pair<QUrl, AsyncStream<QByteArray>::Continuation>> m_heldLogos;

    // Two things can go wrong: the task gives no result at all, or it gives a result that is an
    // error. Both return an Item with an empty id, so a caller who cares checks the id.
    Item fetch(const QString &id)
    {
        const auto detail = awaitTask(m_client->fetchItemDetail(id));
        if (!detail || !*detail)
            return {};
        return (*detail)->item;
    }

    /// Changes a catalog item's JSON before the client reads it.
    void edit(const QString &id, const std::function<void(QJsonObject &)> &change)
    {
        // The id has to be in the catalog already, since the optional is dereferenced. The change
        // works on a copy that add() puts back, so a second edit of the same item builds on the
        // first.
        QJsonObject item = *m_server->catalog().item(id);
        change(item);
        m_server->catalog().add(item);
    }

    // The method and the last part of the path are kept: a POST to /Users/u/PlayedItems/abc
    // becomes "POST abc". The method tells marking as watched from any other request on the same
    // path.
    QStringList markRequests() const
    {
        QStringList marks;
        for (const RecordedRequest &request : m_server->requests()) {
            if (request.path.contains(u"/PlayedItems/"))
                marks.append(QString::fromLatin1(request.method) + u' ' + request.path.section(u'/', -1));
        }
        return marks;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The scenes import Zavelo.Artwork, so its types must be registered before the first scene
        // loads. Registration holds for the whole process, so once per test class is enough.
        qml_register_types_Zavelo_Artwork();
    }

    void init()
    {
        m_network = std::make_unique<QNetworkAccessManager>();
        m_server = std::make_unique<FakeJellyfinServer>();
        // The server has to be listening and have a user before the client can be made from its
        // address and that user's token.
        QVERIFY(m_server->listen());
        const auto user = signInTestUser(*m_server);
        m_client = makeTestClient(m_server->url(), user.token, *m_network);
        m_pictureRequests.clear();
        m_holdLogos = false;
        m_store = std::make_unique<ArtworkStore>(m_client, [this](QUrl url) {
            // Recorded before the decision to hold, so a logo that still waits counts as asked
            // for.
            m_pictureRequests.append(requestOf(url));
            // Holding applies to logos alone. Posters and backdrops are answered at once, so a
            // test can wait for those while the logo is still on its way.
            if (!m_holdLogos || !url.path().contains(u"/Images/Logo"))
                return answerPicture(url);
            // The continuation goes into the list first and the stream is taken from that stored
            // one, so what the test yields later reaches the task that waits here.
            m_heldLogos.emplace_back(url, AsyncStream<QByteArray>::Continuation());
            return awaitAnswer(m_heldLogos.back().second.stream());
        });
    }

    void cleanup()
    {
        // Everything goes in the reverse of the order it was made, so the store goes before the
        // client it reads through, and the client before the network manager. Emptying the held
        // logos also matters to a later row, which expects to find exactly one.
        m_heldLogos.clear();
        m_store.reset();
        m_client.reset();
        m_server.reset();
        m_network.reset();
    }

    void markAsWatchedFromTheEpisodeMenu_data()
    {
        // The way the menu is opened and the way the entry is chosen vary separately, because
        // where the focus returns depends on the opening alone. The third row mixes the two to
        // show that.
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<bool>("choiceByKey");
        QTest::newRow("right click") << false << false;
        QTest::newRow("menu key") << true << true;
        QTest::newRow("menu key then a click") << true << false;
    }

    void markAsWatchedFromTheEpisodeMenu()
    {
        QFETCH(bool, byKey);
        QFETCH(bool, choiceByKey);
        // A movie the server says is watched although it counts unwatched parts, and a collection of one.
        edit(catalogid::heat, [](QJsonObject &item) {
            QJsonObject data = item.value(u"UserData"_s).toObject();
            // The server says played and also counts 3 unplayed parts. The badge is expected to
            // say watched, so played has to win over the count.
            data.insert(u"UnplayedItemCount"_s, 3);
            item.insert(u"UserData"_s, data);
        });
        edit(catalogid::villeneuveCollection, [](QJsonObject &item) {
            // A count of one checks the singular caption, "1 item". The members list is cut to one
            // as well, so that it agrees with the count.
            item.insert(u"ChildCount"_s, 1);
            item.insert(u"Members"_s, QJsonArray{catalogid::arrival});
        });
        const Item episode = fetch(catalogid::s1e2);
        QVERIFY(!episode.id.isEmpty());
        // Had the episode been watched from the start, the badge and the server's state checked at
        // the end would prove nothing about the menu.
        QVERIFY(!episode.userData.played);

        // The actions are made before the scene, so their callback captures this pointer by
        // reference and finds the root in it once load() has returned.
        QPointer<QQuickItem> shown;
        // Records each "Go to Show". The list has to stay empty, which shows that the choice did
        // not also set off the neighbouring action.
        QStringList shows;
        ItemContextActions actions({
            .setWatched =
                [this, &shown](Item item, bool watched) {
                    return markOnServer(m_client, shown, std::move(item), watched);
                },
            .goToShow =
                [&shows](Item item) {
                    shows.append(item.id);
                },
            .startDownload = nullptr,
            .downloadState =
                [](QString) {
                    // Idle for every title, in line with the plain "Download" entry expected
                    // below.
                    return std::optional(ui::DownloadRules::settled(ui::DownloadKind::Idle));
                },
        });
        // Declared after the actions, so the view is destroyed first and its scene does not
        // outlive the object it points to.
        ViewHarness view(QSize(1000, 760));
        QQuickItem *root = view.load(cardsQml,
                                     {{u"store"_s, QVariant::fromValue(m_store.get())},
                                      {u"actions"_s, QVariant::fromValue(&actions)},
                                      {u"watched"_s, QVariant::fromValue(fetch(catalogid::heat))},
                                      {u"show"_s, QVariant::fromValue(fetch(catalogid::show))},
                                      {u"collection"_s, QVariant::fromValue(fetch(catalogid::villeneuveCollection))},
                                      {u"episode"_s, QVariant::fromValue(episode)}});
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        shown = root;

        // Every poster asks for its primary picture at 400 points, the landscape card for the thumb, else the
        // primary picture, at 800.
        QTRY_COMPARE(view.find(u"episodeCard"_s)->findChild<QQuickItem *>(u"posterImage"_s)->property("hasPicture"),
                     QVariant(true));
        // The episode falls back to its primary picture here. Its poster asks for the same picture
        // at 400, so the width tells the two cards' requests apart.
        QTRY_VERIFY(m_pictureRequests.contains(catalogid::s1e2 + u" Primary 800"_s));
        for (const QString &id : {catalogid::heat, catalogid::show, catalogid::villeneuveCollection, catalogid::s1e2})
            QVERIFY2(m_pictureRequests.contains(id + u" Primary 400"_s), qPrintable(m_pictureRequests.join(u", ")));

        QQuickItem *watchedCard = view.find(u"watchedCard"_s);
        QQuickItem *watchedBadge = watchedCard->findChild<QQuickItem *>(u"posterBadge"_s);
        QVERIFY(watchedBadge->isVisible());
        QVERIFY(badgeOf(watchedBadge).watched);
        QQuickItem *showBadge = view.find(u"showCard"_s)->findChild<QQuickItem *>(u"posterBadge"_s);
        QVERIFY(showBadge->isVisible());
        QCOMPARE(badgeOf(showBadge), ui::BadgeRules::count(4));
        QQuickItem *collectionCard = view.find(u"collectionCard"_s);
        QCOMPARE(collectionCard->findChild<QQuickItem *>(u"posterCaption"_s)->property("subtitle"),
                 QVariant(u"1 item"_s));
        QVERIFY(!showsPart(collectionCard, u"posterBadge"_s));
        QVERIFY(!showsPart(collectionCard, u"posterProgress"_s));
        QQuickItem *episodeCard = view.find(u"episodeCard"_s);
        QCOMPARE(episodeCard->findChild<QQuickItem *>(u"posterCaption"_s)->property("subtitle"), QVariant(u"S1 E2"_s));
        QQuickItem *episodeProgress = episodeCard->findChild<QQuickItem *>(u"posterProgress"_s);
        QVERIFY(episodeProgress->isVisible());
        QVERIFY(episodeProgress->property("fraction").toDouble() > 0);
        QQuickItem *landscapeProgress = view.find(u"landscapeCard"_s)->findChild<QQuickItem *>(u"landscapeProgress"_s);
        QVERIFY(landscapeProgress->isVisible());
        // Both cards show the same episode, so their progress bars have to agree to the last
        // digit.
        QCOMPARE(landscapeProgress->property("fraction"), episodeProgress->property("fraction"));
        QVERIFY(!showsPart(episodeCard, u"posterBadge"_s));
        view.screenshot(u"itemcards"_s, stateName("posters"));

        // The menu is made when it first opens.
        QVERIFY(!episodeCard->findChild<QObject *>(u"contextMenu"_s));
        if (!byKey) {
            rightClick(view, episodeCard);
        } else {
            // Tab order: the four posters, then the landscape card.
            for (int i = 0; i < 4; ++i)
                view.keyClick(Qt::Key_Tab);
            QVERIFY(episodeCard->hasActiveFocus());
            view.keyClick(Qt::Key_Menu);
        }
        QObject *menu = nullptr;
        // The assignment runs again on each retry, so menu ends up as the object that was found.
        // The extra parentheses mark the assignment as meant.
        QTRY_VERIFY((menu = episodeCard->findChild<QObject *>(u"contextMenu"_s)));
        // opened turns true once the menu is fully open, so the keys and clicks that follow do not
        // fall into its opening transition.
        QTRY_VERIFY(menu->property("opened").toBool());
        // An episode that is begun but not played gets both marks. "Mark as Watched" comes first,
        // which is why index 0 and a single Down both reach it.
        QCOMPARE(menuTitles(menu),
                 (QStringList{u"Mark as Watched"_s, u"Mark as Unwatched"_s, u"Go to Show"_s, u"Download"_s}));
        view.screenshot(u"itemcards"_s, stateName("menu"));

        if (choiceByKey) {
            // The menu opens with no entry highlighted, so the first Down lands on the first entry
            // and not on the second.
            view.keyClick(Qt::Key_Down);
            view.keyClick(Qt::Key_Return);
        } else {
            view.click(menuEntry(menu, 0));
        }
        QTRY_VERIFY(!menu->property("visible").toBool());
        // The focus is back where it was when the menu opened: opened from the keyboard, on the card with its ring.
        if (byKey) {
            QTRY_VERIFY(episodeCard->hasActiveFocus());
            // visualFocus needs a focus that came by keyboard. In the row that chooses with a
            // click, it shows that the pointer did not cost the card its ring.
            QVERIFY(episodeCard->property("visualFocus").toBool());
        } else {
            // The right click did not focus the card, so the focus goes back to the root of the
            // scene.
            QTRY_VERIFY(root->hasActiveFocus());
        }
        // The whole list is compared, so a second write, another item or another method would fail
        // as well.
        QTRY_COMPARE(markRequests(), QStringList{u"POST "_s + catalogid::s1e2});
        // The badge appears after the write, the second read and the new property value, so it has
        // to be waited for.
        QTRY_VERIFY(showsPart(episodeCard, u"posterBadge"_s));
        QVERIFY(badgeOf(episodeCard->findChild<QQuickItem *>(u"posterBadge"_s)).watched);
        // Asks the server afresh, apart from what the scene shows.
        QVERIFY(fetch(catalogid::s1e2).userData.played);
        QVERIFY(shows.isEmpty());
        view.screenshot(u"itemcards"_s, stateName("watched"));

        // The menu now offers the way back, made once and opened again the same way; Escape leaves the focus
        // where it was too.
        if (byKey)
            view.keyClick(Qt::Key_Menu);
        else
            rightClick(view, episodeCard);
        QTRY_VERIFY(menu->property("opened").toBool());
        // The played episode no longer offers "Mark as Watched". The check reads the menu object
        // found at the first opening, so a card that made a new menu would fail here.
        QCOMPARE(menuTitles(menu), (QStringList{u"Mark as Unwatched"_s, u"Go to Show"_s, u"Download"_s}));
        view.keyClick(Qt::Key_Escape);
        QTRY_VERIFY(!menu->property("visible").toBool());
        QTRY_VERIFY((byKey ? episodeCard : root)->hasActiveFocus());
        // Checked at the end, so that it covers QML warnings from every step of the test.
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void cardsWithoutActionsGetNoMenu()
    {
        // No callbacks are needed: the test looks at whether a menu is offered and what it lists,
        // and leaves it with Escape without choosing.
        ItemContextActions actions({});
        ViewHarness view(QSize(400, 500));
        QQuickItem *root = view.load(QByteArray(R"(
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Browse
import Zavelo.Screens.Home
Rectangle {
    id: root
    required property ArtworkStore store
    required property ItemContextActions actions
    required property var season
    property int place: ItemMenu.Place.browse
    color: ZaveloEnvironment.theme.canvas
    Activated {
        objectName: "seasonCard"
        x: 24; y: 24
        Accessible.name: "Season"
        contentItem: ItemPoster { store: root.store; item: root.season }
        ItemContextMenuArea { actions: root.actions; item: root.season; place: root.place }
    }
}
)"),
                                     {{u"store"_s, QVariant::fromValue(m_store.get())},
                                      {u"actions"_s, QVariant::fromValue(&actions)},
                                      {u"season"_s, QVariant::fromValue(fetch(catalogid::season1))}});
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QQuickItem *card = view.find(u"seasonCard"_s);
        // A season in a library grid has no action: no menu, neither by pointer nor by keys.
        QVERIFY(!card->findChild<QObject *>(u"contextMenu"_s));
        rightClick(view, card);
        view.keyClick(Qt::Key_Tab);
        QVERIFY(card->hasActiveFocus());
        // Shift+F10 is the other usual key for a context menu, beside the Menu key that the
        // episode test presses.
        view.keyClick(Qt::Key_F10, Qt::ShiftModifier);
        // The menu is made when it first opens, so a missing child means that none was opened.
        QVERIFY(!card->findChild<QObject *>(u"contextMenu"_s));

        // The same season on Home can be marked.
        root->setProperty("place", int(ItemMenu::Place::home));
        // The card still has the focus from the Tab above, so the same key goes to the same card
        // and just the place differs.
        view.keyClick(Qt::Key_F10, Qt::ShiftModifier);
        QObject *menu = nullptr;
        QTRY_VERIFY((menu = card->findChild<QObject *>(u"contextMenu"_s)));
        QTRY_VERIFY(menu->property("opened").toBool());
        QCOMPARE(menuTitles(menu), QStringList{u"Mark as Watched"_s});
        view.screenshot(u"itemcards"_s, u"season-menu-on-home"_s);
        view.keyClick(Qt::Key_Escape);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void heroBackdropAndTitle()
    {
        // Started at 1:02:05.
        edit(catalogid::sicario, [](QJsonObject &item) {
            QJsonObject data = item.value(u"UserData"_s).toObject();
            // Ticks are 100 nanoseconds, 10,000,000 to a second: 37,250,000,000 ticks are 3725
            // seconds, or 3600 + 2 * 60 + 5, and the button reads "Resume 1:02:05". The number is
            // too big for a 32-bit int, hence qint64.
            data.insert(u"PlaybackPositionTicks"_s, qint64{37'250'000'000});
            item.insert(u"UserData"_s, data);
        });
        // A Logo entry among the image tags is how an item says that it has a logo. The other tags
        // are kept, since the object is read, extended and put back.
        const auto addLogo = [](QJsonObject &item) {
            QJsonObject tags = item.value(u"ImageTags"_s).toObject();
            tags.insert(u"Logo"_s, u"logo-tag"_s);
            item.insert(u"ImageTags"_s, tags);
        };
        // The second edit of this movie starts from the result of the first, so the playback
        // position stays.
        edit(catalogid::sicario, addLogo);
        edit(catalogid::s1e3, addLogo);
        ViewHarness view(QSize(780, 700));
        QQuickItem *root = view.load(heroQml,
                                     {{u"store"_s, QVariant::fromValue(m_store.get())},
                                      {u"movie"_s, QVariant::fromValue(fetch(catalogid::sicario))},
                                      {u"episode"_s, QVariant::fromValue(fetch(catalogid::s1e3))}});
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QQuickItem *hero = view.find(u"hero"_s);
        QCOMPARE(hero->findChild<QQuickItem *>(u"heroPlay"_s)->property("title"), QVariant(u"Resume 1:02:05"_s));
        QCOMPARE(hero->findChild<QQuickItem *>(u"heroTitle"_s)->property("title"), QVariant(u"Sicario"_s));
        // The movie's backdrop at 1920; the episode has none and no thumb, so its layer falls back to its poster.
        QTRY_COMPARE(hero->findChild<QQuickItem *>(u"heroBackdrop"_s)->property("hasPicture"), QVariant(true));
        // The request is recorded before its picture can arrive, so once the backdrop has its
        // picture no further waiting is needed.
        QVERIFY(m_pictureRequests.contains(catalogid::sicario + u" Backdrop 1920"_s));
        QTRY_COMPARE(view.find(u"backdropImage"_s)->property("hasPicture"), QVariant(true));
        QVERIFY(m_pictureRequests.contains(catalogid::s1e3 + u" Primary 1920"_s));
        // Logos load at 800, also for a title that shows text only.
        QTRY_VERIFY2(m_pictureRequests.contains(catalogid::sicario + u" Logo 800"_s),
                     qPrintable(m_pictureRequests.join(u", ")));
        QTRY_VERIFY(m_pictureRequests.contains(catalogid::s1e3 + u" Logo 800"_s));
        QVERIFY(view.find(u"itemTitle"_s)->findChild<QQuickItem *>(u"titleText"_s)->isVisible());
        QTRY_VERIFY(hero->findChild<QQuickItem *>(u"titleLogo"_s)->isVisible());
        view.screenshot(u"itemcards"_s, u"hero"_s);

        // Keyboard only: the hero, its button, then the action button.
        view.keyClick(Qt::Key_Tab);
        // The hero card is a Tab stop of its own ahead of the play button inside it, so the first
        // Return opens and the second one plays.
        view.keyClick(Qt::Key_Return);
        QCOMPARE(root->property("opened").toInt(), 1);
        view.keyClick(Qt::Key_Tab);
        view.keyClick(Qt::Key_Return);
        QCOMPARE(root->property("played").toInt(), 1);
        view.keyClick(Qt::Key_Tab);
        QVERIFY(view.find(u"actionButton"_s)->hasActiveFocus());
        view.screenshot(u"itemcards"_s, u"hero-action-focused"_s);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void titlesDrawTheLogo_data()
    {
        QTest::addColumn<bool>("hasLogo");
        QTest::addColumn<bool>("heldLogo");
        QTest::addColumn<QString>("fit");
        /// The ideal height as a share of the way from the theme's least to its greatest logo height.
        QTest::addColumn<qreal>("idealShare");
        // Speaks of the ItemTitle alone. The hero card takes no fit and follows hasLogo.
        QTest::addColumn<bool>("titleShowsLogo");
        const QString normal = u"normal"_s;
        const QString ideal = u"ideal"_s;
        const QString textOnly = u"textOnly"_s;
        QTest::newRow("logo") << true << false << normal << 0.0 << true;
        QTest::newRow("ideal height within the bounds") << true << false << ideal << 0.5 << true;
        // With bounds of 40 and 100, say, a share of 3.0 asks for 40 + 3 * 60 = 220, and the logo
        // has to stay at 100. A share of 0.5 asks for 70 and gets it.
        QTest::newRow("ideal height above the bounds") << true << false << ideal << 3.0 << true;
        QTest::newRow("text only") << true << false << textOnly << 0.0 << false;
        QTest::newRow("no logo") << false << false << normal << 0.0 << false;
        QTest::newRow("logo on its way") << true << true << normal << 0.0 << true;
    }

    void titlesDrawTheLogo()
    {
        QFETCH(bool, hasLogo);
        QFETCH(bool, heldLogo);
        QFETCH(QString, fit);
        QFETCH(qreal, idealShare);
        QFETCH(bool, titleShowsLogo);
        if (hasLogo) {
            edit(catalogid::sicario, [](QJsonObject &item) {
                QJsonObject tags = item.value(u"ImageTags"_s).toObject();
                tags.insert(u"Logo"_s, u"logo-tag"_s);
                item.insert(u"ImageTags"_s, tags);
            });
        }
        // Has to be set before the scene loads, because loading is what sends the logo request.
        m_holdLogos = heldLogo;
        ViewHarness view(QSize(580, 480));
        // The theme's bounds are read from the window, so the ideal height is set once they are known.
        QQuickItem *root = view.load(titlesQml,
                                     {{u"store"_s, QVariant::fromValue(m_store.get())},
                                      {u"movie"_s, QVariant::fromValue(fetch(catalogid::sicario))},
                                      {u"fit"_s, fit},
                                      {u"idealHeight"_s, 0.0}});
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        const qreal logoHeight = root->property("logoHeight").toReal();
        const qreal logoMinHeight = root->property("logoMinHeight").toReal();
        // With equal bounds each share would give the same height, and the rows for the ideal
        // height would test nothing.
        QVERIFY(logoHeight > logoMinHeight);
        const qreal idealHeight = logoMinHeight + idealShare * (logoHeight - logoMinHeight);
        root->setProperty("idealHeight", idealHeight);
        // The cap is applied at the top alone, as no row has a share below 0. The other fits
        // ignore the ideal height and use the theme's greatest.
        const qreal expectedHeight = fit == u"ideal" ? std::min(idealHeight, logoHeight) : logoHeight;

        QQuickItem *hero = view.find(u"hero"_s);
        QQuickItem *title = view.find(u"itemTitle"_s);
        QTRY_COMPARE(hero->findChild<QQuickItem *>(u"heroBackdrop"_s)->property("hasPicture"), QVariant(true));
        auto *heroLogo = hero->findChild<QQuickItem *>(u"heroLogo"_s);
        // "titleLogoImage" and "heroLogo" are the pictures themselves. The frame around them is
        // called "titleLogo" in both views, so it is looked up from the view it belongs to.
        auto *titleLogo = title->findChild<QQuickItem *>(u"titleLogoImage"_s);
        const QString logoRequest = catalogid::sicario + u" Logo 800"_s;
        if (hasLogo) {
            // Whatever the fit, both views pin and load the logo.
            QTRY_VERIFY(m_pictureRequests.count(logoRequest) == 1);
            // A held logo cannot have its picture yet, so that row passes here and waits after the
            // answer instead.
            QTRY_VERIFY(heldLogo || titleLogo->property("hasPicture").toBool());
        } else {
            // The backdrop has its picture by now, so the scene has already been asking for
            // pictures when the missing logo request is checked.
            QVERIFY(!m_pictureRequests.contains(logoRequest));
        }
        if (heldLogo) {
            // No picture yet: the titles stand as text, and the logo is not sized from nothing.
            QCOMPARE(heroLogo->property("pictureSize"), QVariant(QSizeF(0, 0)));
            QVERIFY(hero->findChild<QQuickItem *>(u"titleText"_s)->isVisible());
            QVERIFY(title->findChild<QQuickItem *>(u"titleText"_s)->isVisible());
            view.screenshot(u"itemcards"_s, stateName("titles-before"));
            QCOMPARE(m_heldLogos.size(), std::size_t(1));
            // Draws the picture for the kept address and yields it, which lets the coroutine in
            // awaitAnswer go on. The picture shows a little later, hence the wait on the next
            // line.
            m_heldLogos.front().second.yield(pictureFor(m_heldLogos.front().first));
            QTRY_VERIFY(titleLogo->property("hasPicture").toBool());
        }

        // This is the picture's own size, 400 by 100, and not the size it is drawn at. Without a
        // logo it stays 0 by 0.
        const QSizeF pictureSize = hasLogo ? QSizeF(logoPictureSize) : QSizeF(0, 0);
        QCOMPARE(heroLogo->property("pictureSize"), QVariant(pictureSize));
        QCOMPARE(titleLogo->property("pictureSize"), QVariant(pictureSize));
        // The hero draws its logo whenever it has one, at the theme's logo height in the picture's proportions.
        QCOMPARE(hero->findChild<QQuickItem *>(u"titleText"_s)->isVisible(), !hasLogo);
        QQuickItem *heroFrame = hero->findChild<QQuickItem *>(u"titleLogo"_s);
        QCOMPARE(heroFrame->isVisible(), hasLogo);
        if (hasLogo) {
            QCOMPARE(heroFrame->height(), logoHeight);
            // The picture is 400 wide and 100 high, so the frame is four times as wide as it is
            // high.
            QCOMPARE(heroFrame->width(), logoHeight * 4);
            // The picture fills its frame exactly, with no empty margin on either side.
            QCOMPARE(heroLogo->size(), heroFrame->size());
        }
        QCOMPARE(title->findChild<QQuickItem *>(u"titleText"_s)->isVisible(), !titleShowsLogo);
        QQuickItem *titleFrame = title->findChild<QQuickItem *>(u"titleLogo"_s);
        QCOMPARE(titleFrame->isVisible(), titleShowsLogo);
        if (titleShowsLogo) {
            QCOMPARE(titleFrame->height(), expectedHeight);
            QCOMPARE(titleFrame->width(), expectedHeight * 4);
            QCOMPARE(titleLogo->size(), titleFrame->size());
            // The title takes the height of its logo, so whatever is laid out below it follows the
            // ideal height too.
            QCOMPARE(title->height(), expectedHeight);
        }
        // The row with the held logo takes two pictures, "titles-before-logo-on-its-way" and this
        // one, "titles-logo-on-its-way", so neither replaces the other.
        view.screenshot(u"itemcards"_s, stateName("titles"));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(ItemCardsTest)

} // namespace tst_itemcards

#include "tst_itemcards.moc"
