#pragma once

#include "core/Item.h"

#include <QList>
#include <optional>

namespace zavelo
{

/// One recently added card as a "Fresh in" shelf shows it: for a show, the show, with the episode it stands for.
struct TopShelfRecent {
    Item card;
    std::optional<Item> part;

    friend bool operator==(const TopShelfRecent &, const TopShelfRecent &) = default;
};

/// Which items the two Top Shelf rows carry.
namespace TopShelfRow
{

inline constexpr qsizetype continueLimit = 20;
inline constexpr qsizetype recentLimit = 6;

struct Content {
    QList<Item> continueItems;
    QList<Item> recentItems;

    /// The continue items, then the recent ones.
    QList<Item> items() const;

    friend bool operator==(const Content &, const Content &) = default;
};

/// The playable items of the resume list, then of the up-next list (absent when Up next is off), each once, at
/// most `continueLimit`.
QList<Item> items(const QList<Item> &resume, const std::optional<QList<Item>> &nextUp);

/// The continue list, and the newest recent cards that repeat no item or series of it nor of each other.
Content row(const QList<Item> &resume, const std::optional<QList<Item>> &nextUp, const QList<TopShelfRecent> &recent);

} // namespace TopShelfRow

} // namespace zavelo
