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

} // namespace DownloadProgress

} // namespace zavelo
