#include "playback/session/MediaLocator.h"

namespace zavelo
{

namespace
{

Task<Result<QUrl>> streamOf(std::shared_ptr<PlaybackReporter> reporter, QString sourceID)
{
    // The reporter builds the URL without asking the server.
    const auto url = reporter->streamURL(sourceID);
    co_return url;
}

MediaLocator::Remote streamsOf(std::shared_ptr<PlaybackReporter> reporter)
{
    return [reporter = std::move(reporter)](QString sourceID) {
        return streamOf(reporter, std::move(sourceID));
    };
}

Task<Result<QUrl>> unreachableStream(QString)
{
    co_return ZaveloError::unreachable();
}

std::optional<QUrl> noFile(const QString &)
{
    return std::nullopt;
}

} // namespace

MediaLocator
MediaLocator::online(Local local, std::shared_ptr<PlaybackReporter> reporter, std::shared_ptr<RemuxService> remux)
{
    return MediaLocator{std::move(local), streamsOf(std::move(reporter)), std::move(remux), false};
}

MediaLocator MediaLocator::offlineOnly(Local local)
{
    return MediaLocator{std::move(local), unreachableStream, nullptr, true};
}

MediaLocator MediaLocator::streamsOnly(std::shared_ptr<PlaybackReporter> reporter)
{
    return MediaLocator{noFile, streamsOf(std::move(reporter)), nullptr, false};
}

} // namespace zavelo
