// Remux negotiation over real HTTP against the fake Jellyfin server: the request the server gets, the stream the
// client hands out, the second try without a subtitle, the cleanup of refused answers and the stop.

#include "server/JellyfinClient.h"
#include "tests/fakeserver/FakeJellyfinServer.h"
#include "tests/support/AwaitTask.h"
#include "tests/support/TestClient.h"
#include "tests/support/TestMain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTcpServer>
#include <QTest>
#include <QUrlQuery>

namespace tst_client_live_remux
{

using namespace zavelo;
using namespace std::chrono_literals;

namespace
{

// Turns a request into one line such as "GET /jf/Users/Me", or "DELETE /path?a=1&b=2" when it has
// a query. Parameters keep the order in which they were recorded, so comparing lines also checks
// that order. The body is left out and has to be checked through bodyOf.
QString describe(const RecordedRequest &request)
{
    QStringList query;
    for (const auto &[name, value] : request.query)
        query.append(name + u'=' + value);
    auto text = QString::fromLatin1(request.method) + u' ' + request.path;
    if (!query.isEmpty())
        text += u'?' + query.join(u'&');
    return text;
}

// A body that is empty or not a JSON object gives an empty object instead of an error. Values read
// from it are then defaults such as 0 and false, so a check for false proves little unless the
// keys are checked too.
QJsonObject bodyOf(const RecordedRequest &request)
{
    return QJsonDocument::fromJson(request.body).object();
}

/// A film the player cannot take as it is: a Windows TV recording with H.264 video, WMA Pro audio (stream 1), a
/// text subtitle (stream 2) and a picture subtitle (stream 3).
const QString wmaFilm = QStringLiteral("9b8a7c6d5e4f40312a1b0c9d8e7f6a01");
/// The same with HEVC video.
const QString hevcFilm = QStringLiteral("9b8a7c6d5e4f40312a1b0c9d8e7f6a02");
/// The same with AAC audio, which the player decodes.
const QString aacFilm = QStringLiteral("9b8a7c6d5e4f40312a1b0c9d8e7f6a03");

// The usual request for the WMA Pro film: audio stream 1 and, unless the caller names one, no
// subtitle. Tests that want another film must change both the item and the source id, since the
// films here use one id for both.
RemuxRequest movieRequest(std::optional<qint64> subtitleIndex = std::nullopt)
{
    RemuxRequest request;
    request.itemID = wmaFilm;
    request.sourceID = wmaFilm;
    request.container = QStringLiteral("wtv");
    request.videoCodec = VideoCodec::h264();
    request.audioIndex = 1;
    request.subtitleIndex = subtitleIndex;
    // 90.5 seconds, a start that is not a whole second, so a conversion that drops the fraction
    // shows up in the ticks sent to the server.
    request.start = Duration::milliseconds(90'500);
    return request;
}

// The path without the /jf prefix, which is the form used to force or delay an answer. Recorded
// requests do carry the prefix, so comparisons with them have to add it.
const QString moviePlaybackInfo = QStringLiteral("/Items/") + wmaFilm + QStringLiteral("/PlaybackInfo");

// Listening without naming a port lets the system choose a free one. The server object is
// destroyed on return and stops listening, so a connection to that port finds nobody there.
quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

} // namespace

// Each test gets a new network manager, server, signed-in user and client from init, so request
// counts and forced answers do not carry over from one test or data row to the next.
class ClientLiveRemuxTest : public QObject
{
    Q_OBJECT

private:
    // Declared before the client, and so destroyed after it, because clients are built with a
    // reference to this manager.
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

    // An empty URL means the fixture's own server. Another URL gives a client with the same token
    // for a different address, which is how a server that is down is tried. The server and the
    // token must already be set up by init.
    std::unique_ptr<JellyfinClient> makeClient(QUrl url = {})
    {
        return makeTestClient(url.isEmpty() ? m_server->url() : url, m_token, *m_network);
    }

    // The argument is an index into the server's whole request log: 0 gives the full log, and an
    // earlier log size gives what came after that moment. An index at or past the end gives an
    // empty list.
    QStringList requestsSince(qsizetype from) const
    {
        QStringList described;
        const auto requests = m_server->requests();
        for (qsizetype i = from; i < requests.size(); ++i)
            described.append(describe(requests.at(i)));
        return described;
    }

