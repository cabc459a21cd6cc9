/*
 * Hashes a route by folding the case number into the seed and then adding the fields that case
 * uses.
 */
#include "shell/Route.h"

namespace zavelo
{

size_t qHash(const Route &route, size_t seed)
{
    seed = qHashMulti(seed, int(route.kind));
    switch (route.kind) {
    case Route::Kind::detail:
    case Route::Kind::collection:
    case Route::Kind::downloadedShow:
        return qHashMulti(seed, route.id);
    case Route::Kind::genre:
        return qHashMulti(seed, route.libraryID, route.id, route.name);
    case Route::Kind::downloadedSeason:
        // The marker keeps an absent season apart from season 0: id, 0 against id, 1, 0.
        return route.season ? qHashMulti(seed, route.id, 1, *route.season) : qHashMulti(seed, route.id, 0);
    case Route::Kind::folder:
    case Route::Kind::person:
        return qHashMulti(seed, route.id, route.name);
    }
    return seed;
}

} // namespace zavelo
