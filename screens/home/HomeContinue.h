#pragma once

#include "core/Item.h"

#include <optional>

namespace zavelo
{

/// The two continue shelves as Home shows them.
namespace HomeContinue
{

inline constexpr qsizetype shelfLimit = 20;

struct Shelves {
    QList<Item> resume;
    /// Absent, not empty, when Up next is off.
    std::optional<QList<Item>> nextUp;

    friend bool operator==(const Shelves &, const Shelves &) = default;
};

/// An item on the resume shelf is not offered again on the up-next shelf.
Shelves shelves(const QList<Item> &resume, const QList<Item> &nextUp, bool showsUpNext);

} // namespace HomeContinue

} // namespace zavelo
