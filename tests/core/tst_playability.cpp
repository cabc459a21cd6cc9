/*
 * Checks two related decisions about a media source: whether it can be played as it is, and which
 * route playback takes (direct, remuxed or not at all). One table gives a source with both
 * expected answers, since they can name different reasons for the same source. The toString
 * overloads make QTest print kind and reason when a comparison fails.
 */
#include "core/Playability.h"
#include "tests/support/TestMain.h"

#include <QDebug>
#include <QTest>

namespace zavelo
{

// Readable failure messages: QTest finds these by argument-dependent lookup.
char *toString(const Playability &playability)
{
    // The temporary QDebug writes into text and is finished when the statement ends, so the string
    // is complete by the next line. A missing reason is printed as a default one.
    QString text;
    QDebug(&text) << (playability.kind() == Playability::Kind::playable ? "playable" : "unplayable")
                  << playability.reason().value_or(Reason{});
    // QTest releases the result with delete[], which fits the copy qstrdup makes. A pointer into
    // the temporary byte array would dangle on return.
    return qstrdup(text.toUtf8().constData());
}

char *toString(const PlaybackRoute &route)
{
    // The kind serves as index, so the names must stand in the order of the enumerators, and a new
    // kind needs a new name here.
    static constexpr const char *names[] = {"direct", "remux", "unplayable"};
    QString text;
    QDebug(&text) << names[int(route.kind())] << route.reason().value_or(Reason{});
    return qstrdup(text.toUtf8().constData());
}

} // namespace zavelo

