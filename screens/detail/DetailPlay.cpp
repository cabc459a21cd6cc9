/*
 * Decides what the main button plays and handles the watched state. For a show, settlePlayTarget
 * picks an episode, reads its detail and stores target, source and source id, from which primary()
 * builds the button; other kinds use the title's own first source. The download offer and the
 * start from the beginning follow from the same playback route. toggleWatched changes the local
 * copies first, then sendWatched asks the server and on failure puts back what the toggle record
 * returns. After a wait or a signal that may destroy the model, the code checks its QPointer
 * before going on.
 */
#include "core/Playability.h"
#include "core/async/Done.h"
#include "screens/detail/DetailModel.h"
#include "screens/detail/SeasonOrder.h"
#include "screens/texts/ErrorTexts.h"
#include "screens/texts/ItemTexts.h"
#include "screens/texts/PlaybackTexts.h"

#include <algorithm>

namespace zavelo
{

namespace
{

bool isPlayableKind(ItemKind kind)
{
    return kind == ItemKind::movie || kind == ItemKind::video || kind == ItemKind::episode;
}

/// Replaces the user data of the first entry with the id; false when there is none.
bool replaceUserData(QList<Item> &items, const QString &id, const UserData &userData)
{
    // The non-const begin() detaches a shared QList, so editing a caller's copy leaves the model's
    // own list untouched.
    const auto found = std::find_if(items.begin(), items.end(), [&id](const Item &item) {
        return item.id == id;
    });
    // Data that is already equal also answers false, so callers skip a needless update.
    if (found == items.end() || found->userData == userData)
        return false;
    found->userData = userData;
    return true;
}

std::optional<Item> firstRow(const QList<Item> &rows)
{
    return rows.isEmpty() ? std::nullopt : std::optional(rows.first());
}

} // namespace

Task<> DetailModel::settlePlayTarget(QPointer<DetailModel> model,
                                     qint64 generation,
                                     std::optional<Item> nextUp,
                                     std::optional<Item> target,
                                     std::optional<SeasonResult> targetRead,
                                     bool rowsApplied,
                                     CancelToken cancel)
{
    if (!model || model->isStale(generation, cancel))
        co_return;
    std::optional<Item> candidate = nextUp;
    // rowsApplied must only be true with a successful targetRead, as its value is read unchecked.
    // The season's own row is preferred, so button and row carry the same data; if the episode is
    // not in that season, nextUp itself stays.
    if (nextUp && rowsApplied) {
        for (const auto &row : targetRead->value()) {
            if (row.id == nextUp->id) {
                candidate = row;
                break;
            }
        }
    }
    // With no next-up episode the button plays the first episode of the default season. Its rows
    // come from the target's read if that is the same season, else from the cache, else from a new
    // read. targetRead must be set whenever target is.
    if (!nextUp && target) {
        const auto first = defaultSeason(model->m_seasons);
        if (first && first->id == target->id) {
            candidate = targetRead->ok() ? firstRow(targetRead->value()) : std::nullopt;
        } else if (first && model->m_rowCache.contains(first->id)) {
            candidate = firstRow(model->m_rowCache.value(first->id));
        } else if (first) {
            const auto read = co_await readEpisodes(model->m_library, model->m_itemID, *first);
            if (!model || model->isStale(generation, cancel))
                co_return;
            if (!read.ok()) {
                model->readFailed(read.error(), cancel);
                // Reporting the failure can signal a refusal, and a slot may destroy the model, so
                // it is checked again. If it is still current, the candidate is empty and the play
                // target is cleared below.
                if (!model || model->isStale(generation, cancel))
                    co_return;
            } else {
                candidate = firstRow(read.value());
            }
        }
    }

    model->setPlayTarget(candidate);
    if (!candidate) {
        model->setPlayTargetSource(std::nullopt);
        model->setPlayTargetSourceEpisodeID(std::nullopt);
        co_return;
    }
    // A source already known for this episode keeps the button usable, so reading it again does
    // not show as a running check.
    if (model->m_playTargetSourceEpisodeID != candidate->id)
        model->setPlayCheckRunning(true);
    const auto detail = co_await model->m_library->fetchItemDetail(candidate->id);
    if (!model || model->isStale(generation, cancel))
        co_return;
    if (!detail.ok()) {
        model->readFailed(detail.error(), cancel);
        // The old source and id stay. If they belong to this candidate the button survives; if
        // they belong to another episode the ids differ and primary() gives nothing.
        co_return;
    }
    model->setPlayTargetSource(detail->sources.isEmpty() ? std::nullopt : std::optional(detail->sources.first()));
    // Written after the source: until the id matches the new target, primary() gives nothing, so a
    // new episode is never paired with the previous one's source.
    model->setPlayTargetSourceEpisodeID(candidate->id);
}

std::optional<DetailPrimary> DetailModel::primary() const
{
    if (!m_item)
        return std::nullopt;
    if (m_item->kind != ItemKind::show) {
        if (m_sources.isEmpty())
            return std::nullopt;
        const auto route = playbackRoute(m_sources.first());
        if (route.kind() == PlaybackRoute::Kind::unplayable)
            return DetailPrimary::unplayable(unplayableReasonText(*route.reason()));
        return DetailPrimary::play(resumeTitle(m_item->userData.position), *m_item, PlaybackStartMode::resume);
    }
    // All three parts have to fit: a target, a source, and an id saying that the source is the
    // target's.
    if (!m_playTarget || m_playTargetSourceEpisodeID != m_playTarget->id || !m_playTargetSource)
        return std::nullopt;
    const auto route = playbackRoute(*m_playTargetSource);
    if (route.kind() == PlaybackRoute::Kind::unplayable)
        return DetailPrimary::unplayable(unplayableReasonText(*route.reason()));
    return DetailPrimary::play(playButtonTitle(*m_playTarget), *m_playTarget, PlaybackStartMode::resume);
}

std::optional<DetailPrimary> DetailModel::fromBeginning() const
{
    if (!m_item || m_item->kind == ItemKind::show)
        return std::nullopt;
    // No position and a position of zero both mean there is nothing to restart, as the main button
    // would begin there anyway.
    if (!m_item->userData.position || *m_item->userData.position <= Duration())
        return std::nullopt;
    const auto main = primary();
    if (!main || main->kind() != DetailPrimary::Kind::play)
        return std::nullopt;
    return DetailPrimary::play(QStringLiteral("Play from Beginning"), *m_item, PlaybackStartMode::beginning);
}

DownloadOffer DetailModel::downloadOffer() const
{
    if (!m_item || !isPlayableKind(m_item->kind) || m_sources.isEmpty())
        return DownloadOffer::none();
    switch (playbackRoute(m_sources.first()).kind()) {
    case PlaybackRoute::Kind::direct:
        return DownloadOffer::available();
    case PlaybackRoute::Kind::remux:
        return DownloadOffer::unsupported(UnsupportedDownloadReason::streamOnly);
    case PlaybackRoute::Kind::unplayable:
        return DownloadOffer::unsupported(UnsupportedDownloadReason::cannotPlay);
    }
    // Each route kind above returns. A new kind needs its own case, because reaching this line is
    // undefined behaviour.
    Q_UNREACHABLE();
}

bool DetailModel::offersDownload() const
{
    return downloadOffer().kind() == DownloadOffer::Kind::available;
}

bool DetailModel::isWatchable() const
{
    return m_item && isPlayableKind(m_item->kind);
}

QString DetailModel::factsLine() const
{
    if (!m_item)
        return {};
    if (m_item->kind == ItemKind::show)
        return yearsText(*m_item).value_or(QString());
    return detailFactsLine(*m_item, m_sources.isEmpty() ? std::nullopt : std::optional(m_sources.first()));
}

Task<> DetailModel::toggleWatched()
{
    if (!isWatchable())
        return done();
    setMessage(std::nullopt);
    const QString id = m_item->id;
    const UserData old = m_item->userData;
    // The resume position is dropped either way: an episode unwatched at 20 minutes becomes
    // watched with no position, and flipping it back does not bring the 20 minutes back.
    const UserData wanted{!old.played, std::nullopt, old.unplayedCount};
    // Registered before the local change, while old is still what the page shows. The serial tells
    // this toggle from others of the same item.
    const qint64 serial = m_watchedToggles.begin(id, old);

    applyUserData(wanted, id);
    const QPointer model(this);
    Q_EMIT userDataWritten(id, wanted);
    // A slot may have destroyed the model, and m_library below would then be read from freed
    // memory.
    if (!model)
        return done();
    return sendWatched(model, m_library, id, wanted, serial);
}

Task<> DetailModel::sendWatched(QPointer<DetailModel> model,
                                std::shared_ptr<MediaLibrary> library,
                                QString itemID,
                                UserData wanted,
                                qint64 serial)
{
    const auto result = co_await library->setPlayed(itemID, wanted.played);
    if (!model)
        co_return;
    const auto restore = model->m_watchedToggles.end(itemID, serial, result.ok(), wanted);
    if (result.ok()) {
        // Copied into the coroutine, so the function and its captures outlive the model if that
        // goes away during the wait.
        const auto saved = model->m_queries.watchedSaved;
        co_await saved(itemID);
        co_return;
    }
    model->setMessage(errorMessage(result.error()));
    // Without a value to restore, the shown state stays as it is and only the message tells of the
    // failure.
    if (restore) {
        model->applyUserData(*restore, itemID);
        Q_EMIT model->userDataWritten(itemID, *restore);
        if (!model)
            co_return;
    }
    // Comes last because a refusal may destroy the model; nothing touches it afterwards.
    if (result.error().kind() == ZaveloError::Kind::unauthorized)
        model->refuse();
}

void DetailModel::applyUserData(const UserData &userData, const QString &itemID)
{
    if (m_item && m_item->id == itemID && m_item->userData != userData) {
        auto item = *m_item;
        item.userData = userData;
        setItem(item);
    }
    if (m_playTarget && m_playTarget->id == itemID && m_playTarget->userData != userData) {
        auto target = *m_playTarget;
        target.userData = userData;
        setPlayTarget(target);
    }
    auto episodes = m_episodes;
    if (replaceUserData(episodes, itemID, userData))
        setEpisodes(episodes);
    auto cache = m_rowCache;
    bool cacheChanged = false;
    // The call stands left of the || so that it runs for every season. The other way round, the
    // first hit would skip the remaining ones.
    for (auto &rows : cache)
        cacheChanged = replaceUserData(rows, itemID, userData) || cacheChanged;
    if (cacheChanged)
        setRowCache(cache);
}

} // namespace zavelo
