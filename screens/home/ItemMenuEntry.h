#pragma once

#include "screens/home/ItemMenu.h"
#include "ui/symbols/ZaveloSymbol.h"

#include <QString>

namespace zavelo
{

/// One entry of an item's context menu: its action, title and symbol.
struct ItemMenuEntry {
    Q_GADGET
    Q_PROPERTY(int action READ actionValue)
    Q_PROPERTY(QString title MEMBER title)
    /// A ZaveloSymbol.
    Q_PROPERTY(int symbol READ symbolValue)

public:
    ItemMenuAction action = ItemMenuAction::markWatched;
    QString title;
    ui::ZaveloSymbol symbol = ui::ZaveloSymbol::Watched;

    int actionValue() const
    {
        return int(action);
    }
    int symbolValue() const
    {
        return int(symbol);
    }

    friend bool operator==(const ItemMenuEntry &, const ItemMenuEntry &) = default;
};

ItemMenuEntry itemMenuEntry(ItemMenuAction action);

} // namespace zavelo
