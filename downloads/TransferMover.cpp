/*
 * Queues transfer operations behind one another and carries them out on one of two sessions. The
 * public calls wrap a static coroutine in a lambda and hand it to `enqueue`, which chains it after
 * `m_tail`. The coroutines watch the mover through a QPointer and test it again after a wait
 * before touching it, since it may have been destroyed meanwhile. Cancelled items and remembered
 * addresses are shared state: `cancel` changes them at once, ahead of the queue, so that work
 * already queued sees the change.
 */
#include "downloads/TransferMover.h"

#include "downloads/TransferTarget.h"

#include <QPointer>

namespace zavelo
{

namespace
{

std::optional<QString> itemOf(const std::optional<QString> &transferID)
{
    if (!transferID)
        return std::nullopt;
    const auto target = parseTransferID(*transferID);
    if (!target)
        return std::nullopt;
    return target->itemID;
}

} // namespace

TransferMover::TransferMover(TransferSession &wifi, TransferSession &cellular, QObject *parent)
    : QObject(parent)
    , m_wifi(wifi)
    , m_cellular(cellular)
{
}

// Parameters are taken by value so that the coroutine still owns them after waiting for its
// predecessor.
Task<> TransferMover::runAfter(std::optional<Task<>> previous, std::function<Task<>()> operation)
{
    if (previous)
        co_await previous->join();
    co_await operation();
}

Task<> TransferMover::enqueue(std::function<Task<>()> operation)
{
    auto task = runAfter(m_tail, std::move(operation));
    // The new task becomes the tail before the caller gets it, so the next call queues behind this
    // one.
    m_tail = task;
    return task;
}

bool TransferMover::isCancelled(const QString &transferID) const
{
    // An identifier that does not parse has no item and counts as not cancelled.
    const auto item = itemOf(transferID);
    return item && m_cancelledItems.contains(*item);
}

TransferSession &TransferMover::chosenSession() const
{
    return m_allowsCellular ? m_cellular : m_wifi;
}

Task<> TransferMover::start(QString transferID, QUrl url)
{
    return enqueue([mover = QPointer(this), transferID, url] {
        return beginTransfer(mover, transferID, url);
    });
}

Task<> TransferMover::beginTransfer(QPointer<TransferMover> mover, QString transferID, QUrl url)
{
    if (!mover)
        co_return;
    // An explicit start lifts an earlier cancellation, so later moves and restarts accept the item
    // again.
    if (const auto item = itemOf(transferID))
        mover->m_cancelledItems.remove(*item);
    mover->chosenSession().startDownload(url, transferID);
}

Task<> TransferMover::cancel(QList<QString> itemIDs)
{
    const QSet<QString> items(itemIDs.begin(), itemIDs.end());
    // Marked now rather than in the queued part, so that a switch already under way skips these
    // items at its next check.
    m_cancelledItems.unite(items);
    // The addresses go too: a later start clears the mark, and a stale address could then restart
    // an old transfer.
    for (auto it = m_origins.begin(); it != m_origins.end();) {
        const auto item = itemOf(it.key());
        it = item && items.contains(*item) ? m_origins.erase(it) : std::next(it);
    }
    return enqueue([mover = QPointer(this), items] {
        return cancelTransfers(mover, items);
    });
}

Task<> TransferMover::cancelTransfers(QPointer<TransferMover> mover, QSet<QString> items)
{
    for (const bool cellular : {false, true}) {
        if (!mover)
            co_return;
        auto &session = cellular ? mover->m_cellular : mover->m_wifi;
        const auto tasks = co_await session.allTasks();
        for (auto *task : tasks) {
            const auto item = itemOf(task->taskDescription());
            if (item && items.contains(*item))
                task->cancel();
        }
    }
}

Task<QSet<QString>> TransferMover::activeTransferIDs()
{
    // The queued job fills this shared set, and `collected` reads it once that job has ended.
    const auto ids = std::make_shared<QSet<QString>>();
    return collected(enqueue([mover = QPointer(this), ids] {
                         return collectActiveIDs(mover, ids);
                     }),
                     ids);
}

Task<QSet<QString>> TransferMover::collected(Task<> collecting, std::shared_ptr<QSet<QString>> ids)
{
    co_await collecting;
    co_return *ids;
}

Task<> TransferMover::collectActiveIDs(QPointer<TransferMover> mover, std::shared_ptr<QSet<QString>> ids)
{
    for (const bool cellular : {false, true}) {
        if (!mover)
            co_return;
        auto &session = cellular ? mover->m_cellular : mover->m_wifi;
        const auto tasks = co_await session.allTasks();
        for (auto *task : tasks) {
            const auto description = task->taskDescription();
            if (description && task->isActive())
                ids->insert(*description);
        }
    }
}

Task<> TransferMover::setAllowsCellular(bool allowed)
{
    return enqueue([mover = QPointer(this), allowed] {
        return switchSessions(mover, allowed);
    });
}

Task<> TransferMover::switchSessions(QPointer<TransferMover> mover, bool allowed)
{
    if (!mover)
        co_return;
    mover->m_allowsCellular = allowed;
    // Allowing cellular moves tasks from `m_wifi` to `m_cellular`, forbidding it moves them back.
    auto &source = allowed ? mover->m_wifi : mover->m_cellular;
    auto &target = allowed ? mover->m_cellular : mover->m_wifi;
    const auto tasks = co_await source.allTasks();
    for (auto *task : tasks) {
        if (!mover)
            co_return;
        const auto description = task->taskDescription();
        if (!description || !task->isActive() || mover->isCancelled(*description))
            continue;
        const auto url = task->originalURL();
        const auto resumeData = co_await task->cancelProducingResumeData();
        if (!mover)
            co_return;
        // A cancel may have come during the wait; without this second check the item would return
        // on the other session.
        if (mover->isCancelled(*description))
            continue;
        if (resumeData) {
            // An address remembered from an earlier move is kept; `restartInterrupted` uses it if
            // the resumed transfer fails.
            if (!mover->m_origins.contains(*description) && url)
                mover->m_origins.insert(*description, *url);
            target.resumeDownload(*resumeData, *description);
            continue;
        }
        // The task may have completed before it could be cancelled, and then needs no second
        // download.
        if (task->isComplete())
            continue;
        // For an unknown key `value` gives an empty, invalid QUrl, which the next check turns
        // away.
        const auto restartURL = url ? url : std::optional(mover->m_origins.value(*description));
        if (restartURL && restartURL->isValid())
            target.startDownload(*restartURL, *description);
    }
}

bool TransferMover::restartInterrupted(const QString &transferID)
{
    if (isCancelled(transferID) || !m_origins.contains(transferID))
        return false;
    // Taking the address out limits restarts: a second failure without another move returns false.
    const auto url = m_origins.take(transferID);
    std::ignore = enqueue([mover = QPointer(this), transferID, url] {
        return restartTransfer(mover, transferID, url);
    });
    return true;
}

Task<> TransferMover::restartTransfer(QPointer<TransferMover> mover, QString transferID, QUrl url)
{
    // A cancel may have come between the queueing and this turn.
    if (!mover || mover->isCancelled(transferID))
        co_return;
    mover->chosenSession().startDownload(url, transferID);
}

void TransferMover::forgetOrigin(const QString &transferID)
{
    m_origins.remove(transferID);
}

} // namespace zavelo
