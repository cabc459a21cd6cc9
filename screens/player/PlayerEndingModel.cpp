/*
 * Runs what happens once a title has ended: it looks up the next episode, offers it, counts down
 * and then plays it, or closes the player when there is none. `watch` starts this by following the
 * ended state, and `endedChanged` begins or undoes a round. The waiting is done in coroutines that
 * may outlive their purpose, so each checks its cancellation, the model's existence and, for the
 * timed ones, a token before it acts. Moving a token is therefore enough to make an older wait
 * harmless. The view follows through the change signals of ending, countdown and arrival.
 */
#include "screens/player/PlayerEndingModel.h"

#include "playback/session/PlaybackSession.h"

namespace zavelo
{

PlayerEndingModel::PlayerEndingModel(Setup setup, QObject *parent)
    : QObject(parent)
    , m_setup(std::move(setup))
{
}

// The watcher stops first, so no change of the ended state can start a new lookup while the tasks
// are being cancelled.
PlayerEndingModel::~PlayerEndingModel()
{
    if (m_watcher)
        m_watcher->stop();
    for (auto *task : {&m_lookup, &m_countdownTask, &m_graceTask}) {
        if (*task)
            (*task)->cancel();
    }
}

PlaybackSession *PlayerEndingModel::currentSession() const
{
    return m_setup.currentSession();
}

std::optional<PlaybackTicket> PlayerEndingModel::ticket() const
{
    return m_setup.ticket();
}

bool PlayerEndingModel::isEnded(ChangeTracker &tracker) const
{
    return m_setup.isEnded(tracker);
}

// The sources are read before the state is judged, so the tracker knows them whichever answer
// comes out, including when there is no session yet.
bool PlayerEndingModel::sessionEnded(PlaybackSession *session,
                                     const QList<ChangeSource> &sessionSources,
                                     ChangeTracker &tracker)
{
    tracker.read(sessionSources);
    tracker.read(session, &PlaybackSession::stateChanged);
    return session && session->state().kind() == PlaybackState::Kind::ended;
}

// `announcementEnded` recognises the countdown's announcement by the words "Next episode in ", so
// the two texts must change together. One second gives "Next episode in 1 second", and no
// countdown gives the bare "Next episode", which does not match there.
QString PlayerEndingModel::countdownText(const std::optional<Duration> &remaining)
{
    if (!remaining)
        return QStringLiteral("Next episode");
    const qint64 seconds = remaining->wholeSeconds();
    return QStringLiteral("Next episode in %1 %2")
        .arg(seconds)
        .arg(seconds == 1 ? QStringLiteral("second") : QStringLiteral("seconds"));
}

// Calling this again keeps the first binding.
void PlayerEndingModel::watch()
{
    if (m_watcher)
        return;
    m_watcher = std::make_unique<SignalBinding<bool>>(
        [this](ChangeTracker &tracker) {
            return isEnded(tracker);
        },
        [this](const bool &ended) {
            endedChanged(ended);
        });
}

void PlayerEndingModel::endedChanged(bool ended)
{
    if (!ended) {
        // Clearing the lookup is what lets the next end of a title start a new one.
        if (m_lookup)
            m_lookup->cancel();
        m_lookup.reset();
        setEnding(std::nullopt);
        resetOffer();
        return;
    }
    // One lookup per end of the title: the finished one stays until the title is no longer ended.
    if (!m_lookup)
        startLookup();
}

// Returns everything tied to one offer to its starting state. The new token disarms a grace period
// still sleeping, and clearing `m_stopped` lets the next offer count down even if the user stopped
// this one.
void PlayerEndingModel::resetOffer()
{
    m_offerToken += 1;
    stopCountdown();
    if (m_graceTask)
        m_graceTask->cancel();
    m_graceTask.reset();
    m_stopped = false;
    setArrivalSettled(false);
}

// The token moves even when no task is stored, because a countdown can be stopped from a signal or
// callback before `considerCountdown` has stored its task.
void PlayerEndingModel::stopCountdown()
{
    m_countdownToken += 1;
    if (m_countdownTask)
        m_countdownTask->cancel();
    m_countdownTask.reset();
    setCountdown(std::nullopt);
}

void PlayerEndingModel::startLookup()
{
    if (m_lookup)
        m_lookup->cancel();
    m_lookup.reset();
    resetOffer();
    setEnding(Ending::looking());
    // The lookup closes with the ticket of its start, so a late answer cannot close a newer presentation.
    const auto ticketNow = ticket();
    // A lookup that answers at once may close the player, and this model with it, before it is stored.
    QPointer<PlayerEndingModel> self(this);
    auto task = lookup(this, m_setup.loadNextEpisode(), ticketNow);
    // `self` is tested before the member is touched, since the model may be gone by now.
    if (self)
        m_lookup = std::move(task);
}

Task<> PlayerEndingModel::lookup(QPointer<PlayerEndingModel> model,
                                 Task<NextEpisodeOutcome> loading,
                                 std::optional<PlaybackTicket> ticket)
{
    // The model can be destroyed or the lookup cancelled during this wait, so both are checked
    // before the outcome is used.
    const auto outcome = co_await loading;
    const auto token = co_await currentToken();
    if (token.isCancelled() || !model)
        co_return;
    switch (outcome.kind()) {
    case NextEpisodeOutcome::Kind::offer:
        model->setEnding(Ending::offer(*outcome.offerValue()));
        model->startArrivalGrace();
        if (model)
            model->considerCountdown();
        co_return;
    case NextEpisodeOutcome::Kind::none:
        model->m_setup.onClose(ticket);
        co_return;
    case NextEpisodeOutcome::Kind::unreachable:
        model->setEnding(Ending::failed());
        co_return;
    }
}

// Runs when the offer appears and again when a countdown starts, each time beginning the full
// delay anew.
void PlayerEndingModel::startArrivalGrace()
{
    setArrivalSettled(false);
    if (m_graceTask)
        m_graceTask->cancel();
    m_graceTask = grace(this, m_setup.clock, m_setup.arrivalGrace, m_offerToken);
}

Task<>
PlayerEndingModel::grace(QPointer<PlayerEndingModel> model, std::shared_ptr<Clock> clock, Duration delay, int token)
{
    // How the sleep ended is not used; cancellation and the offer token decide whether the result
    // still counts.
    const bool slept = co_await clock->sleep(delay);
    Q_UNUSED(slept);
    const auto cancel = co_await currentToken();
    if (cancel.isCancelled() || !model || model->m_offerToken != token)
        co_return;
    model->setArrivalSettled(true);
}

// Does nothing unless an offer is up, the user has not stopped it, no countdown is running,
// autoplay gives a delay, the player is in front and counting is allowed. Repeated calls are
// harmless, as the stored task blocks a second countdown.
void PlayerEndingModel::considerCountdown()
{
    if (!m_ending || m_ending->kind() != Ending::Kind::offer || m_stopped || m_countdownTask)
        return;
    const auto delay = m_setup.autoplay();
    if (!delay || !m_setup.inFront() || !m_setup.countsDown())
        return;
    // Copied, because the ending can be replaced while the countdown still needs the offer.
    const auto offer = *m_ending->offerValue();
    m_countdownToken += 1;
    const int token = m_countdownToken;
    setCountdown(*delay);
    startArrivalGrace();
    // Only an accepted announcement is queued, since each queued token waits for one result.
    if (m_setup.announce(countdownText(*delay)))
        m_announcedStarts.append(token);
    QPointer<PlayerEndingModel> self(this);
    auto task = countDown(this, m_setup.clock, *delay, token, offer);
    // With a delay of zero the episode plays inside the call and the token moves on. Storing that
    // finished task would block later countdowns.
    if (self && m_countdownToken == token)
        m_countdownTask = std::move(task);
}

// From 3 seconds it shows 2, 1 and 0, one second apart, and plays on reaching 0. The token is
// checked after each sleep, so a stopped countdown changes nothing more.
Task<> PlayerEndingModel::countDown(QPointer<PlayerEndingModel> model,
                                    std::shared_ptr<Clock> clock,
                                    Duration remaining,
                                    int token,
                                    NextEpisodeOffer offer)
{
    while (remaining > Duration()) {
        const bool slept = co_await clock->sleep(Duration::seconds(1));
        Q_UNUSED(slept);
        const auto cancel = co_await currentToken();
        if (cancel.isCancelled() || !model || model->m_countdownToken != token)
            co_return;
        remaining = remaining - Duration::seconds(1);
        model->setCountdown(remaining);
    }
    // Checked once more because the last `setCountdown` emits a signal, whose listener may stop
    // the countdown or destroy the model.
    if (model && model->m_countdownToken == token)
        model->playNext(offer);
}

void PlayerEndingModel::playNext(const NextEpisodeOffer &offer)
{
    if (!m_ending || m_ending->kind() != Ending::Kind::offer)
        return;
    stopCountdown();
    // Leaving the offer state also makes a second call return at the guard above, so one offer
    // starts one episode.
    setEnding(Ending::looking());
    m_setup.onPlayNext(offer.item);
}

// Ends the grace period early, once the announcement has been heard.
void PlayerEndingModel::settleArrival()
{
    if (!m_ending || m_ending->kind() != Ending::Kind::offer)
        return;
    setArrivalSettled(true);
    if (m_graceTask)
        m_graceTask->cancel();
}

// Closes with the ticket of this moment, whereas a lookup without a result closes with the one it
// started with.
void PlayerEndingModel::close()
{
    stopCountdown();
    m_setup.onClose(ticket());
}

// Results are matched to starts in order. If starts 4 and 6 are queued and 6 is current, the first
// result belongs to 4 and is dropped; the second can settle the arrival.
void PlayerEndingModel::announcementFinished(bool success)
{
    if (m_announcedStarts.isEmpty())
        return;
    const int first = m_announcedStarts.takeFirst();
    if (success && first == m_countdownToken)
        settleArrival();
}

void PlayerEndingModel::announcementEnded(const QString &text, bool success)
{
    // The window's announcer tells of everything it said; only the countdown's start is waited for.
    if (text.startsWith(QStringLiteral("Next episode in ")))
        announcementFinished(success);
}

void PlayerEndingModel::keepPositionOnExit()
{
    if (auto *session = currentSession())
        session->writePositionBeforeExit();
}

// The flag outlives the countdown, so `considerCountdown` refuses this offer until `resetOffer`
// clears it.
void PlayerEndingModel::stopByUser()
{
    m_stopped = true;
    stopCountdown();
}

// Focus moves count as the user's only after the arrival has settled, and only on the desktop;
// earlier ones leave the countdown running.
void PlayerEndingModel::focusMoved()
{
    if (m_setup.desktop && m_arrivalSettled)
        stopByUser();
}

void PlayerEndingModel::skip()
{
    m_setup.skip();
}

void PlayerEndingModel::chooseTrack(const TrackMenu::Choice &choice)
{
    auto target = m_setup.trackTarget();
    if (!target)
        return;
    if (choice.kind == TrackMenu::Choice::Kind::direct) {
        target->selectTrack(choice.trackKind, choice.index);
        return;
    }
    // The menu does not wait for the stream to reopen; the task runs on by itself.
    std::ignore = target->changeRemuxTracks(choice.audio, choice.subtitle);
}

// This setter and the two below store before they emit, so listeners read the new value, and stay
// silent when nothing changed.
void PlayerEndingModel::setEnding(std::optional<Ending> ending)
{
    if (m_ending == ending)
        return;
    m_ending = std::move(ending);
    Q_EMIT endingChanged();
}

void PlayerEndingModel::setCountdown(std::optional<Duration> countdown)
{
    if (m_countdown == countdown)
        return;
    m_countdown = countdown;
    Q_EMIT countdownChanged();
}

void PlayerEndingModel::setArrivalSettled(bool settled)
{
    if (m_arrivalSettled == settled)
        return;
    m_arrivalSettled = settled;
    Q_EMIT arrivalSettledChanged();
}

} // namespace zavelo
