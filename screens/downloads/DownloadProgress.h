#pragma once

#include "core/DownloadRecord.h"
#include "core/Duration.h"
#include "core/Item.h"

#include <QString>
#include <optional>

namespace zavelo
{

/// The play-position rules of downloaded titles.
namespace DownloadProgress
{

/// The user data to keep in a download record after an answer from the server. `record` is the stored copy (only
/// its played flag and position count), `server` the incoming one, `pending` a position reached on this device
/// that the server has not confirmed yet; none of them is lost to an older answer.
UserData merge(const UserData &record, const UserData &server, std::optional<Duration> pending);

struct ResumeTitle {
    /// "Play", or "Resume " with the stored position.
    QString title;
    /// The title counts as watched to its end, so playing it starts over.
    bool startsFromBeginning = false;

    friend bool operator==(const ResumeTitle &, const ResumeTitle &) = default;
};

ResumeTitle resumeTitle(const DownloadRecord &record);

/// Played to its end: marked played, and not stopped somewhere before 90 % of a known runtime.
bool isWatched(const Item &item);
/// `marked` (the caller already knows it watched), else the watched test of the record's item; false without one.
bool isWatched(bool marked, const std::optional<DownloadRecord> &record);

/// The user data after playback reached `position`: played once `finished`, the furthest position kept (none at
/// zero), the unplayed count untouched.
UserData advance(const UserData &userData, Duration position, bool finished);

/// The waiting text of a download held back by the network settings.
inline constexpr QStringView waitingForNetwork = u"Waiting for network";

/// The second line of a download row: its transfer status, or the facts of a finished download.
QString statusLine(const DownloadRecord &record);

} // namespace DownloadProgress

} // namespace zavelo
