/*
 * Tests how the download service queues, limits, settles and removes transfers, with no network
 * and no real server. Each test builds a Fixture, which owns a temporary folder, a recording
 * transport, a scripted planner and a Downloader wired to them. A title passes from the planner to
 * the Downloader's records and then, when there is room, to the transport; the test plays the
 * other side by sending transport events back. Checks then read the Downloader's records, the
 * transport's log of starts and the files on disk. Work that the service defers needs a waiting
 * check, since the coroutines advance through the event loop.
 */
#include "downloads/Downloader.h"
#include "downloads/TransferTarget.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace tst_downloaderrules
{

using namespace zavelo;

namespace
{

/// The transport as the download service sees it: starts and cancels are recorded, events are sent by the test.
class FakeTransport : public DownloadTransport
{
public:
    AsyncStream<TransportEvent> events() override
    {
        // The stream belongs to the current continuation, so a test that replaces the continuation
        // before building another Downloader gives that one a stream of its own.
        return continuation.stream();
    }
    Task<> start(QString transferID, QUrl url) override
    {
        started.append({transferID, url});
        co_return;
    }
    Task<> cancel(QList<QString> itemIDs) override
    {
        cancelled.append(itemIDs);
        co_return;
    }
    Task<QSet<QString>> activeTransferIDs() override
    {
        co_return active;
    }
    Task<> setAllowsCellular(bool allowed) override
    {
        cellular = allowed;
        co_return;
    }

    // Keeps the order of the starts and any repeats: tests compare the order and count how often
    // one transfer was begun.
    QStringList startedIDs() const
    {
        QStringList ids;
        for (const auto &[id, url] : started)
            ids.append(id);
        return ids;
    }

    AsyncStream<TransportEvent>::Continuation continuation;
    QList<std::pair<QString, QUrl>> started;
    QList<QString> cancelled;
    QSet<QString> active;
    // Stays empty until the service passes the setting on, so a test can tell "told false" from
    // "never told".
    std::optional<bool> cellular;
};

/// Plans that wait until the test lets them through, to play a slow server.
class ScriptedPlanner : public DownloadPlanner
{
public:
    Task<Result<DownloadPlan>> plan(Item item) override
    {
        // The work is in a static coroutine that takes the item by value: its frame then owns the
        // item for as long as the plan waits at a gate.
        return planned(this, std::move(item));
    }
    Task<Result<QUrl>> mediaURL(QString itemID, QString sourceID) override
    {
        Q_UNUSED(sourceID);
        co_return QUrl(QStringLiteral("http://server/media/") + itemID);
    }

    // Scripts a successful plan whose source id equals the item id. An earlier answer for the same
    // id is replaced, so adding a title twice is harmless.
    void add(const Item &item, QList<DownloadPlan::Picture> pictures = {})
    {
        DownloadPlan plan;
        plan.item = item;
        plan.source.id = item.id;
        plan.pictures = std::move(pictures);
        answers.insert_or_assign(item.id, plan);
    }
    void hold(const QString &itemID)
    {
        // The lookup creates the gate, and its mere presence makes a plan for this id wait. Call
        // this before the download is asked for, or the plan runs straight through.
        gates[itemID];
    }
    void release(const QString &itemID)
    {
        // Needs an earlier hold for the same id; without one, at() throws. The value sent is
        // ignored, as its arrival is what opens the gate.
        gates.at(itemID).yield(true);
    }

    std::map<QString, Result<DownloadPlan>> answers;
    std::map<QString, AsyncStream<bool>::Continuation> gates;
    int running = 0;
    int mostRunning = 0;

private:
    static Task<Result<DownloadPlan>> planned(ScriptedPlanner *self, Item item)
    {
        // Counted before the gate, so that plans still waiting there are included. That is what
        // lets a test see how many plans the service keeps open at once.
        ++self->running;
        self->mostRunning = std::max(self->mostRunning, self->running);
        const auto gate = self->gates.find(item.id);
        if (gate != self->gates.end()) {
            const auto stream = gate->second.stream();
            const auto opened = co_await stream.next();
            Q_UNUSED(opened);
        }
        --self->running;
        // Looked up only after the gate, so an answer changed while the plan waits still takes
        // effect. An id that was never added gets the unreachable error.
        const auto answer = self->answers.find(item.id);
        if (answer == self->answers.end())
            co_return ZaveloError::unreachable();
        co_return answer->second;
    }
};

Item movie(const QString &id)
{
    return Item{.id = id, .kind = ItemKind::movie, .name = id};
}

// Both parameters are taken by value, so the coroutine's frame keeps the stream and the counter
// alive while it waits. The loop ends when the stream has no more values.
Task<> countNotices(AsyncStream<DownloadChange> updates, std::shared_ptr<int> count)
{
    for (;;) {
        const auto notice = co_await updates.next();
        if (!notice)
            co_return;
        ++*count;
    }
}

// Member order matters: members are destroyed in reverse, so the Downloader goes before the
// planner, transport and folder it works with. The callbacks capture this, so a Fixture must stay
// where it was built.
struct Fixture {
    QTemporaryDir dir;
    FakeTransport transport;
    ScriptedPlanner planner;
    std::unique_ptr<Downloader> downloader;
    qint64 session = 1;
    int unauthorizedCalls = 0;
    std::shared_ptr<int> notices = std::make_shared<int>(0);
    std::optional<Task<>> counting;

    /// Over a store holding `stored`, with `active` transfers still running in the sessions.
    explicit Fixture(const QList<DownloadRecord> &stored = {}, QSet<QString> active = {})
    {
        // Must be set before the Downloader exists, because its reconciliation at launch compares
        // the stored records with the transfers still running.
        transport.active = std::move(active);
        if (!stored.isEmpty())
            QVERIFY(!DownloadIndex(dir.path()).save(stored));
        downloader = std::make_unique<Downloader>(DownloadIndex(dir.path()), transport, planner, nullptr);
        // Reads the member at each call, so a test can play a new sign-in just by raising session.
        downloader->currentSession = [this] {
            return session;
        };
        downloader->onUnauthorized = [this] {
            ++unauthorizedCalls;
        };
        const auto reconciled = downloader->reconciled();
        // Tests begin from a settled store: without this wait, launch reconciliation could still
        // be changing records while a test sends its first events.
        QTRY_VERIFY(reconciled.isFinished());
        counting = countNotices(downloader->updates(), notices);
    }
    ~Fixture()
    {
        counting->cancel();
    }
    /// Plans and queues a title; the pump hands it to the transport when there is room.
    void start(const QString &id)
    {
        // The answer has to be in place first, otherwise the planner replies with unreachable and
        // the start fails.
        planner.add(movie(id));
        const auto started = downloader->download(movie(id));
        // Waits for the planning and queueing only. With two media transfers already running, the
        // title stays queued when this returns.
        QTRY_VERIFY(started.isFinished());
        QVERIFY(started.result());
    }
    void send(const TransportEvent &event)
    {
        transport.continuation.yield(event);
        // Lets the service handle the event before returning, so many tests can check the
        // resulting state at once. Follow-up starts may come later and are checked with QTRY.
        QCoreApplication::processEvents();
    }
    static QString media(const QString &id)
    {
        return mediaTransferID(id, QStringLiteral("media.mp4"));
    }
};

// started tells a record already handed to the transport from one that only waited in the queue;
// both can be in the queued state. The file name matches Fixture::media, so events and active ids
// built there refer to this record.
DownloadRecord storedRecord(const QString &id, DownloadState state, std::optional<bool> started = true)
{
    DownloadRecord record;
    record.item = movie(id);
    record.source.id = id;
    record.fileName = QStringLiteral("media.mp4");
    record.state = state;
    record.transferStarted = started;
    return record;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for its
// namesake. As the class is declared in a .cpp file, its moc output has to be included at the end.
class DownloaderRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void twoMediaTransfersAtOnceInStoredOrder()
    {
        Fixture f;
        for (const auto &id : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")})
            f.start(id);
        // The third title is planned and recorded too, but gets no transfer until one of the first
        // two ends.
        QCOMPARE(f.transport.startedIDs(),
                 (QStringList{Fixture::media(QStringLiteral("a")), Fixture::media(QStringLiteral("b"))}));
        f.send(TransportEvent::finished(Fixture::media(QStringLiteral("a")), 10));
        QTRY_COMPARE(f.transport.started.size(), 3);
        QCOMPARE(f.transport.started.last().first, Fixture::media(QStringLiteral("c")));
    }

    void progressNoticesRiseByAHundredth()
    {
        Fixture f;
        f.start(QStringLiteral("a"));
        const auto id = Fixture::media(QStringLiteral("a"));
        // Taken after the start, so notices from planning and queueing are left out of the
        // difference.
        const auto before = *f.notices;
        // Of 1000 bytes these are 0, 0.005, 0.009 and 0.012. The first leaves the queued state and
        // gives a notice, 5 and 9 have risen by less than 0.01 and stay silent, and 12 passes the
        // step: two notices.
        for (const qint64 written : {0, 5, 9, 12})
            f.send(TransportEvent::progress(id, written, 1000));
        QCOMPARE(*f.notices - before, 2);
        QCOMPARE(f.downloader->state(QStringLiteral("a")), DownloadState::downloading(0.012));
    }

    void startedTransferShowsWaitingWhileTheNetworkDoesNotAllowIt()
    {
        Fixture f;
        f.start(QStringLiteral("a"));
        f.send(TransportEvent::progress(Fixture::media(QStringLiteral("a")), 400, 1000));

        // Cellular is still allowed here, so the change of network alone must not alter what is
        // shown.
        f.downloader->networkChanged(DownloadNetwork::cellularOnly);
        QCOMPARE(f.downloader->state(QStringLiteral("a")), DownloadState::downloading(0.4));
        auto cellular = f.downloader->setAllowsCellular(false);
        QTRY_VERIFY(cellular.isFinished());
        QCOMPARE(f.transport.cellular, std::optional(false));
        const auto shown = f.downloader->records().value(0);
        QCOMPARE(shown.state, DownloadState::waitingForWiFi());
        // The 400 of 1000 bytes are kept beside the waiting state, which has no progress of its
        // own, so that the title can return to 0.4 once cellular is allowed again.
        QCOMPARE(shown.retainedProgress, std::optional(0.4));

        cellular = f.downloader->setAllowsCellular(true);
        QTRY_VERIFY(cellular.isFinished());
        QCOMPARE(f.downloader->state(QStringLiteral("a")), DownloadState::downloading(0.4));
        // With no network at all, the title waits even though cellular is allowed.
        f.downloader->networkChanged(DownloadNetwork::none);
        QCOMPARE(f.downloader->state(QStringLiteral("a")), DownloadState::waitingForWiFi());
    }

    void rejectionCountsOnlyForTheCurrentSignIn_data()
    {
        QTest::addColumn<bool>("signedOutMeanwhile");
        QTest::newRow("same sign-in") << false;
        QTest::newRow("earlier sign-in") << true;
    }

    void rejectionCountsOnlyForTheCurrentSignIn()
    {
        QFETCH(bool, signedOutMeanwhile);
        Fixture f;
        for (const auto &id : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")})
            f.start(id);
        // Raised after the starts, so the rejection below concerns a transfer begun under session
        // 1 while the current one is 2.
        if (signedOutMeanwhile)
            ++f.session;
        f.send(TransportEvent::unauthorized(Fixture::media(QStringLiteral("a"))));
        // The title fails in both rows; only the sign-out callback and the next start depend on
        // the session.
        QCOMPARE(f.downloader->state(QStringLiteral("a")), DownloadState::failed());
        QCOMPARE(f.unauthorizedCalls, signedOutMeanwhile ? 0 : 1);
        // The end of the session's events is handled only once the pump has run, and before the progress sent
        // after it: any start the failure made room for has been made by the time that progress shows.
        f.send(TransportEvent::eventsFinished(QStringLiteral("session"), 1));
        f.send(TransportEvent::progress(Fixture::media(QStringLiteral("b")), 500, 1000));
        QTRY_COMPARE(f.downloader->state(QStringLiteral("b")), DownloadState::downloading(0.5));
        // Only an ordinary failure makes room for the next title.
        QCOMPARE(f.transport.started.size(), signedOutMeanwhile ? 3 : 2);
    }

    void removalWhilePlanningLeavesNoRecord()
    {
        Fixture f;
        f.planner.add(movie(QStringLiteral("a")));
        f.planner.hold(QStringLiteral("a"));
        const auto started = f.downloader->download(movie(QStringLiteral("a")));
        // Comes while the plan is held at its gate. The removal has to finish without waiting for
        // the plan, which is why the next check does not wait.
        const auto removed = f.downloader->remove(QStringLiteral("a"));
        QVERIFY(removed.isFinished());
        f.planner.release(QStringLiteral("a"));
        QTRY_VERIFY(started.isFinished());
        // A removal during planning is no error for the caller: the download reports success, yet
        // leaves neither record nor folder.
        QVERIFY(started.result());
        QVERIFY(f.downloader->records().isEmpty());
        QVERIFY(!QFileInfo::exists(f.dir.filePath(QStringLiteral("a"))));
    }

    void batchPlansFourAtOnceAndKeepsTheInputOrder()
    {
        Fixture f;
        QList<Item> items;
        for (int i = 0; i < 6; ++i) {
            items.append(movie(QStringLiteral("i%1").arg(i)));
            f.planner.add(items.last());
            f.planner.hold(items.last().id);
        }
        // Replaces the good answer for the third title, to show that one failure is reported
        // without stopping the rest.
        f.planner.answers.insert_or_assign(QStringLiteral("i2"),
                                           ZaveloError::unplayable(Reason::container(QStringLiteral("avi"))));
        const auto batch = f.downloader->downloadItems(items);
        // The gates of all six are shut, so i0 to i3 have entered the planner and i4 and i5 must
        // wait for a place.
        QCOMPARE(f.planner.running, 4);
        // For 5 and 4 this only confirms that nothing more starts. Then i3, i2, i1 and i0 are
        // released in that order, so plans finish in reverse and the record order checked below
        // cannot come from the order of completion.
        for (int i = 5; i >= 0; --i) {
            if (i < 4)
                f.planner.release(items[i].id);
            else
                QTRY_COMPARE(f.planner.running, 4);
        }
        f.planner.release(items[4].id);
        f.planner.release(items[5].id);
        QTRY_VERIFY(batch.isFinished());
        QCOMPARE(f.planner.mostRunning, 4);
        const QList expected{
            DownloadStartFailure{items[2], ZaveloError::unplayable(Reason::container(QStringLiteral("avi")))}};
        QCOMPARE(batch.result(), expected);
        QStringList order;
        for (const auto &record : f.downloader->records())
            order.append(record.item.id);
        QCOMPARE(order,
                 (QStringList{QStringLiteral("i0"),
                              QStringLiteral("i1"),
                              QStringLiteral("i3"),
                              QStringLiteral("i4"),
                              QStringLiteral("i5")}));
    }

    void batchStopsAtARejectedSignIn()
    {
        Fixture f;
        QList<Item> items;
        for (int i = 0; i < 3; ++i) {
            items.append(movie(QStringLiteral("i%1").arg(i)));
            f.planner.add(items.last());
            f.planner.hold(items.last().id);
        }
        f.planner.answers.insert_or_assign(QStringLiteral("i1"), ZaveloError::unauthorized());
        const auto batch = f.downloader->downloadItems(items);
        // Only i1 is let through. The batch must finish although i0 and i2 are still held, and
        // report the rejected title alone.
        f.planner.release(QStringLiteral("i1"));
        QTRY_VERIFY(batch.isFinished());
        const QList expected{DownloadStartFailure{items[1], ZaveloError::unauthorized()}};
        QCOMPARE(batch.result(), expected);
        QVERIFY(f.downloader->records().isEmpty());
    }

    void pictureThatIsNotAnImageIsFetchedOnceMore()
    {
        Fixture f;
        const QUrl url(QStringLiteral("http://server/art/a-primary"));
        f.planner.add(movie(QStringLiteral("a")), {{QStringLiteral("a"), ArtworkKind::primary, url}});
        const auto started = f.downloader->download(movie(QStringLiteral("a")));
        QTRY_VERIFY(started.isFinished());
        // Built from the downloading title, the picture's owner and its kind. Here title and owner
        // are both "a"; for a shared picture they differ.
        const auto picture = transferID(QStringLiteral("a"), QStringLiteral("a"), ArtworkKind::primary);
        QCOMPARE(f.transport.startedIDs().count(picture), 1);
        const auto file = f.dir.filePath(QStringLiteral("a/a-primary.img"));
        for (int attempt = 0; attempt < 2; ++attempt) {
            QFile written(file);
            // QFile creates no folders, so this open also relies on the service having made the
            // title's folder by now.
            QVERIFY(written.open(QIODevice::WriteOnly));
            written.write("<html>not a picture</html>");
            written.close();
            // The file must be on disk before this event, as its content is judged on arrival. 26
            // is the length of the HTML text written above.
            f.send(TransportEvent::finished(picture, 26));
            QVERIFY(!QFileInfo::exists(file));
        }
        // The first bad file led to one more fetch, the second to none: two starts in all, and no
        // picture to show.
        QCOMPARE(f.transport.startedIDs().count(picture), 2);
        QVERIFY(!f.downloader->pictureURL(QStringLiteral("a"), ArtworkKind::primary));
    }

    void sharedPictureIsFetchedOnceAndSurvivesTheRemovalOfItsHolder()
    {
        Fixture f;
        const auto key = artworkKey(QStringLiteral("show"), ArtworkKind::primary);
        const DownloadPlan::Picture poster{QStringLiteral("show"),
                                           ArtworkKind::primary,
                                           QUrl(QStringLiteral("http://server/art"))};
        f.planner.add(movie(QStringLiteral("e1")), {poster});
        auto started = f.downloader->download(movie(QStringLiteral("e1")));
        QTRY_VERIFY(started.isFinished());
        const auto picture = transferID(QStringLiteral("e1"), QStringLiteral("show"), ArtworkKind::primary);
        QFile file(f.dir.filePath(QStringLiteral("e1/") + key + QStringLiteral(".img")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Ten bytes that the service accepts as an image, unlike the HTML in the test above; the
        // event below reports the same size.
        file.write(QByteArray::fromHex("ffd8ffe000104a464946"));
        file.close();
        f.send(TransportEvent::finished(picture, 10));

        f.planner.add(movie(QStringLiteral("e2")), {poster});
        started = f.downloader->download(movie(QStringLiteral("e2")));
        QTRY_VERIFY(started.isFinished());
        // The second title names the same poster but starts no picture transfer: the one in the
        // log still belongs to e1.
        QCOMPARE(f.transport.startedIDs().filter(QStringLiteral("|art|")), QStringList{picture});

        const auto removed = f.downloader->remove(QStringLiteral("e1"));
        QTRY_VERIFY(removed.isFinished());
        QVERIFY(!QFileInfo::exists(f.dir.filePath(QStringLiteral("e1"))));
        // The lookup goes by the picture's owner, not by title, so after e1 and its folder are
        // gone it must lead to the file under e2, with no second fetch.
        const auto kept = f.downloader->pictureURL(QStringLiteral("show"), ArtworkKind::primary);
        QVERIFY(kept);
        QCOMPARE(kept->toLocalFile(), f.dir.filePath(QStringLiteral("e2/") + key + QStringLiteral(".img")));
        QCOMPARE(f.transport.startedIDs().filter(QStringLiteral("|art|")).size(), 1);
    }

    void launchSettlesTransfersThatEndedWhileAway()
    {
        // Four cases: a transfer whose file arrived, one that vanished, one still running, and one
        // never handed to the transport.
        Fixture f({storedRecord(QStringLiteral("done"), DownloadState::downloading(0.5)),
                   storedRecord(QStringLiteral("lost"), DownloadState::downloading(0.5)),
                   storedRecord(QStringLiteral("alive"), DownloadState::queued()),
                   storedRecord(QStringLiteral("never"), DownloadState::queued(), false)},
                  {Fixture::media(QStringLiteral("alive"))});
        // A file that arrived while the process was away, found at the next launch.
        f.downloader.reset();
        QDir().mkpath(f.dir.filePath(QStringLiteral("done")));
        QFile media(f.dir.filePath(QStringLiteral("done/media.mp4")));
        QVERIFY(media.open(QIODevice::WriteOnly));
        media.write("12345");
        media.close();
        // Makes sure no file is left for this title, so that neither a file nor a running transfer
        // accounts for it.
        DownloadIndex(f.dir.path()).removeItemFolder(QStringLiteral("lost"));
        // Building the Fixture was already a launch, which may have settled these records, so the
        // starting state is written again for the launch under test.
        QVERIFY(!DownloadIndex(f.dir.path())
                     .save({storedRecord(QStringLiteral("done"), DownloadState::downloading(0.5)),
                            storedRecord(QStringLiteral("lost"), DownloadState::downloading(0.5)),
                            storedRecord(QStringLiteral("alive"), DownloadState::queued()),
                            storedRecord(QStringLiteral("never"), DownloadState::queued(), false)}));
        // Drops the starts made by the first launch, so the last check sees only those of the
        // second.
        f.transport.started.clear();
        // A relaunch comes with a new event stream; the old one ends.
        f.transport.continuation = AsyncStream<TransportEvent>::Continuation();
        f.downloader = std::make_unique<Downloader>(DownloadIndex(f.dir.path()), f.transport, f.planner, nullptr);
        const auto reconciled = f.downloader->reconciled();
        QTRY_VERIFY(reconciled.isFinished());
        QCOMPARE(f.downloader->state(QStringLiteral("done")), DownloadState::downloaded());
        // "done" was stored first, so it is record 0; its size comes from the five bytes found on
        // disk.
        QCOMPARE(f.downloader->records().value(0).byteSize, 5);
        QCOMPARE(f.downloader->state(QStringLiteral("lost")), DownloadState::failed());
        QCOMPARE(f.downloader->state(QStringLiteral("alive")), DownloadState::queued());
        // "alive" still runs; "never" was queued and is the one the pump starts beside it.
        QTRY_COMPARE(f.transport.startedIDs(), QStringList{Fixture::media(QStringLiteral("never"))});
    }
};

ZAVELO_TEST_GUILESS_MAIN(DownloaderRulesTest)

} // namespace tst_downloaderrules

#include "tst_downloaderrules.moc"
