#pragma once

#include "core/contracts/PlaybackReporter.h"

namespace zavelo
{

/// The reporter of a downloaded title played without the server: every report fails as unreachable, so the
/// session keeps its positions for a later flush. Stateless; usable from any thread.
class OfflineReporter : public PlaybackReporter
{
public:
    Task<Result<void>>
    reportStart(QString itemID, QString sourceID, Duration position, std::optional<QString> playSessionID) override;
    Task<Result<void>>
    reportProgress(QString itemID, QString sourceID, Duration position, std::optional<QString> playSessionID) override;
    Task<Result<void>>
    reportPause(QString itemID, QString sourceID, Duration position, std::optional<QString> playSessionID) override;
    Task<Result<void>>
    reportStopped(QString itemID, QString sourceID, Duration position, std::optional<QString> playSessionID) override;
    Result<QUrl> streamURL(const QString &id) override;
};

} // namespace zavelo
