#pragma once

#include "screens/library/GenreRowsModel.h"
#include "screens/library/GridStates.h"
#include "screens/library/ItemRowsModel.h"
#include "screens/library/LibraryGridModel.h"
#include "screens/library/PersonModel.h"
#include "screens/library/SlotListModel.h"

#include <QQmlEngine>

// The library models as the library pages take them: typed required properties and the grid's state names. The
// list models they hold have no names of their own, only their types, so that the views' reads of them are checked;
// Qt 6.4's registration derives a class from each of them, so they are not final.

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

// The grid's base, named only so that the grid's type is known as an object.
struct BrowseGridForeign {
    Q_GADGET
    QML_FOREIGN(zavelo::BrowseGrid)
    QML_ANONYMOUS
};

struct SlotListModelForeign {
    Q_GADGET
    QML_FOREIGN(zavelo::SlotListModel)
    QML_ANONYMOUS
};

struct ItemRowsModelForeign {
    Q_GADGET
    QML_FOREIGN(zavelo::ItemRowsModel)
    QML_ANONYMOUS
};

struct GenreRowsModelForeign {
    Q_GADGET
    QML_FOREIGN(zavelo::GenreRowsModel)
    QML_ANONYMOUS
};

namespace GridStatesForeign
{
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(zavelo::GridStates)
QML_NAMED_ELEMENT(GridStates)
} // namespace GridStatesForeign

} // namespace zavelo
