#pragma once

#include "core/DownloadRecord.h"
#include "core/DownloadState.h"

#include <QString>
#include <optional>

namespace zavelo
{

/// What the removal of a season's (or a whole show's) downloads would take away.
struct SeasonDeletion {
    QString showName;
    QString seasonLabel;
    qint64 notDownloadedCount = 0;
    qint64 byteSize = 0;
    bool wholeShow = false;

    friend bool operator==(const SeasonDeletion &, const SeasonDeletion &) = default;
};

/// A file size in decimal units as file browsers show it ("999 bytes", "2 KB", "1.5 MB", "2.34 GB"); none below
/// one byte.
std::optional<QString> byteSizeText(qint64 byteCount);
/// None for a downloaded title; `waiting` is the caller's text for a download that waits for Wi-Fi.
std::optional<QString> downloadStatusText(const DownloadState &state, const QString &waiting);
QString downloadFactsLine(const DownloadRecord &record);
QString episodeCountAndSize(qint64 episodeCount, qint64 byteSize);
QString removeAllDownloadsMessage(qint64 downloadCount, qint64 byteSize);
QString removeEpisodeDownloadsQuestion(qint64 episodeCount);
QString seasonDeletionMessage(const SeasonDeletion &deletion);

} // namespace zavelo
