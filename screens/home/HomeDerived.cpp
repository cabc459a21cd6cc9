/*
 * Works out what Home shows from the stored shelves, the channels on now, the saved order and the
 * focus, and leaves the rules themselves to HomePages. Pages and hero are computed afresh on each
 * call; a copy of the hero is kept only to tell whether it changed. Focusing an item or a channel
 * clears the focus of the other kind.
 */
#include "screens/home/HomeModel.h"

#include "screens/home/HomePageList.h"
#include "screens/home/WhatsOnFeed.h"

namespace zavelo
{

// Derived state.

HomeModel::Phase HomeModel::phase() const
{
    // Five bools passed by position, so swapping two of them would still compile.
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
    // Read once, so that the hero and the pages are judged by the same channels.
    const auto channels = whatsOnChannels();
    return HomePages::hero(focusedChannelID(), channels, m_focusedItem, pages(m_shelves, channels));
}

std::optional<Item> HomeModel::heroFeaturedItem() const
{
    const auto featured = hero();
    // Empty without a hero and also when the hero is a channel.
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
    // Clearing the channel leaves the focused item alone, whereas focusItem() clears the channel
    // even when it is given no item.
    if (channelID)
        setFocusedItem(std::nullopt);
}

void HomeModel::refreshHero()
{
    auto now = hero();
    // Several signals lead here, and this comparison limits heroChanged() to real changes.
    if (now == m_hero)
        return;
    m_hero = std::move(now);
    Q_EMIT heroChanged();
}

} // namespace zavelo