    /// A catalog film copied under a new id in a container the player lacks, with other codecs and a picture
    /// subtitle beside its text subtitle.
    void addFilm(const QString &id, const QString &videoCodec, const QString &audioCodec)
    {
        auto film = *m_server->catalog().item(catalogid::arrival);
        // The film and its media source get the same id, which lets the requests use one constant
        // for both.
        film[QStringLiteral("Id")] = id;
        auto source = film[QStringLiteral("MediaSources")].toArray().at(0).toObject();
        source[QStringLiteral("Id")] = id;
        source[QStringLiteral("Container")] = QStringLiteral("wtv");
        auto streams = source[QStringLiteral("MediaStreams")].toArray();
        // Qt's JSON getters return copies. A changed stream has to be put back into the array, or
        // the film would keep its old codec.
        auto video = streams.at(0).toObject();
        video[QStringLiteral("Codec")] = videoCodec;
        streams[0] = video;
        auto audio = streams.at(1).toObject();
        audio[QStringLiteral("Codec")] = audioCodec;
        streams[1] = audio;
        // Appended after the streams taken from the catalog film, with index 3 to match the number
        // the tests ask for. The false text flag marks it as a picture subtitle.
        streams.append(QJsonObject{{QStringLiteral("Codec"), QStringLiteral("PGSSUB")},
                                   {QStringLiteral("Type"), QStringLiteral("Subtitle")},
                                   {QStringLiteral("Language"), QStringLiteral("fre")},
                                   {QStringLiteral("Index"), 3},
                                   {QStringLiteral("IsTextSubtitleStream"), false}});
        // The copies go back from the inside out: streams into the source, the source into the
        // film, the film into the catalog. Leaving out a step would lose the changes below it.
        source[QStringLiteral("MediaStreams")] = streams;
        film[QStringLiteral("MediaSources")] = QJsonArray{source};
        m_server->catalog().add(film);
    }

    // Collects the negotiations in the order they arrived. Only the end of the path is compared,
    // so the server's prefix and the film's id do not matter.
    QList<RecordedRequest> negotiations() const
    {
        QList<RecordedRequest> found;
        for (const auto &request : m_server->requests())
            if (request.path.endsWith(QStringLiteral("/PlaybackInfo")))
                found.append(request);
        return found;
    }

private Q_SLOTS:
    // The order matters: the server has to listen before the user can sign in, and the client
    // needs the token from that sign-in. None of these steps may leave an entry in the request
    // log, because tests count from its start.
    void init()
    {
        m_network = std::make_unique<QNetworkAccessManager>();
        m_server = std::make_unique<FakeJellyfinServer>(FakeServerOptions{QStringLiteral("/jf")});
        QVERIFY(m_server->listen());
        const auto user = signInTestUser(*m_server);
        m_userID = user.id;
        m_token = user.token;
        m_client = makeClient();
        addFilm(wmaFilm, QStringLiteral("h264"), QStringLiteral("wmapro"));
        addFilm(hevcFilm, QStringLiteral("hevc"), QStringLiteral("wmapro"));
        addFilm(aacFilm, QStringLiteral("h264"), QStringLiteral("aac"));
    }

    // Takes things down in reverse order of use, with the client first, since it was built with a
    // reference to the network manager.
    void cleanup()
    {
        m_client.reset();
        m_server.reset();
        m_network.reset();
    }

