/*
 * Maps items and their watch state to and from JSON objects, using the same key strings in both
 * directions. Mandatory members go through json::write and json::require, so reading fails when
 * one is missing or null. The others go through json::putOptional and json::optional, so an empty
 * value leaves no key and reads back as empty. A key has to change in the writer and the reader
 * together, and data stored under the old key would no longer be found.
 */
#include "core/Item.h"

#include "core/Json.h"

namespace zavelo
{

void to_json(Json &json, const UserData &userData)
{
    json = Json::object();
    json["played"] = json::write(userData.played);
    // A position of zero is still written; only an empty optional is skipped.
    json::putOptional(json, "position", userData.position);
    json::putOptional(json, "unplayedCount", userData.unplayedCount);
}

void from_json(const Json &json, UserData &userData)
{
    userData.played = json::require<bool>(json, "played");
    userData.position = json::optional<Duration>(json, "position");
    userData.unplayedCount = json::optional<qint64>(json, "unplayedCount");
}

void to_json(Json &json, const Item &item)
{
    json = Json::object();
    json["id"] = json::write(item.id);
    // The kind takes the keyed form, for example {"movie": {}}.
    json["kind"] = json::write(item.kind);
    json["name"] = json::write(item.name);
    json::putOptional(json, "year", item.year);
    json::putOptional(json, "endYear", item.endYear);
    json::putOptional(json, "contentRating", item.contentRating);
    json::putOptional(json, "runtime", item.runtime);
    json::putOptional(json, "overview", item.overview);
    json::putOptional(json, "premiereDate", item.premiereDate);
    json::putOptional(json, "addedDate", item.addedDate);
    json::putOptional(json, "seriesID", item.seriesID);
    json::putOptional(json, "seriesName", item.seriesName);
    json::putOptional(json, "seasonNumber", item.seasonNumber);
    json::putOptional(json, "episodeNumber", item.episodeNumber);
    json::putOptional(json, "childCount", item.childCount);
    json["userData"] = json::write(item.userData);
    json["artwork"] = json::write(item.artwork);
}

// Fields are filled one by one, so a throw midway leaves the item half read; json::Reader reads
// into a local that is then dropped.
void from_json(const Json &json, Item &item)
{
    item.id = json::require<QString>(json, "id");
    item.kind = json::require<ItemKind>(json, "kind");
    item.name = json::require<QString>(json, "name");
    item.year = json::optional<qint64>(json, "year");
    item.endYear = json::optional<qint64>(json, "endYear");
    item.contentRating = json::optional<QString>(json, "contentRating");
    item.runtime = json::optional<Duration>(json, "runtime");
    item.overview = json::optional<QString>(json, "overview");
    item.premiereDate = json::optional<Instant>(json, "premiereDate");
    item.addedDate = json::optional<Instant>(json, "addedDate");
    item.seriesID = json::optional<QString>(json, "seriesID");
    item.seriesName = json::optional<QString>(json, "seriesName");
    item.seasonNumber = json::optional<qint64>(json, "seasonNumber");
    item.episodeNumber = json::optional<qint64>(json, "episodeNumber");
    item.childCount = json::optional<qint64>(json, "childCount");
    item.userData = json::require<UserData>(json, "userData");
    // An item without artwork is stored with an empty array, since a missing or null member fails
    // here.
    item.artwork = json::require<QList<ArtworkRef>>(json, "artwork");
}

} // namespace zavelo
