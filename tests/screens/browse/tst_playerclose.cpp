/*
 * Closes player sessions through three steps, start, stop and after, on a clock the tests move by
 * hand. A close counts as outstanding until its stop is done. One that finishes while another is
 * still open skips its after step, and its wish about refreshing home is kept for the later one to
 * take. The steps write to a log or read the state, and the tests compare both at chosen moments
 * of the clock.
 */
#include "screens/browse/PlayerClose.h"
#include "tests/screens/browse/support/Steps.h"
#include "tests/support/TestMain.h"

#include <QTest>
#include <memory>

namespace tst_playerclose
{

using namespace zavelo;

class PlayerCloseTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void singleDismissalRunsStartStopAfter()
    {
        Steps steps;
        PlayerClose close;
        QObject session;
        QList<qint64> outstanding;
        // Runs once from the test body during the stop and once as the after step, so the list
        // holds the count at both moments.
        const auto note = [&] {
            outstanding.append(close.outstanding());
        };

        const auto closing = close.close(&session,
                                         false,
                                         steps.now(QStringLiteral("start")),
                                         steps.taking(Duration::seconds(2), QStringLiteral("stop")),
                                         steps.doing(note));
        // The session is known as the closing one as soon as close() returns, while its stop still
        // has two seconds to go.
        QCOMPARE(close.closing(), &session);
        note();
        steps.clock.advance(Duration::seconds(2));

        QVERIFY(closing.isFinished());
        QCOMPARE(steps.log, (QStringList{QStringLiteral("start"), QStringLiteral("stop")}));
        // The count is 1 during the stop and already 0 inside the after step, so that step sees
        // its own close as done.
        QCOMPARE(outstanding, (QList<qint64>{1, 0}));
        QCOMPARE(close.closing(), nullptr);
        QVERIFY(!close.homeSkipped());
    }

    void overlappingDismissalsRunAfterOnceWithTheSkippedWish_data()
    {
        // The wish has three states: yes, no and not given. The second column is what must be kept
        // of it once the first close has skipped its after step.
        QTest::addColumn<std::optional<bool>>("firstRefreshHome");
        QTest::addColumn<bool>("refreshHome");

        QTest::newRow("first wants no refresh") << std::optional(false) << false;
        QTest::newRow("first wants a refresh") << std::optional(true) << true;
        QTest::newRow("first does not say: a refresh") << std::optional<bool>() << true;
    }
    void overlappingDismissalsRunAfterOnceWithTheSkippedWish()
    {
        QFETCH(std::optional<bool>, firstRefreshHome);
        QFETCH(bool, refreshHome);
        Steps steps;
        PlayerClose close;
        QObject live;
        QObject onDemand;
        // Empty until the second after step runs, which tells "has not run" from "ran and took
        // false".
        std::optional<bool> taken;
        // The second close's own wish is false, so a true result can come only from the wish that
        // was kept.
        const auto take = [&] {
            taken = close.takeHomeSkipped(false);
        };

        // Both closes start at the same moment with stops of 5 and 10 seconds, so the first ends
        // while the second is halfway through.
        const auto first = close.close(&live,
                                       firstRefreshHome,
                                       steps.now(QStringLiteral("start live")),
                                       steps.taking(Duration::seconds(5), QStringLiteral("stop live")),
                                       steps.doing(steps.now(QStringLiteral("after live"))));
        const auto second = close.close(&onDemand,
                                        false,
                                        steps.now(QStringLiteral("start on demand")),
                                        steps.taking(Duration::seconds(10), QStringLiteral("stop on demand")),
                                        steps.doing(take));
        QCOMPARE(close.outstanding(), 2);
        // With two closes open, the session closed last is the one reported.
        QCOMPARE(close.closing(), &onDemand);

        // At 5 seconds the count falls from 2 to 1. As it isn't 0, the first after step is skipped
        // and its wish is kept, but not yet taken.
        steps.clock.advance(Duration::seconds(5));
        QVERIFY(first.isFinished());
        QCOMPARE(close.outstanding(), 1);
        QCOMPARE(close.homeSkipped(), refreshHome);
        QVERIFY(!taken);

        // The clock now stands at 10 seconds and the last close ends, so its after step runs and
        // takes the wish.
        steps.clock.advance(Duration::seconds(5));
        QVERIFY(second.isFinished());
        QCOMPARE(taken, std::optional(refreshHome));
        QVERIFY(!close.homeSkipped());
        QVERIFY(!steps.log.contains(QStringLiteral("after live")));
        QCOMPARE(close.outstanding(), 0);
    }

    void dismissalWithoutSessionRunsNothing()
    {
        Steps steps;
        PlayerClose close;
        // A null session makes the call finish at once, with no step run and nothing counted, even
        // though a refresh is asked for.
        const auto closing = close.close(nullptr,
                                         true,
                                         steps.now(QStringLiteral("start")),
                                         steps.taking(Duration(), QStringLiteral("stop")),
                                         steps.taking(Duration(), QStringLiteral("after")));
        QVERIFY(closing.isFinished());
        QVERIFY(steps.log.isEmpty());
        QCOMPARE(close.outstanding(), 0);
    }

    void secondDismissalOfTheClosingSessionIsIgnored()
    {
        Steps steps;
        PlayerClose close;
        QObject session;
        const auto first = close.close(&session,
                                       true,
                                       steps.now(QStringLiteral("start")),
                                       steps.taking(Duration::seconds(5), QStringLiteral("stop")),
                                       steps.taking(Duration(), QStringLiteral("after")));
        const auto again = close.close(&session,
                                       true,
                                       steps.now(QStringLiteral("start again")),
                                       steps.taking(Duration::seconds(5), QStringLiteral("stop again")),
                                       steps.taking(Duration(), QStringLiteral("after again")));
        // The repeated call finishes at once instead of waiting for the stop that is running, and
        // the count stays at 1. None of its own steps may reach the log.
        QVERIFY(again.isFinished());
        QCOMPARE(close.outstanding(), 1);

        steps.clock.advance(Duration::seconds(5));
        QVERIFY(first.isFinished());
        QCOMPARE(steps.log, (QStringList{QStringLiteral("start"), QStringLiteral("stop"), QStringLiteral("after")}));
    }

    void takingTheSkippedWishClearsIt()
    {
        Steps steps;
        PlayerClose close;
        QObject first;
        QObject second;
        // Only the kept wish matters here, so the returned tasks are dropped. The closes go on
        // without them.
        std::ignore = close.close(
            &first,
            true,
            [] {},
            steps.taking(Duration::seconds(1), {}),
            steps.doing([] {}));
        std::ignore = close.close(
            &second,
            false,
            [] {},
            steps.taking(Duration::seconds(2), {}),
            steps.doing([] {}));
        // The first close ends after 1 second and the second needs one more, so the first one's
        // wish, true, is kept.
        steps.clock.advance(Duration::seconds(1));
        QVERIFY(close.homeSkipped());
        close.clearHomeSkipped();
        // With no wish kept, the result is simply the argument: false gives false and true gives
        // true.
        QVERIFY(!close.takeHomeSkipped(false));
        QVERIFY(close.takeHomeSkipped(true));
    }
};

ZAVELO_TEST_GUILESS_MAIN(PlayerCloseTest)

} // namespace tst_playerclose

#include "tst_playerclose.moc"
