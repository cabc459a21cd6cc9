/*
 * Publishes the current playback to the desktop's media controls over MPRIS and carries out the
 * commands that come back. A change of session reaches follow(), which describes the title to the
 * service and connects the session's signals; followPlayer() does the same for the player inside
 * it, which can change while the session stays. Commands go through controlledPlayer(), so they
 * have no effect until there is a player ready for them. The service exists only while a session
 * does, and on-demand playback takes precedence over live throughout.
 */
#include "app/model/NowPlayingPublisher.h"

#include "app/model/PlaybackCoordinator.h"
#include "playback/MpvPlayer.h"

#include <algorithm>
#include <utility>

namespace zavelo
{

namespace
{

// Any state other than playing or paused is reported as stopped.
MprisPlaybackStatus statusOf(const PlaybackSession &session)
{
    switch (session.state().kind()) {
    case PlaybackState::Kind::playing:
        return MprisPlaybackStatus::playing;
    case PlaybackState::Kind::paused:
        return MprisPlaybackStatus::paused;
    default:
        return MprisPlaybackStatus::stopped;
    }
}

MprisPlaybackStatus statusOf(const LiveSession &session)
{
    switch (session.state().kind()) {
    case LiveSessionState::Kind::playing:
    case LiveSessionState::Kind::reconnecting:
        // A reconnect keeps the last picture up and goes on by itself.
        return session.paused() ? MprisPlaybackStatus::paused : MprisPlaybackStatus::playing;
    default:
        return MprisPlaybackStatus::stopped;
    }
}

} // namespace

NowPlayingPublisher::NowPlayingPublisher(PlaybackCoordinator &coordinator,
                                         std::function<std::shared_ptr<ArtworkSource>()> artwork,
                                         QDBusConnection bus,
                                         QObject *parent)
    : QObject(parent)
    , m_coordinator(coordinator)
    , m_artwork(std::move(artwork))
    , m_bus(std::move(bus))
{
    // Nothing is published until one of these signals arrives, as the constructor does not look
    // for a session already running.
    connect(&coordinator, &PlaybackCoordinator::playbackChanged, this, &NowPlayingPublisher::follow);
    connect(&coordinator, &PlaybackCoordinator::livePlaybackChanged, this, &NowPlayingPublisher::follow);
}

NowPlayingPublisher::~NowPlayingPublisher() = default;

void NowPlayingPublisher::follow()
{
    PlaybackSession *onDemand = m_coordinator.playback();
    LiveSession *live = m_coordinator.livePlayback();
    QObject *session = onDemand ? static_cast<QObject *>(onDemand) : live;
    // Both coordinator signals lead here, so a call that finds the same session must not reset the
    // track or look up the next episode again.
    if (session == m_session)
        return;
    m_session = session;
    // The link objects are the context of the signal handlers, so replacing them disconnects the
    // previous session and player. This comes before the service is dropped, because those
    // handlers use m_service without checking it.
    m_sessionLinks = std::make_unique<QObject>();
    m_playerLinks.reset();
    m_player = nullptr;
    if (!session) {
        m_service.reset();
        return;
    }

    // Going straight from one session to another keeps the existing service and only changes its
    // track.
    if (!m_service)
        m_service = std::make_unique<MprisService>(m_bus, *this);
    const std::shared_ptr<ArtworkSource> artwork = m_artwork ? m_artwork() : nullptr;
    const NowPlayingTrack track =
        onDemand ? nowPlayingTrack(*onDemand, artwork.get()) : nowPlayingTrack(*live, artwork.get());
    // Kept as the length to fall back on while the player reports no duration.
    m_runtime = track.length;
    m_next.reset();
    m_service->setTrack(track.lines, track.artwork);
    if (onDemand)
        std::ignore = lookUpNext(this, session);

    QObject *links = m_sessionLinks.get();
    if (onDemand) {
        connect(onDemand, &PlaybackSession::stateChanged, links, [this] {
            publishStatus();
        });
        connect(onDemand, &PlaybackSession::playerChanged, links, [this] {
            followPlayer();
        });
    } else {
        connect(live, &LiveSession::stateChanged, links, [this] {
            publishStatus();
        });
        connect(live, &LiveSession::pausedChanged, links, [this] {
            publishStatus();
        });
        connect(live, &LiveSession::playerChanged, links, [this] {
            followPlayer();
        });
    }
    // The connections above report only later changes, so the present player and status are pushed
    // once by hand.
    followPlayer();
    publishStatus();
}

// Asks the coordinator for the next episode while the title is already showing. The answer sets
// both m_next and the control's enabled state, so the two agree: an offer stores its item and
// enables Next, and no offer clears both.
Task<> NowPlayingPublisher::lookUpNext(QPointer<NowPlayingPublisher> self, QPointer<QObject> session)
{
    auto offering = self->m_coordinator.nextEpisodeOffer();
    const NextEpisodeOutcome outcome = co_await offering;
    // An answer for a title that has since been replaced or closed says nothing about the one shown.
    if (!self || !session || self->m_session != session || !self->m_service)
        co_return;
    const std::optional<NextEpisodeOffer> &offer = outcome.offerValue();
    self->m_next = offer ? std::optional(offer->item) : std::nullopt;
    self->m_service->setCanGoNext(offer.has_value());
}

// Runs once for each new session and again when its player changes. Fresh link objects cut off the
// old player's signals, and position and length are sent even without a player, so values from the
// old one do not linger.
void NowPlayingPublisher::followPlayer()
{
    PlaybackSession *onDemand = m_coordinator.playback();
    LiveSession *live = m_coordinator.livePlayback();
    m_player = onDemand ? onDemand->player().get() : (live ? live->playerObject() : nullptr);
    m_playerLinks = std::make_unique<QObject>();
    if (m_player) {
        connect(m_player, &MpvPlayer::propertyChanged, m_playerLinks.get(), [this](const QString &name) {
            if (name == u"time-pos")
                m_service->setPosition(playerPosition());
            else if (name == u"duration")
                publishLength();
        });
        // A completed seek is reported separately from ordinary position updates; an unfinished
        // one is not reported.
        connect(m_player, &MpvPlayer::seekFinished, m_playerLinks.get(), [this](quint64, bool finished) {
            if (finished)
                m_service->setSeekedPosition(playerPosition());
        });
    }
    m_service->setPosition(playerPosition());
    publishLength();
}

void NowPlayingPublisher::publishStatus()
{
    if (const PlaybackSession *onDemand = m_coordinator.playback())
        m_service->setPlaybackStatus(statusOf(*onDemand));
    else if (const LiveSession *live = m_coordinator.livePlayback())
        m_service->setPlaybackStatus(statusOf(*live));
}

void NowPlayingPublisher::publishLength()
{
    // A live stream's length is only what has been buffered so far: it stays unknown, and the stream unseekable.
    if (!m_coordinator.playback())
        return;
    // The stream played may be shorter or longer than the server's runtime says; what it plays decides.
    const double duration = m_player ? m_player->property(QStringLiteral("duration")).toDouble() : 0;
    // A player duration of 1490 s wins over a server runtime of 1500 s; a duration of 0, as when
    // no player exists, gives the runtime.
    m_service->setLength(duration > 0 ? std::optional(Duration::fromSeconds(duration)) : m_runtime);
}

Duration NowPlayingPublisher::playerPosition() const
{
    const double seconds = m_player ? m_player->property(QStringLiteral("time-pos")).toDouble() : 0;
    // A missing player or a negative time-pos counts as position zero.
    return Duration::fromSeconds(std::max(0.0, seconds));
}

// Gives the player that commands may act on, or null. On-demand playback must be playing or paused
// with a file loaded. Live playback must be in its playing state, so during a reconnect commands
// do nothing even though the published status can still be playing.
MpvPlayer *NowPlayingPublisher::controlledPlayer() const
{
    if (const PlaybackSession *onDemand = m_coordinator.playback()) {
        const auto kind = onDemand->state().kind();
        const bool started = kind == PlaybackState::Kind::playing || kind == PlaybackState::Kind::paused;
        return started && m_player && m_player->hasFile() ? m_player.data() : nullptr;
    }
    if (const LiveSession *live = m_coordinator.livePlayback())
        return live->state().kind() == LiveSessionState::Kind::playing ? m_player.data() : nullptr;
    return nullptr;
}

void NowPlayingPublisher::play()
{
    if (MpvPlayer *player = controlledPlayer())
        player->setPaused(false);
}

void NowPlayingPublisher::pause()
{
    if (MpvPlayer *player = controlledPlayer())
        player->setPaused(true);
}

void NowPlayingPublisher::togglePlayPause()
{
    // Reads the pause flag from the player itself rather than from the last published status.
    if (MpvPlayer *player = controlledPlayer())
        player->setPaused(!player->property(QStringLiteral("pause")).toBool());
}

// Relative seeks share the clamping in setPosition: at 95 s of a 100 s title, an offset of 10 s
// asks for 105 s and lands on 100 s.
void NowPlayingPublisher::seekBy(Duration offset)
{
    setPosition(playerPosition() + offset);
}

// Ignored for live streams, which have no on-demand session. The target is kept between zero and
// the duration; while the duration is unknown, only the lower limit applies, so -5 s becomes 0 but
// 130 s passes unchanged.
void NowPlayingPublisher::setPosition(Duration position)
{
    MpvPlayer *player = controlledPlayer();
    if (!player || !m_coordinator.playback())
        return;
    const double end = player->property(QStringLiteral("duration")).toDouble();
    const double seconds = std::max(0.0, position.toSeconds());
    player->seek(end > 0 ? std::min(seconds, end) : seconds);
}

void NowPlayingPublisher::next()
{
    // m_next may be empty because no offer was found, the lookup is still running, or an earlier
    // press used it.
    if (!m_next || !m_coordinator.playback())
        return;
    // One switch per press: a second press while the next episode is being started would start it again.
    const Item next = *std::exchange(m_next, std::nullopt);
    m_service->setCanGoNext(false);
    std::ignore = m_coordinator.playNext(next);
}

void NowPlayingPublisher::previous()
{
    // Returns to the start of the current title, not to an earlier episode, and through
    // setPosition does nothing for live streams.
    setPosition(Duration());
}

void NowPlayingPublisher::raise()
{
    Q_EMIT raiseRequested();
}

} // namespace zavelo
