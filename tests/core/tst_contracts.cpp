/*
 * Tests the behaviour that the contract interfaces bring along themselves, and the in-memory
 * stores. The fakes implement the abstract methods and record the calls that reach them, so a test
 * can call an inherited convenience method and see what it passed on. The store tests work on real
 * objects instead and check what is answered before anything is set and after a value is set or
 * cleared. No test needs the event loop: the fakes finish at once or wait on a ManualClock that
 * the test advances.
 */
#include "core/async/ManualClock.h"
#include "core/contracts/AccountService.h"
#include "core/contracts/BackgroundActivity.h"
#include "core/contracts/DownloadService.h"
#include "core/contracts/LiveTV.h"
#include "core/contracts/MediaLibrary.h"
#include "core/contracts/MediaSegmentSource.h"
#include "core/contracts/MemoryStores.h"
#include "core/contracts/PendingReportStore.h"
#include "core/contracts/PlaybackReporter.h"
#include "core/contracts/RemuxService.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_contracts
{

using namespace zavelo;

namespace
{

struct RecordingArtwork : ArtworkSource {
    // Width and format of the calls received, in order; the ArtworkRef is not kept.
    QList<std::pair<qint64, ArtworkFormat>> asked;
    Result<QUrl> artworkURL(const ArtworkRef &, qint64 maxWidth, ArtworkFormat format) override
    {
        asked.append({maxWidth, format});
        return QUrl(QStringLiteral("https://example.invalid/picture"));
    }
};

struct RecordingReporter : PlaybackReporter {
    // Holds optionals so that a stop reported without a play session, an entry of nullopt, differs
    // from no stop at all, an empty list.
    QList<std::optional<QString>> stopSessions;
    Task<Result<void>> reportStart(QString, QString, Duration, std::optional<QString>) override
    {
        co_return Result<void>();
    }
    Task<Result<void>> reportProgress(QString, QString, Duration, std::optional<QString>) override
    {
        co_return Result<void>();
    }
    Task<Result<void>> reportPause(QString, QString, Duration, std::optional<QString>) override
    {
        co_return Result<void>();
    }
    Task<Result<void>> reportStopped(QString, QString, Duration, std::optional<QString> playSessionID) override
    {
        stopSessions.append(playSessionID);
        co_return Result<void>();
    }
    Result<QUrl> streamURL(const QString &) override
    {
        // The error converts to a failed Result. The tests here do not ask for a stream.
        return ZaveloError::unauthorized();
    }
};

/// Removal takes a while, so the test can see that the default removes one item after another.
struct SlowRemovals : DownloadService {
    // Held by reference, so the clock must outlive the service; the test declares it first for
    // that reason to hold.
    ManualClock &clock;
    QList<QString> started;
    QList<QString> finished;
    explicit SlowRemovals(ManualClock &clock)
        : clock(clock)
    {
    }
    QList<DownloadRecord> records() const override
    {
        return {};
    }
    std::optional<DownloadState> state(const QString &) const override
    {
        return std::nullopt;
    }
    std::optional<QUrl> fileURL(const QString &) const override
    {
        return std::nullopt;
    }
    std::optional<QUrl> pictureURL(const QString &, ArtworkKind) const override
    {
        return std::nullopt;
    }
    Task<Result<void>> download(Item) override
    {
        co_return Result<void>();
    }
    Task<QList<DownloadStartFailure>> downloadItems(QList<Item>) override
    {
        co_return QList<DownloadStartFailure>{};
    }
    Task<> remove(QString itemID) override
    {
        // Noted before the sleep, while `finished` is filled after it. An item in the first list
        // but not in the second is a removal under way.
        started.append(itemID);
        co_await clock.sleep(Duration::seconds(1));
        finished.append(itemID);
    }
    Task<> removeAll() override
    {
        // The co_return makes this a coroutine; without it the body would have to build and return
        // a Task by other means.
        co_return;
    }
    Task<> setAllowsCellular(bool) override
    {
        co_return;
    }
    void networkChanged(DownloadNetwork) override
    {
    }
    Task<> pump() override
    {
        co_return;
    }
    void updateUserData(const QString &, const UserData &) override
    {
    }
    void updateSegments(const QString &, const QList<MediaSegment> &) override
    {
    }
    AsyncStream<DownloadChange> updates() override
    {
        return m_updates.stream();
    }
    std::optional<StorageError> storageProblem() const override
    {
        return std::nullopt;
    }
    AsyncStream<DownloadChange>::Continuation m_updates;
};

} // namespace

class ContractsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void originalArtworkAsksForTheOriginalFormat()
    {
        RecordingArtwork source;
        QVERIFY(source.originalArtworkURL(ArtworkRef{QStringLiteral("i")}, 300).ok());
        QCOMPARE(source.asked.size(), 1);
        QCOMPARE(source.asked.first().first, 300);
        // The caller named only a width, so the format seen here comes from originalArtworkURL
        // itself.
        QVERIFY(source.asked.first().second == ArtworkFormat::original);
    }

    void stopOutsideSessionSendsNoPlaySession()
    {
        RecordingReporter reporter;
        const auto task = reporter.reportStoppedOutsideSession(QStringLiteral("i"), QStringLiteral("s"), {});
        // The fake's reportStopped never suspends, so the whole call has to be over without an
        // event loop.
        QVERIFY(task.isFinished());
        QCOMPARE(reporter.stopSessions, (QList<std::optional<QString>>{std::nullopt}));
    }

    void defaultRemovalIsSequential()
    {
        ManualClock clock;
        SlowRemovals service(clock);
        const auto removal = service.removeItems({QStringLiteral("a"), QStringLiteral("b")});
        // The removal has run up to its first sleep: "a" is begun, and "b" must not be until "a"
        // is done.
        QCOMPARE(service.started, QList<QString>{QStringLiteral("a")});
        // At 1 s "a" wakes and finishes, and "b" begins within the same advance, due at 2 s. The
        // second advance then ends the removal.
        clock.advance(Duration::seconds(1));
        QCOMPARE(service.finished, QList<QString>{QStringLiteral("a")});
        QCOMPARE(service.started, (QList<QString>{QStringLiteral("a"), QStringLiteral("b")}));
        clock.advance(Duration::seconds(1));
        QVERIFY(removal.isFinished());
    }

    void memoryVisibilityDefaults()
    {
        MemoryLibraryVisibilityStore store;
        // With nothing stored, isVisible answers the fallback it is given, while isOnHome takes no
        // fallback and answers true.
        QCOMPARE(store.isVisible(QStringLiteral("L"), false), false);
        QCOMPARE(store.isVisible(QStringLiteral("L"), true), true);
        QCOMPARE(store.isOnHome(QStringLiteral("L")), true);
        // The setters take the value first and the library second, the reverse of isVisible.
        store.setOnHome(false, QStringLiteral("L"));
        QCOMPARE(store.isOnHome(QStringLiteral("L")), false);
        store.setVisible(false, QStringLiteral("L"));
        // The stored false wins over the fallback of true.
        QCOMPARE(store.isVisible(QStringLiteral("L"), true), false);
    }

    void memoryOrderClearsWithAbsent()
    {
        MemoryLibraryOrderStore store(std::nullopt, std::nullopt);
        QCOMPARE(store.sidebarOrder(), std::nullopt);
        store.setSidebarOrder(QList<QString>{QStringLiteral("b"), QStringLiteral("a")});
        QCOMPARE(store.sidebarOrder(), (QList<QString>{QStringLiteral("b"), QStringLiteral("a")}));
        // The two orders are kept apart: setting the sidebar's leaves the home order absent.
        QCOMPARE(store.homeOrder(), std::nullopt);
        // Storing nullopt takes the order back to absent, which is not the same as an empty list.
        store.setSidebarOrder(std::nullopt);
        QCOMPARE(store.sidebarOrder(), std::nullopt);
    }
};

ZAVELO_TEST_GUILESS_MAIN(ContractsTest)

} // namespace tst_contracts

#include "tst_contracts.moc"
