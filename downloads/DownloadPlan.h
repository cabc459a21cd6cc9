#pragma once

#include "core/DownloadRecord.h"

#include <QUrl>

namespace zavelo
{

/// What the application's planner found out about a title before anything is fetched.
struct DownloadPlan {
    struct Picture {
        QString ownerID;
        ArtworkKind kind = ArtworkKind::primary;
        QUrl url;

        friend bool operator==(const Picture &, const Picture &) = default;
    };

    Item item;
    MediaSource source;
    QString libraryID;
    QString libraryName;
    qint64 libraryOrder = 0;
    std::optional<QString> seasonID;
    /// In the planner's order.
    QList<Picture> pictures;
    QList<MediaSegment> segments;

    friend bool operator==(const DownloadPlan &, const DownloadPlan &) = default;
};

/// Every identifier of the plan that will name a folder or file (item, season, series, picture owners) is a safe
/// path component.
bool hasSafeIdentifiers(const DownloadPlan &plan);

/// The record a new download starts with: queued, its transfer not yet handed over.
DownloadRecord makeRecord(const DownloadPlan &plan);

/// "media." with the usual name of a container the player takes ("mkv", "mov"), and "mp4" for any other.
QString mediaFileName(const Container &container);

} // namespace zavelo
