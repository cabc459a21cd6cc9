/*
 * Checks the probes that tell whether the local network is denied or open to the program. Some
 * tests call the plain rules directly with a connection state or a URL. Others start a probe with
 * standIn(), push states in through feed(), and read the outcome from the task and from the shared
 * StandInLog. No event loop runs in those tests, so a verdict has to settle the task within the
 * call that caused it. Time passes there only when m_clock is advanced; realConnection uses
 * loopback sockets and the system clock instead.
 */
#include "server/probes/LocalNetworkProbe.h"
#include "tests/support/TestMain.h"

#include "core/async/ManualClock.h"
#include "core/async/SystemClock.h"

#include <QTcpServer>
#include <QTest>
#include <cerrno>
#include <cmath>

namespace tst_probe_localnetwork
{

using namespace zavelo;
using Kind = ConnectionState::Kind;

namespace
{

/// What the test sees of the stand-in connection a probe made.
struct StandInLog {
    int made = 0;
    QString host;
    quint16 port = 0;
    bool cancelled = false;
    // Empty until start() and again after cancel(), so a non-empty handler means the probe is
    // still listening.
    ProbeConnection::StateHandler onState;
};

/// A connection whose states the test feeds.
class StandInConnection final : public ProbeConnection
{
public:
    // The log is shared rather than owned, so a test can still read it after the probe has
    // destroyed the connection.
    explicit StandInConnection(std::shared_ptr<StandInLog> log)
        : m_log(std::move(log))
    {
    }
    void start(StateHandler onState) override
    {
        // Nothing is reported from here, so a probe stays pending until the test feeds it a state
        // or moves the clock.
        m_log->onState = std::move(onState);
    }
    void cancel() override
    {
        m_log->cancelled = true;
        m_log->onState = nullptr;
    }

private:
    std::shared_ptr<StandInLog> m_log;
};

// Lets a data row choose the probe, so one test body covers both.
enum class Rule { denial, access };

Task<bool> probe(Rule rule, Clock &clock, const QUrl &url, double within, ProbeConnector connect)
{
    if (rule == Rule::denial)
        return LocalNetworkProbe::isLocalNetworkDenied(clock, url, within, std::move(connect));
    return LocalNetworkProbe::awaitLocalNetworkAccess(clock, url, within, std::move(connect));
}

// Never contacted: the tests that use it pass standIn(), which opens no socket.
const QUrl server(QStringLiteral("http://192.168.1.20:8096"));

/// A port on the loopback interface that nothing listens on.
quint16 closedPort()
{
    // With no port given, the system picks a free one. The number is read before the listener is
    // destroyed on return, which closes the port again, so a later connection to it is refused.
    QTcpServer listener;
    listener.listen(QHostAddress::LocalHost);
    return listener.serverPort();
}

} // namespace

class LocalNetworkProbeTest : public QObject
{
    Q_OBJECT

private:
    ManualClock m_clock;
    std::shared_ptr<StandInLog> m_log;

    ProbeConnector standIn()
    {
        // The shared pointer is captured by value, so the connector keeps writing to the log of
        // the test that made it, even after init() replaces m_log.
        return [log = m_log](const QString &host, quint16 port) {
            ++log->made;
            log->host = host;
            log->port = port;
            return std::make_unique<StandInConnection>(log);
        };
    }

    void feed(const ConnectionState &state)
    {
        QVERIFY(m_log->onState);
        // A copy is called because a deciding state makes the probe cancel the connection, and
        // cancel() empties m_log->onState. Calling the stored handler directly would destroy it
        // while it is still running.
        const auto onState = m_log->onState;
        onState(state);
    }

private Q_SLOTS:
    void init()
    {
        // A fresh log for each test function and data row, so counts and flags from an earlier run
        // can't leak in.
        m_log = std::make_shared<StandInLog>();
    }

    void rules_data()
    {
        QTest::addColumn<ConnectionState>("state");
        QTest::addColumn<Verdict>("denial");
        QTest::addColumn<Verdict>("access");

        // An empty verdict means that the state decides nothing and the probe goes on waiting.
        const Verdict none;
        QTest::newRow("setup") << ConnectionState{Kind::setup} << none << none;
        QTest::newRow("preparing") << ConnectionState{Kind::preparing} << none << none;
        // The third field marks the denial. It settles the denial question, but the access rule
        // keeps waiting, since access may still be granted before the deadline.
        QTest::newRow("waiting, local network denied")
            << ConnectionState{Kind::waiting, std::nullopt, true} << Verdict(true) << none;
        // A refusal is an answer from the host, so the local network was reached: not denied, and
        // access counts as given although no connection came about.
        QTest::newRow("waiting, refused")
            << ConnectionState{Kind::waiting, ECONNREFUSED} << Verdict(false) << Verdict(true);
        // Unlike a refusal, this error shows neither a denial nor a host that answered, and a
        // waiting connection may still recover, so both rules stay open.
        QTest::newRow("waiting, network down") << ConnectionState{Kind::waiting, ENETDOWN} << none << none;
        QTest::newRow("waiting without error") << ConnectionState{Kind::waiting} << none << none;
        QTest::newRow("ready") << ConnectionState{Kind::ready} << Verdict(false) << Verdict(true);
        QTest::newRow("failed, refused") << ConnectionState{Kind::failed, ECONNREFUSED} << Verdict(false)
                                         << Verdict(true);
        // A failed connection reports nothing better later, so both rules must decide. A timeout
        // proves no contact with the host, hence false for access, where the refusal above gives
        // true.
        QTest::newRow("failed, timed out")
            << ConnectionState{Kind::failed, ETIMEDOUT} << Verdict(false) << Verdict(false);
        QTest::newRow("failed without error") << ConnectionState{Kind::failed} << Verdict(false) << Verdict(false);
        QTest::newRow("cancelled") << ConnectionState{Kind::cancelled} << Verdict(false) << Verdict(false);
    }

