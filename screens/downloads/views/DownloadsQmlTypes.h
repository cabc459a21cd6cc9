#pragma once

#include "screens/downloads/model/DownloadsModel.h"

#include <QQmlEngine>

// The downloads model as the downloads views take it: a typed required property.

namespace zavelo
{

struct DownloadsModelForeign {
    Q_GADGET
    QML_FOREIGN(zavelo::DownloadsModel)
    QML_NAMED_ELEMENT(DownloadsModel)
    QML_UNCREATABLE("built by the application model")
};

} // namespace zavelo
