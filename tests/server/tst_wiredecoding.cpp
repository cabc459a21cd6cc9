/*
 * Feeds JSON bodies to decodeWire and checks either the typed record that comes out or the error,
 * which is ZaveloError::unreachable() wherever an error is compared. Qt Test runs a slot that has
 * a "_data" twin once per row of that twin; the twin declares the columns and QFETCH reads them
 * back by name and type, so both must agree. Item cases share the fixture episodePage and the
 * helper itemPage, which puts the members under test behind a valid item. Two further checks go
 * below the records: WireObject::wireKey for the spelling of keys, and WireDocument::parse for the
 * heap memory a parsed answer keeps.
 */
#include "server/wire/Account.h"
#include "server/wire/Channel.h"
#include "server/wire/Item.h"
#include "server/wire/MovieRecommendation.h"
#include "server/wire/Page.h"
#include "server/wire/PlaybackInfo.h"
#include "server/wire/Segment.h"
#include "server/wire/View.h"
#include "server/wire/WireCoding.h"
#include "server/wire/WireDocument.h"
#include "server/wire/WireObject.h"
#include "tests/support/TestMain.h"

#include <QDebug>
#include <QTest>
#include <limits>
#include <malloc.h>

// Declared by hand and called only in the address sanitizer branch of allocatedBytes, so a plain
// build never needs the symbol at link time.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

namespace tst_wiredecoding
{

#if defined(__SANITIZE_ADDRESS__)
#endif

using namespace zavelo;

namespace
{

// An episode as a Jellyfin server lists it with "Fields=MediaSources,People,Path": far more members than we read,
// among them maps keyed by data ("ImageBlurHashes") that must be left as they are. URLs escape their slashes (valid
// JSON) because moc takes a double slash inside a raw string for a comment.
const QByteArray episodePage = R"({
  "Items": [{
    "Name": "Pilot",
    "ServerId": "4b3a0f1e2d",
    "Id": "e5f0c2a1",
    "Etag": "9c1d",
    "DateCreated": "2023-11-02T19:04:11.8123456Z",
    "CanDelete": false,
    "HasSubtitles": true,
    "Container": "mkv",
    "PremiereDate": "2008-01-20T00:00:00.0000000Z",
    "ExternalUrls": [{"Name": "IMDb", "Url": "https:\/\/www.imdb.com/title/tt0959621"}],
    "Path": "/media/tv/Show/Season 01/S01E01.mkv",
    "OfficialRating": "TV-MA",
    "Overview": "A chemistry teacher takes a turn.",
    "CommunityRating": 8.2,
    "RunTimeTicks": 34890000000,
    "ProductionYear": 2008,
    "IndexNumber": 1,
    "ParentIndexNumber": 1,
    "IsFolder": false,
    "Type": "Episode",
    "GenreItems": [{"Name": "Drama", "Id": "g1"}, {"Name": "Crime", "Id": "g2"}],
    "People": [
      {"Name": "Bryan", "Id": "p1", "Role": "Walter", "Type": "Actor", "PrimaryImageTag": "pt1"},
      {"Name": "Vince", "Id": "p2", "Type": "Director"}
    ],
    "UserData": {"PlaybackPositionTicks": 12000000000, "PlayCount": 1, "IsFavorite": false,
                 "LastPlayedDate": "2024-01-03T20:00:00.0000000Z", "Played": false, "Key": "81189001001"},
    "SeriesName": "The Show",
    "SeriesId": "s77",
    "SeasonId": "se1",
    "SeriesPrimaryImageTag": "spt",
    "ImageTags": {"Primary": "tagP", "Thumb": "tagT"},
    "BackdropImageTags": [],
    "ImageBlurHashes": {"Primary": {"tagP": "LKO2?U%2Tw=w"}, "Thumb": {"tagT": "L5H2EC=P"}},
    "LocationType": "FileSystem",
    "MediaType": "Video",
    "MediaSources": [{
      "Protocol": "File", "Id": "ms1", "Path": "/media/tv/Show/Season 01/S01E01.mkv", "Type": "Default",
      "Container": "mkv", "Size": 1493172224, "IsRemote": false, "SupportsTranscoding": true,
      "MediaStreams": [
        {"Codec": "hevc", "VideoRange": "HDR", "VideoRangeType": "HDR10", "Height": 2160, "Width": 3840,
         "Type": "Video", "Index": 0, "IsDefault": true, "IsForced": false, "IsExternal": false,
         "IsTextSubtitleStream": false, "Level": 150, "Profile": "Main 10", "BitRate": 20000000},
        {"Codec": "eac3", "Language": "eng", "Title": "English 5.1", "ChannelLayout": "5.1", "Channels": 6,
         "SampleRate": 48000, "Type": "Audio", "Index": 1, "IsDefault": true, "IsForced": false, "IsExternal": false},
        {"Codec": "subrip", "Language": "ger", "Type": "Subtitle", "Index": 2, "IsTextSubtitleStream": true,
         "IsExternal": false, "IsForced": false, "IsDefault": false}
      ]
    }]
  }],
  "TotalRecordCount": 62,
  "StartIndex": 0
})";

