#pragma once

#include "screens/livetv/AbstractLiveTVModel.h"
#include "screens/livetv/ChannelList.h"
#include "screens/livetv/LiveTVModel.h"

#include <QQmlEngine>

// The live TV model and its channel lists as the pages take them: typed required properties.

namespace zavelo
{

// The model's base, so that QML takes the model where a QObject is asked for (a title row item's model).
struct AbstractLiveTVModelForeign {
    Q_GADGET
    QML_FOREIGN(zavelo::AbstractLiveTVModel)
    QML_ANONYMOUS
};

struct LiveTVModelForeign {
    Q_GADGET
    QML_FOREIGN(zavelo::LiveTVModel)
    QML_NAMED_ELEMENT(LiveTVModel)
    QML_UNCREATABLE("built by the application model")
};

struct ChannelListForeign {
    Q_GADGET
    QML_FOREIGN(zavelo::ChannelList)
    QML_NAMED_ELEMENT(ChannelList)
    QML_UNCREATABLE("built by the live TV model")
};

} // namespace zavelo
