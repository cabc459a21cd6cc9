#pragma once

#include "core/DownloadState.h"
#include "core/Item.h"
#include "core/MediaSegment.h"
#include "core/MediaSource.h"
#include "core/ZaveloError.h"

#include <QMap>
#include <QUrl>
#include <optional>

namespace zavelo
{

/// One downloaded (or downloading) title. Its stored form is the content of the download store's index and of
/// each item folder's record file.
struct DownloadRecord {
    /// The title as it was when its download was planned.
    Item item;
    MediaSource source;
    QString libraryID;
    QString libraryName;
    qint64 libraryOrder = 0;
    std::optional<QString> seasonID;
    /// "media." plus the extension chosen from the container.
    QString fileName;
    /// 0 until the file has arrived.
    qint64 byteSize = 0;
    DownloadState state;
    /// Pictures already on disk: artwork key → file name inside the item's folder.
    QMap<QString, QString> artwork;
    std::optional<QList<MediaSegment>> segments;
    /// Absent counts as started: records written before the flag existed had always handed their transfer over.
    std::optional<bool> transferStarted;
    /// The pictures that belong to the download: artwork key → server URL.
    std::optional<QMap<QString, QUrl>> pictures;
    /// In memory only: the progress a started transfer had before it was shown as waiting for Wi-Fi.
    std::optional<double> retainedProgress;

    QString id() const
    {
        return item.id;
    }
    bool transferHasStarted() const
    {
        return transferStarted.value_or(true);
    }

    friend bool operator==(const DownloadRecord &, const DownloadRecord &) = default;
};

void to_json(Json &json, const DownloadRecord &record);
void from_json(const Json &json, DownloadRecord &record);

/// The key of a downloaded picture: "<owner id>-<kind>", for example "abc-thumb".
QString artworkKey(const QString &ownerID, ArtworkKind kind);

/// One title that a batch start could not start.
struct DownloadStartFailure {
    Item item;
    ZaveloError error;

    friend bool operator==(const DownloadStartFailure &, const DownloadStartFailure &) = default;
};

} // namespace zavelo
