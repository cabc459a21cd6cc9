#pragma once

#include "core/LiveTV.h"
#include "core/Result.h"
#include "core/async/Task.h"

#include <functional>

namespace zavelo
{

/// Where the band of live channels reads its channels and stores favourites; the browse model builds it over the
/// live TV service.
struct WhatsOnSource {
    /// Every channel with its programme on now and next, in the server's order.
    std::function<Task<Result<QList<Channel>>>()> channels;
    std::function<Task<Result<void>>(QString channelID, bool favorite)> setFavorite;
};

} // namespace zavelo
