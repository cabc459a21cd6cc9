// A film downloaded for the evening the server is away: the download started from its page, the program quit while
// the transfer was under way and started again to finish it, the server stopped, the program started on the
// downloads from the device under the banner, the film played from its file, and the server back through "Try
// Again".

#include "tests/e2e/support/AppHarness.h"
#include "tests/e2e/support/FreePort.h"
#include "tests/fakeserver/FakeCatalog.h"
#include "tests/fakeserver/FakeJellyfinServer.h"
#include "tests/playback/support/TestMedia.h"
#include "tests/support/TestMain.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace tst_offline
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

} // namespace

class OfflineTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aDownloadPlaysWhileTheServerIsAway();
};

void OfflineTest::aDownloadPlaysWhileTheServerIsAway()
{
    test::TestMedia media;
    QVERIFY(media.make());
    QFile film(media.matroska());
    QVERIFY(film.open(QIODevice::ReadOnly));

    const auto port = freePort();
    FakeJellyfinServer server;
    server.addUser({userName, u"secret"_s, {}, std::nullopt});
    // The film's original file is the test film, in a container this player takes as it is: a file that only
    // plays as a stream cannot be downloaded.
    QJsonObject arrival = *server.catalog().item(catalogid::arrival);
    QJsonArray sources = arrival.value(u"MediaSources"_s).toArray();
    for (auto source : sources) {
        QJsonObject directSource = source.toObject();
        directSource.insert(u"Container"_s, u"mp4"_s);
        source = directSource;
    }
    arrival.insert(u"MediaSources"_s, sources);
    arrival.insert(u"Container"_s, u"mp4"_s);
    server.catalog().add(arrival);
    const QString filePath = u"/Videos/%1/stream"_s.arg(catalogid::arrival);
    server.forceResponse(filePath, 200, film.readAll(), "video/x-matroska");
    QVERIFY(server.listen(port));
    AppHarness app;
    app.seedServer(server.url(), userName, u"Fake Jellyfin"_s);
    QVERIFY(app.seedToken(server.issueToken(userName)));
    QVERIFY(app.start());
    QVERIFY2(app.waitForTitle(u"Home"_s), qPrintable(app.windowTitle()));
    QVERIFY(app.waitForStill());

    // Movies, its first poster, then Download on the title's page.
    QVERIFY2(app.clickUntilTitled(74, 190, u"Movies"_s), qPrintable(app.windowTitle()));
    QVERIFY(app.waitForStill());
    QVERIFY2(app.clickUntilTitled(333, 260, u"Arrival"_s), qPrintable(app.windowTitle()));
    QVERIFY(app.waitForStill());
    // The server holds the file back: the program quits while the transfer is under way.
    server.setDelay(filePath, std::chrono::minutes(1));
    app.click(670, 487);
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     return timesAsked(server, filePath) == 1;
                 },
                 30'000),
             qPrintable(app.errors()));
    QVERIFY(app.waitForStill());
    app.screenshot(u"e2e_offline"_s, u"downloading"_s);
    QVERIFY2(app.quit() == AppHarness::cleanExit, qPrintable(app.errors()));

    // Started again, the program goes on with the transfer, and its downloads show the film.
    server.setDelay(filePath, std::chrono::milliseconds(0));
    QVERIFY(app.start());
    QVERIFY2(app.waitForTitle(u"Home"_s), qPrintable(app.windowTitle()));
    QVERIFY(app.waitForStill());
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     return timesAsked(server, filePath) == 2;
                 },
                 30'000),
             qPrintable(app.errors()));
    QVERIFY2(app.clickUntilTitled(74, 282, u"Downloads"_s), qPrintable(app.windowTitle()));
    // The film is small: it is on the device a moment after it was asked for.
    QTest::qWait(3000);
    app.screenshot(u"e2e_offline"_s, u"downloaded"_s);
    QVERIFY2(app.quit() == AppHarness::cleanExit, qPrintable(app.errors()));

    // The server goes; the program starts on what the device holds, under the banner.
    server.close();
    QVERIFY(app.start());
    QVERIFY2(app.waitForTitle(u"Downloads"_s), qPrintable(app.windowTitle()));
    QVERIFY(app.waitForStill());
    app.screenshot(u"e2e_offline"_s, u"offline"_s);

    // The film's cell opens its page from the device, whose From Start plays the file: the film that stands in for
    // it is shorter than where it was left.
    QVERIFY2(app.clickUntilTitled(396, 379, u"Arrival"_s), qPrintable(app.windowTitle()));
    QVERIFY(app.waitForStill());
    app.screenshot(u"e2e_offline"_s, u"title"_s);
    app.click(262, 486);
    QTest::qWait(2500);
    app.screenshot(u"e2e_offline"_s, u"playing"_s);
    app.key(u"ctrl+bracketleft"_s);
    QVERIFY2(app.waitForTitle(u"Arrival"_s), qPrintable(app.windowTitle()));

    // Back to the downloads; the server is back, and "Try Again" reaches it.
    QVERIFY2(app.clickUntilTitled(29, 53, u"Downloads"_s), qPrintable(app.windowTitle()));
    QVERIFY(app.waitForStill());
    QVERIFY(server.listen(port));
    QVERIFY2(app.clickUntilTitled(1056, 200, u"Home"_s), qPrintable(app.windowTitle()));
    QVERIFY(app.waitForStill());
    app.screenshot(u"e2e_offline"_s, u"online"_s);
    QVERIFY2(app.quit() == AppHarness::cleanExit, qPrintable(app.errors()));
}

ZAVELO_TEST_MAIN(OfflineTest)

} // namespace tst_offline

#include "tst_offline.moc"