    // The film's H.264 video is kept, and its WMA Pro audio becomes AC-3, the first codec in the
    // profile when AC-3 is preferred.
    void remuxConvertsOnlyTheAudio()
    {
        auto request = movieRequest();
        // The server's id is matched without case and handed back as the server spells it.
        request.sourceID = request.sourceID.toUpper();
        request.prefersAC3 = true;
        const auto stream = awaitTask(client().startRemux(request))->value();
        QCOMPARE(stream.url.path(), QStringLiteral("/jf/videos/") + wmaFilm + QStringLiteral("/master.m3u8"));
        const QUrlQuery query(stream.url);
        QCOMPARE(query.queryItemValue(QStringLiteral("VideoCodec")), QStringLiteral("h264"));
        QCOMPARE(query.queryItemValue(QStringLiteral("AudioCodec")), QStringLiteral("ac3"));
        QCOMPARE(stream.playSessionID, query.queryItemValue(QStringLiteral("PlaySessionId")));
        QCOMPARE(stream.mediaSourceID, wmaFilm);
        QCOMPARE(stream.audioIndex, 1);
        QCOMPARE(stream.subtitleIndex, std::nullopt);

        // The first negotiation of a client is preceded by one request for the current user, whose
        // id goes into the body. Other tests rely on this count when they skip the first two
        // requests.
        QCOMPARE(requestsSince(0),
                 QStringList({QStringLiteral("GET /jf/Users/Me"), QStringLiteral("POST /jf") + moviePlaybackInfo}));
        const auto body = bodyOf(negotiations().first());
        // The keys come back sorted, so this list must be in alphabetical order. Comparing the
        // full list catches an extra key as well as a missing one, and gives meaning to the checks
        // for false below.
        QCOMPARE(body.keys(),
                 QStringList({QStringLiteral("AllowAudioStreamCopy"),
                              QStringLiteral("AllowVideoStreamCopy"),
                              QStringLiteral("AudioStreamIndex"),
                              QStringLiteral("DeviceProfile"),
                              QStringLiteral("EnableDirectPlay"),
                              QStringLiteral("EnableDirectStream"),
                              QStringLiteral("EnableTranscoding"),
                              QStringLiteral("MaxStreamingBitrate"),
                              QStringLiteral("MediaSourceId"),
                              QStringLiteral("StartTimeTicks"),
                              QStringLiteral("SubtitleStreamIndex"),
                              QStringLiteral("UserId")}));
        QCOMPARE(body.value(QStringLiteral("UserId")).toString(), m_userID);
        // The request repeats the source id exactly as the caller wrote it, here in capitals,
        // while the stream above carries the server's spelling.
        QCOMPARE(body.value(QStringLiteral("MediaSourceId")).toString(), request.sourceID);
        QCOMPARE(body.value(QStringLiteral("AudioStreamIndex")).toInteger(), 1);
        // No subtitle is sent as an explicit -1; the key is not left out.
        QCOMPARE(body.value(QStringLiteral("SubtitleStreamIndex")).toInteger(), -1);
        // The start is sent in ticks of 100 nanoseconds: 90.5 s times 10,000,000 is 905,000,000.
        QCOMPARE(body.value(QStringLiteral("StartTimeTicks")).toInteger(), 905'000'000);
        QCOMPARE(body.value(QStringLiteral("MaxStreamingBitrate")).toInteger(), 120'000'000);
        QVERIFY(!body.value(QStringLiteral("EnableDirectPlay")).toBool());
        QVERIFY(!body.value(QStringLiteral("EnableDirectStream")).toBool());
        QVERIFY(body.value(QStringLiteral("EnableTranscoding")).toBool());
        QVERIFY(body.value(QStringLiteral("AllowVideoStreamCopy")).toBool());
        QVERIFY(body.value(QStringLiteral("AllowAudioStreamCopy")).toBool());
        const auto profile = body.value(QStringLiteral("DeviceProfile")).toObject();
        QCOMPARE(profile.value(QStringLiteral("Name")).toString(), QStringLiteral("Zavelo Remux"));
        QCOMPARE(profile.value(QStringLiteral("TranscodingProfiles"))
                     .toArray()
                     .first()
                     .toObject()
                     .value(QStringLiteral("AudioCodec"))
                     .toString(),
                 QStringLiteral("ac3,eac3,aac"));
    }

    void hevcVideoIsCopiedToo()
    {
        auto request = movieRequest();
        request.itemID = request.sourceID = hevcFilm;
        request.videoCodec = VideoCodec::hevc();
        const auto stream = awaitTask(client().startRemux(request))->value();
        QCOMPARE(QUrlQuery(stream.url).queryItemValue(QStringLiteral("VideoCodec")), QStringLiteral("hevc"));
    }

    // With AAC audio the container is the one reason left for the conversion, so the server
    // reports ContainerNotSupported alone and keeps the codec.
    void audioThePlayerTakesIsKept()
    {
        auto request = movieRequest();
        request.itemID = request.sourceID = aacFilm;
        const auto stream = awaitTask(client().startRemux(request))->value();
        const QUrlQuery query(stream.url);
        QCOMPARE(query.queryItemValue(QStringLiteral("AudioCodec")), QStringLiteral("aac"));
        QCOMPARE(query.queryItemValue(QStringLiteral("TranscodeReasons")), QStringLiteral("ContainerNotSupported"));
    }

