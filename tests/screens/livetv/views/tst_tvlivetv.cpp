// The television Live TV page in a real window over the real browse and live TV models reading the fake server,
// driven by keys: where focus lands, the header and backdrop that follow the card focus rests on (on a manual
// clock), and the states without channels or with a failed reload.

#include "core/async/ManualClock.h"
#include "screens/browse/BrowseModel.h"
#include "screens/browse/LiveOrigin.h"
#include "screens/livetv/LiveTVCopy.h"
#include "screens/livetv/LiveTVModel.h"
#include "screens/livetv/views/tv/TvLiveTVScreenFocus.h"
#include "tests/fakeserver/FakeJellyfinServer.h"
#include "tests/fakeserver/LiveEndpoints.h"
#include "tests/support/FocusLook.h"
#include "tests/support/ItemsNamed.h"
#include "tests/support/LiveTVFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/components/NavigationSidebarRules.h"
#include "ui/environment/ZaveloEnvironment.h"
#include "ui/theme/ZaveloTheme.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QTest>

namespace tst_tvlivetv
{

using namespace zavelo;
using namespace Qt::StringLiterals;

namespace
{

// The page under test. The store, models and theme come from outside: show() passes browse, the
// screen takes its live model from it, and the left inset follows whichever theme the root
// carries. The object name is what the helpers below search for.
const QByteArray page = R"(
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.LiveTV

MeasuredLayout {
    id: root
    required property BrowseModel browse

    TvLiveTVScreen {
        objectName: "liveTVScreen"
        anchors.fill: parent
        browse: root.browse
        model: root.browse.liveModel
        leadingInset: root.ZaveloEnvironment.theme.screenHorizontal
    }
}
)";

// The row tests depend on this size: they count five cards to a row, so that the first card of row
// n is channelAt(n * 5). A width that fits another number of cards breaks that arithmetic.
const QSize screen(1600, 900);

// Answers every artwork request with no picture, so screenshots and focus checks don't depend on
// images arriving.
Task<std::optional<QByteArray>> noPicture(QUrl)
{
    co_return std::nullopt;
}

} // namespace

// Each test makes its own ViewHarness as a local, so the window is gone before cleanup() stops the
// fixture whose models it shows. What changes through the models or the server is polled with QTRY
// macros, while the preview delay moves only when a test advances the manual clock.
class TvLiveTVTest : public QObject
{
    Q_OBJECT

private:
    test::LiveTVFixture m_live;
    // One clock serves all tests and is never set back, so tests advance it by steps and must not
    // rely on its absolute time. As a member it outlives every view whose focus state was given
    // it.
    ManualClock m_previewClock;

    LiveTVModel &live() const
    {
        return m_live.live();
    }

    /// The page under the television theme, its preview on the manual clock.
    QQuickItem *show(ViewHarness &view)
    {
        // A null root means the QML failed to load. It is passed on so that the caller's QVERIFY2
        // can print the harness's warnings instead of the lines below dereferencing nothing.
        QQuickItem *root = view.load(page, {{u"browse"_s, QVariant::fromValue(m_live.browse.get())}});
        if (!root)
            return nullptr;
        ui::ZaveloEnvironment::of(root)->setTheme(ui::ZaveloTheme::television());
        // The clock goes in before the screen gets focus, so a preview delay started by that focus
        // already runs on manual time.
        focusOf(view)->setClock(m_previewClock);
        view.find(u"liveTVScreen"_s)->forceActiveFocus();
        return root;
    }

    // Looks up the screen's focus object through its property. The page must have loaded, since
    // the result of find() is used unchecked.
    static TvLiveTVScreenFocus *focusOf(ViewHarness &view)
    {
        return view.find(u"liveTVScreen"_s)->property("focusState").value<TvLiveTVScreenFocus *>();
    }

    // Leaves a request on the screen rather than moving focus itself. It can therefore be made
    // before any channel has arrived: the screen keeps the request until it has something to
    // focus, then resets the property to an invalid value.
    static void askFirst(ViewHarness &view)
    {
        view.find(u"liveTVScreen"_s)
            ->setProperty("focusRequested", QVariant::fromValue(ui::ContentFocusRequest::First));
    }

