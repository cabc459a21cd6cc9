#pragma once

#include "core/Duration.h"
#include "core/Result.h"
#include "core/async/Task.h"

#include <QUrl>
#include <optional>

namespace zavelo
{

/// Tells the server where playback stands.
class PlaybackReporter
{
public:
    virtual ~PlaybackReporter() = default;

    virtual Task<Result<void>>
    reportStart(QString itemID, QString sourceID, Duration position, std::optional<QString> playSessionID) = 0;
    virtual Task<Result<void>>
    reportProgress(QString itemID, QString sourceID, Duration position, std::optional<QString> playSessionID) = 0;
    virtual Task<Result<void>>
    reportPause(QString itemID, QString sourceID, Duration position, std::optional<QString> playSessionID) = 0;
    virtual Task<Result<void>>
    reportStopped(QString itemID, QString sourceID, Duration position, std::optional<QString> playSessionID) = 0;
    /// The direct stream of the item whose id is also its media source id. The URL carries the access token.
    virtual Result<QUrl> streamURL(const QString &id) = 0;

    /// A stop report for a position no session holds any more: the flush of unconfirmed positions uses it.
    Task<Result<void>> reportStoppedOutsideSession(QString itemID, QString sourceID, Duration position)
    {
        return reportStopped(std::move(itemID), std::move(sourceID), position, std::nullopt);
    }
};

} // namespace zavelo
