/*
 * Carries a choice of sort, order, filter, view or folders layout into the model, the preference
 * store and, where the listing changes, a reload. The run functions are coroutines that hold the
 * model through a QPointer, since it can be gone after a co_await. Generation counters settle
 * races: a step remembers a counter, waits, and gives up if it has moved meanwhile.
 * runLoadPreference() and applyFirstPreference() go the other way and bring a saved preference in
 * without overwriting newer choices.
 */
#include "core/async/CancelToken.h"
#include "screens/library/LibraryGridModel.h"
#include "screens/library/PreferenceRecord.h"

namespace zavelo
{

GridChoices LibraryGridModel::choices() const
{
    // Carries the chosen view, not m_view, which may be a fallback.
    return {m_sort, m_order, m_filter, m_chosenView, m_foldersLayout};
}

Task<> LibraryGridModel::runChooseSort(QPointer<LibraryGridModel> self, LibrarySort sort)
{
    if (!self || self->m_sort == sort)
        co_return;
    self->setSort(sort);
    // A new sort resets the order to that sort's default, so an earlier order choice does not
    // carry over.
    self->setOrder(defaultOrder(sort));
    co_await runCommitChoice(self);
}

Task<> LibraryGridModel::runChooseOrder(QPointer<LibraryGridModel> self, LibrarySortOrder order)
{
    if (!self || self->m_order == order)
        co_return;
    self->setOrder(order);
    co_await runCommitChoice(self);
}

Task<> LibraryGridModel::runChooseFilter(QPointer<LibraryGridModel> self, LibraryFilter filter)
{
    if (!self || self->listsFolders() || self->m_filter == filter)
        co_return;
    self->setFilter(filter);
    co_await runCommitChoice(self);
}

Task<> LibraryGridModel::runCommitChoice(QPointer<LibraryGridModel> self)
{
    if (!self)
        co_return;
    // A preference read in flight must not undo the user's choice, and pages of the old list are dropped.
    ++self->m_preferenceGeneration;
    // Whatever raises this counter again during the save makes the reload below give way.
    const qint64 generation = ++self->m_generation;
    const CancelToken cancel = co_await currentToken();
    co_await runSavePreference(self, false);
    if (!self || self->m_generation != generation || cancel.isCancelled())
        co_return;
    co_await runReload(self);
}

Task<> LibraryGridModel::runChooseFoldersLayout(QPointer<LibraryGridModel> self, FoldersLayout layout)
{
    if (!self || !self->listsFolders() || self->m_foldersLayout == layout)
        co_return;
    // The layout has its own counter, so a preference read in flight leaves the layout alone but
    // can still apply its sort, order and filter.
    ++self->m_layoutGeneration;
    self->setFoldersLayout(layout);
    co_await runSavePreference(self, false);
}

Task<> LibraryGridModel::runChooseView(QPointer<LibraryGridModel> self, LibraryView view)
{
    if (!self || !self->isLibrarySource() || !self->availableViews().contains(view))
        co_return;
    const LibraryView previousChoice = std::exchange(self->m_chosenView, view);
    if (self->m_view == view) {
        // The view in force may have fallen back to browse: choosing browse then saves it.
        if (previousChoice == view)
            co_return;
        ++self->m_viewGeneration;
        co_await runSavePreference(self, true);
        co_return;
    }
    const LibraryView previousView = self->m_view;
    ++self->m_viewGeneration;
    self->setView(view);
    // Only a move into or out of folders needs other slots; between the remaining views they stay
    // valid and nothing is reloaded.
    const bool switchesListing = (previousView == LibraryView::folders) != (view == LibraryView::folders);
    if (switchesListing) {
        // Raised before the slots are emptied, so that work comparing this counter cannot fill the
        // old listing back in.
        ++self->m_generation;
        self->setSlots({});
        self->setReloadFailed(false);
        self->setState(State::loading);
    }
    const qint64 generation = self->m_generation;
    const CancelToken cancel = co_await currentToken();
    co_await runSavePreference(self, true);
    if (!switchesListing || !self || self->m_generation != generation || cancel.isCancelled())
        co_return;
    co_await runReload(self);
}

Task<> LibraryGridModel::runSavePreference(QPointer<LibraryGridModel> self, bool viewChoice)
{
    if (!self)
        co_return;
    const qint64 choice = ++self->m_choiceGeneration;
    // Copied out of the model, which may be destroyed during either wait below.
    const auto preferences = self->m_preferences;
    const QString libraryID = self->m_library.id;
    const CancelToken cancel = co_await currentToken();
    const auto saved = co_await preferences->preference(libraryID);
    // Of several choices made during one read only the last goes on to write; choices() is taken
    // after the wait and so includes the earlier ones.
    if (!self || self->m_choiceGeneration != choice || cancel.isCancelled())
        co_return;
    const auto record = savedRecord(saved, self->choices(), viewChoice, self->isLibrarySource(), self->listsFolders());
    // A failed write is not the user's concern: the choice holds for this session.
    const bool written = co_await preferences->setPreference(record, libraryID);
    Q_UNUSED(written)
}

Task<> LibraryGridModel::runLoadPreference(QPointer<LibraryGridModel> self)
{
    if (!self)
        co_return;
    // Raised here and in runCommitChoice(), so a later read or choice makes this one give up.
    const qint64 preferenceGeneration = ++self->m_preferenceGeneration;
    const qint64 layoutGeneration = self->m_layoutGeneration;
    const auto preferences = self->m_preferences;
    const CancelToken cancel = co_await currentToken();
    const auto saved = co_await preferences->preference(self->m_library.id);
    if (!self || !saved || self->m_preferenceGeneration != preferenceGeneration || cancel.isCancelled())
        co_return;
    // Compared before the setters run, as afterwards nothing would differ. A differing filter
    // alone does not reload a folder listing.
    const bool listChanges = saved->sort != self->m_sort || saved->order != self->m_order
        || (saved->filter != self->m_filter && !self->listsFolders());
    self->setSort(saved->sort);
    self->setOrder(saved->order);
    // Stored even where folders ignore it: the item lists of the library take it up.
    self->setFilter(saved->filter);
    if (self->m_layoutGeneration == layoutGeneration)
        self->setFoldersLayout(saved->foldersLayout);
    if (listChanges)
        co_await runReload(self);
}

// Each group is guarded by its own counter, so a layout chosen since the caller took the values is
// kept while the saved sort, order and filter still apply.
void LibraryGridModel::applyFirstPreference(const LibraryPreference &saved,
                                            qint64 generation,
                                            qint64 layoutGeneration,
                                            qint64 viewGeneration)
{
    if (m_generation == generation) {
        setSort(saved.sort);
        setOrder(saved.order);
        setFilter(saved.filter);
    }
    if (m_layoutGeneration == layoutGeneration)
        setFoldersLayout(saved.foldersLayout);
    // The index lists are not read yet, so every view is still offered.
    if (isLibrarySource() && m_viewGeneration == viewGeneration) {
        m_chosenView = saved.view;
        setView(resolvedView());
    }
}

} // namespace zavelo
