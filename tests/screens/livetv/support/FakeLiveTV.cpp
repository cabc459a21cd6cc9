/*
 * Stands in for a live TV server and for the store of the channel order, with answers given at
 * once or held until the test gives them. Each channel read and favourite change is logged as a
 * call that its coroutine then awaits, so the test decides when and in which order callers resume.
 * An accepted change goes into `stored`, which current() lays over `listed`; a refused one leaves
 * no trace there. The stream calls fail as unreachable.
 */
#include "tests/screens/livetv/support/FakeLiveTV.h"

namespace zavelo::test
{

QList<Channel> FakeLiveTV::current() const
{
    QList<Channel> channels = listed;
    // Works on a copy, so `listed` keeps its own flags. A channel listed as a favourite but stored
    // as false comes out as false; one without an entry keeps its flag.
    for (auto &channel : channels)
        channel.isFavorite = stored.value(channel.id, channel.isFavorite);
    return channels;
}

void FakeLiveTV::answerRead(std::optional<ZaveloError> error)
{
    for (const auto &read : std::as_const(reads)) {
        if (read.answered())
            continue;
        // The list is built when the answer is given, not when the read was made, so changes
        // stored in between show in it.
        if (error)
            read.give(*error);
        else
            read.give(current());
        return;
    }
}

void FakeLiveTV::answerChange(qsizetype index, std::optional<ZaveloError> error)
{
    // A copy, since giving the answer may resume a caller that appends to `changes`, which could
    // leave a reference dangling.
    const Change change = changes.at(index);
    if (error) {
        change.call.give(*error);
        return;
    }
    // Stored before the answer is given, so a caller that reads the channels again on resuming
    // finds its change.
    stored.insert(change.channelID, change.favorite);
    change.call.give(Result<void>());
}

qsizetype FakeLiveTV::waitingReads() const
{
    return std::count_if(reads.cbegin(), reads.cend(), [](const auto &read) {
        return !read.answered();
    });
}

void FakeLiveTV::refuseWaiting()
{
    for (const auto &read : std::as_const(reads))
        read.give(ZaveloError::unreachable());
    for (const auto &change : std::as_const(changes))
        change.call.give(ZaveloError::unreachable());
}

Task<Result<bool>> FakeLiveTV::hasLiveTV()
{
    co_return true;
}

Task<Result<QList<Channel>>> FakeLiveTV::fetchChannels()
{
    Call<Result<QList<Channel>>> read(QStringLiteral("channels"));
    reads.append(read);
    if (!holdReads)
        read.give(current());
    co_return co_await read;
}

Task<Result<void>> FakeLiveTV::setChannelFavorite(QString channelID, bool favorite)
{
    Change change{channelID, favorite, Call<Result<void>>(QStringLiteral("favorite"))};
    changes.append(change);
    if (!holdChanges)
        answerChange(changes.size() - 1);
    co_return co_await change.call;
}

Task<Result<LiveStream>> FakeLiveTV::openLiveStream(QString)
{
    co_return ZaveloError::unreachable();
}

Task<Result<void>> FakeLiveTV::closeLiveStream(LiveStream)
{
    co_return ZaveloError::unreachable();
}

Task<Result<void>> FakeLiveTV::reportLiveStart(LiveStream)
{
    co_return ZaveloError::unreachable();
}

Task<Result<void>> FakeLiveTV::reportLiveProgress(LiveStream, bool)
{
    co_return ZaveloError::unreachable();
}

Task<Result<void>> FakeLiveTV::reportLiveStopped(LiveStream)
{
    co_return ZaveloError::unreachable();
}

Task<ChannelSort> HeldSortStore::sort()
{
    Call<ChannelSort> read(QStringLiteral("sort"));
    reads.append(read);
    if (!holdReads)
        read.give(saved);
    co_return co_await read;
}

void HeldSortStore::answerWaiting()
{
    for (const auto &read : std::as_const(reads))
        read.give(saved);
}

Task<> HeldSortStore::setSort(ChannelSort sort)
{
    writes.append(sort);
    saved = sort;
    co_return;
}

} // namespace zavelo::test
