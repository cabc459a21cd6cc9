/*
 * Runs each publication in two halves. publish() does what needs its arguments at once: it rejects
 * a stale ticket, returns early when nothing changed, plans a picture for each item and creates
 * the fetches. fetchAndCommit() waits for them, tests the ticket again and, if the run still
 * counts, calls commit(), which writes the snapshot and remembers it in m_committed for the next
 * comparison. Tickets from begin() carry a serial and an epoch; open(), clearRow() and retire()
 * void them by moving the epoch, the floor serial or both.
 */
#include "screens/home/topshelf/TopShelfPublication.h"

#include "core/async/TaskGroup.h"
#include "screens/home/topshelf/TopShelfMapping.h"
#include "screens/home/topshelf/TopShelfPictureName.h"

#include <QPointer>
#include <QSet>

namespace zavelo
{

struct TopShelfPublication::Run {
    TopShelfTicket ticket;
    TopShelfRow::Content content;
    QList<Item> items;
    std::optional<QString> serverName;
    QList<Plan> plans;
    /// The picture name of each item, by index.
    QList<std::optional<QString>> names;
    /// Indexes whose name is a committed picture kept from an earlier run.
    QSet<qsizetype> reused;
    std::optional<QString> staging;
};

namespace
{

Task<TopShelfPublishOutcome> ready(TopShelfPublishOutcome outcome)
{
    co_return outcome;
}

} // namespace

TopShelfPublication::TopShelfPublication(TopShelfStore store,
                                         TopShelfPictureFetcher fetcher,
                                         qint64 pictureWidth,
                                         std::function<std::optional<QString>()> serverName,
                                         std::function<void()> didChange,
                                         QObject *parent)
    : QObject(parent)
    , m_store(std::move(store))
    , m_fetcher(std::move(fetcher))
    , m_pictureWidth(pictureWidth)
    , m_serverName(std::move(serverName))
    , m_didChange(std::move(didChange))
{
}

std::optional<TopShelfTicket> TopShelfPublication::begin()
{
    if (!m_account)
        return std::nullopt;
    ++m_serial;
    return TopShelfTicket{m_serial, m_epoch, *m_account};
}

void TopShelfPublication::open(const QString &account)
{
    if (m_account == account)
        return;
    // The epoch tells two sessions of one account apart: after a change from A to B and back to A,
    // the first ticket names the right account but carries an epoch two behind.
    ++m_epoch;
    m_committed.reset();
    m_account = account;
}

void TopShelfPublication::clearRow(const TopShelfTicket &ifCurrent)
{
    if (ifCurrent.epoch != m_epoch || m_account != ifCurrent.account)
        return;
    // Taking a new serial as the floor voids the tickets issued so far and none after: with 5
    // issued, the floor becomes 6 and the next ticket gets 7.
    ++m_serial;
    m_floorSerial = m_serial;
    // Without this, publishing the same content again could look unchanged and the cleared store
    // would stay empty.
    m_committed.reset();
    m_store.clear();
    m_didChange();
}

void TopShelfPublication::retire()
{
    m_account.reset();
    ++m_epoch;
    ++m_serial;
    m_floorSerial = m_serial;
    m_committed.reset();
    m_store.clear();
    m_didChange();
}

bool TopShelfPublication::isStale(const TopShelfTicket &ticket) const
{
    // The floor itself is void, but a serial equal to the committed one is not, so the ticket that
    // committed last may publish again.
    return !m_account || ticket.account != *m_account || ticket.epoch != m_epoch || m_floorSerial >= ticket.serial
        || ticket.serial < m_committedSerial;
}

TopShelfPublication::Plan TopShelfPublication::planPicture(const Item &item)
{
    // A wide picture suits the row best; a logo is never a row's picture.
    for (const auto kind : {ArtworkKind::thumb, ArtworkKind::primary, ArtworkKind::backdrop}) {
        // The outer loop runs over the preferred kinds, so the order of item.artwork matters only
        // between two pictures of one kind, where the first wins.
        const auto found = std::find_if(item.artwork.cbegin(), item.artwork.cend(), [kind](const ArtworkRef &ref) {
            return ref.kind == kind;
        });
        if (found != item.artwork.cend())
            return {*found, TopShelfPictureName::make(found->itemID, found->kind, found->tag)};
    }
    return {};
}

bool TopShelfPublication::isUnchanged(const TopShelfRow::Content &content,
                                      const TopShelfTicket &ticket,
                                      const std::optional<QString> &serverName) const
{
    if (!m_committed || m_committed->account != ticket.account || m_committed->content != content
        || m_committed->serverName != serverName)
        return false;
    // An untagged picture may have changed on the server without a sign, so it is fetched on every run.
    return std::all_of(m_committed->rows.cbegin(), m_committed->rows.cend(), [this](const Committed::Row &row) {
        // A row whose picture failed to arrive counts as changed, so the next publication tries it
        // again.
        return !row.wantsPicture || (row.picture && !row.noTag && m_store.hasPicture(*row.picture));
    });
}

Task<TopShelfPublishOutcome>
TopShelfPublication::publish(const TopShelfRow::Content &content, const TopShelfTicket &ticket, ArtworkSource &artwork)
{
    if (isStale(ticket))
        return ready(TopShelfPublishOutcome::stale);
    auto run = std::make_shared<Run>();
    run->ticket = ticket;
    run->content = content;
    run->items = content.items();
    run->serverName = m_serverName();
    if (isUnchanged(content, ticket, run->serverName)) {
        // Even without a write the serial counts as committed, so that an older run still waiting
        // for pictures goes stale instead of overwriting this content.
        m_committedSerial = std::max(m_committedSerial, ticket.serial);
        return ready(TopShelfPublishOutcome::unchanged);
    }

    struct Wanted {
        qsizetype index;
        ArtworkRef ref;
        QString name;
    };
    QList<Wanted> wanted;
    run->names.resize(run->items.size());
    for (qsizetype index = 0; index < run->items.size(); ++index) {
        const Plan plan = planPicture(run->items.at(index));
        run->plans.append(plan);
        if (!plan.ref)
            continue;
        if (plan.ref->tag && m_store.hasPicture(*plan.name)) {
            run->names[index] = plan.name;
            run->reused.insert(index);
        } else {
            wanted.append({index, *plan.ref, *plan.name});
        }
    }

    QList<Task<std::optional<TopShelfPictureFetcher::Fetched>>> fetches;
    if (!wanted.isEmpty())
        run->staging = m_store.makeStaging();
    // If no folder could be made, no fetch is created; the run can still commit, with those rows
    // lacking a picture.
    if (run->staging)
        for (const auto &picture : std::as_const(wanted))
            fetches.append(
                m_fetcher.fetch(picture.index, picture.ref, picture.name, m_pictureWidth, artwork, *run->staging));
    // The coroutine gets a guarded pointer and its own copy of the store, because this object may
    // be destroyed while it waits and the staging folder must still be discarded.
    return fetchAndCommit(QPointer(this), m_store, std::move(run), std::move(fetches));
}

Task<TopShelfPublishOutcome>
TopShelfPublication::fetchAndCommit(QPointer<TopShelfPublication> self,
                                    TopShelfStore store,
                                    std::shared_ptr<Run> run,
                                    QList<Task<std::optional<TopShelfPictureFetcher::Fetched>>> fetches)
{
    TaskGroup<std::optional<TopShelfPictureFetcher::Fetched>> group;
    for (const auto &fetch : std::as_const(fetches))
        group.add(fetch);
    for (;;) {
        const auto next = co_await group.next();
        if (!next)
            break;
        // Each result carries its item's index, so the order of arrival does not matter; a failed
        // fetch leaves the name empty.
        if (*next)
            run->names[(*next)->index] = (*next)->name;
    }
    const CancelToken token = co_await currentToken();
    if (!self) {
        if (run->staging)
            store.discard(*run->staging);
        co_return TopShelfPublishOutcome::cancelled;
    }
    // Tested before cancellation, so a run that is both reports stale.
    if (self->isStale(run->ticket)) {
        if (run->staging)
            store.discard(*run->staging);
        co_return TopShelfPublishOutcome::stale;
    }
    if (token.isCancelled()) {
        if (run->staging)
            store.discard(*run->staging);
        co_return TopShelfPublishOutcome::cancelled;
    }
    co_return self->commit(*run);
}

TopShelfPublishOutcome TopShelfPublication::commit(const Run &run)
{
    // Nothing here suspends: no other work on the main thread comes between the staleness test and the commit.
    QList<std::optional<QString>> names = run.names;
    // Names kept in publish() are tested again: the store may have changed while the fetches were
    // awaited, and the snapshot should not name a picture that is gone.
    for (const auto index : run.reused)
        if (!m_store.hasPicture(*names.at(index)))
            names[index].reset();

    TopShelfSnapshot snapshot;
    snapshot.account = run.ticket.account;
    snapshot.serverName = run.serverName;
    // Relies on content.items() listing the continue items first: with 2 of 5, indexes 0 and 1 go
    // to `entries` and 2 to 4 to `recentEntries`.
    const qsizetype continueCount = run.content.continueItems.size();
    for (qsizetype index = 0; index < run.items.size(); ++index) {
        auto entry = TopShelfMapping::entry(run.items.at(index), names.at(index));
        (index < continueCount ? snapshot.entries : snapshot.recentEntries).append(std::move(entry));
    }
    const bool changed = m_store.commit(snapshot, run.staging);
    m_committedSerial = run.ticket.serial;

    Committed committed;
    committed.account = run.ticket.account;
    committed.content = run.content;
    committed.serverName = run.serverName;
    for (qsizetype index = 0; index < run.items.size(); ++index) {
        const Plan &plan = run.plans.at(index);
        committed.rows.append({plan.ref.has_value(), names.at(index), plan.ref && !plan.ref->tag});
    }
    m_committed = std::move(committed);
    if (changed)
        m_didChange();
    if (run.staging)
        m_store.discard(*run.staging);
    return TopShelfPublishOutcome::committed;
}

} // namespace zavelo
