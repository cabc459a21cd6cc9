/*
 * Runs the downloads model over the real downloader and background transport, which fetch from a
 * local media server into a temporary folder. A request goes from the model to the downloader and
 * its transport, and progress, completion or failure comes back as changes to the model's records.
 * One test follows a download to its end and rebuilds the engine over the same folder, the other
 * makes the disk refuse the transfer. As the work is asynchronous, results are polled with
 * timeouts.
 */
#include "downloads/BackgroundTransport.h"
#include "downloads/Downloader.h"
#include "screens/downloads/model/DownloadsModel.h"
#include "tests/downloads/support/FakePlanner.h"
#include "tests/fakeserver/MediaServer.h"
#include "tests/screens/downloads/support/Records.h"
#include "tests/support/TestMain.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>

namespace tst_downloadsengine
{

using namespace zavelo;

namespace
{

// Fills the buffer with a fixed pattern that repeats every 251 bytes: index 1 gives 7, and index
// 36 gives 252 % 251 = 1.
QByteArray media(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(i * 7 % 251);
    return bytes;
}

/// The real download engine over a temporary folder and the media server, with the model on top; `relaunch`
/// builds all three again over the same folder.
struct Fixture {
    // Members are destroyed in reverse order, so the folder, server, planner and network manager
    // outlast the three engine objects. The planner takes the server by reference and has to be
    // declared after it.
    QTemporaryDir dir;
    MediaServer server;
    FakePlanner planner{server};
    QNetworkAccessManager network;
    std::unique_ptr<BackgroundTransport> transport;
    std::unique_ptr<Downloader> downloader;
    std::unique_ptr<DownloadsModel> model;

    Fixture()
    {
        server.setToken(planner.token);
        QVERIFY(server.listen());
        relaunch();
    }
    ~Fixture()
    {
        // The model refers to the downloader, and the downloader to the transport, so each must go
        // before the object it uses.
        model.reset();
        downloader.reset();
        transport.reset();
    }
    QString root() const
    {
        return dir.filePath(QStringLiteral("Downloads"));
    }
    QString stateFolder() const
    {
        return dir.filePath(QStringLiteral("state"));
    }
    void relaunch()
    {
        model.reset();
        downloader.reset();
        transport.reset();
        // The callback adds the token to a stored URL when the transport asks for it: a query
        // `a=1` becomes `a=1&ApiKey=` plus the token. It captures `this`, so the fixture must stay
        // where it was built.
        BackgroundTransport::Options options{root(), stateFolder(), &network, [this](const QUrl &stored) {
                                                 QUrl url = stored;
                                                 url.setQuery(stored.query() + QStringLiteral("&ApiKey=")
                                                              + planner.token);
                                                 return url;
                                             }};
        transport = std::make_unique<BackgroundTransport>(std::move(options));
        downloader = std::make_unique<Downloader>(DownloadIndex(root()), *transport, planner, nullptr);
        // The model reads the downloader's records when it is built, so reconciling has to finish
        // first.
        const auto reconciled = downloader->reconciled();
        QTRY_VERIFY(reconciled.isFinished());
        model = std::make_unique<DownloadsModel>(*downloader, nullptr);
    }
    std::optional<ZaveloError> download(const Item &item)
    {
        const auto started = model->requestDownload(item, DownloadOffer::available());
        // The `QTRY` macros leave with a plain `return;` on failure, which a function with a
        // return value cannot contain. The lambda takes that return.
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT(started.isFinished(), 10000);
        }();
        // If the wait timed out there is no result to read, so an error stands in for it and a
        // caller's comparison with `std::nullopt` fails.
        return started.isFinished() ? started.result() : std::optional(ZaveloError::invalidCredentials());
    }
};

} // namespace

class DownloadsEngineTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aDownloadRisesToDownloadedAndOutlivesARelaunch()
    {
        Fixture f;
        const Item movie = test::movieItem(QStringLiteral("m1"));
        // 400,000 bytes at 16,000 a tick take 25 ticks, enough to spread the transfer over several
        // progress notices.
        f.server.setResource(QStringLiteral("/media/m1"), {.body = media(400'000), .bytesPerTick = 16'000});
        f.planner.addTitle(movie);
        QList<double> progress;
        QObject::connect(f.model.get(), &DownloadsModel::recordItemsChanged, [&f, &progress] {
            const auto record = f.model->record(QStringLiteral("m1"));
            if (record && record->state.kind == DownloadState::Kind::downloading)
                progress.append(record->state.progress);
        });

        // No error only means that the start was accepted. The file arrives later, hence the
        // separate wait below.
        QCOMPARE(f.download(movie), std::nullopt);
        QTRY_VERIFY_WITH_TIMEOUT(f.model->isDownloaded(QStringLiteral("m1")), 20000);
        QVERIFY2(progress.size() >= 3, qPrintable(QString::number(progress.size())));
        // Sorted still allows equal neighbours, so the next line also demands that the progress
        // really grew.
        QVERIFY(std::is_sorted(progress.begin(), progress.end()));
        QVERIFY(progress.first() < progress.last());
        QCOMPARE(f.model->statusLine(QStringLiteral("m1")), QStringLiteral("400 KB"));
        QVERIFY(!f.model->storageProblem());

        const auto before = f.model->records();
        // All three engine objects are rebuilt here, so equal records afterwards must have come
        // from what was kept in the folder.
        f.relaunch();
        QCOMPARE(f.model->records(), before);
        QCOMPARE(f.model->state(QStringLiteral("m1")), ui::DownloadRules::settled(ui::DownloadKind::Downloaded));
    }

    void aRefusingDiskIsAStorageProblemAndAFailedRecord()
    {
        Fixture f;
        // The engine is taken down before its state folder is replaced, and `relaunch` then builds
        // a new one on top of the blocking file.
        f.model.reset();
        f.downloader.reset();
        f.transport.reset();
        // The disk will not take the transfer's partial file: its folder is a file.
        QVERIFY(QDir(f.stateFolder()).removeRecursively());
        QFile blocker(f.stateFolder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        f.relaunch();
        const Item movie = test::movieItem(QStringLiteral("m1"));
        f.server.setResource(QStringLiteral("/media/m1"), {.body = media(1000)});
        f.planner.addTitle(movie);

        QCOMPARE(f.download(movie), std::nullopt);
        QTRY_COMPARE(f.model->state(QStringLiteral("m1")), ui::DownloadRules::settled(ui::DownloadKind::Failed));
        QTRY_VERIFY(f.model->storageProblem());
        // Opening a path below a regular file fails with `ENOTDIR`. Asking Qt for the system's
        // text avoids tying the test to one wording.
        QVERIFY2(f.model->storageProblem()->contains(qt_error_string(ENOTDIR)), qPrintable(*f.model->storageProblem()));
        QCOMPARE(f.model->statusLine(QStringLiteral("m1")), QStringLiteral("Download failed"));
    }
};

ZAVELO_TEST_GUILESS_MAIN(DownloadsEngineTest)

} // namespace tst_downloadsengine

#include "tst_downloadsengine.moc"
