// Playback reports and the URL of a source's file as it is.

#include "server/JellyfinClient.h"
#include "server/wire/PlaybackReport.h"
#include "server/wire/Ticks.h"
#include "server/wire/WireCoding.h"

namespace zavelo
{

Task<Result<void>>
JellyfinClient::reportStart(QString itemID, QString sourceID, Duration position, std::optional<QString> playSessionID)
{
    return reportPlayback(Self(this),
                          QStringLiteral("/Sessions/Playing"),
                          std::nullopt,
                          std::move(itemID),
                          std::move(sourceID),
                          position,
                          std::move(playSessionID));
}

Task<Result<void>> JellyfinClient::reportProgress(QString itemID,
                                                  QString sourceID,
                                                  Duration position,
                                                  std::optional<QString> playSessionID)
{
    return reportPlayback(Self(this),
                          QStringLiteral("/Sessions/Playing/Progress"),
                          false,
                          std::move(itemID),
                          std::move(sourceID),
                          position,
                          std::move(playSessionID));
}

Task<Result<void>>
JellyfinClient::reportPause(QString itemID, QString sourceID, Duration position, std::optional<QString> playSessionID)
{
    return reportPlayback(Self(this),
                          QStringLiteral("/Sessions/Playing/Progress"),
                          true,
                          std::move(itemID),
                          std::move(sourceID),
                          position,
                          std::move(playSessionID));
}

Task<Result<void>>
JellyfinClient::reportStopped(QString itemID, QString sourceID, Duration position, std::optional<QString> playSessionID)
{
    return reportPlayback(Self(this),
                          QStringLiteral("/Sessions/Playing/Stopped"),
                          std::nullopt,
                          std::move(itemID),
                          std::move(sourceID),
                          position,
                          std::move(playSessionID));
}

Task<Result<void>> JellyfinClient::reportPlayback(Self self,
                                                  QString path,
                                                  std::optional<bool> isPaused,
                                                  QString itemID,
                                                  QString sourceID,
                                                  Duration position,
                                                  std::optional<QString> playSessionID)
{
    Wire::PlaybackReport report;
    report.itemID = std::move(itemID);
    report.sourceID = std::move(sourceID);
    report.positionTicks = ticksFromDuration(position);
    report.isPaused = isPaused;
    // The server tells its own remux sessions apart by the play method.
    if (playSessionID)
        report.playMethod = QStringLiteral("Transcode");
    report.playSessionID = std::move(playSessionID);
    const auto request = self->makeRequest("POST", path, {}, encodeWire(report));
    co_return co_await self->sendDroppingBody(request);
}

Result<QUrl> JellyfinClient::streamURL(const QString &id)
{
    if (!m_accessToken)
        return ZaveloError::unauthorized();
    // Current servers accept the token in "ApiKey"; the older "api_key" is refused unless an administrator turns
    // legacy authorization back on.
    const auto request = makeRequest("GET",
                                     QStringLiteral("/Videos/") + pathSegment(id) + QStringLiteral("/stream"),
                                     {{QStringLiteral("static"), QStringLiteral("true")},
                                      {QStringLiteral("MediaSourceId"), id},
                                      {QStringLiteral("ApiKey"), *m_accessToken}});
    if (!request)
        return request.error();
    return request->url;
}

} // namespace zavelo
