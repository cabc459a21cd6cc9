/*
 * Keeps the band of channels on now up to date and flips their favourites. A read fills
 * m_whatsOnPool, showWhatsOn picks the band from it for a given moment, and a timer sleeps for a
 * delay worked out from that band before it starts the next read. m_whatsOnGeneration outdates a
 * running read, while m_whatsOnEpoch changes when a source arrives or goes and outdates timers and
 * favourite rollbacks.
 */
#include "screens/home/HomeModel.h"
#include "screens/home/WhatsOn.h"

namespace zavelo
{

void HomeModel::setWhatsOnSource(std::optional<WhatsOnSource> source)
{
    const bool had = m_whatsOnSource.has_value();
    m_whatsOnSource = std::move(source);
    if (m_whatsOnSource) {
        // Replacing one source by another keeps the epoch and any running read; the new source
        // serves from the next read on.
        if (!had) {
            ++m_whatsOnEpoch;
            startWhatsOnRead();
        }
        return;
    }
    if (!had && m_whatsOnLoaded.isEmpty())
        return;
    ++m_whatsOnEpoch;
    stopWhatsOn();
    m_whatsOnPool.clear();
    m_whatsOnReadAt.reset();
    setWhatsOnLoaded({});
    m_pendingFavourites.clear();
    setFocusedChannelID(std::nullopt);
}

void HomeModel::stopWhatsOn()
{
    // Counted up before the cancel, so a read that still resumes finds its generation outdated and
    // leaves the model alone.
    ++m_whatsOnGeneration;
    if (auto task = std::exchange(m_whatsOnTask, std::nullopt))
        task->cancel();
    if (auto timer = std::exchange(m_whatsOnTimer, std::nullopt))
        timer->cancel();
}

void HomeModel::startWhatsOnRead()
{
    if (m_whatsOnPlayerUp)
        return;
    if (m_whatsOnTask)
        m_whatsOnTask->cancel();
    const qint64 g = ++m_whatsOnGeneration;
    if (!m_whatsOnSource)
        return;
    setWhatsOnMoment(m_now());
    const auto task = readWhatsOn(QPointer(this), *m_whatsOnSource, g);
    // If starting the read led to a newer one or to a stop, the generation has moved on, and
    // storing this task would overwrite the newer state.
    if (m_whatsOnGeneration == g)
        m_whatsOnTask = task;
}

Task<> HomeModel::readWhatsOn(QPointer<HomeModel> model, WhatsOnSource source, qint64 generation)
{
    const CancelToken cancel = co_await currentToken();
    const auto channels = co_await source.channels();
    if (!model || model->m_whatsOnGeneration != generation || cancel.isCancelled())
        co_return;
    if (channels.ok()) {
        QList<Channel> pool = channels.value();
        // The answer may still carry the flag from before a flip that is being saved, so pending
        // flips win over what was read.
        for (auto &channel : pool) {
            const auto pending = model->m_pendingFavourites.constFind(channel.id);
            if (pending != model->m_pendingFavourites.constEnd())
                channel.isFavorite = *pending;
        }
        model->m_whatsOnPool = pool;
        const Instant now = model->m_now();
        model->m_whatsOnReadAt = now;
        // The band must be set before the timer is armed, because the delay is worked out from
        // m_whatsOnLoaded.
        model->showWhatsOn(now);
        model->armWhatsOnTimer();
        co_return;
    }
    if (channels.error().kind() == ZaveloError::Kind::unauthorized) {
        model->refuse();
        co_return;
    }
    // A failed read is silent: the band keeps what it shows and looks again at the next programme end.
    const Instant now = model->m_now();
    // Noted for a failed read too, since refreshWhatsOn judges freshness by this time.
    model->m_whatsOnReadAt = now;
    model->setWhatsOnMoment(now);
    model->armWhatsOnTimer();
}

void HomeModel::showWhatsOn(Instant at)
{
    setWhatsOnMoment(at);
    setWhatsOnLoaded(WhatsOn::channels(m_whatsOnPool, at));
    // The focus must not stay on a channel that has left the band.
    if (m_focusedChannelID
        && std::none_of(m_whatsOnLoaded.begin(), m_whatsOnLoaded.end(), [this](const Channel &channel) {
               return channel.id == *m_focusedChannelID;
           }))
        setFocusedChannelID(std::nullopt);
}

void HomeModel::armWhatsOnTimer()
{
    if (auto timer = std::exchange(m_whatsOnTimer, std::nullopt))
        timer->cancel();
    if (!m_whatsOnWatching || m_whatsOnPlayerUp || !m_whatsOnSource)
        return;
    const Duration delay = WhatsOn::refreshDelay(m_whatsOnLoaded, m_now());
    // Bound to the epoch and not to the generation: a new read does not outdate the timer, a
    // change between source and no source does.
    m_whatsOnTimer = runWhatsOnTimer(QPointer(this), m_clock, delay, m_whatsOnEpoch);
}

Task<> HomeModel::runWhatsOnTimer(QPointer<HomeModel> model, std::shared_ptr<Clock> clock, Duration delay, qint64 epoch)
{
    const CancelToken cancel = co_await currentToken();
    const bool slept = co_await clock->sleep(delay);
    if (!slept || !model || cancel.isCancelled() || model->m_whatsOnEpoch != epoch)
        co_return;
    model->setWhatsOnMoment(model->m_now());
    model->startWhatsOnRead();
}

void HomeModel::refreshWhatsOn(bool reread)
{
    if (!m_whatsOnWatching || m_whatsOnPlayerUp || !m_whatsOnSource) {
        if (auto timer = std::exchange(m_whatsOnTimer, std::nullopt))
            timer->cancel();
        return;
    }
    const Instant moment = m_now();
    setWhatsOnMoment(moment);
    // A channel in the band that is no longer on forces a read even while the last one still
    // counts as fresh.
    const bool stale = std::any_of(m_whatsOnLoaded.begin(), m_whatsOnLoaded.end(), [moment](const Channel &channel) {
        return !WhatsOn::isOnNow(channel, moment);
    });
    if (reread && (!WhatsOn::isFresh(m_whatsOnReadAt, moment) || stale))
        startWhatsOnRead();
    else
        armWhatsOnTimer();
}

Task<> HomeModel::toggleFavorite(const Channel &channel)
{
    return runToggleFavorite(QPointer(this), channel);
}

void HomeModel::setPoolFavourite(const QString &channelID, bool favorite)
{
    for (auto &channel : m_whatsOnPool) {
        if (channel.id == channelID) {
            channel.isFavorite = favorite;
            // Picks again for the moment already shown, so a flip does not move the band on in
            // time.
            showWhatsOn(m_whatsOnMoment);
            return;
        }
    }
}

Task<> HomeModel::runToggleFavorite(QPointer<HomeModel> model, Channel channel)
{
    if (!model->m_whatsOnSource)
        co_return;
    const WhatsOnSource source = *model->m_whatsOnSource;
    const qint64 epoch = model->m_whatsOnEpoch;
    const auto inPool =
        std::find_if(model->m_whatsOnPool.begin(), model->m_whatsOnPool.end(), [&channel](const Channel &c) {
            return c.id == channel.id;
        });
    // The pool's flag goes before the caller's copy, which may be older: pool true and copy false
    // give old true and wanted false.
    const bool old = inPool != model->m_whatsOnPool.end() ? inPool->isFavorite : channel.isFavorite;
    const bool wanted = !old;
    // The pending entry goes in first, then the running read is outdated, as its answer could
    // bring the old flag back.
    model->m_pendingFavourites.insert(channel.id, wanted);
    if (model->m_whatsOnTask)
        model->m_whatsOnTask->cancel();
    ++model->m_whatsOnGeneration;
    model->setPoolFavourite(channel.id, wanted);

    const auto saved = co_await source.setFavorite(channel.id, wanted);
    if (!model)
        co_return;
    if (saved.ok()) {
        // The source has gone or come anew since the flip, so the pending entries and the pool are
        // no longer the ones this call changed.
        if (model->m_whatsOnEpoch != epoch)
            co_return;
        // A later flip of the same channel owns an entry that differs from what this one replaced.
        const auto pending = model->m_pendingFavourites.constFind(channel.id);
        if (pending != model->m_pendingFavourites.constEnd() && *pending != old)
            model->m_pendingFavourites.remove(channel.id);
        model->startWhatsOnRead();
        co_return;
    }
    if (saved.error().kind() == ZaveloError::Kind::unauthorized) {
        model->refuse();
        co_return;
    }
    if (model->m_whatsOnEpoch != epoch)
        co_return;
    const auto pending = model->m_pendingFavourites.constFind(channel.id);
    // With old false this flip stored true; an entry of false now means that a second flip took
    // over, and its value must not be undone.
    if (pending == model->m_pendingFavourites.constEnd() || *pending == old)
        co_return;
    model->m_pendingFavourites.remove(channel.id);
    model->setPoolFavourite(channel.id, old);
    // Copied out of the model, which is checked again after the call because the handler may bring
    // about its end.
    const auto failure = model->m_onWhatsOnFailure;
    failure(saved.error());
    if (model)
        model->startWhatsOnRead();
}

} // namespace zavelo
