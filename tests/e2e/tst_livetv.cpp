// Live TV as a person reaches it: the place in the sidebar, or Home's "What's on" band, a channel played with the
// server told, and the same page again once the player closes.

#include "tests/e2e/support/AppHarness.h"
#include "tests/e2e/support/ServerRecords.h"
#include "tests/e2e/support/TitleRowFrame.h"
#include "tests/fakeserver/FakeJellyfinServer.h"
#include "tests/fakeserver/LiveEndpoints.h"
#include "tests/playback/support/TestMedia.h"
#include "tests/support/TestMain.h"

#include <QFile>

#include <QJsonObject>
#include <QPoint>
#include <QTest>

namespace tst_livetv
{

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
    void aChannelPlaysAndClosesBackWhereItStarted_data();
    void aChannelPlaysAndClosesBackWhereItStarted();
};

void LiveTVJourneyTest::aChannelPlaysAndClosesBackWhereItStarted_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<QPoint>("newsChannel");
    // The window is wide: the Live TV place shows the channels as cards in guide order, the news first. Home's
    // "What's on" band, below the continue shelf, shows them in the same order; the window is made taller for it.
    QTest::newRow("live-tv") << u"Live TV"_s << QPoint(500, 257);
    QTest::newRow("home") << u"Home"_s << QPoint(396, 998);
}

void LiveTVJourneyTest::aChannelPlaysAndClosesBackWhereItStarted()
{
    QFETCH(QString, place);
    QFETCH(QPoint, newsChannel);
    const QString step = place == u"Home"_s ? u"home-"_s : QString();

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
    // The splash holds still for a while before it hands over: the home is there once the sidebar is.
    QVERIFY(QTest::qWaitFor(
        [&] {
            return drawsSidebar(app.windowFrame());
        },
        30'000));
    QVERIFY(app.waitForStill());

    // Home, Movies, Shows, then Live TV.
    if (place == u"Live TV"_s)
        QVERIFY2(app.clickUntilTitled(74, 282, place), qPrintable(app.windowTitle()));
    else
        app.resize(1280, 1080);
    QVERIFY(app.waitForStill());
    app.screenshot(u"e2e_livetv"_s, step + u"channels"_s);

    QCOMPARE(liveStarts(server, liveid::newsChannel), 0);
    app.click(newsChannel.x(), newsChannel.y());
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     return liveStarts(server, liveid::newsChannel) == 1
                         && reportsTo(server, u"/Sessions/Playing"_s) == 1;
                 },
                 30'000),
             qPrintable(app.errors()));
    // The film that stands in for the channel is six seconds long: the picture is taken while it plays.
    QTest::qWait(1000);
    app.screenshot(u"e2e_livetv"_s, step + u"playing"_s);

    // The window's Back closes the player, which tells the server, and the channels show again.
    app.key(QStringLiteral("ctrl+bracketleft"));
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     return reportsTo(server, u"/Sessions/Playing/Stopped"_s) == 1;
                 },
                 30'000),
             qPrintable(app.errors()));
    QVERIFY2(app.waitForTitle(place), qPrintable(app.windowTitle()));
    QVERIFY(app.waitForStill());
    app.screenshot(u"e2e_livetv"_s, step + u"closed"_s);
    QVERIFY2(app.quit() == AppHarness::cleanExit, qPrintable(app.errors()));
}

ZAVELO_TEST_MAIN(LiveTVJourneyTest)

} // namespace tst_livetv

#include "tst_livetv.moc"
