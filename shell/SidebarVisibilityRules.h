#pragma once

#include <optional>

namespace zavelo::SidebarVisibilityRules
{

/// What to do with a sidebar that reports itself: push the remembered state into it, take its state as the
/// user's choice, or nothing.
struct Adopt {
    enum class Kind { apply, report, nothing };
    Kind kind = Kind::nothing;
    bool hidden = false;

    friend bool operator==(const Adopt &, const Adopt &) = default;
};

/// `fresh`: not the sidebar last seen; `hidden`: its state now; `known`: the state the controller holds. A new
/// sidebar takes the remembered state; the same one changed in the meantime by the user, so its state is reported.
Adopt adopt(bool fresh, bool hidden, bool known);
/// After a visibility change: the new state when the user made it (not the controller itself) and it differs.
std::optional<bool> report(bool hidden, bool known, bool programmatic);

} // namespace zavelo::SidebarVisibilityRules
