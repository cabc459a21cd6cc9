#include "screens/browse/BrowseModel.h"

#include "screens/browse/BrowseNavigator.h"
#include "screens/browse/LiveTVGate.h"
#include "screens/browse/NoticeCentre.h"
#include "screens/home/HomeModel.h"
#include "screens/home/IdOrdering.h"

#include <algorithm>

namespace zavelo
{

namespace
{

bool isLiveView(const LibraryKind &kind)
{
    return kind.kind() == LibraryKind::Kind::liveTV;
}

bool isVideoLibrary(const LibraryKind &kind)
{
    return kind.kind() != LibraryKind::Kind::liveTV && kind.kind() != LibraryKind::Kind::other;
}

bool listsID(const QList<Library> &libraries, const QString &id)
{
    return std::any_of(libraries.begin(), libraries.end(), [&id](const Library &library) {
        return library.id == id;
    });
}

} // namespace

Task<> BrowseModel::runSyncOrders(QPointer<BrowseModel> model)
{
    if (!model)
        co_return;
    const qint64 sidebarGeneration = model->m_sidebarOrderGeneration;
    const qint64 homeGeneration = model->m_homeOrderGeneration;
    const auto choices = model->m_choices;
    if (const auto work = model->m_orderWork) {
        co_await work->join();
        if (!model)
            co_return;
    }
    const auto sidebar = co_await choices->sidebarOrder();
    const auto home = co_await choices->homeOrder();
    if (!model)
        co_return;
    if (model->m_sidebarOrderGeneration == sidebarGeneration)
        model->m_home->applySidebarOrder(sidebar);
    if (model->m_homeOrderGeneration == homeGeneration)
        model->m_home->applyHomeOrder(home);
}

QList<Library> BrowseModel::sidebarOrderedLibraries() const
{
    auto listed = m_home->offerableLibraries();
    if (const auto &offerable = m_liveGate->offerableLiveTV())
        listed.append(*offerable);
    return orderedByIDs(listed, m_home->sidebarOrderIDs());
}

QList<Library> BrowseModel::homeOrderedLibraries() const
{
    auto listed = m_home->libraries();
    if (const auto &liveTV = m_liveGate->liveTVLibrary())
        listed.append(*liveTV);
    return orderedByIDs(listed, m_home->homeOrderIDs());
}

const QList<Library> &BrowseModel::libraries() const
{
    return m_home->libraries();
}

const QList<Library> &BrowseModel::offerableLibraries() const
{
    return m_home->offerableLibraries();
}

bool BrowseModel::isShown(const Library &library) const
{
    return isLibraryShown(library.id, library.kind);
}

bool BrowseModel::isLibraryShown(const QString &id, const LibraryKind &kind) const
{
    if (isLiveView(kind)) {
        const auto &liveTV = m_liveGate->liveTVLibrary();
        return liveTV && liveTV->id == id;
    }
    return listsID(m_home->libraries(), id);
}

bool BrowseModel::isLibraryOnHome(const QString &id, const LibraryKind &kind) const
{
    if (isLiveView(kind))
        return m_liveGate->liveOnHome();
    return listsID(m_home->homeLibraries(), id);
}

bool BrowseModel::canToggleShown(const Library &library) const
{
    if (isLiveView(library.kind) || !isShown(library))
        return true;
    return m_home->libraries().size() >= 2;
}

Task<> BrowseModel::setLibraryVisible(bool visible, Library library)
{
    return runVisibilityChange(this, visible, std::move(library));
}

Task<> BrowseModel::runVisibilityChange(QPointer<BrowseModel> model, bool visible, Library library)
{
    if (isVideoLibrary(library.kind)) {
        if (visible == model->isShown(library))
            co_return;
        // The last shown video library stays.
        if (!visible && model->m_home->libraries().size() < 2)
            co_return;
        const qint64 generation = model->m_visibilityWrites.begin();
        model->m_home->setLibraryVisible(visible, library.id);
        model->pruneHiddenLibraries(true);
        const auto choices = model->m_choices;
        const auto save = model->m_visibilityWrites.queue([choices, visible, id = library.id] {
            return choices->setVisible(visible, id);
        });
        // Joined, not awaited: the chain's write goes on when this caller is cancelled.
        const auto failure = co_await save.join();
        const auto token = co_await currentToken();
        if (!model || token.isCancelled() || !model->takeVisibilityAnswer(generation, failure) || failure)
            co_return;
        co_await model->refresh(true, true);
    } else if (isLiveView(library.kind)) {
        const auto &offerable = model->m_liveGate->offerableLiveTV();
        if (!offerable || offerable->id != library.id)
            co_return;
        if (visible == model->isShown(library))
            co_return;
        const qint64 generation = model->m_visibilityWrites.begin();
        model->m_liveGate->setLiveTVLibrary(visible ? std::optional(library) : std::nullopt);
        if (!visible)
            model->m_navigator->leave(Destination::liveTV());
        model->m_liveGate->syncWhatsOnSource();
        const auto choices = model->m_choices;
        const auto save = model->m_visibilityWrites.queue([choices, visible, id = library.id] {
            return choices->setVisible(visible, id);
        });
        const auto failure = co_await save.join();
        const auto token = co_await currentToken();
        if (model && !token.isCancelled())
            model->takeVisibilityAnswer(generation, failure);
    }
}

Task<> BrowseModel::setShownOnHome(bool onHome, Library library)
{
    return runOnHomeChange(this, onHome, std::move(library));
}

Task<> BrowseModel::runOnHomeChange(QPointer<BrowseModel> model, bool onHome, Library library)
{
    if (!model->isShown(library) || onHome == model->isLibraryOnHome(library.id, library.kind))
        co_return;
    const qint64 generation = model->m_visibilityWrites.begin();
    const bool live = isLiveView(library.kind);
    if (live) {
        model->m_liveGate->setLiveOnHome(onHome);
        model->m_liveGate->syncWhatsOnSource();
    } else {
        model->m_home->setShownOnHome(onHome, library.id);
    }
    const auto choices = model->m_choices;
    const auto save = model->m_visibilityWrites.queue([choices, onHome, id = library.id] {
        return choices->setOnHome(onHome, id);
    });
    const auto failure = co_await save.join();
    const auto token = co_await currentToken();
    if (!model || token.isCancelled() || !model->takeVisibilityAnswer(generation, failure) || failure || live)
        co_return;
    co_await model->m_home->reload(true);
}

bool BrowseModel::takeVisibilityAnswer(qint64 generation, const std::optional<ZaveloError> &failure)
{
    if (!m_visibilityWrites.take(generation))
        return false;
    if (failure)
        m_notices->showError(*failure, {});
    return true;
}

void BrowseModel::queueOrderSave(std::function<Task<>()> write)
{
    m_orderWork = saveOrder(m_orderWork, std::move(write));
}

Task<> BrowseModel::saveOrder(std::optional<Task<>> previous, std::function<Task<>()> write)
{
    if (previous)
        co_await previous->join();
    co_await write();
}

void BrowseModel::moveSidebarLibraries(const QSet<qsizetype> &sources, qsizetype destination)
{
    reorder(true, moveIDs(idsOf(sidebarOrderedLibraries()), sources, destination));
}

void BrowseModel::moveSidebarLibrary(const QString &id, qsizetype offset)
{
    reorder(true, moveID(idsOf(sidebarOrderedLibraries()), id, offset));
}

void BrowseModel::moveHomeLibraries(const QSet<qsizetype> &sources, qsizetype destination)
{
    reorder(false, moveIDs(idsOf(homeOrderedLibraries()), sources, destination));
}

void BrowseModel::moveHomeLibrary(const QString &id, qsizetype offset)
{
    reorder(false, moveID(idsOf(homeOrderedLibraries()), id, offset));
}

void BrowseModel::reorder(bool sidebar, const QList<QString> &moved)
{
    const auto full = sidebar ? m_home->sidebarOrderIDs() : m_home->homeOrderIDs();
    const auto merged = mergeReorderedIDs(moved, full);
    if (merged == full)
        return;
    const auto choices = m_choices;
    if (sidebar) {
        ++m_sidebarOrderGeneration;
        m_home->applySidebarOrder(merged);
        queueOrderSave([choices, merged] {
            return choices->setSidebarOrder(merged);
        });
    } else {
        ++m_homeOrderGeneration;
        m_home->applyHomeOrder(merged);
        queueOrderSave([choices, merged] {
            return choices->setHomeOrder(merged);
        });
    }
}

void BrowseModel::pruneHiddenLibraries(bool force)
{
    // A failed reload does not throw navigation away.
    if (!force && m_home->unreachable())
        return;
    QSet<QString> shown;
    for (const auto &library : m_home->libraries())
        shown.insert(library.id);
    m_grids.removeIf([&shown](const auto &entry) {
        return !shown.contains(entry.key());
    });
    m_childGrids.removeIf([&shown](const auto &entry) {
        return !shown.contains(entry.key().libraryID);
    });
    m_navigator->keepLibraries(shown);
}

} // namespace zavelo
