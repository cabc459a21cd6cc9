#pragma once

#include "screens/browse/BrowseModel.h"

#include <QQmlEngine>

namespace zavelo
{

/// Lets the signed-in window's views take the browse model as a typed property.
struct BrowseModelForeign {
    Q_GADGET
    QML_FOREIGN(zavelo::BrowseModel)
    QML_NAMED_ELEMENT(BrowseModel)
    QML_UNCREATABLE("built by the application model")
};

} // namespace zavelo
