/*
 * Holds the state of one media grid for QML and C++: slots, sort, order, filter, view, folders
 * layout and load state. Input from QML arrives through the pick, show and hide methods, which
 * check or collect it and start coroutines such as runChooseSort(). Those write back through the
 * set methods, which signal only on a real change. Collections and genres live in LibraryIndexes,
 * whose signals are relayed. Flags such as listsFolders() are computed on request and announced
 * together by derivedChanged.
 */
#include "screens/library/LibraryGridModel.h"

#include "screens/library/LibraryIndexes.h"

#include <algorithm>

namespace zavelo
{

namespace
{

// Reports whether the value differed, so that the setters can stay silent when nothing changed.
template<class T>
bool assign(T &field, const T &value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

// Longer than the keyboard's repeat interval, so that the rows a held arrow key passes are never read.
constexpr std::chrono::milliseconds restingTime{150};

// Turns a number into an enumerator, or into nothing when it is out of range. It relies on the
// enum counting up from 0 to last without gaps: with three sorts, 2 gives the last one and 3 gives
// nothing.
template<class E>
std::optional<E> enumOf(int value, E last)
{
    if (value < 0 || value > int(last))
        return std::nullopt;
    return E(value);
}

} // namespace

// The indexes are built from m_library.id and m_service because the parameters behind them are
// moved from, so both members must be declared ahead of m_indexes.
LibraryGridModel::LibraryGridModel(GridSpec spec,
                                   std::shared_ptr<MediaLibrary> service,
                                   std::shared_ptr<GridPreferenceStore> preferences,
                                   QObject *parent)
    : BrowseGrid(parent)
    , m_library(std::move(spec.library))
    , m_source(std::move(spec.source))
    , m_title(std::move(spec.title))
    , m_overview(std::move(spec.overview))
    , m_slots(new SlotListModel(this))
    , m_service(std::move(service))
    , m_preferences(std::move(preferences))
    , m_rest(new QTimer(this))
    , m_indexes(new LibraryIndexes(m_library.id, m_service, this))
{
    // Each start() begins the interval anew, so pages are read only once no slot has appeared for
    // 150 ms.
    m_rest->setSingleShot(true);
    m_rest->setInterval(restingTime);
    connect(m_rest, &QTimer::timeout, this, &LibraryGridModel::readShownPages);
    const std::pair<void (LibraryIndexes::*)(), void (LibraryGridModel::*)()> relayed[] = {
        {&LibraryIndexes::collectionsChanged, &LibraryGridModel::collectionsChanged},
        {&LibraryIndexes::genresChanged, &LibraryGridModel::genresChanged},
        {&LibraryIndexes::collectionsLoadChanged, &LibraryGridModel::collectionsLoadChanged},
        {&LibraryIndexes::genresLoadChanged, &LibraryGridModel::genresLoadChanged},
        {&LibraryIndexes::collectionsFailedChanged, &LibraryGridModel::collectionsFailedChanged},
        {&LibraryIndexes::genresFailedChanged, &LibraryGridModel::genresFailedChanged},
    };
    // Each list's own signal first, then the values computed from the lists.
    for (const auto &[from, to] : relayed) {
        connect(m_indexes, from, this, to);
        // availableViews(), visibleState() and hasLoadFailure() all read the lists.
        connect(m_indexes, from, this, &LibraryGridModel::derivedChanged);
    }
    // The offered views depend on the lists, so a finished read may withdraw the view in force.
    connect(m_indexes, &LibraryIndexes::listRead, this, &LibraryGridModel::ensureViewAvailable);
    connect(m_indexes, &LibraryIndexes::refused, this, [this] {
        // Raised before the signal, so steps still waiting on this counter find it moved and stop.
        ++m_generation;
        Q_EMIT unauthorized();
    });
}

LibraryGridModel::~LibraryGridModel() = default;

QList<Item> LibraryGridModel::collections() const
{
    return m_indexes->collectionList()->items();
}

bool LibraryGridModel::started() const
{
    return m_started;
}

void LibraryGridModel::markStale()
{
    m_isStale = true;
}

Task<> LibraryGridModel::loadPreference()
{
    // Passing this makes a QPointer, which turns null if the model is destroyed while the
    // coroutine waits. The other methods here that call a run function do the same.
    return runLoadPreference(this);
}

Task<> LibraryGridModel::refresh()
{
    return runRefresh(this, std::nullopt);
}

Task<> LibraryGridModel::refresh(std::optional<qint64> pageStart)
{
    return runRefresh(this, pageStart);
}

Task<> LibraryGridModel::start()
{
    return runStart(this);
}

Task<> LibraryGridModel::retry()
{
    return runRetry(this);
}

Task<> LibraryGridModel::slotAppeared(qint64 index)
{
    return runSlotAppeared(this, index);
}

Task<> LibraryGridModel::chooseSort(LibrarySort sort)
{
    return runChooseSort(this, sort);
}

Task<> LibraryGridModel::chooseOrder(LibrarySortOrder order)
{
    return runChooseOrder(this, order);
}

Task<> LibraryGridModel::chooseFilter(LibraryFilter filter)
{
    return runChooseFilter(this, filter);
}

Task<> LibraryGridModel::chooseView(LibraryView view)
{
    return runChooseView(this, view);
}

Task<> LibraryGridModel::chooseFoldersLayout(FoldersLayout layout)
{
    return runChooseFoldersLayout(this, layout);
}

Task<> LibraryGridModel::loadIndexes()
{
    return m_indexes->load();
}

Task<> LibraryGridModel::awaitGenreArtwork()
{
    return m_indexes->awaitArtwork();
}

const Library &LibraryGridModel::library() const
{
    return m_library;
}

const GridSource &LibraryGridModel::source() const
{
    return m_source;
}

const QString &LibraryGridModel::title() const
{
    return m_title;
}

const std::optional<QString> &LibraryGridModel::overview() const
{
    return m_overview;
}

bool LibraryGridModel::holdsFolders() const
{
    return m_holdsFolders;
}

const Slots &LibraryGridModel::slots() const
{
    return m_slots->slots();
}

// An index outside the slots and a slot without an item both give nothing.
std::optional<Item> LibraryGridModel::item(qint64 index) const
{
    const Slots &slots = m_slots->slots();
    if (index < 0 || index >= qint64(slots.size()) || !slots[size_t(index)])
        return std::nullopt;
    return *slots[size_t(index)];
}

QList<Item> LibraryGridModel::loadedItems() const
{
    // Empty slots are skipped, so a position in this list is not a slot index.
    QList<Item> items;
    for (const Slot &slot : m_slots->slots()) {
        if (slot)
            items.append(*slot);
    }
    return items;
}

const QList<Genre> &LibraryGridModel::genres() const
{
    return m_indexes->genreList()->genres();
}

LibrarySort LibraryGridModel::sort() const
{
    return m_sort;
}

LibrarySortOrder LibraryGridModel::order() const
{
    return m_order;
}

LibraryFilter LibraryGridModel::filter() const
{
    return m_filter;
}

QString LibraryGridModel::libraryID() const
{
    return m_library.id;
}

LibraryView LibraryGridModel::view() const
{
    return m_view;
}

LibraryView LibraryGridModel::chosenView() const
{
    return m_chosenView;
}

FoldersLayout LibraryGridModel::foldersLayout() const
{
    return m_foldersLayout;
}

LibraryGridModel::State LibraryGridModel::state() const
{
    return m_state;
}

LibraryGridModel::ListLoad LibraryGridModel::collectionsLoad() const
{
    return m_indexes->collectionsLoad();
}

LibraryGridModel::ListLoad LibraryGridModel::genresLoad() const
{
    return m_indexes->genresLoad();
}

bool LibraryGridModel::reloadFailed() const
{
    return m_reloadFailed;
}

bool LibraryGridModel::collectionsFailed() const
{
    return m_indexes->collectionsFailed();
}

bool LibraryGridModel::genresFailed() const
{
    return m_indexes->genresFailed();
}

bool LibraryGridModel::isStale() const
{
    return m_isStale;
}

bool LibraryGridModel::indexesPending() const
{
    return m_indexesPending;
}

QList<qint64> LibraryGridModel::pagesLoading() const
{
    QList<qint64> starts;
    for (const auto &[start, load] : m_pageTasks)
        starts.append(start);
    return starts;
}

bool LibraryGridModel::isLibrarySource() const
{
    return m_source.kind == GridSource::Kind::library;
}

// Asks gridFlags() afresh instead of storing the result, as do the three methods below. The view
// and the layout are among its inputs, which is why setView() and setFoldersLayout() emit
// derivedChanged.
bool LibraryGridModel::listsFolders() const
{
    return gridFlags(m_source.kind, m_view, m_foldersLayout).listsFolders;
}

bool LibraryGridModel::showsSortMenu() const
{
    return gridFlags(m_source.kind, m_view, m_foldersLayout).showsSortMenu;
}

bool LibraryGridModel::offersFilter() const
{
    return gridFlags(m_source.kind, m_view, m_foldersLayout).offersFilter;
}

bool LibraryGridModel::showsFolderList() const
{
    return gridFlags(m_source.kind, m_view, m_foldersLayout).showsFolderList;
}

QList<LibraryView> LibraryGridModel::availableViews() const
{
    // The qualifier picks the free function; without it the name would find this method.
    return zavelo::availableViews(m_indexes->lists());
}

LibraryView LibraryGridModel::resolvedView() const
{
    return zavelo::resolvedView(m_chosenView, availableViews());
}

LibraryGridModel::State LibraryGridModel::visibleState() const
{
    return zavelo::visibleState(isLibrarySource(), m_view, m_state, m_indexes->lists());
}

bool LibraryGridModel::hasLoadFailure() const
{
    return zavelo::hasLoadFailure(m_reloadFailed, isLibrarySource(), m_view, m_indexes->lists());
}

SlotListModel *LibraryGridModel::slotList() const
{
    return m_slots;
}

ItemRowsModel *LibraryGridModel::collectionList() const
{
    return m_indexes->collectionList();
}

GenreRowsModel *LibraryGridModel::genreList() const
{
    return m_indexes->genreList();
}

// Falls back without touching m_chosenView, so the user's choice is still known and can still be
// saved.
void LibraryGridModel::ensureViewAvailable()
{
    if (!availableViews().contains(m_view))
        setView(LibraryView::browse);
}

void LibraryGridModel::appear()
{
    // Kept so that leave() can cancel it; the tasks started by the other handlers below are not
    // held here.
    m_appearance = start();
}

void LibraryGridModel::leave()
{
    // The exchange empties the member before cancel() runs, so whatever cancel() sets off finds no
    // appearance left, and a second leave() does nothing.
    if (m_appearance)
        std::exchange(m_appearance, std::nullopt)->cancel();
}

void LibraryGridModel::tryAgain()
{
    std::ignore = retry();
}

void LibraryGridModel::showSlot(int index)
{
    // The set records which slots are shown; the timer decides when readShownPages() turns them
    // into reads.
    m_shownSlots.insert(index);
    m_rest->start();
}

void LibraryGridModel::hideSlot(int index)
{
    // The timer keeps running: a slot hidden before it fires is no longer in the set, so no read
    // is asked for on its behalf.
    m_shownSlots.erase(index);
}

void LibraryGridModel::slotComing()
{
    // Restarts the rest without adding a slot, which puts off reads that are due.
    m_rest->start();
}

void LibraryGridModel::showViewport(int first, int last)
{
    // A first past the last, such as 0 and -1, means that there is no viewport.
    m_viewport = first <= last ? std::optional(std::pair<qint64, qint64>(first, last)) : std::nullopt;
}

void LibraryGridModel::readShownPages()
{
    // Copied: a page that comes at once may make or drop cells.
    const std::set<qint64> shown = m_shownSlots;
    for (const qint64 index : shown)
        std::ignore = slotAppeared(index);
}

void LibraryGridModel::showItem(const QString &itemID)
{
    std::ignore = itemAppeared(itemID);
}

void LibraryGridModel::pickSort(int sort)
{
    // An unknown number is dropped without a change. The bound is the enum's last value, so an
    // enumerator added behind it is ignored until the bound moves; the other pick methods work the
    // same way.
    if (const auto value = enumOf(sort, LibrarySort::releaseDate))
        std::ignore = chooseSort(*value);
}

void LibraryGridModel::pickOrder(int order)
{
    if (const auto value = enumOf(order, LibrarySortOrder::descending))
        std::ignore = chooseOrder(*value);
}

void LibraryGridModel::pickFilter(int filter)
{
    if (const auto value = enumOf(filter, LibraryFilter::unwatched))
        std::ignore = chooseFilter(*value);
}

void LibraryGridModel::pickView(int view)
{
    if (const auto value = enumOf(view, LibraryView::folders))
        std::ignore = chooseView(*value);
}

void LibraryGridModel::pickFoldersLayout(int layout)
{
    if (const auto value = enumOf(layout, FoldersLayout::posters))
        std::ignore = chooseFoldersLayout(*value);
}

void LibraryGridModel::setSlots(Slots slots)
{
    // holdsFolders() is derived from the slots and recomputed only when they change. slotsChanged
    // goes out first, so its direct listeners still read the earlier value.
    if (!m_slots->setSlots(std::move(slots)))
        return;
    Q_EMIT slotsChanged();
    if (assign(m_holdsFolders, GridSlots::holdsFolders(m_slots->slots())))
        Q_EMIT holdsFoldersChanged();
}

void LibraryGridModel::setSort(LibrarySort sort)
{
    // No derivedChanged here or in the next two setters: none of the computed getters reads the
    // sort, the order or the filter.
    if (assign(m_sort, sort))
        Q_EMIT sortChanged();
}

void LibraryGridModel::setOrder(LibrarySortOrder order)
{
    if (assign(m_order, order))
        Q_EMIT orderChanged();
}

void LibraryGridModel::setFilter(LibraryFilter filter)
{
    if (assign(m_filter, filter))
        Q_EMIT filterChanged();
}

void LibraryGridModel::setView(LibraryView view)
{
    if (!assign(m_view, view))
        return;
    Q_EMIT viewChanged();
    // The flags, visibleState() and hasLoadFailure() all take m_view as an input.
    Q_EMIT derivedChanged();
}

void LibraryGridModel::setFoldersLayout(FoldersLayout layout)
{
    if (!assign(m_foldersLayout, layout))
        return;
    Q_EMIT foldersLayoutChanged();
    Q_EMIT derivedChanged();
}

void LibraryGridModel::setState(State state)
{
    if (!assign(m_state, state))
        return;
    Q_EMIT stateChanged();
    // visibleState() is computed from m_state.
    Q_EMIT derivedChanged();
}

void LibraryGridModel::setReloadFailed(bool failed)
{
    if (!assign(m_reloadFailed, failed))
        return;
    Q_EMIT reloadFailedChanged();
    // hasLoadFailure() is computed from this flag.
    Q_EMIT derivedChanged();
}

QVariant LibraryGridModel::overviewValue() const
{
    // A missing overview becomes an invalid QVariant, which QML sees as undefined and can tell
    // from an empty text.
    return m_overview ? QVariant(*m_overview) : QVariant();
}

int LibraryGridModel::sortValue() const
{
    // These numbers are the ones that pickSort() and its siblings take, so QML can pass one back
    // unchanged.
    return int(m_sort);
}

int LibraryGridModel::orderValue() const
{
    return int(m_order);
}

int LibraryGridModel::filterValue() const
{
    return int(m_filter);
}

int LibraryGridModel::viewValue() const
{
    return int(m_view);
}

int LibraryGridModel::foldersLayoutValue() const
{
    return int(m_foldersLayout);
}

QVariantList LibraryGridModel::availableViewValues() const
{
    // Keeps the order of availableViews(), as numbers that pickView() takes.
    QVariantList values;
    for (const LibraryView view : availableViews())
        values.append(int(view));
    return values;
}

} // namespace zavelo
