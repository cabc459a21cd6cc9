#pragma once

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

} // namespace zavelo
