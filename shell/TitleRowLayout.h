#pragma once

#include "shell/TitleRowTrailing.h"
#include "shell/WindowChromeState.h"

#include <QList>

namespace zavelo::TitleRow
{

/// One position of the window's toolbar row.
struct Slot {
    enum class Kind { trailing, sidebar, sidebarSeparator, back, flexibleSpace, space };
    Kind kind = Kind::space;
    /// Meaningful for `trailing` only.
    Trailing trailing = Trailing::libraryControls;

    static Slot trailingOf(Trailing kind)
    {
        return {Kind::trailing, kind};
    }
    static Slot of(Kind kind)
    {
        return {kind, Trailing::libraryControls};
    }

    friend bool operator==(const Slot &a, const Slot &b)
    {
        return a.kind == b.kind && (a.kind != Kind::trailing || a.trailing == b.trailing);
    }
};

/// What the window shows, as far as the title row cares.
struct State {
    /// A sidebar exists to toggle.
    bool sidebarAvailable = false;
    bool sidebarHidden = false;
    bool playerUp = false;
    /// The account sheet, the offline account sheet or the sign-in help is in front.
    bool sheetUp = false;
    /// How many steps the back button can go back.
    qint64 depth = 0;
    /// The kinds of the front page's items, in registration order; a kind may repeat.
    QList<Trailing> trailing;

    static State from(const WindowChromeState &chrome, bool sidebarHidden, const QList<Trailing> &trailing);
    static qint64 depthOf(const WindowChromeState &chrome);

    friend bool operator==(const State &, const State &) = default;
};

struct Layout {
    QList<Slot> slots;
    bool backEnabled = false;
    bool trailingEnabled = false;

    /// The same layout with no sidebar toggle and no sidebar separator.
    Layout withoutSidebar() const;

    friend bool operator==(const Layout &, const Layout &) = default;
};

Layout layout(const State &state);

} // namespace zavelo::TitleRow
