#include "screens/browse/BrowseModel.h"

#include "screens/browse/BrowseNavigator.h"
#include "screens/browse/LiveTVGate.h"
#include "screens/browse/ServerReachability.h"
#include "screens/detail/DetailModel.h"
#include "screens/home/HomeModel.h"

#include <QScopeGuard>
#include <algorithm>
#include <iterator>
#include <tuple>

namespace zavelo
{

Task<> BrowseModel::refresh(bool awaitPicks, bool notifyReachable)
{
    return runRefresh(this, awaitPicks, notifyReachable);
}

void BrowseModel::startRefresh(bool awaitPicks, bool notifyReachable)
{
    std::ignore = refresh(awaitPicks, notifyReachable);
}

Task<> BrowseModel::runRefresh(QPointer<BrowseModel> model, bool awaitPicks, bool notifyReachable)
{
    model->setRefreshesRunning(model->m_refreshesRunning + 1);
    const auto lower = qScopeGuard([model] {
        if (model)
            model->setRefreshesRunning(model->m_refreshesRunning - 1);
    });
    const qint64 generation = ++model->m_refreshGeneration;
    const auto token = co_await currentToken();
    const auto current = [&model, &token, generation] {
        return model && model->m_refreshGeneration == generation && !token.isCancelled();
    };

    if (const auto sending = model->m_positionsInFlight ? model->m_positionsInFlight() : std::nullopt) {
        ++model->m_refreshesAwaitingPositions;
        co_await sending->join();
        if (!model)
            co_return;
        --model->m_refreshesAwaitingPositions;
        if (!current())
            co_return;
    }
    co_await model->m_home->reload(awaitPicks);
    if (!current())
        co_return;
    if (notifyReachable && !model->m_home->unreachable()) {
        Q_EMIT model->serverReached();
        if (!current())
            co_return;
    }
    model->pruneHiddenLibraries(false);
    // The live TV state settles before the pages reload.
    if (const auto &pass = model->m_liveGate->current(); pass && pass->task) {
        const auto gateTask = *pass->task;
        co_await gateTask.join();
        if (!current())
            co_return;
    }

    // The page on screen first, then the other stacks from their roots up.
    RouteStack visits;
    const auto &navigator = *model->m_navigator;
    const auto shownStack = navigator.currentPath();
    std::copy(shownStack.rbegin(), shownStack.rend(), std::back_inserter(visits));
    const auto paths = navigator.paths();
    for (auto it = paths.cbegin(); it != paths.cend(); ++it) {
        if (it.key() != navigator.destination())
            visits.append(it.value());
    }
    for (const auto &route : visits) {
        if (route.kind == Route::Kind::detail) {
            if (const auto detail = model->m_details.value(route.id)) {
                co_await detail->load();
                if (!current())
                    co_return;
            }
        } else if (route.kind == Route::Kind::person) {
            if (const auto person = model->m_persons.value(route.id)) {
                co_await person->load();
                if (!current())
                    co_return;
            }
        }
    }

    QList<std::pair<QString, std::shared_ptr<BrowseGrid>>> grids;
    for (auto it = model->m_grids.cbegin(); it != model->m_grids.cend(); ++it)
        grids.append({it.key(), it.value()});
    for (auto it = model->m_childGrids.cbegin(); it != model->m_childGrids.cend(); ++it) {
        const auto &key = it.key();
        const auto stack = model->m_navigator->routes(Destination::libraryWith(key.libraryID));
        const bool onStack = std::any_of(stack.begin(), stack.end(), [&key](const Route &route) {
            switch (route.kind) {
            case Route::Kind::collection:
                return key.source == GridSource::collection(route.id);
            case Route::Kind::genre:
                return key.source == GridSource::genre(route.libraryID, route.id);
            case Route::Kind::folder:
                return key.source == GridSource::folder(route.id);
            default:
                return false;
            }
        });
        if (onStack)
            grids.append({key.libraryID, it.value()});
        else if (it.value()->started())
            it.value()->markStale();
    }
    if (model->m_home->unreachable())
        co_return;
    if (const auto shown = model->m_navigator->destination(); shown.kind == Destination::Kind::library) {
        std::stable_partition(grids.begin(), grids.end(), [&shown](const auto &entry) {
            return entry.first == shown.library;
        });
    }
    for (const auto &entry : grids) {
        co_await entry.second->refresh();
        if (!current())
            co_return;
    }
}

Task<> BrowseModel::refreshIfIdle()
{
    if (m_playerIsShowing || m_home->isReloading() || m_refreshesRunning >= 1)
        return []() -> Task<> {
            co_return;
        }();
    return refresh(true, true);
}

Task<> BrowseModel::refreshNow()
{
    return refresh(true, true);
}

Task<> BrowseModel::refreshUnlessPlaying()
{
    // A refresh waiting for the positions being sent reads them once they are; a second one would read all again.
    if (m_playerIsShowing || m_refreshesAwaitingPositions > 0)
        return []() -> Task<> {
            co_return;
        }();
    return refresh(false, false);
}

Task<> BrowseModel::probeServer()
{
    return runProbe(this);
}

Task<> BrowseModel::runProbe(QPointer<BrowseModel> model)
{
    const qint64 generation = ++model->m_probeGeneration;
    const auto library = model->m_library;
    const auto answer = co_await library->fetchLibraries();
    const auto token = co_await currentToken();
    if (answer.ok() || !model || model->m_probeGeneration != generation || token.isCancelled())
        co_return;
    if (answer.error() == ZaveloError::unauthorized())
        Q_EMIT model->unauthorized();
}

bool BrowseModel::isServerReachable() const
{
    return !m_reachability || m_reachability->reachable();
}

} // namespace zavelo
