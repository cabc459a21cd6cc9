// The home model over the real client, over real HTTP, against the fake Jellyfin server.

#include "core/async/ManualClock.h"
#include "core/contracts/MemoryStores.h"
#include "screens/home/HomeModel.h"
#include "tests/fakeserver/FakeJellyfinServer.h"
#include "tests/support/AwaitTask.h"
#include "tests/support/ItemIds.h"
#include "tests/support/TestClient.h"
#include "tests/support/TestMain.h"

#include <QNetworkAccessManager>
#include <QTest>

namespace tst_homeclient
{

using namespace zavelo;
using zavelo::test::ids;

namespace
{

// The second value has to be true: with false the model takes the next-up shelf off, and two tests
// here count on the "/Shows/NextUp" request.
Task<HomeSettings> homeSettings()
{
    co_return HomeSettings{true, true};
}

} // namespace

// Qt Test calls init() and cleanup() around each test function and each data row, so every run has
// its own server, signed-in user, client and model.
class HomeClientTest : public QObject
{
    Q_OBJECT

private:
    // The client is built on this manager but does not own it, so the manager is declared first
    // and released last.
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::unique_ptr<FakeJellyfinServer> m_server;
    std::shared_ptr<JellyfinClient> m_client;
    QString m_userID;
    std::shared_ptr<ManualClock> m_clock;
    std::unique_ptr<HomeModel> m_model;
    int m_unauthorized = 0;

    // Gives null for a shelf that is not there, so callers check before using it. The pointer aims
    // at the list's own element, not a copy; don't keep it across a reload.
    const HomeShelf *shelf(const QString &id) const
    {
        for (const auto &shelf : m_model->shelves()) {
            if (shelf.id == id)
                return &shelf;
        }
        return nullptr;
    }

private Q_SLOTS:
    void init()
    {
        m_network = std::make_unique<QNetworkAccessManager>();
        m_server = std::make_unique<FakeJellyfinServer>();
        QVERIFY(m_server->listen());
        const auto user = signInTestUser(*m_server);
        m_userID = user.id;
        m_client = makeTestClient(m_server->url(), user.token, *m_network);
        m_clock = std::make_shared<ManualClock>();
        m_model = std::make_unique<HomeModel>(
            m_client,
            std::make_shared<StoredHomeVisibility>(std::make_shared<MemoryLibraryVisibilityStore>()),
            [] {
                return QStringLiteral("1-2026-3-7");
            },
            homeSettings,
            nullptr,
            [] {
                return Instant::fromDateTime(QDateTime::currentDateTimeUtc());
            },
            m_clock);
        // One test object serves all runs, so the count would carry over from the run before.
        m_unauthorized = 0;
        // The lambda captures this without a context object. The connection ends with the model,
        // which cleanup() destroys while the test object is still alive.
        QObject::connect(m_model.get(), &HomeModel::unauthorized, [this] {
            ++m_unauthorized;
        });
    }

    void cleanup()
    {
        // Users go before what they use: the model holds the client, and the client talks to the
        // server through the network manager.
        m_model.reset();
        m_client.reset();
        m_server.reset();
        m_network.reset();
    }

    void buildsTheShelvesFromTheServer()
    {
        // Replies arrive through the event loop here, so the task has to be awaited rather than
        // found finished on return.
        QVERIFY(finishes(m_model->reload(true)));
        QVERIFY(m_model->loaded());
        QVERIFY(!m_model->unreachable());
        QCOMPARE(m_model->phase(), HomeModel::Phase::shelves);
        QCOMPARE(m_model->libraries().size(), 2);
        const auto *resume = shelf(QStringLiteral("resume"));
        QVERIFY(resume);
        QVERIFY(ids(resume->items).contains(catalogid::s1e2));
        const auto *movies = shelf(QStringLiteral("latest-") + catalogid::moviesLibrary);
        QVERIFY(movies);
        QVERIFY(ids(movies->items).contains(catalogid::arrival));
        QVERIFY(!ids(movies->items).contains(catalogid::trailer));
        const auto *shows = shelf(QStringLiteral("latest-") + catalogid::showsLibrary);
        QVERIFY(shows);
        QCOMPARE(ids(shows->items), QList<QString>{catalogid::show});
        QVERIFY(shows->parts.contains(catalogid::show));
        QCOMPARE(m_unauthorized, 0);
    }

    void modelGoesAwayWithReadsInFlight()
    {
        // The delay keeps this read open long enough for the model to be destroyed during the
        // reload.
        m_server->setDelay(QStringLiteral("/Shows/NextUp"), std::chrono::milliseconds(300));
        const auto reload = m_model->reload(true);
        // Waiting for the libraries makes sure the reload has got past its first answer before the
        // model goes.
        QVERIFY(QTest::qWaitFor([this] {
            return !m_model->serverLibraries().isEmpty();
        }));
        // The test's own task handle outlives the model, and the reload must still come to an end
        // without it.
        m_model.reset();
        QVERIFY(finishes(reload));
    }

    void refusedRequestSignsOutOnce_data()
    {
        QTest::addColumn<QString>("path");
        // "%1" stands for the user ID, which is not known yet: Qt Test calls the data function
        // before init() signs the user in.
        QTest::newRow("libraries") << QStringLiteral("/Users/%1/Views");
        QTest::newRow("resume") << QStringLiteral("/Users/%1/Items/Resume");
        QTest::newRow("next up") << QStringLiteral("/Shows/NextUp");
        QTest::newRow("fresh and picks") << QStringLiteral("/Users/%1/Items");
    }

    void refusedRequestSignsOutOnce()
    {
        QFETCH(QString, path);
        // Only paths with the marker go through arg(), which would warn about a missing one for
        // "/Shows/NextUp".
        m_server->forceResponse(path.contains(QLatin1String("%1")) ? path.arg(m_userID) : path, 401);
        QVERIFY(finishes(m_model->reload(true)));
        // Exactly one signal, even for "/Users/%1/Items", which serves both the fresh shelves and
        // the picks and so can be refused several times in one reload.
        QCOMPARE(m_unauthorized, 1);
    }
};

ZAVELO_TEST_GUILESS_MAIN(HomeClientTest)

} // namespace tst_homeclient

#include "tst_homeclient.moc"
