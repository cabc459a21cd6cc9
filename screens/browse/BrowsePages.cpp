/*
 * Builds and caches the models behind the pages, namely grids, child grids, titles and people, and
 * opens items on the navigator's stacks. A page asks by identifier or route, and a model is made
 * on the first request and reused later. Title and person models that no stack names are dropped
 * when a new one of their kind is made. Watched state read or written by a title page comes back
 * through applyUserData, which passes it to the downloads, Home and the cached models. Some
 * openings create the model before pushing its route, so the page finds it prepared.
 */
#include "screens/browse/BrowseModel.h"

#include "screens/browse/BrowseNavigator.h"
#include "screens/detail/DetailModel.h"
#include "screens/downloads/AbstractDownloadsModel.h"
#include "screens/home/HomeModel.h"

#include <QQmlEngine>
#include <algorithm>

namespace zavelo
{

namespace
{

// Gathers the identifiers of one route kind over the stacks of all destinations, not just the
// selected one, so a page waiting in another place keeps its model.
QSet<QString> namedOnStacks(const QHash<Destination, RouteStack> &paths, Route::Kind kind)
{
    QSet<QString> ids;
    for (const auto &stack : paths) {
        for (const auto &route : stack) {
            if (route.kind == kind)
                ids.insert(route.id);
        }
    }
    return ids;
}

/// Pages hold the models the browse model keeps; QML must never collect them.
QObject *ownedByCpp(QObject *model)
{
    if (model)
        QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
    return model;
}

} // namespace

std::shared_ptr<BrowseGrid> BrowseModel::makeGrid(GridSpec spec)
{
    // Without a factory there is no grid, and callers pass the null on.
    if (!m_gridFactory)
        return nullptr;
    std::shared_ptr<BrowseGrid> grid = m_gridFactory(std::move(spec), m_library, m_preferences);
    connect(grid.get(), &BrowseGrid::unauthorized, this, &BrowseModel::unauthorized);
    return grid;
}

BrowseGrid *BrowseModel::gridModel(const Library &library)
{
    if (const auto cached = m_grids.value(library.id))
        return cached.get();
    const auto grid = makeGrid({library, GridSource::library(library.id), library.name, std::nullopt});
    // A failed build is not cached, so a later request tries again.
    if (!grid)
        return nullptr;
    m_grids.insert(library.id, grid);
    return grid.get();
}

QObject *BrowseModel::gridModelFor(const QString &libraryID)
{
    const auto &shown = m_home->libraries();
    const auto library = std::find_if(shown.begin(), shown.end(), [&libraryID](const Library &candidate) {
        return candidate.id == libraryID;
    });
    // Only libraries Home currently lists get a grid this way; an identifier that has gone gives
    // null even if its grid is still cached.
    if (library == shown.end())
        return nullptr;
    return ownedByCpp(gridModel(*library));
}

QObject *BrowseModel::childGridModelFor(const QVariant &route, const QVariant &destination)
{
    if (!route.canConvert<Route>() || !destination.canConvert<DestinationForm>())
        return nullptr;
    return ownedByCpp(childGridModel(route.value<Route>(), destination.value<DestinationForm>().value));
}

// Child grids exist only within a library destination that is still listed. The route's kind picks
// the source, and other kinds, such as a title page, give null.
BrowseGrid *BrowseModel::childGridModel(const Route &route, std::optional<Destination> destination)
{
    const auto on = destination.value_or(m_navigator->destination());
    if (on.kind != Destination::Kind::library)
        return nullptr;
    const auto &shown = m_home->libraries();
    const auto library = std::find_if(shown.begin(), shown.end(), [&on](const Library &candidate) {
        return candidate.id == on.library;
    });
    if (library == shown.end())
        return nullptr;

    GridSpec spec{*library, {}, {}, std::nullopt};
    switch (route.kind) {
    case Route::Kind::collection: {
        spec.source = GridSource::collection(route.id);
        // The route is used only for its id, so title and overview come from the library's own
        // grid. If that grid was not built or does not list the collection, both stay unset.
        if (const auto root = m_grids.value(library->id)) {
            const auto collections = root->collections();
            const auto listed = std::find_if(collections.begin(), collections.end(), [&route](const Item &item) {
                return item.id == route.id;
            });
            if (listed != collections.end()) {
                spec.title = listed->name;
                spec.overview = listed->overview;
            }
        }
        break;
    }
    case Route::Kind::genre:
        spec.source = GridSource::genre(route.libraryID, route.id);
        spec.title = route.name;
        break;
    case Route::Kind::folder:
        spec.source = GridSource::folder(route.id);
        spec.title = route.name;
        break;
    default:
        return nullptr;
    }

    // Built before the spec is moved into makeGrid. It joins library and source, so the same
    // folder reached from two libraries has two grids. On a hit the title worked out above is
    // discarded and the cached grid keeps its own.
    const ChildGridKey key{library->id, spec.source};
    if (const auto cached = m_childGrids.value(key))
        return cached.get();
    const auto grid = makeGrid(std::move(spec));
    if (!grid)
        return nullptr;
    m_childGrids.insert(key, grid);
    return grid.get();
}

DetailModel *BrowseModel::detailModelFor(const QString &itemID)
{
    auto *detail = detailModel(itemID);
    ownedByCpp(detail);
    return detail;
}

DetailModel *BrowseModel::detailModel(const QString &itemID)
{
    if (const auto cached = m_details.value(itemID))
        return cached.get();
    // Pruning happens only on a miss. If the stacks name a and b while the cache holds a, b and c,
    // a request for d drops c and then adds d.
    const auto kept = namedOnStacks(m_navigator->paths(), Route::Kind::detail);
    m_details.removeIf([&kept](const auto &entry) {
        return !kept.contains(entry.key());
    });

    // The detail model is shared and may outlive this one, so its callbacks hold a guarded pointer
    // and check it.
    const QPointer<BrowseModel> self(this);
    DetailModel::Queries queries{
        .readStamp = [self](QString) -> qint64 {
            // Each call advances the downloads' sync clock. The stamp returns with userDataRead
            // and is handed to the downloads as the sequence of that read; without a downloads
            // model it is 0.
            auto *downloads = self ? self->m_navigator->downloads() : nullptr;
            return downloads ? downloads->raiseSyncClock() : 0;
        },
        .watchedSaved =
            [self](QString id) {
                return runWatchedSaved(self, std::move(id));
            },
    };
    const auto detail = std::make_shared<DetailModel>(itemID, m_library, std::move(queries));
    // The lambda may capture this directly, because this is also the connection's context and its
    // destruction disconnects it.
    connect(detail.get(),
            &DetailModel::userDataRead,
            this,
            [this](const QString &id, const UserData &userData, qint64 stamp) {
                applyUserData(userData, id, false, stamp);
            });
    connect(detail.get(), &DetailModel::userDataWritten, this, [this](const QString &id, const UserData &userData) {
        // The 0 is not used: a local write takes the branch that has no sequence.
        applyUserData(userData, id, true, 0);
    });
    connect(detail.get(), &DetailModel::unauthorized, this, &BrowseModel::unauthorized);
    m_details.insert(itemID, detail);
    return detail.get();
}

Task<> BrowseModel::runWatchedSaved(QPointer<BrowseModel> model, QString itemID)
{
    if (!model)
        co_return;
    // Copied into the coroutine, so the callable stays alive if the model is destroyed while it is
    // awaited.
    const auto discard = model->m_discardPendingReport;
    co_await discard(itemID);
    // The refresh starts only after the awaited call has ended, and the model is checked again
    // because it may have gone meanwhile.
    if (model)
        co_await model->refresh(false, true);
}

QObject *BrowseModel::personModelFor(const QVariant &route)
{
    if (!route.canConvert<Route>())
        return nullptr;
    const auto person = route.value<Route>();
    // A route carries no image tag. A person opened through openPerson already has a cached model,
    // which is returned here as it is.
    return ownedByCpp(personModel(person.id, person.name, std::nullopt));
}

BrowsePerson *
BrowseModel::personModel(const QString &personID, const QString &name, const std::optional<QString> &imageTag)
{
    // A hit ignores the name and image tag passed in; they count only when the model is first
    // built.
    if (const auto cached = m_persons.value(personID))
        return cached.get();
    if (!m_personFactory)
        return nullptr;
    const auto kept = namedOnStacks(m_navigator->paths(), Route::Kind::person);
    m_persons.removeIf([&kept](const auto &entry) {
        return !kept.contains(entry.key());
    });

    const QPointer<BrowseModel> self(this);
    std::shared_ptr<BrowsePerson> person =
        m_personFactory(Person{personID, name, {}, std::nullopt, imageTag}, m_library, [self] {
            // Read from Home at the time of the call, so the person model sees the libraries of
            // that moment, and an empty list once this model is gone.
            return self ? self->m_home->libraries() : QList<Library>();
        });
    connect(person.get(), &BrowsePerson::unauthorized, this, &BrowseModel::unauthorized);
    m_persons.insert(personID, person);
    return person.get();
}

// Spreads one change of watched state to every cache that may show the item. The local flag
// concerns only the downloads: a local write is recorded, while a server read is applied with its
// sequence. The rest treat both alike.
void BrowseModel::applyUserData(const UserData &userData, const QString &itemID, bool local, qint64 sequence)
{
    if (auto *downloads = m_navigator->downloads()) {
        if (local)
            downloads->recordUserData(userData, itemID);
        else
            std::ignore = downloads->applyServerUserData(itemID, userData, sequence);
    }
    m_home->applyUserData(userData, itemID);
    // The const view keeps the loop from detaching, and so copying, the shared hash.
    for (const auto &grid : std::as_const(m_grids))
        grid->updateUserData(userData, itemID);
    for (const auto &grid : std::as_const(m_childGrids))
        grid->updateUserData(userData, itemID);
    for (const auto &detail : std::as_const(m_details))
        detail->applyUserData(userData, itemID);
    for (const auto &person : std::as_const(m_persons))
        person->updateUserData(userData, itemID);
}

void BrowseModel::pushDetailThroughShow(const QString &seriesID,
                                        const DetailPendingSelection &selection,
                                        const Destination &on)
{
    // Created before the push, so that the show page finds it.
    const auto show = detailModel(seriesID);
    // If the destination is not offered the push fails, and the show gets no pending selection
    // that a later visit would pick up.
    if (m_navigator->push(Route::detail(seriesID), on))
        show->setPending(selection);
}

void BrowseModel::openThroughShow(const Item &item, std::optional<Destination> destination)
{
    const bool throughShow = item.kind == ItemKind::season || item.kind == ItemKind::episode;
    // A season or episode that does not name its series cannot go through the show and opens as an
    // item of its own.
    if (!throughShow || !item.seriesID) {
        m_navigator->open(item, destination);
        return;
    }
    const bool season = item.kind == ItemKind::season;
    // The fields are season id, season number and episode id. Season s in position 2 gives s, 2
    // and none; episode e of that season gives none, 2 and e.
    const DetailPendingSelection selection{season ? std::optional(item.id) : std::nullopt,
                                           item.seasonNumber,
                                           season ? std::nullopt : std::optional(item.id)};
    pushDetailThroughShow(*item.seriesID, selection, destination.value_or(m_navigator->destination()));
}

// The same choice as openThroughShow for callers that hold only the identifiers. Without an Item
// to inspect, whatever does not go through a show is pushed as a title page, whatever its kind.
void BrowseModel::openThroughShowReference(const QString &itemID,
                                           ItemKind kind,
                                           const std::optional<QString> &seriesID,
                                           std::optional<qint64> seasonNumber,
                                           std::optional<Destination> destination)
{
    const bool throughShow = kind == ItemKind::season || kind == ItemKind::episode;
    if (!throughShow || !seriesID) {
        m_navigator->push(Route::detail(itemID), destination);
        return;
    }
    const bool season = kind == ItemKind::season;
    const DetailPendingSelection selection{season ? std::optional(itemID) : std::nullopt,
                                           seasonNumber,
                                           season ? std::nullopt : std::optional(itemID)};
    pushDetailThroughShow(*seriesID, selection, destination.value_or(m_navigator->destination()));
}

void BrowseModel::openShelfItem(const Item &item,
                                const std::optional<HomeShelf> &shelf,
                                std::optional<Destination> destination)
{
    if (shelf) {
        // The shelf may map the item to a part, and then the part is opened in its place, through
        // its show if it is a season or an episode.
        const auto part = shelf->parts.find(item.id);
        if (part != shelf->parts.end()) {
            openThroughShow(part.value(), destination);
            return;
        }
    }
    openThroughShow(item, destination);
}

void BrowseModel::openPerson(const Person &person, std::optional<Destination> destination)
{
    // Made before the push, because the page asks by route and could not supply the image tag.
    personModel(person.id, person.name, person.imageTag);
    m_navigator->push(Route::person(person.id, person.name), destination);
}

void BrowseModel::openGenreOf(const Genre &genre, const QString &libraryID)
{
    m_navigator->openGenre(genre.id, genre.name, libraryID);
}

} // namespace zavelo
