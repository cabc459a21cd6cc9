/*
 * Runs the background transport against a local media server and real temporary folders, and
 * checks what it reports, what it asks the server for and what it leaves on disk. A test gives the
 * Fixture's server a resource, starts a transfer and waits until the recorder holds an event of
 * the expected kind, then compares events, requests and files. The QTRY checks keep the event loop
 * turning while they wait, which the transfers and timers depend on. Building the Fixture's
 * transport again on the same folders stands for a relaunch, so whatever the new transport knows
 * must come from its state files. Bodies follow a computed byte pattern, so bytes lost or repeated
 * when a transfer goes on show in the comparison.
 */
#include "core/Json.h"
#include "downloads/BackgroundTransport.h"
#include "downloads/FileTransferDisk.h"
#include "downloads/TransferTarget.h"
#include "tests/downloads/support/EventRecorder.h"
#include "tests/fakeserver/MediaServer.h"
#include "tests/support/TestMain.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>

namespace tst_backgroundtransport
{

using namespace zavelo;
using Kind = TransportEvent::Kind;

namespace
{

// Searched for as plain text in the saved state files, so it must be a string that nothing else in
// them could contain by chance.
const QString token = QStringLiteral("secret-token");

// The pattern repeats every 251 bytes: byte 35 is 245, byte 36 is 252 % 251 = 1. That period does
// not divide the usual power-of-two buffer sizes, so a piece of such a size written twice or left
// out changes the bytes that follow it.
QByteArray media(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(i * 7 % 251);
    return bytes;
}

// A file that cannot be opened gives the same empty array as an empty one, so a missing file shows
// as a mismatch with the expected body.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// A disk that takes its time: a busy or sleeping drive, a network share.
class SlowDisk : public FileTransferDisk
{
public:
    std::optional<StorageError> write(const QString &path, const QByteArray &bytes) override
    {
        // The sleep blocks whichever thread calls, so file work done on the main thread would show
        // up as a gap in LoopLatency.
        QThread::msleep(30);
        ++writes;
        return FileTransferDisk::write(path, bytes);
    }
    Result<qint64, StorageError> move(const QString &file, const QString &target) override
    {
        QThread::msleep(300);
        ++moves;
        return FileTransferDisk::move(file, target);
    }

