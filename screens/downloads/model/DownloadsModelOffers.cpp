#include "screens/downloads/model/DownloadsModel.h"

namespace zavelo
{

namespace
{

UnsupportedDownload::Reason alertReason(UnsupportedDownloadReason reason)
{
    return reason == UnsupportedDownloadReason::streamOnly ? UnsupportedDownload::Reason::streamOnly
                                                           : UnsupportedDownload::Reason::cannotPlay;
}

Task<std::optional<ZaveloError>> noError()
{
    co_return std::nullopt;
}

Task<std::optional<ZaveloError>> downloading(DownloadService *service, Item item)
{
    const auto started = co_await service->download(std::move(item));
    if (started.ok())
        co_return std::nullopt;
    co_return started.error();
}

/// The session is read before and after the wait: a retry from a session that has ended since must not sign the
/// next one out.
Task<>
retrying(QPointer<DownloadsModel> model, DownloadService *service, std::function<qint64()> sessionGeneration, Item item)
{
    const qint64 session = sessionGeneration();
    const auto started = co_await service->download(std::move(item));
    if (!model || started.ok() || started.error().kind() != ZaveloError::Kind::unauthorized)
        co_return;
    if (sessionGeneration() == session)
        Q_EMIT model->unauthorized();
}

} // namespace

Task<std::optional<ZaveloError>> DownloadsModel::requestDownload(Item item, DownloadOffer offer)
{
    switch (offer.kind()) {
    case DownloadOffer::Kind::none:
        break;
    case DownloadOffer::Kind::unsupported:
        setUnsupportedAlert(UnsupportedDownload{std::move(item), alertReason(offer.reason())});
        break;
    case DownloadOffer::Kind::available:
        return downloading(&m_service, std::move(item));
    }
    return noError();
}

Task<> DownloadsModel::retry(Item item)
{
    return retrying(QPointer<DownloadsModel>(this), &m_service, m_queries.sessionGeneration, std::move(item));
}

void DownloadsModel::retryItem(const QString &itemID)
{
    if (const auto held = record(itemID))
        std::ignore = retry(held->item);
}

void DownloadsModel::dismissUnsupportedAlert()
{
    setUnsupportedAlert(std::nullopt);
}

void DownloadsModel::route(const DownloadRecord &record, PlaybackStartMode mode)
{
    if (!m_offline)
        Q_EMIT playOnlineRequested(record.id(), mode);
    else
        Q_EMIT playRequested(record, mode);
}

void DownloadsModel::playDownload(const QString &itemID)
{
    const auto held = record(itemID);
    if (held && held->state.kind == DownloadState::Kind::downloaded)
        route(*held, PlaybackStartMode::resume);
}

OfflineLaunch DownloadsModel::offlineLaunch(const QList<DownloadRecord> &records)
{
    return nothingDownloaded(records) ? OfflineLaunch::message : OfflineLaunch::downloads;
}

} // namespace zavelo
