// The television Home page in a real window over the real browse, home and live TV models reading the fake server,
// driven by keys only: where focus lands as the page appears, the band that follows focus, the hero and its wait
// before it follows a card, the What's on card that keeps focus through a favourite change, the page a card opens
// and the states without shelves.

#include "core/async/ManualClock.h"
#include "screens/browse/BrowseModel.h"
#include "screens/browse/BrowseNavigator.h"
#include "screens/home/HomeModel.h"
#include "screens/home/views/tv/TvHomeScreenState.h"
#include "screens/livetv/LiveTVModel.h"
#include "tests/fakeserver/FakeCatalog.h"
#include "tests/fakeserver/FakeJellyfinServer.h"
#include "tests/fakeserver/LiveEndpoints.h"
#include "tests/support/FocusLook.h"
#include "tests/support/ItemsNamed.h"
#include "tests/support/LiveTVFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/components/OptionalFocus.h"
#include "ui/environment/ZaveloEnvironment.h"
#include "ui/theme/ZaveloTheme.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

namespace tst_tvhome
{

using namespace zavelo;
using namespace zavelo::ui;
using namespace Qt::StringLiterals;

namespace
{

const QByteArray page = R"(
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Home

MeasuredLayout {
    id: root
    required property BrowseModel browse
    property var request: ContentFocusRequest.First
    property int done: 0

    Rectangle {
        anchors.fill: parent
        color: root.ZaveloEnvironment.theme.roleColor(ColorRole.Canvas)
    }

    TvHomeScreen {
        objectName: "homeScreen"
        anchors.fill: parent
        browse: root.browse
        leadingInset: 150
        focusRequested: root.request
        onFocusRequestDone: {
            root.request = undefined;
            root.done += 1;
        }
    }

    // Somewhere outside the page for focus to go, as the sidebar is beside it in the root.
    FocusScope {
        objectName: "elsewhere"
    }
}
)";

/// A picture per address in the item's own colour, in the proportions of the kind.
Task<std::optional<QByteArray>> picture(QUrl url)
{
    const QStringList parts = url.path().split(u'/');
    const QString kind = parts.value(4);
    const QSize size = kind == u"Primary" ? QSize(200, 300) : kind == u"Logo" ? QSize(400, 150) : QSize(640, 360);
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    const QColor colour = QColor::fromHsv(int(qHash(parts.value(2)) % 360), 140, 190);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, colour);
    gradient.setColorAt(1, colour.darker(300));
    painter.fillRect(image.rect(), gradient);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    co_return bytes;
}

const QByteArray noItems = R"({"Items":[],"TotalRecordCount":0,"StartIndex":0})";

} // namespace

class TvHomeTest : public QObject
{
    Q_OBJECT

private:
    test::LiveTVFixture m_live;
    QStringList m_started;

    HomeModel &home() const
    {
        return *m_live.browse->homeModel();
    }

    /// Reloads Home and, with `band`, waits for the band too, which its own read fills after the shelves.
    bool refresh(bool band = true)
    {
        m_live.browse->startRefresh(true, true);
        return QTest::qWaitFor([this, band] {
            return !m_live.browse->isRefreshing()
                && (!band || home().unreachable() || !home().whatsOnChannels().isEmpty());
        });
    }

    /// Shows the page under the television theme, asking for the first card; null when it does not load.
    QQuickItem *show(ViewHarness &view)
    {
        QQuickItem *root = view.load(page, {{u"browse"_s, QVariant::fromValue(m_live.browse.get())}});
        if (root)
            ZaveloEnvironment::of(root)->setTheme(ZaveloTheme::television());
        return root;
    }

    TvHomeScreenState *state(ViewHarness &view) const
    {
        return view.find(u"homeScreen"_s)->findChild<TvHomeScreenState *>(u"homeScreenState"_s);
    }

    /// The focus pages as the home model's shelves and band give them.
    QList<TvHomeFocus::Page> pages(ViewHarness &view) const
    {
        return state(view)->focusPages();
    }

    /// Whether the page's focus key is `key` and the window's focus is inside the control tied to that key.
    bool holdsFocus(ViewHarness &view, const QString &key) const
    {
        QQuickItem *focused = view.window().activeFocusItem();
        if (state(view)->focused() != key || !focused || !focused->isVisible())
            return false;
        // A tie is declared beside the control or on an item around it.
        for (QQuickItem *around = focused; around; around = around->parentItem()) {
            for (const auto *tie : around->findChildren<OptionalFocus *>(QString(), Qt::FindDirectChildrenOnly)) {
                if (tie->focusId() == key && tie->target()
                    && (tie->target() == focused || tie->target()->isAncestorOf(focused)))
                    return true;
            }
        }
        return false;
    }

