// Live TV channels and guide, live streams and their reports, and remux negotiation.

#include "server/JellyfinClient.h"

namespace zavelo
{

Task<Result<bool>> JellyfinClient::hasLiveTV()
{
    co_return ZaveloError::unreachable();
}

Task<Result<QList<Channel>>> JellyfinClient::fetchChannels()
{
    co_return ZaveloError::unreachable();
}

Task<Result<void>> JellyfinClient::setChannelFavorite(QString, bool)
{
    co_return ZaveloError::unreachable();
}

Task<Result<LiveStream>> JellyfinClient::openLiveStream(QString)
{
    co_return ZaveloError::unreachable();
}

Task<Result<void>> JellyfinClient::closeLiveStream(LiveStream)
{
    co_return ZaveloError::unreachable();
}

Task<Result<void>> JellyfinClient::reportLiveStart(LiveStream)
{
    co_return ZaveloError::unreachable();
}

Task<Result<void>> JellyfinClient::reportLiveProgress(LiveStream, bool)
{
    co_return ZaveloError::unreachable();
}

Task<Result<void>> JellyfinClient::reportLiveStopped(LiveStream)
{
    co_return ZaveloError::unreachable();
}

Task<Result<RemuxStream>> JellyfinClient::startRemux(RemuxRequest)
{
    co_return ZaveloError::unreachable();
}

Task<void> JellyfinClient::stopRemux(RemuxStream)
{
    co_return;
}

} // namespace zavelo
