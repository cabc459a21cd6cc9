/*
 * Feeds the libraries page from the browse model, its live TV gate and its home model. A change
 * signal from one of them leads to rebuild, which takes a snapshot of the libraries, has the
 * content built from it and, if that differs, updates the two row models and emits contentChanged.
 * Switches, drags and moves are passed to the browse model without touching the lists here, so
 * their effect comes back through the same signals.
 */
#include "screens/settings/views/SettingsLibrariesPageState.h"

#include "screens/browse/LiveTVGate.h"
#include "screens/home/HomeModel.h"

namespace zavelo
{

namespace
{

// Compares with the very names the row model lists as moves, so those texts act as keys. Any other
// text gives 0, which the callers take as nothing to do.
qsizetype moveOffset(const QString &action)
{
    if (action == LibraryRowsModel::moveUpName())
        return -1;
    if (action == LibraryRowsModel::moveDownName())
        return 1;
    return 0;
}

/// A drag names the place the row ends up at; a list move names the gap it is put into, counted before the move.
qsizetype insertionPoint(int from, int to)
{
    // Dragging row 1 to place 3 gives gap 4, because the row itself still counts among those
    // before the gap; dragging row 3 to place 1 gives gap 1.
    return to > from ? to + 1 : to;
}

} // namespace

// The browse model must have a home model, since the pointer is dereferenced unchecked. The two
// lists come in separate orders and with separate switches, so one library can stand at different
// places in each.
SettingsLibrariesState SettingsLibrariesPageState::libraryState(const BrowseModel &browse)
{
    const HomeModel &home = *browse.homeModel();
    SettingsLibrariesState state;
    for (const auto &library : browse.sidebarOrderedLibraries())
        state.sidebar.append({library, browse.isLibraryShown(library.id, library.kind)});
    for (const auto &library : browse.homeOrderedLibraries())
        state.home.append({library, browse.isLibraryOnHome(library.id, library.kind)});
    state.shownVideoLibraries = home.libraries().size();
    state.offersVideoLibraries = !home.offerableLibraries().isEmpty();
    state.homePhase = home.phase();
    return state;
}

BrowseModel *SettingsLibrariesPageState::browse() const
{
    return m_browse;
}

void SettingsLibrariesPageState::setBrowse(BrowseModel *browse)
{
    if (m_browse == browse)
        return;
    // All three senders were connected, so all three are released, and this happens while the
    // member still leads to the old gate and home model. Left connected, they would keep
    // rebuilding the page for a model it no longer shows.
    if (m_browse) {
        disconnect(m_browse, nullptr, this, nullptr);
        disconnect(&m_browse->liveGate(), nullptr, this, nullptr);
        disconnect(m_browse->homeModel(), nullptr, this, nullptr);
    }
    m_browse = browse;
    if (m_browse) {
        // Everything the lists, switches and state are read from.
        connect(m_browse, &BrowseModel::destinationsChanged, this, &SettingsLibrariesPageState::rebuild);
        const LiveTVGate *live = &m_browse->liveGate();
        // The loop works because these signals have the same member pointer type; one with other
        // parameters would need a connect of its own.
        for (const auto signal :
             {&LiveTVGate::liveTVLibraryChanged, &LiveTVGate::offerableLiveTVChanged, &LiveTVGate::liveOnHomeChanged})
            connect(live, signal, this, &SettingsLibrariesPageState::rebuild);
        const HomeModel *home = m_browse->homeModel();
        for (const auto signal : {&HomeModel::librariesChanged,
                                  &HomeModel::offerableLibrariesChanged,
                                  &HomeModel::homeLibrariesChanged,
                                  &HomeModel::sidebarOrderChanged,
                                  &HomeModel::homeOrderChanged,
                                  &HomeModel::serverLibrariesChanged,
                                  &HomeModel::phaseChanged})
            connect(home, signal, this, &SettingsLibrariesPageState::rebuild);
    }
    // Handlers of this signal still read the old content; contentChanged follows from the rebuild
    // if the new content differs.
    Q_EMIT browseChanged();
    rebuild();
}

bool SettingsLibrariesPageState::desktopFamily() const
{
    return m_desktopFamily;
}

void SettingsLibrariesPageState::setDesktopFamily(bool desktopFamily)
{
    if (m_desktopFamily == desktopFamily)
        return;
    m_desktopFamily = desktopFamily;
    rebuild();
}

const SettingsLibrariesContent &SettingsLibrariesPageState::content() const
{
    return m_content;
}

QString SettingsLibrariesPageState::title() const
{
    return m_content.title;
}

QString SettingsLibrariesPageState::shownHeader() const
{
    return m_content.shownHeader;
}

QString SettingsLibrariesPageState::homeHeader() const
{
    return m_content.homeHeader;
}

QString SettingsLibrariesPageState::shownFooter() const
{
    return m_content.shownFooter;
}

QString SettingsLibrariesPageState::homeFooter() const
{
    return m_content.homeFooter;
}

LibraryRowsModel *SettingsLibrariesPageState::shown()
{
    // The address of a member, so the pointer stays the same for the life of the page and row
    // changes travel through the row model's own signals.
    return &m_shown;
}

LibraryRowsModel *SettingsLibrariesPageState::onHome()
{
    return &m_onHome;
}

bool SettingsLibrariesPageState::hasShown() const
{
    return !m_content.shown.isEmpty();
}

bool SettingsLibrariesPageState::hasOnHome() const
{
    return !m_content.onHome.isEmpty();
}

QString SettingsLibrariesPageState::summary() const
{
    return m_content.summary;
}

SettingsLibrariesPageState::State SettingsLibrariesPageState::state() const
{
    // Converts by number, so the two enums must keep the same values for the same states.
    return State(m_content.state);
}

bool SettingsLibrariesPageState::showsReorder() const
{
    using ContentState = SettingsLibrariesContent::State;
    // Needs at least one row in the shown list. With rows there, the noLibraries state offers
    // reordering as well; other states besides loaded do not.
    return !m_content.shown.isEmpty()
        && (m_content.state == ContentState::loaded || m_content.state == ContentState::noLibraries);
}

QString SettingsLibrariesPageState::reorderTitle() const
{
    return QStringLiteral("Reorder");
}

QString SettingsLibrariesPageState::reorderSymbol() const
{
    return QStringLiteral("arrow.up.arrow.down");
}

QString SettingsLibrariesPageState::loadingLabel() const
{
    return QStringLiteral("Loading libraries");
}

QString SettingsLibrariesPageState::noLibrariesText() const
{
    return QStringLiteral("This Jellyfin server has no video libraries.");
}

void SettingsLibrariesPageState::setShown(const QString &id, bool shown)
{
    if (m_browse)
        std::ignore = m_browse->setLibraryShown(shown, id);
}

void SettingsLibrariesPageState::setOnHome(const QString &id, bool onHome)
{
    if (m_browse)
        std::ignore = m_browse->setLibraryOnHome(onHome, id);
}

void SettingsLibrariesPageState::dragShown(int from, int to)
{
    // A row dropped on its own place is filtered out here, before the place is turned into a gap.
    if (m_browse && from != to)
        m_browse->moveSidebarLibraries({from}, insertionPoint(from, to));
}

void SettingsLibrariesPageState::dragOnHome(int from, int to)
{
    if (m_browse && from != to)
        m_browse->moveHomeLibraries({from}, insertionPoint(from, to));
}

void SettingsLibrariesPageState::moveShown(const QString &id, const QString &action)
{
    // The action is translated first; an unknown one, or a page without a browse model, changes
    // nothing.
    if (const auto offset = moveOffset(action); m_browse && offset != 0)
        m_browse->moveSidebarLibrary(id, offset);
}

void SettingsLibrariesPageState::moveOnHome(const QString &id, const QString &action)
{
    if (const auto offset = moveOffset(action); m_browse && offset != 0)
        m_browse->moveHomeLibrary(id, offset);
}

void SettingsLibrariesPageState::stepShown(const QString &id, int offset)
{
    // Accepts single steps only, so an offset of 0 or 2 is ignored.
    if (m_browse && (offset == -1 || offset == 1))
        m_browse->moveSidebarLibrary(id, offset);
}

void SettingsLibrariesPageState::stepOnHome(const QString &id, int offset)
{
    if (m_browse && (offset == -1 || offset == 1))
        m_browse->moveHomeLibrary(id, offset);
}

void SettingsLibrariesPageState::retry()
{
    if (m_browse)
        m_browse->startRefresh(true, true);
}

void SettingsLibrariesPageState::rebuild()
{
    const auto platform = m_desktopFamily ? ZaveloPlatform::Desktop : ZaveloPlatform::Television;
    // Without a browse model the content is built from an empty state, so the texts and lists of a
    // former model do not linger.
    auto content =
        SettingsLibrariesContent::build(m_browse ? libraryState(*m_browse) : SettingsLibrariesState{}, platform);
    // Many signals lead here, and several may follow one change; equal content stops at this point
    // without disturbing the views.
    if (content == m_content)
        return;
    m_content = std::move(content);
    // Both row models are brought up to date before contentChanged, so its handlers find lists,
    // headers and flags in agreement.
    m_shown.setRows(m_content.shown);
    m_onHome.setRows(m_content.onHome);
    Q_EMIT contentChanged();
}

} // namespace zavelo
