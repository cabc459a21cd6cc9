#pragma once

#include "shell/Destination.h"

#include <QSet>
#include <optional>

namespace zavelo::TitleRow
{

/// The page stack a title-row entry belongs to: the navigation stack of one destination, or the offline
/// downloads root.
struct Stack {
    enum class Kind { tab, offlineDownloads };
    Kind kind = Kind::offlineDownloads;
    Destination destination;

    static Stack tab(Destination destination)
    {
        return {Kind::tab, std::move(destination)};
    }
    static Stack offlineDownloads()
    {
        return {};
    }

    /// Whether an entry of this stack survives a change of what the window shows: the offline downloads entry
    /// only while offline with downloads; a tab entry only while online, and only for one of `tabs` when given.
    bool isKept(bool online, bool offline, const std::optional<QSet<Destination>> &tabs) const;

    friend bool operator==(const Stack &, const Stack &) = default;
};

} // namespace zavelo::TitleRow
