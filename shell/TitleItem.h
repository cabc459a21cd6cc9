#pragma once

#include "shell/TitleRowTrailing.h"
#include "core/Artwork.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>
#include <variant>

namespace zavelo
{

/// Asks the page to open its menu under `control`, the title row's control that was chosen.
using TitleMenuOpening = std::function<void(QObject *control)>;

/// The sort, filter and layout menu of a library grid. The grid model is compared by identity; whether it offers
/// a filter, whether its choices differ from the defaults and their texts are captured when the page publishes
/// the item, so that a change of any of them reaches the title row. The menu is the page's: its action takes no
/// part in equality.
struct TitleLibraryControls {
    QPointer<QObject> model;
    bool offersFilter = false;
    /// The grid no longer shows the default arrangement.
    bool active = false;
    /// The current choices' texts, the control's accessible value.
    QString value;
    TitleMenuOpening open;

    friend bool operator==(const TitleLibraryControls &a, const TitleLibraryControls &b)
    {
        return a.model.data() == b.model.data() && a.offersFilter == b.offersFilter && a.active == b.active
            && a.value == b.value;
    }
};

/// The channel sort menu of the live TV list; the model is compared by identity, whether the order is not the
/// default one and its title are captured as the page publishes the item, and the menu is the page's.
struct TitleLiveTVSort {
    QPointer<QObject> model;
    bool active = false;
    /// The current order's title, the control's accessible value.
    QString value;
    TitleMenuOpening open;

    friend bool operator==(const TitleLiveTVSort &a, const TitleLiveTVSort &b)
    {
        return a.model.data() == b.model.data() && a.active == b.active && a.value == b.value;
    }
};

/// The edit toggle of the downloads list: the list's edit state and whether it was editing when the item was made.
/// A page publishes a new item each time the mode changes, which is what makes the title row update.
struct TitleEdit {
    QPointer<QObject> state;
    bool editing = false;
    /// Asks the edit state for the opposite mode.
    std::function<void()> toggle;

    friend bool operator==(const TitleEdit &a, const TitleEdit &b)
    {
        return a.state.data() == b.state.data() && a.editing == b.editing;
    }
};

/// The account button. Its action takes no part in equality.
struct TitleAccount {
    QString name;
    std::optional<ArtworkRef> image;
    std::function<void()> open;

    friend bool operator==(const TitleAccount &a, const TitleAccount &b)
    {
        return a.name == b.name && a.image == b.image;
    }
};

/// One control a page wants in the title row; the alternatives follow the order of `TitleRow::Trailing`.
using TitleItem = std::variant<TitleLibraryControls, TitleLiveTVSort, TitleEdit, TitleAccount>;

TitleRow::Trailing kindOf(const TitleItem &item);

/// What the window toolbar shows for one item.
struct TitleItemLook {
    TitleRow::Trailing kind = TitleRow::Trailing::libraryControls;
    /// The item's label and accessible name.
    QString label;
    std::optional<QString> tooltip;
    /// A visible text title; only the edit item has one.
    std::optional<QString> title;
    /// The user name whose initial the account button shows without a picture; only the account item has one.
    QString accountName;
    /// The control shows its changed state: a sort or filter away from the defaults, or the edit mode on.
    bool active = false;
    /// The control's accessible value: the current choices of a sort menu.
    QString value;
    /// The image name of the control's symbol; none for the edit toggle, which shows its title.
    QString symbol;

    static TitleItemLook of(const TitleItem &item);

    friend bool operator==(const TitleItemLook &, const TitleItemLook &) = default;
};

} // namespace zavelo