    void subtitleAsTrackOrNotAtAll()
    {
        // Stream 2 is a text subtitle and can travel as a track of its own, so one negotiation is
        // enough and the index comes back unchanged.
        const auto withText = awaitTask(client().startRemux(movieRequest(2)))->value();
        QCOMPARE(withText.subtitleIndex, 2);
        QCOMPARE(negotiations().size(), 1);

        // A picture subtitle could only be drawn into the video: its job is ended and the film asked for again
        // without it.
        const auto before = m_server->requests().size();
        const auto withoutPicture = awaitTask(client().startRemux(movieRequest(3)))->value();
        QCOMPARE(withoutPicture.subtitleIndex, std::nullopt);
        const auto sent = m_server->requests().mid(before);
        // The three requests are the negotiation with subtitle 3, the end of its job, and the
        // negotiation without a subtitle. The user is not asked for again, because this client has
        // already done so.
        QCOMPARE(sent.size(), 3);
        QCOMPARE(bodyOf(sent.at(0)).value(QStringLiteral("SubtitleStreamIndex")).toInteger(), 3);
        const auto firstSession = QJsonDocument::fromJson(sent.at(0).body).object();
        // The session id is made up by the server, so only the text before it can be compared.
        QVERIFY(describe(sent.at(1))
                    .startsWith(QStringLiteral("DELETE /jf/Videos/ActiveEncodings?deviceId=device-1&playSessionId=")));
        // The job that was ended must not be the one handed out; otherwise the caller would get a
        // stream that has just been stopped.
        QVERIFY(sent.at(1).queryItem(QStringLiteral("playSessionId")) != withoutPicture.playSessionID);
        QCOMPARE(bodyOf(sent.at(2)).value(QStringLiteral("SubtitleStreamIndex")).toInteger(), -1);
    }

    // The codec is checked before anything is sent: even the request for the current user is
    // missing from the log.
    void codecThePlayerCannotTakeSendsNothing()
    {
        auto request = movieRequest();
        request.videoCodec = VideoCodec::other(QStringLiteral("mpeg4"));
        QCOMPARE(awaitTask(client().startRemux(request))->error(),
                 ZaveloError::unplayable(Reason::videoCodec(QStringLiteral("mpeg4"))));
        QVERIFY(m_server->requests().isEmpty());
    }

