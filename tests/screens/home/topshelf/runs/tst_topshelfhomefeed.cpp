// Home over the real client and the fake server, publishing into the real engine whose store lives in the user's
// folders.

#include "core/async/ManualClock.h"
#include "core/contracts/MemoryStores.h"
#include "screens/home/HomeModel.h"
#include "screens/home/topshelf/TopShelfPictureLoader.h"
#include "screens/home/topshelf/TopShelfPublication.h"
#include "tests/support/AwaitTask.h"
#include "tests/support/TestClient.h"
#include "tests/support/TestMain.h"

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>

namespace tst_topshelfhomefeed
{

using namespace zavelo;

namespace
{

// Answers at once, without a co_await. The second value turns Up Next on, so the model asks for
// /Shows/NextUp, the request one test slows down to keep a reload running.
Task<HomeSettings> homeSettings()
{
    co_return HomeSettings{false, true};
}

} // namespace

class TopShelfHomeFeedTest : public QObject
{
    Q_OBJECT

private:
    // The XDG variables point into this folder, and QTemporaryDir deletes it when it is released,
    // so it has to outlive the engine that writes there.
    std::unique_ptr<QTemporaryDir> m_folders;
    // Both the client and the picture loader are built on this one manager, so it must live longer
    // than either.
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::unique_ptr<FakeJellyfinServer> m_server;
    std::shared_ptr<JellyfinClient> m_client;
    std::shared_ptr<TopShelfPublication> m_engine;
    std::unique_ptr<HomeModel> m_model;
    // Goes up each time the engine calls its change callback. QtTest uses one object for all test
    // methods, so init() sets it back to zero.
    int m_changes = 0;

    // Opens the store the same way init() does for the engine, so the checks look at what was
    // really written and not at the engine's own state.
    TopShelfStore store() const
    {
        return TopShelfStore::openShared();
    }

private Q_SLOTS:
    // Runs before each test method. The folder variables must be set before openShared() is
    // called, or the store would open in the real user folders.
    void init()
    {
        m_folders = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", m_folders->filePath(QStringLiteral("config")).toUtf8());
        qputenv("XDG_CACHE_HOME", m_folders->filePath(QStringLiteral("cache")).toUtf8());
        m_network = std::make_unique<QNetworkAccessManager>();
        m_server = std::make_unique<FakeJellyfinServer>();
        QVERIFY(m_server->listen());
        // Every picture of the library answers as a JPEG.
        for (const auto &item : m_server->catalog().items()) {
            // The item's id is part of the body, so pictures of two items differ in their bytes,
            // while the three kinds of one item are equal.
            const QString id = item.value(QStringLiteral("Id")).toString();
            for (const auto *kind : {"Primary", "Thumb", "Backdrop"})
                m_server->forceResponse(QStringLiteral("/Items/%1/Images/%2").arg(id, QLatin1String(kind)),
                                        200,
                                        QByteArray::fromHex("ffd8ffe0") + id.toUtf8(),
                                        "image/jpeg");
        }
        const auto user = signInTestUser(*m_server);
        m_client = makeTestClient(m_server->url(), user.token, *m_network);
        m_changes = 0;
        // The engine takes "Den" from the name callback, and the reload test finds it again in the
        // snapshot as the server name.
        m_engine = std::make_shared<TopShelfPublication>(
            TopShelfStore::openShared(),
            TopShelfPictureFetcher(topShelfPictureLoader(*m_network)),
            480,
            [] {
                return std::optional(QStringLiteral("Den"));
            },
            [this] {
                ++m_changes;
            });
        // The account opened here is the one the snapshot carries. It is set before the model can
        // publish anything.
        m_engine->open(QStringLiteral("acc-1"));
        // The clock handed over last is never advanced here, so a wait that depends on it does not
        // run out during a test.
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
            std::make_shared<ManualClock>());
        m_model->setTopShelf(m_engine);
    }

    // Releases everything in the reverse order of init(). The model shares the engine and the
    // client, so it goes first; the network manager follows its users, and the folder goes last.
    void cleanup()
    {
        m_model.reset();
        m_engine.reset();
        m_client.reset();
        m_server.reset();
        m_network.reset();
        m_folders.reset();
    }

