#include "core/async/ManualClock.h"
#include "tests/support/TestMain.h"
#include "ui/components/MarqueeRunner.h"

#include <QTest>

namespace tst_marqueerunner
{

using namespace zavelo;
using namespace zavelo::ui;

namespace
{

/// A manual clock that keeps every wait it was asked for. A loop that never really waits would ask without end:
/// past a hundred asks in a row it is parked for a day, so that the test can see what it asked.
class RecordingClock final : public Clock
{
public:
    Duration now() const override
    {
        return m_clock.now();
    }
    Task<bool> sleep(Duration duration) override
    {
        waits.append(duration);
        return m_clock.sleep(waits.size() > 100 ? Duration::seconds(86400) : duration);
    }
    void advance(Duration by)
    {
        m_clock.advance(by);
    }

    QList<Duration> waits;

private:
    ManualClock m_clock;
};

struct Position {
    double offset = 0;
    int moveMilliseconds = 0;
    friend bool operator==(const Position &, const Position &) = default;
};

char *toString(const Position &position)
{
    return QTest::toString(QStringLiteral("%1 over %2 ms").arg(position.offset).arg(position.moveMilliseconds));
}

Position positionOf(const MarqueeRunner &runner)
{
    return {runner.offset(), runner.moveMilliseconds()};
}

} // namespace

class MarqueeRunnerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cycleOfAnOverflowOf120Points_data()
    {
        QTest::addColumn<int>("elapsed");
        QTest::addColumn<double>("offset");
        QTest::addColumn<int>("moveMilliseconds");
        // The desktop preset: a wait of 1 s, a scroll of 120 / 40 = 3 s, a rest of 1 s at the end, a jump back.
        QTest::newRow("at the start") << 0 << 0.0 << 0;
        QTest::newRow("still waiting") << 999 << 0.0 << 0;
        QTest::newRow("scrolls after 1 s, over 3 s") << 1000 << -120.0 << 3000;
        QTest::newRow("scrolled and resting") << 4999 << -120.0 << 3000;
        QTest::newRow("jumps back after the rest") << 5000 << 0.0 << 0;
        QTest::newRow("waits again") << 5999 << 0.0 << 0;
        QTest::newRow("scrolls again") << 6000 << -120.0 << 3000;
        QTest::newRow("jumps back again") << 10000 << 0.0 << 0;
    }

    void cycleOfAnOverflowOf120Points()
    {
        QFETCH(int, elapsed);
        QFETCH(double, offset);
        QFETCH(int, moveMilliseconds);
        RecordingClock clock;
        MarqueeRunner runner;
        runner.setClock(clock);
        runner.setRun({true, 120});
        clock.advance(Duration::milliseconds(elapsed));
        QCOMPARE(positionOf(runner), (Position{offset, moveMilliseconds}));
    }

    void endedRunJumpsBackAndStays_data()
    {
        QTest::addColumn<MarqueeRun>("next");
        QTest::newRow("focus lost") << MarqueeRun{false, 120};
        QTest::newRow("text fits now") << MarqueeRun{false, 0};
    }

    void endedRunJumpsBackAndStays()
    {
        QFETCH(MarqueeRun, next);
        RecordingClock clock;
        MarqueeRunner runner;
        runner.setClock(clock);
        runner.setRun({true, 120});
        clock.advance(Duration::milliseconds(2500));
        QCOMPARE(positionOf(runner), (Position{-120, 3000}));
        runner.setRun(next);
        QCOMPARE(positionOf(runner), (Position{0, 0}));
        clock.advance(Duration::seconds(20));
        QCOMPARE(positionOf(runner), (Position{0, 0}));
    }

    void newOverflowStartsTheCycleAgain()
    {
        RecordingClock clock;
        MarqueeRunner runner;
        runner.setClock(clock);
        runner.setRun({true, 120});
        clock.advance(Duration::milliseconds(1500));
        runner.setRun({true, 80});
        QCOMPARE(positionOf(runner), (Position{0, 0}));
        clock.advance(Duration::milliseconds(999));
        QCOMPARE(positionOf(runner), (Position{0, 0}));
        clock.advance(Duration::milliseconds(1));
        QCOMPARE(positionOf(runner), (Position{-80, 2000}));
    }

    void everyWaitLastsAFrame()
    {
        ZaveloTheme theme = ZaveloTheme::desktop();
        theme.marqueeDelay = 0;
        theme.marqueeSpeed = 0;
        RecordingClock clock;
        MarqueeRunner runner;
        runner.setClock(clock);
        runner.setTheme(theme);
        runner.setRun({true, 120});
        // Starting hands the main thread back after its first wait.
        QCOMPARE(clock.waits.size(), 1);
        // With no speed the line jumps to its end, rests a frame and jumps back.
        clock.advance(MarqueeRunner::shortestWait());
        QCOMPARE(positionOf(runner), (Position{-120, 0}));
        clock.advance(MarqueeRunner::shortestWait());
        QCOMPARE(positionOf(runner), (Position{0, 0}));
        for (const Duration wait : std::as_const(clock.waits))
            QVERIFY(wait >= MarqueeRunner::shortestWait());
    }
};

ZAVELO_TEST_GUILESS_MAIN(MarqueeRunnerTest)

} // namespace tst_marqueerunner

#include "tst_marqueerunner.moc"
