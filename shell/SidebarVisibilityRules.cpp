/*
 * Decides without any stored state whose value wins: with hidden false and known true, a fresh
 * sidebar gets apply true, the same one report false.
 */
#include "shell/SidebarVisibilityRules.h"

namespace zavelo::SidebarVisibilityRules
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

} // namespace zavelo::SidebarVisibilityRules
