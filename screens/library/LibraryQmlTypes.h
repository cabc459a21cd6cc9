#pragma once

#include "screens/library/GridStates.h"
#include "screens/library/LibraryGridModel.h"
#include "screens/library/PersonModel.h"

#include <QQmlEngine>

// The library models as the library pages take them: typed required properties and the grid's state names. The
// list models they hold need no names of their own: the views read them as plain list models.

namespace zavelo
{

struct LibraryGridModelForeign {
    Q_GADGET
    QML_FOREIGN(zavelo::LibraryGridModel)
    QML_NAMED_ELEMENT(LibraryGridModel)
    QML_UNCREATABLE("built by the browse model")
};

struct PersonModelForeign {
    Q_GADGET
    QML_FOREIGN(zavelo::PersonModel)
    QML_NAMED_ELEMENT(PersonModel)
    QML_UNCREATABLE("built by the browse model")
};

namespace GridStatesForeign
{
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(zavelo::GridStates)
QML_NAMED_ELEMENT(GridStates)
} // namespace GridStatesForeign

} // namespace zavelo
