// The download stack as the application model wires it: the network-path loop over an injected path source, the
// engine's and the downloads model's closures, and the pending-report closures of the screens.

#include "core/Json.h"
#include "downloads/Downloader.h"
#include "server/JellyfinClient.h"
#include "tests/app/model/support/AppModelFixture.h"
#include "tests/app/model/support/ModelTest.h"
#include "tests/app/model/support/SignedInModel.h"
#include "tests/support/PlayerTestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace tst_downloads
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

using Unsent = std::optional<std::optional<Duration>>;

// Checks the connections between the model, its download engine and the screens by pushing an
// event in at one end and reading the effect at the other. Network paths and cellular settings go
// in and come out as change notices, which a background coroutine counts. Session counters,
// rejections and unsent positions are read through the closures the screens were given. One test
// writes the files of an interrupted transfer before building the model and watches the fake
// server for the request that continues it.
NetworkStatus path(bool reachable, bool wifi, bool wired, bool cellular)
{
    return {reachable, wifi, wired, cellular};
}

/// Counts the engine's change notices.
Task<> countChanges(AsyncStream<DownloadChange> changes, std::shared_ptr<int> count)
{
    // Runs until the stream ends, which shows as an empty value, or until the caller cancels the
    // task. The stream and the shared counter are parameters taken by value, so the coroutine
    // keeps its own hold on both while it is suspended.
    for (;;) {
        const auto change = co_await changes.next();
        if (!change)
            co_return;
        *count += 1;
    }
}

} // namespace

class DownloadsWiringTest : public ModelTest
{
    Q_OBJECT

private:
    // The service must really be a Downloader: the cast result is dereferenced without a check.
    Downloader &engine(AppModel &model)
    {
        return *dynamic_cast<Downloader *>(model.downloadService());
    }

private Q_SLOTS:
    void theEngineHearsOfEveryChangeOfTheNetworkClass()
    {
        auto &model = m_fixture->build();
        auto changes = std::make_shared<int>(0);
        const auto counting = countChanges(model.downloadService()->updates(), changes);
        // Returns how many notices one path caused, or -1 if the path could not be sent, so a
        // failed send never passes for "no change". The count is read right after send, so the
        // engine and the counter must have handled the path by then.
        const auto told = [&](const NetworkStatus &update) {
            const int before = *changes;
            if (!m_fixture->paths->send(update))
                return -1;
            return *changes - before;
        };
        // The engine starts unrestricted: Wi-Fi, or cellular beside Wi-Fi or a wire, changes nothing.
        QCOMPARE(told(path(true, true, false, false)), 0);
        // Cellular is present here but Wi-Fi is too, so the class stays unrestricted and no notice
        // is due.
        QCOMPARE(told(path(true, true, false, true)), 0);
        QCOMPARE(told(path(true, false, true, true)), 0);
        // Cellular alone is another class, once.
        QCOMPARE(told(path(true, false, false, true)), 1);
        // The same class again: only a change of class is passed on, not each new path.
        QCOMPARE(told(path(true, false, false, true)), 0);
        // No usable path, whatever its interfaces.
        QCOMPARE(told(path(false, true, false, false)), 1);
        // A path over no known interface is unrestricted again.
        QCOMPARE(told(path(true, false, false, false)), 1);
        counting.cancel();
    }

    void everyCellularChangeReachesTheEngineInOrder()
    {
        auto &model = m_fixture->build();
        auto *settings = m_fixture->screens.settings.data();
        // The test relies on cellular being off at first; otherwise switching it on would be no
        // change and the first wait would fail.
        QVERIFY(!settings->downloads().allowsCellular);
        auto changes = std::make_shared<int>(0);
        const auto counting = countChanges(model.downloadService()->updates(), changes);

        settings->changeDownloads({true});
        QTRY_COMPARE(*changes, 1);
        // Two quick changes apply one after the other: the engine hears both, and ends allowing cellular.
        settings->changeDownloads({false});
        settings->changeDownloads({true});
        // One earlier notice plus two from the quick pair make 3. Had the pair been merged into
        // its final value, which equals the earlier one, the count would have stayed at 1.
        QTRY_COMPARE(*changes, 3);
        settings->changeDownloads({true});
        settings->changePlayback(settings->playback());
        // Lets pending events run, so that a notice wrongly caused by the repeated value or by the
        // playback change would show up in the count.
        QTest::qWait(0);
        QCOMPARE(*changes, 3);
        counting.cancel();
    }

    void theNetworkLoopEndsWithTheModel()
    {
        m_fixture->build();
        QVERIFY(m_fixture->paths->paths);
        m_fixture->model.reset();
        // The path source has let go of its stream, so the loop does not outlive the model that
        // started it.
        QVERIFY(!m_fixture->paths->paths);
    }

    void countersOfTheEngineAndTheDownloadsModelFollowTheSession()
    {
        auto &model = m_fixture->build();
        // The closure is kept and called again after each step, which shows that it reads the
        // current counter and not a value fixed at build time.
        const auto sessionGeneration = m_fixture->screens.downloads->queries.sessionGeneration;
        QCOMPARE(engine(model).currentSession(), qint64(0));
        QCOMPARE(sessionGeneration(), qint64(0));
        model.session().makeClient(m_fixture->server->url(), std::nullopt);
        QCOMPARE(engine(model).currentSession(), qint64(1));
        QCOMPARE(sessionGeneration(), qint64(1));
        QVERIFY(finishes(model.session().endSession()));
        // Ending a session raises the counter too: 0 at the start, 1 with the client, 2 after the
        // end. Work begun under 1 can therefore be told apart even before anyone signs in again.
        QCOMPARE(engine(model).currentSession(), qint64(2));
        QCOMPARE(sessionGeneration(), qint64(2));
    }

