/*
 * Derives the toolbar row from the window's state in two steps: State::from reduces the chrome
 * flags to what the row depends on, and layout turns that into an ordered slot list with two
 * enabled flags. Both are pure functions of their arguments, so equal states give equal layouts
 * and the results can be compared.
 */
#include "shell/TitleRowLayout.h"

#include <algorithm>

namespace zavelo::TitleRow
{

State State::from(const WindowChromeState &chrome, bool sidebarHidden, const QList<Trailing> &trailing)
{
    State state;
    state.sidebarAvailable = chrome.signedIn;
    state.sidebarHidden = sidebarHidden;
    state.playerUp = chrome.playerUp;
    state.sheetUp = chrome.accountShown || chrome.offlineAccountShown || chrome.signInHelpShown;
    state.depth = depthOf(chrome);
    state.trailing = trailing;
    return state;
}

// Signed in, only the selected path counts, even at 0. Otherwise an offline path comes before the
// sign-in step, which counts as a single step back.
qint64 State::depthOf(const WindowChromeState &chrome)
{
    if (chrome.signedIn)
        return chrome.selectedPathCount;
    if (chrome.offlinePathCount >= 1)
        return chrome.offlinePathCount;
    return chrome.signInBack ? 1 : 0;
}

Layout Layout::withoutSidebar() const
{
    auto result = *this;
    result.slots.removeIf([](const Slot &slot) {
        return slot.kind == Slot::Kind::sidebar || slot.kind == Slot::Kind::sidebarSeparator;
    });
    return result;
}

Layout layout(const State &state)
{
    // The player empties the row and leaves both flags false, whereas a sheet keeps the slots and
    // only disables them.
    if (state.playerUp)
        return {};
    Layout result;
    if (state.sidebarAvailable) {
        result.slots.append(Slot::of(Slot::Kind::sidebar));
        if (!state.sidebarHidden)
            result.slots.append(Slot::of(Slot::Kind::sidebarSeparator));
    }
    if (state.depth >= 1)
        result.slots.append(Slot::of(Slot::Kind::back));

    auto kinds = state.trailing;
    // Sorting follows the enum's order and brings repeats together, which std::unique needs
    // because it drops only adjacent ones. Account, edit, edit becomes edit, account, giving the
    // slots flexibleSpace, edit, space, account.
    std::sort(kinds.begin(), kinds.end());
    kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());
    if (!kinds.isEmpty()) {
        result.slots.append(Slot::of(Slot::Kind::flexibleSpace));
        for (qsizetype i = 0; i < kinds.size(); ++i) {
            // Only an edit button directly followed by the account button gets a fixed space between them.
            if (i >= 1 && kinds[i] == Trailing::account && kinds[i - 1] == Trailing::edit)
                result.slots.append(Slot::of(Slot::Kind::space));
            result.slots.append(Slot::trailingOf(kinds[i]));
        }
    }
    result.backEnabled = result.trailingEnabled = !state.sheetUp;
    return result;
}

} // namespace zavelo::TitleRow