    /// The channel the header shows.
    static QString headerChannel(ViewHarness &view)
    {
        return view.find(u"channelHeader"_s)->property("channel").value<Channel>().id;
    }

    /// The backdrop's item: that of the programme on air of the channel it shows.
    static std::optional<Item> backdrop(ViewHarness &view)
    {
        // Tells "no item" from an item by whether the property converts, so an empty target comes
        // back as nullopt and not as a default Item that would look like a real one.
        const QVariant target = view.find(u"liveTVBackdrop"_s)->property("target");
        return target.canConvert<Item>() ? std::optional(target.value<Item>()) : std::nullopt;
    }

    // Each section has a sort control of its own, so the search starts from the section.
    // isVisible() also takes the ancestors into account: a control in a hidden section counts as
    // not shown.
    static bool sortShown(ViewHarness &view, const QString &section)
    {
        return itemNamed(view.find(section), u"sortControl"_s)->isVisible();
    }

    // Works out the expected backdrop with the model's own now(), not the system time, so that the
    // test and the page pick the programme for the same moment. An unknown channel gives nullopt.
    std::optional<Item> programmeOf(const QString &channelID) const
    {
        for (const Channel &channel : live().channels()) {
            if (channel.id == channelID)
                return LiveTVCopy::programmeItem(channel, live().now());
        }
        return std::nullopt;
    }

    // The id is also the object name of the channel's card, which is why the tests hand it
    // straight to find(). The index must be in range, so callers wait for the channels to load
    // first.
    QString channelAt(qsizetype index) const
    {
        return live().channels().at(index).id;
    }

    /// Thirty channels: six rows of five, more than two screens of the list.
    void listThirtyChannels()
    {
        QJsonArray channels;
        for (int number = 1; number <= 30; ++number) {
            // Ids are the number padded with zeros to 32 digits: channel 7 gets thirty-one zeros
            // and a 7. None is a favourite, so all thirty stay in one section and the count of
            // five to a row holds from the first to the last.
            channels.append(QJsonObject{{u"Name"_s, u"Channel %1"_s.arg(number)},
                                        {u"Id"_s, u"%1"_s.arg(number, 32, 10, QLatin1Char('0'))},
                                        {u"ChannelNumber"_s, QString::number(number)},
                                        {u"Type"_s, u"TvChannel"_s},
                                        {u"UserData"_s, QJsonObject{{u"IsFavorite"_s, false}}}});
        }
        // Must be set before the view is shown, so that the page's reading of the channels gets
        // these thirty instead of the server's usual two.
        m_live.server->forceResponse(u"/LiveTv/Channels"_s,
                                     200,
                                     QJsonDocument(QJsonObject{{u"Items"_s, channels}, {u"TotalRecordCount"_s, 30}})
                                         .toJson(QJsonDocument::Compact));
    }

private Q_SLOTS:
    void init()
    {
        // When this fails, Qt Test skips the test function, so no test body runs on a fixture that
        // didn't start.
        QVERIFY(m_live.start(noPicture, test::GuideTime::held));
    }

    void cleanup()
    {
        m_live.stop();
    }

