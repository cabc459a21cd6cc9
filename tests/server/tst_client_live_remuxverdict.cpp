// Whether a playback-information answer offers a real remux: the video copied, a wanted subtitle as an HLS track.

#include "server/live/RemuxVerdict.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_client_live_remuxverdict
{

using namespace zavelo;

namespace
{

// The base path /jf counts here: the tests pass transcoding URLs that start at /videos, so an
// accepted URL shows whether the prefix was put in front.
const QUrl serverURL(QStringLiteral("https://media.example/jf"));
// Passes on its own for h264Request(): the video codec matches, and both reasons concern only
// container and audio. A row that appends an item to it is therefore judged by that item alone.
const QString goodQuery = QStringLiteral(
    "VideoCodec=h264&AudioCodec=aac&PlaySessionId=ps1&TranscodeReasons=ContainerNotSupported,AudioCodecNotSupported");

// Expected errors quote these values: a refusal over the video names h264, and the one over plain
// HTTP names mkv. Change them here and the expected verdicts must follow.
RemuxRequest h264Request()
{
    RemuxRequest request;
    request.itemID = QStringLiteral("i1");
    request.sourceID = QStringLiteral("s1");
    request.container = QStringLiteral("mkv");
    request.videoCodec = VideoCodec::h264();
    return request;
}

// The ID is the sourceID of h264Request(). The url goes in as given, so a test can pass a
// relative, absolute or empty one.
std::optional<Wire::PlaybackInfo::Source> sourceWithURL(const QString &url)
{
    return Wire::PlaybackInfo::Source{QStringLiteral("s1"), std::nullopt, url};
}

QUrl streamURL(const QString &query)
{
    return QUrl(QStringLiteral("https://media.example/jf/videos/i1/master.m3u8?") + query);
}

// The codec is the one the request asked for, not the one in the answer. The row whose URL says
// VideoCodec=hevc still expects h264 here.
RemuxVerdict unplayableVideo(const char *codec = "h264")
{
    return RemuxVerdict::refused(ZaveloError::unplayable(Reason::videoCodec(QString::fromLatin1(codec))));
}

RemuxVerdict unreachable()
{
    return RemuxVerdict::refused(ZaveloError::unreachable());
}

} // namespace

class ClientLiveRemuxVerdictTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void judgesTheTranscodingURL_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("asksForSubtitle");
        QTest::addColumn<RemuxVerdict>("verdict");

        const auto accepted = [](const QString &query) {
            return RemuxVerdict::accepted(streamURL(query));
        };
        // Adds items behind goodQuery, which stays intact in front of them.
        const auto with = [](const char *extra) {
            return goodQuery + u'&' + QString::fromLatin1(extra);
        };
        // Leaves out the reasons of goodQuery, so that the given text is the sole source of
        // reasons in the query.
        const auto reasons = [](const char *value) {
            return QStringLiteral("VideoCodec=h264&PlaySessionId=ps1&") + QString::fromLatin1(value);
        };

        QTest::newRow("container and audio reasons pass") << goodQuery << false << accepted(goodQuery);
        // The reasons are gathered from both items, and the second name is in lower case. This
        // differs from queryValue(), which stops at the first match.
        const auto split = reasons("TranscodeReasons=ContainerNotSupported&transcodereasons=AudioCodecNotSupported");
        QTest::newRow("reasons in two query items pass") << split << false << accepted(split);
        // After decoding, the second reason starts with a blank and the last comma leaves an empty
        // piece. Neither may count as an unknown reason, or the row would end as unreachable.
        const auto spaced = reasons("TranscodeReasons=ContainerNotSupported,%20AudioCodecNotSupported,");
        QTest::newRow("reasons with blanks and an empty piece pass") << spaced << false << accepted(spaced);
        QTest::newRow("video reason refused as unplayable")
            << reasons("TranscodeReasons=VideoCodecNotSupported") << false << unplayableVideo();
        // A reason that is not recognised gives another error than a known video reason:
        // unreachable instead of unplayable. Having no reasons at all is treated the same way in
        // the next row.
        QTest::newRow("unknown reason refused as unreachable")
            << reasons("TranscodeReasons=SomethingNew") << false << unreachable();
        QTest::newRow("no reasons refused as unreachable") << reasons("X=1") << false << unreachable();
        QTest::newRow("video copy forbidden") << with("AllowVideoStreamCopy=False") << false << unplayableVideo();
        const auto copyAllowed = with("AllowVideoStreamCopy=true");
        QTest::newRow("video copy allowed") << copyAllowed << false << accepted(copyAllowed);

        // VideoCodec may be a list that also holds audio names. One entry that matches the
        // requested codec is enough, and aac beside it does no harm.
        const auto audioInCodecs = QStringLiteral("VideoCodec=h264,aac&TranscodeReasons=ContainerNotSupported");
        QTest::newRow("video codec list with audio passes") << audioInCodecs << false << accepted(audioInCodecs);
        const auto avc = QStringLiteral("VideoCodec=AVC&TranscodeReasons=ContainerNotSupported");
        QTest::newRow("AVC is H.264") << avc << false << accepted(avc);
        // A codec other than the requested one means the video would be converted, not copied.
        QTest::newRow("other video codec refused")
            << QStringLiteral("VideoCodec=hevc&TranscodeReasons=ContainerNotSupported") << false << unplayableVideo();
        QTest::newRow("no video codec refused")
            << QStringLiteral("TranscodeReasons=ContainerNotSupported") << false << unplayableVideo();

        // The subtitle rows turn on the flag as much as on the query. SubtitleMethod=Encode with
        // index 3 gives withoutSubtitle() when a subtitle was asked for, and an unplayable video
        // when it was not.
        const auto hlsSubtitle = with("SubtitleStreamIndex=2&SubtitleMethod=Hls");
        QTest::newRow("wanted subtitle as HLS track") << hlsSubtitle << true << accepted(hlsSubtitle);
        QTest::newRow("wanted subtitle drawn in")
            << with("SubtitleStreamIndex=3&SubtitleMethod=Encode") << true << RemuxVerdict::withoutSubtitle();
        // The query has no SubtitleMethod, so nothing promises the wanted track, though the video
        // itself could be copied.
        QTest::newRow("wanted subtitle without method") << goodQuery << true << RemuxVerdict::withoutSubtitle();
        // Accepted without any SubtitleStreamIndex, and with the method in lower case.
        const auto subtitleReason = reasons("TranscodeReasons=SubtitleCodecNotSupported&SubtitleMethod=hls");
        QTest::newRow("subtitle reason allowed when a subtitle is wanted")
            << subtitleReason << true << accepted(subtitleReason);
        QTest::newRow("subtitle reason refused without a subtitle wanted")
            << reasons("TranscodeReasons=SubtitleCodecNotSupported") << false << unplayableVideo();
        QTest::newRow("unwanted subtitle drawn in")
            << with("SubtitleStreamIndex=3&SubtitleMethod=Encode") << false << unplayableVideo();
        // Index -1 means no subtitle is chosen, so the Encode method beside it has nothing to draw
        // and the video can still be copied.
        const auto noSubtitle = with("SubtitleStreamIndex=-1&SubtitleMethod=Encode");
        QTest::newRow("subtitle index -1 is none") << noSubtitle << false << accepted(noSubtitle);
        // A separate track leaves the picture untouched, so it is accepted even though nobody
        // asked for it.
        const auto hlsIndex = with("SubtitleStreamIndex=3&SubtitleMethod=hls");
        QTest::newRow("unwanted subtitle as track") << hlsIndex << false << accepted(hlsIndex);
    }
    void judgesTheTranscodingURL()
    {
        QFETCH(QString, query);
        QFETCH(bool, asksForSubtitle);
        QFETCH(RemuxVerdict, verdict);
        // Relative and without /jf, while the expected URL from streamURL() is absolute and has
        // it. The query must come through unchanged.
        const auto url = QStringLiteral("/videos/i1/master.m3u8?") + query;
        const auto judged = judgeTranscodingURL({}, sourceWithURL(url), h264Request(), asksForSubtitle, serverURL);
        // Compared field by field, so a failure points at the field that differs.
        QCOMPARE(judged.kind, verdict.kind);
        QCOMPARE(judged.error, verdict.error);
        QCOMPARE(judged.url, verdict.url);
    }

    void refusesAnswersWithoutAUsableSource()
    {
        const auto request = h264Request();
        Wire::PlaybackInfo withError;
        // The source and its URL would pass on their own, so the refusal comes from the error code
        // being set, even with no text in it.
        withError.errorCode = QString();
        const auto url = QStringLiteral("/videos/i1/master.m3u8?") + goodQuery;
        QCOMPARE(judgeTranscodingURL(withError, sourceWithURL(url), request, false, serverURL), unreachable());
        // With no source, or a source with an empty URL, there is nothing to remux. The error then
        // names the codec of the request, as the hevc case below confirms.
        QCOMPARE(judgeTranscodingURL({}, std::nullopt, request, false, serverURL), unplayableVideo());
        QCOMPARE(judgeTranscodingURL({}, sourceWithURL(QString()), request, false, serverURL), unplayableVideo());

        auto hevc = request;
        hevc.videoCodec = VideoCodec::hevc();
        QCOMPARE(judgeTranscodingURL({}, std::nullopt, hevc, false, serverURL), unplayableVideo("hevc"));

        // Plain HTTP to a public host would carry the access key in the clear.
        const auto insecure = QStringLiteral("http://media.example/videos/i1/master.m3u8?") + goodQuery;
        // The query is the one that passes elsewhere, so only the scheme and host decide. The
        // error names the container of the request, not its video codec.
        QCOMPARE(judgeTranscodingURL({}, sourceWithURL(insecure), request, false, serverURL),
                 RemuxVerdict::refused(ZaveloError::unplayable(Reason::container(QStringLiteral("mkv")))));
    }

    void acceptedURLKeepsTheServersBasePath()
    {
        const auto judged = judgeTranscodingURL({},
                                                sourceWithURL(QStringLiteral("/videos/i1/master.m3u8?") + goodQuery),
                                                h264Request(),
                                                false,
                                                serverURL);
        QCOMPARE(judged.kind, RemuxVerdict::Kind::accepted);
        // The path of the answer is appended to the base path: /jf and /videos/i1/master.m3u8
        // become /jf/videos/i1/master.m3u8.
        QCOMPARE(judged.url.path(), QStringLiteral("/jf/videos/i1/master.m3u8"));
    }

    void queryValueReadsTheFirstItemWithoutCase()
    {
        // Two names match playSessionId when case is ignored; the first wins, so the result is
        // x%2Cy decoded to "x,y" and not "z". An item without an equals sign counts as absent,
        // while "empty=" is present with an empty value.
        const QUrl url(QStringLiteral("https://h/p?a=1&PlaySessionId=x%2Cy&playsessionid=z&flag&empty="));
        QCOMPARE(queryValue(QStringLiteral("playSessionId"), url), QStringLiteral("x,y"));
        QCOMPARE(queryValue(QStringLiteral("flag"), url), std::nullopt);
        QCOMPARE(queryValue(QStringLiteral("empty"), url), QString());
        QCOMPARE(queryValue(QStringLiteral("missing"), url), std::nullopt);
    }
};

ZAVELO_TEST_GUILESS_MAIN(ClientLiveRemuxVerdictTest)

} // namespace tst_client_live_remuxverdict

#include "tst_client_live_remuxverdict.moc"
