/*
 * Checks how playback tickets age: serials count up from 1, issuing a ticket makes the one before
 * it stale, and clearing drops the held ticket but keeps the count. A request without a ticket is
 * current while none is held, and tickets of the same serial compare equal and hash alike.
 */
#include "screens/player/PlaybackTickets.h"
#include "tests/support/TestMain.h"

#include <QTest>
#include <tuple>

namespace tst_playbacktickets
{

using namespace zavelo;

class PlaybackTicketsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freshRegistryPassesOnlyRequestsWithoutTicket()
    {
        const PlaybackTickets tickets;
        QVERIFY(!tickets.held());
        QCOMPARE(tickets.last(), 0ull);
        QVERIFY(tickets.isCurrent(std::nullopt));
        QVERIFY(!tickets.isCurrent(PlaybackTicket{0}));
        QVERIFY(!tickets.isCurrent(PlaybackTicket{1}));
    }

    void newTicketMakesEarlierOneStale()
    {
        PlaybackTickets tickets;
        QCOMPARE(tickets.issue(), 1ull);
        QVERIFY(tickets.isCurrent(PlaybackTicket{1}));
        QCOMPARE(tickets.issue(), 2ull);
        QVERIFY(tickets.held() == PlaybackTicket{2});
        QVERIFY(!tickets.isCurrent(PlaybackTicket{1}));
        QVERIFY(tickets.isCurrent(PlaybackTicket{2}));
    }

    void clearingKeepsCountingWhereItWas()
    {
        PlaybackTickets tickets;
        std::ignore = tickets.issue();
        std::ignore = tickets.issue();
        // A serial is not reused after clearing: the next one after 1 and 2 is 3. If the count
        // began again, a late request still carrying ticket 2 could match a newly issued one.
        tickets.clear();
        QVERIFY(!tickets.held());
        QVERIFY(!tickets.isCurrent(PlaybackTicket{2}));
        QVERIFY(tickets.isCurrent(std::nullopt));
        QCOMPARE(tickets.last(), 2ull);
        QCOMPARE(tickets.issue(), 3ull);
        QVERIFY(!tickets.isCurrent(PlaybackTicket{2}));
    }

    void ticketsOfOneSerialAreEqualAndHashAlike()
    {
        QCOMPARE(PlaybackTicket{7}, PlaybackTicket{7});
        QVERIFY(PlaybackTicket{7} != PlaybackTicket{8});
        QCOMPARE(qHash(PlaybackTicket{7}, 3), qHash(PlaybackTicket{7}, 3));
    }
};

ZAVELO_TEST_GUILESS_MAIN(PlaybackTicketsTest)

} // namespace tst_playbacktickets

#include "tst_playbacktickets.moc"
