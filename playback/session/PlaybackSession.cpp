#include "playback/session/PlaybackSession.h"

#include "playback/MpvPlayerEngine.h"

namespace zavelo
{

namespace
{

std::unique_ptr<PlayerEngine> platformEngine(const PlayerRequest &request)
{
    return std::make_unique<MpvPlayerEngine>(request);
}

/// Direct play can switch to a track of the file itself that the player decodes: a text subtitle, or audio in
/// AAC, AC-3 or E-AC-3.
QList<MediaTrack> playableMenuTracks(const QList<MediaTrack> &tracks)
{
    QList<MediaTrack> playable;
    for (const auto &track : tracks) {
        if (isSelectableInPlayer(track))
            playable.append(track);
    }
    return playable;
}

} // namespace

PlaybackSession::PlaybackSession(PlaybackSessionSetup setup, QObject *parent)
    : QObject(parent)
    , m_externalMetadata(nowPlayingMetadata(setup.item))
    , m_item(std::move(setup.item))
    , m_source(std::move(setup.source))
    , m_mode(setup.mode)
    , m_reporter(std::move(setup.reporter))
    , m_locator(setup.locator ? std::move(*setup.locator) : MediaLocator::streamsOnly(m_reporter))
    , m_pendingStore(std::move(setup.pendingStore))
    , m_clock(std::move(setup.clock))
    , m_makePlayer(setup.makePlayer ? std::move(setup.makePlayer) : PlayerFactory(platformEngine))
    , m_background(setup.background)
    , m_route(playbackRoute(m_source))
    , m_prefersSurround(std::move(setup.prefersSurround))
    , m_activity(std::make_shared<ActivityHold>(std::move(setup.background)))
    , m_choice(setup.choice)
    , m_seriesTracks(std::move(setup.seriesTracks))
    , m_remembers(setup.remembers)
    , m_selectionSettle(setup.selectionSettle)
    , m_originalChoice(std::move(setup.choice))
    , m_seriesChoice(std::move(setup.seriesChoice))
    , m_skipMode(setup.skipMode)
{
    m_known = expectedSummary(m_choice, m_source);
    m_origin = m_known;
    m_saved = m_known;
    m_writer = std::make_shared<PositionWriter>(m_pendingStore, m_item.id, m_source.id);
    if (m_mode == PlaybackStartMode::resume && m_item.userData.position)
        m_lastPosition = *m_item.userData.position;

    if (m_route.kind() == PlaybackRoute::Kind::unplayable) {
        m_state = PlaybackState::unplayable(*m_route.reason());
        return;
    }
    m_state = PlaybackState(PlaybackState::Kind::preparing);
    if (setup.audio)
        m_lease = setup.audio->acquire();
    m_reportQueue->open();
    m_reportTask = sendReports(m_reportQueue, m_writer, m_reporter, this);
    beginStart(m_lastPosition, true);
}

PlaybackSession::~PlaybackSession()
{
    // The application stops a session before it drops it. One dropped without a stop (its owner went away) must
    // not leave its player playing with no screen, nor its server stream open.
    if (m_settleTask)
        m_settleTask->cancel();
    if (m_startTask)
        m_startTask->cancel();
    retireEngine();
    closeRemux(std::nullopt);
    m_reportQueue->close();
}

void PlaybackSession::beginStart(Duration position, bool checkPending)
{
    m_startTask = start(this, position, checkPending);
}

std::optional<SessionTrackLists> PlaybackSession::directMenuTracks() const
{
    if (m_route.kind() != PlaybackRoute::Kind::direct || m_remuxStream)
        return std::nullopt;
    SessionTrackLists lists;
    lists.subtitles = playableMenuTracks(m_source.subtitleTracks);
    const auto audio = playableMenuTracks(m_source.audioTracks);
    if (!m_audioMap) {
        lists.audio = audio;
        return lists;
    }
    // The player groups some tracks into one option: the menu names each option once, by its representative.
    for (const auto &entry : m_audioMap->entries) {
        for (const auto &track : audio) {
            if (track.index == entry.representative) {
                lists.audio.append(track);
                break;
            }
        }
    }
    return lists;
}

bool PlaybackSession::preparingRemux() const
{
    return m_route.kind() == PlaybackRoute::Kind::remux && m_state.kind() == PlaybackState::Kind::preparing
        && !m_stopped;
}

bool PlaybackSession::reachedEnd() const
{
    if (m_endedAt)
        return true;
    return m_engine && m_engine->isAtEnd();
}

bool PlaybackSession::audioActive() const
{
    return m_lease && m_lease->isActive();
}

void PlaybackSession::setState(PlaybackState state)
{
    if (m_state == state)
        return;
    m_state = std::move(state);
    if (m_lease)
        m_lease->setPlaying(m_state.kind() == PlaybackState::Kind::playing);
    Q_EMIT stateChanged();
}

void PlaybackSession::setSkipOffer(std::optional<MediaSegment> offer)
{
    if (m_skipOffer == offer)
        return;
    m_skipOffer = offer;
    Q_EMIT skipOfferChanged();
}

void PlaybackSession::setRemuxTracks(std::optional<SessionTrackLists> tracks)
{
    if (m_remuxTracks == tracks)
        return;
    m_remuxTracks = std::move(tracks);
    Q_EMIT remuxTracksChanged();
}

void PlaybackSession::setCurrentRemuxIndexes(std::optional<RemuxIndexes> indexes)
{
    if (m_currentRemuxIndexes == indexes)
        return;
    m_currentRemuxIndexes = indexes;
    Q_EMIT currentRemuxIndexesChanged();
}

void PlaybackSession::setTrackKindsNeedingControl(QSet<TrackKind> kinds)
{
    if (m_trackKindsNeedingControl == kinds)
        return;
    m_trackKindsNeedingControl = std::move(kinds);
    Q_EMIT trackKindsNeedingControlChanged();
}

void PlaybackSession::setAudioMap(std::optional<AudioOptionMap> map)
{
    if (m_audioMap == map)
        return;
    m_audioMap = std::move(map);
    Q_EMIT audioMapChanged();
}

void PlaybackSession::setDirectTrackIndexes(std::optional<DirectTrackIndexes> indexes)
{
    if (m_directTrackIndexes == indexes)
        return;
    m_directTrackIndexes = indexes;
    Q_EMIT directTrackIndexesChanged();
}

void PlaybackSession::setPlayer(std::shared_ptr<MpvPlayer> player)
{
    if (m_player == player)
        return;
    m_player = std::move(player);
    Q_EMIT playerChanged();
}

} // namespace zavelo
