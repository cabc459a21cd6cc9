#include "screens/downloads/DownloadProgress.h"

#include "screens/browse/texts/PlaybackTexts.h"

#include <algorithm>

namespace zavelo
{

namespace
{

Duration orZero(const std::optional<Duration> &position)
{
    return position.value_or(Duration{});
}

/// Played to its end: marked played, and not stopped somewhere before 90 % of a known runtime (whole seconds).
bool isWatched(const Item &item)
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

} // namespace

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
