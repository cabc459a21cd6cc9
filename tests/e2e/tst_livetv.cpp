// Live TV as a person reaches it: the place in the sidebar, a channel played with the server told, and the
// channel list again once the player closes.

#include "tests/e2e/support/AppHarness.h"
#include "tests/e2e/support/ServerRecords.h"
#include "tests/fakeserver/FakeJellyfinServer.h"
#include "tests/fakeserver/LiveEndpoints.h"
#include "tests/playback/support/TestMedia.h"

#include <QFile>

#include <QJsonObject>
#include <QTest>

using namespace zavelo;
using namespace Qt::StringLiterals;

namespace
{

const QString userName = QStringLiteral("anna");

/// The live starts the server saw: the playback information asked for a channel.
qsizetype liveStarts(const FakeJellyfinServer &server, const QString &channel)
{
    const auto requests = server.requests();
    return std::count_if(requests.begin(), requests.end(), [&](const RecordedRequest &request) {
        return request.method == "POST"
            && request.path.compare(QStringLiteral("/Items/%1/PlaybackInfo").arg(channel), Qt::CaseInsensitive) == 0;
    });
}

} // namespace

class LiveTVJourneyTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aChannelPlaysAndClosesBackToTheList();
};

void LiveTVJourneyTest::aChannelPlaysAndClosesBackToTheList()
{
    test::TestMedia media;
    QVERIFY(media.make());
    QFile film(media.matroska());
    QVERIFY(film.open(QIODevice::ReadOnly));

    FakeJellyfinServer server;
    // The channel's stream is the test film, served where the server's live stream answer points.
    server.forceResponse(QStringLiteral("/videos/%1/live.m3u8").arg(liveid::newsChannel),
                         200,
                         film.readAll(),
                         "video/x-matroska");
    server.addUser({userName, QStringLiteral("secret"), {}, std::nullopt});
    // The user's views include live TV, so the sidebar offers it after the libraries.
    server.catalog().add(QJsonObject{{QStringLiteral("Name"), QStringLiteral("Live TV")},
                                     {QStringLiteral("Id"), QStringLiteral("9d8c7b6a5f4e3d2c1b0a998877665544")},
                                     {QStringLiteral("Type"), QStringLiteral("CollectionFolder")},
                                     {QStringLiteral("CollectionType"), QStringLiteral("livetv")},
                                     {QStringLiteral("IsFolder"), true},
                                     {QStringLiteral("ImageTags"), QJsonObject()}});
    QVERIFY(server.listen());
    AppHarness app;
    app.seedServer(server.url(), userName, QStringLiteral("Fake Jellyfin"));
    QVERIFY(app.seedToken(server.issueToken(userName)));
    QVERIFY(app.start());
    QVERIFY2(app.waitForTitle(QStringLiteral("Home")), qPrintable(app.windowTitle()));
    QVERIFY(app.waitForStill());

    // Home, Movies, Shows, then Live TV.
    QVERIFY2(app.clickUntilTitled(74, 282, QStringLiteral("Live TV")), qPrintable(app.windowTitle()));
    QVERIFY(app.waitForStill());
    app.screenshot(QStringLiteral("e2e_livetv"), QStringLiteral("channels"));

    // The window is wide: the channels are cards in guide order, the news first.
    QCOMPARE(liveStarts(server, liveid::newsChannel), 0);
    app.click(500, 205);
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     return liveStarts(server, liveid::newsChannel) == 1
                         && reportsTo(server, u"/Sessions/Playing"_s) == 1;
                 },
                 30'000),
             qPrintable(app.errors()));
    // The film that stands in for the channel is six seconds long: the picture is taken while it plays.
    QTest::qWait(1000);
    app.screenshot(QStringLiteral("e2e_livetv"), QStringLiteral("playing"));

    // The window's Back closes the player, which tells the server, and the list shows again.
    app.key(QStringLiteral("ctrl+bracketleft"));
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     return reportsTo(server, u"/Sessions/Playing/Stopped"_s) == 1;
                 },
                 30'000),
             qPrintable(app.errors()));
    QVERIFY2(app.waitForTitle(QStringLiteral("Live TV")), qPrintable(app.windowTitle()));
    QVERIFY(app.waitForStill());
    app.screenshot(QStringLiteral("e2e_livetv"), QStringLiteral("closed"));
    QVERIFY2(app.quit() == AppHarness::cleanExit, qPrintable(app.errors()));
}

QTEST_MAIN(LiveTVJourneyTest)
#include "tst_livetv.moc"
