/*
 * Closes the recorded or live player and settles what it leaves behind: a downloaded title's
 * position, the playing item and the library's refresh. Each close copies the session, registers
 * it with m_streamCloses and hands its start, stop and after steps to m_playerClose, with a
 * background activity held until that close completes. Both kinds share the tickets, which decide
 * whether an unforced close may act.
 */
#include "app/model/AppModel.h"
#include "platform/AppBackgroundActivity.h"
#include "core/async/Done.h"
#include "screens/browse/AbstractBrowseModel.h"

#include <algorithm>

namespace zavelo
{

namespace
{

// The session comes in as a shared pointer, so it lives until its close has been waited out even
// though the model lets go of it on dismissal. The token is finished right then, without waiting
// for runCloseLivePlayer to resume.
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

// With no ticket held this is false. If serial 8 is held, an unforced close for 7 does nothing, so
// a late request cannot close the player that came after.
bool AppModel::holdsTicket(quint64 ticket) const
{
    return m_tickets.held() && m_tickets.held()->serial == ticket;
}

Task<> AppModel::closePlayer(quint64 ticket, bool force)
{
    return runClosePlayer(QPointer<AppModel>(this), ticket, force);
}

Task<> AppModel::runClosePlayer(QPointer<AppModel> model, quint64 ticket, bool force)
{
    if (!model || (!force && !model->holdsTicket(ticket)))
        co_return;
    // Everything the close needs is copied from the model before the first wait, because the model
    // may be gone when the coroutine resumes. The start step also clears the model's own session,
    // so this copy keeps it alive for the stop step.
    const std::shared_ptr<PlaybackSession> session = model->m_playback;
    const std::optional<Item> item = model->m_playingItem;
    const std::optional<InFlightCloses::Token> token = model->registerStreamClose(session);
    const auto finish = model->m_streamCloses.finisher();
    AppBackgroundActivity background(closeActivity, model->m_setup.backgroundTasks);
    const std::function<void()> endBackground = background.begin({});

    std::function<void()> start = [model] {
        if (model)
            model->dismissPlayback();
    };
    std::function<Task<>()> stop = [model, session, item] {
        return stopPlayback(model, session, item);
    };
    std::function<Task<>()> after = [model] {
        return afterPlayerClose(model);
    };
    // A recorded title passes no home value, where a live close says whether it came from home.
    auto closing = model->m_playerClose->close(session.get(), std::nullopt, start, stop, after);
    co_await closing;
    endBackground();
    if (token)
        finish(*token);
}

// The session is cleared before the library is told, so the flag it receives is true only if a
// live player is still up.
void AppModel::dismissPlayback()
{
    ++m_generation;
    setPlayback(nullptr);
    m_tickets.clear();
    if (m_library)
        m_library->setPlayerIsShowing(m_playback || m_livePlayback);
}

Task<>
AppModel::stopPlayback(QPointer<AppModel> model, std::shared_ptr<PlaybackSession> session, std::optional<Item> item)
{
    // Without the model there is nowhere to record a position or clear an item, so the session is
    // only stopped.
    if (!model)
        return session->stop();
    return runStopSequence(
        model->m_playerCloses,
        [session] {
            return session->stop();
        },
        [model, item, session] {
            if (model)
                model->recordDownloadPosition(item, session.get());
        },
        [session] {
            return session->waitForReports();
        },
        [session] {
            return session->waitForClose();
        },
        [model, item] {
            if (model)
                model->clearPlayingItem(item);
        });
}

// Applies only to a title that has a download record; with no item, session, service or matching
// record nothing is written.
void AppModel::recordDownloadPosition(const std::optional<Item> &item, const PlaybackSession *session)
{
    DownloadService *service = downloadService();
    if (!item || !session || !service)
        return;
    const QList<DownloadRecord> records = service->records();
    const auto found = std::find_if(records.cbegin(), records.cend(), [&](const DownloadRecord &record) {
        return record.item.id == item->id;
    });
    if (found == records.cend())
        return;
    const UserData &stored = found->item.userData;
    // The position never moves backwards: with 40 minutes stored and the session at 25, 40 is
    // kept. A title once played stays played, and a furthest position of zero is stored as no
    // position.
    const Duration furthest = std::max(session->lastPosition(), stored.position.value_or(Duration()));
    UserData written;
    written.played = stored.played || session->state().kind() == PlaybackState::Kind::ended;
    written.position = furthest > Duration() ? std::optional<Duration>(furthest) : std::nullopt;
    written.unplayedCount = stored.unplayedCount;
    service->updateUserData(item->id, written);
}

void AppModel::clearPlayingItem(const std::optional<Item> &item)
{
    // If another session is already up, the playing item belongs to it and must stay.
    if (m_playback)
        return;
    // The ids are compared because m_playingItem may have changed while the close was waiting. Two
    // missing items also count as a match.
    const bool closedTitle = m_playingItem && item ? m_playingItem->id == item->id : !m_playingItem && !item;
    if (closedTitle)
        m_playingItem.reset();
}

Task<> AppModel::afterPlayerClose(QPointer<AppModel> model)
{
    if (!model)
        co_return;
    model->m_playerClose->clearHomeSkipped();
    if (!model->m_library)
        co_return;
    // Passing done as the work means that nothing runs ahead of the refresh.
    auto refreshing = model->m_library->runThenRefresh(done);
    co_await refreshing;
}

Task<> AppModel::closeLivePlayer(quint64 ticket, bool force)
{
    return runCloseLivePlayer(QPointer<AppModel>(this), ticket, force);
}

Task<> AppModel::runCloseLivePlayer(QPointer<AppModel> model, quint64 ticket, bool force)
{
    if (!model || (!force && !model->holdsTicket(ticket)))
        co_return;
    const std::shared_ptr<LiveSession> session = model->m_livePlayback;
    const LiveOrigin origin = model->m_liveOrigin;
    const std::optional<InFlightCloses::Token> token = model->registerStreamClose(session);
    const auto finish = model->m_streamCloses.finisher();
    AppBackgroundActivity background(liveCloseActivity, model->m_setup.backgroundTasks);
    const std::function<void()> endBackground = background.begin({});

    std::function<void()> start = [model, origin] {
        if (model)
            model->dismissLivePlayback(origin);
    };
    // This step captures no model, so the live session is stopped and its token finished even if
    // the model has gone.
    std::function<Task<>()> stop = [session, finish, token] {
        return stopLivePlayback(session, finish, token);
    };
    std::function<Task<>()> after = [model, origin] {
        return afterLivePlayerClose(model, origin);
    };
    auto closing = model->m_playerClose->close(session.get(), origin == LiveOrigin::home, start, stop, after);
    co_await closing;
    endBackground();
    if (token)
        finish(*token);
}

void AppModel::dismissLivePlayback(LiveOrigin origin)
{
    setLivePlayback(nullptr);
    m_tickets.clear();
    if (!m_library)
        return;
    // Comes after setLivePlayback(nullptr), so the live player just dismissed no longer counts as
    // showing.
    m_library->setPlayerIsShowing(m_playback || m_livePlayback);
    m_library->liveClosed(origin == LiveOrigin::home);
}

Task<> AppModel::afterLivePlayerClose(QPointer<AppModel> model, LiveOrigin origin)
{
    if (!model)
        co_return;
    // Taken before the library check, so the skipped-home mark is consulted even when there is no
    // library to refresh.
    const bool refreshHome = model->m_playerClose->takeHomeSkipped(origin == LiveOrigin::home);
    if (!model->m_library)
        co_return;
    auto refreshing = model->m_library->playerClosed(refreshHome);
    co_await refreshing;
}

Task<> AppModel::reloadHome()
{
    // Refuses while a player is up or outside the ready phase, and hands back a finished task.
    if (m_phase != Phase::ready || m_playback || m_livePlayback || !m_library)
        return done();
    return m_library->refreshIfIdle();
}

} // namespace zavelo
