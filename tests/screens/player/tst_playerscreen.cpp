/*
 * Tests how the on-demand and the live player screen share one menu close slot, with no session to
 * play. Each screen is built from a setup of small callbacks, and its closes are recorded together
 * with the ticket they carry. Calling appeared() comes before any check, since the tests expect
 * the screen's close to be in the slot from then on. The recorded tickets then tell which screen
 * closed and when its ticket was read.
 */
#include "core/async/ManualClock.h"
#include "screens/player/LivePlayerScreen.h"
#include "screens/player/PlayerScreen.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_playerscreen
{

using namespace zavelo;

namespace
{

/// A screen whose session is gone, with its closes recorded.
std::unique_ptr<PlayerScreen>
screen(PlayerMenuCloseSlot &slot, QList<std::optional<PlaybackTicket>> &closes, quint64 ticket)
{
    PlayerScreen::Setup setup;
    // With no session the screen has neither player nor overlay to show, so the tests need no
    // media.
    setup.session = [] {
        return nullptr;
    };
    // The ticket is captured by value, so each screen keeps its own number and a recorded close
    // can be traced to the screen it came from.
    setup.ticket = [ticket] {
        return std::optional(PlaybackTicket{ticket});
    };
    setup.loadNextEpisode = []() -> Task<NextEpisodeOutcome> {
        co_return NextEpisodeOutcome::none();
    };
    setup.onPlayNext = [](const Item &) {};
    // Holds a reference to the caller's list, which therefore has to outlive the screen.
    setup.onClose = [&closes](const std::optional<PlaybackTicket> &closing) {
        closes.append(closing);
    };
    setup.onUnauthorized = [] {};
    setup.autoplay = [] {
        return std::optional<Duration>();
    };
    setup.clock = std::make_shared<ManualClock>();
    setup.log = [](const QString &) {};
    // The screen gets only the address of the slot and withdraws its close when it is destroyed.
    // The tests declare the slot before the screens, so that it is destroyed after them.
    setup.menuCloseSlot = &slot;
    auto made = std::make_unique<PlayerScreen>(std::move(setup));
    made->appeared();
    return made;
}

} // namespace

class PlayerScreenTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theCloseCommandReachesTheScreenInFront()
    {
        PlayerMenuCloseSlot slot;
        QList<std::optional<PlaybackTicket>> closes;
        auto first = screen(slot, closes, 1);
        // Compares the pointers: the slot holds the very action of this screen, not merely some
        // action.
        QCOMPARE(slot.installed(), first->menuClose());
        auto second = screen(slot, closes, 2);
        // The older screen leaves after the newer one came: the newer close stays.
        first.reset();
        QVERIFY(slot.installed());
        QCOMPARE(slot.installed(), second->menuClose());
        QVERIFY(slot.close());
        // Only ticket 2 is recorded. A 1 here would mean that the older screen's close was still
        // being called.
        QCOMPARE(closes, (QList<std::optional<PlaybackTicket>>{PlaybackTicket{2}}));
        // This time the leaving screen's own close is the installed one, so the slot ends up
        // empty.
        second.reset();
        QVERIFY(!slot.installed());
    }

    void aScreenWithoutItsSessionShowsBlack()
    {
        PlayerMenuCloseSlot slot;
        QList<std::optional<PlaybackTicket>> closes;
        auto shown = screen(slot, closes, 1);
        const auto &state = shown->box()->applied();
        QVERIFY(!state.player);
        QVERIFY(!state.overlay);
        QVERIFY(!shown->box()->overlay().shown);
        QVERIFY(!shown->box()->controls().transportEnabled);
        // The box's close is the ending model's: the driver hears of it before the application.
        shown->box()->close();
        QCOMPARE(closes, (QList<std::optional<PlaybackTicket>>{PlaybackTicket{1}}));
        QVERIFY(shown->driver().flow().phase() == PictureInPicture::Phase::idle);
    }

    void aLiveScreenClosesWithTheTicketOfNow()
    {
        PlayerMenuCloseSlot slot;
        QList<std::optional<PlaybackTicket>> closes;
        quint64 ticket = 4;
        LivePlayerScreen::Setup setup;
        // Captured by reference, unlike in screen(), so the test can change the ticket under a
        // screen that is already shown.
        setup.ticket = [&ticket] {
            return std::optional(PlaybackTicket{ticket});
        };
        setup.onClose = [&closes](const std::optional<PlaybackTicket> &closing) {
            closes.append(closing);
        };
        setup.onUnauthorized = [] {};
        setup.clock = std::make_shared<ManualClock>();
        setup.log = [](const QString &) {};
        setup.menuCloseSlot = &slot;
        LivePlayerScreen live(std::move(setup));
        live.appeared();
        // The ticket was 4 when the screen appeared. The close must report 5, which holds only if
        // the callback is asked at closing time and not once at the start.
        ticket = 5;
        QVERIFY(slot.close());
        QCOMPARE(closes, (QList<std::optional<PlaybackTicket>>{PlaybackTicket{5}}));
        // Without a session there is nothing to show and no transport.
        QVERIFY(!live.box()->controls().showsTransport);
    }
};

ZAVELO_TEST_GUILESS_MAIN(PlayerScreenTest)

} // namespace tst_playerscreen

#include "tst_playerscreen.moc"
