#pragma once

#include "core/MediaSegment.h"
#include "screens/player/PlayerHostState.h"

#include <QString>
#include <optional>

namespace zavelo
{

/// What the player box says to assistive technology as host states come: the state's announcement when it
/// changes, and a skip offer when it comes up. Each answers the text to say now, if any.
class PlayerAnnouncements
{
public:
    /// The state's announcement when it differs from the last one; none when it went away.
    std::optional<QString> announcement(const std::optional<QString> &text);
    /// "Skip Intro available" or "Skip Credits available" when the shown controls offer a skip other than the
    /// last one said. Once the state offers no skip, the same offer coming back is said again.
    std::optional<QString> skip(const std::optional<PlayerActions> &applied, const std::optional<PlayerActions> &shown);

private:
    std::optional<QString> m_announced;
    std::optional<MediaSegment> m_announcedSkip;
};

} // namespace zavelo
