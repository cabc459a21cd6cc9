// Whether the device has a usable network, asked of a stand-in network monitor or of the system's, which knows its
// status at once.

#include "server/probes/NetworkReachability.h"
#include "tests/support/TestMain.h"

#include "core/async/ManualClock.h"
#include "core/async/SystemClock.h"

#include <QNetworkInformation>
#include <QTest>

namespace tst_probe_networkreachability
{

using namespace zavelo;

namespace
{

/// What the test sees of the stand-in monitors the probe made.
struct MonitorLog {
    int made = 0;
    /// The monitor is gone, so the system no longer watches.
    bool stopped = false;
    /// Known before the probe asks, as a monitor that knows the path at once.
    std::optional<NetworkStatus> atStart;
    // Points into the living monitor. The destructor sets it back to null, so it never outlasts
    // the continuation it refers to.
    AsyncStream<NetworkStatus>::Continuation *paths = nullptr;
};

// Has no cancel call: the probe stops watching by destroying the monitor, which is why the log
// records the destructor.
class StandInMonitor final : public NetworkMonitor
{
public:
    explicit StandInMonitor(std::shared_ptr<MonitorLog> log)
        : m_log(std::move(log))
    {
        ++m_log->made;
        m_log->paths = &m_paths;
        // Yielded before anyone has asked for the stream, so the stream has to keep the value
        // until the probe reads it.
        if (m_log->atStart)
            m_paths.yield(*m_log->atStart);
    }
    ~StandInMonitor() override
    {
        m_log->stopped = true;
        m_log->paths = nullptr;
    }

    AsyncStream<NetworkStatus> statuses() override
    {
        // Statuses yielded through the log's pointer come out of this stream, since both belong to
        // m_paths.
        return m_paths.stream();
    }

private:
    std::shared_ptr<MonitorLog> m_log;
    AsyncStream<NetworkStatus>::Continuation m_paths;
};

// Turns the tests' single flag into a status: path(true) is neither reachable nor on Wi-Fi,
// path(false) is both.
NetworkStatus path(bool unavailable)
{
    return NetworkStatus{.reachable = !unavailable, .overWiFi = !unavailable};
}

} // namespace

class NetworkReachabilityTest : public QObject
{
    Q_OBJECT

private:
    // Keeps its time from one test to the next, so limits are measured from the start of each
    // probe.
    ManualClock m_clock;
    std::shared_ptr<MonitorLog> m_log;

    NetworkMonitorFactory standIn()
    {
        // The count is raised in the monitor's constructor, not here; calling the factory is what
        // makes a monitor.
        return [log = m_log] {
            return std::make_unique<StandInMonitor>(log);
        };
    }

    void update(bool unavailable)
    {
        // Null before a monitor exists and after the probe has dropped it, so an update sent at
        // the wrong time fails here.
        QVERIFY(m_log->paths);
        m_log->paths->yield(path(unavailable));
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
        // A monitor would report "unavailable" at once, so the false answer can only come from the
        // check of the time limit.
        m_log->atStart = path(true);
        const auto task = NetworkReachability::isUnavailable(m_clock, within, standIn());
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
        m_log->atStart = path(unavailable);
        const auto task = NetworkReachability::isUnavailable(m_clock, 2, standIn());
        // No event loop runs in between: a status that is already known must settle the task
        // before the call returns.
        QVERIFY(task.isFinished());
        QCOMPARE(task.result(), unavailable);
        QVERIFY(m_log->stopped);
    }

    void updateAfterStartDecidesAndStopsTheMonitor()
    {
        const auto task = NetworkReachability::isUnavailable(m_clock, 2, standIn());
        QVERIFY(!task.isFinished());
        update(true);
        QVERIFY(task.isFinished());
        QVERIFY(m_log->stopped);
        // Confirms that the monitor itself is gone, so no later status can reach the probe.
        QVERIFY(!m_log->paths);
        QCOMPARE(task.result(), true);
    }

    void noUpdateBeforeTheDeadlineIsFalse()
    {
        const auto task = NetworkReachability::isUnavailable(m_clock, 2, standIn());
        // 1,999 ms leave the task open, and one more millisecond completes the limit of 2 seconds.
        m_clock.advance(Duration::milliseconds(1'999));
        QVERIFY(!task.isFinished());
        m_clock.advance(Duration::milliseconds(1));
        QVERIFY(task.isFinished());
        QCOMPARE(task.result(), false);
        QVERIFY(m_log->stopped);
    }

    void cancelledCallerStillWaitsForTheUpdate()
    {
        const auto task = NetworkReachability::isUnavailable(m_clock, 2, standIn());
        // The task ignores the cancellation and stays open until the update decides it, here with
        // true.
        task.cancel();
        QVERIFY(!task.isFinished());
        update(true);
        QVERIFY(task.isFinished());
        QCOMPARE(task.result(), true);
    }

    void systemMonitorAnswersWithinTheDeadline()
    {
        SystemClock clock;
        const auto task = NetworkReachability::isUnavailable(clock, 1);
        // Waits up to 3 seconds for a probe limited to 1, running the event loop meanwhile.
        QTRY_VERIFY_WITH_TIMEOUT(task.isFinished(), 3'000);
        // Without a backend nothing is known to restrict the network.
        if (!QNetworkInformation::instance())
            QCOMPARE(task.result(), false);
    }

    void systemMonitorReportsAPathAtOnce()
    {
        // Whatever the machine's network, a path is known without waiting, so the engine never starts blind.
        SystemNetworkMonitor monitor;
        const auto paths = monitor.statuses();
        std::optional<NetworkStatus> first;
        // The stream is taken by value, so the coroutine owns its copy while suspended. The result
        // goes out through a reference, so the caller's variable must outlive the task. Nothing is
        // captured, so the coroutine does not depend on the lambda object.
        const auto read = [](AsyncStream<NetworkStatus> stream, std::optional<NetworkStatus> &into) -> Task<> {
            into = co_await stream.next();
        };
        const auto reading = read(paths, first);
        // The read finishes without the event loop only if the monitor had already queued a
        // status.
        QVERIFY(reading.isFinished());
        QVERIFY(first.has_value());
        QCOMPARE(*first, SystemNetworkMonitor::currentStatus());
    }
};

ZAVELO_TEST_GUILESS_MAIN(NetworkReachabilityTest)

} // namespace tst_probe_networkreachability

#include "tst_probe_networkreachability.moc"
