/*
 * Holds the state of Home and connects it to the What's on feed and the picks loader. Their
 * signals are passed on or turned into shelf changes, and the model listens to its own signals to
 * rebuild the compact pages and the hero. State is written through setters that return early on an
 * equal value, so slots are not run for nothing. A generation number tells current work from older
 * work, and a refused sign-in bumps it, halts both helpers and reports the refusal.
 */
#include "screens/home/HomeModel.h"

#include "screens/home/HomePageList.h"
#include "screens/home/PicksLoader.h"
#include "screens/home/WhatsOnFeed.h"

namespace zavelo
{

// `m_picks` is built from the member `m_library`, because the parameter of that role has been
// moved from by then. `m_library` must therefore stay declared before `m_picks`.
HomeModel::HomeModel(std::shared_ptr<MediaLibrary> library,
                     std::shared_ptr<HomeVisibilityStore> visibility,
                     std::function<QString()> day,
                     std::function<Task<HomeSettings>()> homeSettings,
                     std::function<Task<>()> orderSync,
                     std::function<Instant()> now,
                     std::shared_ptr<Clock> clock,
                     QObject *parent)
    : AbstractHomeModel(parent)
    , m_day(std::move(day))
    , m_visibility(std::move(visibility))
    , m_library(std::move(library))
    , m_homeSettings(std::move(homeSettings))
    , m_orderSync(orderSync ? std::move(orderSync) : []() -> Task<> {
        // A missing sync becomes a task that ends at once, so `m_orderSync` can be called without
        // a check.
        co_return;
    })
    , m_whatsOn(new WhatsOnFeed(std::move(now), std::move(clock), this))
    , m_picks(new PicksLoader(m_library, this))
    , m_compactPages(new HomePageList(this))
{
    connect(m_whatsOn, &WhatsOnFeed::loadedChanged, this, &HomeModel::whatsOnLoadedChanged);
    connect(m_whatsOn, &WhatsOnFeed::momentChanged, this, &HomeModel::whatsOnMomentChanged);
    // The phase depends on whether a channel is on now. Qt calls slots in the order of their
    // connection, so the forwards above come first, and the pages and the hero are refreshed
    // before phaseChanged() goes out.
    for (const auto signal : {&WhatsOnFeed::loadedChanged, &WhatsOnFeed::momentChanged})
        connect(m_whatsOn, signal, this, &HomeModel::phaseChanged);
    connect(m_whatsOn, &WhatsOnFeed::watchingChanged, this, &HomeModel::whatsOnWatchingChanged);
    connect(m_whatsOn, &WhatsOnFeed::refused, this, &HomeModel::refuse);
    connect(m_whatsOn, &WhatsOnFeed::favoriteFailed, this, &HomeModel::whatsOnFailed);
    connect(m_picks, &PicksLoader::shelfRead, this, &HomeModel::placeShelf);
    connect(m_picks, &PicksLoader::shelfEmpty, this, &HomeModel::dropShelf);
    connect(m_picks, &PicksLoader::refused, this, &HomeModel::refuse);
    // The pages follow the shelves, the band and the saved order.
    for (const auto signal : {&HomeModel::shelvesChanged,
                              &HomeModel::whatsOnLoadedChanged,
                              &HomeModel::whatsOnMomentChanged,
                              &HomeModel::homeOrderChanged,
                              &HomeModel::liveTVViewChanged,
                              &HomeModel::serverLibrariesChanged})
        connect(this, signal, this, &HomeModel::refreshCompactPages);
    connect(m_whatsOn, &WhatsOnFeed::focusedChannelIDChanged, this, &HomeModel::focusedChannelIDChanged);
    // The same signals as for the pages, plus the two kinds of focus. Connected after
    // refreshCompactPages(), so the compact pages are up to date when heroChanged() is emitted.
    for (const auto signal : {&HomeModel::shelvesChanged,
                              &HomeModel::whatsOnLoadedChanged,
                              &HomeModel::whatsOnMomentChanged,
                              &HomeModel::homeOrderChanged,
                              &HomeModel::liveTVViewChanged,
                              &HomeModel::serverLibrariesChanged,
                              &HomeModel::focusedItemChanged,
                              &HomeModel::focusedChannelIDChanged})
        connect(this, signal, this, &HomeModel::refreshHero);
}

// Shared steps.

void HomeModel::markLoaded(qint64 generation)
{
    // Both flags are set before loadEnded() goes out, so a listener that reads the model finds the
    // finished state.
    setLoaded(true);
    setShelvesSettled(true);
    tellLoadEnded(generation);
}

void HomeModel::tellLoadEnded(qint64 generation)
{
    // Shelves show before the picks settle; the load has ended at the first of the two.
    if (m_endedGeneration == generation)
        return;
    // Noted before the signal, so that a slot leading back here does not emit a second time for
    // the same generation.
    m_endedGeneration = generation;
    Q_EMIT loadEnded();
}

void HomeModel::settleShelves()
{
    // An empty Home is left as it is, so that a mere change of settings or visibility does not
    // declare it settled.
    if (!m_shelves.isEmpty())
        setShelvesSettled(true);
}

void HomeModel::reconcileFocusedItem()
{
    if (!m_focusedItem)
        return;
    // Looks for the focused item by id and takes over the shelf's copy, so the focus picks up
    // changed data. If the item is on several shelves, the first one wins. An item no longer on a
    // shelf loses the focus.
    for (const auto &shelf : m_shelves) {
        for (const auto &item : shelf.items) {
            if (item.id == m_focusedItem->id) {
                setFocusedItem(item);
                // Leaves at once, because slots run by the signal could replace the shelves this
                // loop is walking through.
                return;
            }
        }
    }
    setFocusedItem(std::nullopt);
}

void HomeModel::refuse()
{
    // Bumped first, so that earlier work is already outdated when the helpers stop and
    // unauthorized() reaches its listeners.
    ++m_generation;
    m_picks->cancel();
    m_whatsOn->stop();
    Q_EMIT unauthorized();
}

// Reads.

const QList<Library> &HomeModel::libraries() const
{
    return m_libraries;
}

const QList<Library> &HomeModel::offerableLibraries() const
{
    return m_offerableLibraries;
}

const QList<Library> &HomeModel::homeLibraries() const
{
    return m_homeLibraries;
}

const std::optional<Library> &HomeModel::liveTVView() const
{
    return m_liveTVView;
}

const std::optional<QList<QString>> &HomeModel::sidebarOrder() const
{
    return m_sidebarOrder;
}

const std::optional<QList<QString>> &HomeModel::homeOrder() const
{
    return m_homeOrder;
}

const QList<Library> &HomeModel::serverLibraries() const
{
    return m_serverLibraries;
}

const QList<HomeModel::Shelf> &HomeModel::shelves() const
{
    return m_shelves;
}

const std::optional<Item> &HomeModel::focusedItem() const
{
    return m_focusedItem;
}

const QList<Channel> &HomeModel::whatsOnLoaded() const
{
    // The feed owns this state. The model keeps no second copy that could fall out of step.
    return m_whatsOn->loaded();
}

Instant HomeModel::whatsOnMoment() const
{
    return m_whatsOn->moment();
}

QDateTime HomeModel::whatsOnMomentTime() const
{
    return m_whatsOn->moment().toDateTime();
}

bool HomeModel::unreachable() const
{
    return m_unreachable;
}

bool HomeModel::loaded() const
{
    return m_loaded;
}

bool HomeModel::shelvesSettled() const
{
    return m_shelvesSettled;
}

bool HomeModel::isReloading() const
{
    return m_isReloading;
}

qint64 HomeModel::generation() const
{
    return m_generation;
}

bool HomeModel::skippedPublish() const
{
    return m_skippedPublish;
}

const std::optional<WhatsOnSource> &HomeModel::whatsOnSource() const
{
    return m_whatsOn->source();
}

void HomeModel::setWhatsOnSource(std::optional<WhatsOnSource> source)
{
    m_whatsOn->setSource(std::move(source));
}

bool HomeModel::whatsOnWatching() const
{
    return m_whatsOn->watching();
}

void HomeModel::setWhatsOnWatching(bool watching)
{
    m_whatsOn->setWatching(watching);
}

bool HomeModel::whatsOnPlayerUp() const
{
    return m_whatsOn->playerUp();
}

void HomeModel::setWhatsOnPlayerUp(bool up)
{
    m_whatsOn->setPlayerUp(up);
}

void HomeModel::refreshWhatsOn(bool reread)
{
    m_whatsOn->refresh(reread);
}

Task<> HomeModel::toggleFavorite(const Channel &channel)
{
    // Hands on the feed's own task, so this method is not a coroutine itself.
    return m_whatsOn->toggleFavorite(channel);
}

// Setters.

void HomeModel::setLibraries(const QList<Library> &libraries)
{
    // The setters compare first, then write, then signal, so a slot that reads the model back gets
    // the new value.
    if (m_libraries == libraries)
        return;
    m_libraries = libraries;
    Q_EMIT librariesChanged();
    // Whether there are libraries is an input of phase(). The signal can go out without a new
    // phase, for example when two libraries become three.
    Q_EMIT phaseChanged();
}

void HomeModel::setOfferableLibraries(const QList<Library> &libraries)
{
    if (m_offerableLibraries == libraries)
        return;
    m_offerableLibraries = libraries;
    Q_EMIT offerableLibrariesChanged();
}

void HomeModel::setHomeLibraries(const QList<Library> &libraries)
{
    if (m_homeLibraries == libraries)
        return;
    m_homeLibraries = libraries;
    Q_EMIT homeLibrariesChanged();
}

void HomeModel::setLiveTVView(const std::optional<Library> &view)
{
    if (m_liveTVView == view)
        return;
    m_liveTVView = view;
    // The id of this view is part of the shelf order, as are those of the server libraries. The
    // constructor therefore ties both signals to the pages and the hero.
    Q_EMIT liveTVViewChanged();
}

void HomeModel::setServerLibraries(const QList<Library> &libraries)
{
    if (m_serverLibraries == libraries)
        return;
    m_serverLibraries = libraries;
    Q_EMIT serverLibrariesChanged();
}

void HomeModel::setShelves(const QList<Shelf> &shelves)
{
    if (m_shelves == shelves)
        return;
    m_shelves = shelves;
    // Through the constructor's connections this refreshes the compact pages and the hero before
    // phaseChanged() follows.
    Q_EMIT shelvesChanged();
    Q_EMIT phaseChanged();
}

void HomeModel::setFocusedItem(const std::optional<Item> &item)
{
    if (m_focusedItem == item)
        return;
    m_focusedItem = item;
    Q_EMIT focusedItemChanged();
}

void HomeModel::setUnreachable(bool unreachable)
{
    if (m_unreachable == unreachable)
        return;
    m_unreachable = unreachable;
    Q_EMIT unreachableChanged();
    Q_EMIT phaseChanged();
}

void HomeModel::setLoaded(bool loaded)
{
    if (m_loaded == loaded)
        return;
    m_loaded = loaded;
    Q_EMIT loadedChanged();
    Q_EMIT phaseChanged();
}

void HomeModel::setShelvesSettled(bool settled)
{
    if (m_shelvesSettled == settled)
        return;
    m_shelvesSettled = settled;
    // phase() does not read this flag, so phaseChanged() is not emitted. The same holds for
    // setReloading().
    Q_EMIT shelvesSettledChanged();
}

void HomeModel::setReloading(bool reloading)
{
    if (m_isReloading == reloading)
        return;
    m_isReloading = reloading;
    Q_EMIT isReloadingChanged();
}

} // namespace zavelo
