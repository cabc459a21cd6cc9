#pragma once

#include "core/Item.h"

namespace zavelo
{

/// Why a title the user asked to download cannot be: the content of the alert that says so.
struct UnsupportedDownload {
    /// `streamOnly`: its first version plays only through the server's remux. `cannotPlay`: it does not play on
    /// this device, has no version, or is not a movie, video or episode.
    enum class Reason { streamOnly, cannotPlay };

    Item item;
    Reason reason = Reason::cannotPlay;

    friend bool operator==(const UnsupportedDownload &, const UnsupportedDownload &) = default;
};

} // namespace zavelo
