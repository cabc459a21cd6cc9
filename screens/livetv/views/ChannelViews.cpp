#include "screens/livetv/views/ChannelViews.h"

#include "screens/livetv/LiveTVCopy.h"

namespace zavelo
{

ui::ChannelContent ChannelViews::content(const QVariant &channel, const QDateTime &now) const
{
    if (!channel.canConvert<Channel>())
        return {};
    return LiveTVCopy::cardContent(channel.value<Channel>(), Instant::fromDateTime(now));
}

QVariant ChannelViews::logoItem(const QVariant &channel) const
{
    if (!channel.canConvert<Channel>())
        return {};
    const auto item = LiveTVCopy::logoItem(channel.value<Channel>());
    return item ? QVariant::fromValue(*item) : QVariant();
}

QString ChannelViews::favouriteAction(bool isFavorite) const
{
    return LiveTVCopy::favouriteAction(isFavorite);
}

QString ChannelViews::label(const QVariant &channel) const
{
    return channel.canConvert<Channel>() ? LiveTVCopy::channelLabel(channel.value<Channel>()) : QString();
}

} // namespace zavelo
