/*
 * Checks that a loader wrapped by countingLoader numbers its requests in start order, reports
 * whether the server answered, and hands the inner result on unchanged. Most tests wrap a fake
 * loader driven by a ManualClock: they start requests, advance the clock, then compare the reports
 * gathered in m_reports with the expected list. Reports arrive in finishing order while the
 * numbers follow starting order, so the lists check both. The last two tests wrap the real default
 * loader and talk to a local fake server, which needs a running event loop instead of the manual
 * clock.
 */
#include "server/transport/CountingLoader.h"
#include "server/transport/DefaultLoader.h"
#include "tests/support/TestMain.h"

#include "core/async/ManualClock.h"
#include "tests/fakeserver/FakeJellyfinServer.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

namespace tst_loader_counting
{

using namespace zavelo;
using namespace std::chrono_literals;

namespace
{

using LoadResult = Result<ServerResponse, LoadFailure>;
using Report = std::pair<ConnectionOutcome, quint64>;

/// A loader that answers after the request's timeout on a manual clock, with the result the test set.
Task<LoadResult> manualLoad(ManualClock *clock, LoadResult result, ServerRequest request)
{
    // The request's timeout serves as the answer time here. Whether the sleep ran to its end is
    // ignored, so the set result is returned either way.
    const bool slept = co_await clock->sleep(Duration::milliseconds(request.timeout.count()));
    Q_UNUSED(slept);
    co_return result;
}

// The lambda is a plain function that copies the clock pointer and the result into the coroutine's
// parameters. A started load therefore does not depend on the loader object, which may be a
// temporary, but the clock must outlive the load.
Loader manualLoader(ManualClock &clock, LoadResult result)
{
    return [clock = &clock, result](ServerRequest request) {
        return manualLoad(clock, result, std::move(request));
    };
}

// Gives the request the time after which manualLoad answers, so 10ms means an answer once the
// clock has advanced by 10 ms.
ServerRequest requestTaking(std::chrono::milliseconds time)
{
    ServerRequest request;
    request.timeout = time;
    return request;
}

/// ServerResponse has no equality: an answer matches by status and body.
bool sameResult(const LoadResult &a, const LoadResult &b)
{
    // Must come first: below, status and body are read only when both results hold a response, and
    // error() only when both hold a failure.
    if (a.ok() != b.ok())
        return false;
    return a.ok() ? a->status == b->status && a->body == b->body : a.error() == b.error();
}

// Builds a successful result with an empty body. Any status counts as success at this level, 500
// included.
LoadResult answer(int status)
{
    ServerResponse response;
    response.status = status;
    return response;
}

} // namespace

// The class has Q_OBJECT inside a .cpp file, so its moc output is included at the end of the file.
class CountingLoaderTest : public QObject
{
    Q_OBJECT

private:
    // Filled by each callback from recorder(), in the order the reports arrive. Two loaders in one
    // test write to the same list.
    QList<Report> m_reports;

    // The callback keeps a pointer to this test object and appends to m_reports, so it needs no
    // state of its own.
    ConnectionReport recorder()
    {
        return [this](ConnectionOutcome outcome, quint64 sequence) {
            m_reports.append({outcome, sequence});
        };
    }

private Q_SLOTS:
    // Qt Test runs this before each test function and each data row, so no report leaks from one
    // row into the next.
    void init()
    {
        m_reports.clear();
    }

    void numbersFollowTheStartOrder()
    {
        ManualClock clock;
        const auto loader = countingLoader(manualLoader(clock, answer(200)), recorder());
        // The three loads start in the order 1, 2, 3 but are due at 30, 10 and 20 ms, which keeps
        // starting order and finishing order apart.
        const auto first = loader(requestTaking(30ms));
        const auto second = loader(requestTaking(10ms));
        const auto third = loader(requestTaking(20ms));

        // One step makes all three loads due. They are expected to finish by due time, not by the
        // order in which they were started.
        clock.advance(Duration::milliseconds(30));

        QVERIFY(first.isFinished() && second.isFinished() && third.isFinished());
        // The 10 ms load was started second, so number 2 comes first, then 3 at 20 ms and 1 at 30
        // ms. Numbering at the finish would give 1, 2, 3 instead.
        const QList<Report> expected{{ConnectionOutcome::answered, 2},
                                     {ConnectionOutcome::answered, 3},
                                     {ConnectionOutcome::answered, 1}};
        QCOMPARE(m_reports, expected);
    }

