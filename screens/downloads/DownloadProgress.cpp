#include "screens/downloads/DownloadProgress.h"

#include "screens/texts/DownloadTexts.h"
#include "screens/texts/PlaybackTexts.h"

#include <algorithm>

namespace zavelo
{

namespace
{

Duration orZero(const std::optional<Duration> &position)
{
    return position.value_or(Duration{});
}

} // namespace

bool DownloadProgress::isWatched(const Item &item)
{
    if (!item.userData.played)
        return false;
    const auto &position = item.userData.position;
    const auto &runtime = item.runtime;
    if (!position || !runtime || *runtime <= Duration{} || *position <= Duration{})
        return true;
    const qint64 runtimeSeconds = runtime->wholeSeconds();
    if (runtimeSeconds < 1)
        return true;
    const double ratio = std::min(double(position->wholeSeconds()) / double(runtimeSeconds), 1.0);
    return ratio >= 0.9;
}

bool DownloadProgress::isWatched(bool marked, const std::optional<DownloadRecord> &record)
{
    return marked || (record && isWatched(record->item));
}

UserData DownloadProgress::advance(const UserData &userData, Duration position, bool finished)
{
    const Duration furthest = std::max(position, orZero(userData.position));
    return UserData{userData.played || finished,
                    furthest > Duration{} ? std::optional<Duration>(furthest) : std::nullopt,
                    userData.unplayedCount};
}

QString DownloadProgress::statusLine(const DownloadRecord &record)
{
    if (const auto status = downloadStatusText(record.state, waitingForNetwork.toString()))
        return *status;
    return downloadFactsLine(record);
}

UserData DownloadProgress::merge(const UserData &record, const UserData &server, std::optional<Duration> pending)
{
    const Duration serverPosition = orZero(server.position);
    if (pending && serverPosition < *pending) {
        // The server has not seen the furthest position reached on this device yet.
        return UserData{record.played, std::max(*pending, orZero(record.position)), server.unplayedCount};
    }
    if (record.played != server.played)
        return server;
    const auto position = orZero(record.position) < serverPosition ? server.position : record.position;
    return UserData{server.played, position, server.unplayedCount};
}

DownloadProgress::ResumeTitle DownloadProgress::resumeTitle(const DownloadRecord &record)
{
    const Item &item = record.item;
    if (isWatched(item))
        return {QStringLiteral("Play"), true};
    const auto &position = item.userData.position;
    if (position && *position > Duration{})
        return {QStringLiteral("Resume ") + clockText(*position), false};
    return {QStringLiteral("Play"), false};
}

} // namespace zavelo
