/*
 * An interface of tasks in which opening a channel's stream yields the LiveStream value that
 * closing it and the start, progress and stop reports take back, so a caller has to keep that
 * value for as long as it uses the stream.
 */
#pragma once

#include "core/LiveTV.h"
#include "core/Result.h"
#include "core/async/Task.h"

namespace zavelo
{

/// Live TV channels, their guide and favourites, and live streams with their reports.
class LiveTV
{
public:
    virtual ~LiveTV() = default;

    virtual Task<Result<bool>> hasLiveTV() = 0;
    virtual Task<Result<QList<Channel>>> fetchChannels() = 0;
    virtual Task<Result<void>> setChannelFavorite(QString channelID, bool favorite) = 0;
    virtual Task<Result<LiveStream>> openLiveStream(QString channelID) = 0;
    virtual Task<Result<void>> closeLiveStream(LiveStream stream) = 0;
    virtual Task<Result<void>> reportLiveStart(LiveStream stream) = 0;
    virtual Task<Result<void>> reportLiveProgress(LiveStream stream, bool paused) = 0;
    virtual Task<Result<void>> reportLiveStopped(LiveStream stream) = 0;
};

} // namespace zavelo
