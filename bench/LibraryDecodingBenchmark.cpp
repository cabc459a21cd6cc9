// How long a library answer takes to become items: reading a large "/Items" answer and converting its records,
// beside the floor of reading it, nlohmann's parser walking the same answer with a handler that keeps nothing; and
// grouping a large show library into folders.

#include "server/library/FolderTree.h"
#include "server/wire/Item.h"
#include "server/wire/Page.h"
#include "server/wire/WireCoding.h"
#include "server/wire/WireConversion.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

using namespace zavelo;
using namespace Qt::StringLiterals;

namespace
{

// The number is written in base 16 and padded with zeros to 32 digits, so every id has the same
// length: 255 becomes thirty zeros followed by ff.
QString hexId(int n)
{
    return u"%1"_s.arg(n, 32, 16, QLatin1Char('0'));
}

/// One record as a library grid's list sends it ("Fields" = "Overview"), with the members a server writes that
/// the client never reads.
QJsonObject movieRecord(int n)
{
    // The id is shared by Id, Key and ItemId, while n + 1, n + 2 and n + 3 give the image tags.
    // The keys inside ImageBlurHashes repeat the Primary and Backdrop tags, so those offsets must
    // change together.
    const QString id = hexId(n);
    // User data varies with n: record 7 has a resume position, a play count of 1 and Played true,
    // and record 21 has the position too but a count of 0 and Played false. The qint64 casts
    // matter where long has 64 bits: a literal this large is then a long, which fits several
    // QJsonValue constructors equally well and would not compile.
    return {
        {u"Name"_s, u"Movie number %1"_s.arg(n)},
        {u"ServerId"_s, u"0c2ba2d5e8d54e3c8d5a8f31b6b0f4aa"_s},
        {u"Id"_s, id},
        {u"HasSubtitles"_s, true},
        {u"Container"_s, u"mkv"_s},
        {u"PremiereDate"_s, u"2016-11-10T00:00:00.0000000Z"_s},
        {u"CriticRating"_s, 94},
        {u"OfficialRating"_s, u"PG-13"_s},
        {u"Overview"_s,
         u"A linguist works with the military to talk to visitors who arrived in twelve ships around the world, "
         "while the nations argue about what the visitors want."_s},
        {u"CommunityRating"_s, 7.9},
        {u"RunTimeTicks"_s, qint64(69'720'000'000)},
        {u"ProductionYear"_s, 2016},
        {u"IsFolder"_s, false},
        {u"Type"_s, u"Movie"_s},
        {u"UserData"_s,
         QJsonObject{{u"PlaybackPositionTicks"_s, qint64(n % 7 == 0 ? 12'000'000'000 : 0)},
                     {u"PlayCount"_s, n % 3},
                     {u"IsFavorite"_s, false},
                     {u"Played"_s, n % 3 != 0},
                     {u"Key"_s, id},
                     {u"ItemId"_s, id}}},
        {u"PrimaryImageAspectRatio"_s, 0.6666666666666666},
        {u"VideoType"_s, u"VideoFile"_s},
        {u"ImageTags"_s, QJsonObject{{u"Primary"_s, hexId(n + 1)}, {u"Logo"_s, hexId(n + 2)}}},
        {u"BackdropImageTags"_s, QJsonArray{hexId(n + 3)}},
        {u"ImageBlurHashes"_s,
         QJsonObject{{u"Backdrop"_s, QJsonObject{{hexId(n + 3), u"WQ7nK$j[00j[~qj[ayfQRjfQj[fQ00fQ?bfQayfQ"_s}}},
                     {u"Primary"_s, QJsonObject{{hexId(n + 1), u"dRF5Q;of00ay~qayRjj[ayj[ofj[4nayxuj[Rjay"_s}}}}},
        {u"LocationType"_s, u"FileSystem"_s},
        {u"MediaType"_s, u"Video"_s},
    };
}

// Every 100 records make a show of five seasons with 20 episodes each. Record 725 is show 7,
// season 725 / 20 % 5 + 1 = 2, episode 725 % 20 + 1 = 6.
QJsonObject episodeRecord(int n)
{
    QJsonObject record = movieRecord(n);
    const int show = n / 100;
    const int season = n / 20 % 5 + 1;
    // Type and Name replace the values movieRecord set, since insert overwrites an existing key.
    record.insert(u"Type"_s, u"Episode"_s);
    record.insert(u"Name"_s, u"Episode %1"_s.arg(n % 20 + 1));
    record.insert(u"SeriesName"_s, u"Show %1"_s.arg(show));
    // The offset of a million keeps show ids apart from record ids as long as n stays below it.
    record.insert(u"SeriesId"_s, hexId(1'000'000 + show));
    record.insert(u"ParentIndexNumber"_s, season);
    record.insert(u"IndexNumber"_s, n % 20 + 1);
    // The day stays within 1 to 28 and is padded to two digits. It wraps inside some seasons, so
    // date order and episode order can differ.
    record.insert(u"DateCreated"_s, u"2024-03-%1T10:00:00.0000000Z"_s.arg(n % 28 + 1, 2, 10, QLatin1Char('0')));
    // Season is passed twice, plain for the folder and padded for the file name: record 725 gives
    // /media/shows/Show 7/Season 2/Show 7 S02E06.mkv.
    record.insert(u"Path"_s,
                  u"/media/shows/Show %1/Season %2/Show %1 S%3E%4.mkv"_s.arg(show)
                      .arg(season)
                      .arg(season, 2, 10, QLatin1Char('0'))
                      .arg(n % 20 + 1, 2, 10, QLatin1Char('0')));
    return record;
}

// QJsonObject keeps its keys sorted, so the members are written in key order, with Items ahead of
// TotalRecordCount, and not in the order listed here.
QByteArray answer(int count, QJsonObject (*record)(int))
{
    QJsonArray items;
    for (int n = 0; n < count; ++n)
        items.append(record(n));
    return QJsonDocument(QJsonObject{{u"Items"_s, items}, {u"TotalRecordCount"_s, count}, {u"StartIndex"_s, 0}})
        .toJson(QJsonDocument::Compact);
}

void decodeAndConvertItems(benchmark::State &state)
{
    const int count = int(state.range(0));
    // Built before the loop, so generating the answer is not timed.
    const QByteArray body = answer(count, movieRecord);
    for (auto _ : state) {
        const auto page = decodeWire<Wire::Page<Wire::Item>>(body);
        QList<Item> items;
        // Reserving up front keeps the list from reallocating as it grows within the timed loop.
        items.reserve(page->items.size());
        for (const auto &record : page->items) {
            // A record that makeItem turns into nothing is left out here, and the size check below
            // notices it.
            if (auto item = makeItem(record))
                items.append(std::move(*item));
        }
        benchmark::DoNotOptimize(items.data());
        // Dropping records would make the run look faster, so a short list is reported as an
        // error.
        if (items.size() != count)
            state.SkipWithError("records were lost");
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.SetBytesProcessed(state.iterations() * body.size());
}
BENCHMARK(decodeAndConvertItems)->Arg(10'000)->Unit(benchmark::kMillisecond);

/// Takes every event of the parse and keeps none: what reading the answer costs before anything is made of it.
/// Called directly, not through nlohmann's virtual handler, as the program's own reader is.
struct DiscardingHandler {
    using Json = nlohmann::json;
    // clang-format off
    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(Json::number_integer_t) { return true; }
    bool number_unsigned(Json::number_unsigned_t) { return true; }
    bool number_float(Json::number_float_t, const Json::string_t &) { return true; }
    bool string(Json::string_t &) { return true; }
    // JSON text never produces this event, but nlohmann checks at compile time that a handler has
    // it.
    bool binary(Json::binary_t &) { return true; }
    bool start_object(std::size_t) { return true; }
    bool key(Json::string_t &) { return true; }
    bool end_object() { return true; }
    bool start_array(std::size_t) { return true; }
    bool end_array() { return true; }
    // Returning false makes sax_parse return false, which the benchmark reports as an error.
    bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &) { return false; }
    // clang-format on
};

void parseItemsDiscarding(benchmark::State &state)
{
    const int count = int(state.range(0));
    // The same body as in decodeAndConvertItems, so the two times can be compared; keep the record
    // function and the count alike in both.
    const QByteArray body = answer(count, movieRecord);
    for (auto _ : state) {
        DiscardingHandler handler;
        if (!nlohmann::json::sax_parse(body.begin(), body.end(), &handler))
            state.SkipWithError("the answer did not parse");
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.SetBytesProcessed(state.iterations() * body.size());
}
BENCHMARK(parseItemsDiscarding)->Arg(10'000)->Unit(benchmark::kMillisecond);

void buildFolderTreeOfEpisodes(benchmark::State &state)
{
    const int count = int(state.range(0));
    const QByteArray body = answer(count, episodeRecord);
    for (auto _ : state) {
        // Decoding is inside the loop, so each time covers one decode and both groupings.
        const auto page = decodeWire<Wire::Page<Wire::Item>>(body);
        const auto shows = FolderTree::buildFolderTree(u"lib"_s,
                                                       {},
                                                       u"/media/shows"_s,
                                                       page->items,
                                                       LibrarySort::title,
                                                       LibrarySortOrder::ascending);
        // These names must match the folders episodeRecord writes. They pick records 720 to 739,
        // whose days run from 21 to 28 and then from 1 to 12, so sorting by date does not simply
        // reverse the input.
        const auto season = FolderTree::buildFolderTree(u"lib"_s,
                                                        {u"Show 7"_s, u"Season 2"_s},
                                                        u"/media/shows"_s,
                                                        page->items,
                                                        LibrarySort::dateAdded,
                                                        LibrarySortOrder::descending);
        benchmark::DoNotOptimize(shows.data());
        benchmark::DoNotOptimize(season.data());
    }
    // Records are counted once per iteration, though both groupings go over the same page.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(buildFolderTreeOfEpisodes)->Arg(5'000)->Unit(benchmark::kMillisecond);

} // namespace
