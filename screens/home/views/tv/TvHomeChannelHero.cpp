/*
 * Builds the channel hero's texts, filling in programme details only while the channel's current
 * programme is still running.
 */
#include "screens/home/views/tv/TvHomeChannelHero.h"

#include "screens/livetv/LiveTVCopy.h"
#include "screens/texts/TextJoin.h"

namespace zavelo::TvHomeChannelHero
{

ui::ChannelHeaderContent content(const Channel &channel, Instant now, const QTimeZone &zone, const QLocale &locale)
{
    ui::ChannelHeaderContent content;
    content.channelLine = LiveTVCopy::channelLabel(channel);
    // The end itself counts as over: a programme that ends at 20:00 is gone when now is 20:00, and
    // the title and overview then keep their defaults.
    if (!channel.now || channel.now->end <= now) {
        content.metadata = LiveTVCopy::noGuide;
        return content;
    }
    const Programme &programme = *channel.now;
    content.title = programme.title;
    content.metadata = joinedFacts({LiveTVCopy::timeRange(programme, zone, locale),
                                    LiveTVCopy::minutesLeft(programme.minutesLeft(now)),
                                    programme.episodeTitle});
    content.overview = programme.overview;
    return content;
}

} // namespace zavelo::TvHomeChannelHero
