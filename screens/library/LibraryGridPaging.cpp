/*
 * Reads the list from the server and puts the answered pages into the slots. A reload raises the
 * generation, drops the page reads in flight and fetches the first page; other pages are read only
 * once that generation has settled. A cell coming on screen leads through runSlotAppeared to
 * runLoadPage, which joins a read in flight or starts runPageLoad. That applies its answer, or
 * hands over to a refresh when the list's length has changed.
 */
#include "core/async/CancelToken.h"
#include "screens/library/LibraryGridModel.h"
#include "screens/library/LibraryIndexes.h"
#include "screens/library/PageMath.h"

#include <algorithm>

namespace zavelo
{

// Pages that follow each other go into one request by a larger limit: with pages of 60, three
// pages from 120 ask for 180 items, 120 to 299.
PageRequest LibraryGridModel::requestFor(qint64 startIndex, qint64 pageCount) const
{
    PageRequest request = pageRequest(m_source, m_library.id, m_view, m_sort, m_order, m_filter, startIndex);
    request.limit *= pageCount;
    return request;
}

bool LibraryGridModel::hasLoadedItems() const
{
    const Slots &slots = m_slots->slots();
    return std::any_of(slots.begin(), slots.end(), [](const Slot &slot) {
        return bool(slot);
    });
}

void LibraryGridModel::applyPage(const Page<Item> &page, bool replace, qint64 generation)
{
    if (generation != m_generation)
        return;
    setSlots(GridSlots::withPage(m_slots->slots(), page.items, page.startIndex, page.totalCount, replace));
}

void LibraryGridModel::noteShortPage(qint64 pageStart)
{
    if (m_shortPages.generation != m_generation || m_shortPages.refreshToken != m_refreshToken)
        m_shortPages = {m_generation, m_refreshToken, {}};
    // Looks at the slots, so the page must be applied before. With a total of 100 and 30 items
    // answered from 60, slots 90 to 99 stay empty and 60 is noted.
    if (!GridSlots::pageFilled(m_slots->slots(), pageStart))
        m_shortPages.starts.insert(pageStart);
}

bool LibraryGridModel::isStalePage(qint64 pageStart) const
{
    // Needs no refresh token: a refresh that is applied replaces the whole record, and a reload
    // voids it by raising the generation.
    return m_stalePages.generation == m_generation && m_stalePages.starts.contains(pageStart);
}

bool LibraryGridModel::isShortPage(qint64 pageStart) const
{
    return m_shortPages.generation == m_generation && m_shortPages.refreshToken == m_refreshToken
        && m_shortPages.starts.contains(pageStart);
}

void LibraryGridModel::cancelPageTasks()
{
    // A cancelled read may end at once and look for its entry: the map is emptied first.
    const auto loads = std::exchange(m_pageTasks, {});
    for (const auto &[start, load] : loads) {
        if (load->task)
            load->task->cancel();
    }
}

Task<> LibraryGridModel::runReload(QPointer<LibraryGridModel> self)
{
    if (!self)
        co_return;
    // Raised before anything else, so that reads under an older generation drop their answers.
    // m_settledGeneration lags behind until the first page is applied, and paging and refreshes
    // hold off as long as the two differ.
    const qint64 generation = ++self->m_generation;
    self->cancelPageTasks();
    self->m_refreshExtras.clear();
    self->m_isStale = false;
    if (!self->hasLoadedItems() && self->m_state != State::loading)
        self->setState(State::loading);

    const CancelToken cancel = co_await currentToken();
    const auto answer = co_await fetchPage(self->m_service, self->requestFor(0));
    if (!self || self->m_generation != generation)
        co_return;
    if (cancel.isCancelled()) {
        self->m_started = false;
        co_return;
    }
    if (answer.ok()) {
        // Counts the first pages applied: runFirstStart compares it to see whether the list was
        // loaded while it read the preference.
        ++self->m_committedGeneration;
        self->applyPage(answer.value(), true, generation);
        self->noteShortPage(0);
        self->m_settledGeneration = generation;
        self->setState(answer.value().items.isEmpty() ? State::empty : State::grid);
        self->setReloadFailed(false);
        co_return;
    }
    if (answer.error().kind() == ZaveloError::Kind::unauthorized) {
        self->m_indexes->stop();
        Q_EMIT self->unauthorized();
        if (!self)
            co_return;
    }
    // A failed reload keeps the items that are there and flags the failure; with none to show, the
    // whole state becomes unreachable. The generation stays unsettled, so runLoadPage reads
    // nothing until a later reload succeeds.
    if (self->hasLoadedItems())
        self->setReloadFailed(true);
    else
        self->setState(State::unreachable);
}

Task<> LibraryGridModel::runLoadPage(QPointer<LibraryGridModel> self, qint64 start, bool wait)
{
    if (!self)
        co_return;
    const qint64 pageStart = PageMath::pageStart(start);
    const Slots &slots = self->m_slots->slots();
    // A filled page is read again only if a refresh carried it over unread. The size test also
    // turns away a neighbour page past the list's end.
    if (self->m_generation != self->m_settledGeneration || pageStart >= qint64(slots.size())
        || (GridSlots::pageFilled(slots, pageStart) && !self->isStalePage(pageStart)) || self->isShortPage(pageStart))
        co_return;

    std::optional<Task<>> running;
    const auto found = self->m_pageTasks.find(pageStart);
    if (found != self->m_pageTasks.end() && found->second->task) {
        running = found->second->task;
    } else {
        // Registered before it starts: a read that ends at once finds its own entry to remove.
        const auto load = std::make_shared<PageLoad>();
        self->m_pageTasks[pageStart] = load;
        // The read gets its entry as a weak pointer: the entry holds the task, and a strong one
        // would let the two keep each other alive.
        load->task = runPageLoad(self, load, pageStart, self->m_generation, self->m_refreshToken);
        running = load->task;
    }
    // Joined, not awaited: the caller's cancellation must not stop a read that others wait for too.
    if (wait)
        co_await running->join();
}

Task<> LibraryGridModel::runPageLoad(QPointer<LibraryGridModel> self,
                                     std::weak_ptr<PageLoad> load,
                                     qint64 pageStart,
                                     qint64 generation,
                                     qint64 refreshToken)
{
    if (!self)
        co_return;
    const CancelToken cancel = co_await currentToken();
    const auto answer = co_await fetchPage(self->m_service, self->requestFor(pageStart));
    if (!self)
        co_return;
    // A refresh begun meanwhile has taken this page from m_pageTasks into its own reading, so the
    // older answer is dropped.
    if (self->m_generation == generation && self->m_refreshToken == refreshToken && !cancel.isCancelled()) {
        if (answer.ok()) {
            const Page<Item> &page = answer.value();
            const qint64 slotCount = qint64(self->m_slots->slots().size());
            // With 300 slots, a page from 120 that reports a total of 299 is not applied: the
            // refresh reads it again with the shown pages.
            if (page.startIndex > 0 && slotCount > 0 && page.totalCount != slotCount) {
                // The list changed length under the user: it is read again as a whole.
                co_await runRefresh(self, pageStart);
                if (!self)
                    co_return;
            } else {
                self->applyPage(page, false, generation);
                self->m_stalePages.starts.erase(pageStart);
                self->noteShortPage(pageStart);
                self->setReloadFailed(false);
            }
        } else {
            if (answer.error().kind() == ZaveloError::Kind::unauthorized) {
                self->m_indexes->cancelArtwork();
                Q_EMIT self->unauthorized();
                if (!self)
                    co_return;
            }
            self->setReloadFailed(true);
        }
    }
    // The reload that raised the generation has emptied the map, and an entry found there now
    // belongs to a newer read.
    if (self->m_generation != generation)
        co_return;
    const auto found = self->m_pageTasks.find(pageStart);
    if (found != self->m_pageTasks.end() && found->second == load.lock())
        self->m_pageTasks.erase(found);
}

Task<> LibraryGridModel::runSlotAppeared(QPointer<LibraryGridModel> self, qint64 index)
{
    if (!self)
        co_return;
    if (self->m_state != State::grid || self->m_generation != self->m_settledGeneration || index < 0
        || index >= qint64(self->m_slots->slots().size()))
        co_return;
    co_await runLoadPage(self, index, true);
    if (!self)
        co_return;
    const auto neighbour = PageMath::neighbourPage(index);
    if (!neighbour)
        co_return;
    // Waits only for a neighbour read that starts here; one already in flight is left to those who
    // asked for it.
    const bool wait = !self->m_pageTasks.contains(*neighbour);
    co_await runLoadPage(self, *neighbour, wait);
}

Task<> LibraryGridModel::itemAppeared(QString itemID)
{
    const Slots &slots = m_slots->slots();
    const auto found = std::find_if(slots.begin(), slots.end(), [&itemID](const Slot &slot) {
        return slot && slot->id == itemID;
    });
    // The null model makes runSlotAppeared return at once, which gives the caller a task with
    // nothing to do.
    if (found == slots.end())
        return runSlotAppeared(nullptr, 0);
    return runSlotAppeared(this, qint64(found - slots.begin()));
}

void LibraryGridModel::updateUserData(const UserData &userData, const QString &itemID)
{
    const Slots &slots = m_slots->slots();
    const auto found = std::find_if(slots.begin(), slots.end(), [&itemID](const Slot &slot) {
        return slot && slot->id == itemID;
    });
    if (found == slots.end())
        return;
    // The item in the slot is const, so a changed copy takes its place.
    Item item = **found;
    item.userData = userData;
    if (m_slots->setSlot(qsizetype(found - slots.begin()), std::make_shared<const Item>(std::move(item))))
        Q_EMIT slotsChanged();
}

} // namespace zavelo
