/*
 * Checks how server answers become the program's own items, libraries, media sources, tracks and
 * people, and which playback route follows. Most fixtures are pieces of JSON that pass through
 * `decodeWire` and then a `make…` function, so absent and null members are tested as they really
 * arrive; a few cases fill the wire structs directly. Tables come in pairs, a `_data` slot and the
 * slot that runs once per row. Unknown input is either dropped, turned into an absent value or
 * kept as received, and the rows fix which of these applies to each field.
 */
#include "core/Playability.h"
#include "server/live/RemuxProfile.h"
#include "server/wire/Page.h"
#include "server/wire/ServerDate.h"
#include "server/wire/WireCoding.h"
#include "server/wire/WireConversion.h"
#include "tests/support/TestMain.h"

#include <QDebug>
#include <QTest>

namespace tst_wireconversion
{

using namespace zavelo;

namespace
{

/// The wire item of a server answer made of `members`.
Wire::Item wireItem(const QByteArray &members)
{
    // The braces are added here so that callers can pass bare members and join several pieces with
    // commas.
    const auto item = decodeWire<Wire::Item>("{" + members + "}");
    // A fixture that does not decode is a mistake in the test, not a conversion result, so the run
    // is aborted with the text at fault before the value is read.
    if (!item)
        qFatal("fixture does not decode: %s", members.constData());
    return item.value();
}

Wire::MediaSource wireSource(const QByteArray &members)
{
    const auto source = decodeWire<Wire::MediaSource>("{" + members + "}");
    if (!source)
        qFatal("fixture does not decode: %s", members.constData());
    return source.value();
}

/// A source as the server describes it: one container, one video stream, one audio stream.
MediaSource describedSource(const QString &container, const QString &video, const QString &audio)
{
    // The three-argument `arg` fills all places in one pass, so a percent sign inside a container
    // or codec name would not be taken for another placeholder.
    const auto members = QStringLiteral(R"("Id":"ms","Container":"%1","MediaStreams":[)"
                                        R"({"Type":"Video","Codec":"%2","Index":0},)"
                                        R"({"Type":"Audio","Codec":"%3","Index":1}])")
                             .arg(container, video, audio);
    return makeMediaSource(wireSource(members.toUtf8()));
}

// Turns a route into text so that a failed comparison prints both routes with their reasons.
QString routeText(const PlaybackRoute &route)
{
    // Indexed by the numeric value of the kind, so the names must stand in the order of the
    // enumerators. A new kind needs an entry here, or the lookup reads past the end.
    static constexpr const char *names[] = {"direct", "remux", "unplayable"};
    QString text;
    // The temporary QDebug writes into `text` and is destroyed at the end of this statement, so
    // the text is complete before it is returned. A route without a reason prints a default one.
    QDebug(&text) << names[int(route.kind())] << route.reason().value_or(Reason{});
    return text;
}

/// The device profile's comma-separated list, lower-cased as the server compares it.
QStringList profileNames(const QString &list)
{
    return list.toLower().split(u',');
}

ArtworkRef art(ArtworkKind kind, const QString &tag)
{
    // Each reference carries the id of the item it belongs to, so fixtures compared with these
    // must use the id `i1`.
    return ArtworkRef{u"i1"_qs, kind, tag};
}

} // namespace

class WireConversionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The type decides whether there is an item at all. Several server types may share a kind, as
    // Video and MusicVideo do, and a type without a kind gives no item.
    void itemKinds_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<std::optional<ItemKind>>("kind");
        const std::optional<ItemKind> none;
        QTest::newRow("Movie") << u"Movie"_qs << std::optional(ItemKind::movie);
        QTest::newRow("Video") << u"Video"_qs << std::optional(ItemKind::video);
        QTest::newRow("MusicVideo") << u"MusicVideo"_qs << std::optional(ItemKind::video);
        QTest::newRow("BoxSet") << u"BoxSet"_qs << std::optional(ItemKind::collection);
        QTest::newRow("Folder") << u"Folder"_qs << std::optional(ItemKind::folder);
        QTest::newRow("CollectionFolder") << u"CollectionFolder"_qs << std::optional(ItemKind::folder);
        QTest::newRow("Series") << u"Series"_qs << std::optional(ItemKind::show);
        QTest::newRow("Season") << u"Season"_qs << std::optional(ItemKind::season);
        QTest::newRow("Episode") << u"Episode"_qs << std::optional(ItemKind::episode);
        QTest::newRow("Trailer dropped") << u"Trailer"_qs << none;
        QTest::newRow("Audio dropped") << u"Audio"_qs << none;
        QTest::newRow("Person dropped") << u"Person"_qs << none;
        // Item types are matched with their exact case, unlike the collection types of libraries,
        // which ignore it.
        QTest::newRow("lower-case series dropped") << u"series"_qs << none;
        QTest::newRow("empty type dropped") << QString() << none;
    }

    void itemKinds()
    {
        QFETCH(QString, type);
        QFETCH(std::optional<ItemKind>, kind);
        Wire::Item wire{.id = u"i1"_qs, .name = u"N"_qs, .type = type};
        const auto item = makeItem(wire);
        // Comparing presence first makes the next step valid: QCOMPARE leaves the function on a
        // mismatch, so `*kind` is read only when both sides hold a value.
        QCOMPARE(item.has_value(), kind.has_value());
        if (item)
            QCOMPARE(item->kind, *kind);
    }

    // The trailer stands between two items that convert, so the case shows that a dropped entry
    // neither ends the list nor disturbs the order of the rest.
    void listKeepsConvertibleItemsInOrder()
    {
        const auto page = decodeWire<Wire::Page<Wire::Item>>(
            R"({"Items":[{"Id":"a","Name":"A","Type":"Movie"},{"Id":"b","Name":"B","Type":"Trailer"},)"
            R"({"Id":"c","Name":"C","Type":"Episode"}],"TotalRecordCount":3})");
        QStringList ids;
        for (const auto &wire : page.value().items)
            if (const auto item = makeItem(wire))
                ids.append(item->id);
        // The extra parentheses keep the commas inside the braces from being read as separators of
        // macro arguments.
        QCOMPARE(ids, (QStringList{u"a"_qs, u"c"_qs}));
    }

    // Compares the whole item at once, so a field that is not set in `expected` has to keep its
    // default. The answer also holds members such as Path, GenreItems and People, which must leave
    // no trace in the result.
    void fullEpisode()
    {
        const auto wire = wireItem(
            R"("Name":"Pilot","Id":"i1","Type":"Episode","DateCreated":"2023-11-02T19:04:11.8123456Z",)"
            R"("PremiereDate":"2008-01-20T00:00:00.0000000Z","OfficialRating":"TV-MA","Overview":"Teacher.",)"
            R"("CommunityRating":8.2,"RunTimeTicks":34890000000,"ProductionYear":2008,"IndexNumber":3,)"
            R"("ParentIndexNumber":1,"SeriesName":"The Show","SeriesId":"s77","ChildCount":0,)"
            R"("UserData":{"PlaybackPositionTicks":12000000005,"IsFavorite":true,"Played":true,"UnplayedItemCount":4},)"
            R"("ImageTags":{"Primary":"p","Thumb":"t"},"BackdropImageTags":[],"GenreItems":[{"Name":"D","Id":"g"}],)"
            R"("Path":"/media/S01E03.mkv","People":[{"Name":"V","Id":"p1","Type":"Director"}])");
        Item expected;
        expected.id = u"i1"_qs;
        expected.kind = ItemKind::episode;
        expected.name = u"Pilot"_qs;
        expected.year = 2008;
        expected.contentRating = u"TV-MA"_qs;
        // Ticks are 100 nanoseconds, ten million to the second: 34890000000 / 10000000 = 3489
        // seconds.
        expected.runtime = Duration::seconds(3489);
        expected.overview = u"Teacher."_qs;
        // Written without the seven zero decimals of the fixture, so equality also shows that the
        // fraction does not alter the instant.
        expected.premiereDate = parseServerDate(u"2008-01-20T00:00:00Z");
        expected.addedDate = parseServerDate(u"2023-11-02T19:04:11.8123456Z");
        expected.seriesID = u"s77"_qs;
        expected.seriesName = u"The Show"_qs;
        expected.seasonNumber = 1;
        expected.episodeNumber = 3;
        // A count of zero is kept as a real zero, whereas zero sizes, heights and channel counts
        // in media sources become absent.
        expected.childCount = 0;
        // The position is 12000000005 ticks: 12000000000 make 1200 seconds, and the 5 left over
        // are 500 nanoseconds, or 500'000'000'000 attoseconds. A conversion through whole seconds
        // or milliseconds would lose that remainder.
        expected.userData = UserData{true, Duration::seconds(1200) + Duration::fromAttoseconds(500'000'000'000), 4};
        expected.artwork = {art(ArtworkKind::primary, u"p"_qs), art(ArtworkKind::thumb, u"t"_qs)};
        // Both sides of the comparison use `parseServerDate`. If it failed on these texts, two
        // absent dates would compare equal and the case would prove nothing, so they are checked
        // to be present first.
        QVERIFY(expected.premiereDate && expected.addedDate);
        QCOMPARE(makeItem(wire), expected);
    }

    void artworkOrder_data()
    {
        QTest::addColumn<QByteArray>("members");
        QTest::addColumn<QList<ArtworkRef>>("artwork");
        // The result follows a fixed order, primary, backdrop, thumb, logo, and not the order in
        // the JSON, where Logo comes before Primary. Of the two backdrops the first is taken, and
        // a missing thumb leaves no gap.
        QTest::newRow("primary, first backdrop, logo; no thumb")
            << QByteArray(R"("ImageTags":{"Logo":"l","Primary":"p"},"BackdropImageTags":["b1","b2"])")
            << QList<ArtworkRef>{art(ArtworkKind::primary, u"p"_qs),
                                 art(ArtworkKind::backdrop, u"b1"_qs),
                                 art(ArtworkKind::logo, u"l"_qs)};
        QTest::newRow("all four in order")
            << QByteArray(R"("ImageTags":{"Thumb":"t","Logo":"l","Primary":"p"},"BackdropImageTags":["b"])")
            << QList<ArtworkRef>{art(ArtworkKind::primary, u"p"_qs),
                                 art(ArtworkKind::backdrop, u"b"_qs),
                                 art(ArtworkKind::thumb, u"t"_qs),
                                 art(ArtworkKind::logo, u"l"_qs)};
        // Backdrops come in a list of their own, so they must be found even when ImageTags is
        // absent.
        QTest::newRow("backdrop without image tags")
            << QByteArray(R"("BackdropImageTags":["b"])") << QList<ArtworkRef>{art(ArtworkKind::backdrop, u"b"_qs)};
        QTest::newRow("tags of types we do not show")
            << QByteArray(R"("ImageTags":{"Banner":"x","Disc":"y"},"BackdropImageTags":[])") << QList<ArtworkRef>{};
        QTest::newRow("nothing") << QByteArray() << QList<ArtworkRef>{};
    }

    void artworkOrder()
    {
        QFETCH(QByteArray, members);
        QFETCH(QList<ArtworkRef>, artwork);
        const QByteArray item = R"("Id":"i1","Name":"N","Type":"Movie")";
        // The comma is added only when members follow, since `{"Id":…,}` would not be valid JSON
        // and the helper would abort.
        QCOMPARE(makeItem(wireItem(members.isEmpty() ? item : item + "," + members))->artwork, artwork);
    }

    // The year is the whole number made by the first four characters, or by fewer if the text is
    // shorter. Anything that is not a number gives no year; the rest of the text is not looked at,
    // so `2019` alone is as good as a full date.
    void endYear_data()
    {
        QTest::addColumn<QString>("endDate");
        QTest::addColumn<std::optional<qint64>>("endYear");
        QTest::newRow("server date") << u"2019-05-19T00:00:00.0000000Z"_qs << std::optional<qint64>(2019);
        QTest::newRow("not a date") << u"n/a"_qs << std::optional<qint64>();
        QTest::newRow("empty") << QString() << std::optional<qint64>();
        QTest::newRow("year alone") << u"2019"_qs << std::optional<qint64>(2019);
        QTest::newRow("shorter than four") << u"20"_qs << std::optional<qint64>(20);
        // The sign takes one of the four places, which leaves three digits: `+201` gives 201 and
        // the minus row below -201.
        QTest::newRow("leading plus") << u"+201"_qs << std::optional<qint64>(201);
        QTest::newRow("leading minus") << u"-201"_qs << std::optional<qint64>(-201);
        QTest::newRow("sign alone") << u"+"_qs << std::optional<qint64>();
        // The first four characters are a blank and `201`. The blank is not skipped, so there is
        // no year, where a lenient number parser might give 201.
        QTest::newRow("leading blank") << u" 2019"_qs << std::optional<qint64>();
        QTest::newRow("letter inside") << u"20x9-01-01"_qs << std::optional<qint64>();
        // The combining accent joins the 9 before it, so the fourth character as a reader sees it
        // is no plain digit. Cutting after four UTF-16 units would separate the two and wrongly
        // give 2019.
        QTest::newRow("accent on the fourth digit") << u"2019\u0301-01-01"_qs << std::optional<qint64>();
        // These are the Arabic-Indic digits for 2019. Unicode counts them as digits, but the
        // conversion takes ASCII digits only.
        QTest::newRow("other numerals") << u"\u0662\u0660\u0661\u0669"_qs << std::optional<qint64>();
    }

    void endYear()
    {
        QFETCH(QString, endDate);
        QFETCH(std::optional<qint64>, endYear);
        Wire::Item wire{.id = u"i1"_qs, .name = u"N"_qs, .type = u"Series"_qs};
        wire.endDate = endDate;
        // Dereferenced without a check because Series is a type that converts. What varies here is
        // the year alone.
        QCOMPARE(makeItem(wire)->endYear, endYear);
    }

    // Every row gets the same wire numbers, parent index 2 and own index 5. An episode reads them
    // as season 2, episode 5; a season's own index is its season number, so it becomes 5; other
    // kinds ignore both.
    void numbersByKind_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<std::optional<qint64>>("season");
        QTest::addColumn<std::optional<qint64>>("episode");
        QTest::newRow("episode") << u"Episode"_qs << std::optional<qint64>(2) << std::optional<qint64>(5);
        QTest::newRow("season takes its own index")
            << u"Season"_qs << std::optional<qint64>(5) << std::optional<qint64>();
        QTest::newRow("movie has neither") << u"Movie"_qs << std::optional<qint64>() << std::optional<qint64>();
        QTest::newRow("show has neither") << u"Series"_qs << std::optional<qint64>() << std::optional<qint64>();
    }

    void numbersByKind()
    {
        QFETCH(QString, type);
        QFETCH(std::optional<qint64>, season);
        QFETCH(std::optional<qint64>, episode);
        Wire::Item wire{.id = u"i1"_qs, .name = u"N"_qs, .type = type};
        // The two numbers differ on purpose, so that taking one for the other shows up.
        wire.parentIndexNumber = 2;
        wire.indexNumber = 5;
        const auto item = makeItem(wire);
        QCOMPARE(item->seasonNumber, season);
        QCOMPARE(item->episodeNumber, episode);
    }

    // Shows how empty and unusable values differ by field: an empty rating becomes absent, while
    // empty name, overview and series name stay empty texts.
    void textsDatesAndUserData()
    {
        // The first date has no time part and the second is a word, so both become absent without
        // spoiling the item. Zero ticks give a zero runtime.
        const auto bare =
            makeItem(wireItem(R"("Id":"i1","Name":"","Type":"Movie","OfficialRating":"","Overview":"","SeriesName":"",)"
                              R"("PremiereDate":"2008-01-20","DateCreated":"yesterday","RunTimeTicks":0)"));
        QCOMPARE(bare->name, QString());
        QCOMPARE(bare->contentRating, std::nullopt);
        QCOMPARE(bare->overview, QString());
        QCOMPARE(bare->seriesName, QString());
        QCOMPARE(bare->premiereDate, std::nullopt);
        QCOMPARE(bare->addedDate, std::nullopt);
        QCOMPARE(bare->runtime, Duration{});
        // No UserData member at all gives the default, so users of an item need not tell a missing
        // record from an untouched one.
        QCOMPARE(bare->userData, UserData{});

        const auto started =
            makeItem(wireItem(R"("Id":"i1","Name":"N","Type":"Movie","UserData":{"PlaybackPositionTicks":0})"));
        // Here the record exists but holds just a position of zero. Played falls back to false,
        // and the missing unplayed count stays absent and does not turn into 0.
        QCOMPARE(started->userData, (UserData{false, Duration{}, std::nullopt}));
    }

    // Collection types are recognised in any case. Text without a kind of its own is carried along
    // unchanged, and an absent type is the same as that with empty text.
    void libraries_data()
    {
        QTest::addColumn<std::optional<QString>>("collectionType");
        QTest::addColumn<LibraryKind>("kind");
        QTest::newRow("absent") << std::optional<QString>() << LibraryKind::other(QString());
        QTest::newRow("movies") << std::optional(u"movies"_qs) << LibraryKind::movies();
        QTest::newRow("TvShows any case") << std::optional(u"TvShows"_qs) << LibraryKind::shows();
        QTest::newRow("homevideos") << std::optional(u"homevideos"_qs) << LibraryKind::homeVideos();
        QTest::newRow("musicvideos") << std::optional(u"musicvideos"_qs) << LibraryKind::musicVideos();
        QTest::newRow("livetv") << std::optional(u"LiveTv"_qs) << LibraryKind::liveTV();
        QTest::newRow("boxsets kept as received") << std::optional(u"boxsets"_qs) << LibraryKind::other(u"boxsets"_qs);
        // The comparison ignores case, but the text that is kept must be the original, so the
        // capital M survives.
        QTest::newRow("other text not lower-cased") << std::optional(u"Music"_qs) << LibraryKind::other(u"Music"_qs);
    }

    void libraries()
    {
        QFETCH(std::optional<QString>, collectionType);
        QFETCH(LibraryKind, kind);
        QCOMPARE(makeLibrary(Wire::View{u"v1"_qs, u"Films"_qs, collectionType}),
                 (Library{u"v1"_qs, u"Films"_qs, kind}));
    }

    void sourceWithoutStreams()
    {
        MediaSource expected;
        expected.id = u"ms1"_qs;
        expected.container = Container::other(u"unknown"_qs);
        expected.videoCodec = VideoCodec::other(u"none"_qs);
        QCOMPARE(makeMediaSource(wireSource(R"("Id":"ms1","Protocol":"File")")), expected);
        // An empty stream list must give the same result as no list. The missing container shows
        // in both.
        QCOMPARE(makeMediaSource(wireSource(R"("Id":"ms1","MediaStreams":[])")), expected);
    }

    // Known names are matched in any case, and `mpegts` is a second name for `ts`. Unknown ones
    // keep the case they came with.
    void containers_data()
    {
        QTest::addColumn<QString>("container");
        QTest::addColumn<Container>("expected");
        QTest::newRow("mp4") << u"mp4"_qs << Container::mp4();
        QTest::newRow("upper-case M4V") << u"M4V"_qs << Container::m4v();
        QTest::newRow("mov") << u"mov"_qs << Container::mov();
        QTest::newRow("upper-case MKV") << u"MKV"_qs << Container::mkv();
        QTest::newRow("mpegts") << u"mpegts"_qs << Container::ts();
        QTest::newRow("wtv as received") << u"WTV"_qs << Container::other(u"WTV"_qs);
        // A list is not split up, even though it contains names that are known one by one. It
        // counts as a single unknown container.
        QTest::newRow("list of containers") << u"mov,mp4,m4a"_qs << Container::other(u"mov,mp4,m4a"_qs);
    }

    void containers()
    {
        QFETCH(QString, container);
        QFETCH(Container, expected);
        QCOMPARE(makeMediaSource(Wire::MediaSource{u"ms"_qs, container, std::nullopt}).container, expected);
    }

    void videoCodecs_data()
    {
        QTest::addColumn<QByteArray>("streams");
        QTest::addColumn<VideoCodec>("expected");
        QTest::newRow("h264") << QByteArray(R"({"Type":"Video","Codec":"h264"})") << VideoCodec::h264();
        QTest::newRow("AVC") << QByteArray(R"({"Type":"Video","Codec":"AVC"})") << VideoCodec::h264();
        // The spellings with a dot and the name AVC all lead to the same codec, in either case, so
        // later decisions compare one value.
        QTest::newRow("H.264") << QByteArray(R"({"Type":"Video","Codec":"H.264"})") << VideoCodec::h264();
        QTest::newRow("HEVC") << QByteArray(R"({"Type":"Video","Codec":"HEVC"})") << VideoCodec::hevc();
        QTest::newRow("h.265") << QByteArray(R"({"Type":"Video","Codec":"h.265"})") << VideoCodec::hevc();
        QTest::newRow("upper-case VP9") << QByteArray(R"({"Type":"Video","Codec":"VP9"})") << VideoCodec::vp9();
        QTest::newRow("mpeg2video") << QByteArray(R"({"Type":"Video","Codec":"mpeg2video"})") << VideoCodec::mpeg2();
        QTest::newRow("vc1 as received") << QByteArray(R"({"Type":"Video","Codec":"VC1"})")
                                         << VideoCodec::other(u"VC1"_qs);
        // A video stream that names no codec and a source with no video stream, the next row, both
        // end as `none`.
        QTest::newRow("video without codec") << QByteArray(R"({"Type":"Video"})") << VideoCodec::other(u"none"_qs);
        QTest::newRow("audio only") << QByteArray(R"({"Type":"Audio","Codec":"aac"})") << VideoCodec::other(u"none"_qs);
        // The embedded picture comes first but is not of type Video, so it is passed over. Of the
        // two real video streams the earlier one decides, giving hevc and not h264.
        QTest::newRow("first video stream wins")
            << QByteArray(R"({"Type":"EmbeddedImage","Codec":"mjpeg"},{"Type":"Video","Codec":"hevc"},)"
                          R"({"Type":"Video","Codec":"h264"})")
            << VideoCodec::hevc();
    }

    void videoCodecs()
    {
        QFETCH(QByteArray, streams);
        QFETCH(VideoCodec, expected);
        QCOMPARE(makeMediaSource(wireSource(R"("Id":"ms","MediaStreams":[)" + streams + "]")).videoCodec, expected);
    }

    void videoRanges_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<std::optional<VideoRange>>("range");
        QTest::newRow("HDR10") << QByteArray(R"("VideoRangeType":"HDR10")") << std::optional(VideoRange::hdr10);
        QTest::newRow("HDR10Plus") << QByteArray(R"("VideoRangeType":"HDR10Plus")") << std::optional(VideoRange::hdr10);
        // The text names both Dolby Vision and HDR10, and Dolby Vision must win. Looking for HDR10
        // first would put it in the wrong range.
        QTest::newRow("DOVIWithHDR10") << QByteArray(R"("VideoRangeType":"DOVIWithHDR10")")
                                       << std::optional(VideoRange::dolbyVision);
        // A range the program has no value for is left absent and is not guessed to be SDR.
        QTest::newRow("HLG") << QByteArray(R"("VideoRangeType":"HLG")") << std::optional<VideoRange>();
        QTest::newRow("lower-case sdr") << QByteArray(R"("VideoRangeType":"sdr")") << std::optional(VideoRange::sdr);
        // SDR must be the whole text, though its case does not matter. HDR10 is looser, since
        // HDR10Plus counts as HDR10 above.
        QTest::newRow("SDR with suffix") << QByteArray(R"("VideoRangeType":"SDRx")") << std::optional<VideoRange>();
        QTest::newRow("absent") << QByteArray(R"("Codec":"h264")") << std::optional<VideoRange>();
    }

    void videoRanges()
    {
        QFETCH(QByteArray, stream);
        QFETCH(std::optional<VideoRange>, range);
        const auto source = wireSource(R"("Id":"ms","MediaStreams":[{"Type":"Video",)" + stream + "}]");
        QCOMPARE(makeMediaSource(source).videoRange, range);
    }

    void sizesAndChannels_data()
    {
        QTest::addColumn<QByteArray>("streams");
        QTest::addColumn<std::optional<qint64>>("height");
        QTest::addColumn<std::optional<qint64>>("width");
        QTest::addColumn<std::optional<qint64>>("channels");
        // The channel count comes from the main audio stream: the one marked default if there is
        // one, otherwise the first. Here the second is marked, so the result is 6 and not 2.
        QTest::newRow("second audio marked default")
            << QByteArray(R"({"Type":"Video","Height":1080,"Width":1920},{"Type":"Audio","Channels":2},)"
                          R"({"Type":"Audio","Channels":6,"IsDefault":true})")
            << std::optional<qint64>(1080) << std::optional<qint64>(1920) << std::optional<qint64>(6);
        // An explicit false counts as unmarked, so the first stream is used. With no video stream,
        // both sizes are absent.
        QTest::newRow("none marked: the first")
            << QByteArray(R"({"Type":"Audio","Channels":2,"IsDefault":false},{"Type":"Audio","Channels":6})")
            << std::optional<qint64>() << std::optional<qint64>() << std::optional<qint64>(2);
        // Zero and negative numbers are treated as not known, so nothing later has to calculate
        // with a height of 0 or a width of -1.
        QTest::newRow("zero channels and sizes")
            << QByteArray(R"({"Type":"Video","Height":0,"Width":-1},{"Type":"Audio","Channels":0})")
            << std::optional<qint64>() << std::optional<qint64>() << std::optional<qint64>();
        // The choice of stream comes first and is final. The marked stream has no count, so the
        // result is absent; borrowing the 2 of the other stream would describe sound that is not
        // the main one.
        QTest::newRow("default main audio without channels")
            << QByteArray(R"({"Type":"Audio","Channels":2},{"Type":"Audio","IsDefault":true})")
            << std::optional<qint64>() << std::optional<qint64>() << std::optional<qint64>();
    }

    void sizesAndChannels()
    {
        QFETCH(QByteArray, streams);
        QFETCH(std::optional<qint64>, height);
        QFETCH(std::optional<qint64>, width);
        QFETCH(std::optional<qint64>, channels);
        const auto source = makeMediaSource(wireSource(R"("Id":"ms","MediaStreams":[)" + streams + "]"));
        QCOMPARE(source.videoHeight, height);
        QCOMPARE(source.videoWidth, width);
        QCOMPARE(source.audioChannels, channels);
    }

    void fileSize_data()
    {
        QTest::addColumn<QByteArray>("members");
        QTest::addColumn<std::optional<qint64>>("size");
        // The size is above 4294967296, the range of 32 bits, so any narrower step on the way from
        // JSON would change it.
        QTest::newRow("beyond 32 bits") << QByteArray(R"("Size":7500000000)") << std::optional<qint64>(7'500'000'000);
        QTest::newRow("absent") << QByteArray(R"("Protocol":"Http")") << std::optional<qint64>();
        QTest::newRow("null") << QByteArray(R"("Size":null)") << std::optional<qint64>();
        // Zero is treated as an unknown size, just as an absent or null one is.
        QTest::newRow("zero") << QByteArray(R"("Size":0)") << std::optional<qint64>();
    }

    void fileSize()
    {
        QFETCH(QByteArray, members);
        QFETCH(std::optional<qint64>, size);
        QCOMPARE(makeMediaSource(wireSource(R"("Id":"ms",)" + members)).size, size);
    }

    // Each row is a source as the server describes it and the route that must follow. If
    // container, video and sound all suit the player, it plays directly. If sound or container
    // does not, the remux steps in, provided it can copy the video.
    void routeOfWhatTheServerDescribes_data()
    {
        QTest::addColumn<QString>("container");
        QTest::addColumn<QString>("video");
        QTest::addColumn<QString>("audio");
        QTest::addColumn<PlaybackRoute>("route");
        const auto direct = PlaybackRoute::direct();
        QTest::newRow("matroska with h264 and aac plays directly") << u"mkv"_qs << u"h264"_qs << u"aac"_qs << direct;
        QTest::newRow("webm with vp9 and opus plays directly") << u"webm"_qs << u"vp9"_qs << u"opus"_qs << direct;
        QTest::newRow("mp4 with hevc and e-ac-3 plays directly") << u"mp4"_qs << u"hevc"_qs << u"eac3"_qs << direct;
        QTest::newRow("mpeg-ts with mpeg-2 video and ac-3 plays directly")
            << u"ts"_qs << u"mpeg2video"_qs << u"ac3"_qs << direct;
        QTest::newRow("avi with h264 and mp3 plays directly") << u"avi"_qs << u"h264"_qs << u"mp3"_qs << direct;
        QTest::newRow("matroska with av1 and flac plays directly") << u"mkv"_qs << u"av1"_qs << u"flac"_qs << direct;
        // The container is in capitals here, so the row also tests that neither the route nor the
        // profile check depends on its case.
        QTest::newRow("matroska with hevc and truehd plays directly")
            << u"MKV"_qs << u"hevc"_qs << u"truehd"_qs << direct;
        QTest::newRow("matroska with h264 and dts plays directly") << u"mkv"_qs << u"h264"_qs << u"dts"_qs << direct;
        // The container and the sound would suit the player. The video alone decides, and the
        // reason carries its codec name.
        QTest::newRow("video the player lacks is refused, whatever the container")
            << u"mkv"_qs << u"vc1"_qs << u"aac"_qs << PlaybackRoute::unplayable(Reason::videoCodec(u"vc1"_qs));
        QTest::newRow("sound the player lacks goes through the remux")
            << u"mkv"_qs << u"h264"_qs << u"wmapro"_qs << PlaybackRoute::remux();
        QTest::newRow("a container the player lacks goes through the remux")
            << u"wtv"_qs << u"hevc"_qs << u"aac"_qs << PlaybackRoute::remux();
        // VP9 plays directly from webm above, so the player itself can handle it. In wtv the remux
        // would be needed and cannot copy it, so the route is refused, and the reason names the
        // video codec and not the container.
        QTest::newRow("a container the player lacks with video the remux cannot copy is refused")
            << u"wtv"_qs << u"vp9"_qs << u"aac"_qs << PlaybackRoute::unplayable(Reason::videoCodec(u"vp9"_qs));
    }

    // What the player takes as it is, the remux's device profile offers the server as direct play, in the names
    // the server gave.
    void routeOfWhatTheServerDescribes()
    {
        QFETCH(QString, container);
        QFETCH(QString, video);
        QFETCH(QString, audio);
        QFETCH(PlaybackRoute, route);
        QCOMPARE(routeText(playbackRoute(describedSource(container, video, audio))), routeText(route));

        // For an empty list `value(0)` gives a default profile and no out-of-range access. Nothing
        // would then count as offered, and the direct rows would fail with a plain message.
        const auto profile = remuxProfile(false).directPlayProfiles.value(0);
        // All three names must be listed in the same profile. Only the container is lower-cased
        // here, since the codec columns are written in lower case already; a row with a codec in
        // capitals would fail.
        const bool offered = profileNames(profile.container).contains(container.toLower())
            && profileNames(profile.videoCodec).contains(video) && profileNames(profile.audioCodec).contains(audio);
        // Works in both directions: what plays directly must be offered, and what does not must
        // not be. For example, `wmapro` has to be missing from the audio list, or the row with
        // h264 in mkv would count as offered without being direct.
        QCOMPARE(offered, route.kind() == PlaybackRoute::Kind::direct);
    }

    // Follows one source with eight streams into the codec list, the audio tracks and the subtitle
    // tracks. Tracks keep the server's stream index, so the numbers have gaps where video and data
    // streams were left out.
    void tracks()
    {
        // Each stream holds a trap: a text subtitle flag on sound, a title of blanks, zero
        // channels, a missing codec, a channel count on a subtitle, and a title that merely says
        // Forced.
        const auto source = makeMediaSource(wireSource(R"("Id":"ms","Container":"mkv","MediaStreams":[
            {"Type":"Video","Codec":"h264","Index":0,"IsDefault":true},
            {"Type":"Audio","Codec":"eac3","Language":"ger","Title":"Deutsch 5.1","Channels":6,"Index":1,
             "IsDefault":true,"IsForced":false,"IsExternal":false,"IsTextSubtitleStream":true},
            {"Type":"Audio","Codec":"dts","Language":"und","Title":"  ","Channels":0,"Index":2},
            {"Type":"Audio","Index":3,"IsExternal":true},
            {"Type":"Data","Codec":"bin_data","Index":4},
            {"Type":"Subtitle","Codec":"subrip","Language":"en-US","Index":5,"IsForced":true,"Channels":2},
            {"Type":"Subtitle","Codec":"PGSSUB","Language":"fre","Index":6,"Title":"Forced"},
            {"Type":"Subtitle","Codec":"pgssub","Index":7,"IsTextSubtitleStream":true,"IsExternal":true}
        ])"));
        // Expected languages are built from the short tags, so equality shows that `ger` and `de`,
        // `fre` and `fr`, and `en-US` and `en` each come to the same value. The tag `und`, for
        // undetermined, gives no language.
        const auto language = [](const char *tag) {
            return LanguageCode::fromTag(QString::fromLatin1(tag));
        };
        using Kind = MediaTrack::Kind;
        // One entry per audio stream, in order. A stream without a codec is `unknown` in this
        // list, while its track below has an empty codec text.
        QCOMPARE(source.audioCodecs,
                 (QList<AudioCodec>{AudioCodec::eac3(), AudioCodec::dts(), AudioCodec::other(u"unknown"_qs)}));
        // The four flags in a row are forced, default, text subtitle and external. The first track
        // is marked as text subtitle in the JSON, but the flag stays false because it has no
        // meaning for sound. Blank titles and zero channels become absent.
        QCOMPARE(
            source.audioTracks,
            (QList<MediaTrack>{
                MediaTrack(Kind::audio, 1, language("de"), false, true, false, false, u"eac3"_qs, u"Deutsch 5.1"_qs, 6),
                MediaTrack(Kind::audio,
                           2,
                           std::nullopt,
                           false,
                           false,
                           false,
                           false,
                           u"dts"_qs,
                           std::nullopt,
                           std::nullopt),
                MediaTrack(Kind::audio,
                           3,
                           std::nullopt,
                           false,
                           false,
                           false,
                           true,
                           QString(),
                           std::nullopt,
                           std::nullopt),
            }));
        // Whether a subtitle is text follows from its codec or from the server's flag: `subrip` is
        // text without a flag, PGSSUB is not, and the last one is because the flag says so. The
        // title Forced does not set the forced flag. Codec names keep their case, and the channel
        // count of stream 5 is ignored.
        QCOMPARE(source.subtitleTracks,
                 (QList<MediaTrack>{
                     MediaTrack(Kind::subtitle,
                                5,
                                language("en"),
                                true,
                                false,
                                true,
                                false,
                                u"subrip"_qs,
                                std::nullopt,
                                std::nullopt),
                     MediaTrack(Kind::subtitle,
                                6,
                                language("fr"),
                                false,
                                false,
                                false,
                                false,
                                u"PGSSUB"_qs,
                                u"Forced"_qs,
                                std::nullopt),
                     MediaTrack(Kind::subtitle,
                                7,
                                std::nullopt,
                                false,
                                false,
                                true,
                                true,
                                u"pgssub"_qs,
                                std::nullopt,
                                std::nullopt),
                 }));
        // Taken from stream 1, the audio stream marked default.
        QCOMPARE(source.audioChannels, 6);
    }

    // A credit needs a known type, an id and a name; if one is missing or empty there is no
    // person. The type is matched with exact case.
    void people_data()
    {
        QTest::addColumn<QByteArray>("credit");
        QTest::addColumn<std::optional<Person>>("person");
        const std::optional<Person> none;
        QTest::newRow("actor with role and picture")
            << QByteArray(R"({"Name":"Ann","Id":"p1","Role":"Walter","Type":"Actor","PrimaryImageTag":"t"})")
            << std::optional(Person{u"p1"_qs, u"Ann"_qs, {PersonKind::actor}, u"Walter"_qs, u"t"_qs});
        // The program makes no difference between guest stars and actors, so both get the same
        // kind and both keep the role as the character.
        QTest::newRow("guest star is an actor")
            << QByteArray(R"({"Name":"Ann","Id":"p1","Role":"Nurse","Type":"GuestStar"})")
            << std::optional(Person{u"p1"_qs, u"Ann"_qs, {PersonKind::actor}, u"Nurse"_qs, std::nullopt});
        // A role is a character's name and so is kept for actors only. The empty picture tag
        // becomes absent, so nobody asks the server for a picture under an empty tag.
        QTest::newRow("director's role ignored")
            << QByteArray(R"({"Name":"Vi","Id":"p2","Role":"Himself","Type":"Director","PrimaryImageTag":""})")
            << std::optional(Person{u"p2"_qs, u"Vi"_qs, {PersonKind::director}, std::nullopt, std::nullopt});
        QTest::newRow("writer") << QByteArray(R"({"Name":"Wo","Id":"p3","Type":"Writer"})")
                                << std::optional(Person{u"p3"_qs, u"Wo"_qs, {PersonKind::writer}, {}, {}});
        QTest::newRow("empty role is no character")
            << QByteArray(R"({"Name":"Ann","Id":"p1","Role":"","Type":"Actor"})")
            << std::optional(Person{u"p1"_qs, u"Ann"_qs, {PersonKind::actor}, std::nullopt, std::nullopt});
        QTest::newRow("producer dropped") << QByteArray(R"({"Name":"Pr","Id":"p4","Type":"Producer"})") << none;
        QTest::newRow("lower-case actor dropped") << QByteArray(R"({"Name":"A","Id":"p5","Type":"actor"})") << none;
        QTest::newRow("no type") << QByteArray(R"({"Name":"A","Id":"p5"})") << none;
        QTest::newRow("empty id") << QByteArray(R"({"Name":"A","Id":"","Type":"Actor"})") << none;
        QTest::newRow("no name") << QByteArray(R"({"Id":"p5","Type":"Actor"})") << none;
        QTest::newRow("empty name") << QByteArray(R"({"Name":"","Id":"p5","Type":"Actor"})") << none;
    }

    void people()
    {
        QFETCH(QByteArray, credit);
        QFETCH(std::optional<Person>, person);
        // The row holds a complete object, so it is decoded directly without the helpers that add
        // braces. Credits lacking a name or type must still decode, because dropping them is the
        // work of `makePerson`.
        QCOMPARE(makePerson(decodeWire<Wire::Person>(credit).value()), person);
    }
};

ZAVELO_TEST_GUILESS_MAIN(WireConversionTest)

} // namespace tst_wireconversion

#include "tst_wireconversion.moc"
