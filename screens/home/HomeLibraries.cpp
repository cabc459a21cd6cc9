/*
 * Sorts the server's libraries into those shown and those also on Home, awaiting one store answer
 * after another and giving up once the caller's run is outdated.
 */
#include "screens/home/HomeLibraries.h"

namespace zavelo::HomeLibraries
{

bool visibleByDefault(const Library &library, bool anyMoviesOrShows)
{
    return !anyMoviesOrShows || library.kind.isMoviesOrShows();
}

Task<Result<std::optional<Resolved>>>
resolve(QList<Library> libraries, std::shared_ptr<HomeVisibilityStore> store, std::function<bool()> isCurrent)
{
    Resolved resolved;
    // No libraries is a finished result with two empty lists, unlike the empty optional of an
    // outdated run.
    if (libraries.isEmpty())
        co_return std::optional(resolved);
    const bool anyMoviesOrShows = std::any_of(libraries.begin(), libraries.end(), [](const Library &library) {
        return library.kind.isMoviesOrShows();
    });
    for (const auto &library : libraries) {
        const auto visible = co_await store->isVisible(library.id, visibleByDefault(library, anyMoviesOrShows));
        if (!visible.ok())
            co_return visible.error();
        if (!isCurrent())
            co_return std::optional<Resolved>();
        // A hidden library is not asked about Home, which keeps `onHome` within `visible`.
        if (!visible.value())
            continue;
        resolved.visible.append(library);
        const auto onHome = co_await store->isOnHome(library.id);
        if (!onHome.ok())
            co_return onHome.error();
        if (!isCurrent())
            co_return std::optional<Resolved>();
        if (onHome.value())
            resolved.onHome.append(library);
    }
    co_return std::optional(resolved);
}

} // namespace zavelo::HomeLibraries
