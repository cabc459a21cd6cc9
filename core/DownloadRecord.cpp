/*
 * Maps a download record to a JSON object and back, and builds the keys its picture maps use. Both
 * directions spell out the same member names, so a key changed in one must change in the other, or
 * stored records no longer read back. Members added later fit best as optional, since older
 * records lack them.
 */
#include "core/DownloadRecord.h"

#include "core/Json.h"

namespace zavelo
{

void to_json(Json &json, const DownloadRecord &record)
{
    json = Json::object();
    json["item"] = json::write(record.item);
    json["source"] = json::write(record.source);
    json["libraryID"] = json::write(record.libraryID);
    json["libraryName"] = json::write(record.libraryName);
    json["libraryOrder"] = json::write(record.libraryOrder);
    json::putOptional(json, "seasonID", record.seasonID);
    json["fileName"] = json::write(record.fileName);
    json["byteSize"] = json::write(record.byteSize);
    json["state"] = json::write(record.state);
    json["artwork"] = json::write(record.artwork);
    json::putOptional(json, "segments", record.segments);
    // Unset and false must stay distinct here: transferHasStarted() takes an unset flag as true.
    json::putOptional(json, "transferStarted", record.transferStarted);
    json::putOptional(json, "pictures", record.pictures);
}

void from_json(const Json &json, DownloadRecord &record)
{
    record.item = json::require<Item>(json, "item");
    record.source = json::require<MediaSource>(json, "source");
    record.libraryID = json::require<QString>(json, "libraryID");
    record.libraryName = json::require<QString>(json, "libraryName");
    record.libraryOrder = json::require<qint64>(json, "libraryOrder");
    record.seasonID = json::optional<QString>(json, "seasonID");
    record.fileName = json::require<QString>(json, "fileName");
    record.byteSize = json::require<qint64>(json, "byteSize");
    record.state = json::require<DownloadState>(json, "state");
    record.artwork = json::require<QMap<QString, QString>>(json, "artwork");
    record.segments = json::optional<QList<MediaSegment>>(json, "segments");
    record.transferStarted = json::optional<bool>(json, "transferStarted");
    record.pictures = json::optional<QMap<QString, QUrl>>(json, "pictures");
    // This member is not written by to_json(), so it is cleared here; otherwise a record object
    // being reused would keep the progress of its former content.
    record.retainedProgress = std::nullopt;
}

QString artworkKey(const QString &ownerID, ArtworkKind kind)
{
    // The result serves as a key in stored maps, so another format would no longer match the
    // entries already on disk.
    return ownerID + u'-' + json::rawValue(kind);
}

} // namespace zavelo
