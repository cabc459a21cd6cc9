/*
 * Pins down the JSON text that encodeWire writes for the report and request structs: key names,
 * key order, which empty members are dropped and how text is escaped. The two report tests take
 * their rows from _data tables and compare whole bodies byte for byte. The request and profile
 * tests build on liveProfile(), then either compare the full text or parse it again through keysOf
 * and BodyJson. Since the byte comparisons fix the order of the keys, reordering an encoder's
 * members breaks them even when the JSON means the same.
 */
#include "server/wire/LiveReport.h"
#include "server/wire/PlaybackInfoRequest.h"
#include "server/wire/PlaybackReport.h"
#include "server/wire/WireCoding.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_wireencoding
{

using namespace zavelo;

namespace
{

using Profile = Wire::DeviceProfile;

// The live TV profile: one HLS target and two codec profiles, every condition value as text.
Profile liveProfile()
{
    // liveOpenRequest spells out the encoded form of this profile in full, so a change here needs
    // the same change in its expected text. The transcoding profile is filled by position: the
    // closing true, 1, 2 become BreakOnNonKeyFrames, MinSegments and SegmentLength, while the
    // channel limit before them is the text "6", not a number.
    return Profile{
        .name = u"Zavelo Live TV"_qs,
        .maxStreamingBitrate = 120'000'000,
        .directPlayProfiles = {},
        .transcodingProfiles = {Profile::TranscodingProfile{u"Video"_qs,
                                                            u"ts"_qs,
                                                            u"h264"_qs,
                                                            u"aac,ac3,eac3"_qs,
                                                            u"hls"_qs,
                                                            u"Streaming"_qs,
                                                            u"6"_qs,
                                                            true,
                                                            1,
                                                            2}},
        .codecProfiles =
            {Profile::CodecProfile{
                 u"Video"_qs,
                 u"h264"_qs,
                 {{u"EqualsAny"_qs, u"VideoProfile"_qs, u"high|main|baseline|constrained baseline"_qs, true},
                  {u"LessThanEqual"_qs, u"VideoLevel"_qs, u"52"_qs, true}}},
             Profile::CodecProfile{u"VideoAudio"_qs,
                                   u"aac,ac3,eac3"_qs,
                                   {{u"LessThanEqual"_qs, u"AudioChannels"_qs, u"6"_qs, true}}}},
        .subtitleProfiles = {},
    };
}

// Returns the top-level keys of a JSON object in the order the parser holds them; nested keys are
// not visited. The callers' order checks rely on BodyJson keeping the order of the text, since a
// parser that sorted its keys would put AudioCodec before Type.
QStringList keysOf(const QByteArray &body)
{
    QStringList keys;
    // items() refers back to the parsed object, so it is kept in a named variable that outlives
    // the loop.
    const auto parsed = Wire::BodyJson::parse(body.toStdString());
    for (const auto &[key, value] : parsed.items())
        keys.append(QString::fromStdString(key));
    return keys;
}

} // namespace

class WireEncodingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void playbackReportKeys_data()
    {
        QTest::addColumn<Wire::PlaybackReport>("report");
        QTest::addColumn<QByteArray>("body");
        // The values go by position: item, source, position, pause state, play session, play
        // method. An empty optional removes its key altogether; it is not written as null.
        QTest::newRow("no session, no pause state")
            << Wire::PlaybackReport{u"i1"_qs, u"ms1"_qs, 905'000'000, std::nullopt, std::nullopt, std::nullopt}
            << QByteArray(R"({"ItemId":"i1","MediaSourceId":"ms1","PositionTicks":905000000})");
        // Position 0 is a real value and has to be written, unlike an optional that is empty.
        QTest::newRow("every member, in field order")
            << Wire::PlaybackReport{u"i1"_qs, u"ms1"_qs, 0, true, u"ps"_qs, u"Transcode"_qs}
            << QByteArray(R"({"ItemId":"i1","MediaSourceId":"ms1","PositionTicks":0,"IsPaused":true,)"
                          R"("PlaySessionId":"ps","PlayMethod":"Transcode"})");
        // The lowest 64-bit number must come out as a plain integer with all its digits, not in
        // exponent form. IsPaused is present here because the optional holds false, which differs
        // from holding nothing.
        QTest::newRow("negative position stays exact")
            << Wire::PlaybackReport{u"i1"_qs, u"ms1"_qs, std::numeric_limits<qint64>::min(), false, {}, {}}
            << QByteArray(
                   R"({"ItemId":"i1","MediaSourceId":"ms1","PositionTicks":-9223372036854775808,"IsPaused":false})");
    }

    void playbackReportKeys()
    {
        QFETCH(Wire::PlaybackReport, report);
        QFETCH(QByteArray, body);
        // This compares bytes, so added blanks or a different key order fail as surely as a wrong
        // value.
        QCOMPARE(encodeWire(report), body);
    }

    void liveReports_data()
    {
        QTest::addColumn<Wire::LiveReport>("report");
        QTest::addColumn<QByteArray>("body");
        // Only the pause state is empty here, so IsPaused disappears between LiveStreamId and
        // PlayMethod, while CanSeek false and position 0 are still written.
        QTest::newRow("stopped: no pause state")
            << Wire::LiveReport{u"c1"_qs, u"ms"_qs, u"ps"_qs, u"ls"_qs, std::nullopt, u"Transcode"_qs, false, 0}
            << QByteArray(R"({"ItemId":"c1","MediaSourceId":"ms","PlaySessionId":"ps","LiveStreamId":"ls",)"
                          R"("PlayMethod":"Transcode","CanSeek":false,"PositionTicks":0})");
        // The two kinds of absence differ: a null QString as play session keeps its key with empty
        // text, while the empty optional for the live stream drops the key.
        QTest::newRow("no live stream, empty play session kept")
            << Wire::LiveReport{u"c1"_qs, u"ms"_qs, QString(), std::nullopt, false, u"Transcode"_qs, false, 0}
            << QByteArray(R"({"ItemId":"c1","MediaSourceId":"ms","PlaySessionId":"","IsPaused":false,)"
                          R"("PlayMethod":"Transcode","CanSeek":false,"PositionTicks":0})");
    }

    void liveReports()
    {
        QFETCH(Wire::LiveReport, report);
        QFETCH(QByteArray, body);
        QCOMPARE(encodeWire(report), body);
    }

    void transcodingProfileWithoutSegments()
    {
        // The profile is copied out because the object liveProfile() returns is gone at the end of
        // this statement; a reference into it would dangle. first() also needs the list to hold at
        // least one entry.
        auto profile = liveProfile().transcodingProfiles.first();
        profile.minSegments = std::nullopt;
        profile.segmentLength = std::nullopt;
        // Comparing the full key list shows both that MinSegments and SegmentLength are gone and
        // that the other eight keep their places.
        QCOMPARE(keysOf(encodeWire(profile)),
                 (QStringList{u"Type"_qs,
                              u"Container"_qs,
                              u"VideoCodec"_qs,
                              u"AudioCodec"_qs,
                              u"Protocol"_qs,
                              u"Context"_qs,
                              u"MaxAudioChannels"_qs,
                              u"BreakOnNonKeyFrames"_qs}));
    }

    void liveOpenRequest()
    {
        // The media source, stream indexes and start time are not named here, so they stay empty
        // and their keys must be missing from the body.
        const Wire::PlaybackInfoRequest request{
            .userID = u"u1"_qs,
            .deviceProfile = liveProfile(),
            .maxStreamingBitrate = 120'000'000,
            .autoOpenLiveStream = true,
            .enableDirectPlay = false,
            .enableDirectStream = false,
            .enableTranscoding = true,
            .allowVideoStreamCopy = true,
            .allowAudioStreamCopy = true,
        };
        // The adjacent raw strings join into one line without blanks. MaxStreamingBitrate appears
        // twice, once inside the profile and once for the request, and the empty profile lists are
        // written as [] instead of being left out.
        const QByteArray expected =
            R"({"UserId":"u1","DeviceProfile":{"Name":"Zavelo Live TV","MaxStreamingBitrate":120000000,)"
            R"("DirectPlayProfiles":[],"TranscodingProfiles":[{"Type":"Video","Container":"ts","VideoCodec":"h264",)"
            R"("AudioCodec":"aac,ac3,eac3","Protocol":"hls","Context":"Streaming","MaxAudioChannels":"6",)"
            R"("BreakOnNonKeyFrames":true,"MinSegments":1,"SegmentLength":2}],"CodecProfiles":[{"Type":"Video",)"
            R"("Codec":"h264","Conditions":[{"Condition":"EqualsAny","Property":"VideoProfile",)"
            R"("Value":"high|main|baseline|constrained baseline","IsRequired":true},{"Condition":"LessThanEqual",)"
            R"("Property":"VideoLevel","Value":"52","IsRequired":true}]},{"Type":"VideoAudio",)"
            R"("Codec":"aac,ac3,eac3","Conditions":[{"Condition":"LessThanEqual","Property":"AudioChannels",)"
            R"("Value":"6","IsRequired":true}]}],"SubtitleProfiles":[]},"MaxStreamingBitrate":120000000,)"
            R"("AutoOpenLiveStream":true,"EnableDirectPlay":false,"EnableDirectStream":false,)"
            R"("EnableTranscoding":true,"AllowVideoStreamCopy":true,"AllowAudioStreamCopy":true})";
        QCOMPARE(encodeWire(request), expected);
    }

    void remuxRequestOptionals()
    {
        // No device profile and no switches are given, so this request shows what the defaults
        // encode to.
        const Wire::PlaybackInfoRequest request{
            .userID = u"u1"_qs,
            .mediaSourceID = u"ms1"_qs,
            .audioStreamIndex = 2,
            .subtitleStreamIndex = -1,
            .startTimeTicks = 905'000'000,
            .maxStreamingBitrate = 120'000'000,
        };
        const auto keys = keysOf(encodeWire(request));
        // mid(2, 4) skips UserId and DeviceProfile, which come first, and takes the next four
        // keys.
        QCOMPARE(keys.mid(2, 4),
                 (QStringList{u"MediaSourceId"_qs,
                              u"AudioStreamIndex"_qs,
                              u"SubtitleStreamIndex"_qs,
                              u"StartTimeTicks"_qs}));
        QVERIFY(!keys.contains(u"AutoOpenLiveStream"_qs));
        const auto body = Wire::BodyJson::parse(encodeWire(request).toStdString());
        // -1 is a chosen value and must reach the body; only an empty optional leaves the key out.
        QCOMPARE(body["SubtitleStreamIndex"].get<int>(), -1);
        // Even a profile nobody filled in is written, and its empty list must be an array, as null
        // would fail this check.
        QVERIFY(body["DeviceProfile"]["DirectPlayProfiles"].is_array());
    }

    void textIsEscaped()
    {
        // The first text holds quotes, a backslash and a line break, which JSON has to escape. The
        // second mixes accented letters, a symbol and an emoji that takes two UTF-16 units, to
        // show that the conversion to UTF-8 and back loses nothing.
        const Wire::PlaybackReport report{u"say \"hi\"\\\n"_qs, u"Ünï ✓ 😀"_qs, 0, {}, {}, {}};
        const auto body = encodeWire(report);
        const auto parsed = Wire::BodyJson::parse(body.toStdString());
        QCOMPARE(QString::fromStdString(parsed["ItemId"].get<std::string>()), report.itemID);
        QCOMPARE(QString::fromStdString(parsed["MediaSourceId"].get<std::string>()), report.sourceID);
        // A raw line break is not allowed inside a JSON string, so it must appear as an escape.
        // The check also requires the body itself to be written on one line.
        QVERIFY(!body.contains('\n'));
    }
};

ZAVELO_TEST_GUILESS_MAIN(WireEncodingTest)

} // namespace tst_wireencoding

#include "tst_wireencoding.moc"