    // Counted on the thread that does the file work and read by the test on the main thread, hence
    // atomic.
    std::atomic<int> writes = 0;
    std::atomic<int> moves = 0;
};

/// The longest the main thread's event loop went without running a timer due every 5 ms.
class LoopLatency : public QObject
{
public:
    LoopLatency()
    {
        // Asks for millisecond accuracy, so that the timer's own slack adds little to the gaps
        // being measured.
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            // Measures from one tick to the next: a free event loop gives about 5 ms, while a
            // thread blocked for 300 ms gives a single gap of about 300.
            const auto now = m_clock.elapsed();
            m_longest = std::max(m_longest, now - m_last);
            m_last = now;
        });
        // The clock has to run before the event loop delivers the first tick, since the elapsed
        // time of a clock not yet started is undefined.
        m_clock.start();
        m_timer.start();
    }
    // A gap counts once the tick that ends it has run; a blockage after the last tick is not
    // included.
    qint64 longest() const
    {
        return m_longest;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

/// A transport over temporary folders and the media server, rebuilt at will as after a relaunch.
struct Fixture {
    // Members are destroyed in reverse order: the recorder before the transport it listens to, the
    // transport before the network manager it points to, and the folder after everything that
    // writes into it.
    QTemporaryDir dir;
    MediaServer server;
    QNetworkAccessManager network;
    std::unique_ptr<BackgroundTransport> transport;
    std::unique_ptr<EventRecorder> recorder;

    Fixture()
    {
        server.setToken(token);
        QVERIFY(server.listen());
        build();
    }
    void build(std::chrono::milliseconds timeout = std::chrono::milliseconds(60000),
               DownloadNetwork startingNetwork = DownloadNetwork::unrestricted,
               std::shared_ptr<TransferDisk> disk = {})
    {
        // The recorder was made on the old transport's events, so it goes first. The old transport
        // must also be gone before a new one opens the same state folder, as two live ones would
        // share its files.
        recorder.reset();
        transport.reset();
        transport = std::make_unique<BackgroundTransport>(
            BackgroundTransport::Options{root(),
                                         dir.filePath(QStringLiteral("state")),
                                         &network,
                                         [](const QUrl &stored) {
                                             // Works on a copy and adds the token as the last
                                             // query item. The stored address is expected to lack
                                             // it, so this is where a relaunched transport gets
                                             // the token for its requests.
                                             QUrl url = stored;
                                             url.setQuery(stored.query() + QStringLiteral("&ApiKey=") + token);
                                             return url;
                                         },
                                         timeout,
                                         startingNetwork,
                                         std::move(disk)});
        // Starts with no events, so after a rebuild whatever it holds was sent by the new
        // transport.
        recorder = std::make_unique<EventRecorder>(transport->events());
    }
    QString root() const
    {
        return dir.filePath(QStringLiteral("Downloads"));
    }
    /// `body` as the server holds it: in memory, or in a file it reads as the client takes it.
    MediaServer::Resource served(const QByteArray &body, bool fromFile)
    {
        if (!fromFile)
            return {.body = body};
        const auto path = dir.filePath(QStringLiteral("served.bin"));
        QFile file(path);
        // Ends the whole run on failure, because QVERIFY returns without a value and cannot be
        // used in a function that has to return a resource.
        if (!file.open(QIODevice::WriteOnly) || file.write(body) != body.size())
            qFatal("cannot write %s", qPrintable(path));
        return {.file = path};
    }
    void start(const QString &id, const QString &path)
    {
        // The returned task is dropped on purpose; tests learn how the transfer went from the
        // recorder.
        std::ignore = transport->start(id, server.url(path, token));
    }
    /// Every file the sessions keep between runs.
    QByteArray stateFiles() const
    {
        QByteArray all;
        QDirIterator files(dir.filePath(QStringLiteral("state")),
                           {QStringLiteral("*.json")},
                           QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext())
            all += readFile(files.next());
        return all;
    }
};

} // namespace

class BackgroundTransportTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void finishedBodyIsMovedToItsItemFolder_data()
    {
        QTest::addColumn<bool>("fromFile");
        QTest::addColumn<qsizetype>("size");
        QTest::newRow("body held in memory") << false << qsizetype(300'000);
        // More than the server keeps queued at once: it goes back to the file as the client reads.
        QTest::newRow("body streamed from a file") << true << qsizetype(5'000'000);
    }

    void finishedBodyIsMovedToItsItemFolder()
    {
        QFETCH(bool, fromFile);
        QFETCH(qsizetype, size);
        Fixture f;
        const auto body = media(size);
        f.server.setResource(QStringLiteral("/m"), f.served(body, fromFile));
        // The item "a" and the name "media.mp4" in the identifier decide the target, which is why
        // the file is looked for at "a/media.mp4" under the root.
        const auto id = mediaTransferID(QStringLiteral("a"), QStringLiteral("media.mp4"));
        f.start(id, QStringLiteral("/m"));
        QTRY_VERIFY(f.recorder->contains(Kind::finished, id));
        // Finished has to be the last event and carry the full byte count, so a progress event
        // arriving after it would fail here.
        QCOMPARE(f.recorder->events().constLast(), TransportEvent::finished(id, body.size()));
        QVERIFY(f.recorder->contains(Kind::progress, id));
        QCOMPARE(readFile(f.root() + QStringLiteral("/a/media.mp4")), body);
        // start() handed over an address with the token in its query, so this shows that it was
        // taken out before anything was saved.
        QVERIFY(!f.stateFiles().contains(token.toUtf8()));
    }

    void slowDiskNeverHoldsUpTheMainThread()
    {
        Fixture f;
        const auto disk = std::make_shared<SlowDisk>();
        // Replaces the transport made by the fixture's constructor, which knows nothing of the
        // slow disk.
        f.build(std::chrono::milliseconds(60000), DownloadNetwork::unrestricted, disk);
        // About 30 pieces of 64 KiB, each taking the disk 30 ms, then a move that takes it 300 ms.
        const auto body = media(2'000'000);
        f.server.setResource(QStringLiteral("/m"), {.body = body});
        const auto id = mediaTransferID(QStringLiteral("a"), QStringLiteral("media.mp4"));
        f.start(id, QStringLiteral("/m"));
        // Watched from the first piece written on, past the request's own start (the network manager's first
        // request loads its plug-ins on this thread).
        QTRY_VERIFY(f.recorder->contains(Kind::progress, id));
        const LoopLatency latency;
        QTRY_VERIFY_WITH_TIMEOUT(f.recorder->contains(Kind::finished, id), 30000);
        QCOMPARE(f.recorder->events().constLast(), TransportEvent::finished(id, body.size()));
        QCOMPARE(readFile(f.root() + QStringLiteral("/a/media.mp4")), body);
        // 2,000,000 / 65,536 is 30 in whole numbers. Smaller pieces only raise the count, so this
        // is a lower bound that proves the writes went through the slow disk.
        QVERIFY(disk->writes >= body.size() / (64 * 1024));
        QCOMPARE(disk->moves.load(), 1);
        // The 300 ms move alone would exceed the limit six times over if it ran on this thread; 50
        // ms leaves room for ordinary scheduling delays.
        QVERIFY2(latency.longest() < 50, qPrintable(QStringLiteral("%1 ms").arg(latency.longest())));
    }

