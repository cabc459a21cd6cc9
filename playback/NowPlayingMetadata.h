#pragma once

#include "core/Item.h"

#include <QList>
#include <QString>
#include <optional>

namespace zavelo
{

/// One line of what the desktop shows for the title that plays.
struct NowPlayingItem {
    enum class Identifier { title, subtitle };

    Identifier identifier = Identifier::title;
    QString value;

    friend bool operator==(const NowPlayingItem &, const NowPlayingItem &) = default;
};

/// The title, then the subtitle when there is one.
using NowPlayingMetadata = QList<NowPlayingItem>;

NowPlayingMetadata nowPlayingMetadata(const QString &title, const std::optional<QString> &subtitle);

/// The item's name, with the episode line as subtitle.
NowPlayingMetadata nowPlayingMetadata(const Item &item);

/// "Show · Season 2 · Episode 5" for an episode, from whichever of the three it has; nothing otherwise.
std::optional<QString> episodeLine(const Item &item);

} // namespace zavelo
