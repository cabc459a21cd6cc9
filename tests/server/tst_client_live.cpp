// Live TV over real HTTP against the fake Jellyfin server: channels with their guide, favourites, live streams
// with their reports, and the release of what the server opened.

#include "server/JellyfinClient.h"
#include "tests/fakeserver/FakeJellyfinServer.h"
#include "tests/fakeserver/LiveEndpoints.h"
#include "tests/support/AwaitTask.h"
#include "tests/support/TestClient.h"
#include "tests/support/TestMain.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTest>
#include <QUrlQuery>

namespace tst_client_live
{

using namespace zavelo;

namespace
{

// Default clock for makeClient(). Tests that use it get a guide window that follows the real time,
// so they cannot compare the window's dates literally.
Instant wallClock()
{
    return Instant::fromDateTime(QDateTime::currentDateTimeUtc());
}

/// "METHOD /path?name=value&…" with the query decoded, in the order sent.
QString describe(const RecordedRequest &request)
{
    QStringList query;
    // The pairs are joined as recorded and not sorted, so an expected string has to list its
    // parameters in the order the client sends them: Limit=1 then EnableImages=false gives
    // "Limit=1&EnableImages=false".
    for (const auto &[name, value] : request.query)
        query.append(name + u'=' + value);
    auto text = QString::fromLatin1(request.method) + u' ' + request.path;
    // A request without a query ends at its path, with no trailing question mark, as in "GET
    // /jf/Users/Me".
    if (!query.isEmpty())
        text += u'?' + query.join(u'&');
    return text;
}

// A body that does not parse, or whose top level is not an object, comes back as an empty object
// and not as a failure.
QJsonObject bodyOf(const RecordedRequest &request)
{
    return QJsonDocument::fromJson(request.body).object();
}

// Written without the "/jf" base path because forceResponse() and clearOverrides() take paths that
// way. Recorded requests do carry the base, so comparisons put "/jf" in front.
const QString newsPlaybackInfo = QStringLiteral("/Items/") + liveid::newsChannel + QStringLiteral("/PlaybackInfo");

} // namespace

// Every test drives the client through awaitTask() and then compares what the fake server
// recorded. Many checks rely on fixed indexes in that record: the first operation that needs the
// user sends GET /Users/Me at index 0, and later operations of the same client do not repeat it.
// An extra request early in a test therefore shifts the indexes used after it.
class ClientLiveTest : public QObject
{
    Q_OBJECT

private:
    // The client is built on a reference to this manager, so the manager is declared first and
    // destroyed last, the same order cleanup() follows.
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::unique_ptr<FakeJellyfinServer> m_server;
    QString m_userID;
    QString m_token;
    std::unique_ptr<JellyfinClient> m_client;

    /// The fixture's client. It must outlive every operation: an operation of a client that is gone fails.
    JellyfinClient &client()
    {
        return *m_client;
    }

    // Builds a further client on the same server, token and network manager. Passing a `now`
    // function fixes the time the guide window is computed from. The caller has to hold the
    // returned pointer until the awaited operation is done.
    std::unique_ptr<JellyfinClient> makeClient(JellyfinClient::Now now = wallClock)
    {
        return makeTestClient(m_server->url(), m_token, *m_network, std::move(now));
    }

    /// The requests recorded from index `from` on, described.
    QStringList requestsSince(qsizetype from) const
    {
        QStringList described;
        const auto requests = m_server->requests();
        // A `from` equal to the number of requests gives an empty list, which is how a test shows
        // that nothing more was sent.
        for (qsizetype i = from; i < requests.size(); ++i)
            described.append(describe(requests.at(i)));
        return described;
    }

    // Expected strings place this first in the query and append the rest with a leading "&", since
    // the parameter order is part of the comparison.
    QString userQuery() const
    {
        return QStringLiteral("UserId=") + m_userID;
    }

private Q_SLOTS:
    // Qt Test runs this before each test function and again for each data row, so forced
    // responses, favourites and recorded requests never carry over from one row to the next.
    void init()
    {
        m_network = std::make_unique<QNetworkAccessManager>();
        // The non-empty base path shows whether the client keeps the server's prefix: a URL built
        // from the host alone would be recorded without "/jf".
        m_server = std::make_unique<FakeJellyfinServer>(FakeServerOptions{QStringLiteral("/jf")});
        QVERIFY(m_server->listen());
        // Signing in has to come before makeClient(), which reads m_token. It leaves nothing in
        // the request record, so index 0 belongs to the client's own first request.
        const auto user = signInTestUser(*m_server);
        m_userID = user.id;
        m_token = user.token;
        m_client = makeClient();
    }

