#include "server/probes/NetworkPath.h"
#include "tests/support/TestMain.h"

#include "core/async/ManualClock.h"
#include "core/async/SystemClock.h"

#include <QNetworkInformation>
#include <QTest>

namespace tst_probe_networkpath
{

using namespace zavelo;

namespace
{

/// What the test sees of the stand-in monitors the probe made.
struct MonitorLog {
    int made = 0;
    bool cancelled = false;
    /// Reported from start() itself, as a monitor that knows the path at once.
    std::optional<bool> atStart;
    PathMonitor::UpdateHandler onUpdate;
};

class StandInMonitor final : public PathMonitor
{
public:
    explicit StandInMonitor(std::shared_ptr<MonitorLog> log)
        : m_log(std::move(log))
    {
    }
    void start(UpdateHandler onUpdate) override
    {
        // The update arrives before start() has returned, so the probe has to cope with an answer
        // that early.
        if (m_log->atStart)
            onUpdate(*m_log->atStart);
        m_log->onUpdate = std::move(onUpdate);
    }
    void cancel() override
    {
        m_log->cancelled = true;
        m_log->onUpdate = nullptr;
    }

private:
    std::shared_ptr<MonitorLog> m_log;
};

} // namespace

class NetworkPathTest : public QObject
{
    Q_OBJECT

private:
    // Shared by all tests and never set back; each probe's limit counts from the time at which it
    // was started.
    ManualClock m_clock;
    std::shared_ptr<MonitorLog> m_log;

    PathMonitorFactory standIn()
    {
        return [log = m_log] {
            ++log->made;
            return std::make_unique<StandInMonitor>(log);
        };
    }

    void update(bool unavailable)
    {
        QVERIFY(m_log->onUpdate);
        // A copy, because the first update makes the probe cancel the monitor, which empties the
        // stored handler during the call.
        const auto onUpdate = m_log->onUpdate;
        onUpdate(unavailable);
    }

private Q_SLOTS:
    void init()
    {
        m_log = std::make_shared<MonitorLog>();
    }

    void noTimeAnswersFalseWithoutMonitor_data()
    {
        QTest::addColumn<double>("within");
        QTest::newRow("zero") << 0.0;
        QTest::newRow("negative") << -2.0;
    }

    void noTimeAnswersFalseWithoutMonitor()
    {
        QFETCH(double, within);
        // A monitor would answer true at once, so a false result shows that none was asked.
        m_log->atStart = true;
        const auto task = NetworkPath::isUnavailable(m_clock, within, standIn());
        QVERIFY(task.isFinished());
        QCOMPARE(task.result(), false);
        QCOMPARE(m_log->made, 0);
    }

    void firstUpdateDecides_data()
    {
        QTest::addColumn<bool>("unavailable");
        QTest::newRow("no usable network") << true;
        QTest::newRow("network usable") << false;
    }

    void firstUpdateDecides()
    {
        QFETCH(bool, unavailable);
        m_log->atStart = unavailable;
        const auto task = NetworkPath::isUnavailable(m_clock, 2, standIn());
        QVERIFY(task.isFinished());
        QCOMPARE(task.result(), unavailable);
        QVERIFY(m_log->cancelled);
    }

    void updateAfterStartDecidesAndStopsTheMonitor()
    {
        const auto task = NetworkPath::isUnavailable(m_clock, 2, standIn());
        QVERIFY(!task.isFinished());
        update(true);
        QVERIFY(task.isFinished());
        QVERIFY(m_log->cancelled);
        QVERIFY(!m_log->onUpdate);
        QCOMPARE(task.result(), true);
    }

    void noUpdateBeforeTheDeadlineIsFalse()
    {
        const auto task = NetworkPath::isUnavailable(m_clock, 2, standIn());
        // One millisecond short of the 2 seconds the task must still be open; the next step
        // reaches 2,000 ms exactly and ends it.
        m_clock.advance(Duration::milliseconds(1'999));
        QVERIFY(!task.isFinished());
        m_clock.advance(Duration::milliseconds(1));
        QVERIFY(task.isFinished());
        QCOMPARE(task.result(), false);
        QVERIFY(m_log->cancelled);
    }

    void cancelledCallerStillWaitsForTheUpdate()
    {
        const auto task = NetworkPath::isUnavailable(m_clock, 2, standIn());
        // Cancelling does not settle this probe: the task stays open, and the update that follows
        // still gives the result.
        task.cancel();
        QVERIFY(!task.isFinished());
        update(true);
        QVERIFY(task.isFinished());
        QCOMPARE(task.result(), true);
    }

    void systemMonitorAnswersWithinTheDeadline()
    {
        SystemClock clock;
        const auto task = NetworkPath::isUnavailable(clock, 1);
        // The probe's limit is 1 second; the 3 seconds leave room for a slow machine.
        QTRY_VERIFY_WITH_TIMEOUT(task.isFinished(), 3'000);
        // Without a backend nothing is known to restrict the network.
        if (!QNetworkInformation::instance())
            QCOMPARE(task.result(), false);
    }
};

ZAVELO_TEST_GUILESS_MAIN(NetworkPathTest)

} // namespace tst_probe_networkpath

#include "tst_probe_networkpath.moc"
