/*
 * Rebuilds Home from the server as one coroutine: settings and saved orders first, then the
 * libraries, then the fresh shelves and the continue read side by side, and last the picks.
 * `publish` puts the result into the model in one go, while `reloadFailed` handles a failed read.
 * A newer reload raises the generation, so after a wait the coroutine checks that the model still
 * exists and then that its own generation is current. Paths that end with the model alive go
 * through `finishReload`, which clears the reloading state.
 */
#include "screens/home/FreshShelves.h"
#include "screens/home/HomeContinue.h"
#include "screens/home/HomeLibraries.h"
#include "screens/home/HomeModel.h"
#include "screens/home/IdOrdering.h"
#include "screens/home/PicksLoader.h"
#include "screens/home/WhatsOnFeed.h"

namespace zavelo
{

namespace
{

// Compares whole ids against the libraries given, so the picks of a library that is no longer on
// Home do not match.
bool isPicksShelf(const QString &shelfID, const QList<Library> &home)
{
    for (const auto &library : home) {
        if (shelfID == QStringLiteral("recommended-") + library.id
            || shelfID == QStringLiteral("because-") + library.id)
            return true;
    }
    return false;
}

} // namespace

Task<> HomeModel::reload(bool awaitPicks)
{
    // The coroutine is static and holds a guarded pointer instead of `this`, because the model can
    // be destroyed while it waits.
    const QPointer<HomeModel> self(this);
    return runReload(self, awaitPicks);
}

bool HomeModel::isStale(qint64 generation) const
{
    return m_generation != generation;
}

void HomeModel::finishReload(qint64 token, qint64 generation)
{
    // The two tests are separate because a generation can move on without a new reload token. If
    // reload 2 has overtaken reload 1, the token is 2 and reload 1 leaves the flag on; if just the
    // generation moved, the stale reload still has to switch the flag off.
    if (m_reloadToken == token)
        setReloading(false);
    if (m_reloadInFlight == generation)
        m_reloadInFlight.reset();
}

Task<> HomeModel::runReload(QPointer<HomeModel> model, bool awaitPicks)
{
    const CancelToken cancel = co_await currentToken();
    // Raised before the first wait, so an older reload is stale from here on.
    const qint64 g = ++model->m_generation;
    model->setShelvesSettled(false);
    model->m_picks->cancel();
    if (model->m_whatsOn->source())
        model->m_whatsOn->read();
    const qint64 t = ++model->m_reloadToken;
    model->m_reloadInFlight = g;
    model->setReloading(true);

    // The local shared pointer keeps the library alive for the reads below, whatever happens to
    // the model.
    const auto library = model->m_library;
    const HomeSettings settings = co_await model->m_homeSettings();
    if (!model)
        co_return;
    if (model->isStale(g)) {
        model->finishReload(t, g);
        co_return;
    }
    co_await model->m_orderSync();
    if (!model)
        co_return;
    if (model->isStale(g)) {
        model->finishReload(t, g);
        co_return;
    }

    const auto answer = co_await library->fetchLibraries();
    if (!model)
        co_return;
    // Failure is handled before staleness because `reloadFailed` makes its own stale check and
    // ignores an overtaken reload's error.
    if (!answer.ok()) {
        model->reloadFailed(g, answer.error(), cancel, std::nullopt);
        model->finishReload(t, g);
        co_return;
    }
    if (model->isStale(g)) {
        model->finishReload(t, g);
        co_return;
    }
    QList<Library> video;
    std::optional<Library> liveTVView;
    // The first live TV library wins. Further ones, and other kinds that are not video, are
    // skipped.
    for (const auto &entry : answer.value()) {
        if (entry.kind.isVideo())
            video.append(entry);
        else if (!liveTVView && entry.kind.kind() == LibraryKind::Kind::liveTV)
            liveTVView = entry;
    }
    model->setServerLibraries(video);
    model->setLiveTVView(liveTVView);
    // A slot may destroy the model, so the pointer is tested again although nothing was awaited.
    Q_EMIT model->librariesRead(liveTVView, g);
    if (!model)
        co_return;

    // Named, not a temporary of the await: GCC 12 destroys a closure temporary of an await expression twice when
    // the awaited task has already finished.
    const std::function<bool()> isCurrent = [model, g] {
        return model && !model->isStale(g);
    };
    const auto resolved = co_await HomeLibraries::resolve(video, model->m_visibility, isCurrent);
    if (!model)
        co_return;
    if (!resolved.ok()) {
        model->reloadFailed(g, resolved.error(), cancel, std::nullopt);
        model->finishReload(t, g);
        co_return;
    }
    // A successful answer without a value ends the reload with nothing published and no error
    // shown.
    if (!resolved.value()) {
        model->finishReload(t, g);
        co_return;
    }
    const QList<Library> visible = resolved.value()->visible;
    const QList<Library> home = orderedByIDs(resolved.value()->onHome, model->homeOrderIDs());

    // The continue read runs beside the fresh shelves; today's picks need the next-up items to leave them out.
    const Task<ContinueRead> continueRead =
        readContinue(model, g, library, home, settings.showsUpNext || settings.showsTodaysPicks);
    // One shared object serves both the fresh shelves and, further down, the picks.
    const auto series = std::make_shared<SeriesTitleReads>(library);
    const auto fresh = co_await FreshShelves::loadFreshShelves(home, library, series);
    if (!model) {
        continueRead.cancel();
        co_return;
    }
    if (model->isStale(g)) {
        // The stale reload cancels its continue read and waits for it to end before it clears its
        // own reloading state. The join is a wait too, hence the new test of the model after it.
        continueRead.cancel();
        const auto ended = co_await continueRead.join();
        Q_UNUSED(ended);
        if (model)
            model->finishReload(t, g);
        co_return;
    }
    const auto read = co_await continueRead;
    if (!model)
        co_return;
    const auto &found = read.found;
    if (!found.ok()) {
        model->reloadFailed(g, found.error(), cancel, std::pair(video, visible));
        model->finishReload(t, g);
        co_return;
    }
    if (model->isStale(g)) {
        model->finishReload(t, g);
        co_return;
    }

    model->publish(video, visible, home, fresh.fresh, found.value(), settings, g, read.ticket);
    if (!model)
        co_return;
    // The shelves that did load are already published at this point. `refuse` can end in the
    // model's destruction, so the pointer is tested before use.
    if (fresh.denied) {
        model->refuse();
        if (model)
            model->finishReload(t, g);
        co_return;
    }

    // The picks count only for this reload: a change since publishing has dropped them already.
    if (settings.showsTodaysPicks && !model->isStale(g)) {
        // Takes the next-up items as read, so they are excluded from the picks even when the
        // settings hide the up next shelf.
        QList<Item> excluded = found.value().resume;
        excluded.append(found.value().nextUp);
        model->m_picks->start(home, excluded, model->m_day(), series);
        if (awaitPicks) {
            co_await model->m_picks->settle();
            if (!model)
                co_return;
        }
    }
    // With `awaitPicks` this runs after the picks have settled, so the focused item is reconciled
    // against shelves that can include them.
    if (!model->isStale(g) && !cancel.isCancelled()) {
        model->reconcileFocusedItem();
        model->markLoaded(g);
        if (!model)
            co_return;
    }
    model->finishReload(t, g);
}

Task<HomeModel::ContinueRead> HomeModel::readContinue(QPointer<HomeModel> model,
                                                      qint64 generation,
                                                      std::shared_ptr<MediaLibrary> library,
                                                      QList<Library> home,
                                                      bool withNextUp)
{
    auto found = co_await ContinueShelves::load(std::move(library), std::move(home), withNextUp);
    // The ticket is taken when the continue items are known, so a publish of older content cannot outrank it.
    std::optional<TopShelfTicket> ticket;
    // A failed or overtaken read gets no ticket, and the model may be gone by now, since this task
    // runs on its own.
    if (found.ok() && model && !model->isStale(generation))
        ticket = model->issueTicket();
    co_return ContinueRead{std::move(found), ticket};
}

void HomeModel::reloadFailed(qint64 generation,
                             const ZaveloError &error,
                             const CancelToken &cancel,
                             const std::optional<std::pair<QList<Library>, QList<Library>>> &readLibraries)
{
    // An overtaken reload must not mark Home unreachable over the state of a newer one.
    if (isStale(generation))
        return;
    const QPointer<HomeModel> self(this);
    // Comes before the cancel test, so a cancelled reload also makes up for the skipped publish,
    // with a ticket issued now.
    if (m_skippedPublish)
        publishTopShelf(issueTicket());
    // Cancelling says nothing about the server, so Home is not marked unreachable; just the end of
    // the load is told.
    if (cancel.isCancelled()) {
        tellLoadEnded(generation);
        return;
    }
    if (readLibraries) {
        // The libraries were read, so the sidebar can list them even though Home cannot show its shelves.
        const auto order = sidebarOrderIDs();
        setOfferableLibraries(orderedByIDs(readLibraries->first, order));
        setLibraries(orderedByIDs(readLibraries->second, order));
        Q_EMIT librariesPublished(generation);
        if (!self)
            return;
    }
    if (error.kind() == ZaveloError::Kind::unauthorized) {
        refuse();
        if (!self)
            return;
    }
    // Set before the load is marked as done: loaded, reachable and without libraries would give
    // the phase `noLibraries`.
    setUnreachable(true);
    markLoaded(generation);
}

void HomeModel::publish(const QList<Library> &video,
                        const QList<Library> &visible,
                        const QList<Library> &home,
                        const QList<HomeFresh> &fresh,
                        const Continue &found,
                        const HomeSettings &settings,
                        qint64 generation,
                        const std::optional<TopShelfTicket> &ticket)
{
    const auto continued = HomeContinue::shelves(found.resume, found.nextUp, settings.showsUpNext);
    QList<Shelf> built;
    built.append(Shelf{QStringLiteral("resume"),
                       QStringLiteral("Pick up where you left off"),
                       Shelf::Style::landscape,
                       continued.resume,
                       {},
                       {}});
    if (continued.nextUp)
        built.append(Shelf{QStringLiteral("nextUp"),
                           QStringLiteral("Up next"),
                           Shelf::Style::landscape,
                           *continued.nextUp,
                           {},
                           {}});
    // `fresh` pairs with `home` by position, and the shorter list sets the end: three libraries
    // with two results build two shelves.
    for (qsizetype i = 0; i < std::min(home.size(), fresh.size()); ++i) {
        const auto &library = home.at(i);
        built.append(Shelf{QStringLiteral("latest-") + library.id,
                           QStringLiteral("Fresh in ") + library.name,
                           Shelf::Style::poster,
                           fresh.at(i).items,
                           fresh.at(i).notes,
                           fresh.at(i).parts});
    }
    // The previous picks stay up until the new ones replace them.
    if (settings.showsTodaysPicks) {
        for (const auto &shelf : m_shelves) {
            if (isPicksShelf(shelf.id, home))
                built.append(shelf);
        }
    }

    const auto sidebar = sidebarOrderIDs();
    setOfferableLibraries(orderedByIDs(video, sidebar));
    setLibraries(orderedByIDs(visible, sidebar));
    // `home` was sorted before the shelf reads, so sorting it again takes in an order changed
    // during those waits.
    setHomeLibraries(orderedByIDs(home, homeOrderIDs()));
    m_continueLibraries = found.libraryOf;

    built.removeIf([](const Shelf &shelf) {
        return shelf.items.isEmpty();
    });
    for (auto &shelf : built) {
        // Cut after the empty shelves are gone and before the list is set, so carried-over picks
        // are held to the same limit.
        if (shelf.items.size() > HomeContinue::shelfLimit)
            shelf.items.resize(HomeContinue::shelfLimit);
    }
    setShelves(orderedShelves(built));
    setUnreachable(false);
    const QPointer<HomeModel> self(this);
    // Sent once the libraries and shelves are in place, so a slot sees the new state. It may also
    // destroy the model.
    Q_EMIT librariesPublished(generation);
    if (!self)
        return;
    // Uses the ticket taken when the continue read ended, not a new one, so the publish ranks by
    // the age of its content.
    publishTopShelf(ticket);
    // The reload stops counting as in flight here, although the reloading flag stays on until
    // `finishReload`, which may still wait for the picks.
    if (m_reloadInFlight == generation)
        m_reloadInFlight.reset();
    markLoaded(generation);
}

} // namespace zavelo
