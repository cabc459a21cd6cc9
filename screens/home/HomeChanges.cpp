/*
 * Applies changes to a Home that is already built: settings, saved orders, libraries shown or
 * hidden, single pick shelves and user data. The usual shape is to copy a list, change the copy
 * and hand it to a setter that signals only on a real difference. Changes to settings and to
 * library visibility first bump the generation and cancel the picks, so that older work no longer
 * counts as current, and end by publishing the top shelf under a new ticket. Where shelves are
 * removed, the focused item is checked against what is left.
 */
#include "screens/home/HomeModel.h"

#include "screens/home/HomePages.h"
#include "screens/home/IdOrdering.h"
#include "screens/home/PicksLoader.h"
#include "screens/home/ShelfIDs.h"

namespace zavelo
{

namespace
{

// Compares the whole id and not just the prefix, so library "1" does not claim the shelf
// "latest-12". The continue shelves never match, since they mix libraries.
bool belongsToLibrary(const QString &shelfID, const QString &libraryID)
{
    for (const auto *prefix : {"latest-", "recommended-", "because-"}) {
        if (shelfID == QLatin1String(prefix) + libraryID)
            return true;
    }
    return false;
}

} // namespace

// Settings and orders.

void HomeModel::applyHomeSettings(const HomeSettings &settings)
{
    ++m_generation;
    settleShelves();
    m_picks->cancel();
    QList<Shelf> kept = m_shelves;
    // Shelves are only taken away here. Switching a setting on adds nothing to the list.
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

// Live TV goes last in this list but first in homeOrderIDs(). The saved order is applied to the
// list afterwards.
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
    // Stored before the ids are worked out, because sidebarOrderIDs() reads the member.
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
    // This signal already rebuilds the compact pages and the hero under the new order.
    // setShelves() below triggers that again only if the shelves really move.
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
    // Walking the offerable libraries keeps their order. With A, B and C offerable and A and C
    // shown, switching B on gives A, B, C and not A, C, B.
    for (const auto &library : m_offerableLibraries) {
        const bool changed = library.id == libraryID;
        if ((changed && visible) || (!changed && m_libraries.contains(library)))
            shown.append(library);
    }
    setLibraries(shown);
    // Hiding a library also takes it off Home, while showing one leaves the Home libraries as they
    // are.
    if (!visible)
        removeLibraryShelves(libraryID);
    publishTopShelf(issueTicket());
}

void HomeModel::setShownOnHome(bool onHome, const QString &libraryID)
{
    ++m_generation;
    settleShelves();
    m_picks->cancel();
    // Only a library that is in `m_libraries` can be put on Home. For another id the lists stay
    // unchanged.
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
    // Must come before pruneContinueShelves(), which decides by the libraries still on Home.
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
            // An item listed in libraries A and B stays when only A leaves Home. An item with no
            // recorded library yields an empty set, which intersects nothing, so it is removed.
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
    // A shelf that is already on Home is replaced where it stands. Only a new one is given a
    // position by its rank.
    if (existing != placed.end()) {
        *existing = shelf;
    } else {
        placed.insert(HomePages::insertionIndex(idsOf(placed), shelfRank(), shelf.id), shelf);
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

// User data.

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
    // The focused item is a separate copy, so changing the shelves does not reach it.
    if (m_focusedItem && m_focusedItem->id == itemID) {
        Item focused = *m_focusedItem;
        focused.userData = userData;
        setFocusedItem(focused);
    }
    // Once the generation has been bumped the two numbers differ, so a reload that was overtaken
    // does not hold back the publish.
    if (m_reloadInFlight == m_generation) {
        // The running reload publishes when it ends.
        m_skippedPublish = true;
        return;
    }
    publishTopShelf(issueTicket());
}

} // namespace zavelo
