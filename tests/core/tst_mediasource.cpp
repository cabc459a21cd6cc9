/*
 * Checks how codecs, containers, tracks and whole media sources are built from server names,
 * normalised, compared, completed with tracks and stored as JSON. The builders at the top fill in
 * neutral defaults, so a test spells out little more than the fields it is about. Table tests come
 * in pairs: a _data slot declares typed columns and rows, and the slot of the same name fetches
 * them by name, once per row. The JSON tests work in both directions, writing values and reading
 * them back, and also reading hand-written records that lack fields or hold unusable ones. The
 * tests share no state, so they can run alone or in another order.
 */
#include "core/Json.h"
#include "core/MediaSource.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_mediasource
{

using namespace zavelo;

namespace
{

// Takes the value out without checking that the tag was understood, so pass just tags that are
// known to parse, such as "de".
LanguageCode code(const char *tag)
{
    return LanguageCode::fromTag(QString::fromUtf8(tag)).value();
}

// Leaving isText absent lets the MediaTrack constructor derive it from kind and codec, while a
// given value overrides that. Title and channels also go in raw, so the constructor's clean-up can
// be tested through this helper.
MediaTrack track(MediaTrack::Kind kind,
                 const char *codec,
                 std::optional<QString> title = std::nullopt,
                 std::optional<bool> isText = std::nullopt,
                 std::optional<qint64> channels = std::nullopt)
{
    // The flags are told apart by position alone, and a bool in the wrong slot still compiles. The
    // sixth argument is the optional text flag and the seventh marks an external track.
    return MediaTrack(kind,
                      std::nullopt,
                      std::nullopt,
                      false,
                      false,
                      isText,
                      false,
                      QString::fromUtf8(codec),
                      std::move(title),
                      channels);
}

// The codec list is aac whatever tracks are passed in, so the two can disagree. withTracks relies
// on this to see which of the two lists changes.
MediaSource source(const char *id, QList<MediaTrack> audioTracks = {})
{
    return MediaSource{.id = QString::fromUtf8(id),
                       .container = Container::mp4(),
                       .videoCodec = VideoCodec::h264(),
                       .audioCodecs = {AudioCodec::aac()},
                       .audioTracks = std::move(audioTracks)};
}

} // namespace

// QTest runs the private slots as tests, except those ending in _data, which it calls first to
// fill the table for their namesake.
class MediaSourceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Matching ignores case and accepts several spellings for one codec: "E-AC-3", "eac-3" and
    // "EAC3" all give eac3, and "dca" gives dts.
    void audioCodecFromName_data()
    {
        // The column type is the optional itself, so rows wrap their text in std::optional. QTest
        // compares column types at run time, and a bare QString would not match.
        QTest::addColumn<std::optional<QString>>("name");
        QTest::addColumn<AudioCodec>("codec");
        QTest::newRow("E-AC-3 in capitals") << std::optional(QStringLiteral("E-AC-3")) << AudioCodec::eac3();
        QTest::newRow("eac-3") << std::optional(QStringLiteral("eac-3")) << AudioCodec::eac3();
        QTest::newRow("eac3") << std::optional(QStringLiteral("EAC3")) << AudioCodec::eac3();
        QTest::newRow("AC-3 in capitals") << std::optional(QStringLiteral("AC-3")) << AudioCodec::ac3();
        QTest::newRow("aac") << std::optional(QStringLiteral("Aac")) << AudioCodec::aac();
        QTest::newRow("DTS in capitals") << std::optional(QStringLiteral("DTS")) << AudioCodec::dts();
        QTest::newRow("dca is dts") << std::optional(QStringLiteral("dca")) << AudioCodec::dts();
        QTest::newRow("truehd") << std::optional(QStringLiteral("TrueHD")) << AudioCodec::truehd();
        QTest::newRow("opus") << std::optional(QStringLiteral("opus")) << AudioCodec::opus();
        QTest::newRow("flac") << std::optional(QStringLiteral("FLAC")) << AudioCodec::flac();
        QTest::newRow("mp3") << std::optional(QStringLiteral("mp3")) << AudioCodec::mp3();
        // Case is ignored for matching only. A name that matches nothing is kept as written, so
        // "WMAPro" does not become "wmapro".
        QTest::newRow("unknown name keeps its spelling")
            << std::optional(QStringLiteral("WMAPro")) << AudioCodec::other(QStringLiteral("WMAPro"));
        QTest::newRow("absent name") << std::optional<QString>() << AudioCodec::other(QStringLiteral("unknown"));
    }

    void audioCodecFromName()
    {
        QFETCH(std::optional<QString>, name);
        QFETCH(AudioCodec, codec);
        QCOMPARE(AudioCodec::fromName(name), codec);
        // isPlayable is asked of the expected codec, which the line before has shown to equal the
        // parsed one. Each named codec in the table counts as playable, and just the two other
        // rows do not.
        QCOMPARE(codec.isPlayable(), codec.kind != AudioCodec::Kind::other);
    }

    // The serverName column holds the one name a container is given back as, so aliases collapse:
    // "matroska" becomes mkv and is named "mkv", and both "mpegts" and "m2ts" end up as "ts".
    void containerFromName_data()
    {
        QTest::addColumn<std::optional<QString>>("name");
        QTest::addColumn<Container>("container");
        QTest::addColumn<QString>("serverName");
        QTest::newRow("MKV in capitals") << std::optional(QStringLiteral("MKV")) << Container::mkv()
                                         << QStringLiteral("mkv");
        QTest::newRow("matroska is mkv") << std::optional(QStringLiteral("matroska")) << Container::mkv()
                                         << QStringLiteral("mkv");
        QTest::newRow("webm") << std::optional(QStringLiteral("webm")) << Container::webm() << QStringLiteral("webm");
        QTest::newRow("mpegts is ts") << std::optional(QStringLiteral("mpegts")) << Container::ts()
                                      << QStringLiteral("ts");
        QTest::newRow("m2ts is ts") << std::optional(QStringLiteral("m2ts")) << Container::ts() << QStringLiteral("ts");
        QTest::newRow("avi") << std::optional(QStringLiteral("AVI")) << Container::avi() << QStringLiteral("avi");
        QTest::newRow("mov") << std::optional(QStringLiteral("mov")) << Container::mov() << QStringLiteral("mov");
        QTest::newRow("unknown name keeps its spelling")
            << std::optional(QStringLiteral("WTV")) << Container::other(QStringLiteral("WTV")) << QStringLiteral("WTV");
        QTest::newRow("absent name") << std::optional<QString>() << Container::other(QStringLiteral("unknown"))
                                     << QStringLiteral("unknown");
    }

    // Parsing and naming are checked separately, since serverName need not return the text that
    // was parsed. For an unknown container it does: "WTV" goes in and "WTV" comes out.
    void containerFromName()
    {
        QFETCH(std::optional<QString>, name);
        QFETCH(Container, container);
        QFETCH(QString, serverName);
        QCOMPARE(Container::fromName(name), container);
        QCOMPARE(container.serverName(), serverName);
    }

    // Being recognised and being remuxable are separate things. Of the codecs listed, h264 and
    // hevc can be remuxed, while vp9, av1 and mpeg2 are known by name and still cannot.
    void videoCodecFromName_data()
    {
        QTest::addColumn<std::optional<QString>>("name");
        QTest::addColumn<VideoCodec>("codec");
        QTest::addColumn<QString>("serverName");
        QTest::addColumn<bool>("remuxable");
        QTest::newRow("AVC is h264") << std::optional(QStringLiteral("AVC")) << VideoCodec::h264()
                                     << QStringLiteral("h264") << true;
        QTest::newRow("h265 is hevc") << std::optional(QStringLiteral("h265")) << VideoCodec::hevc()
                                      << QStringLiteral("hevc") << true;
        QTest::newRow("VP9") << std::optional(QStringLiteral("VP9")) << VideoCodec::vp9() << QStringLiteral("vp9")
                             << false;
        QTest::newRow("av1") << std::optional(QStringLiteral("av1")) << VideoCodec::av1() << QStringLiteral("av1")
                             << false;
        // Here the server name differs from the name of the case: mpeg2 is reported as
        // "mpeg2video".
        QTest::newRow("mpeg2video") << std::optional(QStringLiteral("mpeg2video")) << VideoCodec::mpeg2()
                                    << QStringLiteral("mpeg2video") << false;
        QTest::newRow("unknown name keeps its spelling")
            << std::optional(QStringLiteral("VC1")) << VideoCodec::other(QStringLiteral("VC1")) << QStringLiteral("VC1")
            << false;
        // An absent video codec is called "none", whereas an absent container or audio codec is
        // called "unknown". Code that compares these names must not mix the two up.
        QTest::newRow("absent name") << std::optional<QString>() << VideoCodec::other(QStringLiteral("none"))
                                     << QStringLiteral("none") << false;
    }

    void videoCodecFromName()
    {
        QFETCH(std::optional<QString>, name);
        QFETCH(VideoCodec, codec);
        QFETCH(QString, serverName);
        QFETCH(bool, remuxable);
        QCOMPARE(VideoCodec::fromName(name), codec);
        QCOMPARE(codec.serverName(), serverName);
        QCOMPARE(codec.isRemuxable(), remuxable);
    }

    // Two values are equal when their kinds match and, for the other case alone, their names match
    // too, with case taken into account.
    void otherCasesCompareTheirNameExactly()
    {
        // Building other directly skips the name matching. fromName would turn this spelling into
        // aac, but a hand-made other stays an other and equals no named case.
        QVERIFY(AudioCodec::other(QStringLiteral("AAC")) != AudioCodec::aac());
        QVERIFY(AudioCodec::other(QStringLiteral("AAC")) != AudioCodec::other(QStringLiteral("aac")));
        QVERIFY(Container::other(QStringLiteral("mkv")) == Container::other(QStringLiteral("mkv")));
        QVERIFY(VideoCodec::hevc() != VideoCodec::h264());
        // A named case carries no name, so a stray one must not split equal values.
        QVERIFY((Container{Container::Kind::mov, QStringLiteral("x")}) == Container::mov());
    }

    // The constructor settles three things that later code can then rely on: whether a track is
    // text, that a present title is not blank, and that a present channel count is at least 1.
    void trackNormalisation()
    {
        using Kind = MediaTrack::Kind;
        // Without an explicit flag, a track is text if it is a subtitle with a text codec, in
        // either case of letters. PGSSUB is a picture format, and an audio track fails on its kind
        // even with the codec "srt". The last two checks show that an explicit flag wins both
        // ways, even for audio.
        QVERIFY(track(Kind::subtitle, "SRT").isText);
        QVERIFY(!track(Kind::subtitle, "PGSSUB").isText);
        QVERIFY(!track(Kind::audio, "srt").isText);
        QVERIFY(!track(Kind::subtitle, "srt", std::nullopt, false).isText);
        QVERIFY(track(Kind::audio, "aac", std::nullopt, true).isText);

        // A title of nothing but whitespace, or a null string inside the optional, becomes absent.
        // Other titles are not trimmed, so " Main " keeps both spaces.
        QCOMPARE(track(Kind::audio, "aac", QStringLiteral("   \n")).title, std::nullopt);
        QCOMPARE(track(Kind::audio, "aac", QString()).title, std::nullopt);
        QCOMPARE(track(Kind::audio, "aac", QStringLiteral(" Main ")).title, QStringLiteral(" Main "));

        // Zero and negative counts mean that the number is not known and become absent; 1 is the
        // smallest count that is kept.
        QCOMPARE(track(Kind::audio, "aac", std::nullopt, std::nullopt, 0).channels, std::nullopt);
        QCOMPARE(track(Kind::audio, "aac", std::nullopt, std::nullopt, -2).channels, std::nullopt);
        QCOMPARE(track(Kind::audio, "aac", std::nullopt, std::nullopt, 1).channels, 1);
    }

    // The word is looked for anywhere in the title, ignoring case and diacritics, so "Cömméntary
    // track" matches.
    void commentary_data()
    {
        QTest::addColumn<std::optional<QString>>("title");
        QTest::addColumn<bool>("isCommentary");
        QTest::newRow("in capitals") << std::optional(QStringLiteral("COMMENTARY")) << true;
        QTest::newRow("capital C inside a longer title")
            << std::optional(QStringLiteral("Director's Commentary (2.0)")) << true;
        QTest::newRow("with diacritics") << std::optional(QStringLiteral("Cömméntary track")) << true;
        // The whole word has to be there. Matching on the stem would wrongly flag this title.
        QTest::newRow("shorter word of the stem") << std::optional(QStringLiteral("Comment")) << false;
        QTest::newRow("no such word") << std::optional(QStringLiteral("English 5.1")) << false;
        QTest::newRow("no title") << std::optional<QString>() << false;
    }

    void commentary()
    {
        QFETCH(std::optional<QString>, title);
        QFETCH(bool, isCommentary);
        // An internal aac track is playable by itself, so isPlayableMainAudio can turn false here
        // only because of the title.
        const auto audio = track(MediaTrack::Kind::audio, "aac", title);
        QCOMPARE(audio.isCommentary(), isCommentary);
        QCOMPARE(audio.isPlayableMainAudio(), !isCommentary);
    }

    // A track must pass three tests: it is audio, its codec name maps to a known codec, and it is
    // not external. Each negative check breaks exactly one of them.
    void playableAudio()
    {
        using Kind = MediaTrack::Kind;
        QVERIFY(track(Kind::audio, "E-AC-3").isPlayableAudio());
        QVERIFY(track(Kind::audio, "DTS").isPlayableAudio());
        QVERIFY(!track(Kind::audio, "wmapro").isPlayableAudio());
        QVERIFY(!track(Kind::subtitle, "aac").isPlayableAudio());
        // The flag is changed after construction, which shows that the answer is worked out from
        // the fields on each call and not stored by the constructor.
        auto external = track(Kind::audio, "aac");
        external.isExternal = true;
        QVERIFY(!external.isPlayableAudio());
    }

    // withTracks returns a source completed from a fresher copy. It takes over tracks only if the
    // source has none of its own, a copy is given and the IDs are equal; otherwise the result
    // equals the original.
    void withTracks()
    {
        // The lambda is called on the spot so that fresher can be const once filled. Its codec
        // list is aac and ac3, unlike the aac of source(), which lets the last check tell them
        // apart.
        const auto fresher = [] {
            auto other = source("s1", {track(MediaTrack::Kind::audio, "aac"), track(MediaTrack::Kind::audio, "ac3")});
            other.subtitleTracks = {track(MediaTrack::Kind::subtitle, "srt")};
            other.audioCodecs = {AudioCodec::aac(), AudioCodec::ac3()};
            return other;
        }();

        // One audio track is enough to block the merge as a whole: the dts track stays, and the
        // empty subtitle list is not filled either.
        const auto withAudio = source("s1", {track(MediaTrack::Kind::audio, "dts")});
        QCOMPARE(withAudio.withTracks(fresher), withAudio);

        const auto bare = source("s1");
        QCOMPARE(bare.withTracks(std::nullopt), bare);
        // IDs are compared with case, so "S1" does not accept tracks from "s1".
        QCOMPARE(source("S1").withTracks(fresher), source("S1"));

        // Both track lists come over together, but the codec list stays that of the bare source:
        // aac alone, not aac and ac3.
        const auto filled = bare.withTracks(fresher);
        QCOMPARE(filled.audioTracks, fresher.audioTracks);
        QCOMPARE(filled.subtitleTracks, fresher.subtitleTracks);
        QCOMPARE(filled.audioCodecs, bare.audioCodecs);
    }

    // A stored case is an object whose key names the case and whose value is an object, empty for
    // named cases and holding the name under "_0" for other. Only keys that name a case are
    // counted, and exactly one must be found.
    void namedCaseReading_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<std::optional<Container>>("container");
        QTest::addColumn<QString>("error");
        // No case and two cases give the same message, which is compared word for word.
        const auto keys = QStringLiteral("Invalid number of keys found, expected one.");
        // "matroska" is an alias for fromName but not a case name in stored form, so it is skipped
        // and other remains as the single key. Its name "mkv" is not turned into the mkv case.
        QTest::newRow("keys naming no case are ignored")
            << QByteArray(R"({"matroska":{},"other":{"_0":"mkv"}})")
            << std::optional(Container::other(QStringLiteral("mkv"))) << QString();
        QTest::newRow("plain case") << QByteArray(R"({"m4v":{}})") << std::optional(Container::m4v()) << QString();
        QTest::newRow("two cases") << QByteArray(R"({"mp4":{},"mov":{}})") << std::optional<Container>() << keys;
        QTest::newRow("no case") << QByteArray("{}") << std::optional<Container>() << keys;
        // This row and the two after it leave the error empty, which means that reading must fail
        // but the wording is not checked.
        QTest::newRow("other without a name")
            << QByteArray(R"({"other":{}})") << std::optional<Container>() << QString();
        QTest::newRow("other with a number")
            << QByteArray(R"({"other":{"_0":4}})") << std::optional<Container>() << QString();
        QTest::newRow("case value not an object")
            << QByteArray(R"({"mp4":"yes"})") << std::optional<Container>() << QString();
    }

    void namedCaseReading()
    {
        QFETCH(QByteArray, text);
        QFETCH(std::optional<Container>, container);
        QFETCH(QString, error);
        const auto result = parseJson<Container>(text);
        // QCOMPARE leaves the function on a mismatch, so below this line a value is present
        // exactly when the row expects one, and value() and error() are each asked only of a
        // matching result.
        QCOMPARE(result.ok(), container.has_value());
        if (container)
            QCOMPARE(result.value(), *container);
        else if (!error.isEmpty())
            QCOMPARE(result.error().description, error);
    }

    // A downloaded Matroska file's record must read back as what the player takes.
    void playedFormatsRoundTrip()
    {
        const MediaSource source{.id = QStringLiteral("abc"),
                                 .container = Container::mkv(),
                                 .videoCodec = VideoCodec::vp9(),
                                 .audioCodecs = {AudioCodec::opus(),
                                                 AudioCodec::dts(),
                                                 AudioCodec::truehd(),
                                                 AudioCodec::flac(),
                                                 AudioCodec::mp3()}};
        const QByteArray written = encodeJson(source);
        // Looks at the written text itself, because a round trip would also succeed if writer and
        // reader both changed to another spelling, and records already stored would then no longer
        // match.
        QVERIFY(written.contains(R"("container":{"mkv":{}})"));
        const auto read = parseJson<MediaSource>(written);
        QVERIFY(read.ok());
        QCOMPARE(read.value(), source);
    }

    // Fills the optional fields and uses other with names that fromName would recognise, such as
    // "mkv" and "av1". They must come back as other, so reading may not map names to cases again.
    void fullSourceRoundTrips()
    {
        // The size is above 4,294,967,295, so it would not survive a detour through a 32-bit
        // integer.
        MediaSource full{.id = QStringLiteral("abc"),
                         .container = Container::other(QStringLiteral("mkv")),
                         .videoCodec = VideoCodec::other(QStringLiteral("av1")),
                         .audioCodecs = {AudioCodec::eac3(), AudioCodec::other(QStringLiteral("truehd"))},
                         .audioTracks = {MediaTrack(MediaTrack::Kind::audio,
                                                    1,
                                                    code("de"),
                                                    false,
                                                    true,
                                                    std::nullopt,
                                                    false,
                                                    QStringLiteral("eac3"),
                                                    QStringLiteral("Deutsch"),
                                                    6)},
                         .subtitleTracks = {MediaTrack(MediaTrack::Kind::subtitle,
                                                       3,
                                                       code("en"),
                                                       true,
                                                       false,
                                                       std::nullopt,
                                                       true,
                                                       QStringLiteral("subrip"),
                                                       std::nullopt,
                                                       std::nullopt)},
                         .videoRange = VideoRange::dolbyVision,
                         .videoHeight = 2160,
                         .videoWidth = 3840,
                         .audioChannels = 6,
                         .size = 7'500'000'000};
        // Checks the JSON tree before it becomes text, which allows single keys to be compared
        // without depending on key order or spacing.
        const auto json = json::write(full);
        QVERIFY(json["container"] == Json::parse(R"({"other":{"_0":"mkv"}})"));
        QVERIFY(json["videoRange"] == Json::parse(R"({"dolbyVision":{}})"));
        QVERIFY(json["audioTracks"][0]["language"] == Json("de"));
        QVERIFY(json["subtitleTracks"][0]["kind"] == Json("subtitle"));
        // A track is built from ten values. Absent ones are left out and not written as null, so
        // 10 - 2 = 8 keys remain. The u suffix is there because QCOMPARE wants the same type on
        // both sides and size() is unsigned.
        QCOMPARE(json["subtitleTracks"][0].size(), 8u); // no title, no channels
        QCOMPARE(parseJson<MediaSource>(encodeJson(full)).value(), full);

        // Empty lists and absent values are stored differently: a list without tracks is written
        // as [], whereas an optional without a value leaves no key behind.
        const auto minimal = source("m");
        const auto minimalJson = json::write(minimal);
        QVERIFY(minimalJson["audioTracks"] == Json::array() && minimalJson["subtitleTracks"] == Json::array());
        QVERIFY(!minimalJson.contains("videoRange") && !minimalJson.contains("audioChannels")
                && !minimalJson.contains("size"));
        QCOMPARE(decodeJson<MediaSource>(minimalJson).value(), minimal);
    }

    // Covers records with fewer fields than are written today. Missing track lists and missing
    // track fields must not make the whole source unreadable.
    void storedSourceReading()
    {
        // The outer object is left open on purpose, so that each case can append further keys
        // before closing it.
        const QByteArray head = R"({"id":"s","container":{"mp4":{}},"videoCodec":{"hevc":{}},"audioCodecs":[])";

        const auto withoutTracks = parseJson<MediaSource>(head + "}");
        QVERIFY(withoutTracks.ok());
        QVERIFY(withoutTracks->audioTracks.isEmpty() && withoutTracks->subtitleTracks.isEmpty());

        // None of these elements has a kind, and in subtitleTracks they are read as subtitles. In
        // audioTracks a missing kind makes reading fail, as the row "missing kind fails" shows.
        const auto older = parseJson<MediaSource>(
            head + R"(,"subtitleTracks":[{"language":"ger","codec":"subrip"},{"codec":"hdmv_pgs_subtitle"},{}]})");
        QVERIFY(older.ok());
        QCOMPARE(older->subtitleTracks.size(), 3);
        // The three-letter "ger" is read as the same language as "de", and the text flag, which is
        // not stored here, is derived from "subrip".
        QCOMPARE(older->subtitleTracks[0],
                 MediaTrack(MediaTrack::Kind::subtitle,
                            std::nullopt,
                            code("de"),
                            false,
                            false,
                            true,
                            false,
                            QStringLiteral("subrip"),
                            std::nullopt,
                            std::nullopt));
        // The same derivation gives false for a picture format. The empty third element still
        // yields a track, with an empty codec.
        QVERIFY(!older->subtitleTracks[1].isText);
        QCOMPARE(older->subtitleTracks[1].language, std::nullopt);
        QCOMPARE(older->subtitleTracks[2].codec, QString());
    }

    // Only the language is forgiving: an unknown or wrongly typed one is dropped and the track is
    // kept. A missing or unknown kind, or a flag or index of the wrong type, is an error.
    void lenientTrackReading_data()
    {
        QTest::addColumn<QByteArray>("element");
        QTest::addColumn<bool>("readable");
        QTest::newRow("language that is no language") << QByteArray(R"({"kind":"audio","language":"xx"})") << true;
        QTest::newRow("language that is no string") << QByteArray(R"({"kind":"audio","language":7})") << true;
        QTest::newRow("only the kind") << QByteArray(R"({"kind":"subtitle"})") << true;
        QTest::newRow("isForced as a string fails") << QByteArray(R"({"kind":"audio","isForced":"yes"})") << false;
        QTest::newRow("index as a string fails") << QByteArray(R"({"kind":"audio","index":"1"})") << false;
        QTest::newRow("missing kind fails") << QByteArray(R"({"codec":"aac"})") << false;
        QTest::newRow("unknown kind fails") << QByteArray(R"({"kind":"video"})") << false;
    }

    void lenientTrackReading()
    {
        QFETCH(QByteArray, element);
        QFETCH(bool, readable);
        // The neighbouring raw literals are joined before the + is applied. The element goes into
        // an otherwise valid source, so one bad track is seen to fail the whole source.
        const QByteArray text = R"({"id":"s","container":{"mp4":{}},"videoCodec":{"h264":{}},"audioCodecs":[],)"
                                R"("audioTracks":[)"
            + element + "]}";
        const auto result = parseJson<MediaSource>(text);
        QCOMPARE(result.ok(), readable);
        if (readable) {
            // There is one track to look at because the list holds just the spliced element. No
            // readable row has a usable language or any flag, so the same expectations fit them
            // all.
            const auto &read = result->audioTracks.at(0);
            QCOMPARE(read.language, std::nullopt);
            QVERIFY(!read.isForced && !read.isDefault && !read.isExternal);
        }
    }

    // Stored values go through the same rules as the constructor: "ASS" without a flag is text, a
    // blank title is absent and 0 channels are absent. Records therefore cannot bring in tracks
    // that the constructor would not produce.
    void storedTrackIsNormalisedOnReading()
    {
        const auto read =
            parseJson<MediaSource>(R"({"id":"s","container":{"mp4":{}},"videoCodec":{"h264":{}},"audioCodecs":[],)"
                                   R"("subtitleTracks":[{"kind":"subtitle","codec":"ASS","title":" ","channels":0}]})");
        QVERIFY(read.ok());
        const auto &subtitle = read->subtitleTracks.at(0);
        QVERIFY(subtitle.isText);
        QCOMPARE(subtitle.title, std::nullopt);
        QCOMPARE(subtitle.channels, std::nullopt);
    }
};

// The class with Q_OBJECT lives in a .cpp file, so the generated .moc has to be included at the
// end, after the class is complete.
ZAVELO_TEST_GUILESS_MAIN(MediaSourceTest)

} // namespace tst_mediasource

#include "tst_mediasource.moc"