    void answersThatAreNotTheMediaFail_data()
    {
        QTest::addColumn<MediaServer::Resource>("resource");
        QTest::addColumn<int>("expected");
        const auto body = media(100'000);
        // A refused token has an event kind of its own, apart from the plain failure expected in
        // the other rows.
        QTest::newRow("rejected token") << MediaServer::Resource{.body = body, .forcedStatus = 401}
                                        << int(Kind::unauthorized);
        QTest::newRow("not found") << MediaServer::Resource{.body = body, .forcedStatus = 404} << int(Kind::failed);
        QTest::newRow("html page") << MediaServer::Resource{.body = "<html>sign in</html>", .contentType = "text/html"}
                                   << int(Kind::failed);
        // A body cut short of its length goes on from its bytes instead; without a length, the cut cannot be told.
        QTest::newRow("body without a length cut by a closed connection")
            << MediaServer::Resource{.body = body, .cutAfter = 40'000, .unannounced = true} << int(Kind::failed);
    }

    void answersThatAreNotTheMediaFail()
    {
        QFETCH(MediaServer::Resource, resource);
        QFETCH(int, expected);
        Fixture f;
        f.server.setResource(QStringLiteral("/m"), resource);
        const auto id = mediaTransferID(QStringLiteral("a"), QStringLiteral("media.mp4"));
        f.start(id, QStringLiteral("/m"));
        QTRY_VERIFY(f.recorder->contains(Kind(expected), id));
        // A failed answer must leave nothing under the final name, where a file would pass for
        // finished media.
        QVERIFY(!f.recorder->contains(Kind::finished, id));
        QVERIFY(!QFileInfo::exists(f.root() + QStringLiteral("/a/media.mp4")));
    }

    void timeoutIsAFailureNotACancel()
    {
        Fixture f;
        // Four attempts of 0.3 s and the waits of 1, 2 and 4 s come to about 8.2 s, well inside
        // the 30 s below; the default timeout of 60 s would not fit.
        f.build(std::chrono::milliseconds(300));
        f.server.setResource(QStringLiteral("/m"), {.body = media(1000), .stall = true});
        const auto id = mediaTransferID(QStringLiteral("a"), QStringLiteral("media.mp4"));
        f.start(id, QStringLiteral("/m"));
        // Tried four times (waiting 1, 2 and 4 s between), as a dropped connection is, before it fails.
        QTRY_VERIFY_WITH_TIMEOUT(f.recorder->contains(Kind::failed, id), 30000);
        QCOMPARE(f.server.requests().size(), 4);
    }

    void cancelledTransferReportsNothing()
    {
        Fixture f;
        f.server.setResource(QStringLiteral("/m"), {.body = media(1000), .stall = true});
        const auto id = mediaTransferID(QStringLiteral("a"), QStringLiteral("media.mp4"));
        f.start(id, QStringLiteral("/m"));
        // Makes sure the cancel meets a transfer the server is already stalling, not one that has
        // yet to be sent.
        QTRY_COMPARE(f.server.requests().size(), 1);
        std::ignore = f.transport->cancel({QStringLiteral("a")});
        const auto active = f.transport->activeTransferIDs();
        QTRY_VERIFY(active.isFinished());
        QVERIFY(active.result().isEmpty());
        // A transfer started after the cancel: its file work queues behind whatever the cancelled one left on the
        // disk thread, and its events come after any the cancelled one would still send.
        f.server.setResource(QStringLiteral("/after"), {.body = media(1000)});
        const auto after = mediaTransferID(QStringLiteral("b"), QStringLiteral("media.mp4"));
        f.start(after, QStringLiteral("/after"));
        QTRY_VERIFY(f.recorder->contains(Kind::finished, after));
        // Looks at everything recorded since the start of the test, so a late failure or cancel
        // event for "a" is caught as well.
        for (const auto &event : f.recorder->events())
            QCOMPARE(event.id, after);
    }

    void meteredNetworkHoldsTheTransferAndItGoesOnByRange_data()
    {
        QTest::addColumn<bool>("fromFile");
        QTest::newRow("body held in memory") << false;
        QTest::newRow("body streamed from a file") << true;
    }

    void meteredNetworkHoldsTheTransferAndItGoesOnByRange()
    {
        QFETCH(bool, fromFile);
        Fixture f;
        const auto body = media(2'000'000);
        auto resource = f.served(body, fromFile);
        // 2,000,000 bytes at 16,000 a tick need 125 ticks, so the network change falls in the
        // middle of the body.
        resource.bytesPerTick = 16'000;
        f.server.setResource(QStringLiteral("/m"), resource);
        const auto id = mediaTransferID(QStringLiteral("a"), QStringLiteral("media.mp4"));
        f.start(id, QStringLiteral("/m"));
        // Several progress events mean that bytes have arrived, without which the second request
        // would have no offset to go on from.
        QTRY_VERIFY(f.recorder->count(Kind::progress) > 3);
        f.transport->setNetwork(DownloadNetwork::cellularOnly);
        QTRY_VERIFY(f.recorder->contains(Kind::waiting, id));
        QCOMPARE(f.server.requests().size(), 1);
        f.transport->setNetwork(DownloadNetwork::unrestricted);
        QTRY_VERIFY_WITH_TIMEOUT(f.recorder->contains(Kind::finished, id), 20000);
        // Asked again once, when the network allowed it: a request while waiting would be one more.
        QCOMPARE(f.server.requests().size(), 2);
        const auto second = f.server.requests().value(1);
        QVERIFY(second.range.startsWith("bytes="));
        QVERIFY(second.range != "bytes=0-");
        // With If-Range, HTTP sends the remaining part just when the entity tag still matches, and
        // otherwise the whole file. The quotes belong to the tag.
        QCOMPARE(second.ifRange, QByteArray("\"v1\""));
        QCOMPARE(readFile(f.root() + QStringLiteral("/a/media.mp4")), body);
    }

    void changedFileStartsOverFromZero()
    {
        Fixture f;
        const auto body = media(1'000'000);
        f.server.setResource(QStringLiteral("/m"), {.body = body, .bytesPerTick = 16'000});
        const auto id = mediaTransferID(QStringLiteral("a"), QStringLiteral("media.mp4"));
        f.start(id, QStringLiteral("/m"));
        QTRY_VERIFY(f.recorder->count(Kind::progress) > 3);
        f.transport->setNetwork(DownloadNetwork::none);
        QTRY_VERIFY(f.recorder->contains(Kind::waiting, id));
        // 900,003 bytes, shorter than the first body and shifted by three, so any bytes kept from
        // the old file or left after its end break the comparison.
        const auto changed = media(900'000).prepend("new");
        // The tag "v2" no longer matches the one the transfer began with, which is what tells the
        // client that its partial bytes are worthless.
        f.server.setResource(QStringLiteral("/m"), {.body = changed, .etag = "\"v2\""});
        f.transport->setNetwork(DownloadNetwork::unrestricted);
        QTRY_VERIFY_WITH_TIMEOUT(f.recorder->contains(Kind::finished, id), 20000);
        QCOMPARE(readFile(f.root() + QStringLiteral("/a/media.mp4")), changed);
    }

    void relaunchListsTheTaskAndFinishesItWithTheCurrentToken()
    {
        Fixture f;
        const auto body = media(2'000'000);
        f.server.setResource(QStringLiteral("/m"), {.body = body, .bytesPerTick = 16'000});
        const auto id = mediaTransferID(QStringLiteral("a"), QStringLiteral("media.mp4"));
        f.start(id, QStringLiteral("/m"));
        QTRY_VERIFY(f.recorder->count(Kind::progress) > 3);
        QVERIFY(!f.stateFiles().contains(token.toUtf8()));
        // Destroys the transport in the middle of the body and opens a new one on the same
        // folders; start() is not called again, so the transfer can only come from the saved
        // state.
        f.build();
        const auto active = f.transport->activeTransferIDs();
        QTRY_VERIFY(active.isFinished());
        QCOMPARE(active.result(), QSet{id});
        QTRY_VERIFY_WITH_TIMEOUT(f.recorder->contains(Kind::finished, id), 20000);
        QVERIFY(f.server.requests().constLast().range != "bytes=0-");
        QCOMPARE(f.server.requests().constLast().apiKey, token);
        QCOMPARE(readFile(f.root() + QStringLiteral("/a/media.mp4")), body);
    }

    void relaunchOnAMeteredNetworkWaitsBeforeAskingTheServer()
    {
        Fixture f;
        const auto body = media(1'000'000);
        f.server.setResource(QStringLiteral("/m"), {.body = body, .bytesPerTick = 16'000});
        const auto id = mediaTransferID(QStringLiteral("a"), QStringLiteral("media.mp4"));
        f.start(id, QStringLiteral("/m"));
        QTRY_VERIFY(f.recorder->count(Kind::progress) > 3);
        // The new transport is told of the metered network as it is built, before it could send a
        // request, and the waiting event below is its own.
        f.build(std::chrono::milliseconds(60000), DownloadNetwork::cellularOnly);
        QTRY_VERIFY(f.recorder->contains(Kind::waiting, id));
        QCOMPARE(f.server.requests().size(), 1);
        f.transport->setNetwork(DownloadNetwork::unrestricted);
        QTRY_VERIFY_WITH_TIMEOUT(f.recorder->contains(Kind::finished, id), 20000);
        // Asked again once, when the network allowed it: a request while waiting would be one more.
        QCOMPARE(f.server.requests().size(), 2);
        QCOMPARE(readFile(f.root() + QStringLiteral("/a/media.mp4")), body);
    }

    void tamperedRegistryCannotNameAFileOutsideTheSession()
    {
        Fixture f;
        f.server.setResource(QStringLiteral("/m"), {media(1000)});
        const auto outside = f.dir.filePath(QStringLiteral("precious.txt"));
        QFile precious(outside);
        QVERIFY(precious.open(QIODevice::WriteOnly));
        precious.write("keep");
        precious.close();
        // Has the shape of a saved transfer, but its partial file is one of the user's files
        // outside the state folder. Taking it up could write to, move or delete that file.
        const QMap<QString, QString> entry{
            {QStringLiteral("transferID"), mediaTransferID(QStringLiteral("a"), QStringLiteral("media.mp4"))},
            {QStringLiteral("url"), f.server.url(QStringLiteral("/m")).toString()},
            {QStringLiteral("partFile"), outside},
            {QStringLiteral("validator"), QString()},
        };
        QVERIFY(QDir().mkpath(f.dir.filePath(QStringLiteral("state"))));
        // The session reads its registry from this name in the state folder, so the planted file
        // must be closed and complete before build() makes the transport that loads it.
        QFile registry(f.dir.filePath(QStringLiteral("state/") + BackgroundTransport::sessionIdentifier
                                      + QStringLiteral(".json")));
        QVERIFY(registry.open(QIODevice::WriteOnly));
        registry.write(json::serialize(Json::array({json::write(entry)})));
        registry.close();
        f.build();
        const auto active = f.transport->activeTransferIDs();
        QTRY_VERIFY(active.isFinished());
        // The entry has to be dropped altogether, not listed as a transfer that fails later.
        QVERIFY(active.result().isEmpty());
        // A transfer of the relaunched transport's own: had it taken the tampered entry up, that request would
        // have gone out first.
        const auto after = mediaTransferID(QStringLiteral("b"), QStringLiteral("media.mp4"));
        f.start(after, QStringLiteral("/m"));
        QTRY_VERIFY(f.recorder->contains(Kind::finished, after));
        QCOMPARE(f.server.requests().size(), 1);
        QCOMPARE(readFile(outside), QByteArray("keep"));
    }

    void unparsableIdentifierFailsWithoutWritingAnywhere()
    {
        Fixture f;
        f.server.setResource(QStringLiteral("/m"), {media(1000)});
        // The item part is "..", so joined to the root it would give "Downloads/../media.mp4",
        // which is the very path checked at the end.
        const auto id = QStringLiteral("..|media|media.mp4");
        f.start(id, QStringLiteral("/m"));
        QTRY_VERIFY(f.recorder->contains(Kind::failed, id));
        QVERIFY(!QFileInfo::exists(f.dir.filePath(QStringLiteral("media.mp4"))));
    }
};

ZAVELO_TEST_GUILESS_MAIN(BackgroundTransportTest)

} // namespace tst_backgroundtransport

#include "tst_backgroundtransport.moc"