namespace tst_playability
{

using namespace zavelo;

namespace
{

// A null title means that the track has none. The title matters because a commentary does not
// count as main audio.
MediaTrack audio(const char *codec, const char *title = nullptr, bool external = false)
{
    return MediaTrack(MediaTrack::Kind::audio,
                      std::nullopt,
                      std::nullopt,
                      false,
                      false,
                      std::nullopt,
                      external,
                      QString::fromUtf8(codec),
                      title ? std::optional(QString::fromUtf8(title)) : std::nullopt,
                      std::nullopt);
}

// The codec list defaults to aac even if the tracks say otherwise. It is consulted only when there
// are no tracks, so rows with tracks need not set it.
MediaSource
source(Container container, VideoCodec video, QList<MediaTrack> tracks, QList<AudioCodec> codecs = {AudioCodec::aac()})
{
    return MediaSource{.id = QStringLiteral("s"),
                       .container = std::move(container),
                       .videoCodec = std::move(video),
                       .audioCodecs = std::move(codecs),
                       .audioTracks = std::move(tracks)};
}

QString text(const char *name)
{
    return QString::fromUtf8(name);
}

} // namespace

class PlayabilityTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Playability looks at the container before the streams. The route is direct for a playable
    // source; otherwise it is a remux if the video codec allows it, and failing that unplayable
    // with the video codec as the reason.
    void decision_data()
    {
        QTest::addColumn<MediaSource>("source");
        QTest::addColumn<Playability>("playability");
        QTest::addColumn<PlaybackRoute>("route");

        const auto mp4 = Container::mp4();
        const auto h264 = VideoCodec::h264();
        const auto playable = Playability::playable();
        const auto direct = PlaybackRoute::direct();
        QTest::newRow("matroska with h264 and aac plays directly")
            << source(Container::mkv(), h264, {audio("aac")}) << playable << direct;
        QTest::newRow("webm with vp9 and opus plays directly")
            << source(Container::webm(), VideoCodec::vp9(), {audio("opus")}, {AudioCodec::opus()}) << playable
            << direct;
        QTest::newRow("mp4 with hevc and e-ac-3 plays directly")
            << source(mp4, VideoCodec::hevc(), {audio("eac3")}) << playable << direct;
        QTest::newRow("mpeg-ts with mpeg-2 video and ac-3 plays directly")
            << source(Container::ts(), VideoCodec::mpeg2(), {audio("ac3")}) << playable << direct;
        QTest::newRow("avi with h264 and mp3 plays directly")
            << source(Container::avi(), h264, {audio("mp3")}) << playable << direct;
        QTest::newRow("matroska with av1 and flac plays directly")
            << source(Container::mkv(), VideoCodec::av1(), {audio("flac")}) << playable << direct;
        QTest::newRow("matroska with dts and truehd plays directly")
            << source(Container::mkv(), VideoCodec::hevc(), {audio("truehd"), audio("DTS")}) << playable << direct;
        QTest::newRow("matroska with video the player lacks is refused")
            << source(Container::mkv(), VideoCodec::other(text("vc1")), {audio("aac")})
            << Playability::unplayable(Reason::videoCodec(text("vc1")))
            << PlaybackRoute::unplayable(Reason::videoCodec(text("vc1")));
        // The audio codec blocks direct play, but h264 can be remuxed, so the route needs no
        // reason.
        QTest::newRow("matroska with sound the player lacks is remuxed")
            << source(Container::mkv(), h264, {audio("wmapro")})
            << Playability::unplayable(Reason::audioCodec(text("wmapro"))) << PlaybackRoute::remux();
        QTest::newRow("a container the player lacks with h264 is remuxed")
            << source(Container::other(text("wtv")), h264, {audio("aac")})
            << Playability::unplayable(Reason::container(text("wtv"))) << PlaybackRoute::remux();
        // The two answers differ in their reason. Playing fails on the container, which is checked
        // first, while the route fails on vp9, which can play directly but cannot be remuxed.
        QTest::newRow("vp9 in a container the player lacks cannot be remuxed")
            << source(Container::other(text("wtv")), VideoCodec::vp9(), {audio("aac")})
            << Playability::unplayable(Reason::container(text("wtv")))
            << PlaybackRoute::unplayable(Reason::videoCodec(text("vp9")));
        QTest::newRow("hevc with wma pro audio is remuxed")
            << source(mp4, VideoCodec::hevc(), {audio("wmapro")})
            << Playability::unplayable(Reason::audioCodec(text("wmapro"))) << PlaybackRoute::remux();
        // An other named "avi" is not the avi case, so this container counts as unknown although
        // Container::avi() plays directly.
        QTest::newRow("unknown video cannot be remuxed, whatever the container")
            << source(Container::other(text("avi")), VideoCodec::other(text("mpeg4")), {audio("aac")})
            << Playability::unplayable(Reason::container(text("avi")))
            << PlaybackRoute::unplayable(Reason::videoCodec(text("mpeg4")));
        QTest::newRow("unknown video in mp4") << source(mp4, VideoCodec::other(text("vc1")), {audio("aac")})
                                              << Playability::unplayable(Reason::videoCodec(text("vc1")))
                                              << PlaybackRoute::unplayable(Reason::videoCodec(text("vc1")));
        // The commentary is not main audio and wmapro is unknown, so no track will do. The reason
        // names the first track all the same, even though aac itself could be played.
        QTest::newRow("reason names the first track, a commentary")
            << source(mp4, h264, {audio("aac", "Commentary"), audio("wmapro")})
            << Playability::unplayable(Reason::audioCodec(text("aac"))) << PlaybackRoute::remux();
        QTest::newRow("reason names the first track, wma pro")
            << source(mp4, h264, {audio("wmapro"), audio("aac", "Commentary")})
            << Playability::unplayable(Reason::audioCodec(text("wmapro"))) << PlaybackRoute::remux();
        // An empty codec string is reported as "unknown", so the reason never carries an empty
        // name here.
        QTest::newRow("empty codec of the first track is unknown")
            << source(mp4, h264, {audio(""), audio("cook")})
            << Playability::unplayable(Reason::audioCodec(text("unknown"))) << PlaybackRoute::remux();
        QTest::newRow("mov with AC-3 in capitals plays directly")
            << source(Container::mov(), h264, {audio("AC-3")}) << Playability::playable() << PlaybackRoute::direct();
        // One suitable track anywhere in the list is enough; the wmapro track before it does no
        // harm.
        QTest::newRow("a later playable track is enough")
            << source(Container::m4v(), h264, {audio("wmapro"), audio("eac3", "English")}) << Playability::playable()
            << PlaybackRoute::direct();
        // An external track does not count, and the reason still names its codec, so "aac" here
        // does not mean that aac is unsupported.
        QTest::newRow("external aac alone does not play")
            << source(mp4, h264, {audio("aac", nullptr, true)})
            << Playability::unplayable(Reason::audioCodec(text("aac"))) << PlaybackRoute::remux();
        // As soon as there are tracks, the aac in the codec list is ignored.
        QTest::newRow("tracks decide over the codec list")
            << source(mp4, h264, {audio("wmapro")}, {AudioCodec::aac()})
            << Playability::unplayable(Reason::audioCodec(text("wmapro"))) << PlaybackRoute::remux();
        // With neither tracks nor codecs there is no sound that could fail, so a silent video
        // plays directly.
        QTest::newRow("no audio at all") << source(mp4, h264, {}, {}) << Playability::playable()
                                         << PlaybackRoute::direct();
        // Without tracks the codec list decides by the same rule: one playable codec is enough,
        // and if there is none the first one is named.
        QTest::newRow("codec list with a playable codec after an unknown one")
            << source(mp4, h264, {}, {AudioCodec::other(text("wmav2")), AudioCodec::aac()}) << Playability::playable()
            << PlaybackRoute::direct();
        QTest::newRow("codec list of unknown codecs names the first")
            << source(mp4, h264, {}, {AudioCodec::other(text("wmav2")), AudioCodec::other(text("cook"))})
            << Playability::unplayable(Reason::audioCodec(text("wmav2"))) << PlaybackRoute::remux();
    }

    void decision()
    {
        QFETCH(MediaSource, source);
        QFETCH(Playability, playability);
        QFETCH(PlaybackRoute, route);
        // The local variable from QFETCH hides the function of the same name, hence the qualified
        // call.
        QCOMPARE(zavelo::playability(source), playability);
        QCOMPARE(playbackRoute(source), route);
    }

    // Reasons differ when their text differs in case alone, and also when the same text "vp9" is
    // given once as a video codec and once as an audio codec.
    void reasonTextsCompareExactly()
    {
        QVERIFY(Playability::unplayable(Reason::container(text("mkv")))
                != Playability::unplayable(Reason::container(text("MKV"))));
        QVERIFY(PlaybackRoute::unplayable(Reason::videoCodec(text("vp9")))
                != PlaybackRoute::unplayable(Reason::audioCodec(text("vp9"))));
    }
};

ZAVELO_TEST_GUILESS_MAIN(PlayabilityTest)

} // namespace tst_playability

#include "tst_playability.moc"
