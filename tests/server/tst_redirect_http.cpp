/*
 * Checks which redirects the default loader follows, using real servers on the loopback interface.
 * init() starts three fresh servers for each row; a test registers redirects on them, sends one
 * request with load(), and looks at the final response and at the requests each server recorded.
 * An allowed redirect ends at the target's response. A refused one hands back the redirect
 * response itself, and the target must have seen no request.
 */
#include "server/transport/DefaultLoader.h"
#include "tests/support/TestMain.h"

#include "tests/fakeserver/FakeJellyfinServer.h"

#include <QNetworkAccessManager>
#include <QSslConfiguration>
#include <QTest>

namespace tst_redirect_http
{

using namespace zavelo;

namespace
{

using LoadResult = Result<ServerResponse, LoadFailure>;

/// Which of the fixture's servers, or which made-up host on the first server's port.
enum class Place { http, otherHttp, https, localhostName, subdomainName };

} // namespace

/// Redirects over real HTTP between servers on the loopback interface: a plain one, a second plain one on
/// another port, and one with TLS whose certificate this test trusts.
class RedirectHttpTest : public QObject
{
    Q_OBJECT

private:
    QNetworkAccessManager m_network;
    std::unique_ptr<FakeJellyfinServer> m_http;
    std::unique_ptr<FakeJellyfinServer> m_otherHttp;
    std::unique_ptr<FakeJellyfinServer> m_https;

    FakeJellyfinServer &server(Place place) const
    {
        switch (place) {
        case Place::otherHttp:
            return *m_otherHttp;
        case Place::https:
            return *m_https;
        // The made-up host names land here too, as they use the first server's port. A request
        // that wrongly followed such a redirect would be sought in that server's record.
        default:
            return *m_http;
        }
    }

    QUrl url(Place place, const QString &path) const
    {
        auto url = server(place).url();
        url.setPath(path);
        // Only the name changes while scheme and port stay, so a refusal can only be due to the
        // host.
        if (place == Place::localhostName)
            url.setHost(QStringLiteral("localhost"));
        else if (place == Place::subdomainName)
            url.setHost(QStringLiteral("media.localhost"));
        return url;
    }

    // Turns the asynchronous loader into a blocking call by running the event loop until the task
    // has finished.
    LoadResult load(const QUrl &url)
    {
        ServerRequest request;
        request.url = url;
        const auto task = defaultLoader(m_network)(request);
        if (!QTest::qWaitFor(
                [&] {
                    return task.isFinished();
                },
                10'000))
            qFatal("The loader did not finish");
        return task.result();
    }

    qsizetype requestsFor(Place place, const QString &path) const
    {
        // Kept in a variable so that both iterators below belong to the same list.
        const auto requests = server(place).requests();
        return std::count_if(requests.cbegin(), requests.cend(), [&](const RecordedRequest &request) {
            return request.path == path;
        });
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Extends the default configuration instead of starting an empty one, so the usual
        // authorities stay in place. It is set before any request is made, since requests take the
        // default at the time they are created.
        auto trusting = QSslConfiguration::defaultConfiguration();
        trusting.addCaCertificate(FakeJellyfinServer::certificate());
        QSslConfiguration::setDefaultConfiguration(trusting);
    }

    void init()
    {
        // New servers for every row, so redirects and recorded requests of the previous row can't
        // affect the counts.
        m_http = std::make_unique<FakeJellyfinServer>();
        m_otherHttp = std::make_unique<FakeJellyfinServer>();
        m_https = std::make_unique<FakeJellyfinServer>(FakeServerOptions{.tls = true});
        QVERIFY(m_http->listen());
        QVERIFY(m_otherHttp->listen());
        QVERIFY(m_https->listen());
    }

    void cleanup()
    {
        m_http.reset();
        m_otherHttp.reset();
        m_https.reset();
        // The manager outlives the servers. Without this, a connection kept open to a server that
        // is gone could be picked up by a later request.
        m_network.clearConnectionCache();
    }

    void oneHop_data()
    {
        QTest::addColumn<Place>("from");
        QTest::addColumn<int>("status");
        QTest::addColumn<Place>("to");
        QTest::addColumn<bool>("followed");

        QTest::newRow("same host, other port followed") << Place::http << 302 << Place::otherHttp << true;
        // The port changes along with the scheme, so the upgrade must be allowed between different
        // ports as well.
        QTest::newRow("http to https on the same host followed") << Place::http << 301 << Place::https << true;
        QTest::newRow("https to http on the same host refused") << Place::https << 302 << Place::http << false;
        QTest::newRow("other host name refused") << Place::http << 302 << Place::localhostName << false;
        QTest::newRow("sub-domain refused") << Place::http << 307 << Place::subdomainName << false;
    }

    void oneHop()
    {
        QFETCH(Place, from);
        QFETCH(int, status);
        QFETCH(Place, to);
        QFETCH(bool, followed);
        const auto target = url(to, QStringLiteral("/System/Info/Public"));
        server(from).redirect(QStringLiteral("/Start"), status, target);
        const auto start = url(from, QStringLiteral("/Start"));

        const auto result = load(start);

        // A refused redirect is no load failure: the result is fine in both cases and only the
        // response differs.
        QVERIFY(result.ok());
        if (followed) {
            QCOMPARE(result->status, 200);
            // The response carries the URL that finally answered, not the one first asked for.
            QCOMPARE(result->url, target);
            QCOMPARE(requestsFor(to, QStringLiteral("/System/Info/Public")), 1);
        } else {
            QCOMPARE(result->status, status);
            QCOMPARE(result->url, start);
            // The untouched Location header lets the caller see where the server wanted to send
            // it.
            QCOMPARE(result->header("Location"), target.toEncoded());
            QCOMPARE(requestsFor(to, QStringLiteral("/System/Info/Public")), 0);
        }
    }

    void relativeRedirectFollowed()
    {
        // The target has neither scheme nor host and must be resolved against the URL that
        // answered before it can be judged.
        m_http->redirect(QStringLiteral("/Start"), 302, QUrl(QStringLiteral("/System/Info/Public")));
        const auto result = load(url(Place::http, QStringLiteral("/Start")));
        QVERIFY(result.ok());
        QCOMPARE(result->status, 200);
        QCOMPARE(result->url, url(Place::http, QStringLiteral("/System/Info/Public")));
    }

    void eachHopJudgedAgainstTheUrlThatAnsweredIt()
    {
        // The second hop, back to http, is a downgrade from the https server, though the chain began at http.
        const auto back = url(Place::https, QStringLiteral("/Back"));
        // The chain is http /Start, then https /Back, then http again. The first hop is an upgrade
        // and is followed; the second is refused.
        m_http->redirect(QStringLiteral("/Start"), 302, back);
        m_https->redirect(QStringLiteral("/Back"), 302, url(Place::http, QStringLiteral("/System/Info/Public")));

        const auto result = load(url(Place::http, QStringLiteral("/Start")));

        QVERIFY(result.ok());
        // The answer is the https server's own 302, so the loader stopped after one hop and did
        // not return to the start.
        QCOMPARE(result->status, 302);
        QCOMPARE(result->url, back);
        QCOMPARE(requestsFor(Place::http, QStringLiteral("/System/Info/Public")), 0);
    }
};

ZAVELO_TEST_GUILESS_MAIN(RedirectHttpTest)

} // namespace tst_redirect_http

#include "tst_redirect_http.moc"
