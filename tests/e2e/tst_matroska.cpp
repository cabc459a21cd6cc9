// A film whose file is Matroska with H.264 and AAC, as most libraries hold them: it streams from the server as its
// file, downloads, plays from the device while the server is away, and its viewing reaches the server once it is
// back.

#include "tests/e2e/support/AppHarness.h"
#include "tests/e2e/support/FreePort.h"
#include "tests/e2e/support/MediaControls.h"
#include "tests/e2e/support/ServerRecords.h"
#include "tests/fakeserver/FakeCatalog.h"
#include "tests/fakeserver/FakeJellyfinServer.h"
#include "tests/playback/support/TestMedia.h"
#include "tests/support/TestMain.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace tst_matroska
{

using namespace zavelo;
using namespace Qt::StringLiterals;

namespace
{

const QString userName = u"anna"_s;

qsizetype timesAsked(const FakeJellyfinServer &server, const QString &path)
{
    const auto requests = server.requests();
    return std::count_if(requests.begin(), requests.end(), [&](const RecordedRequest &request) {
        return request.path.compare(path, Qt::CaseInsensitive) == 0;
    });
}

qsizetype stoppedReportsOf(const FakeJellyfinServer &server, const QString &itemID)
{
    const auto reports = server.playbackReports();
    return std::count_if(reports.begin(), reports.end(), [&](const PlaybackReport &report) {
        return report.endpoint == u"/Sessions/Playing/Stopped"_s
            && report.body.value(u"ItemId"_s).toString().compare(itemID, Qt::CaseInsensitive) == 0;
    });
}

/// The size of the downloaded media file of the item under the program's data; -1 while there is none.
qint64 downloadedSize(const AppHarness &app, const QString &itemID)
{
    QDirIterator files(app.dataFolder(), {u"media.*"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo file(files.next());
        if (file.dir().dirName() == itemID)
            return file.size();
    }
    return -1;
}

} // namespace

class MatroskaTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aMatroskaFilmStreamsDownloadsAndPlaysOffline();
};

void MatroskaTest::aMatroskaFilmStreamsDownloadsAndPlaysOffline()
{
    test::TestMedia media;
    QVERIFY(media.make());
    QFile film(media.matroska());
    QVERIFY(film.open(QIODevice::ReadOnly));
    const QByteArray file = film.readAll();

    const auto port = freePort();
    FakeJellyfinServer server;
    server.addUser({userName, u"secret"_s, {}, std::nullopt});
    // The catalog describes Arrival as Matroska with H.264 and AAC; the test film is that file.
    server.setFilm(catalogid::arrival, file, "video/x-matroska");
    const QString filePath = u"/Videos/%1/stream"_s.arg(catalogid::arrival);
    QVERIFY(server.listen(port));
    AppHarness app;
    app.seedServer(server.url(), userName, u"Fake Jellyfin"_s);
    QVERIFY(app.seedToken(server.issueToken(userName)));
    QVERIFY(app.start());
    QVERIFY2(app.waitForTitle(u"Home"_s), qPrintable(app.windowTitle()));
    QVERIFY(app.waitForFirstScreen());

    QVERIFY2(app.clickUntilTitled(74, 190, u"Movies"_s), qPrintable(app.windowTitle()));
    QVERIFY(app.waitForStill());
    QVERIFY2(app.clickUntilTitled(333, 260, u"Arrival"_s), qPrintable(app.windowTitle()));
    QVERIFY(app.waitForStill());
    app.screenshot(u"e2e_matroska"_s, u"title"_s);

    // The player takes the file as it is: it is streamed as it lies on the server, with no stream made for it.
    app.click(502, 487);
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     return reportsTo(server, u"/Sessions/Playing"_s) == 1;
                 },
                 30'000),
             qPrintable(app.errors()));
    // The player may come back to the file for another range.
    const auto streamReads = timesAsked(server, filePath);
    QVERIFY(streamReads >= 1);
    const auto requests = server.requests();
    const auto streamed = std::find_if(requests.begin(), requests.end(), [&](const RecordedRequest &request) {
        return request.path.compare(filePath, Qt::CaseInsensitive) == 0;
    });
    QCOMPARE(streamed->queryItem(u"static"_s), std::optional(u"true"_s));
    QCOMPARE(timesAsked(server, u"/Items/%1/PlaybackInfo"_s.arg(catalogid::arrival)), 0);
    app.screenshot(u"e2e_matroska"_s, u"streaming"_s);
    app.key(u"ctrl+bracketleft"_s);
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     return stoppedReportsOf(server, catalogid::arrival) == 1;
                 },
                 30'000),
             qPrintable(app.errors()));
    QVERIFY2(app.waitForTitle(u"Arrival"_s), qPrintable(app.windowTitle()));
    QVERIFY(app.waitForStill());

    // Download is offered and takes the file whole, under the name of its kind.
    app.click(670, 487);
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     return downloadedSize(app, catalogid::arrival) == file.size();
                 },
                 30'000),
             qPrintable(app.errors()));
    QCOMPARE(timesAsked(server, filePath), streamReads + 1);
    QDirIterator kept(app.dataFolder(), {u"media.mkv"_s}, QDir::Files, QDirIterator::Subdirectories);
    QVERIFY(kept.hasNext());
    QVERIFY(app.waitForStill());
    app.screenshot(u"e2e_matroska"_s, u"downloaded"_s);
    QVERIFY2(app.quit() == AppHarness::cleanExit, qPrintable(app.errors()));

    // The server goes; the program starts on what the device holds and plays the film from its file.
    server.close();
    QVERIFY(app.start());
    QVERIFY2(app.waitForTitle(u"Downloads"_s), qPrintable(app.windowTitle()));
    QVERIFY(app.waitForStill());
    QVERIFY2(app.clickUntilTitled(396, 379, u"Arrival"_s), qPrintable(app.windowTitle()));
    QVERIFY(app.waitForStill());
    app.click(262, 486);
    // The desktop's media controls show the film once the player plays it.
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     const auto player = mediaPlayerOf(app.processId());
                     return !player.isEmpty()
                         && mediaPlayerProperty(player, u"PlaybackStatus"_s) == QVariant(u"Playing"_s);
                 },
                 30'000),
             qPrintable(app.errors()));
    app.screenshot(u"e2e_matroska"_s, u"playing-offline"_s);
    app.key(u"ctrl+bracketleft"_s);
    QVERIFY2(app.waitForTitle(u"Arrival"_s), qPrintable(app.windowTitle()));

    // The server is back: "Try Again" reaches it, and the viewing made away from it is reported.
    QVERIFY2(app.clickUntilTitled(29, 53, u"Downloads"_s), qPrintable(app.windowTitle()));
    QVERIFY(app.waitForStill());
    QVERIFY(server.listen(port));
    QVERIFY2(app.clickUntilTitled(1056, 200, u"Home"_s), qPrintable(app.windowTitle()));
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     return stoppedReportsOf(server, catalogid::arrival) == 2;
                 },
                 30'000),
             qPrintable(app.errors()));
    QVERIFY(app.waitForStill());
    app.screenshot(u"e2e_matroska"_s, u"reported"_s);
    QVERIFY2(app.quit() == AppHarness::cleanExit, qPrintable(app.errors()));
}

ZAVELO_TEST_MAIN(MatroskaTest)

} // namespace tst_matroska

#include "tst_matroska.moc"
