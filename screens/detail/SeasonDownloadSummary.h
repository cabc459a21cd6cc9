#pragma once

#include "core/DownloadRecord.h"
#include "core/DownloadState.h"
#include "core/Item.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

namespace zavelo
{

/// What the season download control shows, in this order of precedence when episodes disagree.
enum class SeasonDownloadStatus { notDownloaded, downloading, waiting, failed, downloaded };

/// The downloads of one season's episodes reduced to one status, a progress, a label and a caption.
struct SeasonDownloadSummary {
    /// In page order.
    QList<Item> episodes;
    /// By item id: every title with a record, and the pending starts.
    QHash<QString, DownloadState> states;
    /// The last download fraction of records that wait, by item id.
    QHash<QString, double> retainedProgress;
    QString waitingLabel;

    SeasonDownloadStatus status() const;
    qint64 downloadedCount() const;
    /// 0 to 1.
    double progress() const;
    QString label() const;
    QString caption() const;
    /// What the control's download action starts.
    QList<Item> episodesToDownload() const;
};

/// `pendingStarts` are episodes whose start the download service has not acknowledged yet: they count as queued
/// unless their record already says more than that it failed.
SeasonDownloadSummary seasonDownloadSummary(const QList<Item> &episodes,
                                            const QList<DownloadRecord> &records,
                                            const QSet<QString> &pendingStarts,
                                            const QString &waitingLabel);

/// Episodes with a download that has not finished (pending starts included), in episode order.
QList<QString> unfinishedDownloadIDs(const QList<Item> &episodes, const QHash<QString, DownloadState> &states);
/// Episodes with any download state, in episode order.
QList<QString> episodesWithDownloads(const QList<Item> &episodes, const QHash<QString, DownloadState> &states);

} // namespace zavelo
