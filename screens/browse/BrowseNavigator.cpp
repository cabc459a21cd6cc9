/*
 * Holds the selected destination, the stack of routes for each destination and the state of the
 * account overlay, and signals changes to them. Opening an item, a genre or a show turns it into a
 * Route and ends in push or setPath; both store a changed copy of the whole hash through
 * storePaths. The revision is raised for moves, but not when a place disappears through leave,
 * keepLibraries or the downloads sync. Those keep the stacks in step with the libraries shown and
 * the records held, and fall back to Home when the selected place is gone.
 */
#include "screens/browse/BrowseNavigator.h"

#include "screens/browse/DownloadsPath.h"
#include "screens/downloads/AbstractDownloadsModel.h"

#include <algorithm>

namespace zavelo
{

void BrowseNavigator::setDownloads(AbstractDownloadsModel *downloads)
{
    // The old connection is cut first, so setting the same model twice does not make each read
    // sync twice.
    if (m_downloads)
        disconnect(m_downloads, &AbstractDownloadsModel::recordsRead, this, nullptr);
    m_downloads = downloads;
    if (downloads)
        connect(downloads, &AbstractDownloadsModel::recordsRead, this, &BrowseNavigator::syncDownloadsDestination);
    // Run at once, since the new model may already hold records, and a null one has to take the
    // Downloads place away.
    syncDownloadsDestination();
}

AbstractDownloadsModel *BrowseNavigator::downloads() const
{
    return m_downloads;
}

bool BrowseNavigator::downloadsOffered() const
{
    return m_downloads && m_downloads->hasRecords();
}

Destination BrowseNavigator::destination() const
{
    return m_destination;
}

qint64 BrowseNavigator::navigationRevision() const
{
    return m_navigationRevision;
}

const QHash<Destination, RouteStack> &BrowseNavigator::paths() const
{
    return m_paths;
}

// A destination without an entry gives an empty stack, the same as one standing at its root.
RouteStack BrowseNavigator::routes(const Destination &destination) const
{
    return m_paths.value(destination);
}

RouteStack BrowseNavigator::currentPath() const
{
    return routes(m_destination);
}

bool BrowseNavigator::isAtRoot() const
{
    return currentPath().isEmpty();
}

void BrowseNavigator::storePaths(QHash<Destination, RouteStack> paths)
{
    m_paths = std::move(paths);
    Q_EMIT pathsChanged();
    Q_EMIT currentPathChanged();
}

void BrowseNavigator::raiseNavigationRevision()
{
    ++m_navigationRevision;
    Q_EMIT navigationRevisionChanged();
}

void BrowseNavigator::setDestination(const Destination &destination)
{
    if (m_destination == destination)
        return;
    m_destination = destination;
    Q_EMIT destinationChanged();
    Q_EMIT currentPathChanged();
}

void BrowseNavigator::setPath(const RouteStack &routes, const Destination &destination)
{
    if (destination.kind == Destination::Kind::downloads && !downloadsOffered())
        return;
    const auto old = m_paths.value(destination);
    const bool heldChildGrid = std::any_of(old.begin(), old.end(), [](const Route &route) {
        return route.opensChildGrid();
    });
    // Compared before the store, so the revision counts real changes only, and listeners to the
    // path signals already read the raised value.
    if (old != routes)
        raiseNavigationRevision();
    auto paths = m_paths;
    paths.insert(destination, routes);
    storePaths(std::move(paths));
    // Sent only on the way back from a child grid; emptying a library stack that held none does
    // not send it.
    if (destination.kind == Destination::Kind::library && routes.isEmpty() && heldChildGrid)
        Q_EMIT libraryRootReturned(destination.library);
}

void BrowseNavigator::select(const Destination &target)
{
    if (target.kind == Destination::Kind::downloads && !downloadsOffered())
        return;
    if (target == m_destination) {
        setPath({}, target);
        return;
    }
    // Selecting another place counts as one move and keeps that place's stack, so the user returns
    // to the page last open there.
    raiseNavigationRevision();
    setDestination(target);
}

void BrowseNavigator::selectLibrary(const QString &libraryID)
{
    select(Destination::libraryWith(libraryID));
}

bool BrowseNavigator::push(const Route &route, std::optional<Destination> destination)
{
    // The target need not be the selected destination: its stack grows in the background and the
    // selection stays.
    const auto on = destination.value_or(m_destination);
    if (on.kind == Destination::Kind::downloads && !downloadsOffered())
        return false;
    auto paths = m_paths;
    // The index operator creates an empty stack for a destination that has no entry yet. A route
    // equal to the top one is appended again.
    paths[on].append(route);
    storePaths(std::move(paths));
    // Here the revision follows the path signals, the reverse of setPath, so a listener to those
    // still reads the old number.
    raiseNavigationRevision();
    return true;
}

// Does nothing unless the route is still on top, so a late request from a page cannot remove
// another page that has since been pushed over it.
void BrowseNavigator::popIfTop(const Route &route, std::optional<Destination> destination)
{
    const auto on = destination.value_or(m_destination);
    const auto stack = routes(on);
    if (!stack.isEmpty() && stack.last() == route)
        setPath(stack.first(stack.size() - 1), on);
}

void BrowseNavigator::open(const Item &item, std::optional<Destination> destination)
{
    switch (item.kind) {
    case ItemKind::collection:
        push(Route::collection(item.id), destination);
        break;
    case ItemKind::folder:
        push(Route::folder(item.id, item.name), destination);
        break;
    default:
        push(Route::detail(item.id), destination);
        break;
    }
}

void BrowseNavigator::openInFolders(const Item &item, std::optional<Destination> destination)
{
    switch (item.kind) {
    case ItemKind::show:
        // The top folder of the show's episode files.
        push(Route::folder(QStringLiteral("dir|") + item.id + QLatin1Char('|'), item.name), destination);
        break;
    case ItemKind::season:
        push(Route::folder(item.id, item.name), destination);
        break;
    default:
        open(item, destination);
        break;
    }
}

void BrowseNavigator::openValue(const QVariant &item)
{
    // A variant that cannot give an Item is ignored.
    if (item.canConvert<Item>())
        open(item.value<Item>());
}

void BrowseNavigator::openValueInFolders(const QVariant &item)
{
    if (item.canConvert<Item>())
        openInFolders(item.value<Item>());
}

void BrowseNavigator::goBack()
{
    // While the overlay is shown the step is its own: the request counter rises and the stack
    // underneath stays untouched.
    if (m_accountShown) {
        ++m_accountBackRequest;
        Q_EMIT accountBackRequestChanged();
        return;
    }
    const auto stack = currentPath();
    if (stack.isEmpty())
        return;
    setPath(stack.first(stack.size() - 1), m_destination);
}

void BrowseNavigator::goToShow(const Item &item)
{
    if (!item.seriesID)
        return;
    const auto show = Route::detail(*item.seriesID);
    auto stack = currentPath();
    // Searched from the top, so the nearest page of the show wins when the stack holds several.
    const auto found = std::find(stack.rbegin(), stack.rend(), show);
    if (found != stack.rend())
        stack = stack.first(stack.size() - std::distance(stack.rbegin(), found));
    else
        stack.append(show);
    setPath(stack, m_destination);
}

void BrowseNavigator::openGenre(const QString &genreID, const QString &name, const QString &libraryID)
{
    auto stack = currentPath();
    stack.append(Route::genre(libraryID, genreID, name));
    setPath(stack, m_destination);
}

void BrowseNavigator::leave(const Destination &destination)
{
    if (m_paths.contains(destination)) {
        auto paths = m_paths;
        paths.remove(destination);
        storePaths(std::move(paths));
    }
    // Checked apart from the stack, because a place can be selected without having an entry in the
    // hash.
    if (m_destination == destination)
        setDestination(Destination::home());
}

void BrowseNavigator::keepLibraries(const QSet<QString> &shown)
{
    auto paths = m_paths;
    // Entries of other kinds, such as Home, are kept whatever the set holds. With stacks for Home
    // and libraries a and b and only a shown, just b's is removed.
    paths.removeIf([&shown](const auto &entry) {
        return entry.key().kind == Destination::Kind::library && !shown.contains(entry.key().library);
    });
    // Entries are only ever removed from the copy, so an equal size means nothing changed and no
    // signal is due.
    if (paths.size() != m_paths.size())
        storePaths(std::move(paths));
    if (m_destination.kind == Destination::Kind::library && !shown.contains(m_destination.library))
        setDestination(Destination::home());
}

void BrowseNavigator::syncDownloadsDestination()
{
    // Comes before pruning: without records the stack is already forgotten and the block below is
    // skipped.
    if (!downloadsOffered())
        leave(Destination::downloads());
    if (m_downloads && m_paths.contains(Destination::downloads())) {
        const auto stack = m_paths.value(Destination::downloads());
        const auto cut = DownloadGrouping::prunePath(stack, m_downloads->records());
        if (cut != stack) {
            auto paths = m_paths;
            paths.insert(Destination::downloads(), cut);
            storePaths(std::move(paths));
        }
    }
    // Sent on each sync, whether or not Downloads came or went, so a listener should read the
    // places again rather than assume a change.
    Q_EMIT placesChanged();
}

bool BrowseNavigator::accountShown() const
{
    return m_accountShown;
}

void BrowseNavigator::setAccountShown(bool shown)
{
    if (m_accountShown == shown)
        return;
    m_accountShown = shown;
    Q_EMIT accountShownChanged();
    // Runs after accountShownChanged, so a listener to that signal can still see the old request
    // and depth.
    if (!shown) {
        setPendingAccountPage(std::nullopt);
        setAccountDepth(0);
    }
    raiseNavigationRevision();
}

void BrowseNavigator::openSettings()
{
    // When the overlay is already open, the change of the request is the only signal it gets.
    setPendingAccountPage(AccountPage::settings());
    if (!m_accountShown)
        setAccountShown(true);
}

const std::optional<AccountPage> &BrowseNavigator::pendingAccountPage() const
{
    return m_pendingAccountPage;
}

std::optional<AccountPage> BrowseNavigator::takePendingAccountPage()
{
    // Copied out before the clearing below, which would otherwise empty the value being returned.
    auto page = m_pendingAccountPage;
    setPendingAccountPage(std::nullopt);
    return page;
}

void BrowseNavigator::setPendingAccountPage(const std::optional<AccountPage> &page)
{
    // Asking for the same page twice signals once, unless the request was taken in between.
    if (m_pendingAccountPage == page)
        return;
    m_pendingAccountPage = page;
    Q_EMIT pendingAccountPageChanged();
}

qsizetype BrowseNavigator::accountDepth() const
{
    return m_accountDepth;
}

void BrowseNavigator::setAccountDepth(qsizetype depth)
{
    if (m_accountDepth == depth)
        return;
    m_accountDepth = depth;
    Q_EMIT accountDepthChanged();
}

qint64 BrowseNavigator::accountBackRequest() const
{
    return m_accountBackRequest;
}

// QML forms.

DestinationForm BrowseNavigator::destinationForm() const
{
    return {m_destination};
}

// Wraps each route in its own variant, from the bottom of the stack to the top.
QVariantList BrowseNavigator::currentPathValues() const
{
    QVariantList values;
    for (const auto &route : currentPath())
        values.append(QVariant::fromValue(route));
    return values;
}

} // namespace zavelo
