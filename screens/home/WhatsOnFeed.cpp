/*
 * Keeps a band of live channels current through a loop: a read fills the pool, show picks the
 * visible channels from it, and armTimer sleeps until the next read is due. Reads, timers and
 * favourite flips are coroutines that can outlast the state they started from. After each wait
 * they therefore check that the feed still exists and that the generation or epoch they were given
 * still holds, before they touch anything. A favourite flip changes the pool first and is taken
 * back if the server reports a failure.
 */
#include "screens/home/WhatsOnFeed.h"

#include "screens/home/WhatsOn.h"

#include <algorithm>

namespace zavelo
{

// m_moment is filled by calling m_now, which works because m_now is declared before it in the
// class.
WhatsOnFeed::WhatsOnFeed(std::function<Instant()> now, std::shared_ptr<Clock> clock, QObject *parent)
    : QObject(parent)
    , m_now(std::move(now))
    , m_clock(std::move(clock))
    , m_moment(m_now())
{
}

WhatsOnFeed::~WhatsOnFeed()
{
    if (m_read)
        m_read->cancel();
    if (m_timer)
        m_timer->cancel();
}

const std::optional<WhatsOnSource> &WhatsOnFeed::source() const
{
    return m_source;
}

void WhatsOnFeed::setSource(std::optional<WhatsOnSource> source)
{
    const bool had = m_source.has_value();
    m_source = std::move(source);
    if (m_source) {
        // Swapping one source for another starts no read and leaves the epoch alone: a running
        // read keeps its own copy of the old source, and the next read takes the new one.
        if (!had) {
            ++m_epoch;
            read();
        }
        return;
    }
    if (!had && m_loaded.isEmpty())
        return;
    // Moving the epoch makes a sleeping timer and a pending favourite answer leave the cleared
    // band alone.
    ++m_epoch;
    stop();
    m_pool.clear();
    m_readAt.reset();
    setLoaded({});
    m_pendingFavourites.clear();
    setFocusedChannelID(std::nullopt);
}

bool WhatsOnFeed::watching() const
{
    return m_watching;
}

// Stores the flag and reports it, but neither starts nor stops the timer; refresh does that.
void WhatsOnFeed::setWatching(bool watching)
{
    if (m_watching == watching)
        return;
    m_watching = watching;
    Q_EMIT watchingChanged();
}

bool WhatsOnFeed::playerUp() const
{
    return m_playerUp;
}

void WhatsOnFeed::setPlayerUp(bool up)
{
    m_playerUp = up;
}

void WhatsOnFeed::stop()
{
    // The generation moves as well as the task being cancelled, so an answer that still arrives is
    // dropped.
    ++m_generation;
    if (auto task = std::exchange(m_read, std::nullopt))
        task->cancel();
    if (auto timer = std::exchange(m_timer, std::nullopt))
        timer->cancel();
}

void WhatsOnFeed::read()
{
    if (m_playerUp)
        return;
    if (m_read)
        m_read->cancel();
    // Moved on even without a source, so that the read cancelled above can no longer apply its
    // answer.
    const qint64 g = ++m_generation;
    if (!m_source)
        return;
    setMoment(m_now());
    const auto task = runRead(QPointer(this), *m_source, g);
    // If a newer read began during the call above, m_read already holds its task and must not be
    // overwritten with this older one.
    if (m_generation == g)
        m_read = task;
}

Task<> WhatsOnFeed::runRead(QPointer<WhatsOnFeed> feed, WhatsOnSource source, qint64 generation)
{
    const CancelToken cancel = co_await currentToken();
    const auto channels = co_await source.channels();
    // The feed may have been destroyed during the wait, so the pointer is tested before the
    // generation is read through it.
    if (!feed || feed->m_generation != generation || cancel.isCancelled())
        co_return;
    if (channels.ok()) {
        QList<Channel> pool = channels.value();
        // The server's list may predate a flip that is still being saved; without this the heart
        // would jump back until the save ends.
        for (auto &channel : pool) {
            const auto pending = feed->m_pendingFavourites.constFind(channel.id);
            if (pending != feed->m_pendingFavourites.constEnd())
                channel.isFavorite = *pending;
        }
        feed->m_pool = pool;
        const Instant now = feed->m_now();
        feed->m_readAt = now;
        // The band is chosen before the timer is armed, because the delay is computed from the
        // channels shown.
        feed->show(now);
        feed->armTimer();
        co_return;
    }
    // A refusal arms no timer, so the band does not ask again by itself.
    if (channels.error().kind() == ZaveloError::Kind::unauthorized) {
        Q_EMIT feed->refused();
        co_return;
    }
    // A failed read is silent: the band keeps what it shows and looks again at the next programme end.
    const Instant now = feed->m_now();
    // A failed read counts as a read too, so refresh does not repeat it at once unless a programme
    // shown has ended.
    feed->m_readAt = now;
    feed->setMoment(now);
    feed->armTimer();
}

void WhatsOnFeed::show(Instant at)
{
    setMoment(at);
    setLoaded(WhatsOn::channels(m_pool, at));
    if (m_focusedChannelID && std::none_of(m_loaded.cbegin(), m_loaded.cend(), [this](const Channel &channel) {
            return channel.id == *m_focusedChannelID;
        }))
        setFocusedChannelID(std::nullopt);
}

void WhatsOnFeed::armTimer()
{
    if (auto timer = std::exchange(m_timer, std::nullopt))
        timer->cancel();
    if (!m_watching || m_playerUp || !m_source)
        return;
    // The delay is counted from the current time, not from m_moment, which may lie further back.
    const Duration delay = WhatsOn::refreshDelay(m_loaded, m_now());
    m_timer = runTimer(QPointer(this), m_clock, delay, m_epoch);
}

Task<> WhatsOnFeed::runTimer(QPointer<WhatsOnFeed> feed, std::shared_ptr<Clock> clock, Duration delay, qint64 epoch)
{
    const CancelToken cancel = co_await currentToken();
    const bool slept = co_await clock->sleep(delay);
    if (!slept || !feed || cancel.isCancelled() || feed->m_epoch != epoch)
        co_return;
    // A read stamps the moment itself; stamping it here as well would move every card twice for one wake.
    if (feed->m_playerUp || !feed->m_source)
        feed->setMoment(feed->m_now());
    // With the player up this returns at once and arms no new timer; refresh arms one after the
    // player has gone.
    feed->read();
}

void WhatsOnFeed::refresh(bool reread)
{
    // Only the timer is dropped here; a read already running may still finish and update the band.
    if (!m_watching || m_playerUp || !m_source) {
        if (auto timer = std::exchange(m_timer, std::nullopt))
            timer->cancel();
        return;
    }
    const Instant moment = m_now();
    setMoment(moment);
    // An ended programme forces a read despite a recent one: 20 s after the last read, the band is
    // read again if one has ended, otherwise only the timer is set.
    const bool stale = std::any_of(m_loaded.begin(), m_loaded.end(), [moment](const Channel &channel) {
        return !WhatsOn::isOnNow(channel, moment);
    });
    if (reread && (!WhatsOn::isFresh(m_readAt, moment) || stale))
        read();
    else
        armTimer();
}

Task<> WhatsOnFeed::toggleFavorite(const Channel &channel)
{
    return runToggleFavorite(QPointer(this), channel);
}

void WhatsOnFeed::setPoolFavourite(const QString &channelID, bool favorite)
{
    for (auto &channel : m_pool) {
        if (channel.id == channelID) {
            channel.isFavorite = favorite;
            // Showing at the old moment reorders the band for the new favourite without moving the
            // time.
            show(m_moment);
            return;
        }
    }
}

// The channel is taken by value, because the flip replaces m_loaded, into which the caller's
// reference may point.
Task<> WhatsOnFeed::runToggleFavorite(QPointer<WhatsOnFeed> feed, Channel channel)
{
    if (!feed->m_source)
        co_return;
    const WhatsOnSource source = *feed->m_source;
    const qint64 epoch = feed->m_epoch;
    const auto inPool = std::find_if(feed->m_pool.begin(), feed->m_pool.end(), [&channel](const Channel &c) {
        return c.id == channel.id;
    });
    // The pool knows about earlier flips, while the channel passed in may be an older copy; it
    // counts only when the pool lacks the channel.
    const bool old = inPool != feed->m_pool.end() ? inPool->isFavorite : channel.isFavorite;
    const bool wanted = !old;
    feed->m_pendingFavourites.insert(channel.id, wanted);
    if (feed->m_read)
        feed->m_read->cancel();
    ++feed->m_generation;
    feed->setPoolFavourite(channel.id, wanted);

    const auto saved = co_await source.setFavorite(channel.id, wanted);
    if (!feed)
        co_return;
    if (saved.ok()) {
        if (feed->m_epoch != epoch)
            co_return;
        // A later flip of the same channel owns an entry that differs from what this one replaced.
        const auto pending = feed->m_pendingFavourites.constFind(channel.id);
        // Flipping off to on stores true; a second flip before the answer stores false. That
        // equals the first flip's old value, so the first answer leaves the entry and the second
        // removes it.
        if (pending != feed->m_pendingFavourites.constEnd() && *pending != old)
            feed->m_pendingFavourites.remove(channel.id);
        feed->read();
        co_return;
    }
    // Tested before the epoch, so a refusal is reported even when the source has gone in the
    // meantime.
    if (saved.error().kind() == ZaveloError::Kind::unauthorized) {
        Q_EMIT feed->refused();
        co_return;
    }
    if (feed->m_epoch != epoch)
        co_return;
    const auto pending = feed->m_pendingFavourites.constFind(channel.id);
    // An entry equal to the old value means a later flip already shows that state, so there is
    // nothing to put back or report.
    if (pending == feed->m_pendingFavourites.constEnd() || *pending == old)
        co_return;
    // Removed before the read below, which would otherwise put the failed flip back on the
    // channel.
    feed->m_pendingFavourites.remove(channel.id);
    feed->setPoolFavourite(channel.id, old);
    Q_EMIT feed->favoriteFailed(saved.error());
    // A receiver of the signal may have destroyed the feed.
    if (feed)
        feed->read();
}

const QList<Channel> &WhatsOnFeed::loaded() const
{
    return m_loaded;
}

Instant WhatsOnFeed::moment() const
{
    return m_moment;
}

// The moment can move without a new m_loaded, as after a failed read, so ended programmes are
// filtered out here.
QList<Channel> WhatsOnFeed::onNow() const
{
    QList<Channel> onNow;
    for (const auto &channel : m_loaded) {
        if (WhatsOn::isOnNow(channel, m_moment))
            onNow.append(channel);
    }
    return onNow;
}

void WhatsOnFeed::setLoaded(const QList<Channel> &channels)
{
    if (m_loaded == channels)
        return;
    m_loaded = channels;
    Q_EMIT loadedChanged();
}

const std::optional<QString> &WhatsOnFeed::focusedChannelID() const
{
    return m_focusedChannelID;
}

void WhatsOnFeed::setFocusedChannelID(const std::optional<QString> &channelID)
{
    if (m_focusedChannelID == channelID)
        return;
    m_focusedChannelID = channelID;
    Q_EMIT focusedChannelIDChanged();
}

void WhatsOnFeed::setMoment(Instant moment)
{
    if (m_moment == moment)
        return;
    m_moment = moment;
    Q_EMIT momentChanged();
}

} // namespace zavelo
