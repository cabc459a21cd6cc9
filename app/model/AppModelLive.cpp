/*
 * Opens a live channel when a client exists and no player is up. The session gets its titles,
 * client, clock and audio from the model, then the library is told that a player covers it.
 */
#include "app/model/AppModel.h"
#include "platform/AppBackgroundActivity.h"
#include "screens/browse/AbstractBrowseModel.h"
#include "screens/livetv/LiveTVCopy.h"
#include "server/JellyfinClient.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

namespace zavelo
{

void AppModel::playLive(const Channel &channel, LiveOrigin origin)
{
    // A channel never starts over a running player, and the running player is left alone.
    if (!m_client || m_playback || m_livePlayback)
        return;
    setLiveOrigin(origin);
    // The titles are worked out once from the current time in the system's time zone, so they
    // describe the programme at the moment playback starts.
    const LiveTVCopy::PlayerTitles titles =
        LiveTVCopy::playerTitles(channel, QDateTime::currentDateTime(), QTimeZone::systemTimeZone(), QLocale());
    setLivePlayback(
        std::make_unique<LiveSession>(channel,
                                      titles.title,
                                      titles.subtitle,
                                      m_client,
                                      m_setup.clock,
                                      m_audio.get(),
                                      std::make_shared<AppBackgroundActivity>(liveActivity, m_setup.backgroundTasks),
                                      m_setup.makeLivePlayer));
    m_tickets.issue();
    if (m_library)
        m_library->setPlayerIsShowing(true);
}

} // namespace zavelo
