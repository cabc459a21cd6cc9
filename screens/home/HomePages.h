#pragma once

#include "screens/home/HomeShelf.h"

#include <QHash>
#include <QObject>
#include <optional>
#include <variant>

namespace zavelo
{

/// What Home shows as a whole: its phase, its pages and the compact hero.
namespace HomePages
{

Q_NAMESPACE

enum class Phase { loading, shelves, empty, noLibraries, unreachable };
Q_ENUM_NS(Phase)

struct PhaseInputs {
    bool loaded = false;
    bool unreachable = false;
    bool hasLibraries = false;
    bool hasShelves = false;
    bool hasChannels = false;
};

/// An unreachable server still shows the shelves of the last good load; after a good load, a server without
/// video libraries says so even when the band has channels.
Phase phase(const PhaseInputs &inputs);

/// Shelf id to its place in the shelf order.
QHash<QString, qsizetype> shelfRank(const QList<QString> &shelfOrder);

/// Where an entry of rank `rank` goes in a list whose ids are `ids`: before the first one ranked after it, or
/// unranked while it is ranked; otherwise at the end.
qsizetype insertionIndex(const QList<QString> &ids, const QHash<QString, qsizetype> &rank, const QString &id);

/// One page per shelf, and the band's page among them by rank when there are channels.
QList<HomePage>
pages(const QList<HomeShelf> &shelves, const QList<Channel> &channels, const QHash<QString, qsizetype> &rank);

/// The first item of the "resume" shelf.
std::optional<Item> heroItem(const QList<HomeShelf> &shelves);

/// What the television Home features above its bands: a title or a live channel.
struct Hero {
    std::variant<Item, Channel> featured;

    const Item *item() const
    {
        return std::get_if<Item>(&featured);
    }
    const Channel *channel() const
    {
        return std::get_if<Channel>(&featured);
    }

    friend bool operator==(const Hero &, const Hero &) = default;
};

/// The focused band channel while the band still shows it, else the focused title, else the first card of the
/// first page.
std::optional<Hero> hero(const std::optional<QString> &focusedChannelID,
                         const QList<Channel> &channels,
                         const std::optional<Item> &focusedItem,
                         const QList<HomePage> &pages);

/// The shelves without the hero's card on the "resume" shelf (left out when nothing remains there).
QList<HomeShelf> shelvesWithoutHero(const QList<HomeShelf> &shelves);

} // namespace HomePages

} // namespace zavelo
