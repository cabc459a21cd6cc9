#include "core/Playability.h"
#include "tests/support/TestMain.h"

#include <QDebug>
#include <QTest>

namespace zavelo
{

// Readable failure messages: QTest finds these by argument-dependent lookup.
char *toString(const Playability &playability)
{
    QString text;
    QDebug(&text) << (playability.kind() == Playability::Kind::playable ? "playable" : "unplayable")
                  << playability.reason().value_or(Reason{});
    return qstrdup(text.toUtf8().constData());
}

char *toString(const PlaybackRoute &route)
{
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
    void decision_data()
    {
        QTest::addColumn<MediaSource>("source");
        QTest::addColumn<Playability>("playability");
        QTest::addColumn<PlaybackRoute>("route");

        const auto mp4 = Container::mp4();
        const auto h264 = VideoCodec::h264();
        QTest::newRow("mkv with h264 is remuxed")
            << source(Container::other(text("mkv")), h264, {audio("aac")})
            << Playability::unplayable(Reason::container(text("mkv"))) << PlaybackRoute::remux();
        QTest::newRow("hevc with dts audio is remuxed")
            << source(mp4, VideoCodec::hevc(), {audio("dts")})
            << Playability::unplayable(Reason::audioCodec(text("dts"))) << PlaybackRoute::remux();
        QTest::newRow("unknown video cannot be remuxed, whatever the container")
            << source(Container::other(text("avi")), VideoCodec::other(text("mpeg4")), {audio("aac")})
            << Playability::unplayable(Reason::container(text("avi")))
            << PlaybackRoute::unplayable(Reason::videoCodec(text("mpeg4")));
        QTest::newRow("unknown video in mp4") << source(mp4, VideoCodec::other(text("vp9")), {audio("aac")})
                                              << Playability::unplayable(Reason::videoCodec(text("vp9")))
                                              << PlaybackRoute::unplayable(Reason::videoCodec(text("vp9")));
        QTest::newRow("reason names the first track, a commentary")
            << source(mp4, h264, {audio("aac", "Commentary"), audio("dts")})
            << Playability::unplayable(Reason::audioCodec(text("aac"))) << PlaybackRoute::remux();
        QTest::newRow("reason names the first track, dts")
            << source(mp4, h264, {audio("dts"), audio("aac", "Commentary")})
            << Playability::unplayable(Reason::audioCodec(text("dts"))) << PlaybackRoute::remux();
        QTest::newRow("empty codec of the first track is unknown")
            << source(mp4, h264, {audio(""), audio("truehd")})
            << Playability::unplayable(Reason::audioCodec(text("unknown"))) << PlaybackRoute::remux();
        QTest::newRow("mov with AC-3 in capitals plays directly")
            << source(Container::mov(), h264, {audio("AC-3")}) << Playability::playable() << PlaybackRoute::direct();
        QTest::newRow("a later playable track is enough")
            << source(Container::m4v(), h264, {audio("dts"), audio("eac3", "English")}) << Playability::playable()
            << PlaybackRoute::direct();
        QTest::newRow("external aac alone does not play")
            << source(mp4, h264, {audio("aac", nullptr, true)})
            << Playability::unplayable(Reason::audioCodec(text("aac"))) << PlaybackRoute::remux();
        QTest::newRow("tracks decide over the codec list")
            << source(mp4, h264, {audio("dts")}, {AudioCodec::aac()})
            << Playability::unplayable(Reason::audioCodec(text("dts"))) << PlaybackRoute::remux();
        QTest::newRow("no audio at all") << source(mp4, h264, {}, {}) << Playability::playable()
                                         << PlaybackRoute::direct();
        QTest::newRow("codec list with a playable codec after an unknown one")
            << source(mp4, h264, {}, {AudioCodec::other(text("opus")), AudioCodec::aac()}) << Playability::playable()
            << PlaybackRoute::direct();
        QTest::newRow("codec list of unknown codecs names the first")
            << source(mp4, h264, {}, {AudioCodec::other(text("opus")), AudioCodec::other(text("flac"))})
            << Playability::unplayable(Reason::audioCodec(text("opus"))) << PlaybackRoute::remux();
    }

    void decision()
    {
        QFETCH(MediaSource, source);
        QFETCH(Playability, playability);
        QFETCH(PlaybackRoute, route);
        QCOMPARE(zavelo::playability(source), playability);
        QCOMPARE(playbackRoute(source), route);
    }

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
