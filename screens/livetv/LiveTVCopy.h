#pragma once

#include "core/LiveTV.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTimeZone>
#include <optional>

namespace zavelo
{

/// The texts of live TV.
namespace LiveTVCopy
{

/// The channel's number and name joined by " · ", or its name alone without a number.
QString channelLabel(const Channel &channel);
/// The time of day in the locale's short form: hour and minute, with the day period where the locale uses it.
QString formatTime(const QDateTime &date, const QTimeZone &zone, const QLocale &locale);
/// Start and end joined by an en dash; a day period that both share is written once, after the end.
QString timeRange(const Programme &programme, const QTimeZone &zone, const QLocale &locale);

struct PlayerTitles {
    QString title;
    std::optional<QString> subtitle;

    friend bool operator==(const PlayerTitles &, const PlayerTitles &) = default;
};

/// The live player's titles: the programme on air with the channel and its time range, or the channel alone.
PlayerTitles playerTitles(const Channel &channel, const QDateTime &now, const QTimeZone &zone, const QLocale &locale);

} // namespace LiveTVCopy

} // namespace zavelo
