/*
 * Keeps the browse model's place: which destination is selected and one route stack for each
 * destination, so that leaving a destination and returning finds its pages again. Moves by the
 * user end in setPath or select, which raise the navigation revision before the stored state
 * changes, while following the downloads records changes the stacks without raising it. The
 * account overlay comes before the stack when going back. dismissCovers hides the overlay and the
 * notice, then suspends its caller until coverGone has been called for what was showing or a
 * timeout releases it.
 */
#include "screens/browse/BrowseModel.h"
#include "screens/browse/DownloadsPath.h"

#include <algorithm>

namespace zavelo
{

QList<Destination> BrowseModel::destinations() const
{
    QList<Destination> listed{Destination::home()};
    listed.append(libraryDestinations());
    if (downloadsOffered())
        listed.append(Destination::downloads());
    return listed;
}

// The sidebar order decides both order and membership: with libraries a and b shown and the order
// b, c, a, the result is b, a. A shown library missing from the order is left out.
QList<Destination> BrowseModel::libraryDestinations() const
{
    QSet<QString> shown;
    for (const auto &library : m_home->libraries())
        shown.insert(library.id);
    // Live TV is added to the shown set so that its place in the sidebar order passes the filter
    // below.
    if (m_liveTVLibrary)
        shown.insert(m_liveTVLibrary->id);
    QList<Destination> listed;
    for (const auto &id : m_home->sidebarOrderIDs()) {
        if (!shown.contains(id))
            continue;
        listed.append(m_liveTVLibrary && m_liveTVLibrary->id == id ? Destination::liveTV()
                                                                   : Destination::libraryWith(id));
    }
    return listed;
}

RouteStack BrowseModel::currentPath() const
{
    return routes(m_destination);
}

qsizetype BrowseModel::currentPathCount() const
{
    return currentPath().size();
}

RouteStack BrowseModel::routes(const Destination &destination) const
{
    return m_paths.value(destination);
}

bool BrowseModel::isAtRoot() const
{
    return currentPath().isEmpty();
}

bool BrowseModel::downloadsOffered() const
{
    return m_downloads && m_downloads->hasRecords();
}

// Takes the finished hash and swaps it in whole, so listeners see no half-made state.
// currentPathChanged goes out even when the changed stack belongs to another destination.
void BrowseModel::storePaths(QHash<Destination, RouteStack> paths)
{
    m_paths = std::move(paths);
    Q_EMIT pathsChanged();
    Q_EMIT currentPathChanged();
}

void BrowseModel::raiseNavigationRevision()
{
    ++m_navigationRevision;
    Q_EMIT navigationRevisionChanged();
}

void BrowseModel::setDestination(const Destination &destination)
{
    if (m_destination == destination)
        return;
    m_destination = destination;
    Q_EMIT destinationChanged();
    Q_EMIT currentPathChanged();
}

void BrowseModel::setPath(const RouteStack &routes, const Destination &destination)
{
    if (destination.kind == Destination::Kind::downloads && !downloadsOffered())
        return;
    // The old stack is read before it is replaced, because both the revision check and the test
    // for a child grid need it.
    const auto old = m_paths.value(destination);
    const bool heldChildGrid = std::any_of(old.begin(), old.end(), [](const Route &route) {
        return route.opensChildGrid();
    });
    // Storing an equal stack still signals below, but does not count as a move.
    if (old != routes)
        raiseNavigationRevision();
    auto paths = m_paths;
    paths.insert(destination, routes);
    storePaths(std::move(paths));
    if (destination.kind == Destination::Kind::library && routes.isEmpty() && heldChildGrid) {
        // Back at the library's own grid: it takes the library's saved choices again, which a child grid's
        // page may have changed.
        if (const auto grid = m_grids.value(destination.library))
            m_navigationRefresh = grid->loadPreference();
    }
}

void BrowseModel::setCurrentPath(const QVariantList &routes)
{
    RouteStack stack;
    // A value that holds no Route becomes a default-constructed one; it is not skipped, so the
    // stack is as long as the list.
    for (const auto &route : routes)
        stack.append(route.value<Route>());
    setPath(stack, m_destination);
}

void BrowseModel::select(const Destination &target)
{
    if (target.kind == Destination::Kind::downloads && !downloadsOffered())
        return;
    // Choosing the selected destination again returns it to its root. If it is there already,
    // setPath leaves the revision alone.
    if (target == m_destination) {
        setPath({}, target);
        return;
    }
    // Raised first, so that a listener to destinationChanged reads the new revision. The target's
    // stack is left as it was.
    raiseNavigationRevision();
    setDestination(target);
}

// Takes one step at most: the player blocks it, then an open account overlay receives it, and only
// then does the stack lose its last route. A stack of three routes becomes two; an empty one
// stays.
void BrowseModel::goBack()
{
    if (m_playerIsShowing)
        return;
    if (m_accountShown) {
        // A counter rather than a flag, so that two requests in a row are two changes.
        ++m_accountBackRequest;
        Q_EMIT accountBackRequestChanged();
        return;
    }
    const auto stack = currentPath();
    if (stack.isEmpty())
        return;
    setPath(stack.first(stack.size() - 1), m_destination);
}

void BrowseModel::setAccountShown(bool shown)
{
    if (m_accountShown == shown)
        return;
    m_accountShown = shown;
    Q_EMIT accountShownChanged();
    // Closing drops a page request that was not taken and resets the depth, so neither carries
    // over to the next opening.
    if (!shown) {
        setPendingAccountPage(std::nullopt);
        setAccountDepth(0);
    }
    raiseNavigationRevision();
}

std::optional<AccountPage> BrowseModel::takePendingAccountPage()
{
    auto page = m_pendingAccountPage;
    setPendingAccountPage(std::nullopt);
    return page;
}

void BrowseModel::openLink(const QUrl &url)
{
    Q_EMIT linkRequested(url);
}

void BrowseModel::openSettings()
{
    if (m_playerIsShowing)
        return;
    // Set before the overlay is shown, so that whoever reacts to accountShownChanged finds the
    // page waiting.
    setPendingAccountPage(AccountPage::settings());
    if (!m_accountShown)
        setAccountShown(true);
}

// Covers.

bool BrowseModel::CoverWait::await_ready() const noexcept
{
    // True when the covers were reported gone before the wait began; the coroutine then goes on
    // without suspending.
    return model->m_pendingCovers.isEmpty();
}

void BrowseModel::CoverWait::await_suspend(std::coroutine_handle<> waiter) const
{
    model->m_coverWaiters.append(waiter);
}

Task<> BrowseModel::dismissCovers(std::shared_ptr<Clock> clock)
{
    return runDismissCovers(this, std::move(clock));
}

// Static, with a guarded pointer in place of this, because the coroutine can still be suspended
// when the model is destroyed.
Task<> BrowseModel::runDismissCovers(QPointer<BrowseModel> model, std::shared_ptr<Clock> clock)
{
    QSet<BrowseCover> covers;
    if (model->m_accountShown)
        covers.insert(BrowseCover::account);
    if (model->m_notice)
        covers.insert(BrowseCover::notice);
    if (covers.isEmpty())
        co_return;
    // Filled before anything is hidden: a listener may call coverGone from within the setters
    // below, and that report must find its entry.
    model->m_pendingCovers = covers;
    model->setAccountShown(false);
    model->setNotice(std::nullopt);
    model->setNoticeRetry({});
    const auto timeout = runCoverTimeout(model, clock);
    co_await CoverWait{model.data()};
    timeout.cancel();
    // After a timeout the set still names covers that were not reported, so it is emptied here.
    if (model)
        model->m_pendingCovers.clear();
}

Task<> BrowseModel::runCoverTimeout(QPointer<BrowseModel> model, std::shared_ptr<Clock> clock)
{
    // A root that never drew the overlay never reports it gone.
    const bool slept = co_await clock->sleep(Duration::seconds(2));
    if (slept && model)
        model->releaseCoverWaiters();
}

// With account and notice pending, the first report leaves one entry and resumes nobody; the
// second empties the set and releases the waiters.
void BrowseModel::coverGone(BrowseCover cover)
{
    m_pendingCovers.remove(cover);
    if (m_pendingCovers.isEmpty())
        releaseCoverWaiters();
}

void BrowseModel::releaseCoverWaiters()
{
    // Emptied first, so that a waiter is resumed once even when a resumed one releases again.
    const auto waiters = std::exchange(m_coverWaiters, {});
    for (const auto waiter : waiters)
        waiter.resume();
}

const QSet<BrowseCover> &BrowseModel::pendingCovers() const
{
    return m_pendingCovers;
}

// The downloads destination.

void BrowseModel::dropDownloadsDestination()
{
    if (downloadsOffered())
        return;
    // The stack goes before the selection, so by the time Home is selected no stack for Downloads
    // remains.
    if (m_paths.contains(Destination::downloads())) {
        auto paths = m_paths;
        paths.remove(Destination::downloads());
        storePaths(std::move(paths));
    }
    if (m_destination.kind == Destination::Kind::downloads)
        setDestination(Destination::home());
}

void BrowseModel::syncDownloadsDestination()
{
    dropDownloadsDestination();
    if (m_downloads && m_paths.contains(Destination::downloads())) {
        const auto stack = m_paths.value(Destination::downloads());
        // The stack is stored again only if pruning changed it, which spares listeners a path
        // change on a sync that cut nothing.
        const auto cut = DownloadGrouping::prunePath(stack, m_downloads->records());
        if (cut != stack) {
            auto paths = m_paths;
            paths.insert(Destination::downloads(), cut);
            storePaths(std::move(paths));
        }
    }
    Q_EMIT destinationsChanged();
}

} // namespace zavelo
