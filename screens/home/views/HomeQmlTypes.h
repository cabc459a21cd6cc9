#pragma once

#include "screens/home/ItemMenu.h"
#include "screens/home/ItemMenuEntry.h"

#include <QQmlEngine>

// The item menu's types as the cards and rows take them.

namespace zavelo
{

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
