/*
 * Holds the focused key of a television library page and moves it as the grid changes. A pending
 * request, the landing on a grid, an Up or Down step and a change of view each get a key and hand
 * it to moveTo(). The grid's derivedChanged leads to requests and landings only once shown() has
 * taken effect and when the visible state differs from the last one recorded. When the key becomes
 * empty, the old key is remembered for a later resume request.
 */
#include "screens/library/tv/TvLibraryScreenFocus.h"

#include "core/HoldSource.h"
#include "screens/library/LibraryGridModel.h"
#include "screens/library/LibraryPageTexts.h"

namespace zavelo
{

TvLibraryScreenFocus::TvLibraryScreenFocus(QObject *parent)
    : QObject(parent)
{
}

LibraryGridModel *TvLibraryScreenFocus::grid() const
{
    return m_grid;
}

void TvLibraryScreenFocus::setGrid(LibraryGridModel *grid)
{
    if (!holdSource(m_grid, grid, m_gridConnections))
        return;
    // With the old grid's state kept, a new grid that reports an equal state would be passed over
    // in stateMayHaveChanged().
    m_state.reset();
    // Recorded now so that viewChanged() moves focus only for a later change of view; -1 stands
    // for no grid.
    m_view = grid ? int(grid->view()) : -1;
    if (grid) {
        // The last three signals are passed straight on as contentsChanged, because
        // defaultTarget() is worked out from the slots, collections and genres.
        m_gridConnections = {
            connect(grid, &LibraryGridModel::derivedChanged, this, &TvLibraryScreenFocus::stateMayHaveChanged),
            connect(grid, &LibraryGridModel::viewChanged, this, &TvLibraryScreenFocus::viewChanged),
            connect(grid, &LibraryGridModel::slotsChanged, this, &TvLibraryScreenFocus::contentsChanged),
            connect(grid, &LibraryGridModel::collectionsChanged, this, &TvLibraryScreenFocus::contentsChanged),
            connect(grid, &LibraryGridModel::genresChanged, this, &TvLibraryScreenFocus::contentsChanged),
        };
    }
    Q_EMIT gridChanged();
    Q_EMIT contentsChanged();
}

QString TvLibraryScreenFocus::focused() const
{
    return m_focused;
}

void TvLibraryScreenFocus::setFocused(const QString &key)
{
    if (m_focused == key)
        return;
    // The new key is in place before the old one is remembered. Moving from one element to another
    // remembers nothing; only a change to the empty key does.
    const QString old = std::exchange(m_focused, key);
    if (key.isEmpty())
        rememberFocus(old);
    Q_EMIT focusedChanged();
}

QVariant TvLibraryScreenFocus::request() const
{
    return ui::contentFocusRequestValue(m_request);
}

void TvLibraryScreenFocus::setRequest(const QVariant &request)
{
    const std::optional<ui::ContentFocusRequest> value = ui::contentFocusRequest(request);
    if (m_request == value)
        return;
    m_request = value;
    Q_EMIT requestChanged();
    // Before the page is shown a request only waits in m_request, and shown() carries it out.
    if (m_shown)
        applyFocusRequest();
}

bool TvLibraryScreenFocus::holdsFocus() const
{
    return m_holdsFocus;
}

void TvLibraryScreenFocus::setHoldsFocus(bool holdsFocus)
{
    if (m_holdsFocus == holdsFocus)
        return;
    m_holdsFocus = holdsFocus;
    Q_EMIT holdsFocusChanged();
    // An element made again after focus was on the one it replaces takes the focus a turn later; focus that has
    // left the page meanwhile stays where it went.
    if (!holdsFocus)
        setFocused(QString());
}

std::optional<QString> TvLibraryScreenFocus::defaultTarget() const
{
    if (!m_grid)
        return std::nullopt;
    LibraryFocus::Contents contents;
    contents.librarySource = m_grid->isLibrarySource();
    contents.view = m_grid->view();
    if (const QList<Item> collections = m_grid->collections(); !collections.isEmpty())
        contents.firstCollection = collections.first().id;
    if (const QList<Genre> &genres = m_grid->genres(); !genres.isEmpty())
        contents.firstGenre = genres.first().id;
    contents.slotCount = qint64(m_grid->slots().size());
    return LibraryFocus::defaultTarget(contents);
}

QString TvLibraryScreenFocus::defaultTargetValue() const
{
    return defaultTarget().value_or(QString());
}

LibraryResume::Page TvLibraryScreenFocus::resumePage() const
{
    using Layout = LibraryResume::Page::Layout;
    LibraryResume::Page page;
    if (!m_grid)
        return page;
    const bool library = m_grid->isLibrarySource();
    const LibraryView view = m_grid->view();
    // The view counts only for a library source: any other grid is laid out as posters, even if
    // its view() says collections.
    page.layout = library && view == LibraryView::collections ? Layout::collections
        : library && view == LibraryView::categories          ? Layout::categories
                                                              : Layout::posters;
    page.isGrid = m_grid->visibleState() == GridStates::State::grid;
    if (library) {
        for (const LibraryView offered : m_grid->availableViews())
            page.pills.append(LibraryPageTexts::viewTitle(int(offered)));
    }
    page.showsSort = m_grid->showsSortMenu();
    for (const Item &collection : m_grid->collections())
        page.collectionIDs.append(collection.id);
    for (const Genre &genre : m_grid->genres())
        page.genreIDs.append(genre.id);
    // Slots that are not loaded are added as nullopt, so that a position in slotItemIDs is also
    // the slot's index.
    for (const Slot &slot : m_grid->slots())
        page.slotItemIDs.append(slot ? std::optional(slot->id) : std::nullopt);
    return page;
}

const std::optional<QString> &TvLibraryScreenFocus::lastFocus() const
{
    return m_lastFocus;
}

const std::optional<QString> &TvLibraryScreenFocus::lastItemID() const
{
    return m_lastItemID;
}

void TvLibraryScreenFocus::shown()
{
    // The work is done once. A call without a grid returns before m_shown is set, so a later call
    // with a grid still does it.
    if (m_shown || !m_grid)
        return;
    m_shown = true;
    // Recorded before anything moves, so that a later derivedChanged with this same state does not
    // apply the request and land again.
    m_state = m_grid->visibleState();
    applyFocusRequest();
    landOnGrid();
}

void TvLibraryScreenFocus::moveDown()
{
    step(true);
}

void TvLibraryScreenFocus::moveUp()
{
    step(false);
}

// Gathers the heading keys on offer and the one key through which focus enters the content.
// LibraryFocus::step() chooses from these and the focused key; when it gives none, focus stays
// where it is.
void TvLibraryScreenFocus::step(bool down)
{
    if (!m_grid)
        return;
    const GridStates::State state = m_grid->visibleState();
    const bool reachable = state != GridStates::State::unreachable;
    QStringList heading;
    if (m_grid->showsSortMenu() && reachable)
        heading.append(LibraryFocus::controlsKey);
    if (m_grid->isLibrarySource() && !m_grid->availableViews().isEmpty())
        heading.append(LibraryFocus::viewKey(m_grid->view()));
    // For an unreachable grid the notice is the content's entry below, so it is left out of the
    // heading.
    if (m_grid->hasLoadFailure() && reachable)
        heading.append(LibraryFocus::noticeKey);
    std::optional<QString> entry;
    switch (state) {
    case GridStates::State::grid:
        entry = defaultTarget();
        break;
    case GridStates::State::empty:
        // An empty list can be entered only when the unwatched filter is on and offered, through
        // the key that shows all. Otherwise entry stays unset.
        if (m_grid->offersFilter() && m_grid->filter() == LibraryFilter::unwatched)
            entry = LibraryFocus::showAllKey;
        break;
    case GridStates::State::unreachable:
        entry = LibraryFocus::noticeKey;
        break;
    case GridStates::State::loading:
        break;
    }
    if (const auto key = LibraryFocus::step(heading, entry, m_focused, down))
        moveTo(key);
}

void TvLibraryScreenFocus::applyFocusRequest()
{
    if (!m_request || !m_grid)
        return;
    LibraryFocus::RequestInputs inputs;
    inputs.visibleState = m_grid->visibleState();
    inputs.offersShowAll = m_grid->offersFilter() && m_grid->filter() == LibraryFilter::unwatched;
    inputs.defaultTarget = defaultTarget();
    // Worked out only for a resume request with a remembered key; in other cases resumeTarget
    // keeps its initial value.
    if (*m_request == ui::ContentFocusRequest::Resume && m_lastFocus)
        inputs.resumeTarget = LibraryResume::target(*m_lastFocus, m_lastItemID, resumePage());
    const LibraryFocus::Outcome outcome = LibraryFocus::applyRequest(m_request, inputs);
    if (outcome.moves)
        moveTo(outcome.focus);
    // An unfinished request stays in m_request and is tried again when the visible state next
    // changes.
    if (!outcome.finished)
        return;
    m_request.reset();
    // Told later: the request arrived through a binding that is still being written, and the page writes the
    // cleared request back through the same binding.
    QMetaObject::invokeMethod(this, &TvLibraryScreenFocus::requestChanged, Qt::QueuedConnection);
}

void TvLibraryScreenFocus::landOnGrid()
{
    // The empty string, which means no focused element here, is handed on as nullopt.
    const auto focus = m_focused.isEmpty() ? std::nullopt : std::optional(m_focused);
    const auto key =
        LibraryFocus::landOnGrid(m_landed, m_grid->visibleState(), m_grid->isLibrarySource(), defaultTarget(), focus);
    // Items that come after focus left the page do not pull it back, then or later.
    if (key && m_holdsFocus)
        moveTo(key);
}

void TvLibraryScreenFocus::rememberFocus(const QString &key)
{
    m_lastFocus = key;
    m_lastItemID.reset();
    // Only a key that names a grid slot has an item to remember. Its id is kept beside the key
    // because the slot may hold another item by the time focus returns.
    if (const auto slot = LibraryFocus::gridSlot(key); slot && m_grid) {
        if (const auto item = m_grid->item(*slot))
            m_lastItemID = item->id;
    }
}

void TvLibraryScreenFocus::moveTo(const std::optional<QString> &key)
{
    // No key empties the focus, and setFocused() then remembers the key that was left.
    setFocused(key.value_or(QString()));
}

void TvLibraryScreenFocus::stateMayHaveChanged()
{
    // Sent even before the page is shown, since bindings to defaultTarget have to follow the grid
    // then too.
    Q_EMIT contentsChanged();
    if (!m_shown)
        return;
    const GridStates::State state = m_grid->visibleState();
    if (m_state == state)
        return;
    m_state = state;
    applyFocusRequest();
    landOnGrid();
}

void TvLibraryScreenFocus::viewChanged()
{
    const int view = int(m_grid->view());
    // Without this check, a signal that repeats the current view would pull focus back to the
    // pills.
    if (m_view == view)
        return;
    m_view = view;
    // After the content of the new view has replaced the old, which may take the pills' row with it: the row made
    // again takes the focus back.
    QMetaObject::invokeMethod(
        this,
        [this, key = LibraryFocus::viewKey(m_grid->view())] {
            // The key was taken when the view changed, not when this runs. After two quick changes
            // both moves run in order, and the later view's key stays.
            moveTo(key);
        },
        Qt::QueuedConnection);
}

} // namespace zavelo