    void eachLoaderCountsForItself()
    {
        ManualClock clock;
        const auto one = countingLoader(manualLoader(clock, answer(200)), recorder());
        const auto other = countingLoader(manualLoader(clock, answer(200)), recorder());
        // The tasks are dropped at once, yet their reports are expected below, so letting go of a
        // task must not stop its load.
        std::ignore = one(requestTaking(1ms));
        std::ignore = one(requestTaking(2ms));
        std::ignore = other(requestTaking(3ms));
        clock.advance(Duration::milliseconds(3));
        // The different due times fix the order: the first loader reports 1 and 2, then the other
        // reports at 3 ms. A counter shared by both loaders would make that last number 3.
        const QList<Report> expected{{ConnectionOutcome::answered, 1},
                                     {ConnectionOutcome::answered, 2},
                                     {ConnectionOutcome::answered, 1}};
        QCOMPARE(m_reports, expected);
    }

    void reportsAndPassesTheResultOn_data()
    {
        // No failure: the inner loader answers with status 500.
        QTest::addColumn<std::optional<TransportFailure>>("failure");
        // An empty value means that no report at all is expected, not a report of some neutral
        // outcome.
        QTest::addColumn<std::optional<ConnectionOutcome>>("reported");

        QTest::newRow("server error answered")
            << std::optional<TransportFailure>() << std::optional(ConnectionOutcome::answered);
        QTest::newRow("timeout is no connection")
            << std::optional(TransportFailure::timedOut) << std::optional(ConnectionOutcome::noConnection);
        QTest::newRow("refused connection is no connection")
            << std::optional(TransportFailure::cannotConnectToHost) << std::optional(ConnectionOutcome::noConnection);
        QTest::newRow("cancellation reports nothing")
            << std::optional(TransportFailure::cancelled) << std::optional<ConnectionOutcome>();
        QTest::newRow("refused certificate reports nothing")
            << std::optional(TransportFailure::serverCertificateUntrusted) << std::optional<ConnectionOutcome>();
    }

    void reportsAndPassesTheResultOn()
    {
        QFETCH(std::optional<TransportFailure>, failure);
        QFETCH(std::optional<ConnectionOutcome>, reported);
        // Each row yields one full result, either the given transport failure or an answer with
        // status 500. The same value feeds the inner loader and the comparison afterwards.
        const auto result = failure ? LoadResult(LoadFailure(*failure)) : answer(500);
        ManualClock clock;
        // The counting loader is a temporary that is gone after this statement while the load
        // still waits, so the running task must hold what it needs for its report.
        const auto task = countingLoader(manualLoader(clock, result), recorder())(requestTaking(5ms));
        clock.advance(Duration::milliseconds(5));
        QVERIFY(task.isFinished());
        QVERIFY(sameResult(task.result(), result));
        // Each row builds a new counting loader, so a report, if there is one, carries number 1.
        const auto expected = reported ? QList<Report>{{*reported, 1}} : QList<Report>{};
        QCOMPARE(m_reports, expected);
    }

    void ownErrorPassesThroughUnreported()
    {
        // A failure can hold a ZaveloError instead of a TransportFailure. Such an error says
        // nothing about the connection here, so it must come through unchanged and without a
        // report.
        const LoadResult result{LoadFailure(ZaveloError::unauthorized())};
        ManualClock clock;
        const auto task = countingLoader(manualLoader(clock, result), recorder())(requestTaking(5ms));
        clock.advance(Duration::milliseconds(5));
        QVERIFY(sameResult(task.result(), result));
        QVERIFY(m_reports.isEmpty());
    }

