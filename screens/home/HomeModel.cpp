#include "screens/home/HomeModel.h"

#include "screens/home/HomeContinue.h"
#include "screens/home/IdOrdering.h"
#include "screens/home/PicksLoader.h"
#include "screens/home/ShelfIDs.h"
#include "screens/home/WhatsOnFeed.h"

namespace zavelo
{

namespace
{

bool belongsToLibrary(const QString &shelfID, const QString &libraryID)
{
    for (const auto *prefix : {"latest-", "recommended-", "because-"}) {
        if (shelfID == QLatin1String(prefix) + libraryID)
            return true;
    }
    return false;
}

/// Every card with the episode it stands for, when it has one.
QList<TopShelfRecent> recentsOf(const QList<Item> &items, const QHash<QString, Item> &parts)
{
    QList<TopShelfRecent> recents;
    for (const auto &item : items) {
        const auto part = parts.find(item.id);
        recents.append({item, part != parts.end() ? std::optional(*part) : std::nullopt});
    }
    return recents;
}

QList<QString> idsOf(const QList<Library> &libraries)
{
    QList<QString> ids;
    for (const auto &library : libraries)
        ids.append(library.id);
    return ids;
}

} // namespace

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
        co_return;
    })
    , m_whatsOn(new WhatsOnFeed(std::move(now), std::move(clock), this))
    , m_picks(new PicksLoader(m_library, this))
    , m_compactPages(new HomePageList(this))
{
    connect(m_whatsOn, &WhatsOnFeed::loadedChanged, this, &HomeModel::whatsOnLoadedChanged);
    connect(m_whatsOn, &WhatsOnFeed::momentChanged, this, &HomeModel::whatsOnMomentChanged);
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

// Settings and orders.

void HomeModel::applyHomeSettings(const HomeSettings &settings)
{
    ++m_generation;
    settleShelves();
    m_picks->cancel();
    QList<Shelf> kept = m_shelves;
    kept.removeIf([&settings](const Shelf &shelf) {
        if (shelf.id == nextUpID)
            return !settings.showsUpNext;
        const bool picks =
            shelf.id.startsWith(QLatin1String("recommended-")) || shelf.id.startsWith(QLatin1String("because-"));
        return picks && !settings.showsTodaysPicks;
    });
    setShelves(kept);
    reconcileFocusedItem();
    publishTopShelf(issueTicket());
}

QList<QString> HomeModel::sidebarOrderIDs() const
{
    QList<QString> ids = idsOf(m_serverLibraries);
    if (m_liveTVView)
        ids.append(m_liveTVView->id);
    return orderOfIDs(ids, m_sidebarOrder);
}

QList<QString> HomeModel::homeOrderIDs() const
{
    QList<QString> ids;
    if (m_liveTVView)
        ids.append(m_liveTVView->id);
    ids.append(idsOf(m_serverLibraries));
    return orderOfIDs(ids, m_homeOrder);
}

void HomeModel::applySidebarOrder(const std::optional<QList<QString>> &order)
{
    if (order == m_sidebarOrder)
        return;
    m_sidebarOrder = order;
    Q_EMIT sidebarOrderChanged();
    const auto ids = sidebarOrderIDs();
    setOfferableLibraries(orderedByIDs(m_offerableLibraries, ids));
    setLibraries(orderedByIDs(m_libraries, ids));
}

void HomeModel::applyHomeOrder(const std::optional<QList<QString>> &order)
{
    if (order == m_homeOrder)
        return;
    m_homeOrder = order;
    Q_EMIT homeOrderChanged();
    setHomeLibraries(orderedByIDs(m_homeLibraries, homeOrderIDs()));
    setShelves(orderedShelves(m_shelves));
}

QList<QString> HomeModel::shelfOrder() const
{
    const auto liveTVID = m_liveTVView ? std::optional(m_liveTVView->id) : std::nullopt;
    return shelfOrderIDs(homeOrderIDs(), liveTVID, whatsOnPageID);
}

QList<HomeModel::Shelf> HomeModel::orderedShelves(const QList<Shelf> &shelves) const
{
    return orderedByIDs(shelves, shelfOrder());
}

// Library changes.

void HomeModel::setLibraryVisible(bool visible, const QString &libraryID)
{
    ++m_generation;
    settleShelves();
    m_picks->cancel();
    QList<Library> shown;
    for (const auto &library : m_offerableLibraries) {
        const bool changed = library.id == libraryID;
        if ((changed && visible) || (!changed && m_libraries.contains(library)))
            shown.append(library);
    }
    setLibraries(shown);
    if (!visible)
        removeLibraryShelves(libraryID);
    publishTopShelf(issueTicket());
}

void HomeModel::setShownOnHome(bool onHome, const QString &libraryID)
{
    ++m_generation;
    settleShelves();
    m_picks->cancel();
    if (!onHome) {
        removeLibraryShelves(libraryID);
    } else if (std::any_of(m_libraries.begin(), m_libraries.end(), [&libraryID](const Library &library) {
                   return library.id == libraryID;
               })) {
        QList<Library> home;
        for (const auto &library : m_libraries) {
            if (library.id == libraryID || m_homeLibraries.contains(library))
                home.append(library);
        }
        setHomeLibraries(orderedByIDs(home, homeOrderIDs()));
    }
    publishTopShelf(issueTicket());
}

void HomeModel::removeLibraryShelves(const QString &libraryID)
{
    QList<Library> home = m_homeLibraries;
    home.removeIf([&libraryID](const Library &library) {
        return library.id == libraryID;
    });
    setHomeLibraries(home);
    QList<Shelf> kept = m_shelves;
    kept.removeIf([&libraryID](const Shelf &shelf) {
        return belongsToLibrary(shelf.id, libraryID);
    });
    setShelves(kept);
    pruneContinueShelves();
    reconcileFocusedItem();
}

void HomeModel::pruneContinueShelves()
{
    const auto homeIDs = idsOf(m_homeLibraries);
    const QSet<QString> home(homeIDs.begin(), homeIDs.end());
    QList<Shelf> kept;
    for (auto shelf : m_shelves) {
        if (shelf.id == resumeID || shelf.id == nextUpID) {
            shelf.items.removeIf([this, &home](const Item &item) {
                return !m_continueLibraries.value(item.id).intersects(home);
            });
            if (shelf.items.isEmpty())
                continue;
        }
        kept.append(shelf);
    }
    setShelves(kept);
}

// Picks.

void HomeModel::placeShelf(const Shelf &shelf)
{
    QList<Shelf> placed = m_shelves;
    const auto existing = std::find_if(placed.begin(), placed.end(), [&shelf](const Shelf &other) {
        return other.id == shelf.id;
    });
    if (existing != placed.end()) {
        *existing = shelf;
    } else {
        QList<QString> ids;
        for (const auto &other : placed)
            ids.append(other.id);
        placed.insert(HomePages::insertionIndex(ids, shelfRank(), shelf.id), shelf);
    }
    setShelves(placed);
    reconcileFocusedItem();
}

void HomeModel::dropShelf(const QString &shelfID)
{
    QList<Shelf> kept = m_shelves;
    kept.removeIf([&shelfID](const Shelf &shelf) {
        return shelf.id == shelfID;
    });
    setShelves(kept);
    reconcileFocusedItem();
}

// User data and the Top Shelf feed.

void HomeModel::applyUserData(const UserData &userData, const QString &itemID)
{
    QList<Shelf> updated = m_shelves;
    for (auto &shelf : updated) {
        for (auto &item : shelf.items) {
            if (item.id == itemID)
                item.userData = userData;
        }
    }
    setShelves(updated);
    if (m_focusedItem && m_focusedItem->id == itemID) {
        Item focused = *m_focusedItem;
        focused.userData = userData;
        setFocusedItem(focused);
    }
    if (m_reloadInFlight == m_generation) {
        // The running reload publishes when it ends.
        m_skippedPublish = true;
        return;
    }
    publishTopShelf(issueTicket());
}

std::optional<TopShelfTicket> HomeModel::issueTicket() const
{
    return m_topShelf ? m_topShelf->begin() : std::nullopt;
}

void HomeModel::publishTopShelf(const std::optional<TopShelfTicket> &ticket)
{
    m_skippedPublish = false;
    if (!m_topShelf || !ticket)
        return;
    QList<Item> resume;
    std::optional<QList<Item>> nextUp;
    QList<TopShelfRecent> recent;
    bool resumeFound = false;
    for (const auto &shelf : m_shelves) {
        if (shelf.id == resumeID && !resumeFound) {
            resumeFound = true;
            resume = shelf.items;
        } else if (shelf.id == nextUpID && !nextUp) {
            nextUp = shelf.items;
        } else if (shelf.id.startsWith(QLatin1String("latest-"))) {
            recent.append(recentsOf(shelf.items, shelf.parts));
        }
    }
    // The handle it replaces is let go without cancelling: the sink drops what a newer ticket outdated.
    m_lastTopShelfPublish = publishTo(m_topShelf, m_library, TopShelfRow::row(resume, nextUp, recent), *ticket);
}

Task<TopShelfPublishOutcome> HomeModel::publishTo(std::shared_ptr<TopShelfSink> sink,
                                                  std::shared_ptr<MediaLibrary> library,
                                                  TopShelfRow::Content content,
                                                  TopShelfTicket ticket)
{
    const auto outcome = co_await sink->publish(content, ticket, *library);
    co_return outcome;
}

QList<TopShelfRecent> HomeModel::topShelfRecents(const QList<Item> &items, const QHash<QString, Item> &parts)
{
    return recentsOf(items.first(std::min(items.size(), HomeContinue::shelfLimit)), parts);
}

const std::shared_ptr<TopShelfSink> &HomeModel::topShelf() const
{
    return m_topShelf;
}

void HomeModel::setTopShelf(std::shared_ptr<TopShelfSink> sink)
{
    if (m_topShelf == sink)
        return;
    m_topShelf = std::move(sink);
    Q_EMIT topShelfChanged();
}

const std::optional<Task<TopShelfPublishOutcome>> &HomeModel::lastTopShelfPublish() const
{
    return m_lastTopShelfPublish;
}

// Shared steps.

void HomeModel::markLoaded(qint64 generation)
{
    setLoaded(true);
    setShelvesSettled(true);
    tellLoadEnded(generation);
}

void HomeModel::tellLoadEnded(qint64 generation)
{
    // Shelves show before the picks settle; the load has ended at the first of the two.
    if (m_endedGeneration == generation)
        return;
    m_endedGeneration = generation;
    Q_EMIT loadEnded();
}

void HomeModel::settleShelves()
{
    if (!m_shelves.isEmpty())
        setShelvesSettled(true);
}

void HomeModel::reconcileFocusedItem()
{
    if (!m_focusedItem)
        return;
    for (const auto &shelf : m_shelves) {
        for (const auto &item : shelf.items) {
            if (item.id == m_focusedItem->id) {
                setFocusedItem(item);
                return;
            }
        }
    }
    setFocusedItem(std::nullopt);
}

void HomeModel::refuse()
{
    ++m_generation;
    m_picks->cancel();
    m_whatsOn->stop();
    Q_EMIT unauthorized();
}

// Derived state.

HomeModel::Phase HomeModel::phase() const
{
    return HomePages::phase(
        {m_loaded, m_unreachable, !m_libraries.isEmpty(), !m_shelves.isEmpty(), !whatsOnChannels().isEmpty()});
}

QList<Channel> HomeModel::whatsOnChannels() const
{
    return m_whatsOn->onNow();
}

QHash<QString, qsizetype> HomeModel::shelfRank() const
{
    return HomePages::shelfRank(shelfOrder());
}

QList<HomeModel::Page> HomeModel::pages(const QList<Shelf> &shelves, const QList<Channel> &channels) const
{
    return HomePages::pages(shelves, channels, shelfRank());
}

QList<HomeModel::Page> HomeModel::compactPages() const
{
    return pages(shelvesWithoutHero(), whatsOnChannels());
}

HomePageList *HomeModel::compactPageList() const
{
    return m_compactPages;
}

void HomeModel::refreshCompactPages()
{
    m_compactPages->setPages(compactPages());
}

std::optional<Item> HomeModel::heroItem() const
{
    return HomePages::heroItem(m_shelves);
}

QList<HomeModel::Shelf> HomeModel::shelvesWithoutHero() const
{
    return HomePages::shelvesWithoutHero(m_shelves);
}

const std::optional<QString> &HomeModel::focusedChannelID() const
{
    return m_whatsOn->focusedChannelID();
}

std::optional<HomePages::Hero> HomeModel::hero() const
{
    const auto channels = whatsOnChannels();
    return HomePages::hero(focusedChannelID(), channels, m_focusedItem, pages(m_shelves, channels));
}

std::optional<Item> HomeModel::heroFeaturedItem() const
{
    const auto featured = hero();
    return featured && featured->item() ? std::optional(*featured->item()) : std::nullopt;
}

std::optional<Channel> HomeModel::heroFeaturedChannel() const
{
    const auto featured = hero();
    return featured && featured->channel() ? std::optional(*featured->channel()) : std::nullopt;
}

void HomeModel::focusItem(const std::optional<Item> &item)
{
    setFocusedItem(item);
    m_whatsOn->setFocusedChannelID(std::nullopt);
}

void HomeModel::focusChannel(const std::optional<QString> &channelID)
{
    m_whatsOn->setFocusedChannelID(channelID);
    if (channelID)
        setFocusedItem(std::nullopt);
}

void HomeModel::refreshHero()
{
    auto now = hero();
    if (now == m_hero)
        return;
    m_hero = std::move(now);
    Q_EMIT heroChanged();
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
    return m_whatsOn->toggleFavorite(channel);
}

// Setters.

void HomeModel::setLibraries(const QList<Library> &libraries)
{
    if (m_libraries == libraries)
        return;
    m_libraries = libraries;
    Q_EMIT librariesChanged();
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
