#include "core/async/TaskGroup.h"
#include "screens/detail/DetailModel.h"
#include "screens/detail/SeasonOrder.h"

namespace zavelo
{

namespace
{

/// The answer of one child of a show's read.
struct ShowRead {
    enum class Kind { seasons, nextUp };
    Kind kind = Kind::seasons;
    Result<QList<Item>> result = QList<Item>();
};

Task<ShowRead> seasonsChild(std::shared_ptr<MediaLibrary> library, QString seriesID)
{
    auto result = co_await library->fetchSeasons(seriesID);
    co_return ShowRead{ShowRead::Kind::seasons, std::move(result)};
}

Task<ShowRead> nextUpChild(std::shared_ptr<MediaLibrary> library, QString seriesID)
{
    auto result = co_await library->fetchNextEpisode(seriesID);
    co_return ShowRead{ShowRead::Kind::nextUp, std::move(result)};
}

bool refused(const ZaveloError &error)
{
    return error.kind() == ZaveloError::Kind::unauthorized;
}

} // namespace

Task<> DetailModel::load()
{
    return runLoad(QPointer(this));
}

Task<> DetailModel::runLoad(QPointer<DetailModel> model)
{
    const CancelToken cancel = co_await currentToken();
    const qint64 generation = ++model->m_loadGeneration;
    const qint64 token = model->m_pendingToken;

    model->resetSeasonReads();
    QHash<QString, QList<Item>> kept;
    if (model->m_shownSeason && model->m_rowCache.contains(model->m_shownSeason->id))
        kept.insert(model->m_shownSeason->id, model->m_rowCache.value(model->m_shownSeason->id));
    model->setRowCache(kept);
    model->m_staleShownID = model->m_shownSeason ? std::optional(model->m_shownSeason->id) : std::nullopt;
    if (!model->m_item) {
        model->setState(State::loading);
        model->setPlaySettled(false);
    }

    const auto library = model->m_library;
    const QString itemID = model->m_itemID;
    const auto readStamp = model->m_queries.readStamp;
    const qint64 stamp = readStamp(itemID);
    if (!model)
        co_return;

    const auto detail = co_await library->fetchItemDetail(itemID);
    if (!model)
        co_return;
    if (!detail.ok()) {
        if (model->loadFailed(generation, token, detail.error(), cancel))
            Q_EMIT model->unauthorized();
        co_return;
    }
    if (model->isStale(generation, cancel)) {
        model->abandonLoad(generation, token);
        co_return;
    }

    QList<Item> seasons;
    std::optional<Item> nextUp;
    const bool show = detail->item.kind == ItemKind::show;
    if (show) {
        const auto lists = co_await showRead(model, library, itemID, generation, cancel);
        if (!model)
            co_return;
        if (!lists.ok()) {
            if (model->loadFailed(generation, token, lists.error(), cancel))
                Q_EMIT model->unauthorized();
            co_return;
        }
        seasons = seasonsByNumber(lists->seasons);
        if (!lists->nextUp.isEmpty())
            nextUp = lists->nextUp.first();
    }
    if (model->isStale(generation, cancel)) {
        model->abandonLoad(generation, token);
        co_return;
    }

    // The season the page will settle on is asked for before the page learns of the title: the page builds itself
    // for the title as soon as it does, and the episodes are on their way meanwhile.
    std::optional<EarlyRead> early;
    std::optional<Item> target;
    if (show) {
        bool fromPending = false;
        target = model->targetSeason(seasons, model->m_pending, nextUp, fromPending);
        if (target)
            early = model->readEarly(*target);
    }
    model->applyDetail(*detail, seasons, target);
    Q_EMIT model->userDataRead(detail->item.id, detail->item.userData, stamp);
    if (!model)
        co_return;

    if (show) {
        co_await settleShow(model, generation, token, nextUp, cancel, std::move(early));
        if (!model)
            co_return;
    }
    if (generation == model->m_loadGeneration && model->m_refusedLoad != generation && !cancel.isCancelled())
        model->setPlaySettled(true);
    if (generation == model->m_loadGeneration)
        model->setPlayCheckRunning(false);
}

Task<Result<DetailModel::ShowLists>> DetailModel::showRead(QPointer<DetailModel> model,
                                                           std::shared_ptr<MediaLibrary> library,
                                                           QString seriesID,
                                                           qint64 generation,
                                                           CancelToken cancel)
{
    TaskGroup<ShowRead> group;
    group.add(seasonsChild(library, seriesID));
    group.add(nextUpChild(library, seriesID));
    ShowLists lists;
    std::optional<ZaveloError> remembered;
    for (;;) {
        const auto answer = co_await group.next();
        if (!answer)
            break;
        if (answer->result.ok()) {
            (answer->kind == ShowRead::Kind::seasons ? lists.seasons : lists.nextUp) = answer->result.value();
            continue;
        }
        const auto &error = answer->result.error();
        if (!refused(error)) {
            if (!remembered)
                remembered = error;
            continue;
        }
        remembered = error;
        if (model && generation == model->m_loadGeneration && !cancel.isCancelled())
            model->refuse();
        group.cancelAll();
    }
    if (remembered)
        co_return *remembered;
    co_return lists;
}

bool DetailModel::isStale(qint64 generation, const CancelToken &token) const
{
    return generation != m_loadGeneration || m_refusedLoad == generation || token.isCancelled();
}

void DetailModel::abandonLoad(qint64 generation, qint64 token)
{
    clearPending(generation, token);
    if (generation == m_loadGeneration)
        setPlayCheckRunning(false);
}

void DetailModel::clearPending(qint64 generation, qint64 token)
{
    if (generation == m_loadGeneration && m_pendingToken == token)
        m_pending.reset();
}

void DetailModel::applyDetail(const ItemDetail &detail, const QList<Item> &seasons, const std::optional<Item> &target)
{
    setItem(detail.item);
    setSources(detail.sources);
    setPeople(detail.people);
    setSeasons(seasons);
    pruneToSeasons();
    // The season the show settles on is chosen before the title counts as loaded: a page built for the title
    // then lays out the season pager it will keep, rather than a lone season's area that the choice, a moment
    // later, throws away.
    if (target) {
        setFocusRequest(std::nullopt);
        setSelectedSeasonItem(*target);
    }
    setState(State::loaded);
    setReloadFailed(false);
}

bool DetailModel::loadFailed(qint64 generation, qint64 token, const ZaveloError &error, const CancelToken &cancel)
{
    if (generation != m_loadGeneration)
        return false;
    clearPending(generation, token);
    if (cancel.isCancelled()) {
        setPlayCheckRunning(false);
        return false;
    }
    const bool alreadyRefused = m_refusedLoad == generation;
    const bool report = refused(error) && beginRefusal();
    if (!alreadyRefused) {
        if (!m_item) {
            setState(State::unreachable);
        } else {
            setReloadFailed(true);
            markSelectedSeasonFailed();
        }
    }
    setPlayCheckRunning(false);
    return report;
}

bool DetailModel::beginRefusal()
{
    if (m_refusedLoad == m_loadGeneration)
        return false;
    m_refusedLoad = m_loadGeneration;
    resetSeasonReads();
    return true;
}

void DetailModel::refuse()
{
    if (beginRefusal())
        Q_EMIT unauthorized();
}

void DetailModel::resetSeasonReads()
{
    ++m_cacheEpoch;
    m_lastWrittenSeq.clear();
    const auto running = std::exchange(m_requests, {});
    m_neighbourIDs.clear();
    m_prefetchQueue.clear();
    // A cancelled read may end inside cancel(): the raised epoch keeps it from writing, and one that has ended
    // needs no keeping.
    for (const auto &request : running) {
        request.task.cancel();
        if (!request.task.isFinished())
            m_retired.insert(request.key, request.task);
    }
}

} // namespace zavelo
