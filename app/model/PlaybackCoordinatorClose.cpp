/*
 * Ends on-demand and live playback, whether one player is closed, the user signs out, or the
 * session ends or is rejected. A close copies the session out of the coordinator, registers its
 * stream close, and hands start, stop and after callbacks to m_playerClose, which cover dismissing
 * the player, stopping the session and refreshing the library. The coroutines take the coordinator
 * as a QPointer and check it after suspensions where they still need it, because it can be
 * destroyed meanwhile. Sessions are held by shared pointers, so they can be stopped even then.
 */
#include "app/model/PlaybackCoordinator.h"

#include "app/model/SignedInScreens.h"
#include "core/async/Done.h"
#include "platform/AppBackgroundActivity.h"
#include "screens/browse/AbstractBrowseModel.h"

#include <algorithm>

namespace zavelo
{

namespace
{

// Stops a live session and finishes its token once the stream has closed. It takes no coordinator,
// so it still works when the coordinator is gone.
Task<> stopLivePlayback(std::shared_ptr<LiveSession> session,
                        std::function<void(InFlightCloses::Token)> finish,
                        std::optional<InFlightCloses::Token> token)
{
    session->stop();
    auto closing = session->waitForClose();
    co_await closing;
    if (token)
        finish(*token);
}

} // namespace

// False when no ticket is held, so a close request from an earlier player does nothing. With
// serial 7 held, ticket 6 is refused and ticket 7 is accepted.
bool PlaybackCoordinator::holdsTicket(quint64 ticket) const
{
    return m_tickets.held() && m_tickets.held()->serial == ticket;
}

Task<> PlaybackCoordinator::closePlayer(quint64 ticket, bool force)
{
    return runClosePlayer(QPointer<PlaybackCoordinator>(this), ticket, force);
}

Task<> PlaybackCoordinator::runClosePlayer(QPointer<PlaybackCoordinator> self, quint64 ticket, bool force)
{
    // force skips the ticket check; runPlayNext uses it with ticket 0 to close a player whose next
    // title failed to start.
    if (!self || (!force && !self->holdsTicket(ticket)))
        co_return;
    // Session and item are copied before the close begins, because dismissPlayback empties
    // m_playback and another title may replace m_playingItem while the stop is still running.
    const std::shared_ptr<PlaybackSession> session = self->m_playback;
    const std::optional<Item> item = self->m_playingItem;
    const std::optional<InFlightCloses::Token> token = self->registerStreamClose(session);
    // Taken now so the token can be finished after the await without touching the coordinator,
    // which may be gone by then.
    const auto finish = self->m_streamCloses.finisher();
    AppBackgroundActivity background(closeActivity, self->m_setup.backgroundTasks);
    const std::function<void()> endBackground = background.begin({});

    std::function<void()> start = [self] {
        if (self)
            self->dismissPlayback();
    };
    std::function<Task<>()> stop = [self, session, item] {
        return stopPlayback(self, session, item);
    };
    std::function<Task<>()> after = [self] {
        return afterPlayerClose(self);
    };
    auto closing = self->m_playerClose.close(session.get(), std::nullopt, start, stop, after);
    co_await closing;
    endBackground();
    if (token)
        finish(*token);
}

void PlaybackCoordinator::dismissPlayback()
{
    // Makes a play request that is still suspended stale by the time it resumes.
    ++m_generation;
    setPlayback(nullptr);
    m_tickets.clear();
    // m_playback was set to null just above, so this tells the library that a player is showing
    // only if a live session remains.
    if (auto *library = m_setup.screens->library())
        library->setPlayerIsShowing(m_playback || m_livePlayback);
}

Task<> PlaybackCoordinator::stopPlayback(QPointer<PlaybackCoordinator> self,
                                         std::shared_ptr<PlaybackSession> session,
                                         std::optional<Item> item)
{
    // Without a coordinator there is no download position to record and no playing item to clear,
    // so just the session is stopped.
    if (!self)
        return session->stop();
    // These callbacks can run after the coordinator is gone: the two that touch it check self
    // first, and the others need only the session they hold.
    return runStopSequence(
        self->m_playerCloses,
        [session] {
            return session->stop();
        },
        [self, item, session] {
            if (self)
                self->recordDownloadPosition(item, session.get());
        },
        [session] {
            return session->waitForReports();
        },
        [session] {
            return session->waitForClose();
        },
        [self, item] {
            if (self)
                self->clearPlayingItem(item);
        });
}

// Writes the position reached into the title's download record. Nothing happens without an item, a
// session or a download service, or when the title has no record.
void PlaybackCoordinator::recordDownloadPosition(const std::optional<Item> &item, const PlaybackSession *session)
{
    DownloadService *service = m_setup.screens->downloadService();
    if (!item || !session || !service)
        return;
    const QList<DownloadRecord> records = service->records();
    const auto found = std::find_if(records.cbegin(), records.cend(), [&](const DownloadRecord &record) {
        return record.item.id == item->id;
    });
    if (found == records.cend())
        return;
    const UserData &stored = found->item.userData;
    // The further position wins: with 20 minutes stored and playback stopped at 12, 20 is kept. A
    // record without a position counts as the default Duration.
    const Duration furthest = std::max(session->lastPosition(), stored.position.value_or(Duration()));
    UserData written;
    // Once a record is marked played it stays so; otherwise reaching the end of playback marks it.
    written.played = stored.played || session->state().kind() == PlaybackState::Kind::ended;
    written.position = furthest > Duration() ? std::optional<Duration>(furthest) : std::nullopt;
    written.unplayedCount = stored.unplayedCount;
    service->updateUserData(item->id, written);
}

// Forgets the title whose close has finished, unless a player is open or another title has taken
// its place. Closing A while m_playingItem is already B leaves B alone; closing A while it is
// still A resets it.
void PlaybackCoordinator::clearPlayingItem(const std::optional<Item> &item)
{
    if (m_playback)
        return;
    // The condition of the choice is that both items are set. When just one of them is set, the
    // result is false and nothing is cleared.
    const bool closedTitle = m_playingItem && item ? m_playingItem->id == item->id : !m_playingItem && !item;
    if (closedTitle)
        m_playingItem.reset();
}

Task<> PlaybackCoordinator::afterPlayerClose(QPointer<PlaybackCoordinator> self)
{
    if (!self)
        co_return;
    // The refresh below does not depend on the skipped mark, so it is dropped here, whereas
    // afterLivePlayerClose takes it and passes the answer on.
    self->m_playerClose.clearHomeSkipped();
    auto *library = self->m_setup.screens->library();
    if (!library)
        co_return;
    auto refreshing = library->runThenRefresh(done);
    co_await refreshing;
}

Task<> PlaybackCoordinator::closeLivePlayer(quint64 ticket, bool force)
{
    return runCloseLivePlayer(QPointer<PlaybackCoordinator>(this), ticket, force);
}

Task<> PlaybackCoordinator::runCloseLivePlayer(QPointer<PlaybackCoordinator> self, quint64 ticket, bool force)
{
    if (!self || (!force && !self->holdsTicket(ticket)))
        co_return;
    const std::shared_ptr<LiveSession> session = self->m_livePlayback;
    // Read once, so that start, close and after work from the same origin even if another live
    // player opens meanwhile.
    const LiveOrigin origin = self->m_liveOrigin;
    const std::optional<InFlightCloses::Token> token = self->registerStreamClose(session);
    const auto finish = self->m_streamCloses.finisher();
    AppBackgroundActivity background(liveCloseActivity, self->m_setup.backgroundTasks);
    const std::function<void()> endBackground = background.begin({});

    std::function<void()> start = [self, origin] {
        if (self)
            self->dismissLivePlayback(origin);
    };
    // Unlike the on-demand stop, this one captures no coordinator and finishes the token itself as
    // soon as the stream has closed.
    std::function<Task<>()> stop = [session, finish, token] {
        return stopLivePlayback(session, finish, token);
    };
    std::function<Task<>()> after = [self, origin] {
        return afterLivePlayerClose(self, origin);
    };
    auto closing = self->m_playerClose.close(session.get(), origin == LiveOrigin::home, start, stop, after);
    co_await closing;
    endBackground();
    if (token)
        finish(*token);
}

void PlaybackCoordinator::dismissLivePlayback(LiveOrigin origin)
{
    setLivePlayback(nullptr);
    m_tickets.clear();
    auto *library = m_setup.screens->library();
    if (!library)
        return;
    library->setPlayerIsShowing(m_playback || m_livePlayback);
    library->liveClosed(origin == LiveOrigin::home);
}

Task<> PlaybackCoordinator::afterLivePlayerClose(QPointer<PlaybackCoordinator> self, LiveOrigin origin)
{
    if (!self)
        co_return;
    const bool refreshHome = self->m_playerClose.takeHomeSkipped(origin == LiveOrigin::home);
    auto *library = self->m_setup.screens->library();
    if (!library)
        co_return;
    auto refreshing = library->playerClosed(refreshHome);
    co_await refreshing;
}

Task<> PlaybackCoordinator::closeForSignOut()
{
    return runCloseForSignOut(this);
}

// Stops both players, then waits on the tracked stream closes, handing settleForSignOut to the
// same wait. The players stay set here because SessionFlow::runSignOut calls endSession next, and
// endWithSession clears them.
Task<> PlaybackCoordinator::runCloseForSignOut(QPointer<PlaybackCoordinator> self)
{
    if (!self)
        co_return;
    const auto finish = self->m_streamCloses.finisher();

    std::optional<InFlightCloses::Token> liveToken;
    if (const std::shared_ptr<LiveSession> live = self->m_livePlayback) {
        live->stop();
        liveToken = self->registerStreamClose(live);
    }
    std::optional<InFlightCloses::Token> playbackToken;
    if (const std::shared_ptr<PlaybackSession> playback = self->m_playback) {
        // Registered before the stop is awaited, so the close is already tracked while this
        // coroutine is suspended.
        playbackToken = self->registerStreamClose(playback);
        auto stopping = playback->stop();
        co_await stopping;
        if (!self)
            co_return;
    }

    std::function<Task<>()> settle = [self] {
        return settleForSignOut(self);
    };
    auto closes = self->m_streamCloses.awaitAll(settle);
    co_await closes;
    if (liveToken)
        finish(*liveToken);
    if (playbackToken)
        finish(*playbackToken);
}

Task<> PlaybackCoordinator::stopShown()
{
    return runStopShown(this);
}

// Empties the players first and stops the sessions afterwards, so nothing is left showing while
// the stop is awaited. The local pointers keep the sessions alive, and self is not used after the
// await.
Task<> PlaybackCoordinator::runStopShown(QPointer<PlaybackCoordinator> self)
{
    if (!self)
        co_return;
    const std::shared_ptr<LiveSession> live = self->m_livePlayback;
    const std::shared_ptr<PlaybackSession> playback = self->m_playback;
    self->setLivePlayback(nullptr);
    self->setPlayback(nullptr);
    self->m_tickets.clear();
    if (live)
        live->stop();
    if (playback) {
        auto stopping = playback->stop();
        co_await stopping;
    }
}

Task<> PlaybackCoordinator::endWithSession()
{
    return runEndWithSession(this);
}

Task<> PlaybackCoordinator::runEndWithSession(QPointer<PlaybackCoordinator> self)
{
    if (!self)
        co_return;
    // Raised before the first suspension, so a play request that resumes meanwhile is already stale.
    ++self->m_generation;
    self->m_flushes.reset();
    if (const std::shared_ptr<PlaybackSession> playback = self->m_playback) {
        auto stopping = playback->stop();
        co_await stopping;
        if (!self)
            co_return;
    }
    self->setPlayback(nullptr);
    // Read after the await above, so a live session that appeared during it is stopped as well.
    if (const std::shared_ptr<LiveSession> live = self->m_livePlayback)
        live->stop();
    self->setLivePlayback(nullptr);
    self->m_tickets.clear();
    self->m_playingItem.reset();
}

Task<> PlaybackCoordinator::endRejected(qint64 session)
{
    return runEndRejected(this, session);
}

// Stops what is shown, then emits rejected with the same session number. With m_session at 5, a
// rejection that belongs to session 4 returns at once.
Task<> PlaybackCoordinator::runEndRejected(QPointer<PlaybackCoordinator> self, qint64 session)
{
    // A rejection of a request of an earlier session leaves the current one alone.
    if (!self || session != self->m_session)
        co_return;
    auto stopping = self->stopShown();
    co_await stopping;
    // The session flow ends the session at once: nothing of playback is left for it to wait for.
    if (self)
        Q_EMIT self->rejected(session);
}

} // namespace zavelo
