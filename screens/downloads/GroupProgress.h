#pragma once

#include "core/DownloadRecord.h"

#include <QList>
#include <QString>
#include <optional>

namespace zavelo
{

/// How far the downloads of a show or a season have come while any of them is still on its way, told as a title's
/// row tells its own transfer.
struct GroupProgress {
    qint64 count = 0;
    qint64 downloaded = 0;
    /// Over every episode: a finished one counts whole, a transfer by its progress, one waiting for the network by
    /// the progress it had, any other as nothing.
    double fraction = 0;

    /// None unless an episode is downloading or queued.
    static std::optional<GroupProgress> of(const QList<DownloadRecord> &episodes);

    /// "Downloading ", the episode on its way (the downloaded ones plus one, at most the count), " of ", the count,
    /// " · " and the rounded percentage.
    QString statusLine() const;

    friend bool operator==(const GroupProgress &, const GroupProgress &) = default;
};

/// The second line of a show's or season's row: its progress while an episode is on its way, else the episode
/// count and size.
QString groupLine(const std::optional<GroupProgress> &progress, qint64 episodeCount, qint64 byteSize);

} // namespace zavelo
