#pragma once

#include "core/DownloadRecord.h"
#include "core/DownloadState.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <optional>

namespace zavelo
{

/// What the removal of a season's (or a whole show's) downloads would take away.
struct SeasonDeletion {
    Q_GADGET
    Q_PROPERTY(QString seriesID MEMBER seriesID)
    Q_PROPERTY(QVariant season READ seasonValue)
    Q_PROPERTY(QString showName MEMBER showName)
    Q_PROPERTY(QString seasonLabel MEMBER seasonLabel)
    Q_PROPERTY(qint64 count MEMBER count)
    Q_PROPERTY(qint64 notDownloadedCount MEMBER notDownloadedCount)
    Q_PROPERTY(qint64 byteSize MEMBER byteSize)
    Q_PROPERTY(bool wholeShow MEMBER wholeShow)

public:
    QString seriesID;
    /// Absent for a whole show, and for the episodes without a season number.
    std::optional<qint64> season;
    QString showName;
    /// Empty for a whole show.
    QString seasonLabel;
    /// Every episode record concerned, whatever its state.
    qint64 count = 0;
    qint64 notDownloadedCount = 0;
    /// Only the finished downloads count.
    qint64 byteSize = 0;
    bool wholeShow = false;

    QVariant seasonValue() const
    {
        return season ? QVariant(*season) : QVariant();
    }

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
