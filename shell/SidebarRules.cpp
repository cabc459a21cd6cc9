/*
 * Settles which side wins when the sidebar's state and the known one differ: a fresh sidebar
 * yields, a familiar one is reported.
 */
#include "shell/SidebarRules.h"

namespace zavelo::SidebarRules
{

Adopt adopt(bool fresh, bool hidden, bool known)
{
    if (hidden == known)
        return {};
    if (fresh)
        return {Adopt::Kind::apply, known};
    return {Adopt::Kind::report, hidden};
}

std::optional<bool> report(bool hidden, bool known, bool programmatic)
{
    if (programmatic || hidden == known)
        return std::nullopt;
    return hidden;
}

} // namespace zavelo::SidebarRules
