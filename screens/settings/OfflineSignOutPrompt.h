#pragma once

#include <QString>
#include <optional>

namespace zavelo
{

/// The layout family of the active theme; the offline sign-out question words itself for it.
enum class ZaveloPlatform { tv, phone };

/// The sign-out question asked while the server cannot be reached.
struct OfflineSignOutPrompt {
    /// Watch progress is still waiting to be sent to the server.
    bool hasUnsentPositions = false;

    /// The alert's message; none on the television family when nothing would be lost.
    std::optional<QString> message(ZaveloPlatform platform) const;

    friend bool operator==(const OfflineSignOutPrompt &, const OfflineSignOutPrompt &) = default;
};

} // namespace zavelo
