// The server's channel and guide records turned into channels with their programme on air and the next one, and
// the device profiles of live channels and remuxes as they go on the wire.

#include "server/live/LiveConversion.h"
#include "server/live/LiveTVProfile.h"
#include "server/live/RemuxProfile.h"
#include "server/wire/WireCoding.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_client_live_conversion
{

using namespace zavelo;

namespace
{

// 2024-05-01T10:00:00Z.
const Instant ten = Instant::fromDateTime(QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC));

// Builds a wire record with a fixed channel id and a name made from the id, so "a" is called
// "Programme a". The times are passed on as plain text without a check, which lets a test hand
// over text that is no date at all.
Wire::Programme entry(const QString &id, const QString &start, const QString &end)
{
    Wire::Programme wire;
    wire.id = id;
    wire.name = QStringLiteral("Programme ") + id;
    wire.channelId = QStringLiteral("c1");
    wire.startDate = start;
    wire.endDate = end;
    return wire;
}

// Converts such a record and dereferences the result without checking it. The caller must pass
// times that can be read, with the end after the start; otherwise makeProgramme returns an empty
// optional and dereferencing it is undefined behaviour.
Programme programme(const QString &id, const QString &start, const QString &end)
{
    return *makeProgramme(entry(id, start, end));
}

} // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data first fills the
// table for the test of the same name. The class is declared in a .cpp file, so the moc output has
// to be included at the end of this file.
class ClientLiveConversionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Start and end are optional columns because a date can be absent from the record, which is a
    // different case from a date that cannot be read.
    void programmeNeedsReadableTimesThatEndAfterTheStart_data()
    {
        QTest::addColumn<std::optional<QString>>("start");
        QTest::addColumn<std::optional<QString>>("end");
        QTest::addColumn<bool>("kept");
        // Wraps the text in the exact type of the column. A table row accepts a value only if its
        // type matches the one given to addColumn, so a bare string would not do.
        const auto s = [](const char *text) {
            return std::optional<QString>(QString::fromLatin1(text));
        };
        // Seven fraction digits are finer than the milliseconds a QDateTime holds, and such a date
        // must still be read instead of rejected.
        QTest::newRow("server dates with seven fraction digits")
            << s("2024-05-01T10:00:00.0000000Z") << s("2024-05-01T10:30:00.0000000Z") << true;
        // The end must be strictly later than the start: a programme of zero length is dropped
        // just like one that runs backwards.
        QTest::newRow("end equal to start") << s("2024-05-01T10:00:00Z") << s("2024-05-01T10:00:00Z") << false;
        QTest::newRow("end before start") << s("2024-05-01T10:00:00Z") << s("2024-05-01T09:00:00Z") << false;
        QTest::newRow("unreadable start") << s("soon") << s("2024-05-01T10:30:00Z") << false;
        QTest::newRow("no end") << s("2024-05-01T10:00:00Z") << std::optional<QString>() << false;
        // The start lacks the Z, and that alone drops the programme although its end is fine. A
        // time without a zone is not taken as UTC or as local time.
        QTest::newRow("no zone") << s("2024-05-01T10:00:00") << s("2024-05-01T10:30:00Z") << false;
    }
    // The empty dates given to entry are placeholders. Both are overwritten with the row's
    // optionals, so that a missing end reaches makeProgramme as nullopt and not as empty text.
    void programmeNeedsReadableTimesThatEndAfterTheStart()
    {
        QFETCH(std::optional<QString>, start);
        QFETCH(std::optional<QString>, end);
        QFETCH(bool, kept);
        auto wire = entry(QStringLiteral("p1"), QString(), QString());
        wire.startDate = start;
        wire.endDate = end;
        QCOMPARE(makeProgramme(wire).has_value(), kept);
    }

    // An empty name and an empty episode title are treated differently: the title stays an empty
    // string, while the episode title becomes nullopt. Code that shows a programme can therefore
    // test the episode title for presence, but has to expect an empty title.
    void programmeFields()
    {
        auto wire = entry(QStringLiteral("p1"),
                          QStringLiteral("2024-05-01T10:00:00.5Z"),
                          QStringLiteral("2024-05-01T11:00:00Z"));
        wire.name = QString();
        wire.episodeTitle = QString();
        wire.overview = QStringLiteral("Ships at dawn.");
        const auto converted = makeProgramme(wire);
        QVERIFY(converted);
        QCOMPARE(converted->id, QStringLiteral("p1"));
        QCOMPARE(converted->title, QString());
        QCOMPARE(converted->episodeTitle, std::nullopt);
        QCOMPARE(converted->overview, QStringLiteral("Ships at dawn."));
        // The fraction of a second survives the conversion: 10:00:00.5 is ten plus 0.5 s, and
        // 11:00:00 is ten plus 3600 s.
        QCOMPARE(converted->start, ten.addingSeconds(0.5));
        QCOMPARE(converted->end, ten.addingSeconds(3600));
    }

    // The rows fix the order of choice: the first backdrop, then the thumb, then the primary
    // image, and otherwise no artwork.
    void programmeArtworkPrefersABackdrop_data()
    {
        QTest::addColumn<std::optional<Wire::ImageTags>>("tags");
        QTest::addColumn<std::optional<QList<QString>>>("backdrops");
        QTest::addColumn<std::optional<ArtworkRef>>("artwork");
        // ImageTags is filled by position as primary, thumb, logo. Changing the order of its
        // members would silently swap the tags in these rows.
        const auto tags =
            [](std::optional<QString> primary, std::optional<QString> thumb, std::optional<QString> logo) {
                return std::optional(Wire::ImageTags{std::move(primary), std::move(thumb), std::move(logo)});
            };
        // The expected reference carries the programme's own id, p1, since the tags belong to the
        // programme and not to its channel.
        const auto ref = [](ArtworkKind kind, const char *tag) {
            return std::optional(ArtworkRef{QStringLiteral("p1"), kind, QString::fromLatin1(tag)});
        };
        // Primary and thumb tags are present too, so this row shows both that a backdrop beats
        // them and that B1 is taken rather than B2.
        QTest::newRow("first of two backdrops")
            << tags(QStringLiteral("P"), QStringLiteral("T"), {})
            << std::optional<QList<QString>>({QStringLiteral("B1"), QStringLiteral("B2")})
            << ref(ArtworkKind::backdrop, "B1");
        // A list that is present but empty counts as having no backdrop. Taking its first element
        // without checking the size would fail here.
        QTest::newRow("thumb when the backdrop list is empty")
            << tags(QStringLiteral("P"), QStringLiteral("T"), {}) << std::optional<QList<QString>>(QList<QString>())
            << ref(ArtworkKind::thumb, "T");
        QTest::newRow("primary without a thumb")
            << tags(QStringLiteral("P"), {}, {}) << std::optional<QList<QString>>() << ref(ArtworkKind::primary, "P");
        // A logo is not used as a fallback even when it is the one image the programme has, so the
        // result is no artwork.
        QTest::newRow("never the logo") << tags({}, {}, QStringLiteral("L")) << std::optional<QList<QString>>()
                                        << std::optional<ArtworkRef>();
        QTest::newRow("no tags") << std::optional<Wire::ImageTags>() << std::optional<QList<QString>>()
                                 << std::optional<ArtworkRef>();
    }
    // The times are valid in each row, so the converted programme exists and can be dereferenced;
    // only the images vary.
    void programmeArtworkPrefersABackdrop()
    {
        QFETCH(std::optional<Wire::ImageTags>, tags);
        QFETCH(std::optional<QList<QString>>, backdrops);
        QFETCH(std::optional<ArtworkRef>, artwork);
        auto wire =
            entry(QStringLiteral("p1"), QStringLiteral("2024-05-01T10:00:00Z"), QStringLiteral("2024-05-01T11:00:00Z"));
        wire.imageTags = tags;
        wire.backdropImageTags = backdrops;
        QCOMPARE(makeProgramme(wire)->artwork, artwork);
    }

    // Looks up a channel at 10:00 in a guide that holds two channels, with a current programme in
    // the channel record as well.
    void channelTakesNowAndNextFromTheGuide()
    {
        GuideIndex index;
        // At 10:00 programme a, from 09:30 to 10:30, is on air. Programme b starts at 10:30,
        // exactly when a ends, and so is the next one.
        index[QStringLiteral("c1")] = {
            programme(QStringLiteral("a"),
                      QStringLiteral("2024-05-01T09:30:00Z"),
                      QStringLiteral("2024-05-01T10:30:00Z")),
            programme(QStringLiteral("b"),
                      QStringLiteral("2024-05-01T10:30:00Z"),
                      QStringLiteral("2024-05-01T11:00:00Z")),
        };
        // This programme runs from 09:00 to 12:00 and so covers 10:00 as well. It would turn up as
        // the one on air if the list of the wrong channel were used. Its record says c1 like the
        // others, so the key of the index is what sets it apart.
        index[QStringLiteral("c2")] = {
            programme(QStringLiteral("x"),
                      QStringLiteral("2024-05-01T09:00:00Z"),
                      QStringLiteral("2024-05-01T12:00:00Z")),
        };
        Wire::Channel wire{QStringLiteral("c1"), QStringLiteral("News"), {}, {}, {}, {}, {}};
        // The channel's own copy of the programme on air has another title: the guide's entry wins and is not doubled.
        auto current =
            entry(QStringLiteral("a"), QStringLiteral("2024-05-01T09:30:00Z"), QStringLiteral("2024-05-01T10:30:00Z"));
        // The id and both times equal those of the guide entry, so the title is the one thing that
        // tells which of the two was taken.
        current.name = QStringLiteral("Stale");
        wire.currentProgram = current;
        const auto channel = makeChannel(wire, index, ten);
        QCOMPARE(channel.now->id, QStringLiteral("a"));
        QCOMPARE(channel.now->title, QStringLiteral("Programme a"));
        QCOMPARE(channel.next->id, QStringLiteral("b"));
    }

    // With an empty guide the channel's own record supplies the programme on air, and there is
    // nothing to take a next one from.
    void channelWithoutGuideKeepsItsCurrentProgramme()
    {
        Wire::Channel wire{QStringLiteral("c1"), QStringLiteral("News"), {}, {}, {}, {}, {}};
        wire.currentProgram =
            entry(QStringLiteral("a"), QStringLiteral("2024-05-01T09:30:00Z"), QStringLiteral("2024-05-01T10:30:00Z"));
        auto channel = makeChannel(wire, {}, ten);
        QCOMPARE(channel.now->id, QStringLiteral("a"));
        QCOMPARE(channel.next, std::nullopt);

        // A current programme that cannot be read leaves the channel without one.
        wire.currentProgram->endDate = QStringLiteral("2024-05-01T09:30:00Z");
        // The end is now 09:30, equal to the start, so the programme does not convert. The channel
        // itself is still returned, with an empty now.
        channel = makeChannel(wire, {}, ten);
        QCOMPARE(channel.now, std::nullopt);
    }

    // Each row is a whole channel record and the three values expected from it. The guide is empty
    // and no current programme is set, so neither plays a part.
    void channelNumberLogoAndFavourite_data()
    {
        QTest::addColumn<Wire::Channel>("wire");
        QTest::addColumn<std::optional<QString>>("number");
        QTest::addColumn<std::optional<ArtworkRef>>("logo");
        QTest::addColumn<bool>("favourite");
        const auto channel = [](std::optional<QString> number,
                                std::optional<QString> channelNumber,
                                std::optional<Wire::ImageTags> tags,
                                std::optional<Wire::UserData> userData) {
            return Wire::Channel{QStringLiteral("c1"),
                                 QStringLiteral("News"),
                                 std::move(number),
                                 std::move(channelNumber),
                                 std::move(tags),
                                 std::move(userData),
                                 {}};
        };
        // The flag is optional inside an optional UserData, which gives three ways of not being a
        // favourite: no user data, a null flag and false. The rows cover each of them, and each
        // must give false.
        const auto favourite = [](std::optional<bool> flag) {
            return std::optional(Wire::UserData{{}, {}, {}, flag});
        };
        // Both numbers are set and the channel number 4.1 is preferred to the number 4. The logo
        // refers to the channel's id, c1, with the primary tag.
        QTest::newRow("channel number over number, primary logo, favourite")
            << channel(QStringLiteral("4"),
                       QStringLiteral("4.1"),
                       Wire::ImageTags{QStringLiteral("P"), {}, {}},
                       favourite(true))
            << std::optional<QString>(QStringLiteral("4.1"))
            << std::optional(ArtworkRef{QStringLiteral("c1"), ArtworkKind::primary, QStringLiteral("P")}) << true;
        // The choice depends on whether the channel number is present, not on whether it has text:
        // the result is an empty string and not the 4 from the other field.
        QTest::newRow("empty channel number still wins")
            << channel(QStringLiteral("4"), QString(), {}, {}) << std::optional<QString>(QString())
            << std::optional<ArtworkRef>() << false;
        QTest::newRow("only number") << channel(QStringLiteral("4"), {}, {}, favourite(false))
                                     << std::optional<QString>(QStringLiteral("4")) << std::optional<ArtworkRef>()
                                     << false;
        // Unlike programme artwork, a channel logo does not fall back to the thumb. The tag called
        // logo is not used either, so a channel without a primary image has no logo.
        QTest::newRow("thumb and logo tags are no channel logo; null favourite flag")
            << channel({}, {}, Wire::ImageTags{{}, QStringLiteral("T"), QStringLiteral("L")}, favourite({}))
            << std::optional<QString>() << std::optional<ArtworkRef>() << false;
    }
    void channelNumberLogoAndFavourite()
    {
        QFETCH(Wire::Channel, wire);
        QFETCH(std::optional<QString>, number);
        QFETCH(std::optional<ArtworkRef>, logo);
        QFETCH(bool, favourite);
        const auto channel = makeChannel(wire, {}, ten);
        QCOMPARE(channel.id, QStringLiteral("c1"));
        QCOMPARE(channel.name, QStringLiteral("News"));
        QCOMPARE(channel.number, number);
        QCOMPARE(channel.logo, logo);
        QCOMPARE(channel.isFavorite, favourite);
    }

    // Compares the encoded bytes, so the order of the keys, the empty lists written as [] and the
    // type of each value count. MaxAudioChannels is the string "6", for example, while
    // SegmentLength is the number 2.
    void liveTVProfileOnTheWire()
    {
        QCOMPARE(encodeWire(liveTVProfile()),
                 QByteArray("{\"Name\":\"Zavelo Live TV\",\"MaxStreamingBitrate\":120000000,\"DirectPlayProfiles\":[],"
                            "\"TranscodingProfiles\":[{\"Type\":\"Video\",\"Container\":\"ts\",\"VideoCodec\":\"h264\","
                            "\"AudioCodec\":\"aac,ac3,eac3\",\"Protocol\":\"hls\",\"Context\":\"Streaming\","
                            "\"MaxAudioChannels\":\"6\",\"BreakOnNonKeyFrames\":true,\"MinSegments\":1,"
                            "\"SegmentLength\":2}],"
                            "\"CodecProfiles\":[{\"Type\":\"Video\",\"Codec\":\"h264\",\"Conditions\":["
                            "{\"Condition\":\"EqualsAny\",\"Property\":\"VideoProfile\","
                            "\"Value\":\"high|main|baseline|constrained baseline\",\"IsRequired\":true},"
                            "{\"Condition\":\"LessThanEqual\",\"Property\":\"VideoLevel\",\"Value\":\"52\","
                            "\"IsRequired\":true}]},"
                            "{\"Type\":\"VideoAudio\",\"Codec\":\"aac,ac3,eac3\",\"Conditions\":["
                            "{\"Condition\":\"LessThanEqual\",\"Property\":\"AudioChannels\",\"Value\":\"6\","
                            "\"IsRequired\":true}]}],"
                            "\"SubtitleProfiles\":[]}"));
    }

    // The profile is the same for both values of the flag except for the order of the audio
    // codecs. MinSegments and SegmentLength, which the live profile sends, must be absent here and
    // not written as null.
    void remuxProfileOnTheWire()
    {
        // The word AUDIO stands where the codec list goes. The replacement matches case, so keys
        // such as AudioCodec and MaxAudioChannels are left alone; the capitals must not appear
        // anywhere else in this text.
        const QByteArray expected =
            "{\"Name\":\"Zavelo Remux\",\"MaxStreamingBitrate\":120000000,"
            "\"DirectPlayProfiles\":[{\"Type\":\"Video\","
            "\"Container\":\"mp4,m4v,mov,mkv,matroska,webm,ts,mpegts,m2ts,avi\","
            "\"VideoCodec\":\"h264,avc,h.264,hevc,h265,h.265,vp9,av1,mpeg2video,mpeg2\","
            "\"AudioCodec\":\"aac,ac3,ac-3,eac3,e-ac-3,eac-3,dts,dca,truehd,opus,flac,mp3\"}],"
            "\"TranscodingProfiles\":[{\"Type\":\"Video\",\"Container\":\"mp4\",\"VideoCodec\":\"h264,hevc\","
            "\"AudioCodec\":\"AUDIO\",\"Protocol\":\"hls\",\"Context\":\"Streaming\",\"MaxAudioChannels\":\"6\","
            "\"BreakOnNonKeyFrames\":false}],"
            "\"CodecProfiles\":[{\"Type\":\"Video\",\"Codec\":\"h264\",\"Conditions\":["
            "{\"Condition\":\"EqualsAny\",\"Property\":\"VideoProfile\","
            "\"Value\":\"high|main|baseline|constrained baseline\",\"IsRequired\":true},"
            "{\"Condition\":\"LessThanEqual\",\"Property\":\"VideoLevel\",\"Value\":\"52\",\"IsRequired\":true}]},"
            "{\"Type\":\"Video\",\"Codec\":\"hevc\",\"Conditions\":["
            "{\"Condition\":\"EqualsAny\",\"Property\":\"VideoProfile\",\"Value\":\"main|main "
            "10\",\"IsRequired\":true},"
            "{\"Condition\":\"EqualsAny\",\"Property\":\"VideoRangeType\","
            "\"Value\":\"SDR|HDR10|HLG|DOVIWithHDR10|DOVIWithSDR\",\"IsRequired\":true}]}],"
            "\"SubtitleProfiles\":[{\"Format\":\"vtt\",\"Method\":\"Hls\"}]}";
        // Replacing changes a byte array in place, so each comparison works on its own copy and
        // the placeholder is still there for the second one.
        QCOMPARE(encodeWire(remuxProfile(false)), QByteArray(expected).replace("AUDIO", "aac,ac3,eac3"));
        // True moves AC-3 and E-AC-3 ahead of AAC. The same three codecs are offered either way;
        // only their order differs.
        QCOMPARE(encodeWire(remuxProfile(true)), QByteArray(expected).replace("AUDIO", "ac3,eac3,aac"));
    }
};

ZAVELO_TEST_GUILESS_MAIN(ClientLiveConversionTest)

} // namespace tst_client_live_conversion

#include "tst_client_live_conversion.moc"
