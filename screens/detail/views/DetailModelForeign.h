#pragma once

#include "screens/browse/BrowseModel.h"
#include "screens/detail/DetailModel.h"

#include <QQmlEngine>

namespace zavelo
{

/// Lets the title page take its model as a typed property.
struct DetailModelForeign {
    Q_GADGET
    QML_FOREIGN(zavelo::DetailModel)
    QML_NAMED_ELEMENT(DetailModel)
    QML_UNCREATABLE("built by the browse model")
};

/// The browse model, which the title page acts through.
struct BrowseModelForeign {
    Q_GADGET
    QML_FOREIGN(zavelo::BrowseModel)
    QML_NAMED_ELEMENT(BrowseModel)
    QML_UNCREATABLE("built by the application model")
};

} // namespace zavelo
