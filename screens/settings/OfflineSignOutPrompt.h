#pragma once

#include "screens/ZaveloPlatform.h"

#include <QString>
#include <optional>

namespace zavelo
{

/// The sign-out question asked while the server cannot be reached.
struct OfflineSignOutPrompt {
    /// Watch progress is still waiting to be sent to the server.
    bool hasUnsentPositions = false;

    /// The alert's message, worded for the layout family; none on the television family when nothing would be lost.
    std::optional<QString> message(ZaveloPlatform platform) const;

    friend bool operator==(const OfflineSignOutPrompt &, const OfflineSignOutPrompt &) = default;
};

} // namespace zavelo