    void rules()
    {
        QFETCH(ConnectionState, state);
        QFETCH(Verdict, denial);
        QFETCH(Verdict, access);
        QCOMPARE(LocalNetworkProbe::denialVerdict(state), denial);
        QCOMPARE(LocalNetworkProbe::accessVerdict(state), access);
    }

    void defaultPort_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<std::optional<quint16>>("port");

        const auto url = [](const char *text) {
            return QUrl(QString::fromLatin1(text));
        };
        QTest::newRow("https without port") << url("https://media.home/jf") << std::optional<quint16>(443);
        // QUrl lower-cases the scheme while parsing, so this is the same case as "https".
        QTest::newRow("scheme in capitals") << url("HTTPS://media.home") << std::optional<quint16>(443);
        QTest::newRow("http without port") << url("http://media.home") << std::optional<quint16>(80);
        QTest::newRow("no scheme") << url("//media.home") << std::optional<quint16>(80);
        QTest::newRow("explicit port") << url("https://media.home:8920") << std::optional<quint16>(8920);
        // An explicit 0 is kept as a port. It must not be mistaken for a missing port, which QUrl
        // reports as -1 and which would give 80 here.
        QTest::newRow("port 0") << url("http://media.home:0") << std::optional<quint16>(0);
        QTest::newRow("highest port") << url("http://media.home:65535") << std::optional<quint16>(65535);
        // 70000 does not fit into 16 bits. The answer is empty, not the wrapped value 4464 (70000
        // - 65536) and not the default 80.
        QTest::newRow("port out of range") << url("http://media.home:70000") << std::optional<quint16>();
    }

    void defaultPort()
    {
        QFETCH(QUrl, url);
        QFETCH(std::optional<quint16>, port);
        QCOMPARE(LocalNetworkProbe::defaultPort(url), port);
    }

    void falseAtOnceWithoutConnection_data()
    {
        QTest::addColumn<Rule>("rule");
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<double>("within");

        // Five kinds of unusable input under each of the two rules give ten rows.
        for (const auto rule : {Rule::denial, Rule::access}) {
            const auto name = rule == Rule::denial ? "denial" : "access";
            QTest::addRow("%s: no time", name) << rule << server << 0.0;
            QTest::addRow("%s: negative time", name) << rule << server << -1.0;
            // NaN compares false with every number, so a check such as within <= 0 alone would let
            // it through.
            QTest::addRow("%s: time not a number", name) << rule << server << std::nan("");
            QTest::addRow("%s: no host", name) << rule << QUrl(QStringLiteral("file:///media")) << 5.0;
            QTest::addRow("%s: port out of range", name)
                << rule << QUrl(QStringLiteral("http://192.168.1.20:70000")) << 5.0;
        }
    }

    void falseAtOnceWithoutConnection()
    {
        QFETCH(Rule, rule);
        QFETCH(QUrl, url);
        QFETCH(double, within);
        const auto task = probe(rule, m_clock, url, within, standIn());
        // Neither the clock nor an event loop has run, so the answer must already be there when
        // the call returns.
        QVERIFY(task.isFinished());
        QCOMPARE(task.result(), false);
        // Unusable input has to be caught before the connector is called, not after a connection
        // was made.
        QCOMPARE(m_log->made, 0);
    }

    void connectsToTheHostAndItsDefaultPort()
    {
        // The outcome is of no interest here, only the host and port handed to the connector.
        std::ignore = LocalNetworkProbe::isLocalNetworkDenied(m_clock,
                                                              QUrl(QStringLiteral("https://Media.Home/jf")),
                                                              5,
                                                              standIn());
        QCOMPARE(m_log->made, 1);
        // QUrl lower-cases the host, so "Media.Home" reaches the connector as "media.home".
        QCOMPARE(m_log->host, QStringLiteral("media.home"));
        QCOMPARE(m_log->port, 443);
        // Lets the probe run into its deadline, so that it does not stay pending on m_clock, which
        // the later tests share.
        m_clock.advance(Duration::seconds(5));
    }

    void deniedLocalNetworkAnswersTheDenialTestAtOnce()
    {
        const auto task = LocalNetworkProbe::isLocalNetworkDenied(m_clock, server, 5, standIn());
        feed({Kind::preparing});
        QVERIFY(!task.isFinished());
        feed({Kind::waiting, std::nullopt, true});
        QVERIFY(task.isFinished());
        QCOMPARE(task.result(), true);
        QVERIFY(m_log->cancelled);
    }

