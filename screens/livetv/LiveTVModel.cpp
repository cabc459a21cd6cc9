/*
 * Keeps the channel list current and publishes it to QML through properties and three ChannelList
 * objects. The asynchronous operations hand a QPointer to a static coroutine, which tests that
 * pointer again before touching the model after a wait. Reads, sort choices and favourite flips
 * replace the list through ordered() and setChannels(), which also emits the change signals. Loads
 * and favourite flips raise a shared generation number, by which a load finds out that its answer
 * is outdated. The refresh loop repeats load() at a pace taken from the listed programmes.
 */
#include "screens/livetv/LiveTVModel.h"

#include "screens/home/WhatsOn.h"
#include "screens/livetv/ChannelOrder.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace zavelo
{

// The clock function is called while members are still being initialised, so it must hold a
// callable. m_currentDate has to stay declared before m_now in the class, as members are built in
// declaration order. The three lists are children of the model and are deleted with it.
LiveTVModel::LiveTVModel(std::shared_ptr<LiveTV> liveTV,
                         std::shared_ptr<LiveTVSortStore> sortStore,
                         std::function<Instant()> currentDate,
                         std::shared_ptr<Clock> clock,
                         QObject *parent)
    : AbstractLiveTVModel(parent)
    , m_liveTV(std::move(liveTV))
    , m_sortStore(std::move(sortStore))
    , m_currentDate(std::move(currentDate))
    , m_clock(std::move(clock))
    , m_now(m_currentDate())
    , m_channelList(new ChannelList(this))
    , m_favoriteList(new ChannelList(this))
    , m_otherList(new ChannelList(this))
{
}

// Wraps the plain preference store in a StoredChannelSort, so the coroutines await the saved order
// the same way whichever constructor was used.
LiveTVModel::LiveTVModel(LiveTVModelSetup setup, QObject *parent)
    : LiveTVModel(std::move(setup.liveTV),
                  std::make_shared<StoredChannelSort>(std::move(setup.channelSort)),
                  std::move(setup.now),
                  std::move(setup.clock),
                  parent)
{
}

LiveTVModel::~LiveTVModel() = default;

// Installed by the browse model.

void LiveTVModel::setPlayerUp(bool up)
{
    // The refresh loop looks at this after each sleep. Clearing it starts no read by itself; the
    // channels are read at the loop's next wake.
    m_playerUp = up;
}

bool LiveTVModel::playerUp() const
{
    return m_playerUp;
}

void LiveTVModel::requestReturn()
{
    // A counter rather than a flag, so that a second return to the same channel still notifies,
    // although returnTarget has not changed.
    ++m_returnToken;
    Q_EMIT returnTokenChanged();
}

std::shared_ptr<LiveTV> LiveTVModel::liveTV() const
{
    return m_liveTV;
}

WhatsOnSource LiveTVModel::whatsOnSource() const
{
    // The callbacks capture the service and not the model, so they stay usable after the model is
    // gone. A favourite set through them bypasses the pending bookkeeping here and shows in this
    // model only after a later load.
    const auto liveTV = m_liveTV;
    return WhatsOnSource{[liveTV] {
                             return liveTV->fetchChannels();
                         },
                         [liveTV](QString channelID, bool favorite) {
                             return liveTV->setChannelFavorite(std::move(channelID), favorite);
                         }};
}

// Operations.

Task<> LiveTVModel::load()
{
    // The coroutine gets a QPointer instead of using `this`, because the model can be destroyed
    // while it is suspended; the pointer then reads as null.
    return runLoad(QPointer(this));
}

Task<> LiveTVModel::reload()
{
    return load();
}

Task<> LiveTVModel::refreshLoop()
{
    return runRefreshLoop(QPointer(this));
}

Task<> LiveTVModel::chooseSort(ChannelSort sort)
{
    return runChooseSort(QPointer(this), sort);
}

Task<> LiveTVModel::toggleFavorite(Channel channel)
{
    return runToggleFavorite(QPointer(this), std::move(channel));
}

Task<> LiveTVModel::settleSort()
{
    return runSettleSort(QPointer(this));
}

Task<Result<bool>> LiveTVModel::hasLiveTV()
{
    return m_liveTV->hasLiveTV();
}

void LiveTVModel::playChannel(const Channel &channel)
{
    // Set before the signal, so a directly connected receiver already finds the channel to return
    // to.
    setReturnTarget(channel.id);
    Q_EMIT playRequested(channel);
}

Task<> LiveTVModel::runLoad(QPointer<LiveTVModel> model)
{
    const CancelToken cancel = co_await currentToken();
    // Taken before the first wait for data. If load 5 is still waiting when load 6 or a favourite
    // flip raises the number, 5 no longer matches and its answer is dropped.
    const qint64 generation = ++model->m_generation;
    // The saved order is settled before the fetch, so the first list shown is already sorted by
    // it.
    co_await model->settleSort();
    if (!model || model->m_generation != generation || cancel.isCancelled())
        co_return;
    const auto liveTV = model->m_liveTV;
    const auto answer = co_await liveTV->fetchChannels();
    if (!model || model->m_generation != generation || cancel.isCancelled())
        co_return;

    if (answer.ok()) {
        QList<Channel> channels = answer.value();
        // Rebuilt only from a successful answer. After a failure the old channels stay listed and
        // still need their old ranks.
        model->m_rank.clear();
        for (qsizetype i = 0; i < channels.size(); ++i) {
            // A duplicated id ranks where it first appears.
            if (!model->m_rank.contains(channels.at(i).id))
                model->m_rank.insert(channels.at(i).id, i);
        }
        // The user's flip stands until the server confirms it.
        for (auto &channel : channels) {
            const auto pending = model->m_pendingFavorites.constFind(channel.id);
            if (pending != model->m_pendingFavorites.constEnd())
                channel.isFavorite = *pending;
        }
        // The page picks its content as soon as loaded is true, so the channels and the
        // unreachable flag are set first. The other way round, a first load would briefly show
        // "Nothing here."
        model->setChannels(model->ordered(channels));
        model->setNow(model->m_currentDate());
        model->setUnreachable(false);
        model->setLoaded(true);
        co_return;
    }
    // Only the signal goes out here: channels, now, unreachable and loaded keep their values, so a
    // first load that ends this way leaves loaded false.
    if (answer.error().kind() == ZaveloError::Kind::unauthorized) {
        Q_EMIT model->unauthorized();
        co_return;
    }
    // The moment moves on even without an answer, so the channels still listed are judged at the
    // current time.
    model->setNow(model->m_currentDate());
    model->setUnreachable(true);
    model->setLoaded(true);
}

Task<> LiveTVModel::runRefreshLoop(QPointer<LiveTVModel> model)
{
    const CancelToken cancel = co_await currentToken();
    co_await model->load();
    for (;;) {
        if (!model || cancel.isCancelled())
            co_return;
        // Worked out anew each round from the channels now listed. If the earliest programme ends
        // in 25 s the loop wakes then; if none ends within the minute it wakes after 60 s.
        const Duration delay = refreshDelay(model->m_channels, model->m_currentDate());
        const auto clock = model->m_clock;
        const bool slept = co_await clock->sleep(delay);
        // A sleep that reports false ends the loop for good, as do a destroyed model and a
        // cancelled task.
        if (!slept || !model || cancel.isCancelled())
            co_return;
        if (!model->m_playerUp)
            co_await model->load();
    }
}

Task<> LiveTVModel::runSettleSort(QPointer<LiveTVModel> model)
{
    if (model->m_sortSettled)
        co_return;
    // Two loads can both get this far and read the store; the first to resume settles the order
    // and the other leaves at the check below.
    const auto store = model->m_sortStore;
    const ChannelSort saved = co_await store->sort();
    // The user chose an order while the saved one was read: the choice stands.
    if (!model || model->m_sortSettled)
        co_return;
    model->m_sortSettled = true;
    // This does not rearrange channels already listed; runLoad() sorts its answer after this has
    // finished.
    model->setChannelSort(saved);
}

Task<> LiveTVModel::runChooseSort(QPointer<LiveTVModel> model, ChannelSort sort)
{
    // Set even when the choice equals the current order. Otherwise a saved order still being read
    // could replace what the user just picked.
    model->m_sortSettled = true;
    if (sort == model->m_channelSort)
        co_return;
    // Must come before ordered(), which sorts by m_channelSort. The list changes before the save
    // is awaited, so the user does not wait for the store.
    model->setChannelSort(sort);
    model->setChannels(model->ordered(model->m_channels));
    const auto store = model->m_sortStore;
    co_await store->setSort(sort);
}

Task<> LiveTVModel::runToggleFavorite(QPointer<LiveTVModel> model, Channel channel)
{
    const auto listed = std::find_if(model->m_channels.cbegin(), model->m_channels.cend(), [&](const Channel &c) {
        return c.id == channel.id;
    });
    const QString id = channel.id;
    // The listed state wins over the one passed in, since the caller's copy may date from before
    // an earlier flip.
    const bool old = listed != model->m_channels.cend() ? listed->isFavorite : channel.isFavorite;
    const bool wanted = !old;
    // Recorded only when no change of this channel is waiting; with one waiting, `old` may be a
    // flip the server has not answered yet.
    if (model->m_unansweredChanges.value(id) == 0)
        model->m_confirmedFavorites.insert(id, old);
    ++model->m_unansweredChanges[id];
    model->m_pendingFavorites.insert(id, wanted);
    // A load already under way may carry the state from before this flip, so its answer is made to
    // count as outdated.
    ++model->m_generation;
    model->setLocalFavorite(id, wanted);

    const auto liveTV = model->m_liveTV;
    const auto saved = co_await liveTV->setChannelFavorite(id, wanted);
    if (!model)
        co_return;
    const auto pending = model->m_pendingFavorites.constFind(id);
    const bool newest = pending != model->m_pendingFavorites.constEnd() && *pending != old;
    if (saved.ok()) {
        model->m_confirmedFavorites.insert(id, wanted);
        model->settleChange(id);
        if (newest)
            model->m_pendingFavorites.remove(id);
        co_await model->load();
        co_return;
    }
    // Read before settleChange(), which may erase the entry. Say a channel is off, then flipped on
    // and off again, and both changes are refused: the second has `old` as on, yet the confirmed
    // state is off, and off is what must be shown.
    const bool confirmed = model->m_confirmedFavorites.value(id, old);
    model->settleChange(id);
    // A later change of the same channel took over: it completes or reverts the channel itself.
    if (!newest)
        co_return;
    model->m_pendingFavorites.remove(id);
    model->setLocalFavorite(id, confirmed);
    if (saved.error().kind() == ZaveloError::Kind::unauthorized) {
        Q_EMIT model->unauthorized();
        co_return;
    }
    Q_EMIT model->failed(saved.error());
}

void LiveTVModel::settleChange(const QString &channelID)
{
    // Both entries go once the last waiting change is answered, so the next flip records a fresh
    // confirmed state. Each call must match one increment in runToggleFavorite().
    if (--m_unansweredChanges[channelID] > 0)
        return;
    m_unansweredChanges.remove(channelID);
    m_confirmedFavorites.remove(channelID);
}

QList<Channel> LiveTVModel::ordered(const QList<Channel> &channels) const
{
    // The input may already be sorted by another order, so server order is restored first. With
    // ranks A 0, B 1, C 2, the list C, A, B becomes A, B, C again. An id without a rank goes last.
    QList<Channel> byRank = channels;
    const auto rankOf = [this](const Channel &channel) {
        return m_rank.value(channel.id, std::numeric_limits<qsizetype>::max());
    };
    std::stable_sort(byRank.begin(), byRank.end(), [&rankOf](const Channel &a, const Channel &b) {
        return rankOf(a) < rankOf(b);
    });
    QList<Channel> favourites;
    QList<Channel> others;
    for (const auto &channel : std::as_const(byRank))
        (channel.isFavorite ? favourites : others).append(channel);
    return sortChannels(std::move(favourites), m_channelSort) + sortChannels(std::move(others), m_channelSort);
}

void LiveTVModel::setLocalFavorite(const QString &channelID, bool favorite)
{
    // Works on a copy, because setChannels() compares with m_channels and would see no change if
    // that were edited in place. Ordering again moves the channel to its new group.
    QList<Channel> channels = m_channels;
    const auto listed = std::find_if(channels.begin(), channels.end(), [&](const Channel &c) {
        return c.id == channelID;
    });
    if (listed == channels.end())
        return;
    listed->isFavorite = favorite;
    setChannels(ordered(channels));
}

Duration LiveTVModel::refreshDelay(const QList<Channel> &channels, Instant now)
{
    return WhatsOn::refreshDelay(channels, now);
}

// For the pages.

void LiveTVModel::startLoad()
{
    // The task is discarded, so the page learns the outcome from the properties and signals alone.
    std::ignore = load();
}

void LiveTVModel::startToggleFavorite(const QVariant &channel)
{
    if (channel.canConvert<Channel>())
        std::ignore = toggleFavorite(channel.value<Channel>());
}

void LiveTVModel::startChooseSort(int sortIndex)
{
    // Indexes come from QML, so -1 or one past the last sort is ignored instead of reaching at().
    if (sortIndex >= 0 && sortIndex < int(allChannelSorts.size()))
        std::ignore = chooseSort(allChannelSorts.at(sortIndex));
}

void LiveTVModel::startPlay(const QVariant &channel)
{
    if (channel.canConvert<Channel>())
        playChannel(channel.value<Channel>());
}

// State.

const QList<Channel> &LiveTVModel::channels() const
{
    return m_channels;
}

QList<Channel> LiveTVModel::favoriteChannels() const
{
    return m_favoriteList->channels();
}

QList<Channel> LiveTVModel::otherChannels() const
{
    return m_otherList->channels();
}

bool LiveTVModel::loaded() const
{
    return m_loaded;
}

bool LiveTVModel::unreachable() const
{
    return m_unreachable;
}

Instant LiveTVModel::now() const
{
    return m_now;
}

ChannelSort LiveTVModel::channelSort() const
{
    return m_channelSort;
}

const std::optional<QString> &LiveTVModel::returnTarget() const
{
    return m_returnTarget;
}

qint64 LiveTVModel::returnToken() const
{
    return m_returnToken;
}

const std::optional<QString> &LiveTVModel::focusedID() const
{
    return m_focusedID;
}

void LiveTVModel::setFocusedID(const std::optional<QString> &id)
{
    if (m_focusedID == id)
        return;
    // Compared before and after, because a new id need not mean a new channel: with no id set the
    // first channel counts as focused, so naming that same channel changes only focusedID.
    const std::optional<Channel> before = focusedChannel();
    m_focusedID = id;
    Q_EMIT focusedIDChanged();
    if (focusedChannel() != before)
        Q_EMIT focusedChannelChanged();
}

std::optional<Channel> LiveTVModel::focusedChannel() const
{
    if (m_focusedID) {
        const auto found = std::find_if(m_channels.cbegin(), m_channels.cend(), [this](const Channel &channel) {
            return channel.id == *m_focusedID;
        });
        if (found != m_channels.cend())
            return *found;
    }
    return m_channels.isEmpty() ? std::nullopt : std::optional(m_channels.first());
}

ChannelList *LiveTVModel::channelList() const
{
    return m_channelList;
}

ChannelList *LiveTVModel::favoriteList() const
{
    return m_favoriteList;
}

ChannelList *LiveTVModel::otherList() const
{
    return m_otherList;
}

void LiveTVModel::setChannels(const QList<Channel> &channels)
{
    if (m_channels == channels)
        return;
    // Taken before the list is replaced. The focused channel can change while its id stays, for
    // instance when its favourite flips or it leaves the list.
    const std::optional<Channel> focusedBefore = focusedChannel();
    m_channels = channels;
    QList<Channel> favourites;
    QList<Channel> others;
    for (const auto &channel : channels)
        (channel.isFavorite ? favourites : others).append(channel);
    // All three lists are updated before the signal, so receivers never see them disagree with
    // channels().
    m_channelList->apply(channels);
    m_favoriteList->apply(favourites);
    m_otherList->apply(others);
    Q_EMIT channelsChanged();
    if (focusedChannel() != focusedBefore)
        Q_EMIT focusedChannelChanged();
}

void LiveTVModel::setLoaded(bool loaded)
{
    if (m_loaded == loaded)
        return;
    m_loaded = loaded;
    Q_EMIT loadedChanged();
}

void LiveTVModel::setUnreachable(bool unreachable)
{
    if (m_unreachable == unreachable)
        return;
    m_unreachable = unreachable;
    Q_EMIT unreachableChanged();
}

void LiveTVModel::setNow(Instant now)
{
    if (m_now == now)
        return;
    m_now = now;
    Q_EMIT nowChanged();
}

void LiveTVModel::setChannelSort(ChannelSort sort)
{
    if (m_channelSort == sort)
        return;
    m_channelSort = sort;
    Q_EMIT channelSortChanged();
}

void LiveTVModel::setReturnTarget(const std::optional<QString> &target)
{
    if (m_returnTarget == target)
        return;
    m_returnTarget = target;
    Q_EMIT returnTargetChanged();
}

QDateTime LiveTVModel::nowTime() const
{
    return m_now.toDateTime();
}

int LiveTVModel::channelSortIndex() const
{
    // A sort missing from the table would give the table's size, an index startChooseSort()
    // rejects.
    return int(std::find(allChannelSorts.begin(), allChannelSorts.end(), m_channelSort) - allChannelSorts.begin());
}

QString LiveTVModel::returnTargetText() const
{
    return m_returnTarget.value_or(QString());
}

QString LiveTVModel::focusedIDText() const
{
    return m_focusedID.value_or(QString());
}

void LiveTVModel::setFocusedIDText(const QString &id)
{
    // QML passes plain strings, so an empty one stands for no focus, mirroring focusedIDText().
    setFocusedID(id.isEmpty() ? std::nullopt : std::optional(id));
}

QVariant LiveTVModel::focusedChannelValue() const
{
    const std::optional<Channel> channel = focusedChannel();
    return channel ? QVariant::fromValue(*channel) : QVariant();
}

} // namespace zavelo