    // Tears down in reverse order of construction: the client goes first because it still refers
    // to the network manager.
    void cleanup()
    {
        m_client.reset();
        m_server.reset();
        m_network.reset();
    }

    // Status 0 stands for no forced response, so that row is answered by the fake server's own
    // channel list. The rows with odd totals show that the items decide and the total does not: no
    // items with a total of 9000000000000000 is false, one item with a total of -3 is true.
    void hasLiveTV_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<Result<bool>>("expected");
        QTest::newRow("server with channels") << 0 << QByteArray() << Result<bool>(true);
        QTest::newRow("empty channel list")
            << 200 << QByteArray("{\"Items\":[],\"TotalRecordCount\":0}") << Result<bool>(false);
        QTest::newRow("empty list with an absurd total")
            << 200 << QByteArray("{\"Items\":[],\"TotalRecordCount\":9000000000000000}") << Result<bool>(false);
        QTest::newRow("channel with a negative total")
            << 200 << QByteArray("{\"Items\":[{\"Id\":\"c\",\"Name\":\"C\"}],\"TotalRecordCount\":-3}")
            << Result<bool>(true);
        QTest::newRow("404 is no answer, not false") << 404 << QByteArray() << Result<bool>(ZaveloError::unreachable());
        QTest::newRow("401") << 401 << QByteArray() << Result<bool>(ZaveloError::unauthorized());
        QTest::newRow("not JSON") << 200 << QByteArray("<html>") << Result<bool>(ZaveloError::unreachable());
    }
    void hasLiveTV()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, answer);
        QFETCH(Result<bool>, expected);
        if (status != 0)
            m_server->forceResponse(QStringLiteral("/LiveTv/Channels"), status, answer);
        QCOMPARE(*awaitTask(client().hasLiveTV()), expected);
        // The same two requests are expected in every row, so a 404, a 401 or an unreadable body
        // is not retried. Limit=1 is enough because the question is only whether a channel exists.
        QCOMPARE(requestsSince(0),
                 QStringList({QStringLiteral("GET /jf/Users/Me"),
                              QStringLiteral("GET /jf/LiveTv/Channels?") + userQuery()
                                  + QStringLiteral("&Limit=1&EnableImages=false&EnableUserData=false")}));
    }

    // The current programme arrives with the channel list, which asks for AddCurrentProgram, while
    // the following one needs the separate guide request. guideFailures() shows the two coming
    // apart when only the guide fails.
    void channelsWithTheirGuide()
    {
        const auto channels = awaitTask(client().fetchChannels())->value();
        QCOMPARE(channels.size(), 2);
        const auto &news = channels.at(0);
        QCOMPARE(news.id, liveid::newsChannel);
        QCOMPARE(news.name, QStringLiteral("Zavelo News"));
        QCOMPARE(news.number, QStringLiteral("4"));
        QCOMPARE(news.logo->kind, ArtworkKind::primary);
        QCOMPARE(news.logo->itemID, liveid::newsChannel);
        QVERIFY(!news.isFavorite);
        QCOMPARE(news.now->title, liveguide::newsNow);
        QCOMPARE(news.next->title, liveguide::newsNext);
        // The following programme has to start exactly when the current one ends, so a later entry
        // of the same channel picked by mistake would fail here.
        QCOMPARE(news.now->end, news.next->start);
        const auto &movies = channels.at(1);
        // Channel numbers are text: "7.1" is a number with a subchannel and would not fit an
        // integer.
        QCOMPARE(movies.number, QStringLiteral("7.1"));
        QCOMPARE(movies.now->title, liveguide::moviesNow);
        QCOMPARE(movies.next->title, liveguide::moviesNext);
        QCOMPARE(movies.next->artwork->kind, ArtworkKind::backdrop);

        const auto sent = requestsSince(0);
        // The user lookup, the channel list and the guide. One guide request serves both channels,
        // so the count does not grow with the number of channels.
        QCOMPARE(sent.size(), 3);
        QCOMPARE(sent.at(1),
                 QStringLiteral("GET /jf/LiveTv/Channels?") + userQuery()
                     + QStringLiteral("&EnableFavoriteSorting=true&AddCurrentProgram=true&EnableUserData=true"
                                      "&EnableImages=true&ImageTypeLimit=1&EnableImageTypes=Primary"
                                      "&Fields=ChannelInfo,Overview"));
        // Only the start is compared because the rest holds dates taken from the real clock. The
        // next test fixes the time and checks the whole query.
        QVERIFY(sent.at(2).startsWith(QStringLiteral("GET /jf/LiveTv/Programs?") + userQuery()));
    }

    void guideWindowIsFourHoursInWholeUTCSeconds()
    {
        // The 400 milliseconds are there to be dropped: 10:00:00.400 becomes MinEndDate 10:00:00Z,
        // and four hours later gives MaxStartDate 14:00:00Z. Bounding the end from below and the
        // start from above keeps a programme that is already running.
        const auto moment = Instant::fromDateTime(QDateTime(QDate(2024, 5, 1), QTime(10, 0, 0, 400), Qt::UTC));
        const auto fixed = makeClient([moment] {
            return moment;
        });
        QVERIFY(awaitTask(fixed->fetchChannels())->ok());
        // Index 2 skips the user lookup and the channel list, both sent by `fixed`. The fixture's
        // own client has sent nothing in this test.
        QCOMPARE(requestsSince(2),
                 QStringList(QStringLiteral("GET /jf/LiveTv/Programs?") + userQuery()
                             + QStringLiteral("&MinEndDate=2024-05-01T10:00:00Z&MaxStartDate=2024-05-01T14:00:00Z"
                                              "&SortBy=StartDate&SortOrder=Ascending&EnableImages=true"
                                              "&ImageTypeLimit=1&EnableImageTypes=Primary,Thumb,Backdrop"
                                              "&EnableUserData=false&EnableTotalRecordCount=false&Fields=Overview")));
    }

    // An empty `error` means that fetchChannels() still succeeds. Only the refused token fails the
    // whole fetch, since losing the guide leaves a usable channel list but a 401 concerns the
    // sign-in itself.
    void guideFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<std::optional<ZaveloError>>("error");
        QTest::newRow("server error") << 500 << QByteArray() << std::optional<ZaveloError>();
        QTest::newRow("not JSON") << 200 << QByteArray("<html>") << std::optional<ZaveloError>();
        QTest::newRow("entry without id")
            << 200 << QByteArray("{\"Items\":[{\"Name\":\"x\",\"ChannelId\":\"c\"}]}") << std::optional<ZaveloError>();
        QTest::newRow("refused token") << 401 << QByteArray() << std::optional(ZaveloError::unauthorized());
    }
    void guideFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, answer);
        QFETCH(std::optional<ZaveloError>, error);
        // Only the guide is overridden. The channel list is still answered normally, and it
        // supplies the `now` values checked below.
        m_server->forceResponse(QStringLiteral("/LiveTv/Programs"), status, answer);
        const auto channels = *awaitTask(client().fetchChannels());
        if (error) {
            QCOMPARE(channels.error(), *error);
            return;
        }
        // Each channel still shows its own current programme, with nothing after it.
        QCOMPARE(channels->size(), 2);
        QCOMPARE(channels->at(0).now->title, liveguide::newsNow);
        QCOMPARE(channels->at(0).next, std::nullopt);
        QCOMPARE(channels->at(1).now->title, liveguide::moviesNow);
    }

    void channelListFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<Result<qsizetype>>("expected");
        // An empty list is a success with zero channels, whatever the total says. It is not
        // reported as an error.
        QTest::newRow("no channels, no guide request")
            << 200 << QByteArray("{\"Items\":[],\"TotalRecordCount\":-1}") << Result<qsizetype>(0);
        QTest::newRow("channel without a name")
            << 200 << QByteArray("{\"Items\":[{\"Id\":\"c1\"}]}") << Result<qsizetype>(ZaveloError::unreachable());
        QTest::newRow("401") << 401 << QByteArray() << Result<qsizetype>(ZaveloError::unauthorized());
    }
    void channelListFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, answer);
        QFETCH(Result<qsizetype>, expected);
        m_server->forceResponse(QStringLiteral("/LiveTv/Channels"), status, answer);
        const auto channels = *awaitTask(client().fetchChannels());
        // Reduces the fetched list to its size and keeps an error as it is, so a single comparison
        // covers the succeeding and the failing rows.
        QCOMPARE(channels ? Result<qsizetype>(channels->size()) : Result<qsizetype>(channels.error()), expected);
        // With no channels, or none that could be read, there is nothing to attach a guide to, so
        // no row may reach the Programs endpoint.
        for (const auto &request : m_server->requests())
            QVERIFY(!request.path.endsWith(QStringLiteral("/Programs")));
    }

    // News is first by default, so movies moving to the front and back again can only come from
    // the favourite flag. The order relies on the EnableFavoriteSorting parameter sent with the
    // channel list.
    void favouritesComeFirst()
    {
        QVERIFY(awaitTask(client().setChannelFavorite(liveid::moviesChannel, true))->ok());
        auto channels = awaitTask(client().fetchChannels())->value();
        QCOMPARE(channels.at(0).id, liveid::moviesChannel);
        QVERIFY(channels.at(0).isFavorite);
        QVERIFY(!channels.at(1).isFavorite);

        const auto before = m_server->requests().size();
        QVERIFY(awaitTask(client().setChannelFavorite(liveid::moviesChannel, false))->ok());
        // The DELETE stands alone: the user id was looked up by the first operation and is not
        // requested again.
        QCOMPARE(
            requestsSince(before),
            QStringList(QStringLiteral("DELETE /jf/UserFavoriteItems/") + liveid::moviesChannel + u'?' + userQuery()));
        channels = awaitTask(client().fetchChannels())->value();
        QCOMPARE(channels.at(0).id, liveid::newsChannel);
        // Index 1 is the first setChannelFavorite() call, right after the user lookup. Setting and
        // clearing use the same path and query and differ only in POST and DELETE.
        QCOMPARE(describe(m_server->requests().at(1)),
                 QStringLiteral("POST /jf/UserFavoriteItems/") + liveid::moviesChannel + u'?' + userQuery());
    }

    void hostileIdentifiersStayInTheirEndpoint()
    {
        // Clearing a favourite sends a DELETE, the same method that stops encodings. If the slash
        // were sent as it is, "/jf/UserFavoriteItems/../Videos/ActiveEncodings" would resolve to
        // "/jf/Videos/ActiveEncodings" and hit that endpoint instead.
        QCOMPARE(awaitTask(client().setChannelFavorite(QStringLiteral("../Videos/ActiveEncodings"), false))->error(),
                 ZaveloError::unreachable());
        const auto favourite = m_server->requests().last();
        QVERIFY(favourite.path.startsWith(QStringLiteral("/jf/UserFavoriteItems/")));

        // A bare dot-dot segment is never sent at all.
        const auto before = m_server->requests().size();
        // Here there is no slash to escape, and "/Items/../PlaybackInfo" would collapse to
        // "/PlaybackInfo". The call has to fail before anything goes out, which the unchanged
        // request count confirms.
        QCOMPARE(awaitTask(client().openLiveStream(QStringLiteral("..")))->error(), ZaveloError::unreachable());
        QCOMPARE(m_server->requests().size(), before);
    }

    // Follows one stream through its whole life. The ids returned by openLiveStream() have to
    // reappear in the three reports and in the closing requests, because the server matches them
    // by these values.
    void openReportAndClose()
    {
        const auto stream = awaitTask(client().openLiveStream(liveid::newsChannel))->value();
        QCOMPARE(stream.channelID, liveid::newsChannel);
        QCOMPARE(stream.url.scheme(), QStringLiteral("http"));
        QCOMPARE(stream.url.path(), QStringLiteral("/jf/videos/") + liveid::newsChannel + QStringLiteral("/live.m3u8"));
        QVERIFY(!stream.playSessionID.isEmpty());
        // The player fetches this URL while the client reports separately, so both have to name
        // the same play session.
        QCOMPARE(QUrlQuery(stream.url).queryItemValue(QStringLiteral("PlaySessionId")), stream.playSessionID);
        QVERIFY(stream.liveStreamID && !stream.liveStreamID->isEmpty());
        QVERIFY(!stream.mediaSourceID.isEmpty());

        const auto open = m_server->requests().last();
        QCOMPARE(describe(open), QStringLiteral("POST /jf") + newsPlaybackInfo);
        const auto body = bodyOf(open);
        // QJsonObject::keys() is sorted, hence the alphabetical list. It is also complete, so a
        // field added to or dropped from the request fails here.
        QCOMPARE(body.keys(),
                 QStringList({QStringLiteral("AllowAudioStreamCopy"),
                              QStringLiteral("AllowVideoStreamCopy"),
                              QStringLiteral("AutoOpenLiveStream"),
                              QStringLiteral("DeviceProfile"),
                              QStringLiteral("EnableDirectPlay"),
                              QStringLiteral("EnableDirectStream"),
                              QStringLiteral("EnableTranscoding"),
                              QStringLiteral("MaxStreamingBitrate"),
                              QStringLiteral("UserId")}));
        QCOMPARE(body.value(QStringLiteral("UserId")).toString(), m_userID);
        QCOMPARE(body.value(QStringLiteral("DeviceProfile")).toObject().value(QStringLiteral("Name")).toString(),
                 QStringLiteral("Zavelo Live TV"));
        QCOMPARE(body.value(QStringLiteral("MaxStreamingBitrate")).toInteger(), 120'000'000);
        QVERIFY(body.value(QStringLiteral("AutoOpenLiveStream")).toBool());
        // Direct play and direct stream are off, so the server has to answer with a transcoding
        // URL. Allowing stream copy lets it repackage the video and audio without encoding them
        // again.
        QVERIFY(!body.value(QStringLiteral("EnableDirectPlay")).toBool());
        QVERIFY(!body.value(QStringLiteral("EnableDirectStream")).toBool());
        QVERIFY(body.value(QStringLiteral("EnableTranscoding")).toBool());
        QVERIFY(body.value(QStringLiteral("AllowVideoStreamCopy")).toBool());
        QVERIFY(body.value(QStringLiteral("AllowAudioStreamCopy")).toBool());

        QVERIFY(awaitTask(client().reportLiveStart(stream))->ok());
        QVERIFY(awaitTask(client().reportLiveProgress(stream, true))->ok());
        QVERIFY(awaitTask(client().reportLiveStopped(stream))->ok());
        const auto reports = m_server->playbackReports();
        QCOMPARE(reports.size(), 3);
        QCOMPARE(reports.at(0).endpoint, QStringLiteral("/Sessions/Playing"));
        QCOMPARE(reports.at(1).endpoint, QStringLiteral("/Sessions/Playing/Progress"));
        QCOMPARE(reports.at(2).endpoint, QStringLiteral("/Sessions/Playing/Stopped"));
        // The whole body is compared, so a changed or additional field is noticed. A live stream
        // is reported as not seekable and at position 0.
        const QJsonObject start{{QStringLiteral("ItemId"), stream.channelID},
                                {QStringLiteral("MediaSourceId"), stream.mediaSourceID},
                                {QStringLiteral("PlaySessionId"), stream.playSessionID},
                                {QStringLiteral("LiveStreamId"), *stream.liveStreamID},
                                {QStringLiteral("IsPaused"), false},
                                {QStringLiteral("PlayMethod"), QStringLiteral("Transcode")},
                                {QStringLiteral("CanSeek"), false},
                                {QStringLiteral("PositionTicks"), 0}};
        QCOMPARE(reports.at(0).body, start);
        // Progress was sent with paused set to true, and that is its only difference from the
        // start report.
        auto progress = start;
        progress[QStringLiteral("IsPaused")] = true;
        QCOMPARE(reports.at(1).body, progress);
        auto stopped = start;
        // A stopped report has no paused state: the key is absent, not false.
        stopped.remove(QStringLiteral("IsPaused"));
        QCOMPARE(reports.at(2).body, stopped);

        const auto before = m_server->requests().size();
        QVERIFY(awaitTask(client().closeLiveStream(stream))->ok());
        // Two separate releases, in this order: the live stream the server opened, then the
        // encoding that belongs to this play session.
        QCOMPARE(requestsSince(before),
                 QStringList({QStringLiteral("POST /jf/LiveStreams/Close?liveStreamId=") + *stream.liveStreamID,
                              QStringLiteral("DELETE /jf/Videos/ActiveEncodings?deviceId=device-1&playSessionId=")
                                  + stream.playSessionID}));
    }

    // `release` lists what has to follow the refused answer. It depends on the ids the answer
    // carried: a LiveStreamId calls for a close, a non-empty PlaySessionId for a stop, and an
    // answer with neither calls for no request.
    void unusableAnswersReleaseWhatTheServerOpened_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<ZaveloError>("error");
        QTest::addColumn<QStringList>("release");
        const auto close = QStringLiteral("POST /jf/LiveStreams/Close?liveStreamId=ls1");
        const auto stop = QStringLiteral("DELETE /jf/Videos/ActiveEncodings?deviceId=device-1&playSessionId=ps1");
        // The error code outweighs the source, although its URL would be playable. Both ids are
        // present, so both are released.
        QTest::newRow("error code beside a usable source")
            << 200
            << QByteArray(
                   "{\"MediaSources\":[{\"Id\":\"m1\",\"LiveStreamId\":\"ls1\",\"TranscodingUrl\":"
                   "\"/videos/x/live.m3u8?a=1\"}],\"PlaySessionId\":\"ps1\",\"ErrorCode\":\"NoCompatibleStream\"}")
            << ZaveloError::unreachable() << QStringList({close, stop});
        QTest::newRow("no sources") << 200 << QByteArray("{\"MediaSources\":[],\"PlaySessionId\":\"ps1\"}")
                                    << ZaveloError::unreachable() << QStringList(stop);
        // The LiveStreamId field is present though empty, so the close is still sent with an empty
        // value. There is no PlaySessionId, so no stop follows.
        QTest::newRow("source without transcoding URL, empty live stream id")
            << 200 << QByteArray("{\"MediaSources\":[{\"Id\":\"m1\",\"LiveStreamId\":\"\"}]}")
            << ZaveloError::unreachable() << QStringList(QStringLiteral("POST /jf/LiveStreams/Close?liveStreamId="));
        // The scheme alone is not the reason for the refusal, since openReportAndClose() accepts
        // an http URL on the fake server. By then the server has already opened the stream, so it
        // is released too.
        QTest::newRow("plain HTTP to a public host")
            << 200
            << QByteArray(
                   "{\"MediaSources\":[{\"Id\":\"m1\",\"LiveStreamId\":\"ls1\",\"TranscodingUrl\":"
                   "\"http://media.example/videos/x/live.m3u8\"}],\"PlaySessionId\":\"ps1\"}")
            << ZaveloError::unreachable() << QStringList({close, stop});
        // An empty play session counts as none. A stop request without a session would not be
        // limited to this stream.
        QTest::newRow("error code with an empty play session")
            << 200 << QByteArray("{\"ErrorCode\":\"NoCompatibleStream\",\"PlaySessionId\":\"\"}")
            << ZaveloError::unreachable() << QStringList();
        QTest::newRow("answer not an object releases nothing")
            << 200 << QByteArray("[1,2]") << ZaveloError::unreachable() << QStringList();
        QTest::newRow("401 releases nothing") << 401 << QByteArray() << ZaveloError::unauthorized() << QStringList();
    }
    void unusableAnswersReleaseWhatTheServerOpened()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, answer);
        QFETCH(ZaveloError, error);
        QFETCH(QStringList, release);
        m_server->forceResponse(newsPlaybackInfo, status, answer);
        QCOMPARE(awaitTask(client().openLiveStream(liveid::newsChannel))->error(), error);
        // Indexes 0 and 1 are the user lookup and the PlaybackInfo request. The check runs as soon
        // as the open has failed, so the release has to be finished before the error is handed
        // back.
        QCOMPARE(requestsSince(2), release);
    }

    void streamWithoutPlaySessionClosesWithoutStoppingEveryEncoding()
    {
        m_server->forceResponse(newsPlaybackInfo,
                                200,
                                "{\"MediaSources\":[{\"Id\":\"m1\",\"LiveStreamId\":\"ls1\",\"TranscodingUrl\":"
                                "\"/videos/x/live.m3u8?x=1\"}]}");
        const auto stream = awaitTask(client().openLiveStream(liveid::newsChannel))->value();
        // A missing PlaySessionId does not make the stream unusable. It becomes an empty string,
        // and the close has to cope with that.
        QCOMPARE(stream.playSessionID, QString());
        // The server's URL is relative to its own root, so "/videos/x/live.m3u8?x=1" gains the
        // "/jf" base while its query stays as it was.
        QCOMPARE(stream.url.path(), QStringLiteral("/jf/videos/x/live.m3u8"));
        QCOMPARE(stream.url.query(), QStringLiteral("x=1"));

        // An empty play session would stop every encoding of this device, a remux playing elsewhere included.
        m_server->clearOverrides(newsPlaybackInfo);
        // Opens a real stream so that the fake server knows its live stream id, then drops the
        // play session to reach the case under test.
        auto opened = awaitTask(client().openLiveStream(liveid::newsChannel))->value();
        opened.playSessionID.clear();
        const auto before = m_server->requests().size();
        QVERIFY(awaitTask(client().closeLiveStream(opened))->ok());
        QCOMPARE(requestsSince(before),
                 QStringList(QStringLiteral("POST /jf/LiveStreams/Close?liveStreamId=") + *opened.liveStreamID));
    }

    // `sent` counts the requests made by closeLiveStream(). The rows with two failing or mixed
    // statuses show that the second request goes out even if the first fails, and that the earlier
    // error is the one returned: 401 then 500 gives unauthorized.
    void closeReportsTheFirstFailure_data()
    {
        QTest::addColumn<std::optional<QString>>("liveStreamID");
        QTest::addColumn<int>("closeStatus");
        QTest::addColumn<int>("stopStatus");
        QTest::addColumn<Result<void>>("expected");
        QTest::addColumn<int>("sent");
        const std::optional<QString> ls1 = QStringLiteral("ls1");
        QTest::newRow("both succeed") << ls1 << 204 << 204 << Result<void>() << 2;
        QTest::newRow("close fails, encodings still stopped")
            << ls1 << 500 << 204 << Result<void>(ZaveloError::unreachable()) << 2;
        QTest::newRow("close's error wins") << ls1 << 401 << 500 << Result<void>(ZaveloError::unauthorized()) << 2;
        QTest::newRow("encodings stop fails") << ls1 << 204 << 500 << Result<void>(ZaveloError::unreachable()) << 2;
        // The close endpoint is set to fail with 500, yet success is expected: without an id it is
        // not called, which leaves one request.
        QTest::newRow("no live stream id: only the encodings")
            << std::optional<QString>() << 500 << 204 << Result<void>() << 1;
    }
    void closeReportsTheFirstFailure()
    {
        QFETCH(std::optional<QString>, liveStreamID);
        QFETCH(int, closeStatus);
        QFETCH(int, stopStatus);
        QFETCH(Result<void>, expected);
        QFETCH(int, sent);
        m_server->forceResponse(QStringLiteral("/LiveStreams/Close"), closeStatus);
        m_server->forceResponse(QStringLiteral("/Videos/ActiveEncodings"), stopStatus);
        // Built by hand and not opened, so there is no user lookup or PlaybackInfo request and the
        // record from index 0 holds only the closing requests.
        const LiveStream stream{liveid::newsChannel, QUrl(), QStringLiteral("ps1"), liveStreamID, QStringLiteral("m1")};
        QCOMPARE(*awaitTask(client().closeLiveStream(stream)), expected);
        const auto requests = requestsSince(0);
        QCOMPARE(requests.size(), sent);
        // The stop comes last in every row, also after a failed close, so an error there does not
        // leave the encoding running.
        QCOMPARE(requests.last(),
                 QStringLiteral("DELETE /jf/Videos/ActiveEncodings?deviceId=device-1&playSessionId=ps1"));
    }

    void failedReportIsPassedOn()
    {
        m_server->forceResponse(QStringLiteral("/Sessions/Playing/Progress"), 503);
        const LiveStream stream{liveid::newsChannel, QUrl(), QStringLiteral("ps1"), {}, QStringLiteral("m1")};
        QCOMPARE(awaitTask(client().reportLiveProgress(stream, false))->error(), ZaveloError::unreachable());
        // This stream has no live stream id, so the key has to be left out of the report
        // altogether and not sent as null or empty text.
        QVERIFY(!bodyOf(m_server->requests().last()).contains(QStringLiteral("LiveStreamId")));
    }
};

ZAVELO_TEST_GUILESS_MAIN(ClientLiveTest)

} // namespace tst_client_live

#include "tst_client_live.moc"
