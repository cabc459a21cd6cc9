/*
 * Drives the download stack as a whole, from the downloader through the background transport to
 * files on disk, against a local media server and a planner whose plans come from the test. A test
 * puts a title's media, pictures and plan in place with serve(), starts it with download() and
 * waits for its state to settle, then compares records, files and the requests the server saw.
 * rebuild() replaces the downloader and transport on the same folders, so what a test finds
 * afterwards has come through the disk. Other tests first damage or block those folders, plant
 * hostile names in them, or hold a file move half way, to see that removal and recovery still keep
 * to the store.
 */
#include "core/Json.h"
#include "downloads/BackgroundTransport.h"
#include "downloads/Downloader.h"
#include "downloads/FileTransferDisk.h"
#include "tests/downloads/support/FakePlanner.h"
#include "tests/fakeserver/MediaServer.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestMain.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDirIterator>
#include <QFile>
#include <QNetworkAccessManager>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>

namespace tst_downloader
{

using namespace zavelo;

namespace
{

// The seed shifts the pattern, so titles can have bodies that differ: byte 0 is 7 with seed 1 and
// 35 with seed 5. Two files swapped by mistake then fail the comparison.
QByteArray media(qsizetype size, char seed = 1)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i + seed) * 7 % 251);
    return bytes;
}

