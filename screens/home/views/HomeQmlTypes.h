#pragma once

#include "screens/home/ItemContextActions.h"
#include "screens/home/ItemMenu.h"
#include "screens/home/ItemMenuEntry.h"

#include <QQmlEngine>

// The item menu's types as the cards and rows take them. The browse model builds the actions below the views, so
// they are named here rather than in their own library.

namespace zavelo
{

struct ItemContextActionsForeign {
    Q_GADGET
    QML_FOREIGN(zavelo::ItemContextActions)
    QML_NAMED_ELEMENT(ItemContextActions)
    QML_UNCREATABLE("built by the browse model")
};

struct ItemMenuEntryForeign {
    Q_GADGET
    QML_FOREIGN(zavelo::ItemMenuEntry)
    QML_VALUE_TYPE(itemMenuEntry)
};

namespace ItemMenuForeign
{
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(zavelo::ItemMenu)
QML_NAMED_ELEMENT(ItemMenu)
} // namespace ItemMenuForeign

} // namespace zavelo
