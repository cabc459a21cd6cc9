#pragma once

#include "screens/settings/AbstractSettingsModel.h"
#include "screens/settings/SettingsModel.h"

#include <QQmlEngine>

namespace zavelo
{

struct AbstractSettingsModelForeign {
    Q_GADGET
    QML_FOREIGN(zavelo::AbstractSettingsModel)
    QML_ANONYMOUS
};

/// Lets the settings views take the model as a typed property.
struct SettingsModelForeign {
    Q_GADGET
    QML_FOREIGN(zavelo::SettingsModel)
    QML_NAMED_ELEMENT(SettingsModel)
    QML_UNCREATABLE("built by the application model")
};

} // namespace zavelo