    // The last column lists the requests expected after the negotiation. A refused answer that
    // names a play session must be followed by one request that ends it.
    void refusedAnswersEndTheirJob_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<ZaveloError>("error");
        QTest::addColumn<QStringList>("cleanup");
        // The query becomes part of the transcoding URL. The second argument is raw JSON placed
        // after the list of sources, so it has to begin with a comma, or be empty.
        const auto source = [](const char *query, const char *session) {
            return QByteArray("{\"MediaSources\":[{\"Id\":\"") + wmaFilm.toLatin1()
                + QByteArray("\",\"TranscodingUrl\":\"/videos/m/master.m3u8?") + query + QByteArray("\"}]") + session
                + '}';
        };
        const auto stop =
            QStringList(QStringLiteral("DELETE /jf/Videos/ActiveEncodings?deviceId=device-1&playSessionId=ps1"));
        // The reason names the codec of the requested film. It stays h264 even in the row whose
        // URL says hevc.
        const auto unplayable = ZaveloError::unplayable(Reason::videoCodec(QStringLiteral("h264")));
        QTest::newRow("video copy forbidden")
            << 200
            << source("VideoCodec=h264&AllowVideoStreamCopy=False&TranscodeReasons=ContainerNotSupported",
                      ",\"PlaySessionId\":\"ps1\"")
            << unplayable << stop;
        // Copying is not forbidden here, but a reason that concerns the video means it would not
        // be copied, and that is enough to refuse.
        QTest::newRow("video would be encoded again")
            << 200 << source("VideoCodec=h264&TranscodeReasons=VideoLevelNotSupported", ",\"PlaySessionId\":\"ps1\"")
            << unplayable << stop;
        // The URL by itself would be accepted. The error code still makes the answer a failure,
        // reported as unreachable and not as unplayable, and the job is ended all the same.
        QTest::newRow("server's refusal code")
            << 200
            << source("VideoCodec=h264&TranscodeReasons=ContainerNotSupported",
                      ",\"PlaySessionId\":\"ps1\",\"ErrorCode\":\"NoCompatibleStream\"")
            << ZaveloError::unreachable() << stop;
        // The answer has no PlaySessionId field, so the id for the clean-up has to be read from
        // the URL's query.
        QTest::newRow("play session only in the URL of a refused answer")
            << 200 << source("VideoCodec=hevc&PlaySessionId=ps1&TranscodeReasons=ContainerNotSupported", "")
            << unplayable << stop;
        // The URL differs from an accepted one only in that it names no session. Without an id the
        // stream is refused, and there is no job that could be ended.
        QTest::newRow("no play session anywhere: nothing to end")
            << 200 << source("VideoCodec=h264&TranscodeReasons=ContainerNotSupported", "") << unplayable
            << QStringList();
        // A failed HTTP status brings no answer and no session id, so no clean-up request follows.
        QTest::newRow("401") << 401 << QByteArray() << ZaveloError::unauthorized() << QStringList();
        QTest::newRow("server error") << 500 << QByteArray() << ZaveloError::unreachable() << QStringList();
    }
    void refusedAnswersEndTheirJob()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, answer);
        QFETCH(ZaveloError, error);
        QFETCH(QStringList, cleanup);
        m_server->forceResponse(moviePlaybackInfo, status, answer);
        QCOMPARE(awaitTask(client().startRemux(movieRequest()))->error(), error);
        // Skips the request for the current user and the negotiation itself; what remains is the
        // clean-up.
        QCOMPARE(requestsSince(2), cleanup);
    }

    // An answer with the session id only in its URL is accepted when the rest is in order, and the
    // stream carries that id, which stopRemux needs later.
    void playSessionFromTheURL()
    {
        m_server->forceResponse(moviePlaybackInfo,
                                200,
                                QByteArray("{\"MediaSources\":[{\"Id\":\"") + wmaFilm.toLatin1()
                                    + "\",\"TranscodingUrl\":\"/videos/m/master.m3u8?VideoCodec=h264&PlaySessionId=ps9"
                                      "&TranscodeReasons=ContainerNotSupported\"}]}");
        QCOMPARE(awaitTask(client().startRemux(movieRequest()))->value().playSessionID, QStringLiteral("ps9"));
    }

    // The delay of 300 ms keeps the answer pending while the caller cancels. The negotiation
    // carries on regardless, and its result can still be awaited.
    void callerCancellationDoesNotStopTheNegotiation()
    {
        m_server->setDelay(moviePlaybackInfo, 300ms);
        const auto starting = client().startRemux(movieRequest());
        starting.cancel();
        const auto stream = *awaitTask(starting);
        QVERIFY(stream.ok());
        QCOMPARE(stream->mediaSourceID, wmaFilm);
    }

    // Stopping sends one request with the stream's own session id. It also has to finish when no
    // server answers.
    void stopEndsTheJobAndNeverFails()
    {
        const auto stream = awaitTask(client().startRemux(movieRequest()))->value();
        const auto before = m_server->requests().size();
        const auto stopping = client().stopRemux(stream);
        // Waits while running the event loop, which the network reply needs in order to arrive.
        // After 10 seconds the test fails instead of hanging.
        QVERIFY(QTest::qWaitFor(
            [&] {
                return stopping.isFinished();
            },
            10'000));
        QCOMPARE(requestsSince(before),
                 QStringList(QStringLiteral("DELETE /jf/Videos/ActiveEncodings?deviceId=device-1&playSessionId=")
                             + stream.playSessionID));

        QUrl down(QStringLiteral("http://127.0.0.1"));
        down.setPort(closedPort());
        const auto serverDown = makeClient(down);
        // The connection cannot be made, yet the stop must finish within the same 10 seconds. The
        // test looks at nothing but that it finishes.
        const auto failing = serverDown->stopRemux(stream);
        QVERIFY(QTest::qWaitFor(
            [&] {
                return failing.isFinished();
            },
            10'000));
    }
};

ZAVELO_TEST_GUILESS_MAIN(ClientLiveRemuxTest)

} // namespace tst_client_live_remux

#include "tst_client_live_remux.moc"
