/*
 * Turns a channel held in a QVariant into the texts, records and picture items the QML views bind
 * to. Each function that takes a channel first tests that the value converts to one and otherwise
 * returns an empty result, so a delegate without data does no harm. The wording and choice of
 * items come from LiveTVCopy, with the time converted to an Instant on the way.
 */
#include "screens/livetv/views/ChannelViews.h"

#include "screens/livetv/LiveTVCopy.h"

namespace zavelo
{

ui::ChannelContent ChannelViews::content(const QVariant &channel, const QDateTime &now)
{
    if (!channel.canConvert<Channel>())
        return {};
    return LiveTVCopy::cardContent(channel.value<Channel>(), Instant::fromDateTime(now));
}

ui::ChannelHeaderContent ChannelViews::headerContent(const QVariant &channel, const QDateTime &now)
{
    if (!channel.canConvert<Channel>())
        return {};
    return LiveTVCopy::headerContent(channel.value<Channel>(),
                                     Instant::fromDateTime(now),
                                     true,
                                     QTimeZone::systemTimeZone(),
                                     QLocale());
}

QVariant ChannelViews::logoItem(const QVariant &channel)
{
    if (!channel.canConvert<Channel>())
        return {};
    const auto item = LiveTVCopy::logoItem(channel.value<Channel>());
    // An absent item becomes an invalid QVariant, which QML reads as undefined; a std::optional
    // would mean nothing to it.
    return item ? QVariant::fromValue(*item) : QVariant();
}

QVariant ChannelViews::programmeItem(const QVariant &channel, const QDateTime &now)
{
    if (!channel.canConvert<Channel>())
        return {};
    const auto item = LiveTVCopy::programmeItem(channel.value<Channel>(), Instant::fromDateTime(now));
    return item ? QVariant::fromValue(*item) : QVariant();
}

QString ChannelViews::favouriteAction(bool isFavorite)
{
    // Names what the action will do, so it is the opposite of the current state.
    return isFavorite ? QStringLiteral("Remove from Favourites") : QStringLiteral("Add to Favourites");
}

QString ChannelViews::label(const QVariant &channel)
{
    return channel.canConvert<Channel>() ? LiveTVCopy::channelLabel(channel.value<Channel>()) : QString();
}

QString ChannelViews::channelID(const QVariant &channel)
{
    return channel.canConvert<Channel>() ? channel.value<Channel>().id : QString();
}

} // namespace zavelo
