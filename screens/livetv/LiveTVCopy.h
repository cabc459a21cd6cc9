#pragma once

#include "core/Item.h"
#include "core/LiveTV.h"
#include "ui/components/ChannelContent.h"
#include "ui/components/ChannelHeaderRules.h"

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

inline const QString favourite = QStringLiteral("Favourite");
inline const QString next = QStringLiteral("Next");
inline const QString noGuide = QStringLiteral("No guide information");
inline const QString unavailable = QStringLiteral("This channel isn't available right now.");
inline const QString stopped = QStringLiteral("The channel stopped.");
inline const QString reconnecting = QStringLiteral("Reconnecting…");

/// "Guide First", "Number" or "Name".
QString sortTitle(ChannelSort sort);
/// "12 min left".
QString minutesLeft(qint64 minutes);

/// The channel's number and name joined by " · ", or its name alone without a number.
QString channelLabel(const Channel &channel);
/// The time of day in the locale's short form: hour and minute, with the day period where the locale uses it.
QString formatTime(const QDateTime &date, const QTimeZone &zone, const QLocale &locale);
/// Start and end joined by an en dash; a day period that both share is written once, after the end.
QString timeRange(const Programme &programme, const QTimeZone &zone, const QLocale &locale);

/// The programme on air at `date`: the channel's `now` while it has not ended. Its start is not compared: the
/// server fills `now` with what was on air when the list was read.
std::optional<Programme> currentProgramme(const Channel &channel, Instant date);

/// What a channel's card and row show at `date`.
ui::ChannelContent cardContent(const Channel &channel, Instant date);

/// What the channel's header shows at `date`: the channel, the programme on air with its time range, minutes left
/// and episode title, its overview, and with `showNext` what comes next; only "No guide information" without a
/// programme on air.
ui::ChannelHeaderContent
headerContent(const Channel &channel, Instant date, bool showNext, const QTimeZone &zone, const QLocale &locale);

/// The item whose backdrop is the picture of the programme on air at `date`; none without one or without a
/// picture.
std::optional<Item> programmeItem(const Channel &channel, Instant date);

/// The room a channel's card needs at `date`: more for a long label and for each line it fills.
int cardWeight(const Channel &channel, Instant date);
/// The channel whose card needs the most room, so that a grid can size its rows from that one card; a longer name
/// breaks a tie and otherwise the first wins. Without channels, the placeholder channel.
Channel tallestChannel(const QList<Channel> &channels, Instant date);
/// A channel whose every line takes its longest plausible form, for sizing when there is no channel.
Channel probeChannel(Instant date);

/// The item that stands for the channel's logo, so that it goes through the artwork store like any picture; none
/// without a logo.
std::optional<Item> logoItem(const Channel &channel);

struct PlayerTitles {
    QString title;
    std::optional<QString> subtitle;

    friend bool operator==(const PlayerTitles &, const PlayerTitles &) = default;
};

/// The live player's titles: the programme on air with the channel and its time range, or the channel alone.
PlayerTitles playerTitles(const Channel &channel, const QDateTime &now, const QTimeZone &zone, const QLocale &locale);

} // namespace LiveTVCopy

} // namespace zavelo
