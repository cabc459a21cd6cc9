#pragma once

#include "app/model/NowPlayingTrack.h"
#include "core/Item.h"
#include "core/async/Task.h"
#include "playback/MprisCommands.h"
#include "playback/MprisService.h"

#include <QDBusConnection>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

namespace zavelo
{

class ArtworkSource;
class MpvPlayer;
class PlaybackCoordinator;

/// Shows the desktop's media controls what plays: while the coordinator has a session, an MPRIS player publishes
/// its title, picture, length, position and state, and the media keys act on the player the window shows, as its
/// own controls do: Next plays the episode the player would offer after this one, Previous starts the title again.
/// The player leaves the bus when the session goes, so no controls are left for a closed player. Main thread only.
class NowPlayingPublisher : public QObject, public MprisCommands
{
    Q_OBJECT

public:
    /// `artwork` gives the server to ask for pictures, or none.
    NowPlayingPublisher(PlaybackCoordinator &coordinator,
                        std::function<std::shared_ptr<ArtworkSource>()> artwork,
                        QDBusConnection bus,
                        QObject *parent = nullptr);
    ~NowPlayingPublisher() override;

    /// None while nothing plays.
    const MprisService *service() const
    {
        return m_service.get();
    }

    // The media keys. They act only on a title that plays or is paused: one that is still being prepared starts
    // by itself when it is ready.
    void play() override;
    void pause() override;
    void togglePlayPause() override;
    void seekBy(Duration offset) override;
    void setPosition(Duration position) override;
    void next() override;
    void previous() override;
    void raise() override;

Q_SIGNALS:
    /// A media widget asked for the window.
    void raiseRequested();

private:
    /// A session came or went.
    void follow();
    /// The session's player was replaced.
    void followPlayer();
    void publishStatus();
    void publishLength();
    /// Asks the coordinator what follows the title, as the end of the title would.
    static Task<> lookUpNext(QPointer<NowPlayingPublisher> self, QPointer<QObject> session);
    Duration playerPosition() const;
    /// The player of the shown session while it takes commands.
    MpvPlayer *controlledPlayer() const;

    PlaybackCoordinator &m_coordinator;
    std::function<std::shared_ptr<ArtworkSource>()> m_artwork;
    QDBusConnection m_bus;
    std::unique_ptr<MprisService> m_service;
    /// The session shown, on demand or live.
    QPointer<QObject> m_session;
    QPointer<MpvPlayer> m_player;
    std::optional<Duration> m_runtime;
    /// What follows the title shown; none while unknown.
    std::optional<Item> m_next;
    /// Owns the connections to the session and to its player; replaced to drop them.
    std::unique_ptr<QObject> m_sessionLinks;
    std::unique_ptr<QObject> m_playerLinks;
};

} // namespace zavelo