    void accessWaitOutlastsTheDenialUntilGranted()
    {
        const auto task = LocalNetworkProbe::awaitLocalNetworkAccess(m_clock, server, 60, standIn());
        feed({Kind::waiting, std::nullopt, true});
        m_clock.advance(Duration::seconds(30));
        // At 30 of 60 seconds the denial has been seen but must not have ended the wait.
        QVERIFY(!task.isFinished());
        feed({Kind::ready});
        QVERIFY(task.isFinished());
        QCOMPARE(task.result(), true);
        QVERIFY(m_log->cancelled);
    }

    void accessWaitGivesUpAtTheDeadline()
    {
        const auto task = LocalNetworkProbe::awaitLocalNetworkAccess(m_clock, server, 60, standIn());
        feed({Kind::waiting, std::nullopt, true});
        m_clock.advance(Duration::seconds(59));
        QVERIFY(!task.isFinished());
        // 59 + 1 seconds reach the limit of 60 exactly, and reaching it is enough to end the wait.
        m_clock.advance(Duration::seconds(1));
        QVERIFY(task.isFinished());
        QCOMPARE(task.result(), false);
        QVERIFY(m_log->cancelled);
    }

    void preparingPastTheDeadlineIsFalse_data()
    {
        QTest::addColumn<Rule>("rule");
        QTest::newRow("denial") << Rule::denial;
        QTest::newRow("access") << Rule::access;
    }

    void preparingPastTheDeadlineIsFalse()
    {
        QFETCH(Rule, rule);
        const auto task = probe(rule, m_clock, server, 2.5, standIn());
        feed({Kind::preparing});
        // The limit of 2.5 seconds must keep its fraction: 2,500 ms is exactly the deadline, and a
        // limit rounded up to 3 seconds would leave the task unfinished.
        m_clock.advance(Duration::milliseconds(2'500));
        QVERIFY(task.isFinished());
        QCOMPARE(task.result(), false);
        QVERIFY(m_log->cancelled);
    }

    void cancellingTheTaskCancelsTheConnection_data()
    {
        // The rule is the only column needed, so the rows of the deadline test serve here as well.
        preparingPastTheDeadlineIsFalse_data();
    }

    void cancellingTheTaskCancelsTheConnection()
    {
        QFETCH(Rule, rule);
        const auto task = probe(rule, m_clock, server, 5, standIn());
        feed({Kind::preparing});
        // Cancelling settles the task with false at once instead of leaving it to the deadline.
        task.cancel();
        QVERIFY(task.isFinished());
        QCOMPARE(task.result(), false);
        QVERIFY(m_log->cancelled);
    }

    void onlyTheFirstVerdictCounts()
    {
        const auto task = LocalNetworkProbe::observe(
            m_clock,
            QStringLiteral("media.home"),
            80,
            5,
            [](const ConnectionState &state) {
                // A rule made for this test: only a ready connection decides, any other state
                // leaves the probe waiting.
                return state.kind == Kind::ready ? Verdict(true) : Verdict();
            },
            standIn());
        feed({Kind::ready});
        QVERIFY(task.isFinished());
        QCOMPARE(task.result(), true);
        // The probe has cancelled the connection, so no second state can reach it.
        QVERIFY(!m_log->onState);
        // The deadline passes after the verdict and must not turn the true result into false.
        m_clock.advance(Duration::seconds(5));
        QCOMPARE(task.result(), true);
    }

    void realConnection_data()
    {
        QTest::addColumn<bool>("listening");
        QTest::addColumn<bool>("denied");
        QTest::addColumn<bool>("access");
        QTest::newRow("host accepts") << true << false << true;
        // A refusing host still proves that the local network can be reached, so both rows expect
        // the same answers.
        QTest::newRow("host refuses") << false << false << true;
    }

    void realConnection()
    {
        QFETCH(bool, listening);
        QFETCH(bool, denied);
        QFETCH(bool, access);
        // Declared outside the branch so that it goes on listening until both probes have
        // finished.
        QTcpServer listener;
        QUrl url(QStringLiteral("http://127.0.0.1"));
        if (listening) {
            QVERIFY(listener.listen(QHostAddress::LocalHost));
            url.setPort(listener.serverPort());
        } else {
            url.setPort(closedPort());
        }
        SystemClock clock;

        // Without a connector argument the probe uses its own default connection.
        const auto denialTask = LocalNetworkProbe::isLocalNetworkDenied(clock, url, 5);
        const auto accessTask = LocalNetworkProbe::awaitLocalNetworkAccess(clock, url, 5);

        // Runs the event loop, which the real sockets need to report their states, while both
        // probes wait side by side.
        QTRY_VERIFY(denialTask.isFinished() && accessTask.isFinished());
        QCOMPARE(denialTask.result(), denied);
        QCOMPARE(accessTask.result(), access);
    }
};

ZAVELO_TEST_GUILESS_MAIN(LocalNetworkProbeTest)

} // namespace tst_probe_localnetwork

#include "tst_probe_localnetwork.moc"
