// The loop that tells the download stack which network the device has, fed by a stand-in network monitor, and the
// reading of QNetworkInformation's values as a status.

#include "platform/downloads/NetworkStatusLoop.h"
#include "server/probes/SystemNetworkMonitor.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_networkstatusloop
{

using namespace zavelo;

namespace
{

/// What the test sees of the stand-in monitors the loop made.
struct MonitorLog {
    // The counters live in the shared log and not in the monitor, so a test can still read them
    // after the loop has destroyed its monitor.
    int made = 0;
    int destroyed = 0;
    /// Paths the monitor knows before the loop asks for them.
    QList<NetworkStatus> atStart;
    // Not owned: it points into the living monitor and is null before the first one is made and
    // after it is destroyed.
    AsyncStream<NetworkStatus>::Continuation *paths = nullptr;
};

// Feeds the loop from the test. The loop owns the monitor, so the test reaches it only through the
// log they share.
class StandInMonitor final : public NetworkMonitor
{
public:
    explicit StandInMonitor(std::shared_ptr<MonitorLog> log)
        : m_log(std::move(log))
    {
        ++m_log->made;
        m_log->paths = &m_paths;
        // These paths are yielded before statuses() is called, so they count on the stream keeping
        // them until the loop reads.
        for (const auto &path : m_log->atStart)
            m_paths.yield(path);
    }
    ~StandInMonitor() override
    {
        ++m_log->destroyed;
        // Cleared because m_paths dies with this object. Otherwise send() and cleanup() would use
        // a dangling pointer.
        m_log->paths = nullptr;
    }

    AsyncStream<NetworkStatus> statuses() override
    {
        return m_paths.stream();
    }

private:
    std::shared_ptr<MonitorLog> m_log;
    AsyncStream<NetworkStatus>::Continuation m_paths;
};

// The arguments are reachable, wi-fi, wired and cellular, so path(true, false, false, true) is a
// device online over cellular alone.
NetworkStatus path(bool reachable, bool wifi, bool wired, bool cellular)
{
    return {reachable, wifi, wired, cellular};
}

} // namespace

class NetworkStatusLoopTest : public QObject
{
    Q_OBJECT

private:
    std::shared_ptr<MonitorLog> m_log;
    // A plain object takes the engine's place, since the tests use only its lifetime: resetting it
    // tells the loop that the engine is gone.
    std::unique_ptr<QObject> m_engine;
    QList<DownloadNetwork> m_told;

    // The callback captures this test object and writes to m_told, so the loop must end before the
    // object does, which cleanup() sees to. The monitor factory holds its own share of the log.
    Task<> startLoop()
    {
        return watchNetworkStatus(
            m_engine.get(),
            [this](DownloadNetwork network) {
                m_told.append(network);
            },
            [log = m_log] {
                return std::make_unique<StandInMonitor>(log);
            });
    }

    // A failed QVERIFY returns only from this helper. The calling test goes on and fails at its
    // next comparison.
    void send(const NetworkStatus &update)
    {
        QVERIFY(m_log->paths);
        // The tests compare m_told right after this call without running an event loop, so they
        // rely on the loop handling the path before yield() returns.
        m_log->paths->yield(update);
    }

private Q_SLOTS:
    void init()
    {
        m_log = std::make_shared<MonitorLog>();
        m_engine = std::make_unique<QObject>();
        m_told.clear();
    }

    void cleanup()
    {
        // Ends a loop a test left running, so that no coroutine outlives the test.
        if (m_log->paths)
            m_log->paths->finish();
    }

    void classifiesEveryPath_data()
    {
        QTest::addColumn<NetworkStatus>("update");
        QTest::addColumn<DownloadNetwork>("network");
        QTest::newRow("unsatisfied gives none") << path(false, false, false, false) << DownloadNetwork::none;
        // Reachability is decided first: with all three interfaces set, an unreachable path still
        // gives none.
        QTest::newRow("unsatisfied gives none whatever its interfaces")
            << path(false, true, true, true) << DownloadNetwork::none;
        // Cellular only takes three things: reachable, cellular set, and neither wi-fi nor wired
        // set. The next two rows each add one other link and become unrestricted.
        QTest::newRow("cellular alone is cellular only")
            << path(true, false, false, true) << DownloadNetwork::cellularOnly;
        QTest::newRow("cellular beside wi-fi is unrestricted")
            << path(true, true, false, true) << DownloadNetwork::unrestricted;
        QTest::newRow("cellular beside wired ethernet is unrestricted")
            << path(true, false, true, true) << DownloadNetwork::unrestricted;
        QTest::newRow("wi-fi is unrestricted") << path(true, true, false, false) << DownloadNetwork::unrestricted;
        QTest::newRow("wired ethernet is unrestricted")
            << path(true, false, true, false) << DownloadNetwork::unrestricted;
        QTest::newRow("reachable over no known interface is unrestricted")
            << path(true, false, false, false) << DownloadNetwork::unrestricted;
    }

    void classifiesEveryPath()
    {
        QFETCH(NetworkStatus, update);
        QFETCH(DownloadNetwork, network);
        const auto loop = startLoop();
        send(update);
        QCOMPARE(m_told, QList<DownloadNetwork>{network});
        // One path must not end the loop, since it goes on waiting for later changes.
        QVERIFY(!loop.isFinished());
    }

    void reportsEveryPathInOrderEvenWhenTheClassStays()
    {
        // Must be set before startLoop(), because the monitor's constructor reads the list once.
        m_log->atStart = {path(true, true, false, false)};
        const auto loop = startLoop();
        // The path known at start is told before any change comes.
        QCOMPARE(m_told, QList<DownloadNetwork>{DownloadNetwork::unrestricted});
        send(path(true, false, true, false));
        send(path(true, false, false, true));
        send(path(false, false, false, false));
        // The same path twice in a row must be told twice. One path at start and five sent make
        // the six entries expected below, so dropping repeats would fail the comparison.
        send(path(false, false, false, false));
        send(path(true, true, false, true));
        QCOMPARE(m_told,
                 (QList<DownloadNetwork>{DownloadNetwork::unrestricted,
                                         DownloadNetwork::unrestricted,
                                         DownloadNetwork::cellularOnly,
                                         DownloadNetwork::none,
                                         DownloadNetwork::none,
                                         DownloadNetwork::unrestricted}));
        // All six paths came through one monitor, so the loop does not make a new one for each
        // change.
        QCOMPARE(m_log->made, 1);
    }

    void stopsAtTheFirstPathAfterTheEngineIsGone()
    {
        const auto loop = startLoop();
        send(path(true, false, false, true));
        // Losing the engine does not wake the loop, which is still waiting for a path. The next
        // path wakes it, and it ends without telling that path: m_told keeps only the cellular
        // entry.
        m_engine.reset();
        QVERIFY(!loop.isFinished());
        send(path(true, true, false, false));
        QVERIFY(loop.isFinished());
        QCOMPARE(m_told, QList<DownloadNetwork>{DownloadNetwork::cellularOnly});
        // The monitor goes with the loop, so the system stops watching.
        QCOMPARE(m_log->destroyed, 1);
    }

    void stopsWhenThePathsEnd()
    {
        const auto loop = startLoop();
        send(path(false, false, false, false));
        // The other way to end: the engine is still there, but the stream closes. The loop must
        // finish and tell nothing more.
        m_log->paths->finish();
        QVERIFY(loop.isFinished());
        QCOMPARE(m_told, QList<DownloadNetwork>{DownloadNetwork::none});
        QCOMPARE(m_log->destroyed, 1);
    }

    void readsTheSystemValuesAsAPath_data()
    {
        using Reachability = QNetworkInformation::Reachability;
        using Medium = QNetworkInformation::TransportMedium;
        QTest::addColumn<Reachability>("reachability");
        QTest::addColumn<Medium>("medium");
        QTest::addColumn<bool>("metered");
        QTest::addColumn<DownloadNetwork>("network");
        // The medium is wi-fi, yet the result is none, so a leftover medium must not outweigh the
        // lost connection.
        QTest::newRow("disconnected is none")
            << Reachability::Disconnected << Medium::WiFi << false << DownloadNetwork::none;
        QTest::newRow("disconnected and metered is still none")
            << Reachability::Disconnected << Medium::Cellular << true << DownloadNetwork::none;
        QTest::newRow("online over wi-fi")
            << Reachability::Online << Medium::WiFi << false << DownloadNetwork::unrestricted;
        QTest::newRow("online over ethernet")
            << Reachability::Online << Medium::Ethernet << false << DownloadNetwork::unrestricted;
        QTest::newRow("online over cellular")
            << Reachability::Online << Medium::Cellular << false << DownloadNetwork::cellularOnly;
        // Given how the loop classifies paths, statusOf() must set cellular and leave wi-fi and
        // wired unset here, or the loop would call the path unrestricted.
        QTest::newRow("metered wi-fi counts as cellular only")
            << Reachability::Online << Medium::WiFi << true << DownloadNetwork::cellularOnly;
        QTest::newRow("local network only is usable")
            << Reachability::Local << Medium::Ethernet << false << DownloadNetwork::unrestricted;
        // Not knowing must not stop downloads, so unknown reachability has to come out as
        // reachable.
        QTest::newRow("unknown reachability restricts nothing")
            << Reachability::Unknown << Medium::Unknown << false << DownloadNetwork::unrestricted;
        QTest::newRow("bluetooth is no cellular link")
            << Reachability::Online << Medium::Bluetooth << false << DownloadNetwork::unrestricted;
    }

    void readsTheSystemValuesAsAPath()
    {
        QFETCH(QNetworkInformation::Reachability, reachability);
        QFETCH(QNetworkInformation::TransportMedium, medium);
        QFETCH(bool, metered);
        QFETCH(DownloadNetwork, network);
        // The system values go through statusOf() and then through the whole loop, so a row checks
        // both steps together by their final class.
        m_log->atStart = {SystemNetworkMonitor::statusOf(reachability, medium, metered)};
        const auto loop = startLoop();
        QCOMPARE(m_told, QList<DownloadNetwork>{network});
    }
};

ZAVELO_TEST_GUILESS_MAIN(NetworkStatusLoopTest)

} // namespace tst_networkstatusloop

#include "tst_networkstatusloop.moc"
