#include "screens/browse/RoutePages.h"

namespace zavelo
{

RoutePages::Page RoutePages::pageOf(Route::Kind kind)
{
    switch (kind) {
    case Route::Kind::detail:
        return Page::detail;
    case Route::Kind::collection:
    case Route::Kind::genre:
    case Route::Kind::folder:
        return Page::library;
    case Route::Kind::downloadedShow:
        return Page::downloadedShow;
    case Route::Kind::downloadedSeason:
        return Page::downloadedSeason;
    case Route::Kind::person:
        return Page::person;
    }
    return Page::detail;
}

RoutePages::Page RoutePages::of(const QVariant &route)
{
    return route.canConvert<Route>() ? pageOf(route.value<Route>().kind) : Page::detail;
}

} // namespace zavelo
