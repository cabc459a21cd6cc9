/*
 * Picks the season a show's page displays, reads its episodes, and keeps the rows of that season
 * and its neighbours in a cache. A page load goes through settleShow and applyTargetRows; a user's
 * pick goes through selectSeason, which shows cached rows at once or waits for a read that
 * finishRead writes to the cache. Three counters sort out overlapping reads: m_seasonGeneration
 * tells whether a newer pick was made, m_cacheEpoch whether a read still belongs to the present
 * cache, and m_readSeq which read started later. Season reads made through request end in
 * pumpPrefetch unless they are outdated or unauthorized.
 */
#include "core/async/Done.h"
#include "screens/detail/DetailModel.h"
#include "screens/detail/SeasonOrder.h"

#include <algorithm>

namespace zavelo
{

namespace
{

qsizetype indexOfID(const QList<Item> &items, const QString &id)
{
    const auto found = std::find_if(items.begin(), items.end(), [&id](const Item &item) {
        return item.id == id;
    });
    return found == items.end() ? -1 : found - items.begin();
}

bool sameID(const std::optional<Item> &item, const QString &id)
{
    return item && item->id == id;
}

// A season this long takes the server and the page a while to read whole: its first episodes, a few screens of
// rows, are asked for first and shown while the whole season is read.
constexpr qint64 longSeason = 120;
constexpr qint64 seasonHeadLength = 40;

} // namespace

// Asks by season number when the season has one and by its identifier otherwise. The arguments are
// taken by value because the coroutine keeps using them after the caller has moved on; without a
// limit the request is for the whole season.
Task<DetailModel::SeasonResult> DetailModel::readEpisodes(std::shared_ptr<MediaLibrary> library,
                                                          QString seriesID,
                                                          Item season,
                                                          std::optional<qint64> limit)
{
    if (season.seasonNumber)
        co_return co_await library->fetchEpisodesBySeasonNumber(seriesID, *season.seasonNumber, limit);
    co_return co_await library->fetchSeasonEpisodes(seriesID, season.id, limit);
}

// The season is only a guess at what settleShow will target, so its identifier travels with the
// task for comparison. With a childCount of 200 and no cached rows, the first 40 episodes are
// requested; a count of 120 or an unknown count, taken as 0, leads to a whole read.
DetailModel::EarlyRead DetailModel::readEarly(const Item &season) const
{
    // A season whose rows the page still shows from the last load needs no head.
    if (season.childCount.value_or(0) > longSeason && !m_rowCache.contains(season.id))
        return EarlyRead{season.id, true, readEpisodes(m_library, m_itemID, season, seasonHeadLength)};
    return EarlyRead{season.id, false, readEpisodes(m_library, m_itemID, season)};
}

// The head is kept apart from m_rowCache, since a cache entry counts as a complete season and
// would keep later picks and prefetches from reading the rest. The cache signal still fires,
// because page also serves the head.
void DetailModel::showSeasonHead(qint64 generation, const Item &season, const QList<Item> &rows)
{
    m_seasonHead = SeasonHead{generation, season.id, rows};
    Q_EMIT rowCacheChanged();
}

// Removes the head only for the load that stored it, so an older load cannot take away a newer
// one's rows. No signal is sent here: the caller must see to it that the pages hear of the change
// when this returns true.
bool DetailModel::takeSeasonHead(qint64 generation)
{
    if (!m_seasonHead || m_seasonHead->generation != generation)
        return false;
    m_seasonHead.reset();
    return true;
}

std::optional<Item> DetailModel::seasonWithID(const QString &id) const
{
    const auto index = indexOfID(m_seasons, id);
    return index < 0 ? std::nullopt : std::optional(m_seasons[index]);
}

// Tries the pending request first, by identifier and then by number, then the season already
// selected, then the one next up belongs to, and last the default. If a pending identifier is no
// longer listed but its number is 3, the first season numbered 3 is taken. fromPending becomes
// true only for a match with the request, which later decides whether the page is told to focus.
std::optional<Item> DetailModel::targetSeason(const QList<Item> &seasons,
                                              const std::optional<DetailPendingSelection> &pending,
                                              const std::optional<Item> &nextUp,
                                              bool &fromPending) const
{
    const auto withID = [&seasons](const QString &id) -> std::optional<Item> {
        const auto index = indexOfID(seasons, id);
        return index < 0 ? std::nullopt : std::optional(seasons[index]);
    };
    fromPending = false;
    if (pending) {
        std::optional<Item> found;
        if (pending->seasonID)
            found = withID(*pending->seasonID);
        // The number must be present before comparing, as two empty optionals are equal and a
        // season without a number would match.
        if (!found && pending->seasonNumber) {
            for (const auto &season : seasons) {
                if (season.seasonNumber == pending->seasonNumber) {
                    found = season;
                    break;
                }
            }
        }
        if (found) {
            fromPending = true;
            return found;
        }
    }
    if (m_selectedSeasonItem) {
        if (const auto kept = withID(m_selectedSeasonItem->id))
            return kept;
    }
    if (nextUp && nextUp->seasonNumber) {
        for (const auto &season : seasons) {
            if (season.seasonNumber == nextUp->seasonNumber)
                return season;
        }
    }
    return defaultSeason(seasons);
}

// Selects the target season, obtains its rows from the early read or a new one, applies them if
// they are still wanted, and then hands the outcome to settlePlayTarget. The model can be
// destroyed during any wait, so the pointer is tested again before it is used.
Task<> DetailModel::settleShow(QPointer<DetailModel> model,
                               qint64 generation,
                               qint64 token,
                               std::optional<Item> nextUp,
                               CancelToken cancel,
                               std::optional<EarlyRead> early)
{
    // Copied now because the request is cleared before applyTargetRows needs it.
    const auto pending = model->m_pending;
    model->setFocusRequest(std::nullopt);
    bool fromPending = false;
    const auto target = model->targetSeason(model->m_seasons, pending, nextUp, fromPending);
    if (!target) {
        co_await settlePlayTarget(model, generation, nextUp, std::nullopt, std::nullopt, false, cancel);
        co_return;
    }

    model->setSelectedSeasonItem(*target);
    // Raising the generation makes an unfinished pick give up its result; a pick made during the
    // waits below raises it again, and the comparisons further down notice that.
    const qint64 seasonGeneration = ++model->m_seasonGeneration;
    const qint64 sequence = ++model->m_readSeq;
    // The read started early stands for this one when the page has not turned to another season meanwhile.
    SeasonResult read = ZaveloError::unreachable();
    const bool earlyFits = early && early->seasonID == target->id;
    if (earlyFits)
        read = co_await early->task;
    if (!model)
        co_return;
    // The whole season is asked for once its head is in, so that a server answering in turn does not make the head
    // wait for it. A head shorter than asked for is the whole season, and a failed one the season's failure.
    const bool headOnly = earlyFits && early->head && read.ok() && read.value().size() >= seasonHeadLength;
    if (headOnly && !model->isStale(generation, cancel)) {
        // After another pick the head is not shown, but the whole season is still read, because
        // settlePlayTarget receives the result.
        if (seasonGeneration == model->m_seasonGeneration)
            model->showSeasonHead(generation, *target, read.value());
        read = co_await readEpisodes(model->m_library, model->m_itemID, *target);
    } else if (!earlyFits) {
        read = co_await readEpisodes(model->m_library, model->m_itemID, *target);
    }
    if (!model)
        co_return;
    // The whole season stands for its head from here on; a page it leaves without rows is told below.
    const bool headShown = model->takeSeasonHead(generation);
    if (model->isStale(generation, cancel)) {
        if (headShown)
            Q_EMIT model->rowCacheChanged();
        model->clearPending(generation, token);
        co_return;
    }
    model->clearPending(generation, token);
    // With two or more seasons and none shown, a failure is marked on the season itself; otherwise
    // it is reported as a failed reload and the rows on screen stay.
    const bool nothingShownYet = model->m_seasons.size() >= 2 && !model->m_shownSeason;
    bool rowsApplied = false;
    if (!read.ok()) {
        if (read.error().kind() == ZaveloError::Kind::unauthorized) {
            model->refuse();
            if (!model)
                co_return;
        } else if (seasonGeneration == model->m_seasonGeneration && !nothingShownYet) {
            model->readFailed(read.error(), cancel);
            if (!model)
                co_return;
        }
        // Only the latest selection may be changed. When earlier rows remain or the load was
        // cancelled, the selection goes back to the shown season, so that the page does not stay
        // in its switching state.
        if (seasonGeneration == model->m_seasonGeneration) {
            if (nothingShownYet && !cancel.isCancelled())
                model->setFailedSeasonID(target->id);
            else
                model->setSelectedSeasonItem(model->m_shownSeason);
        }
    } else if (sameID(model->m_selectedSeasonItem, target->id)
               && (seasonGeneration == model->m_seasonGeneration
                   || model->m_lastWrittenSeq.value(target->id, sequence) <= sequence)) {
        // Rows are also accepted after the generation moved on, if the user has come back to the
        // target and no read that started later has written its rows.
        model->applyTargetRows(*target, read.value(), seasonGeneration, sequence, pending, fromPending);
        rowsApplied = true;
    }
    if (headShown && !rowsApplied)
        Q_EMIT model->rowCacheChanged();
    co_await settlePlayTarget(model, generation, nextUp, target, read, rowsApplied, cancel);
}

// Makes the rows the shown season and records which read they came from. The caller must have
// checked that the target is still selected.
void DetailModel::applyTargetRows(const Item &target,
                                  const QList<Item> &rows,
                                  qint64 seasonGeneration,
                                  qint64 sequence,
                                  const std::optional<DetailPendingSelection> &pending,
                                  bool fromPending)
{
    const bool current = seasonGeneration == m_seasonGeneration;
    setEpisodes(rows);
    setShownSeason(target);
    // A load that is still current starts a new cache holding just the target, which drops the
    // other seasons' rows from before the load. If picks were made meanwhile, the cache is kept,
    // as it may hold rows read for them.
    auto cache = current ? QHash<QString, QList<Item>>() : m_rowCache;
    cache.insert(target.id, rows);
    setRowCache(cache);
    m_lastWrittenSeq.insert(target.id, sequence);
    m_staleShownID.reset();
    setFailedSeasonID(std::nullopt);
    // Has to follow the cache change, because seasons found in the cache are not prefetched.
    prefetchNeighbours(target);
    if (current && fromPending) {
        // fromPending implies that pending has a value. An episode missing from the rows falls
        // back to focusing its season.
        const auto episodeID = pending->episodeID;
        if (episodeID && indexOfID(rows, *episodeID) >= 0)
            setFocusRequest(DetailFocusRequest(DetailFocusRequest::Kind::episode, *episodeID));
        else
            setFocusRequest(DetailFocusRequest(DetailFocusRequest::Kind::season, target.id));
    }
}

void DetailModel::readFailed(const ZaveloError &error, const CancelToken &cancel)
{
    if (cancel.isCancelled())
        return;
    setReloadFailed(true);
    if (error.kind() == ZaveloError::Kind::unauthorized)
        refuse();
}

// Drops selection, shown rows, cache entries and failure mark of seasons that are no longer in
// m_seasons.
void DetailModel::pruneToSeasons()
{
    QSet<QString> ids;
    for (const auto &season : m_seasons)
        ids.insert(season.id);
    if (m_selectedSeasonItem && !ids.contains(m_selectedSeasonItem->id)) {
        setSelectedSeasonItem(std::nullopt);
        // A read still running for the removed selection must not show its rows or mark a failure
        // when it ends.
        ++m_seasonGeneration;
    }
    if (m_shownSeason && !ids.contains(m_shownSeason->id)) {
        setShownSeason(std::nullopt);
        setEpisodes({});
    }
    auto cache = m_rowCache;
    cache.removeIf([&ids](QHash<QString, QList<Item>>::iterator entry) {
        return !ids.contains(entry.key());
    });
    setRowCache(cache);
    if (m_failedSeasonID && !ids.contains(*m_failedSeasonID))
        setFailedSeasonID(std::nullopt);
}

// Picking the selected season again, or one not in the list, does nothing. Any other pick raises
// the generation first, so that a slower answer to an earlier pick cannot replace this one on the
// page.
Task<> DetailModel::selectSeason(const Item &season, bool swiped)
{
    if (sameID(m_selectedSeasonItem, season.id))
        return done();
    if (!seasonWithID(season.id))
        return done();
    const qint64 generation = ++m_seasonGeneration;
    setSelectedSeasonItem(season);
    setFailedSeasonID(std::nullopt);
    if (swiped) {
        if (m_swipedSeasonID != season.id) {
            m_swipedSeasonID = season.id;
            Q_EMIT swipedSeasonIDChanged();
        }
        ++m_seasonRowRevealCount;
        Q_EMIT seasonRowRevealCountChanged();
    }
    // Rows marked stale are not shown from the cache; the season is read again.
    if (m_rowCache.contains(season.id) && m_staleShownID != season.id) {
        showRows(season, m_rowCache.value(season.id));
        return done();
    }
    return readSelectedSeason(QPointer(this), season, generation);
}

Task<> DetailModel::readSelectedSeason(QPointer<DetailModel> model, Item season, qint64 generation)
{
    const CancelToken cancel = co_await currentToken();
    // The season is about to be read for the pick, so its place in the prefetch queue is given up.
    model->m_prefetchQueue.removeIf([&season](const Item &queued) {
        return queued.id == season.id;
    });
    const qint64 epoch = model->m_cacheEpoch;
    const auto running = model->request(season, false);
    // Joined, not linked: the read may be a prefetch that others wait for too.
    const auto result = co_await running.task.join();
    if (!model)
        co_return;
    // Either another season was picked or the cache this read was meant for has been replaced;
    // both leave the page to newer work.
    if (generation != model->m_seasonGeneration || epoch != model->m_cacheEpoch)
        co_return;
    if (result.ok()) {
        // finishRead runs before the task completes, so accepted rows are already in the cache
        // here. An answer that was not stored and has no cached rows to stand in for it counts as
        // a failure.
        if (model->m_rowCache.contains(season.id))
            model->showRows(season, model->m_rowCache.value(season.id));
        else
            model->setFailedSeasonID(season.id);
    } else if (cancel.isCancelled()) {
        model->setSelectedSeasonItem(model->m_shownSeason);
    } else {
        model->setFailedSeasonID(season.id);
    }
}

// Lets a pick and a prefetch of one season share a single read. The sequence number is given out
// at the start, so reads are ranked by when they were begun and not by when they answer.
DetailModel::Request DetailModel::request(const Item &season, bool prefetch)
{
    const auto running = m_requests.constFind(season.id);
    if (running != m_requests.cend())
        return *running;
    const qint64 key = ++m_nextRequestKey;
    const qint64 sequence = ++m_readSeq;
    const Request started{key, seasonRead(QPointer(this), m_library, m_itemID, season, m_cacheEpoch, sequence, key)};
    // An answer that came at once has already been written; only reads in flight are registered.
    if (!started.task.isFinished()) {
        m_requests.insert(season.id, started);
        if (prefetch)
            m_neighbourIDs.insert(season.id);
    }
    return started;
}

Task<DetailModel::SeasonResult> DetailModel::seasonRead(QPointer<DetailModel> model,
                                                        std::shared_ptr<MediaLibrary> library,
                                                        QString seriesID,
                                                        Item season,
                                                        qint64 epoch,
                                                        qint64 sequence,
                                                        qint64 key)
{
    if (!model)
        co_return ZaveloError::unreachable();
    auto result = co_await readEpisodes(library, seriesID, season);
    if (model)
        model->finishRead(season, result, epoch, sequence);
    if (model)
        model->m_retired.remove(key);
    co_return result;
}

// Stores an answer and frees its place for the next prefetch. An outdated epoch returns before
// touching m_requests, where the same identifier may by now belong to a newer read.
void DetailModel::finishRead(const Item &season, const SeasonResult &result, qint64 epoch, qint64 sequence)
{
    if (epoch != m_cacheEpoch)
        return;
    m_requests.remove(season.id);
    m_neighbourIDs.remove(season.id);
    if (!result.ok()) {
        if (result.error().kind() == ZaveloError::Kind::unauthorized) {
            // An unauthorized answer ends prefetching here, while other failures go on to the next
            // queued season.
            if (sameID(m_selectedSeasonItem, season.id))
                setFailedSeasonID(season.id);
            refuse();
            return;
        }
        pumpPrefetch();
        return;
    }
    // If read 7 has already written this season, a late answer from read 5 is discarded. With
    // nothing written yet, the default equals this read's own number and the test passes.
    if (seasonWithID(season.id) && m_lastWrittenSeq.value(season.id, sequence) <= sequence) {
        m_rowCache.insert(season.id, result.value());
        Q_EMIT rowCacheChanged();
        m_lastWrittenSeq.insert(season.id, sequence);
        if (m_staleShownID == season.id)
            m_staleShownID.reset();
    }
    pumpPrefetch();
}

void DetailModel::showRows(const Item &season, const QList<Item> &rows)
{
    // Written again even when equal: the pages observe the cache to learn of a pick.
    m_rowCache.insert(season.id, rows);
    Q_EMIT rowCacheChanged();
    setEpisodes(rows);
    setShownSeason(season);
    setFailedSeasonID(std::nullopt);
    ++m_pickGeneration;
    Q_EMIT pickGenerationChanged();
    prefetchNeighbours(season);
}

// Queues the next season before the previous one: at season 2 of 1, 2, 3 the order is 3, then 1.
// The old queue is replaced, but reads already running continue.
void DetailModel::prefetchNeighbours(const Item &season)
{
    const auto order = seasonsInDisplayOrder(m_seasons);
    const auto index = indexOfID(order, season.id);
    QList<Item> candidates;
    if (index >= 0 && index + 1 < order.size())
        candidates.append(order[index + 1]);
    if (index > 0)
        candidates.append(order[index - 1]);
    m_prefetchQueue = candidates;
    pumpPrefetch();
}

// Keeps at most two neighbour reads in flight. Each season leaves the queue before its read
// starts, because a read that finishes at once calls this method again through finishRead.
void DetailModel::pumpPrefetch()
{
    while (m_neighbourIDs.size() < 2 && !m_prefetchQueue.isEmpty()) {
        const auto season = m_prefetchQueue.takeFirst();
        if (!m_rowCache.contains(season.id) && !m_requests.contains(season.id)
            && !sameID(m_selectedSeasonItem, season.id))
            std::ignore = request(season, true);
    }
}

// Acts only when the selected season is the failed one. If no season has been shown yet, the whole
// page is loaded again; otherwise just the season is read.
Task<> DetailModel::retrySeason()
{
    if (!m_selectedSeasonItem || m_failedSeasonID != m_selectedSeasonItem->id)
        return done();
    setFailedSeasonID(std::nullopt);
    if (!m_shownSeason)
        return load();
    const qint64 generation = ++m_seasonGeneration;
    return readSelectedSeason(QPointer(this), *m_selectedSeasonItem, generation);
}

// Turns an endless loading state into a failure for a selected season that has neither rows nor a
// running read. An existing failure mark is left alone.
void DetailModel::markSelectedSeasonFailed()
{
    if (m_seasons.size() >= 2 && m_selectedSeasonItem && !m_rowCache.contains(m_selectedSeasonItem->id)
        && !m_requests.contains(m_selectedSeasonItem->id) && !m_failedSeasonID)
        setFailedSeasonID(m_selectedSeasonItem->id);
}

SeasonPageContent DetailModel::page(const Item &season) const
{
    // A selected season that is not shown yet gets its head, a failure or the loading state, even
    // if the cache has rows for it, since those may be stale. For the others, cached rows come
    // before a failure.
    if (sameID(m_selectedSeasonItem, season.id) && isSwitchingSeason()) {
        if (m_seasonHead && m_seasonHead->seasonID == season.id)
            return SeasonPageContent::withRows(m_seasonHead->rows);
        return m_failedSeasonID == season.id ? SeasonPageContent::failed() : SeasonPageContent::loading();
    }
    const auto cached = m_rowCache.constFind(season.id);
    if (cached != m_rowCache.cend())
        return SeasonPageContent::withRows(*cached);
    return m_failedSeasonID == season.id ? SeasonPageContent::failed() : SeasonPageContent::loading();
}

bool DetailModel::isSwitchingSeason() const
{
    if (m_shownSeason.has_value() != m_selectedSeasonItem.has_value())
        return true;
    // Both are set or both empty at this point, so testing one is enough before reading the other.
    return m_shownSeason && m_shownSeason->id != m_selectedSeasonItem->id;
}

SeasonSteps DetailModel::seasonSteps()
{
    SeasonSteps steps;
    if (!m_selectedSeasonItem)
        return steps;
    const auto order = seasonsInDisplayOrder(m_seasons);
    const auto index = indexOfID(order, m_selectedSeasonItem->id);
    if (index < 0)
        return steps;
    // The steps may be called after the model is gone, hence the guarded pointer. At either end of
    // the display order the matching step stays unset.
    const auto stepTo = [model = QPointer(this)](Item season) {
        return [model, season] {
            if (model)
                std::ignore = model->selectSeason(season, false);
        };
    };
    if (index + 1 < order.size())
        steps.next = stepTo(order[index + 1]);
    if (index > 0)
        steps.previous = stepTo(order[index - 1]);
    return steps;
}

} // namespace zavelo