// An item list answer with one item whose members are `members`.
QByteArray itemPage(const QByteArray &members)
{
    // The item under test is the second one, at index 1, behind a valid item "a". A row that fails
    // therefore shows that one bad item fails the whole page, and a row that decodes can check
    // that its neighbour is untouched. `members` comes without its outer braces, and
    // TotalRecordCount follows the list so that reading has to resume correctly after it.
    return R"({"Items":[{"Id":"a","Name":"A","Type":"Movie"},{)" + members + R"(}],"TotalRecordCount":2})";
}

/// What the process holds on its heap now.
std::size_t allocatedBytes()
{
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer replaces malloc with its own allocator, whose blocks glibc's mallinfo2 would
    // not count.
    return __sanitizer_get_current_allocated_bytes();
#else
    // uordblks covers blocks in use inside the arenas and hblkhd those mapped directly with mmap.
    // Large buffers can land in the second group, so without it a document of many megabytes could
    // seem to cost almost nothing.
    const auto info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

} // namespace

// The slots share no fields, so each can run alone or in any order. Because this Q_OBJECT class is
// defined in a .cpp file, the generated .moc has to be included after it, as the last line does;
// without that the meta-object code is missing when linking.
class WireDecodingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Checks a sample at each depth of the fixture: page, item, nested records, lists, and streams
    // within a media source. Members the records do not have, such as "Etag" or the maps under
    // "ImageBlurHashes", must not disturb the ones that are read.
    void realItemAnswer()
    {
        const auto page = decodeWire<Wire::Page<Wire::Item>>(episodePage);
        QVERIFY(page.ok());
        QCOMPARE(page->totalRecordCount, 62);
        QCOMPARE(page->items.size(), 1);
        const auto &item = page->items.first();
        QCOMPARE(item.id, u"e5f0c2a1");
        QCOMPARE(item.type, u"Episode");
        // 34,890,000,000 does not fit in 32 bits, so this also catches a tick count narrowed to
        // int on the way.
        QCOMPARE(item.runTimeTicks, 34'890'000'000);
        QCOMPARE(item.productionYear, 2008);
        QCOMPARE(item.parentIndexNumber, 1);
        QCOMPARE(item.communityRating, 8.2);
        QCOMPARE(item.dateCreated, u"2023-11-02T19:04:11.8123456Z");
        QCOMPARE(item.path, u"/media/tv/Show/Season 01/S01E01.mkv");
        // The extra parentheses are needed because QCOMPARE is a macro: the preprocessor would
        // split the braced list at its commas into further arguments.
        QCOMPARE(item.userData, (Wire::UserData{false, 12'000'000'000, std::nullopt, false}));
        QCOMPARE(item.imageTags, (Wire::ImageTags{u"tagP"_qs, u"tagT"_qs, std::nullopt}));
        QCOMPARE(item.backdropImageTags, QList<QString>());
        QCOMPARE(item.genreItems->size(), 2);
        QCOMPARE(item.genreItems->at(1), (Wire::Genre{u"g2"_qs, u"Crime"_qs}));
        // "Vince" has no "Role" in the fixture, while "Bryan" has one. A missing optional member
        // stays empty and does not take over the value of its neighbour.
        QCOMPARE(item.people->at(1).role, std::nullopt);
        QCOMPARE(item.people->at(0).primaryImageTag, u"pt1");
        const auto &source = item.mediaSources->first();
        QCOMPARE(source.container, u"mkv");
        QCOMPARE(source.size, 1'493'172'224);
        QCOMPARE(source.mediaStreams->size(), 3);
        const auto &audio = source.mediaStreams->at(1);
        QCOMPARE(audio.channels, 6);
        QCOMPARE(audio.language, u"eng");
        // The audio stream leaves this key out, while the video stream writes false. Absent must
        // stay distinguishable from false.
        QCOMPARE(audio.isTextSubtitleStream, std::nullopt);
        QCOMPARE(source.mediaStreams->at(0).videoRangeType, u"HDR10");
        QCOMPARE(source.mediaStreams->at(2).isTextSubtitleStream, true);
    }

    // Each row pairs a key as the server may write it with the field name it has to become. Only
    // the first letter is lowered; the rest is kept as it stands.
    void wireKeys_data()
    {
        QTest::addColumn<QString>("serverKey");
        QTest::addColumn<QString>("field");
        QTest::newRow("Pascal case") << u"RunTimeTicks"_qs << u"runTimeTicks"_qs;
        QTest::newRow("already camel case") << u"runTimeTicks"_qs << u"runTimeTicks"_qs;
        // Lowering just the first letter gives "iD", not "id". This is why keyForms expects a body
        // with "ID" to lack its id.
        QTest::newRow("only the first letter") << u"ID"_qs << u"iD"_qs;
        QTest::newRow("one letter") << u"X"_qs << u"x"_qs;
        // A null QString turns into an empty std::string, so wireKey has to cope with having no
        // first letter. QString treats null and empty as equal, so the comparison holds.
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("digit first") << u"3D"_qs << u"3D"_qs;
        // É is two bytes in UTF-8 (C3 89) and so is é (C3 A9). Lowering the first byte alone would
        // leave the key unchanged or broken; the whole code point has to be read.
        QTest::newRow("accented letter") << u"Ébauche"_qs << u"ébauche"_qs;
        // Here the accent is a code point of its own, so only the plain E changes and the mark
        // after it is carried over.
        QTest::newRow("letter with a combining accent") << u"E\u0301tat"_qs << u"e\u0301tat"_qs;
        // The Kelvin sign takes three bytes in UTF-8 and its lower case, a plain k, takes one, so
        // the result is shorter than the input.
        QTest::newRow("Kelvin sign lowers to k") << u"\u212Aey"_qs << u"key"_qs;
        // U+0130 is two bytes, but lowers to i plus the combining dot U+0307, three bytes
        // together. The result is longer than the input, so overwriting the first letter in place
        // would not do.
        QTest::newRow("dotted capital I grows") << u"\u0130d"_qs << u"i\u0307d"_qs;
    }

    void wireKeys()
    {
        QFETCH(QString, serverKey);
        QFETCH(QString, field);
        // toStdString and fromStdString convert to and from UTF-8, so wireKey works on encoded
        // bytes and not on UTF-16 units.
        QCOMPARE(QString::fromStdString(WireObject::wireKey(serverKey.toStdString())), field);
    }

    // Shows what the key rule means for a record: both "Id" and "id" reach the field `id`, and
    // nothing else in these rows does. The failing rows fail because the required id is then
    // missing; the name can be left out, as the "id" row shows.
    void keyForms_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("decodes");
        QTest::newRow("server form Id") << QByteArray(R"({"Id":"u1","Name":"ann"})") << true;
        QTest::newRow("lower-case id") << QByteArray(R"({"id":"u1"})") << true;
        QTest::newRow("ID matches no field") << QByteArray(R"({"ID":"u1","Name":"ann"})") << false;
        QTest::newRow("IdX matches no field") << QByteArray(R"({"IdX":"u1"})") << false;
    }

    void keyForms()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, decodes);
        const auto user = decodeWire<Wire::User>(body);
        QCOMPARE(user.ok(), decodes);
        // The value is read only after a successful decode and the error only after a failed one.
        if (decodes)
            QCOMPARE(user->id, u"u1");
        else
            QCOMPARE(user.error(), ZaveloError::unreachable());
    }

    // Three ways of saying nothing: ProductionYear is null and EndDate is absent, and both end as
    // nullopt; UserData and ImageTags are empty objects, and these decode to records equal to
    // default-constructed ones.
    void optionalMembers()
    {
        const auto page = decodeWire<Wire::Page<Wire::Item>>(
            itemPage(R"("Id":"b","Name":"B","Type":"Series","ProductionYear":null,"UserData":{},"ImageTags":{})"));
        QVERIFY(page.ok());
        const auto &item = page->items.at(1);
        QCOMPARE(item.productionYear, std::nullopt);
        QCOMPARE(item.endDate, std::nullopt);
        QCOMPARE(item.userData, Wire::UserData{});
        QCOMPARE(item.imageTags, Wire::ImageTags{});
        QCOMPARE(item.mediaSources, std::nullopt);
    }

    void memberLayouts_data()
    {
        QTest::addColumn<QByteArray>("members");
        QTest::addColumn<Wire::Item>("expected");
        // Members not named here keep their defaults, and memberLayouts compares the whole item. A
        // stray value picked up from a member such as "X" would therefore fail the row too.
        const auto movie = [](const QString &name) {
            return Wire::Item{.id = u"b"_qs, .name = name, .type = u"Movie"_qs};
        };
        // "Id", "Name" and "Type" each come after a value that has to be skipped as a whole. An
        // error in finding where nested brackets end would lose the next key, or would take the
        // inner "a", "b" or "c" for a member of the item.
        QTest::newRow("members after nested containers") << QByteArray(
            R"("X":{"a":[[],{},[{"b":{}}],[1,[2,[3]]]],"c":[]},"Id":"b","Y":[{}],"Name":"B","Type":"Movie")")
                                                         << movie(u"B"_qs);
        // Empty containers have no content to step over, a separate edge case when skipping to the
        // next key.
        QTest::newRow("empty containers between members")
            << QByteArray(R"("Id":"b","X":[],"Name":"B","Y":{},"Type":"Movie","Z":"")") << movie(u"B"_qs);
        QTest::newRow("escaped key") << QByteArray(R"("Id":"b","\u004eame":"B","Type":"Movie")") << movie(u"B"_qs);
        QTest::newRow("escaped text") << QByteArray(
            "\"Id\":\"b\",\"Name\":\"Caf\\u00e9 \\\"B\\\"\\n\",\"Type\":\"Movie\"")
                                      << movie(u"Caf\u00E9 \"B\"\n"_qs);
        // U+1F3AC lies beyond 16 bits, so JSON writes it as the two escapes D83C and DFAC. They
        // must be joined into one character; encoding each half alone would give invalid UTF-8.
        QTest::newRow("surrogate pair escape")
            << QByteArray(R"("Id":"b","Name":"\ud83c\udfac","Type":"Movie")") << movie(u"\U0001F3AC"_qs);
        QTest::newRow("UTF-8 text") << QByteArray(
            "\"Id\":\"b\",\"Name\":\"\xe6\x97\xa5\xe6\x9c\xac\",\"Type\":\"Movie\"")
                                    << movie(u"\u65E5\u672C"_qs);
        QTest::newRow("key written twice keeps the later value")
            << QByteArray(R"("Id":"b","Name":"first","Type":"Movie","Name":"B")") << movie(u"B"_qs);
        // This row has the server's form first and the next row has it last; together they show
        // that the position does not decide. Contrast the row above, where the same spelling
        // occurs twice and the later one counts.
        QTest::newRow("server form wins over camel case, either order")
            << QByteArray(R"("Id":"b","Name":"B","name":"x","Type":"Movie")") << movie(u"B"_qs);
        // "name" holds a number, which would fail the item if it were read as text. The key must
        // be chosen before the value's type is checked.
        QTest::newRow("losing key of the wrong type is never read")
            << QByteArray(R"("Id":"b","name":5,"Name":"B","Type":"Movie")") << movie(u"B"_qs);
        Wire::Item numbers = movie(u"B"_qs);
        // 9223372036854775807 has no exact double, so a decoder that went through floating point
        // would miss this value.
        numbers.runTimeTicks = std::numeric_limits<qint64>::max();
        numbers.indexNumber = -3;
        numbers.communityRating = 8;
        // The body writes -0, which has to arrive as the integer 0. It also has to count as a
        // value that is present, unlike a position that is left out.
        numbers.userData = Wire::UserData{.playbackPositionTicks = 0};
        QTest::newRow("integers at their limits, an integer where a number is read")
            << QByteArray(R"("Id":"b","Name":"B","Type":"Movie","RunTimeTicks":9223372036854775807,"IndexNumber":-3,)"
                          R"("CommunityRating":8,"UserData":{"PlaybackPositionTicks":-0})")
            << numbers;
    }

    void memberLayouts()
    {
        QFETCH(QByteArray, members);
        QFETCH(Wire::Item, expected);
        const auto page = decodeWire<Wire::Page<Wire::Item>>(itemPage(members));
        QVERIFY(page.ok());
        QCOMPARE(page->items.size(), 2);
        // The neighbour and the count after the list are checked as well, so that odd members in
        // one item cannot shift what is read before or after it.
        QCOMPARE(page->items.first().id, u"a");
        QCOMPARE(page->items.at(1), expected);
        QCOMPARE(page->totalRecordCount, 2);
    }

    // Each row must fail as a whole: there is no partial page and no item is silently dropped. The
    // rows cover bodies that are not valid JSON, valid JSON of the wrong shape, missing required
    // members, and values of the wrong type or range.
    void unreadableAnswers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("empty body") << QByteArray();
        QTest::newRow("truncated JSON") << QByteArray(R"({"Items":[{"Id":"a","Name":)");
        QTest::newRow("HTML error page") << QByteArray("<html><body>Bad Gateway</body></html>");
        // C3 announces a two-byte character, but 28 is no continuation byte. It sits in "X", which
        // no field reads, so the encoding is checked for the entire body.
        QTest::newRow("invalid UTF-8 in a text") << QByteArray("{\"Items\":[],\"X\":\"\xC3\x28\"}");
        QTest::newRow("list instead of a page") << QByteArray(R"([{"Id":"a","Name":"A","Type":"Movie"}])");
        QTest::newRow("items missing") << QByteArray(R"({"TotalRecordCount":0})");
        // For a required member null is no better than absent, whereas optionalMembers accepts
        // null for an optional one.
        QTest::newRow("items null") << QByteArray(R"({"Items":null})");
        QTest::newRow("one item without a name") << itemPage(R"("Id":"b","Type":"Movie")");
        QTest::newRow("name null") << itemPage(R"("Id":"b","Name":null,"Type":"Movie")");
        QTest::newRow("year as text") << itemPage(R"("Id":"b","Name":"B","Type":"Movie","ProductionYear":"2001")");
        // A fraction in an integer field is refused and not rounded.
        QTest::newRow("ticks with a fraction") << itemPage(R"("Id":"b","Name":"B","Type":"Movie","RunTimeTicks":1.5)");
        // This is 2 to the power 64, one more than even an unsigned 64-bit integer can hold.
        QTest::newRow("ticks beyond 64 bits")
            << itemPage(R"("Id":"b","Name":"B","Type":"Movie","RunTimeTicks":18446744073709551616)");
        // 2 to the power 63, one above the largest qint64. It still fits an unsigned 64-bit
        // integer, so a plain cast would turn it into a negative tick count; the range has to be
        // checked.
        QTest::newRow("ticks just beyond the signed range")
            << itemPage(R"("Id":"b","Name":"B","Type":"Movie","RunTimeTicks":9223372036854775808)");
        // The largest double is about 1.8e308. Such a value must fail the answer and not become
        // infinity.
        QTest::newRow("number too large for a double")
            << itemPage(R"("Id":"b","Name":"B","Type":"Movie","CommunityRating":1e999)");
        QTest::newRow("played as text") << itemPage(
            R"("Id":"b","Name":"B","Type":"Movie","UserData":{"Played":"true"})");
        // Booleans are not converted: neither 1 nor the text "true" in the row above stands for
        // true.
        QTest::newRow("played as a number")
            << itemPage(R"("Id":"b","Name":"B","Type":"Movie","UserData":{"Played":1})");
        QTest::newRow("genre without id")
            << itemPage(R"("Id":"b","Name":"B","Type":"Movie","GenreItems":[{"Name":"Drama"}])");
        // The missing "Type" is three levels below the item, and still fails the page: errors in
        // nested records travel all the way up.
        QTest::newRow("stream without type")
            << itemPage(R"("Id":"b","Name":"B","Type":"Movie","MediaSources":[{"Id":"m","MediaStreams":[{}]}])");
        // One wrong element fails the list, although "t" before it is fine.
        QTest::newRow("backdrop tag not text")
            << itemPage(R"("Id":"b","Name":"B","Type":"Movie","BackdropImageTags":["t",7])");
        // An empty list is not taken for an empty object; `{}` in the same place decodes, as
        // optionalMembers shows.
        QTest::newRow("image tags as a list") << itemPage(R"("Id":"b","Name":"B","Type":"Movie","ImageTags":[])");
        QTest::newRow("id as a number") << itemPage(R"("Id":17,"Name":"B","Type":"Movie")");
        QTest::newRow("truncated inside a member we never read")
            << QByteArray(R"({"Items":[{"Id":"a","Name":"A","Type":"Movie","X":{"a":[1,2)");
        QTest::newRow("unpaired surrogate in a member we never read")
            << itemPage(R"("Id":"b","Name":"B","Type":"Movie","X":"\ud800")");
        // The JSON before the "x" is complete and would decode by itself, so the parser has to
        // check that nothing follows the first value.
        QTest::newRow("text after the answer") << itemPage(R"("Id":"b","Name":"B","Type":"Movie")") + "x";
        QTest::newRow("two answers") << itemPage(R"("Id":"b","Name":"B","Type":"Movie")") + "{}";
        QTest::newRow("comment in the answer") << itemPage("\"Id\":\"b\",/* x */\"Name\":\"B\",\"Type\":\"Movie\"");
        // The counterpart of the losing key in memberLayouts: once "Name" has won, its wrong type
        // fails the item, and the usable "name" is no fallback.
        QTest::newRow("winning key of the wrong type") << itemPage(R"("Id":"b","Name":5,"name":"B","Type":"Movie")");
        QTest::newRow("items as an object") << QByteArray(R"({"Items":{"Id":"a","Name":"A","Type":"Movie"}})");
        QTest::newRow("rating as text") << itemPage(R"("Id":"b","Name":"B","Type":"Movie","CommunityRating":"7.9")");
    }

    void unreadableAnswers()
    {
        QFETCH(QByteArray, body);
        const auto page = decodeWire<Wire::Page<Wire::Item>>(body);
        QVERIFY(!page.ok());
        QCOMPARE(page.error(), ZaveloError::unreachable());
    }

    void largeAnswerHoldsNoMoreThanItsDocument_data()
    {
        QTest::addColumn<QByteArray>("body");
        // The most a parsed document may hold, as a multiple of the body's size. For the text of
        // 32 MiB, 1.01 leaves roughly 335,000 bytes for everything besides the text.
        QTest::addColumn<double>("largestShare");
        // Texts alone: the document is the text, whatever the body's size.
        QTest::newRow("one long text") << "{\"Overview\":\"" + QByteArray(32 << 20, 'x') + "\"}" << 1.01;
        // Mostly short members: a key and its value take two entries of 16 bytes, about what they are written in.
        QByteArray page = "{\"Items\":[";
        // Whole copies of the fixture are added until the body reaches 32 MiB, so it ends up
        // slightly larger. The elements are pages, not items, which does not matter because this
        // body is only parsed and never decoded into a record.
        while (page.size() < (32 << 20))
            page += episodePage + ',';
        // Each copy was followed by a comma; overwriting the last one closes the list without a
        // trailing comma, which JSON forbids.
        page.back() = ']';
        page += '}';
        QTest::newRow("library page") << page << 2.0;
    }

    // Compares heap use just before and just after parsing, so memory that parsing takes and gives
    // back in between is not seen. `document` has to be alive at the second reading, or there
    // would be nothing left to measure.
    void largeAnswerHoldsNoMoreThanItsDocument()
    {
        QFETCH(QByteArray, body);
        QFETCH(double, largestShare);
        // Taken after QFETCH, so the body's own buffer is already included and does not count as
        // held by the document.
        const auto before = allocatedBytes();
        const auto document = WireDocument::parse(body);
        QVERIFY(document);
        const auto held = allocatedBytes() - before;
        QVERIFY2(double(held) <= largestShare * double(body.size()),
                 qPrintable(QStringLiteral("%1 bytes held for a body of %2").arg(held).arg(body.size())));
    }

    void deepNesting()
    {
        // Deep enough to exhaust the stack if parsing or skipping recursed per level: a stack of 8
        // MiB would leave about 42 bytes for each of 200,000 calls.
        const int depth = 200'000;
        const QByteArray deep = QByteArray(depth, '[') + QByteArray(depth, ']');
        // Nested deep inside a member we never read: the answer still decodes.
        const auto ignored = decodeWire<Wire::User>(R"({"Id":"u","Extra":)" + deep + "}");
        QVERIFY(ignored.ok());
        // The same nesting where a record is expected fails cleanly.
        QCOMPARE(decodeWire<Wire::Page<Wire::Item>>(R"({"Items":)" + deep + "}").error(), ZaveloError::unreachable());
        // Opening braces alone are wrong from the second byte on, since an object must start with
        // a key or close. This has to end in the ordinary error as well.
        QCOMPARE(decodeWire<Wire::User>(QByteArray(depth, '{')).error(), ZaveloError::unreachable());
    }

    // Decodes one typical answer for each of the other records, with members mixed in that the
    // record does not read. The braced expectations list fields in the order the record declares
    // them, so reordering a record's fields means changing them here too.
    void everyAnswerRecord()
    {
        const auto views = decodeWire<Wire::Page<Wire::View>>(
            R"({"Items":[{"Name":"Movies","Id":"v1","CollectionType":"movies","Etag":"x","IsFolder":true},)"
            R"({"Name":"Mixed","Id":"v2"}],"TotalRecordCount":2,"StartIndex":0})");
        QVERIFY(views.ok());
        QCOMPARE(views->items,
                 (QList<Wire::View>{{u"v1"_qs, u"Movies"_qs, u"movies"_qs}, {u"v2"_qs, u"Mixed"_qs, std::nullopt}}));

        const auto user = decodeWire<Wire::User>(
            R"({"Name":"ann","ServerId":"srv","Id":"u1","PrimaryImageTag":"av","HasPassword":true,)"
            R"("Policy":{"IsAdministrator":false},"Configuration":{"AudioLanguagePreference":"eng"}})");
        QCOMPARE(user.value(), (Wire::User{u"u1"_qs, u"ann"_qs, u"av"_qs}));

        const auto info = decodeWire<Wire::PublicInfo>(
            R"({"LocalAddress":"http:\/\/10.0.0.2:8096","ServerName":"Attic","Version":"10.9.11",)"
            R"("ProductName":"Jellyfin Server","Id":"srv","StartupWizardCompleted":true})");
        QCOMPARE(info.value(), Wire::PublicInfo{u"Attic"_qs});
        // The server name is required: a version alone is not enough.
        QCOMPARE(decodeWire<Wire::PublicInfo>(R"({"Version":"10.9.11"})").error(), ZaveloError::unreachable());

        const auto quick = decodeWire<Wire::QuickConnect>(
            R"({"Authenticated":false,"Secret":"s3cr3t","Code":"123456","DeviceId":"d","DateAdded":"2024-01-01"})");
        QCOMPARE(quick.value(), (Wire::QuickConnect{u"123456"_qs, u"s3cr3t"_qs, false}));

        const auto auth = decodeWire<Wire::AuthResult>(
            R"({"User":{"Name":"ann","Id":"u1"},"SessionInfo":{"Id":"x"},"AccessToken":"tok","ServerId":"srv"})");
        QCOMPARE(auth.value(), (Wire::AuthResult{u"tok"_qs, Wire::User{u"u1"_qs, u"ann"_qs, std::nullopt}}));
        // The user inside has a name but no id, and that fails the login answer although the token
        // is there.
        QCOMPARE(decodeWire<Wire::AuthResult>(R"({"User":{"Name":"ann"},"AccessToken":"tok"})").error(),
                 ZaveloError::unreachable());

        // This answer is a bare list, not a page with "Items", so decodeWire is asked for a QList
        // directly.
        const auto groups = decodeWire<QList<Wire::MovieRecommendation>>(
            R"([{"Items":[{"Id":"m1","Name":"Heat","Type":"Movie"}],"RecommendationType":"SimilarToRecentlyPlayed",)"
            R"("BaselineItemName":"Ronin","CategoryId":"c1"}])");
        QVERIFY(groups.ok());
        QCOMPARE(groups->first().baselineItemName, u"Ronin");
        QCOMPARE(groups->first().items.first().name, u"Heat");

        // The second segment has only its type. Missing ticks stay empty and do not become 0,
        // which would be a real position.
        const auto segments = decodeWire<Wire::Page<Wire::Segment>>(
            R"({"Items":[{"Id":"x","ItemId":"i","Type":"Intro","StartTicks":12345678,"EndTicks":20000000},)"
            R"({"Type":"Outro"}],"TotalRecordCount":2,"StartIndex":0})");
        QVERIFY(segments.ok());
        QCOMPARE(
            segments->items,
            (QList<Wire::Segment>{{u"Intro"_qs, 12'345'678, 20'000'000}, {u"Outro"_qs, std::nullopt, std::nullopt}}));
    }

    void liveTVAnswers()
    {
        const auto channels = decodeWire<Wire::Page<Wire::Channel>>(R"({"Items":[{
            "Name":"News 24","ServerId":"srv","Id":"c1","Number":"7","ChannelNumber":"7.1","Type":"TvChannel",
            "ChannelType":"TV","ImageTags":{"Primary":"logo1"},"UserData":{"IsFavorite":null,"Played":false},
            "CurrentProgram":{"Id":"p1","Name":"Headlines","ChannelId":"c1","StartDate":"2024-05-01T10:00:00.0000000Z",
                              "EndDate":"2024-05-01T11:00:00.0000000Z","IsNews":true}}],"TotalRecordCount":1})");
        QVERIFY(channels.ok());
        const auto &channel = channels->items.first();
        // "Number" and "ChannelNumber" are separate fields with different values here, so mixing
        // up the two keys would show.
        QCOMPARE(channel.channelNumber, u"7.1");
        QCOMPARE(channel.number, u"7");
        QCOMPARE(channel.userData->isFavorite, std::nullopt);
        QCOMPARE(channel.currentProgram->startDate, u"2024-05-01T10:00:00.0000000Z");

        const auto guide = decodeWire<Wire::Page<Wire::Programme>>(
            R"({"Items":[{"Id":"p2","Name":"Weather","EpisodeTitle":"","ChannelId":"c1","BackdropImageTags":["b1","b2"],)"
            R"("ImageTags":{"Thumb":"t1"},"Overview":"Rain.","IsKids":false}]})");
        QVERIFY(guide.ok());
        QCOMPARE(guide->items.first().episodeTitle, QString());
        QCOMPARE(guide->items.first().backdropImageTags, (QList<QString>{u"b1"_qs, u"b2"_qs}));
        // The guide answer has no "TotalRecordCount". Of the page's members only the list is
        // required, so the count is simply empty.
        QCOMPARE(guide->totalRecordCount, std::nullopt);

        // A current programme without a name fails the whole channel list.
        QCOMPARE(decodeWire<Wire::Page<Wire::Channel>>(
                     R"({"Items":[{"Id":"c1","Name":"News","CurrentProgram":{"Id":"p1"}}]})")
                     .error(),
                 ZaveloError::unreachable());
    }

    // Playback answers follow looser rules than the other records: a member of the wrong shape is
    // left out and the rest is kept. The expected values list the sources, the play session id and
    // the error code, in that order.
    void lenientPlaybackInfo_data()
    {
        using Source = Wire::PlaybackInfo::Source;
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<Wire::PlaybackInfo>("expected");
        QTest::newRow("full answer") << QByteArray(
            R"({"MediaSources":[{"Id":"ms","LiveStreamId":"ls","TranscodingUrl":"/videos/1/master.m3u8",)"
            R"("Protocol":"File","SupportsTranscoding":true}],"PlaySessionId":"ps"})")
                                     << Wire::PlaybackInfo{
                                            QList<Source>{{u"ms"_qs, u"ls"_qs, u"/videos/1/master.m3u8"_qs}},
                                            u"ps"_qs,
                                            std::nullopt};
        // The second source has no id and is left out; "a" and "c" keep their order.
        QTest::newRow("source without id dropped, order kept")
            << QByteArray(R"({"MediaSources":[{"Id":"a"},{"Name":"b"},{"Id":"c"}],"PlaySessionId":"ps"})")
            << Wire::PlaybackInfo{QList<Source>{{u"a"_qs, {}, {}}, {u"c"_qs, {}, {}}}, u"ps"_qs, std::nullopt};
        // The 7 is no object, and source "a" has a number where text belongs. The whole source
        // goes, not just its bad member, so only "c" remains.
        QTest::newRow("source of the wrong shape dropped")
            << QByteArray(R"({"MediaSources":[7,{"Id":"a","LiveStreamId":5},{"Id":"c"}]})")
            << Wire::PlaybackInfo{QList<Source>{{u"c"_qs, {}, {}}}, std::nullopt, std::nullopt};
        // Null means that there is no error, unlike a code that is present but cannot be read.
        QTest::newRow("null error code") << QByteArray(R"({"ErrorCode":null,"PlaySessionId":"ps"})")
                                         << Wire::PlaybackInfo{std::nullopt, u"ps"_qs, std::nullopt};
        // A code that is not text becomes the fixed text "unreadable", so a reported error is not
        // lost as though playback were fine.
        QTest::newRow("error code as a number")
            << QByteArray(R"({"ErrorCode":3})") << Wire::PlaybackInfo{std::nullopt, std::nullopt, u"unreadable"_qs};
        QTest::newRow("error code as text") << QByteArray(R"({"ErrorCode":"NoCompatibleStream"})")
                                            << Wire::PlaybackInfo{std::nullopt, std::nullopt, u"NoCompatibleStream"_qs};
        // A "MediaSources" that is no list leaves the field empty, while the next row's `[]` gives
        // a list with no elements. The two results stay distinct.
        QTest::newRow("sources not a list keep the play session")
            << QByteArray(R"({"MediaSources":"x","PlaySessionId":"ps"})")
            << Wire::PlaybackInfo{std::nullopt, u"ps"_qs, std::nullopt};
        QTest::newRow("play session of the wrong type")
            << QByteArray(R"({"MediaSources":[],"PlaySessionId":{"a":1}})")
            << Wire::PlaybackInfo{QList<Source>{}, std::nullopt, std::nullopt};
        QTest::newRow("lower-case keys") << QByteArray(R"({"mediaSources":[{"id":"a"}],"playSessionId":"ps"})")
                                         << Wire::PlaybackInfo{QList<Source>{{u"a"_qs, {}, {}}},
                                                               u"ps"_qs,
                                                               std::nullopt};
        // Nothing is required here, so an empty object is a successful answer with no values.
        QTest::newRow("empty object") << QByteArray("{}") << Wire::PlaybackInfo{};
    }

    void lenientPlaybackInfo()
    {
        QFETCH(QByteArray, body);
        QFETCH(Wire::PlaybackInfo, expected);
        QCOMPARE(decodeWire<Wire::PlaybackInfo>(body).value(), expected);
    }

    // Leniency starts inside the object. A list, a text, null or a truncated body still fails as
    // it does for other records.
    void playbackInfoThatIsNoObject()
    {
        for (const char *body : {"[]", "\"ok\"", "null", "{"})
            QCOMPARE(decodeWire<Wire::PlaybackInfo>(QByteArray(body)).error(), ZaveloError::unreachable());
    }

    // Covers three ways a secret could reach a log: toString, the field list from mirror(), and
    // streaming to QDebug. A new record that carries a token or code belongs here too.
    void secretsNeverPrinted()
    {
        const Wire::AuthResult auth{u"very-secret-token"_qs, Wire::User{u"u1"_qs, u"ann"_qs, std::nullopt}};
        const Wire::QuickConnect quick{u"123456"_qs, u"very-secret-code"_qs, true};
        QCOMPARE(auth.toString(), u"AuthResult(<redacted>)");
        QCOMPARE(quick.toString(), u"QuickConnect(<redacted>)");
        // An empty mirror gives code that prints a record field by field nothing to show.
        QVERIFY(auth.mirror().isEmpty());
        QVERIFY(quick.mirror().isEmpty());
        QString printed;
        // The QDebug object is a temporary that finishes writing to `printed` at the end of this
        // statement, so the text is complete on the next line. It puts a space after each value,
        // hence the trimmed() there.
        QDebug(&printed) << auth << quick;
        QCOMPARE(printed.trimmed(), u"AuthResult(<redacted>) QuickConnect(<redacted>)");
    }
};

ZAVELO_TEST_GUILESS_MAIN(WireDecodingTest)

} // namespace tst_wiredecoding

#include "tst_wiredecoding.moc"