    // Sorts transport failures by whether they count as a lost connection. Certificate complaints,
    // a bad response and a cancellation do not, and neither does the catch-all value.
    void connectionFailureSet_data()
    {
        QTest::addColumn<TransportFailure>("failure");
        QTest::addColumn<bool>("noConnection");

        QTest::newRow("not connected to internet") << TransportFailure::notConnectedToInternet << true;
        QTest::newRow("connection lost") << TransportFailure::networkConnectionLost << true;
        QTest::newRow("cannot connect") << TransportFailure::cannotConnectToHost << true;
        QTest::newRow("cannot find host") << TransportFailure::cannotFindHost << true;
        QTest::newRow("timed out") << TransportFailure::timedOut << true;
        QTest::newRow("lookup failed") << TransportFailure::dnsLookupFailed << true;
        QTest::newRow("roaming off") << TransportFailure::internationalRoamingOff << true;
        QTest::newRow("data not allowed") << TransportFailure::dataNotAllowed << true;
        QTest::newRow("call active") << TransportFailure::callIsActive << false;
        QTest::newRow("untrusted certificate") << TransportFailure::serverCertificateUntrusted << false;
        QTest::newRow("bad date") << TransportFailure::serverCertificateHasBadDate << false;
        QTest::newRow("unknown root") << TransportFailure::serverCertificateHasUnknownRoot << false;
        QTest::newRow("not yet valid") << TransportFailure::serverCertificateNotYetValid << false;
        QTest::newRow("cancelled") << TransportFailure::cancelled << false;
        QTest::newRow("bad server response") << TransportFailure::badServerResponse << false;
        QTest::newRow("other") << TransportFailure::other << false;
    }

    void connectionFailureSet()
    {
        QFETCH(TransportFailure, failure);
        QFETCH(bool, noConnection);
        const auto expected = noConnection ? std::optional(ConnectionOutcome::noConnection) : std::nullopt;
        // Calls the classification directly, without a loader or a clock. An empty optional is the
        // expected answer for failures that must not be reported.
        QCOMPARE(connectionOutcome(LoadFailure(failure)), expected);
    }

    void cancelledRealRequestReportsNothing()
    {
        QNetworkAccessManager network;
        FakeJellyfinServer server;
        QVERIFY(server.listen());
        // The answer is held back far longer than the test needs, so the cancellation arrives
        // while the request is still open.
        server.setDelay(QStringLiteral("/Items"), 5s);
        // The spy must exist before the request starts, or it could miss the signal that the wait
        // below depends on.
        QSignalSpy received(&server, &FakeJellyfinServer::requestRecorded);
        ServerRequest request;
        request.url = server.url();
        request.url.setPath(QStringLiteral("/Items"));

        const auto task = countingLoader(defaultLoader(network), recorder())(request);
        QVERIFY(received.wait());
        task.cancel();

        // No event loop runs between the cancel and this check, so the task must finish within
        // cancel() itself.
        QVERIFY(task.isFinished());
        QVERIFY(sameResult(task.result(), LoadFailure(TransportFailure::cancelled)));
        QVERIFY(m_reports.isEmpty());
    }

    void realTimeoutIsNoConnection()
    {
        QNetworkAccessManager network;
        FakeJellyfinServer server;
        QVERIFY(server.listen());
        server.setDelay(QStringLiteral("/Items"), 3s);
        ServerRequest request;
        request.url = server.url();
        request.url.setPath(QStringLiteral("/Items"));
        // Well below the server's delay of 3 s, so the timeout ends the load before an answer can.
        request.timeout = 200ms;

        const auto task = countingLoader(defaultLoader(network), recorder())(request);

        // Keeps the event loop running while it polls, which the network code needs to make
        // progress and to notice the timeout.
        QTRY_VERIFY(task.isFinished());
        QVERIFY(sameResult(task.result(), LoadFailure(TransportFailure::timedOut)));
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(m_reports, (QList<Report>{{ConnectionOutcome::noConnection, 1}}));
    }
};

ZAVELO_TEST_GUILESS_MAIN(CountingLoaderTest)

} // namespace tst_loader_counting

#include "tst_loader_counting.moc"
