// The detail model over the real client, over real HTTP, against the fake Jellyfin server.

#include "screens/detail/DetailModel.h"
#include "tests/fakeserver/FakeJellyfinServer.h"
#include "tests/support/AwaitTask.h"
#include "tests/support/ItemIds.h"
#include "tests/support/TestClient.h"
#include "tests/support/TestMain.h"

#include <QNetworkAccessManager>
#include <QTest>

namespace tst_detailclient
{

using namespace zavelo;
using zavelo::test::ids;

class DetailClientTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::unique_ptr<FakeJellyfinServer> m_server;
    std::shared_ptr<JellyfinClient> m_client;

private Q_SLOTS:
    // Each test gets its own server, so an episode marked watched in one test is not watched in
    // the next.
    void init()
    {
        m_network = std::make_unique<QNetworkAccessManager>();
        m_server = std::make_unique<FakeJellyfinServer>();
        QVERIFY(m_server->listen());
        const auto user = signInTestUser(*m_server);
        m_client = makeTestClient(m_server->url(), user.token, *m_network);
    }

    void cleanup()
    {
        // The client goes first because it was built on the network manager and talks to the
        // server.
        m_client.reset();
        m_server.reset();
        m_network.reset();
    }

    void showLoadsItsNextUpSeasonAndPlayTarget()
    {
        DetailModel model(catalogid::show, m_client);
        QVERIFY(finishes(model.load()));
        QCOMPARE(model.state(), DetailModel::State::loaded);
        QCOMPARE(ids(model.seasons()), (QList<QString>{catalogid::season1, catalogid::season2}));
        QCOMPARE(model.shownSeason()->id, catalogid::season1);
        QCOMPARE(ids(model.episodes()), (QList<QString>{catalogid::s1e1, catalogid::s1e2, catalogid::s1e3}));
        QCOMPARE(model.playTarget()->id, catalogid::s1e2);
        const auto primary = model.primary();
        QVERIFY(primary);
        QCOMPARE(primary->title(), QStringLiteral("Resume S1 E2"));
        QVERIFY(model.playSettled());
        QVERIFY(!model.playCheckRunning());
        // The next season is read ahead and shown without another read.
        QVERIFY(QTest::qWaitFor([&model] {
            return model.rowCache().contains(catalogid::season2);
        }));
        // Counted only once season 2 is cached; the equal count after selecting it shows that its
        // rows came from the cache.
        const auto requests = m_server->requests().size();
        QVERIFY(finishes(model.selectSeason(model.seasons().last(), false)));
        QCOMPARE(ids(model.episodes()), (QList<QString>{catalogid::s2e1, catalogid::s2e2}));
        QCOMPARE(m_server->requests().size(), requests);
    }

    void watchedToggleReachesTheServer()
    {
        DetailModel model(catalogid::s1e3, m_client);
        QVERIFY(finishes(model.load()));
        QVERIFY(!model.item()->userData.played);
        QVERIFY(finishes(model.toggleWatched()));
        QVERIFY(model.item()->userData.played);
        QVERIFY(!model.message());
        // Read through the client and not the model, whose own item could show the new value
        // without the server having stored it.
        const auto detail = awaitTask(m_client->fetchItemDetail(catalogid::s1e3));
        QVERIFY(detail && detail->ok());
        QVERIFY(detail->value().item.userData.played);
    }

    void modelGoesAwayWithReadsInFlight()
    {
        // The delay keeps the episodes read open long enough to destroy the model during it. The
        // season is selected before its rows arrive, so a selected season tells that the load has
        // got that far.
        m_server->setDelay(QStringLiteral("/Shows/%1/Episodes").arg(catalogid::show), std::chrono::milliseconds(300));
        auto model = std::make_unique<DetailModel>(catalogid::show, m_client);
        const auto load = model->load();
        QVERIFY(QTest::qWaitFor([&model] {
            return model->selectedSeasonItem().has_value();
        }));
        model.reset();
        // The load's handle is held outside the model. The coroutine must still run to its end,
        // without hanging, after the model it belongs to is gone.
        QVERIFY(finishes(load));
    }
};

ZAVELO_TEST_GUILESS_MAIN(DetailClientTest)

} // namespace tst_detailclient

#include "tst_detailclient.moc"
