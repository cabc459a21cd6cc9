#pragma once

#include "screens/downloads/AbstractDownloadsModel.h"
#include "screens/downloads/model/DownloadsModel.h"

#include <QQmlEngine>

// The downloads model as the downloads views take it: a typed required property.

namespace zavelo
{

struct AbstractDownloadsModelForeign {
    Q_GADGET
    QML_FOREIGN(zavelo::AbstractDownloadsModel)
    QML_ANONYMOUS
};

struct DownloadsModelForeign {
    Q_GADGET
    QML_FOREIGN(zavelo::DownloadsModel)
    QML_NAMED_ELEMENT(DownloadsModel)
    QML_UNCREATABLE("built by the application model")
};

} // namespace zavelo
