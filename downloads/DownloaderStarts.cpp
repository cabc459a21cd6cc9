/*
 * Starts downloads, singly or in a batch: a plan is fetched, then enqueue makes the folder and the
 * record, asks for pictures and runs the pump. Each start puts a token into m_starting under its
 * item, and after an await it goes on only if that token is still there. A removal takes the token
 * away, which is how it stops a start without holding its task. Batches fetch up to four plans at
 * once but enqueue them one by one in the order given.
 */
#include "core/async/TaskGroup.h"
#include "downloads/Downloader.h"
#include "downloads/SafeIdentifier.h"

namespace zavelo
{

namespace
{

constexpr qsizetype plansAtOnce = 4;

} // namespace

bool Downloader::needsStart(const Item &item) const
{
    if (m_starting.contains(item.id))
        return false;
    const auto *found = record(item.id);
    // A failed record may be started again; enqueue replaces it.
    return !found || found->state == DownloadState::failed();
}

void Downloader::endStart(const QString &itemID, const QUuid &token)
{
    // Only the start that owns the entry may clear it, as a newer start of the same item may have
    // put in its own token.
    if (m_starting.value(itemID) == token)
        m_starting.remove(itemID);
}

Task<Result<void>> Downloader::download(Item item)
{
    return startDownload(this, std::move(item));
}

Task<Result<void>> Downloader::startDownload(QPointer<Downloader> self, Item item)
{
    const auto cancel = co_await currentToken();
    if (!isSafeIdentifier(item.id))
        co_return ZaveloError::unreachable();
    const auto *existing = self->record(item.id);
    if (existing && existing->state != DownloadState::failed())
        co_return Result<void>();
    // A second request during a start reports success at once and leaves the outcome to the first
    // caller.
    if (self->m_starting.contains(item.id))
        co_return Result<void>();
    const auto token = QUuid::createUuid();
    self->m_starting.insert(item.id, token);
    const auto current = [&] {
        return self && self->m_starting.value(item.id) == token && !cancel.isCancelled();
    };
    auto &planner = self->m_planner;
    const auto planned = co_await planner.plan(item);
    // Taken before endStart, which removes the token this check looks for.
    const bool wasCurrent = current();
    if (!self)
        co_return Result<void>();
    if (!planned) {
        self->endStart(item.id, token);
        // A planning error is reported only to a start that still counts; one that was cancelled
        // or overtaken by a removal returns success.
        co_return wasCurrent ? Result<void>(planned.error()) : Result<void>();
    }
    if (!wasCurrent) {
        self->endStart(item.id, token);
        co_return Result<void>();
    }
    const auto enqueued = co_await enqueue(self, planned.value(), token);
    const bool stillCurrent = current();
    if (!self)
        co_return Result<void>();
    self->endStart(item.id, token);
    if (!enqueued && stillCurrent)
        co_return enqueued;
    co_return Result<void>();
}

// Errors are returned only before the record is appended. From then on the result is success, and
// later trouble shows in the record's state.
Task<Result<void>> Downloader::enqueue(QPointer<Downloader> self, DownloadPlan plan, QUuid token)
{
    const auto cancel = co_await currentToken();
    const auto itemID = plan.item.id;
    const auto current = [&] {
        return self && self->m_starting.value(itemID) == token && !cancel.isCancelled();
    };
    if (!current())
        co_return Result<void>();
    // Server identifiers become folder and file names: refuse the whole title before anything touches the disk.
    if (!hasSafeIdentifiers(plan))
        co_return ZaveloError::unreachable();
    if (const auto pending = self->m_removals.find(itemID); pending != self->m_removals.end()) {
        // Copied, because the removal erases its own entry before it ends.
        const auto removal = pending->task;
        co_await removal.join();
        if (!current())
            co_return Result<void>();
    }
    // Must follow the wait above: the removal skips the folder of an item that is no longer in
    // m_removed. From here on the item's events count again.
    self->m_removed.remove(itemID);
    if (self->record(itemID)) {
        auto &transport = self->m_transport;
        const QList<QString> cancelled{itemID};
        co_await transport.cancel(cancelled);
        if (!self)
            co_return Result<void>();
        // The cancelled picture requests are forgotten, as are the earlier tries, so the new
        // record can ask for each picture afresh.
        for (auto it = self->m_picturesInFlight.begin(); it != self->m_picturesInFlight.end();)
            it = it.value() == itemID ? self->m_picturesInFlight.erase(it) : std::next(it);
        for (auto &items : self->m_picturesTried)
            items.remove(itemID);
        if (!current()) {
            // The cancel may have stopped a picture that other records need, so they get a chance
            // to ask before this start gives up.
            co_await requestMissingPictures(self);
            co_return Result<void>();
        }
        if (self->record(itemID)) {
            QList<DownloadRecord> replaced;
            self->m_stored.removeIf([&](const DownloadRecord &record) {
                if (record.item.id != itemID)
                    return false;
                replaced.append(record);
                return true;
            });
            // The pictures must move out before the folder is deleted below.
            for (const auto &record : replaced)
                self->handOverPictures(record);
            self->m_index.removeItemFolder(itemID);
            self->forgetTransferSessions(itemID);
        }
    }
    auto record = makeRecord(plan);
    // The folder comes before the record, so a refusal by the disk leaves no record behind.
    const auto folder = self->m_index.createItemFolder(itemID);
    if (!folder) {
        // The disk refused: the start fails and writes no record; the cause stays on the service for the screens,
        // so it does not pass for an unreachable server.
        self->setStorageProblem(folder.error());
        co_return ZaveloError::unreachable();
    }
    self->setStorageProblem(std::nullopt);
    self->m_stored.append(record);
    self->save();
    self->notifyChanged();
    QSet<QString> seen;
    for (const auto &picture : plan.pictures) {
        const auto key = artworkKey(picture.ownerID, picture.kind);
        if (seen.contains(key))
            continue;
        seen.insert(key);
        // Another record may already hold or be fetching a shared picture, such as one that
        // belongs to the series.
        if (self->pictureFile(key) || self->m_picturesInFlight.contains(key))
            continue;
        co_await requestPicture(self, itemID, picture.ownerID, picture.kind, picture.url);
        if (!self)
            co_return Result<void>();
    }
    co_await requestMissingPictures(self);
    if (!self)
        co_return Result<void>();
    const auto pumping = self->schedulePump();
    co_await pumping.join();
    co_return Result<void>();
}

Task<QList<DownloadStartFailure>> Downloader::downloadItems(QList<Item> items)
{
    return startBatch(this, std::move(items));
}

Task<QList<DownloadStartFailure>> Downloader::startBatch(QPointer<Downloader> self, QList<Item> items)
{
    const auto cancel = co_await currentToken();
    QList<Item> pending;
    for (const auto &item : items) {
        // Items already downloaded, queued or being started are passed over and do not appear
        // among the failures.
        if (self->needsStart(item))
            pending.append(item);
    }
    const auto token = QUuid::createUuid();
    // The whole batch is marked before planning begins, so a single start of one of these items
    // meanwhile returns at once. The token is shared, but a removal takes away only its own item's
    // entry.
    for (const auto &item : pending)
        self->m_starting.insert(item.id, token);
    const auto planning = planAll(self, pending, token);
    std::function<void()> end;
    if (self->m_planningActivity) {
        // The activity can cancel the planning through this callback; the function it returns is
        // called once the planning has ended.
        end = self->m_planningActivity->begin([planning] {
            planning.cancel();
        });
    }
    // Joining does not pass the caller's cancellation on to the planning task, so it is forwarded
    // here.
    const auto forwarded = cancel.onCancel([planning] {
        planning.cancel();
    });
    auto failures = co_await planning.join();
    if (end)
        end();
    co_return failures;
}

// Plans finish in any order; the index leads each answer back to its item.
Task<Downloader::PlanAnswer> Downloader::planOne(qsizetype index, Task<Result<DownloadPlan>> plan)
{
    auto result = co_await plan;
    co_return PlanAnswer{index, std::move(result)};
}

Task<QList<DownloadStartFailure>> Downloader::planAll(QPointer<Downloader> self, QList<Item> pending, QUuid token)
{
    const auto cancel = co_await currentToken();
    const auto carries = [&](const QString &itemID) {
        return self && self->m_starting.value(itemID) == token;
    };
    std::map<QString, ZaveloError> errors;
    QSet<QString> started;
    std::map<qsizetype, Result<DownloadPlan>> answers;
    auto &planner = self->m_planner;
    TaskGroup<PlanAnswer> group;
    qsizetype requested = 0;
    qsizetype consumed = 0;
    // The first four plans go out together. Each answer handled below sends out one more, so with
    // six items the first answer brings in the fifth.
    while (requested < std::min(pending.size(), plansAtOnce) && !cancel.isCancelled()) {
        group.add(planOne(requested, planner.plan(pending[requested])));
        ++requested;
    }
    for (;;) {
        const auto answer = co_await group.next();
        if (!answer || !self)
            break;
        if (cancel.isCancelled()) {
            group.cancelAll();
            break;
        }
        const auto &answered = pending[answer->index];
        // Acts ahead of the item's turn: the error is kept, the other plans are cancelled and no
        // further item is enqueued.
        if (!answer->result && answer->result.error() == ZaveloError::unauthorized() && carries(answered.id)) {
            errors.insert_or_assign(answered.id, ZaveloError::unauthorized());
            group.cancelAll();
            break;
        }
        // Answers wait here for their turn. If plan 1 arrives before plan 0 it is held, and both
        // are enqueued once plan 0 is in. The order matters because the pump takes the first
        // queued record in the list.
        answers.insert_or_assign(answer->index, answer->result);
        while (answers.contains(consumed)) {
            const auto result = std::move(answers.extract(consumed).mapped());
            const auto item = pending[consumed];
            ++consumed;
            // The item was removed or the batch cancelled while its plan was on the way.
            if (!carries(item.id) || cancel.isCancelled())
                continue;
            if (!result) {
                errors.insert_or_assign(item.id, result.error());
                continue;
            }
            const auto enqueued = co_await enqueue(self, result.value(), token);
            if (!self)
                co_return QList<DownloadStartFailure>{};
            if (carries(item.id) && !cancel.isCancelled()) {
                if (enqueued)
                    started.insert(item.id);
                else
                    errors.insert_or_assign(item.id, enqueued.error());
            }
        }
        if (requested < pending.size() && !cancel.isCancelled()) {
            group.add(planOne(requested, planner.plan(pending[requested])));
            ++requested;
        }
    }
    if (!self)
        co_return QList<DownloadStartFailure>{};
    if (cancel.isCancelled()) {
        // After a cancellation, items with neither a start nor an error are reported as
        // unreachable, so the caller learns that they were not started.
        for (const auto &item : pending) {
            if (carries(item.id) && !started.contains(item.id) && !errors.contains(item.id))
                errors.insert_or_assign(item.id, ZaveloError::unreachable());
        }
    }
    QList<DownloadStartFailure> failures;
    for (const auto &item : pending) {
        if (carries(item.id) && errors.contains(item.id))
            failures.append({item, errors.at(item.id)});
    }
    // The tokens are cleared last, because the failures above are gathered only for items that
    // still carry one.
    for (const auto &item : pending) {
        if (carries(item.id))
            self->m_starting.remove(item.id);
    }
    co_return failures;
}

} // namespace zavelo
