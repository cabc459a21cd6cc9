/*
 * Converts a snapshot to JSON bytes and back, and groups its entries into titled rows. Encoding
 * checks the progress numbers before it builds anything. Decoding runs through small readers that
 * report bad input by exception, and one place turns those exceptions into an empty result, so a
 * single bad entry rejects the whole snapshot. Both directions take the spelling of a kind from
 * the same function.
 */
#include "screens/home/topshelf/TopShelfSnapshot.h"

#include "core/Json.h"
#include "screens/home/topshelf/TopShelfCopy.h"

#include <cmath>

namespace zavelo
{

namespace
{

// The keys here must stay the same as those in readEntry(). The three written without
// putOptional() are the three it requires.
Json entryJson(const TopShelfEntry &entry)
{
    Json object = Json::object();
    object["itemID"] = json::write(entry.itemID);
    object["kind"] = json::write(kindText(entry.kind));
    json::putOptional(object, "seriesID", entry.seriesID);
    json::putOptional(object, "seasonNumber", entry.seasonNumber);
    object["title"] = json::write(entry.title);
    json::putOptional(object, "picture", entry.picture);
    json::putOptional(object, "progress", entry.progress);
    return object;
}

TopShelfEntry readEntry(const Json &object)
{
    TopShelfEntry entry;
    entry.itemID = json::require<QString>(object, "itemID");
    const auto kind = kindFromText(json::require<QString>(object, "kind"));
    // There is no kind to fall back on, and the dereference below relies on fail() not returning.
    if (!kind)
        json::fail(QStringLiteral("Unknown kind"));
    entry.kind = *kind;
    entry.seriesID = json::optional<QString>(object, "seriesID");
    entry.seasonNumber = json::optional<qint64>(object, "seasonNumber");
    entry.title = json::require<QString>(object, "title");
    entry.picture = json::optional<QString>(object, "picture");
    entry.progress = json::optional<double>(object, "progress");
    return entry;
}

// An empty array gives an empty list. One bad object abandons the whole list, so callers do not
// see a partial row.
QList<TopShelfEntry> readEntries(const Json &list)
{
    if (!list.is_array())
        json::fail(QStringLiteral("Expected an array"));
    QList<TopShelfEntry> entries;
    for (const auto &object : list)
        entries.append(readEntry(json::object(object)));
    return entries;
}

// An entry without progress passes, because its key is left out rather than written as a number.
bool isWritable(const QList<TopShelfEntry> &entries)
{
    return std::all_of(entries.cbegin(), entries.cend(), [](const TopShelfEntry &entry) {
        return !entry.progress || std::isfinite(*entry.progress);
    });
}

} // namespace

// These texts are stored, so changing one makes existing snapshots unreadable. The switch has no
// default, and a value outside the enum would be undefined behaviour at Q_UNREACHABLE().
QString kindText(TopShelfEntry::Kind kind)
{
    switch (kind) {
    case TopShelfEntry::Kind::movie:
        return QStringLiteral("movie");
    case TopShelfEntry::Kind::episode:
        return QStringLiteral("episode");
    case TopShelfEntry::Kind::video:
        return QStringLiteral("video");
    }
    Q_UNREACHABLE();
}

// Searches by comparing with kindText(), so there is no second table of spellings. A new kind must
// join this list too, or its entries could be encoded but not decoded. The comparison is
// case-sensitive: "Movie" gives none.
std::optional<TopShelfEntry::Kind> kindFromText(const QString &text)
{
    for (const auto kind : {TopShelfEntry::Kind::movie, TopShelfEntry::Kind::episode, TopShelfEntry::Kind::video})
        if (kindText(kind) == text)
            return kind;
    return std::nullopt;
}

QList<TopShelfEntry> TopShelfSnapshot::allEntries() const
{
    return entries + recentEntries;
}

// Titles are made on each call and are not part of the stored form. A snapshot without rows gives
// an empty list, which TopShelfStore::read() treats as nothing stored.
QList<TopShelfSection> TopShelfSnapshot::sections() const
{
    QList<TopShelfSection> result;
    if (!entries.isEmpty())
        result.append({TopShelfCopy::continueWatching(), entries});
    if (!recentEntries.isEmpty())
        result.append({TopShelfCopy::recentlyAdded(serverName), recentEntries});
    return result;
}

std::optional<QByteArray> encodeTopShelfSnapshot(const TopShelfSnapshot &snapshot)
{
    // nlohmann writes a NaN or an infinity as null, which the reader refuses for a number.
    if (!isWritable(snapshot.entries) || !isWritable(snapshot.recentEntries))
        return std::nullopt;
    Json object = Json::object();
    object["version"] = json::write(snapshot.version);
    object["account"] = json::write(snapshot.account);
    // Written even when it has no elements, because the decoder insists on the key.
    Json entries = Json::array();
    for (const auto &entry : snapshot.entries)
        entries.push_back(entryJson(entry));
    object["entries"] = std::move(entries);
    Json recent = Json::array();
    for (const auto &entry : snapshot.recentEntries)
        recent.push_back(entryJson(entry));
    object["recentEntries"] = std::move(recent);
    json::putOptional(object, "serverName", snapshot.serverName);
    // The object type keeps its keys sorted, and serialize() writes no white space.
    return json::serialize(object);
}

std::optional<TopShelfSnapshot> decodeTopShelfSnapshot(const QByteArray &bytes)
{
    // Malformed JSON shows up in this result, while a wrong shape throws further down. Callers get
    // none for both.
    const auto parsed = json::parse(bytes);
    if (!parsed)
        return std::nullopt;
    try {
        const Json &object = json::object(parsed.value());
        TopShelfSnapshot snapshot;
        // Read but not judged here: TopShelfStore::read() decides which versions it accepts.
        snapshot.version = json::require<qint64>(object, "version");
        snapshot.account = json::require<QString>(object, "account");
        const auto entries = object.find("entries");
        if (entries == object.end())
            json::fail(QStringLiteral("No value associated with key entries"));
        snapshot.entries = readEntries(*entries);
        // Unlike "entries", this key may be missing or null, which leaves the recent row empty.
        const auto recent = object.find("recentEntries");
        if (recent != object.end() && !recent->is_null())
            snapshot.recentEntries = readEntries(*recent);
        snapshot.serverName = json::optional<QString>(object, "serverName");
        return snapshot;
    } catch (const DecodingError &) {
        return std::nullopt;
    } catch (const Json::exception &) {
        return std::nullopt;
    }
}

} // namespace zavelo
