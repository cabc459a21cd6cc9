#include "screens/downloads/model/DownloadsModel.h"

#include "screens/downloads/DownloadProgress.h"

#include <QSet>

#include <algorithm>

namespace zavelo
{

namespace
{

Task<std::optional<SeasonStartFailure>> nothingFailed()
{
    co_return std::nullopt;
}

} // namespace

void DownloadsModel::removeStartMark(const QString &itemID)
{
    auto starts = m_seasonStarts;
    starts.remove(itemID);
    setSeasonStarts(std::move(starts));
}

SeasonDownloadSummary DownloadsModel::seasonDownloadState(const QList<Item> &episodes) const
{
    const auto pending = m_seasonStarts.keys();
    return seasonDownloadSummary(episodes,
                                 m_records,
                                 QSet<QString>(pending.begin(), pending.end()),
                                 DownloadProgress::waitingForNetwork.toString());
}

Task<std::optional<SeasonStartFailure>> DownloadsModel::startDownloads(QList<Item> episodes)
{
    if (episodes.isEmpty())
        return nothingFailed();
    return starting(QPointer<DownloadsModel>(this), &m_service, std::move(episodes));
}

/// Each batch marks its episodes under its own token, and reports and clears only what still carries it: a later
/// start of the same episodes owns them from then on.
Task<std::optional<SeasonStartFailure>>
DownloadsModel::starting(QPointer<DownloadsModel> model, DownloadService *service, QList<Item> episodes)
{
    const QUuid token = QUuid::createUuid();
    for (const Item &episode : episodes) {
        auto starts = model->m_seasonStarts;
        starts.insert(episode.id, SeasonStart{token, episode.seriesID, episode.seasonNumber});
        model->setSeasonStarts(std::move(starts));
    }
    const auto failures = co_await service->downloadItems(episodes);
    if (!model)
        co_return std::nullopt;

    const auto ownsMark = [&model, &token](const QString &itemID) {
        const auto mark = model->m_seasonStarts.constFind(itemID);
        return mark != model->m_seasonStarts.constEnd() && mark->token == token;
    };
    QList<DownloadStartFailure> own;
    for (const DownloadStartFailure &failure : failures) {
        if (ownsMark(failure.item.id))
            own.append(failure);
    }
    for (const Item &episode : episodes) {
        if (ownsMark(episode.id))
            model->removeStartMark(episode.id);
    }
    model->setRecords(service->records());

    if (own.isEmpty())
        co_return std::nullopt;
    // A copy the player cannot take is refused the same way however often it is asked for: such episodes are told
    // of, but only the others are offered again, and their error is the one a person can act on.
    const auto refused = [](const DownloadStartFailure &failure) {
        return failure.error.kind() == ZaveloError::Kind::unplayable;
    };
    const auto retryable = std::find_if_not(own.cbegin(), own.cend(), refused);
    SeasonStartFailure result{retryable == own.cend() ? own.first().error : retryable->error, {}};
    for (const DownloadStartFailure &failure : own) {
        if (refused(failure))
            continue;
        if (failure.error.kind() == ZaveloError::Kind::unauthorized)
            result.error = failure.error;
        result.items.append(failure.item);
    }
    co_return result;
}

Task<> DownloadsModel::cancelEpisodeDownloads(QList<Item> episodes)
{
    const auto summary = seasonDownloadState(episodes);
    const auto unfinished = unfinishedDownloadIDs(episodes, summary.states);
    for (const QString &itemID : unfinished)
        removeStartMark(itemID);
    // A download that finished since the control was drawn stays.
    QList<QString> kept;
    for (const QString &itemID : unfinished) {
        const auto state = m_service.state(itemID);
        if (!state || state->kind != DownloadState::Kind::downloaded)
            kept.append(itemID);
    }
    return removing(QPointer<DownloadsModel>(this), &m_service, kept);
}

Task<> DownloadsModel::removeEpisodeDownloads(QList<Item> episodes)
{
    const auto summary = seasonDownloadState(episodes);
    const auto held = episodesWithDownloads(episodes, summary.states);
    for (const QString &itemID : held)
        removeStartMark(itemID);
    return removing(QPointer<DownloadsModel>(this), &m_service, held);
}

Task<std::optional<SeasonStartFailure>> DownloadsModel::downloadMissingEpisodes(QList<Item> episodes)
{
    QList<Item> missing;
    for (const Item &episode : episodes) {
        if (m_seasonStarts.contains(episode.id))
            continue;
        const auto state = m_service.state(episode.id);
        if (!state || state->kind == DownloadState::Kind::failed)
            missing.append(episode);
    }
    return startDownloads(std::move(missing));
}

Task<> DownloadsModel::removing(QPointer<DownloadsModel> model, DownloadService *service, QList<QString> itemIDs)
{
    co_await service->removeItems(std::move(itemIDs));
    if (model)
        model->setRecords(service->records());
}

} // namespace zavelo