// Has the signature a PNG file begins with, followed by filler: enough for a look at the first
// bytes, but not a picture that could be decoded.
QByteArray png()
{
    return QByteArray::fromHex("89504e470d0a1a0a") + QByteArray(64, 'p');
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Item movie(const QString &id)
{
    return Item{.id = id, .kind = ItemKind::movie, .name = id};
}

// Every episode made here belongs to the series "show", so pictures owned by "show" are shared by
// all of them.
Item episode(const QString &id)
{
    return Item{.id = id, .kind = ItemKind::episode, .name = id, .seriesID = QStringLiteral("show")};
}

/// A drive caught in the middle of one move: the first finished file of `itemID` (its picture or its media file)
/// waits on the disk thread until the test lets it go.
class HeldDisk : public FileTransferDisk
{
public:
    HeldDisk(QString itemID, bool picture)
        : m_itemID(std::move(itemID))
        , m_picture(picture)
    {
    }

    Result<qint64, StorageError> move(const QString &file, const QString &target) override
    {
        const QFileInfo info(target);
        // The order of the tests matters: the flag is taken only after folder and suffix match, so
        // moves of other files do not use up the single hold. With "e1" and no picture,
        // "e1/media.mp4" is held while "e1/….img" passes through.
        const bool held =
            info.dir().dirName() == m_itemID && (info.suffix() == u"img") == m_picture && !m_taken.exchange(true);
        if (held) {
            // Tells the test that the disk thread has arrived, before that thread blocks on the
            // next semaphore.
            m_holding.release();
            // Bounded, so that a failing test cannot keep the disk thread, and the fixture's teardown, for ever.
            m_release.tryAcquire(1, 30000);
        }
        // The real move runs after the wait, so while the test sees the disk holding, the target
        // file does not exist yet.
        auto moved = FileTransferDisk::move(file, target);
        if (held)
            m_moved.release();
        return moved;
    }

    // Looks at the permit without taking it, so a test can poll this as often as it likes, and it
    // stays true after the release.
    bool isHolding() const
    {
        return m_holding.available() > 0;
    }
    // Leaves a permit even when nothing is waiting, so a call ahead of the move lets it pass at
    // once. A second call is harmless, which the test's scope guard relies on.
    void release()
    {
        m_release.release();
    }
    /// Blocks until the held move has run, without running the main thread's events meanwhile.
    bool waitUntilMoved()
    {
        // Blocks the calling thread on purpose: the file is then in place while the main thread
        // has not yet handled any event about it.
        return m_moved.tryAcquire(1, 10000);
    }

private:
    const QString m_itemID;
    const bool m_picture;
    // The exchange gives false to one caller alone, so a single move is held even if several
    // match.
    std::atomic<bool> m_taken = false;
    // The three semaphores carry one signal each between the threads: the disk thread has arrived,
    // the test lets it go, and the move is done.
    QSemaphore m_holding;
    QSemaphore m_release;
    QSemaphore m_moved;
};

/// The download stack over temporary folders, the media server and a fake planner; `rebuild` is a relaunch.
struct Fixture {
    QTemporaryDir dir;
    MediaServer server;
    // Keeps a reference to the server, so it has to be declared after it and is destroyed before
    // it.
    FakePlanner planner{server};
    QNetworkAccessManager network;
    /// Where the transfers' files are written and moved; absent: the local disk.
    std::shared_ptr<TransferDisk> disk;
    std::unique_ptr<BackgroundTransport> transport;
    std::unique_ptr<Downloader> downloader;
    int unauthorizedCalls = 0;

    explicit Fixture(std::shared_ptr<TransferDisk> transferDisk = {})
        : disk(std::move(transferDisk))
    {
        // The server accepts the planner's own token, so the addresses the planner hands out work
        // from the start.
        server.setToken(planner.token);
        QVERIFY(server.listen());
        rebuild();
    }
    ~Fixture()
    {
        // The downloader was built on a reference to the transport, so it goes first; the
        // transport then goes while the network manager it points to still exists.
        downloader.reset();
        transport.reset();
    }
    QString root() const
    {
        return dir.filePath(QStringLiteral("Downloads"));
    }
    void rebuild()
    {
        downloader.reset();
        transport.reset();
        BackgroundTransport::Options options{root(),
                                             dir.filePath(QStringLiteral("state")),
                                             &network,
                                             [this](const QUrl &stored) {
                                                 // Reads the planner's token at the moment of the
                                                 // call, so a test that changes the token also
                                                 // changes what later requests carry.
                                                 QUrl url = stored;
                                                 url.setQuery(stored.query() + QStringLiteral("&ApiKey=")
                                                              + planner.token);
                                                 return url;
                                             }};
        // The same disk object is handed on at every rebuild, so a held or counted disk keeps its
        // state across a relaunch.
        options.disk = disk;
        transport = std::make_unique<BackgroundTransport>(std::move(options));
        downloader = std::make_unique<Downloader>(DownloadIndex(root()), *transport, planner, nullptr);
        // Set before the wait below lets events run, so a refusal met while the launch is still
        // settling is counted too.
        downloader->onUnauthorized = [this] {
            ++unauthorizedCalls;
        };
        // Waits until the launch has settled its saved records, so tests do not read or change
        // them half way through.
        const auto reconciled = downloader->reconciled();
        QTRY_VERIFY(reconciled.isFinished());
    }
    /// A title whose media (and given pictures) the server holds.
    void serve(const Item &item,
               MediaServer::Resource resource,
               QList<DownloadPlan::Picture> pictures = {},
               QList<MediaSegment> segments = {})
    {
        // The server gets its resources before the planner gets the plan, so a plan a test can
        // download points at media that is already there.
        server.setResource(QStringLiteral("/media/") + item.id, std::move(resource));
        for (const auto &picture : pictures) {
            server.setResource(QStringLiteral("/art/") + artworkKey(picture.ownerID, picture.kind),
                               {.body = png(), .contentType = "image/png", .anonymous = true});
        }
        planner.addTitle(item, pictures, segments);
    }
    DownloadPlan::Picture picture(const QString &owner, ArtworkKind kind = ArtworkKind::primary) const
    {
        return {owner, kind, planner.pictureURL(owner, kind)};
    }
    // Success means the download was accepted, not that its file is there; tests wait on the state
    // for that.
    Result<void> download(const Item &item)
    {
        const auto started = downloader->download(item);
        // QTRY_VERIFY returns from the function around it without a value, which this one cannot
        // do. The lambda takes that return.
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT(started.isFinished(), 10000);
        }();
        // After a timeout the check has already failed the test; the error here keeps the caller
        // from reading a result that does not exist.
        return started.isFinished() ? started.result() : Result<void>(ZaveloError::unreachable());
    }
    void await(const Task<> &task)
    {
        QTRY_VERIFY_WITH_TIMEOUT(task.isFinished(), 10000);
    }
    std::optional<DownloadState> state(const QString &id) const
    {
        return downloader->state(id);
    }
    // Gives 0 for a title that is absent, queued, waiting, failed or even downloaded, so a wait
    // for more than 0 passes just while its bytes are coming in.
    double progress(const QString &id) const
    {
        const auto current = state(id);
        return current && current->kind == DownloadState::Kind::downloading ? current->progress : 0;
    }
    // A set, so a title asked for again after a dropped connection counts once; picture requests
    // are left out.
    QSet<QString> mediaPathsRequested() const
    {
        QSet<QString> paths;
        for (const auto &request : server.requests()) {
            if (request.path.startsWith(u"/media/"))
                paths.insert(request.path);
        }
        return paths;
    }
    /// Every byte the engine keeps on disk, to look for the access token in.
    QByteArray everythingOnDisk() const
    {
        QByteArray all;
        QDirIterator files(dir.path(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext())
            all += readFile(files.next());
        return all;
    }
};

// A coroutine keeps copies of its by-value parameters in its frame, so the stream and the counter
// stay valid while it is suspended. It ends when the stream has no more to give, or when the test
// cancels the returned task.
Task<> countNotices(AsyncStream<DownloadChange> updates, std::shared_ptr<int> count)
{
    for (;;) {
        const auto notice = co_await updates.next();
        if (!notice)
            co_return;
        ++*count;
    }
}

} // namespace

class DownloaderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void movieAndEpisodeDownloadWithPicturesAndSegments()
    {
        Fixture f;
        const auto movieBody = media(400'000);
        const auto episodeBody = media(300'000, 5);
        f.serve(movie(QStringLiteral("m1")), {movieBody}, {f.picture(QStringLiteral("m1"))});
        const MediaSegment intro{MediaSegment::Kind::intro, Duration::seconds(5), Duration::seconds(60)};
        // The backdrop belongs to the series and not to the episode, so it is looked up below
        // under "show".
        f.serve(episode(QStringLiteral("e1")),
                {episodeBody},
                {f.picture(QStringLiteral("e1")), f.picture(QStringLiteral("show"), ArtworkKind::backdrop)},
                {intro});

        QVERIFY(f.download(movie(QStringLiteral("m1"))));
        QVERIFY(f.download(episode(QStringLiteral("e1"))));
        QTRY_COMPARE_WITH_TIMEOUT(f.state(QStringLiteral("m1")), DownloadState::downloaded(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(f.state(QStringLiteral("e1")), DownloadState::downloaded(), 20000);
        QCOMPARE(readFile(f.downloader->fileURL(QStringLiteral("m1"))->toLocalFile()), movieBody);
        QCOMPARE(readFile(f.downloader->fileURL(QStringLiteral("e1"))->toLocalFile()), episodeBody);
        // Waited for separately, since the downloaded state was reached for the media and the
        // pictures may still be on their way.
        QTRY_VERIFY(f.downloader->pictureURL(QStringLiteral("m1"), ArtworkKind::primary));
        QTRY_VERIFY(f.downloader->pictureURL(QStringLiteral("show"), ArtworkKind::backdrop));
        QCOMPARE(readFile(f.downloader->pictureURL(QStringLiteral("show"), ArtworkKind::backdrop)->toLocalFile()),
                 png());
        const auto records = f.downloader->records();
        QCOMPARE(records.size(), 2);
        // The episode was passed in without a season, so this value was added to the record by the
        // download itself.
        QCOMPARE(records[1].seasonID, std::optional(QStringLiteral("season-1")));
        QCOMPARE(records[1].byteSize, episodeBody.size());
        QCOMPARE(records[1].segments, std::optional(QList{intro}));
        // A title planned without segments has none in its record, which is not the same as an
        // empty list that was saved.
        QVERIFY(!records[0].segments);
        QVERIFY(!f.everythingOnDisk().contains(f.planner.token.toUtf8()));

        // From here on records, segments and pictures can only come from what was written to disk.
        f.rebuild();
        QCOMPARE(f.downloader->records().size(), 2);
        QCOMPARE(f.downloader->records().value(1).segments, std::optional(QList{intro}));
        QVERIFY(f.downloader->pictureURL(QStringLiteral("e1"), ArtworkKind::primary));
    }

    void twoTransfersRunAndTheRestWaitsQueued()
    {
        Fixture f;
        QList<Item> titles;
        for (const auto &id : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}) {
            titles.append(movie(id));
            // 600,000 bytes at 16,000 a tick take 38 ticks, long enough for the first two to be
            // running still when the third is checked.
            f.serve(titles.last(), {.body = media(600'000), .bytesPerTick = 16'000});
        }
        // Seen by the server as it happens: the third title is asked for only once one of the first two is done.
        bool thirdWhileTwoRan = false;
        // Checked inside the signal, because a third request that came and went between two polls
        // would otherwise be missed.
        QObject::connect(&f.server, &MediaServer::requestReceived, &f.server, [&f, &thirdWhileTwoRan] {
            if (f.server.requests().constLast().path == QStringLiteral("/media/c")
                && f.state(QStringLiteral("a")) != DownloadState::downloaded()
                && f.state(QStringLiteral("b")) != DownloadState::downloaded())
                thirdWhileTwoRan = true;
        });
        const auto batch = f.downloader->downloadItems(titles);
        QTRY_VERIFY(batch.isFinished());
        QVERIFY(batch.result().isEmpty());
        QTRY_COMPARE(f.mediaPathsRequested().size(), 2);
        QCOMPARE(f.mediaPathsRequested().size(), 2);
        QCOMPARE(f.state(QStringLiteral("c")), DownloadState::queued());
        // The record says outright that no transfer has begun, so a queued title can be told from
        // one whose transfer was interrupted.
        QCOMPARE(f.downloader->records().value(2).transferStarted, std::optional(false));
        for (const auto &title : titles)
            QTRY_COMPARE_WITH_TIMEOUT(f.state(title.id), DownloadState::downloaded(), 30000);
        QVERIFY(!thirdWhileTwoRan);
    }

    void meteredNetworkPausesAndTheTransferGoesOnByRange()
    {
        Fixture f;
        const auto body = media(2'000'000);
        f.serve(movie(QStringLiteral("m1")), {.body = body, .bytesPerTick = 16'000});
        // Must come before the network changes: it is this setting that makes a cellular network a
        // reason to wait.
        f.await(f.downloader->setAllowsCellular(false));
        QVERIFY(f.download(movie(QStringLiteral("m1"))));
        QTRY_VERIFY(f.progress(QStringLiteral("m1")) > 0.05);

        // Both have to be told, as nothing in the fixture links them: the transport holds the
        // transfer back, and the downloader changes what is shown.
        f.transport->setNetwork(DownloadNetwork::cellularOnly);
        f.downloader->networkChanged(DownloadNetwork::cellularOnly);
        // Read with no event loop run in between, so the waiting state must be set within
        // networkChanged() and not by a later event from the transport.
        const auto shown = f.downloader->records().value(0);
        QCOMPARE(shown.state, DownloadState::waitingForWiFi());
        // 0.05 of 2,000,000 is 100,000 bytes. The share already reached is kept beside the state,
        // since a waiting state does not give progress() a value.
        QVERIFY(shown.retainedProgress.value_or(0) > 0.05);
        QCOMPARE(f.server.requests(QStringLiteral("/media/m1")).size(), 1);

        f.transport->setNetwork(DownloadNetwork::unrestricted);
        f.downloader->networkChanged(DownloadNetwork::unrestricted);
        QTRY_COMPARE_WITH_TIMEOUT(f.state(QStringLiteral("m1")), DownloadState::downloaded(), 30000);
        // Asked again once, when the network allowed it: a request while waiting would be one more.
        QCOMPARE(f.server.requests(QStringLiteral("/media/m1")).size(), 2);
        const auto resumed = f.server.requests(QStringLiteral("/media/m1")).value(1);
        QVERIFY(resumed.range.startsWith("bytes="));
        // A range from zero would mean that the bytes already on disk were thrown away.
        QVERIFY(resumed.range != "bytes=0-");
        QCOMPARE(readFile(f.downloader->fileURL(QStringLiteral("m1"))->toLocalFile()), body);
    }

    void relaunchMidTransferGoesOnAndFinishes()
    {
        Fixture f;
        const auto body = media(2'000'000);
        f.serve(movie(QStringLiteral("m1")), {.body = body, .bytesPerTick = 16'000});
        QVERIFY(f.download(movie(QStringLiteral("m1"))));
        QTRY_VERIFY(f.progress(QStringLiteral("m1")) > 0.1);

        // Changed on both sides while the first transfer runs under the old token, so the resumed
        // request succeeds just if the token is read anew after the relaunch.
        f.planner.token = QStringLiteral("token-2");
        f.server.setToken(f.planner.token);
        f.rebuild();
        QTRY_COMPARE_WITH_TIMEOUT(f.state(QStringLiteral("m1")), DownloadState::downloaded(), 30000);
        const auto last = f.server.requests(QStringLiteral("/media/m1")).constLast();
        QVERIFY(last.range.startsWith("bytes="));
        QVERIFY(last.range != "bytes=0-");
        QCOMPARE(readFile(f.downloader->fileURL(QStringLiteral("m1"))->toLocalFile()), body);
        // The relaunched transport goes on with the address it saved; asking the planner again
        // would make this two.
        QCOMPARE(f.planner.mediaURLCalls, 1);
    }

    void removalOfOneOfASeasonAndOfAll()
    {
        Fixture f;
        // Two episodes between two movies, so that after the single removal and after the group
        // removal something is left that must not have been touched.
        const QList<Item> titles{movie(QStringLiteral("m1")),
                                 episode(QStringLiteral("e1")),
                                 episode(QStringLiteral("e2")),
                                 movie(QStringLiteral("m2"))};
        for (const auto &title : titles)
            f.serve(title, {media(1000)}, {f.picture(title.id)});
        for (const auto &title : titles) {
            QVERIFY(f.download(title));
            QTRY_COMPARE_WITH_TIMEOUT(f.state(title.id), DownloadState::downloaded(), 20000);
        }
        const auto folder = [&](const QString &id) {
            return QFileInfo::exists(f.root() + u'/' + id);
        };

        f.await(f.downloader->remove(QStringLiteral("m1")));
        QVERIFY(!f.state(QStringLiteral("m1")));
        QVERIFY(!folder(QStringLiteral("m1")));
        QVERIFY(folder(QStringLiteral("e1")));

        f.await(f.downloader->removeItems({QStringLiteral("e1"), QStringLiteral("e2")}));
        QCOMPARE(f.downloader->records().size(), 1);
        QVERIFY(!folder(QStringLiteral("e1")) && !folder(QStringLiteral("e2")));

        f.await(f.downloader->removeAll());
        QVERIFY(f.downloader->records().isEmpty());
        QVERIFY(!folder(QStringLiteral("m2")));
        // A record file left behind by the removal could bring a title back at this launch.
        f.rebuild();
        QVERIFY(f.downloader->records().isEmpty());
    }

    void removalWaitsForAMoveStillOnTheDisk_data()
    {
        QTest::addColumn<bool>("picture");
        QTest::addColumn<QString>("removal");
        QTest::newRow("media file, the title removed alone") << false << QStringLiteral("one");
        QTest::newRow("picture, removed with the rest of the season") << true << QStringLiteral("several");
        QTest::newRow("media file, everything removed") << false << QStringLiteral("all");
        QTest::newRow("picture, everything removed") << true << QStringLiteral("all");
    }

    void removalWaitsForAMoveStillOnTheDisk()
    {
        QFETCH(bool, picture);
        QFETCH(QString, removal);
        const auto e1 = episode(QStringLiteral("e1"));
        const auto e2 = episode(QStringLiteral("e2"));
        const auto disk = std::make_shared<HeldDisk>(e1.id, picture);
        Fixture f(disk);
        // Declared after the fixture, so it runs before the fixture's teardown. Without it, a
        // check that returns early would leave the disk thread blocked for up to 30 s.
        const auto letGo = qScopeGuard([&] {
            disk->release();
        });
        f.serve(e1, {media(1000)}, {f.picture(e1.id)});
        f.serve(e2, {media(1000)});
        // Finished ahead of the held title, so there is a complete neighbour whose folder has to
        // stay or go depending on the removal chosen.
        QVERIFY(f.download(e2));
        QTRY_COMPARE_WITH_TIMEOUT(f.state(e2.id), DownloadState::downloaded(), 20000);
        QVERIFY(f.download(e1));
        QTRY_VERIFY_WITH_TIMEOUT(disk->isHolding(), 20000);
        const auto folder = [&](const QString &id) {
            return QFileInfo::exists(f.root() + u'/' + id);
        };
        // Handles what is already queued for the main thread without waiting for more, up to 20
        // rounds, as one event may post another.
        const auto runPendingEvents = [] {
            for (int turn = 0; turn < 20; ++turn)
                QCoreApplication::processEvents();
        };

        const auto removing = removal == u"one" ? f.downloader->remove(e1.id)
            : removal == u"several"             ? f.downloader->removeItems({e1.id, e2.id})
                                                : f.downloader->removeAll();
        // The title leaves the records at once, while its files are still waiting for the disk.
        QVERIFY(!f.state(e1.id));
        // A removal that does not wait for the move gets time to finish ahead of it; one that waits never does.
        QDeadlineTimer ahead(500);
        while (!removing.isFinished() && !ahead.hasExpired())
            QTest::qWait(5);
        QVERIFY(!removing.isFinished());
        disk->release();
        // The file now lies in the title's folder and the main thread has not heard of it. Had the
        // folder been deleted earlier, the move would have put it back.
        QVERIFY(disk->waitUntilMoved());
        f.await(removing);
        QVERIFY(!folder(e1.id));
        // The neighbour e2 survives just where e1 is removed alone; "several" names both, and
        // "all" takes everything.
        QCOMPARE(folder(e2.id), removal == u"one");

        // The moved file's late events do not bring the title back either.
        runPendingEvents();
        QVERIFY(!folder(e1.id));
        // Shows that no record or index entry of the removed title was written again by the late
        // events.
        f.rebuild();
        QVERIFY(!f.state(e1.id));
        QCOMPARE(f.state(e2.id), removal == u"one" ? std::optional(DownloadState::downloaded()) : std::nullopt);
        QVERIFY(!folder(e1.id));
    }

    void corruptIndexIsRebuiltFromTheRecordFiles()
    {
        Fixture f;
        f.serve(movie(QStringLiteral("m1")), {media(5000)});
        QVERIFY(f.download(movie(QStringLiteral("m1"))));
        QTRY_COMPARE_WITH_TIMEOUT(f.state(QStringLiteral("m1")), DownloadState::downloaded(), 20000);
        // The downloader has to be gone first, or it could save a good index over the damaged one.
        f.downloader.reset();
        QFile index(f.root() + QStringLiteral("/index.json"));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write("{ not an index");
        index.close();
        f.rebuild();
        QCOMPARE(f.state(QStringLiteral("m1")), DownloadState::downloaded());
        QVERIFY(f.downloader->fileURL(QStringLiteral("m1")));
    }

    void downloadFinishedWhileTheIndexIsUnreadableIsRecoveredNextLaunch()
    {
        Fixture f;
        f.downloader.reset();
        QVERIFY(QFile::remove(f.root() + QStringLiteral("/index.json")));
        // A folder with the index's name can neither be read as a file nor replaced by one, and
        // this also holds for a user whom file permissions would not stop.
        QVERIFY(QDir().mkpath(f.root() + QStringLiteral("/index.json")));
        f.rebuild();
        f.serve(movie(QStringLiteral("m1")), {media(5000)});
        QVERIFY(f.download(movie(QStringLiteral("m1"))));
        QTRY_COMPARE_WITH_TIMEOUT(f.state(QStringLiteral("m1")), DownloadState::downloaded(), 20000);
        f.downloader.reset();
        // Removes the obstacle but leaves no index behind, so the next launch has nothing but the
        // title's own files to find the download by.
        QVERIFY(QDir(f.root() + QStringLiteral("/index.json")).removeRecursively());
        f.rebuild();
        QCOMPARE(f.state(QStringLiteral("m1")), DownloadState::downloaded());
    }

    void rejectedTokenDuringATransferTakesTheUnauthorizedPath()
    {
        Fixture f;
        f.serve(movie(QStringLiteral("m1")), {.body = media(2'000'000), .bytesPerTick = 16'000});
        f.serve(movie(QStringLiteral("m2")), {media(1000)});
        QVERIFY(f.download(movie(QStringLiteral("m1"))));
        QTRY_VERIFY(f.progress(QStringLiteral("m1")) > 0.01);
        // The server revokes the token; the connection breaks and the next request is refused.
        f.server.setResource(QStringLiteral("/media/m1"), {.body = media(2'000'000), .forcedStatus = 401});
        f.server.setToken(QStringLiteral("revoked"));
        // Taking the network away breaks the running connection, and giving it back makes the
        // transport ask again, which is the request that meets the 401.
        f.transport->setNetwork(DownloadNetwork::none);
        f.transport->setNetwork(DownloadNetwork::unrestricted);
        QTRY_COMPARE_WITH_TIMEOUT(f.state(QStringLiteral("m1")), DownloadState::failed(), 20000);
        // Exactly one call: a refused token that was tried again like a dropped connection would
        // report itself several times.
        QCOMPARE(f.unauthorizedCalls, 1);
    }

    void bodyThatIsNotTheWholeFileShowsFailed_data()
    {
        QTest::addColumn<MediaServer::Resource>("resource");
        QTest::newRow("html page") << MediaServer::Resource{.body = "<html>login</html>", .contentType = "text/html"};
        QTest::newRow("body without a length cut by a closed connection")
            << MediaServer::Resource{.body = media(100'000), .cutAfter = 30'000, .unannounced = true};
    }
    void bodyThatIsNotTheWholeFileShowsFailed()
    {
        QFETCH(MediaServer::Resource, resource);
        Fixture f;
        f.serve(movie(QStringLiteral("m1")), resource);
        // The start succeeds, because what is wrong with the body shows only once the answer
        // arrives.
        QVERIFY(f.download(movie(QStringLiteral("m1"))));
        QTRY_COMPARE_WITH_TIMEOUT(f.state(QStringLiteral("m1")), DownloadState::failed(), 20000);
        QVERIFY(!f.downloader->fileURL(QStringLiteral("m1")));
        QVERIFY(!QFileInfo::exists(f.root() + QStringLiteral("/m1/media.mp4")));
        // A sign-in page sent with a normal status counts as a failed download and not as a
        // refused token.
        QCOMPARE(f.unauthorizedCalls, 0);
    }

    void finishedFileIsCheckedAgainstTheSizeTheServerReported_data()
    {
        QTest::addColumn<MediaServer::Resource>("resource");
        QTest::addColumn<DownloadState>("expected");
        const auto body = media(100'000);
        QTest::newRow("file of the reported size")
            << MediaServer::Resource{.body = body} << DownloadState::downloaded();
        // The body meets its own length, so only the reported size shows it is not the file.
        QTest::newRow("shorter body with a length of its own")
            << MediaServer::Resource{.body = body.first(60'000)} << DownloadState::failed();
        QTest::newRow("longer body with a length of its own")
            << MediaServer::Resource{.body = body + media(10)} << DownloadState::failed();
        QTest::newRow("body without a length cut by a closed connection")
            << MediaServer::Resource{.body = body, .cutAfter = 30'000, .unannounced = true} << DownloadState::failed();
    }

    void finishedFileIsCheckedAgainstTheSizeTheServerReported()
    {
        QFETCH(MediaServer::Resource, resource);
        QFETCH(DownloadState, expected);
        Fixture f;
        f.serve(movie(QStringLiteral("m1")), resource);
        // Stays at 100,000 in every row while the body varies, so the rows differ just in how the
        // received file compares with it.
        f.planner.setMediaSize(QStringLiteral("m1"), 100'000);
        QVERIFY(f.download(movie(QStringLiteral("m1"))));
        QTRY_COMPARE_WITH_TIMEOUT(f.state(QStringLiteral("m1")), expected, 20000);
        const bool kept = expected == DownloadState::downloaded();
        QCOMPARE(f.downloader->fileURL(QStringLiteral("m1")).has_value(), kept);
        QCOMPARE(QFileInfo::exists(f.root() + QStringLiteral("/m1/media.mp4")), kept);
        // The size stays with the record, so a relaunch still knows what the file must be.
        f.rebuild();
        QCOMPARE(f.downloader->records().constFirst().source.size, std::optional<qint64>(100'000));
        // A file that was turned down adds nothing to the stored size: the record keeps 0, not the
        // 60,000 or 100,010 bytes that arrived.
        QCOMPARE(f.downloader->records().constFirst().byteSize, qint64(kept ? 100'000 : 0));
    }

    void droppedConnectionsResumeFromThePartialFile()
    {
        // Every answer breaks off after 30,000 bytes: each attempt goes on from the bytes already on disk.
        Fixture f;
        const auto body = media(100'000);
        f.serve(movie(QStringLiteral("m1")), {.body = body, .cutAfter = 30'000});
        QVERIFY(f.download(movie(QStringLiteral("m1"))));
        QTRY_COMPARE_WITH_TIMEOUT(f.state(QStringLiteral("m1")), DownloadState::downloaded(), 20000);
        QCOMPARE(QCryptographicHash::hash(readFile(f.downloader->fileURL(QStringLiteral("m1"))->toLocalFile()),
                                          QCryptographicHash::Sha256),
                 QCryptographicHash::hash(body, QCryptographicHash::Sha256));
        QList<QByteArray> ranges;
        for (const auto &request : f.server.requests(QStringLiteral("/media/m1"))) {
            ranges.append(request.range);
            // The first request asks for the whole file and so has no tag to send; the later ones
            // must carry it, or parts of two different files could be joined.
            QCOMPARE(request.ifRange, request.range.isEmpty() ? QByteArray() : QByteArray("\"v1\""));
        }
        // 100,000 bytes in steps of 30,000 need four requests, and the last one brings the
        // remaining 10,000. A lost or repeated piece would shift these offsets.
        QCOMPARE(ranges, (QList<QByteArray>{{}, "bytes=30000-", "bytes=60000-", "bytes=90000-"}));
    }

    void fullDiskMidTransferIsADiskProblemNamedByTheSystem()
    {
        Fixture f;
        auto notices = std::make_shared<int>(0);
        const auto counting = countNotices(f.downloader->updates(), notices);
        // The store's own small files still fit; the media file does not.
        const FileSizeLimit full(400'000);
        QVERIFY(full.isActive());
        // At 50,000 bytes a tick the limit of 400,000 is reached after eight ticks, so the refusal
        // comes in the middle of the transfer.
        f.serve(movie(QStringLiteral("m1")), {.body = media(2'000'000), .bytesPerTick = 50'000});
        QVERIFY(f.download(movie(QStringLiteral("m1"))));
        QTRY_COMPARE_WITH_TIMEOUT(f.state(QStringLiteral("m1")), DownloadState::failed(), 20000);
        const auto &problem = f.downloader->storageProblem();
        QVERIFY(problem);
        // The text must contain the system's own wording, so that the reason for the failure is
        // not lost on its way up from the disk.
        QVERIFY2(problem->description.contains(qt_error_string(EFBIG)), qPrintable(problem->description));
        QTRY_VERIFY(*notices > 0);
        counting.cancel();
    }

    void hostileIdentifiersCannotWriteOrDeleteOutsideTheStore_data()
    {
        QTest::addColumn<Item>("item");
        QTest::addColumn<QString>("owner");
        QTest::newRow("parent item") << movie(QStringLiteral("..")) << QStringLiteral("x");
        // Seen from the root, this name leads to the "outside" folder the test creates, so a
        // delete or write that followed it would meet keep.txt's folder.
        QTest::newRow("path item") << movie(QStringLiteral("../outside")) << QStringLiteral("x");
        QTest::newRow("path series") << Item{.id = QStringLiteral("e1"),
                                             .kind = ItemKind::episode,
                                             .name = QStringLiteral("e1"),
                                             .seriesID = QStringLiteral("../../x")}
                                     << QStringLiteral("x");
        // Here the title itself is harmless and just a picture's owner is hostile, so that name
        // needs a check of its own.
        QTest::newRow("path owner") << movie(QStringLiteral("m1")) << QStringLiteral("../../outside");
    }

    void hostileIdentifiersCannotWriteOrDeleteOutsideTheStore()
    {
        QFETCH(Item, item);
        QFETCH(QString, owner);
        Fixture f;
        QFile keep(f.dir.filePath(QStringLiteral("outside/keep.txt")));
        QVERIFY(QDir().mkpath(f.dir.filePath(QStringLiteral("outside"))));
        QVERIFY(keep.open(QIODevice::WriteOnly));
        keep.close();
        f.serve(item, {media(1000)}, {f.picture(owner)});
        // Refused at the start, before a record is made or the media is asked for, so there is
        // nothing to clean up afterwards.
        QVERIFY(!f.download(item));
        QVERIFY(f.downloader->records().isEmpty());
        QVERIFY(f.mediaPathsRequested().isEmpty());
        QVERIFY(keep.exists());
    }

    void tamperedIndexCannotLeadRemovalOutsideTheStore()
    {
        Fixture f;
        // Gone before the index is planted, so that it cannot write its own over it.
        f.downloader.reset();
        DownloadRecord planted;
        // Joined to the root, ".." is the folder that holds both keep.txt and the store itself; a
        // removal that followed it would delete them all.
        planted.item = movie(QStringLiteral(".."));
        planted.fileName = QStringLiteral("media.mp4");
        planted.state = DownloadState::downloaded();
        QVERIFY(QDir().mkpath(f.root()));
        QFile index(f.root() + QStringLiteral("/index.json"));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write(json::serialize(Json::array({json::write(planted)})));
        index.close();
        QFile keep(f.dir.filePath(QStringLiteral("keep.txt")));
        QVERIFY(keep.open(QIODevice::WriteOnly));
        keep.close();
        f.rebuild();
        // The planted record really is loaded, without which the removal below would have nothing
        // to be led astray by.
        QCOMPARE(f.downloader->records().size(), 1);
        f.await(f.downloader->removeAll());
        QVERIFY(keep.exists());
        QVERIFY(QFileInfo::exists(f.root()));
    }

    void diskThatRefusesThePartialFileFailsTheDownloadAsADiskProblem()
    {
        Fixture f;
        f.downloader.reset();
        // The transport keeps its files in the state folder, so it must let go of that folder
        // before it is removed.
        f.transport.reset();
        QVERIFY(QDir(f.dir.filePath(QStringLiteral("state"))).removeRecursively());
        // An ordinary file where the folder should be makes the system refuse every path below it
        // with ENOTDIR.
        QFile blocker(f.dir.filePath(QStringLiteral("state")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        f.rebuild();
        f.serve(movie(QStringLiteral("m1")), {media(1000)});
        QVERIFY(f.download(movie(QStringLiteral("m1"))));
        QTRY_COMPARE(f.state(QStringLiteral("m1")), DownloadState::failed());
        const DownloadService &service = *f.downloader;
        QVERIFY(service.storageProblem());
        QVERIFY2(service.storageProblem()->description.contains(qt_error_string(ENOTDIR)),
                 qPrintable(service.storageProblem()->description));
        // The start had been accepted before the disk refused, so the title stays listed as
        // failed.
        QCOMPARE(f.downloader->records().size(), 1);
    }

    void diskThatRefusesTheFolderFailsTheStartAsADiskProblem()
    {
        Fixture f;
        f.downloader.reset();
        f.transport.reset();
        QVERIFY(QDir(f.root()).removeRecursively());
        // This time the store's own root is blocked, so the title's folder cannot be made and the
        // start itself has to fail.
        QFile blocker(f.root());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        f.rebuild();
        // The launch's own save may have met the refusal already, and told it before anyone listened.
        const bool knownAtLaunch = f.downloader->storageProblem().has_value();
        auto notices = std::make_shared<int>(0);
        const auto counting = countNotices(f.downloader->updates(), notices);
        f.serve(movie(QStringLiteral("m1")), {media(1000)});
        const auto started = f.download(movie(QStringLiteral("m1")));
        QVERIFY(!started);
        // The caller gets a general error; the disk's part in it is told through storageProblem().
        QCOMPARE(started.error(), ZaveloError::unreachable());
        // The screens read the service through its interface: the problem is there with the system's words.
        const DownloadService &service = *f.downloader;
        QVERIFY(service.storageProblem());
        QVERIFY2(service.storageProblem()->description.contains(qt_error_string(ENOTDIR)),
                 qPrintable(service.storageProblem()->description));
        // Unlike a transfer that fails later, a start that was refused leaves no record and sends
        // no request for the media.
        QVERIFY(f.downloader->records().isEmpty());
        QVERIFY(f.mediaPathsRequested().isEmpty());
        // If the launch already met the problem, the failed start may bring no news, so a notice
        // is required just in the other case.
        if (!knownAtLaunch)
            QTRY_COMPARE(*notices, 1);
        // Taken before the recovery, so that the check at the end sees a further notice and not
        // the one about the failure.
        const int told = *notices;

        // Once the disk takes the folder, a clean start ends the problem, and says so.
        QVERIFY(QFile::remove(f.root()));
        // There is no rebuild in between: the same downloader has to recover by itself and make
        // its folder anew.
        QVERIFY(f.download(movie(QStringLiteral("m1"))));
        QVERIFY(!service.storageProblem());
        QTRY_VERIFY(*notices > told);
        counting.cancel();
    }
};

ZAVELO_TEST_GUILESS_MAIN(DownloaderTest)

} // namespace tst_downloader

#include "tst_downloader.moc"
