/*
 * Checks how the outcomes of requests become one reachable flag. An outcome counts only if it
 * carries the current session's number and a request number above those already recorded in that
 * session. Beginning a session or resetting makes the flag true again. beginSession() hands out
 * the number that record() needs, so it has to come first.
 */
#include "screens/browse/ServerReachability.h"
#include "tests/support/TestMain.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_serverreachability
{

using namespace zavelo;

namespace
{

// One call to record(). The sequence is the request's number, while the place in a row's list is
// the order of arrival, so the two can disagree.
struct Outcome {
    bool reachable = false;
    qint64 sequence = 0;
};

} // namespace

class ServerReachabilityTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aFreshModelIsReachableBeforeAnySession()
    {
        ServerReachability reachability;
        QVERIFY(reachability.reachable());
        // Session 0 stands for none begun yet, as the first beginSession() returns 1.
        QCOMPARE(reachability.session(), 0);
    }

    void theNewestRequestDecides_data()
    {
        QTest::addColumn<QList<Outcome>>("outcomes");
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<int>("changes");

        QTest::newRow("one failure") << QList<Outcome>{{false, 1}} << false << 1;
        QTest::newRow("an older success arriving late is ignored")
            << QList<Outcome>{{false, 2}, {true, 1}} << false << 1;
        // Request 2 fails and the flag turns false, request 1 is older and is dropped, request 3
        // turns it true: two changes.
        QTest::newRow("a newer success clears an older failure")
            << QList<Outcome>{{false, 2}, {true, 1}, {true, 3}} << true << 2;
        QTest::newRow("a repeated request number is ignored") << QList<Outcome>{{true, 2}, {false, 2}} << true << 0;
        // Both outcomes are accepted, but the second leaves the flag at false and so sends no
        // signal.
        QTest::newRow("the same value twice notifies once") << QList<Outcome>{{false, 1}, {false, 2}} << false << 1;
    }

    void theNewestRequestDecides()
    {
        QFETCH(QList<Outcome>, outcomes);
        QFETCH(bool, reachable);
        QFETCH(int, changes);

        ServerReachability reachability;
        const qint64 session = reachability.beginSession();
        QCOMPARE(session, 1);
        QSignalSpy changed(&reachability, &ServerReachability::reachableChanged);
        for (const Outcome &outcome : outcomes)
            reachability.record(outcome.reachable, outcome.sequence, session);

        QCOMPARE(reachability.reachable(), reachable);
        QCOMPARE(changed.count(), changes);
    }

    void anOutcomeOfAnotherSessionIsIgnored()
    {
        ServerReachability reachability;
        const qint64 old = reachability.beginSession();
        const qint64 current = reachability.beginSession();
        QCOMPARE(current, old + 1);

        // Number 100 would win within its own session, so only the old session number can keep it
        // out.
        reachability.record(false, 100, old);
        QVERIFY(reachability.reachable());
        // A session number that has not been handed out yet is refused as well.
        reachability.record(false, 1, current + 1);
        QVERIFY(reachability.reachable());
    }

    void aResetMakesTheServerReachableAndDropsOutcomesInFlight()
    {
        ServerReachability reachability;
        const qint64 first = reachability.beginSession();
        reachability.record(false, 5, first);
        QVERIFY(!reachability.reachable());

        QSignalSpy changed(&reachability, &ServerReachability::reachableChanged);
        reachability.reset();
        QVERIFY(reachability.reachable());
        QCOMPARE(changed.count(), 1);
        // Request 6 is newer than request 5, so it is the reset that shuts it out.
        reachability.record(false, 6, first);
        QVERIFY(reachability.reachable());

        // The next client counts its requests from 1 again.
        const qint64 next = reachability.beginSession();
        // The reset uses up a number too: first is 1, the reset moves on to 2 and the next session
        // gets 3.
        QCOMPARE(next, first + 2);
        reachability.record(false, 1, next);
        QVERIFY(!reachability.reachable());
    }

    void aNewSessionStartsReachable()
    {
        ServerReachability reachability;
        const qint64 first = reachability.beginSession();
        reachability.record(false, 1, first);

        // Attached after the failure, so it counts only the change back to reachable.
        QSignalSpy changed(&reachability, &ServerReachability::reachableChanged);
        reachability.beginSession();
        QVERIFY(reachability.reachable());
        QCOMPARE(changed.count(), 1);
    }
};

ZAVELO_TEST_GUILESS_MAIN(ServerReachabilityTest)

} // namespace tst_serverreachability

#include "tst_serverreachability.moc"