    void anEngineRejectionEndsTheSessionOnlyWhileReady()
    {
        AppModel *const ready = signedInModel(*m_fixture);
        QVERIFY(ready);
        auto &model = *ready;
        model.session().setPhase(AppModel::Phase::offline);
        // Calls the engine's rejection callback directly. Outside the ready phase it must keep the
        // client and the phase; the short wait gives a wrongly started sign-out time to show.
        engine(model).onUnauthorized();
        QTest::qWait(0);
        QVERIFY(model.session().client());
        QCOMPARE(model.phase(), AppModel::Phase::offline);

        model.session().setPhase(AppModel::Phase::ready);
        engine(model).onUnauthorized();
        QTRY_COMPARE(model.phase(), AppModel::Phase::signedOut);
        QVERIFY(!model.session().client());
        QCOMPARE(m_fixture->screens.signIn->returns.last().reason, AbstractSignInModel::ReturnReason::rejectedToken);
    }

    void aDownloadsRejectionEndsTheSessionInAnyPhase()
    {
        AppModel *const ready = signedInModel(*m_fixture);
        QVERIFY(ready);
        auto &model = *ready;
        // The same phase-independent path is tried from offline downloads, where a rejection by
        // the engine would be ignored.
        model.session().setPhase(AppModel::Phase::offlineDownloads);
        Q_EMIT m_fixture->screens.downloads->unauthorized();
        QTRY_COMPARE(model.phase(), AppModel::Phase::signedOut);
        QVERIFY(!model.session().client());
    }

    void aTransferOfTheEarlierRunGoesOnWithTheStoredToken()
    {
        // An earlier run left a download under way: its record, and the transfer registry, which keeps no token.
        m_fixture->saveAccount();
        const auto token = m_fixture->storeSignedInToken();
        m_fixture->addDownload(movie(QStringLiteral("m1")), DownloadState::downloading(0.5));
        const QFileInfo root(m_fixture->downloadsRoot());
        // The registry lives beside the downloads folder, not in it: a root named X has its
        // transfer state in "X Transfers".
        const QDir state(root.dir().filePath(root.fileName() + QStringLiteral(" Transfers")));
        QVERIFY(state.mkpath(QStringLiteral("dev.brellum.zavelo.downloads")));
        QUrl stream = m_fixture->server->url();
        stream.setPath(stream.path() + QStringLiteral("/Videos/m1/stream"));
        // The stored address carries no token, so the one found in the request at the end must
        // have been added on resuming.
        stream.setQuery(QStringLiteral("static=true"));
        const Json registry = Json::array({Json{
            {"transferID", "m1|media|media.mp4"},
            {"url", stream.toString().toStdString()},
            {"partFile", state.filePath(QStringLiteral("dev.brellum.zavelo.downloads/earlier.part")).toStdString()},
            {"validator", ""},
        }});
        QFile file(state.filePath(QStringLiteral("dev.brellum.zavelo.downloads.json")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(registry.dump()));
        // Closing flushes the registry to disk before the model is built and looks for it.
        file.close();

        // The transfer goes on as the model is built, before any sign-in is restored.
        m_fixture->build();
        // Looks through the requests received so far and gives the first one for this stream, or
        // nothing, so it can be polled until the transfer has started.
        const auto streamRequest = [&]() -> std::optional<RecordedRequest> {
            for (const auto &request : m_fixture->server->requests()) {
                if (request.path.endsWith(u"/Videos/m1/stream"))
                    return request;
            }
            return std::nullopt;
        };
        QTRY_VERIFY(streamRequest());
        QCOMPARE(streamRequest()->queryItem(QStringLiteral("ApiKey")), std::optional(token));
    }

    void unsentPositionsComeFromTheStore()
    {
        auto &model = m_fixture->build();
        const auto unsent = m_fixture->screens.downloads->queries.unsentPosition;
        // Two levels of optional: the outer one says that the query gave an answer, the inner one
        // that there is a position. Here an answer arrives and says there is none.
        QCOMPARE(awaitTask(unsent(QStringLiteral("movie-1"))), Unsent(std::optional<Duration>()));
        QVERIFY(
            finishes(model.pending().save({QStringLiteral("movie-1"), QStringLiteral("s"), Duration::seconds(75)})));
        QCOMPARE(awaitTask(unsent(QStringLiteral("movie-1"))), Unsent(Duration::seconds(75)));
    }

    void theBrowseModelDiscardsAStoredPosition()
    {
        auto &model = m_fixture->build();
        model.buildSignedInModels(model.session().makeClient(m_fixture->server->url(), std::nullopt));
        QVERIFY(
            finishes(model.pending().save({QStringLiteral("movie-1"), QStringLiteral("s"), Duration::seconds(75)})));
        const auto discard = m_fixture->screens.browse->setup.discardPendingReport;
        QVERIFY(finishes(discard(QStringLiteral("movie-1"))));
        // Discarding an id without a stored report must finish as well and not hang or fail.
        QVERIFY(finishes(discard(QStringLiteral("movie-2"))));
        const auto left = awaitTask(model.pending().all());
        // Checks first that the task delivered and then that the store read succeeded; only then
        // does an empty list mean the report is gone.
        QVERIFY(left && left->ok());
        QVERIFY(left->value().isEmpty());
    }
};

ZAVELO_PLAYER_TEST_GUILESS_MAIN(DownloadsWiringTest)

} // namespace tst_downloads

#include "tst_downloads.moc"