    void focusLandsOnTheFirstCardAndTheHeaderFollowsWhereItRests()
    {
        ViewHarness view(screen);
        QVERIFY2(show(view), qPrintable(view.warnings().join(u'\n')));
        askFirst(view);
        QTRY_VERIFY(live().channels().size() == 2);
        const QString first = channelAt(0);
        const QString second = channelAt(1);
        // The card exists only once the list has built it, so it is looked up again on each poll
        // and the null check comes before the focus check. The same pattern recurs wherever a card
        // may still be on its way.
        QTRY_VERIFY(view.find(first) && view.find(first)->hasActiveFocus());
        QCOMPARE(focusOf(view)->focused(), first);
        QTRY_VERIFY(!view.find(u"liveTVScreen"_s)->property("focusRequested").isValid());
        // Before anything is previewed the header and the backdrop show the first channel.
        QCOMPARE(headerChannel(view), first);
        // Without this check the next comparison could pass emptily, as two nullopts are equal.
        QVERIFY(programmeOf(first));
        QCOMPARE(backdrop(view), programmeOf(first));
        // The fault helpers describe what is wrong with the focus look, so an empty string means
        // it is right. Polling gives the look time to settle.
        QTRY_COMPARE(cardFocusFault(view.find(first)), QString());
        view.screenshot(u"tvlivetv"_s, u"loaded"_s);

        // Passing over a card previews nothing: only where focus rests for the delay.
        view.keyClick(Qt::Key_Right);
        QTRY_VERIFY(view.find(second)->hasActiveFocus());
        // Two stays of 200 ms add up to 400, more than the 300 ms delay. That nothing is previewed
        // afterwards shows that each move starts the delay anew instead of adding to it.
        m_previewClock.advance(Duration::milliseconds(200));
        view.keyClick(Qt::Key_Left);
        QTRY_VERIFY(view.find(first)->hasActiveFocus());
        m_previewClock.advance(Duration::milliseconds(200));
        // The model's focusedID is the previewed channel, not the card with key focus: it is still
        // empty here although the first card is focused.
        QCOMPARE(live().focusedID(), std::nullopt);
        QCOMPARE(headerChannel(view), first);

        view.keyClick(Qt::Key_Right);
        QTRY_VERIFY(view.find(second)->hasActiveFocus());
        // Pins the delay to the millisecond: at 299 the header still shows the first channel, and
        // one more makes 300 and previews the second.
        m_previewClock.advance(Duration::milliseconds(299));
        QCOMPARE(headerChannel(view), first);
        m_previewClock.advance(Duration::milliseconds(1));
        QTRY_COMPARE(headerChannel(view), second);
        QCOMPARE(live().focusedID(), std::optional(second));
        QCOMPARE(backdrop(view), programmeOf(second));
        QTRY_COMPARE(cardFocusFault(view.find(second)), QString());
        view.screenshot(u"tvlivetv"_s, u"focused-channel"_s);

        // The row ends there: focus stays.
        view.keyClick(Qt::Key_Right);
        QCOMPARE(focusOf(view)->focused(), second);
        QVERIFY(view.find(second)->hasActiveFocus());
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void aFavouriteKeepsItsFocusAndDownScrollsTheNextSectionUp()
    {
        ViewHarness view(screen);
        QVERIFY2(show(view), qPrintable(view.warnings().join(u'\n')));
        askFirst(view);
        QTRY_VERIFY(live().channels().size() == 2);
        const QString first = channelAt(0);
        const QString second = channelAt(1);
        QTRY_VERIFY(view.find(first) && view.find(first)->hasActiveFocus());
        QVERIFY(!view.find(u"section-favourites"_s)->isVisible());
        QVERIFY(sortShown(view, u"section-all"_s));

        // The card moves into Favourites and keeps the focus there.
        view.keyClick(Qt::Key_Menu);
        QObject *menu = view.find(first)->findChild<QObject *>(u"contextMenu"_s);
        QVERIFY(menu);
        // The keys may only follow once the menu is open; sent earlier, they could reach the list
        // behind it and move focus between cards.
        QTRY_VERIFY(menu->property("opened").toBool());
        view.keyClick(Qt::Key_Down);
        view.keyClick(Qt::Key_Return);
        QTRY_COMPARE(live().favoriteChannels().size(), 1);
        QCOMPARE(live().favoriteChannels().first().id, first);
        QTRY_VERIFY(view.find(u"section-favourites"_s)->isVisible());
        // Looked up afresh because the channel now belongs to the other section, so a pointer to
        // its card from before the change must not be relied on.
        QTRY_VERIFY(view.find(first) && view.find(first)->hasActiveFocus());
        QCOMPARE(focusOf(view)->focused(), first);
        QVERIFY(view.find(u"section-favourites"_s)->isAncestorOf(view.find(first)));
        QVERIFY(view.find(u"section-all"_s)->isAncestorOf(view.find(second)));
        // The first section carries the sort control.
        QVERIFY(sortShown(view, u"section-favourites"_s));
        QVERIFY(!sortShown(view, u"section-all"_s));

        // Down goes to All Channels, whose title comes to the top of the list with it.
        view.keyClick(Qt::Key_Down);
        // With the first channel moved to Favourites, the second is the only card left in All
        // Channels, so Down has to land on it.
        QTRY_VERIFY(view.find(second)->hasActiveFocus());
        const QQuickItem *list = view.find(u"channelScroll"_s);
        // Both positions are taken in scene coordinates and rounded, so fractions of a pixel don't
        // matter, and polled until the scrolling has come to rest.
        QTRY_COMPARE(qRound(view.find(u"section-all"_s)->mapToScene(QPointF()).y()),
                     qRound(list->mapToScene(QPointF()).y()));
        QTRY_COMPARE(cardFocusFault(view.find(second)), QString());
        view.screenshot(u"tvlivetv"_s, u"both-sections"_s);

        // Up brings Favourites back.
        view.keyClick(Qt::Key_Up);
        QTRY_VERIFY(view.find(first)->hasActiveFocus());
        QTRY_COMPARE(qRound(view.find(u"section-favourites"_s)->mapToScene(QPointF()).y()),
                     qRound(list->mapToScene(QPointF()).y()));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void theSortButtonShowsItsFocusByItsFill()
    {
        ViewHarness view(screen);
        QVERIFY2(show(view), qPrintable(view.warnings().join(u'\n')));
        askFirst(view);
        QTRY_VERIFY(live().channels().size() == 2);
        QTRY_VERIFY(view.find(channelAt(0)) && view.find(channelAt(0))->hasActiveFocus());
        QQuickItem *sort = itemNamed(view.find(u"section-all"_s), u"sortControl"_s);
        // Tab is pressed only until the button has focus. The limit of four presses makes an
        // unreachable button fail at the check below instead of looping forever.
        for (int presses = 0; presses < 4 && !sort->hasActiveFocus(); ++presses)
            view.keyClick(Qt::Key_Tab);
        QTRY_VERIFY(sort->hasActiveFocus());
        QTRY_COMPARE(fillFocusFault(sort, u"capsule"_s), QString());
        view.screenshot(u"tvlivetv"_s, u"focused-sort"_s);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void focusComesBackToThePlayedCardAfterThePlayer()
    {
        QStringList started;
        // No player runs in this test: the request to play is only recorded, and requestReturn()
        // below plays the part of the player closing.
        QObject::connect(m_live.browse.get(),
                         &BrowseModel::liveRequested,
                         [&started](const Channel &channel, LiveOrigin) {
                             started.append(channel.id);
                         });
        ViewHarness view(screen);
        QVERIFY2(show(view), qPrintable(view.warnings().join(u'\n')));
        askFirst(view);
        QTRY_VERIFY(live().channels().size() == 2);
        const QString first = channelAt(0);
        const QString second = channelAt(1);
        QTRY_VERIFY(view.find(first) && view.find(first)->hasActiveFocus());

        view.keyClick(Qt::Key_Right);
        QTRY_VERIFY(view.find(second)->hasActiveFocus());
        view.keyClick(Qt::Key_Return);
        QCOMPARE(started, QStringList{second});

        // Focus wandered while the player was up; the player closes.
        view.keyClick(Qt::Key_Left);
        QTRY_VERIFY(view.find(first)->hasActiveFocus());
        // The return goes to the card that was played, not to the one focused last. That is why
        // focus is first moved to the other card: otherwise the check would pass without any
        // return.
        live().requestReturn();
        QTRY_VERIFY(view.find(second)->hasActiveFocus());
        QCOMPARE(focusOf(view)->focused(), second);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void rowsMakeTheirCardsAsTheyComeNear()
    {
        listThirtyChannels();
        ViewHarness view(screen);
        QVERIFY2(show(view), qPrintable(view.warnings().join(u'\n')));
        askFirst(view);
        QTRY_COMPARE(live().channels().size(), 30);
        QTRY_VERIFY(view.find(channelAt(0)) && view.find(channelAt(0))->hasActiveFocus());
        // Index 5 opens the second row and index 25 the sixth and last, so cards are made a little
        // ahead of the view but not for the whole list.
        QVERIFY(view.find(channelAt(5)));
        QTRY_VERIFY(!view.find(channelAt(25)));
        // A row not made yet keeps its place as tall as a made one.
        QQuickItem *lastRow = view.find(u"row-"_s + channelAt(25));
        // A row is named after its first card and exists even while its cards don't. Its full
        // height keeps the length of the list, and so the scroll positions, steady as cards come
        // and go.
        QVERIFY(lastRow);
        QCOMPARE(lastRow->height(), view.find(u"row-"_s + channelAt(0))->height());

        // Down row by row reaches the last one, whose cards come as it nears; those of the first go.
        for (int row = 1; row <= 5; ++row) {
            view.keyClick(Qt::Key_Down);
            // Each press waits for the focus to arrive, since the next row's cards may not exist
            // until the list has moved closer to them. The indices run 5, 10, 15, 20, 25.
            QTRY_VERIFY(view.find(channelAt(row * 5)) && view.find(channelAt(row * 5))->hasActiveFocus());
        }
        QCOMPARE(focusOf(view)->focused(), channelAt(25));
        QTRY_VERIFY(!view.find(channelAt(0)));
        // Its row scrolls to the top of the list.
        const QQuickItem *list = view.find(u"channelScroll"_s);
        QTRY_COMPARE(qRound(lastRow->mapToScene(QPointF()).y()), qRound(list->mapToScene(QPointF()).y()));
        view.screenshot(u"tvlivetv"_s, u"last-row"_s);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void aPlayedCardFarDownComesBackWithItsRow()
    {
        listThirtyChannels();
        ViewHarness view(screen);
        QVERIFY2(show(view), qPrintable(view.warnings().join(u'\n')));
        askFirst(view);
        QTRY_COMPARE(live().channels().size(), 30);
        QTRY_VERIFY(view.find(channelAt(0)) && view.find(channelAt(0))->hasActiveFocus());
        for (int row = 1; row <= 5; ++row) {
            view.keyClick(Qt::Key_Down);
            QTRY_VERIFY(view.find(channelAt(row * 5)) && view.find(channelAt(row * 5))->hasActiveFocus());
        }
        view.keyClick(Qt::Key_Return);
        // Playing a card records it as the return target, which requestReturn() uses further down.
        QCOMPARE(live().returnTarget(), std::optional(channelAt(25)));

        // Back at the top while the player was up, the played card's row is gone.
        for (int row = 4; row >= 0; --row) {
            view.keyClick(Qt::Key_Up);
            QTRY_COMPARE(focusOf(view)->focused(), channelAt(row * 5));
            QTRY_VERIFY(view.find(channelAt(row * 5)) && view.find(channelAt(row * 5))->hasActiveFocus());
        }
        // The card must really be gone before the return is asked for, or the test wouldn't cover
        // a row that has to make its cards again.
        QTRY_VERIFY(!view.find(channelAt(25)));

        // It comes back into view, with the focus.
        live().requestReturn();
        QTRY_VERIFY(view.find(channelAt(25)) && view.find(channelAt(25))->hasActiveFocus());
        QCOMPARE(focusOf(view)->focused(), channelAt(25));
        const QQuickItem *list = view.find(u"channelScroll"_s);
        const QQuickItem *card = view.find(channelAt(25));
        // The list itself stays put while its content scrolls, so its rectangle is taken once and
        // the card's is mapped again on each poll.
        const QRectF shown = list->mapRectToScene(QRectF(QPointF(), list->size()));
        QTRY_VERIFY(shown.contains(card->mapRectToScene(QRectF(QPointF(), card->size()))));
        view.screenshot(u"tvlivetv"_s, u"returned"_s);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void eachStateWithoutTheListShowsItsContent_data()
    {
        // The state selects the server's answer and names the screenshot, shown is the object name
        // of the content expected, and focused is what the focus state should report, empty where
        // nothing can take focus.
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("focused");
        QTest::newRow("loading") << u"loading"_s << u"skeletonHeader"_s << QString();
        QTest::newRow("nothing here") << u"empty"_s << u"nothingHere"_s << QString();
        QTest::newRow("unreachable") << u"unreachable"_s << u"unreachablePanel"_s << u"notice"_s;
    }

    void eachStateWithoutTheListShowsItsContent()
    {
        QFETCH(QString, state);
        QFETCH(QString, shown);
        QFETCH(QString, focused);

        // The answer is set up before the view exists, so the page never sees the usual channels.
        // The delay of 30 seconds far outlasts the 5 seconds a QTRY macro waits by default, so the
        // page is still loading throughout the checks.
        if (state == u"loading")
            m_live.server->setDelay(u"/LiveTv/Channels"_s, std::chrono::seconds(30));
        else if (state == u"empty")
            m_live.server->forceResponse(u"/LiveTv/Channels"_s, 200, R"({"Items":[],"TotalRecordCount":0})");
        else
            m_live.server->forceResponse(u"/LiveTv/Channels"_s, 503);

        ViewHarness view(screen);
        QVERIFY2(show(view), qPrintable(view.warnings().join(u'\n')));
        askFirst(view);
        QTRY_VERIFY(view.find(shown) && view.find(shown)->isVisible());
        QVERIFY(!view.find(u"channelScroll"_s));
        // A request for the first card waits while there is none to focus, except on the unreachable panel.
        QTRY_COMPARE(focusOf(view)->focused(), focused);
        // The request is used up exactly when something took the focus. While loading, focused is
        // empty and the request is still valid, so both sides are false; on the unreachable panel
        // both are true.
        QTRY_COMPARE(!view.find(u"liveTVScreen"_s)->property("focusRequested").isValid(), !focused.isEmpty());
        if (!focused.isEmpty())
            QVERIFY(itemNamed(view.find(shown), u"noticeButton"_s)->hasActiveFocus());
        view.screenshot(u"tvlivetv"_s, state);

        if (state == u"unreachable") {
            // The retry reads again; the cards come once the server answers.
            m_live.server->clearOverrides(u"/LiveTv/Channels"_s);
            // Return reaches the notice's button, which holds the focus. The override has to be
            // lifted first, or the retry would get the 503 again.
            view.keyClick(Qt::Key_Return);
            QTRY_VERIFY(live().channels().size() == 2);
            QTRY_VERIFY(view.find(channelAt(0)));
        }
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void aFailedReloadKeepsTheCardsUnderTheUnreachableRow()
    {
        ViewHarness view(screen);
        QVERIFY2(show(view), qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(live().channels().size() == 2);
        QTRY_VERIFY(view.find(channelAt(0)));

        // The failure is set only after the cards are there. The same 503 on a first load brings
        // up the panel in place of the list, while here the cards stay and only a row is added.
        m_live.server->forceResponse(u"/LiveTv/Channels"_s, 503);
        live().startLoad();
        QTRY_VERIFY(view.find(u"unreachableRow"_s)->isVisible());
        QVERIFY(view.find(channelAt(0))->isVisible());
        // The row lies over the header region, above the list.
        const QQuickItem *row = view.find(u"unreachableRow"_s);
        const QQuickItem *list = view.find(u"channelScroll"_s);
        // Compares the row's bottom edge with the list's top edge in scene coordinates; touching
        // is allowed, overlapping is not.
        QVERIFY(row->mapToScene(QPointF(0, row->height())).y() <= list->mapToScene(QPointF()).y());
        view.screenshot(u"tvlivetv"_s, u"unreachable-row"_s);

        m_live.server->clearOverrides(u"/LiveTv/Channels"_s);
        // Retries by pointer, where the test of the unreachable panel does so by key. The server
        // answers normally again by then, so the row goes away.
        view.click(itemNamed(view.find(u"unreachableRow"_s), u"retryButton"_s));
        QTRY_VERIFY(!view.find(u"unreachableRow"_s)->isVisible());
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(TvLiveTVTest)

} // namespace tst_tvlivetv
#include "tst_tvlivetv.moc"