    void aReloadWritesTheSnapshotWithItsPictures()
    {
        QVERIFY(finishes(m_model->reload(false)));
        QVERIFY(m_model->lastTopShelfPublish());
        // The publish is a task of its own that can outlast the reload, since it still has
        // pictures to fetch. Both must be awaited before the store is read.
        QVERIFY(finishes(*m_model->lastTopShelfPublish()));
        QCOMPARE(m_model->lastTopShelfPublish()->result(), TopShelfPublishOutcome::committed);
        QCOMPARE(m_changes, 1);

        const auto snapshot = store().read();
        QVERIFY(snapshot);
        QCOMPARE(snapshot->account, QStringLiteral("acc-1"));
        QCOMPARE(snapshot->serverName, std::optional(QStringLiteral("Den")));
        QVERIFY(!snapshot->entries.isEmpty());
        QVERIFY(!snapshot->recentEntries.isEmpty());
        for (const auto &entry : snapshot->allEntries()) {
            QVERIFY2(entry.picture, qPrintable(entry.itemID));
            QVERIFY(store().hasPicture(*entry.picture));
        }
    }

    void markingATitleWatchedPublishesAgain()
    {
        QVERIFY(finishes(m_model->reload(false)));
        QVERIFY(finishes(*m_model->lastTopShelfPublish()));
        const auto before = store().read();
        QVERIFY(before && !before->entries.isEmpty());

        UserData watched;
        watched.played = true;
        // The title comes from the stored snapshot, so the change touches an entry that is really
        // shown. The new content differs, which gives a second commit and takes the change count
        // from 1 to 2.
        m_model->applyUserData(watched, before->entries.first().itemID);
        QVERIFY(finishes(*m_model->lastTopShelfPublish()));
        QCOMPARE(m_model->lastTopShelfPublish()->result(), TopShelfPublishOutcome::committed);
        QCOMPARE(m_changes, 2);
    }

    void aChangeDuringAReloadIsPublishedOnceByItsEnd()
    {
        QVERIFY(finishes(m_model->reload(false)));
        QVERIFY(finishes(*m_model->lastTopShelfPublish()));
        // The delay keeps the second reload running long enough for the change below to arrive in
        // the middle of it.
        m_server->setDelay(QStringLiteral("/Shows/NextUp"), std::chrono::milliseconds(200));
        const auto reload = m_model->reload(false);
        QVERIFY(m_model->isReloading());
        m_model->applyUserData(UserData(), QStringLiteral("elsewhere"));
        QVERIFY(m_model->skippedPublish());
        QVERIFY(finishes(reload));
        QVERIFY(!m_model->skippedPublish());
        // One publish for the reload and the held-back change together; its content did not change.
        QVERIFY(finishes(*m_model->lastTopShelfPublish()));
        QCOMPARE(m_model->lastTopShelfPublish()->result(), TopShelfPublishOutcome::unchanged);
        // begin() hands out the next serial. The two reloads took 1 and 2, so a 3 here shows that
        // the held-back change took none of its own.
        QCOMPARE(m_engine->begin()->serial, 3);
    }

    void anOlderPublishThatEndsLastIsStale()
    {
        // The films' pictures come slowly, so the publish that still shows them is overtaken.
        for (const auto &id : {catalogid::arrival, catalogid::heat, catalogid::sicario}) {
            for (const auto *kind : {"Primary", "Thumb", "Backdrop"})
                m_server->setDelay(QStringLiteral("/Items/%1/Images/%2").arg(id, QLatin1String(kind)),
                                   std::chrono::milliseconds(500));
        }
        QVERIFY(finishes(m_model->reload(false)));
        // Kept as a copy, because lastTopShelfPublish() gives the newer publish once the library
        // is hidden.
        const auto first = *m_model->lastTopShelfPublish();
        QVERIFY(!first.isFinished());

        // Without the films, the second publish needs none of the slow pictures and can overtake
        // the first.
        m_model->setLibraryVisible(false, catalogid::moviesLibrary);
        const auto second = *m_model->lastTopShelfPublish();
        QVERIFY(finishes(second));
        QCOMPARE(second.result(), TopShelfPublishOutcome::committed);
        // Proves the order the test is about: the newer publish has committed while the older one
        // is still fetching. When the older one ends, it must not write over the newer snapshot.
        QVERIFY(!first.isFinished());
        QVERIFY(finishes(first));
        QCOMPARE(first.result(), TopShelfPublishOutcome::stale);

        const auto snapshot = store().read();
        QVERIFY(snapshot);
        for (const auto &entry : snapshot->allEntries())
            QVERIFY(entry.itemID != catalogid::arrival && entry.itemID != catalogid::sicario);
    }

    void retiringClearsTheStore()
    {
        QVERIFY(finishes(m_model->reload(false)));
        QVERIFY(finishes(*m_model->lastTopShelfPublish()));
        QVERIFY(store().read());
        // Retiring does two things: it removes the stored snapshot, and it closes the engine, so
        // begin() gives no further ticket.
        m_engine->retire();
        QVERIFY(!store().read());
        QVERIFY(!m_engine->begin());
    }
};

ZAVELO_TEST_GUILESS_MAIN(TopShelfHomeFeedTest)

} // namespace tst_topshelfhomefeed

#include "tst_topshelfhomefeed.moc"
