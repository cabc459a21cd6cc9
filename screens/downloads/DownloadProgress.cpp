#include "screens/downloads/DownloadProgress.h"

#include <algorithm>

namespace zavelo
{

namespace
{

Duration orZero(const std::optional<Duration> &position)
{
    return position.value_or(Duration{});
}

/// Minutes and two-digit seconds below an hour, else hours, two-digit minutes and two-digit seconds.
QString clockText(Duration duration)
{
    const qint64 whole = duration.wholeSeconds();
    const qint64 seconds = std::max<qint64>(whole, 0);
    const qint64 hours = seconds / 3600;
    const qint64 minutes = (seconds - hours * 3600) / 60;
    const QString secondsText = QStringLiteral("%1").arg(seconds % 60, 2, 10, QLatin1Char('0'));
    if (whole >= 3600)
        return QStringLiteral("%1:%2:%3").arg(hours).arg(minutes, 2, 10, QLatin1Char('0')).arg(secondsText);
    return QStringLiteral("%1:%2").arg(minutes).arg(secondsText);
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
