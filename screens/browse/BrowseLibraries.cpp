#include "screens/browse/BrowseModel.h"

#include "screens/browse/texts/ErrorTexts.h"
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

QList<QString> idsOf(const QList<Library> &libraries)
{
    QList<QString> ids;
    for (const auto &library : libraries)
        ids.append(library.id);
    return ids;
}

} // namespace

bool BrowseModel::isLibraryShown(const QString &id, const LibraryKind &kind) const
{
    if (isLiveView(kind))
        return m_liveTVLibrary && m_liveTVLibrary->id == id;
    return listsID(m_home->libraries(), id);
}

bool BrowseModel::isLibraryOnHome(const QString &id, const LibraryKind &kind) const
{
    if (isLiveView(kind))
        return m_liveOnHome;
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
        const qint64 generation = ++model->m_visibilityGeneration;
        model->m_home->setLibraryVisible(visible, library.id);
        model->pruneHiddenLibraries(true);
        const auto choices = model->m_choices;
        const auto save = model->queueVisibilitySave([choices, visible, id = library.id] {
            return choices->setVisible(visible, id);
        });
        // Joined, not awaited: the chain's write goes on when this caller is cancelled.
        const auto failure = co_await save.join();
        const auto token = co_await currentToken();
        if (!model || token.isCancelled() || !model->takeVisibilityAnswer(generation, failure) || failure)
            co_return;
        co_await model->refresh(true, true);
    } else if (isLiveView(library.kind)) {
        if (!model->m_offerableLiveTV || model->m_offerableLiveTV->id != library.id)
            co_return;
        if (visible == model->isShown(library))
            co_return;
        const qint64 generation = ++model->m_visibilityGeneration;
        model->setLiveTVLibrary(visible ? std::optional(library) : std::nullopt);
        if (!visible)
            model->dropLiveDestination();
        model->syncWhatsOnSource();
        const auto choices = model->m_choices;
        const auto save = model->queueVisibilitySave([choices, visible, id = library.id] {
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
    const qint64 generation = ++model->m_visibilityGeneration;
    const bool live = isLiveView(library.kind);
    if (live) {
        model->setLiveOnHome(onHome);
        model->syncWhatsOnSource();
    } else {
        model->m_home->setShownOnHome(onHome, library.id);
    }
    const auto choices = model->m_choices;
    const auto save = model->queueVisibilitySave([choices, onHome, id = library.id] {
        return choices->setOnHome(onHome, id);
    });
    const auto failure = co_await save.join();
    const auto token = co_await currentToken();
    if (!model || token.isCancelled() || !model->takeVisibilityAnswer(generation, failure) || failure || live)
        co_return;
    co_await model->m_home->reload(true);
}

Task<std::optional<ZaveloError>> BrowseModel::queueVisibilitySave(std::function<Task<Result<void>>()> write)
{
    auto work = saveVisibility(this, m_visibilityWork, std::move(write));
    m_visibilityWork = work;
    return work;
}

Task<std::optional<ZaveloError>> BrowseModel::saveVisibility(QPointer<BrowseModel>,
                                                             std::optional<Task<std::optional<ZaveloError>>> previous,
                                                             std::function<Task<Result<void>>()> write)
{
    // The stores end with the latest choice: each write waits for the one before it.
    if (previous)
        co_await previous->join();
    const auto written = co_await write();
    if (written.ok())
        co_return std::nullopt;
    co_return written.error();
}

bool BrowseModel::takeVisibilityAnswer(qint64 generation, const std::optional<ZaveloError> &failure)
{
    // A newer change owns the chain; its own answer is handled.
    if (m_visibilityGeneration != generation)
        return false;
    m_visibilityWork.reset();
    if (failure)
        showNotice(errorMessage(*failure), *failure, {});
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
    auto paths = m_paths;
    paths.removeIf([&shown](const auto &entry) {
        return entry.key().kind == Destination::Kind::library && !shown.contains(entry.key().library);
    });
    if (paths.size() != m_paths.size())
        storePaths(std::move(paths));
    m_grids.removeIf([&shown](const auto &entry) {
        return !shown.contains(entry.key());
    });
    m_childGrids.removeIf([&shown](const auto &entry) {
        return !shown.contains(entry.key().libraryID);
    });
    if (m_destination.kind == Destination::Kind::library && !shown.contains(m_destination.library))
        setDestination(Destination::home());
}

void BrowseModel::dropLiveDestination()
{
    if (m_paths.contains(Destination::liveTV())) {
        auto paths = m_paths;
        paths.remove(Destination::liveTV());
        storePaths(std::move(paths));
    }
    if (m_destination.kind == Destination::Kind::liveTV)
        setDestination(Destination::home());
}

} // namespace zavelo
