/*
 * Brings the grid up when its page appears and renews a list that is already there. A first start
 * reads the saved preference, then loads the index lists and the first page side by side; later
 * starts only catch up on what changed or was left over. A refresh gathers the pages that are
 * shown, in flight or asked for, and applyRefresh swaps them in together, so the old slots stay
 * until the answers are complete. A newer refresh or a reload makes it stop without touching the
 * slots.
 */
#include "core/async/CancelToken.h"
#include "screens/library/LibraryGridModel.h"
#include "screens/library/LibraryIndexes.h"
#include "screens/library/RefreshRules.h"

#include <utility>
#include <vector>

namespace zavelo
{

Task<> LibraryGridModel::runStart(QPointer<LibraryGridModel> self)
{
    if (!self)
        co_return;
    if (!self->m_started) {
        co_await runFirstStart(self);
        co_return;
    }
    // Comes before the stale check because a changed preference reloads the list, and a reload
    // clears m_isStale, which spares the refresh below.
    co_await runLoadPreference(self);
    if (!self)
        co_return;
    if (self->m_isStale) {
        co_await runRefresh(self, std::nullopt);
        if (!self)
            co_return;
    }
    if (self->m_indexesPending) {
        co_await self->m_indexes->load();
        if (!self)
            co_return;
        self->m_indexesPending = !self->m_indexes->loaded();
    } else if (self->m_indexes->genresLoad() == ListLoad::loaded) {
        // Tiles whose pictures failed are asked again.
        self->m_indexes->loadArtwork();
    }
}

Task<> LibraryGridModel::runFirstStart(QPointer<LibraryGridModel> self)
{
    // Set before the first wait, so that a second start arriving meanwhile takes the path for
    // later starts instead of loading everything twice.
    self->m_started = true;
    // The counters are noted before the preference is read: a sort, layout or view picked during
    // the wait moves them on, and the saved value must not overwrite it.
    const qint64 generation = self->m_generation;
    const qint64 viewGeneration = self->m_viewGeneration;
    const qint64 layoutGeneration = self->m_layoutGeneration;
    const qint64 committedGeneration = self->m_committedGeneration;
    const CancelToken cancel = co_await currentToken();
    // A copy of the pointer keeps the store alive during the wait even if the model is deleted.
    const auto preferences = self->m_preferences;
    const auto saved = co_await preferences->preference(self->m_library.id);
    if (!self)
        co_return;
    if (cancel.isCancelled()) {
        self->m_started = false;
        co_return;
    }
    if (saved)
        self->applyFirstPreference(*saved, generation, layoutGeneration, viewGeneration);

    const bool librarySource = self->isLibrarySource();
    std::optional<Task<>> indexes;
    if (librarySource)
        indexes = self->m_indexes->load();
    std::optional<Task<>> reload;
    // A choice made meanwhile has already read the first page of its own list.
    if (self && self->m_committedGeneration == committedGeneration)
        reload = runReload(self);
    if (indexes)
        co_await *indexes;
    if (reload)
        co_await *reload;
    if (!self)
        co_return;
    // Once a first page has been applied, a cancelled start still counts as started, and the index
    // lists it did not finish are left to the next appearance.
    if (cancel.isCancelled() && self->m_committedGeneration == 0) {
        self->m_started = false;
        co_return;
    }
    self->m_indexesPending = librarySource && !self->m_indexes->loaded();
}

Task<> LibraryGridModel::runRetry(QPointer<LibraryGridModel> self)
{
    if (!self)
        co_return;
    const bool withIndexes = self->isLibrarySource() && self->m_view != LibraryView::folders;
    std::optional<Task<>> indexes;
    // Started before the reload is awaited, so that both run side by side.
    if (withIndexes)
        indexes = self->m_indexes->load();
    co_await runReload(self);
    if (indexes)
        co_await *indexes;
    if (self && withIndexes)
        self->m_indexesPending = !self->m_indexes->loaded();
}

Task<> LibraryGridModel::runRefresh(QPointer<LibraryGridModel> self, std::optional<qint64> pageStart)
{
    if (!self)
        co_return;
    if (!self->m_started || (self->m_state != State::grid && self->m_state != State::empty)
        || self->m_generation != self->m_settledGeneration)
        co_return;
    // Kept in the model rather than in this call: if a newer refresh overtakes this one, it reads
    // the page too. The set is emptied when a refresh is applied or a reload begins.
    if (pageStart)
        self->m_refreshExtras.insert(*pageStart);
    const qint64 token = ++self->m_refreshToken;
    const qint64 generation = self->m_generation;
    const CancelToken cancel = co_await currentToken();
    const auto service = self->m_service;

    std::set<qint64> toRead;
    std::set<qint64> pending;
    std::set<qint64> read;
    // The second pass runs only if the first one's pages do not fit together. It reads them all
    // again, with whatever was shown or asked for since.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto &[start, load] : self->m_pageTasks)
            pending.insert(start);
        pending.insert(self->m_refreshExtras.begin(), self->m_refreshExtras.end());
        toRead.insert(pending.begin(), pending.end());
        const auto shown = RefreshRules::shownPages(self->m_shownSlots, self->m_viewport);
        toRead.insert(shown.begin(), shown.end());

        // Asked for all at once: a server answers them side by side, and the shown cells wait for the slowest read
        // rather than for each in turn.
        struct Asked {
            qint64 pageCount;
            Task<Result<Page<Item>>> reading;
        };
        std::vector<Asked> asked;
        // With pages of 60, the starts 0, 60 and 240 become two requests: 120 items from 0 and 60
        // from 240.
        for (const auto &[start, pageCount] : RefreshRules::pageRuns(toRead))
            asked.push_back({pageCount, fetchPage(service, self->requestFor(start, pageCount))});
        QList<Page<Item>> pages;
        for (const auto &[pageCount, reading] : asked) {
            const auto answer = co_await reading;
            if (!self || self->m_refreshToken != token || self->m_generation != generation || cancel.isCancelled())
                co_return;
            if (!answer.ok()) {
                if (answer.error().kind() == ZaveloError::Kind::unauthorized) {
                    self->m_indexes->cancelArtwork();
                    Q_EMIT self->unauthorized();
                } else if (!pending.empty()) {
                    // The failure is shown only if a page was in flight or asked for; otherwise
                    // the old items stay without a notice. m_isStale is left as it was, so a stale
                    // grid is refreshed again at the next start.
                    self->setReloadFailed(true);
                }
                co_return;
            }
            for (const auto &page : RefreshRules::cutPages(answer.value(), pageCount)) {
                pages.append(page);
                read.insert(page.startIndex);
            }
        }

        if (RefreshRules::consistent(pages)) {
            const auto missing = RefreshRules::missingPages(GridSlots::loadedPages(self->m_slots->slots()), read);
            self->applyRefresh(
                pages,
                RefreshRules::carriedPages(missing, qint64(self->m_slots->slots().size()), pages.front().totalCount));
            co_return;
        }
    }
    if (!pending.empty())
        self->setReloadFailed(true);
}

void LibraryGridModel::applyRefresh(const QList<Page<Item>> &pages, const std::set<qint64> &carried)
{
    // Needs at least one page, and pages that agree on the total, since the first one's is taken
    // for the whole list.
    const qint64 total = pages.front().totalCount;
    m_refreshExtras.clear();
    setSlots(RefreshRules::refreshedSlots(pages, total, carried, m_slots->slots()));
    // Must be set before the reads below: runLoadPage skips a filled page unless it is marked
    // stale here, so the carried pages would keep their old items.
    m_stalePages = {m_generation, carried};
    for (const auto &page : pages)
        noteShortPage(page.startIndex);
    setState(total == 0 ? State::empty : State::grid);
    setReloadFailed(false);
    m_isStale = false;
    // The first page, where the grid opens again, and the pages next to the cells on screen are read now, as
    // paging reads them, rather than when the cells next rest: their old items would show meanwhile.
    std::ignore = runLoadPage(this, 0, false);
    readShownPages();
}

} // namespace zavelo