    void emptyShelves()
    {
        for (const QString &path : {u"/Users/"_s + m_live.user.id + u"/Items/Resume"_s,
                                    u"/Shows/NextUp"_s,
                                    u"/Users/"_s + m_live.user.id + u"/Items"_s,
                                    u"/Items"_s,
                                    u"/Users/"_s + m_live.user.id + u"/Items/Latest"_s})
            m_live.server->forceResponse(path, 200, noItems);
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_live.start(picture, test::GuideTime::wall));
        m_started.clear();
        QObject::connect(m_live.browse.get(), &BrowseModel::liveRequested, [this](const Channel &channel, LiveOrigin) {
            m_started.append(channel.id);
        });
    }

    void cleanup()
    {
        m_live.stop();
    }

    void focusLandsOnTheFirstCardAndDownMovesTheBand()
    {
        ViewHarness view(QSize(1920, 1080));
        QVERIFY2(show(view), qPrintable(view.warnings().join(u'\n')));
        // Loading keeps the request until the shelves have come.
        QVERIFY(view.find(u"homeActivity"_s)->isVisible());
        view.screenshot(u"tvhome"_s, u"loading"_s);
        QVERIFY(refresh());
        const auto focusPages = pages(view);
        QVERIFY(focusPages.size() >= 3);
        QTRY_VERIFY(holdsFocus(view, focusPages.at(0).keys.at(0)));
        QTRY_COMPARE(view.find(u"homeScreen"_s)->parent()->property("done").toInt(), 1);
        QCOMPARE(state(view)->bandShelf(), focusPages.at(0).id);
        view.screenshot(u"tvhome"_s, u"shelves"_s);

        // Down takes focus to the next band, which becomes the current one and slides to the top.
        view.keyClick(Qt::Key_Down);
        QTRY_VERIFY(holdsFocus(view, focusPages.at(1).keys.at(0)));
        QCOMPARE(state(view)->bandShelf(), focusPages.at(1).id);
        QQuickItem *bands = view.find(u"homeBands"_s);
        QCOMPARE(bands->property("currentIndex").toInt(), 1);
        QTRY_COMPARE(bands->property("contentY").toDouble(), view.find(u"homeBandPage-"_s + focusPages.at(1).id)->y());
        view.screenshot(u"tvhome"_s, u"second-band"_s);
        view.keyClick(Qt::Key_Up);
        QTRY_VERIFY(holdsFocus(view, focusPages.at(0).keys.at(0)));
        QCOMPARE(state(view)->bandShelf(), focusPages.at(0).id);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void aFocusedCardGrowsLiftsAndBrightensInEveryBand()
    {
        QVERIFY(refresh());
        ViewHarness view(QSize(1920, 1080));
        QVERIFY2(show(view), qPrintable(view.warnings().join(u'\n')));
        const auto focusPages = pages(view);
        QVERIFY(focusPages.size() >= 3);
        QTRY_VERIFY(holdsFocus(view, focusPages.at(0).keys.at(0)));
        QQuickItem *bands = view.find(u"homeBands"_s);
        for (qsizetype band = 0; band < focusPages.size(); ++band) {
            const TvHomeFocus::Page &page = focusPages.at(band);
            if (band == 0) {
                view.keyClick(Qt::Key_Right);
                QTRY_VERIFY(holdsFocus(view, page.keys.at(1)));
            } else {
                view.keyClick(Qt::Key_Down);
                QTRY_VERIFY(page.keys.contains(state(view)->focused()));
                QTRY_VERIFY(holdsFocus(view, state(view)->focused()));
            }
            QTRY_COMPARE(cardFocusFault(view.window().activeFocusItem()), QString());
            QTRY_COMPARE(bands->property("contentY").toDouble(), view.find(u"homeBandPage-"_s + page.id)->y());
            view.screenshot(u"tvhome"_s, u"focused-"_s + page.id);
        }
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void theHeroFollowsACardOnlyOnceFocusRestsThere()
    {
        QVERIFY(refresh());
        ViewHarness view(QSize(1920, 1080));
        QVERIFY2(show(view), qPrintable(view.warnings().join(u'\n')));
        ManualClock clock;
        state(view)->setClock(clock);
        const auto focusPages = pages(view);
        QTRY_VERIFY(holdsFocus(view, focusPages.at(0).keys.at(0)));
        // A band of three cards at least, reached with Down.
        const auto band = std::find_if(focusPages.cbegin(), focusPages.cend(), [](const TvHomeFocus::Page &page) {
            return page.keys.size() >= 3;
        });
        QVERIFY(band != focusPages.cend());
        for (auto page = focusPages.cbegin(); page != band; ++page)
            view.keyClick(Qt::Key_Down);
        const QStringList keys = band->keys;
        QTRY_VERIFY(holdsFocus(view, keys.at(0)));
        clock.advance(Duration::milliseconds(300));
        // The band's first card is the hero once focus has rested there.
        const QString first = keys.at(0).section(u'/', 1);
        QCOMPARE(home().heroFeaturedItem()->id, first);
        QQuickItem *backdrop = view.find(u"homeBackdrop"_s);
        QCOMPARE(backdrop->property("target").value<Item>().id, first);
        QSignalSpy hero(&home(), &HomeModel::heroChanged);

        // Passing over the second card on the way to the third leaves the hero alone...
        view.keyClick(Qt::Key_Right);
        QTRY_VERIFY(holdsFocus(view, keys.at(1)));
        clock.advance(Duration::milliseconds(299));
        view.keyClick(Qt::Key_Right);
        QTRY_VERIFY(holdsFocus(view, keys.at(2)));
        clock.advance(Duration::milliseconds(299));
        QCOMPARE(hero.count(), 0);
        QCOMPARE(home().heroFeaturedItem()->id, first);
        QCOMPARE(backdrop->property("target").value<Item>().id, first);
        // ...and resting on the third for the delay makes it the hero.
        clock.advance(Duration::milliseconds(1));
        QCOMPARE(hero.count(), 1);
        QCOMPARE(home().heroFeaturedItem()->id, keys.at(2).section(u'/', 1));
        QCOMPARE(backdrop->property("target").value<Item>().id, keys.at(2).section(u'/', 1));
        QTRY_COMPARE(itemNamed(view.find(u"homeHero"_s), u"heroTitle"_s)->property("title").toString(),
                     home().heroFeaturedItem()->name);
        // The bands have slid and faded into place.
        QTRY_COMPARE(view.find(u"homeBands"_s)->property("contentY").toDouble(),
                     view.find(u"homeBandPage-"_s + band->id)->y());
        QTRY_COMPARE(view.find(u"homeBandPage-"_s + focusPages.at(0).id)->opacity(),
                     band == focusPages.cbegin() ? 1.0 : 0.0);
        view.screenshot(u"tvhome"_s, u"item-hero"_s);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void aWhatsOnCardBecomesTheChannelHeroAndKeepsFocusThroughAFavourite()
    {
        QVERIFY(refresh());
        ViewHarness view(QSize(1920, 1080));
        QVERIFY2(show(view), qPrintable(view.warnings().join(u'\n')));
        ManualClock clock;
        state(view)->setClock(clock);
        const auto focusPages = pages(view);
        QTRY_VERIFY(holdsFocus(view, focusPages.at(0).keys.at(0)));
        qsizetype band = -1;
        for (qsizetype i = 0; i < focusPages.size(); ++i) {
            if (focusPages.at(i).id == u"whatsOn")
                band = i;
        }
        QVERIFY(band >= 0);
        for (qsizetype i = 0; i < band; ++i)
            view.keyClick(Qt::Key_Down);
        const QString key = focusPages.at(band).keys.at(0);
        QTRY_VERIFY(holdsFocus(view, key));
        clock.advance(Duration::milliseconds(300));
        QCOMPARE(home().heroFeaturedChannel()->id, key.section(u'/', 1));
        QVERIFY(view.find(u"homeBackdrop"_s)->property("clearsOnNil").toBool());
        QTRY_VERIFY(view.findShown(u"channelHero"_s));
        QQuickItem *bands = view.find(u"homeBands"_s);
        QTRY_COMPARE(bands->property("contentY").toDouble(), view.find(u"homeBandPage-whatsOn"_s)->y());
        // The bands above the current one have left the hero's area.
        QTRY_COMPARE(view.find(u"homeBandPage-"_s + focusPages.at(0).id)->opacity(), band > 0 ? 0.0 : 1.0);
        view.screenshot(u"tvhome"_s, u"channel-hero"_s);

        // The favourite flip reorders the band; focus stays on the card that was flipped.
        const Channel channel = *home().heroFeaturedChannel();
        state(view)->toggleFavorite(QVariant::fromValue(channel));
        QTRY_COMPARE(home().whatsOnLoaded().first().isFavorite, !channel.isFavorite);
        QTRY_VERIFY(holdsFocus(view, key));
        QTRY_VERIFY(view.find(u"whatsOnCard-"_s + channel.id)->hasActiveFocus());

        // Return on the card plays its channel live.
        view.keyClick(Qt::Key_Return);
        QCOMPARE(m_started, QStringList{channel.id});
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void theHeroTakesTheFirstFormThatFits_data()
    {
        QTest::addColumn<bool>("channel");
        QTest::addColumn<bool>("unreachable");
        QTest::addColumn<QString>("form");
        QTest::newRow("title with its logo") << false << false << u"heroFull"_s;
        QTest::newRow("title with its logo under the unreachable row") << false << true << u"heroFull"_s;
        QTest::newRow("channel") << true << false << u"heroFull"_s;
        QTest::newRow("channel under the unreachable row: its name as text") << true << true << u"heroTextOnly"_s;
    }
    void theHeroTakesTheFirstFormThatFits()
    {
        QFETCH(bool, channel);
        QFETCH(bool, unreachable);
        QFETCH(QString, form);
        // The first card, Arrival, has a title logo.
        QJsonObject arrival = *m_live.server->catalog().item(catalogid::arrival);
        QJsonObject tags = arrival.value(u"ImageTags"_s).toObject();
        tags.insert(u"Logo"_s, u"1090"_s);
        arrival.insert(u"ImageTags"_s, tags);
        m_live.server->catalog().add(arrival);
        QVERIFY(refresh());
        if (unreachable) {
            // The shelves of the last good read stay, with the unreachable row above the hero.
            m_live.server->forceResponse(u"/Users/"_s + m_live.user.id + u"/Views"_s, 500);
            QVERIFY(refresh());
            QVERIFY(home().unreachable());
        }
        ViewHarness view(QSize(1920, 1080));
        QVERIFY2(show(view), qPrintable(view.warnings().join(u'\n')));
        ManualClock clock;
        state(view)->setClock(clock);
        const auto focusPages = pages(view);
        QTRY_VERIFY(holdsFocus(view, focusPages.at(0).keys.at(0)));
        if (channel) {
            for (const auto &page : focusPages) {
                if (page.id == u"whatsOn")
                    break;
                view.keyClick(Qt::Key_Down);
            }
            QTRY_VERIFY(state(view)->focused().startsWith(u"whatsOn/"_s));
            clock.advance(Duration::milliseconds(300));
            QVERIFY(home().heroFeaturedChannel());
            QTRY_COMPARE(view.find(u"homeBandPage-"_s + focusPages.at(0).id)->opacity(), 0.0);
        } else {
            QCOMPARE(home().heroFeaturedItem()->id, catalogid::arrival);
        }
        // The forms from the fullest to text only: the first that fits the hero's height shows, the last when
        // none does.
        QQuickItem *hero = view.find(u"homeHero"_s);
        const double room = ZaveloTheme::television().heroTextHeight;
        QCOMPARE(hero->height(), room);
        const QStringList forms{u"heroFull"_s, u"heroSmallLogo"_s, u"heroTextOnly"_s};
        QTRY_VERIFY(
            itemNamed(hero, channel ? u"channelLogoPicture"_s : u"titleLogoImage"_s)->property("hasPicture").toBool());
        const auto firstThatFits = [&] {
            for (const QString &name : forms) {
                if (itemNamed(hero, name)->implicitHeight() <= room)
                    return name;
            }
            return forms.last();
        };
        const auto shown = [&] {
            QStringList visible;
            for (const QString &name : forms) {
                if (itemNamed(hero, name)->isVisible())
                    visible.append(name);
            }
            return visible;
        };
        // The hero's texts may still be coming in (the channel's programme, the unreachable row): its forms are
        // measured again as they do, and the one shown follows.
        QTRY_COMPARE(firstThatFits(), form);
        QTRY_COMPARE(shown(), QStringList{form});
        const auto messages = itemsNamed(hero, u"unreachableMessage"_s);
        QCOMPARE(std::any_of(messages.cbegin(),
                             messages.cend(),
                             [](QQuickItem *message) {
                                 return message->isVisible();
                             }),
                 unreachable);
        view.screenshot(u"tvhome"_s,
                        (channel ? u"channel-hero-"_s : u"item-hero-"_s) + form
                            + (unreachable ? u"-unreachable"_s : QString()));
    }

    void returnOnACardOpensItsPage()
    {
        QVERIFY(refresh());
        ViewHarness view(QSize(1920, 1080));
        QVERIFY2(show(view), qPrintable(view.warnings().join(u'\n')));
        const auto focusPages = pages(view);
        QTRY_VERIFY(holdsFocus(view, focusPages.at(0).keys.at(0)));
        view.keyClick(Qt::Key_Right);
        QTRY_VERIFY(holdsFocus(view, focusPages.at(0).keys.at(1)));
        view.keyClick(Qt::Key_Return);
        // An episode opens through its show's page.
        const Item target = state(view)->cards(focusPages.at(0).id).at(1).toMap().value(u"target"_s).value<Item>();
        QCOMPARE(m_live.browse->navigator().routes(Destination::home()),
                 RouteStack{Route::detail(target.seriesID.value_or(target.id))});
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void aCardLostToARebuildComesBackOnlyWhileFocusStaysInThePage_data()
    {
        QTest::addColumn<QString>("movedTo");
        QTest::addColumn<bool>("cardBack");
        QTest::newRow("focus still inside the page: the card takes it back") << u"homeShelves"_s << true;
        QTest::newRow("focus gone elsewhere meanwhile stays there") << u"elsewhere"_s << false;
    }
    void aCardLostToARebuildComesBackOnlyWhileFocusStaysInThePage()
    {
        QFETCH(QString, movedTo);
        QFETCH(bool, cardBack);
        QVERIFY(refresh());
        ViewHarness view(QSize(1920, 1080));
        QVERIFY2(show(view), qPrintable(view.warnings().join(u'\n')));
        const QString first = pages(view).at(0).keys.at(0);
        QTRY_VERIFY(holdsFocus(view, first));

        // The bands follow a change of the shelves on the next turn; before it the card loses focus.
        Q_EMIT home().shelvesChanged();
        QQuickItem *target = view.find(movedTo);
        target->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(state(view)->focused().isEmpty());
        // The card's way back is two queued steps: the page's, then the card's own.
        for (int turn = 0; turn < 5; ++turn)
            QCoreApplication::processEvents();
        QCOMPARE(holdsFocus(view, first), cardBack);
        QCOMPARE(target->hasActiveFocus(), !cardBack);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void aStateWithoutShelvesTakesTheRequest_data()
    {
        QTest::addColumn<QString>("phase");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("focus");
        QTest::newRow("empty") << u"empty"_s << u"emptyPanel"_s << u"library-0"_s;
        QTest::newRow("no libraries") << u"noLibraries"_s << u"noLibrariesPanel"_s << QString();
        QTest::newRow("unreachable") << u"unreachable"_s << u"unreachablePanel"_s << u"notice"_s;
    }
    void aStateWithoutShelvesTakesTheRequest()
    {
        QFETCH(QString, phase);
        QFETCH(QString, panel);
        QFETCH(QString, focus);
        const QString views = u"/Users/"_s + m_live.user.id + u"/Views"_s;
        if (phase == u"empty") {
            emptyShelves();
            // Nor is anything on air.
            m_live.server->forceResponse(u"/LiveTv/Channels"_s, 200, noItems);
        }
        if (phase == u"noLibraries")
            m_live.server->forceResponse(views, 200, noItems);
        if (phase == u"unreachable")
            m_live.server->forceResponse(views, 500);
        QVERIFY(refresh(false));
        ViewHarness view(QSize(1920, 1080));
        QVERIFY2(show(view), qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(view.findShown(panel));
        if (!focus.isEmpty()) {
            QTRY_VERIFY(holdsFocus(view, focus));
        } else {
            // Nothing takes focus; the request waits for a phase that has somewhere to put it.
            QVERIFY(state(view)->request().isValid());
        }
        view.screenshot(u"tvhome"_s, phase);
        if (phase == u"empty") {
            view.keyClick(Qt::Key_Down);
            QTRY_VERIFY(holdsFocus(view, u"library-1"_s));
            view.keyClick(Qt::Key_Return);
            QCOMPARE(m_live.browse->navigator().destination(), Destination::libraryWith(home().libraries().at(1).id));
        }
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(TvHomeTest)

} // namespace tst_tvhome

#include "tst_tvhome.moc"
