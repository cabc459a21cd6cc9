#pragma once

#include "screens/browse/AbstractBrowseModel.h"
#include "screens/home/AbstractHomeModel.h"
#include "screens/home/HomeModel.h"
#include "screens/home/ItemContextActions.h"
#include "screens/livetv/AbstractLiveTVModel.h"
#include "screens/livetv/ChannelList.h"
#include "screens/livetv/LiveTVModel.h"

#include <QQmlEngine>

// The models that the browse model hands to the pages, named where the browse model is: every page that takes
// one imports this module, and the model libraries below have no QML module of their own.

namespace zavelo
{

struct AbstractBrowseModelForeign {
    Q_GADGET
    QML_FOREIGN(zavelo::AbstractBrowseModel)
    QML_ANONYMOUS
};

struct AbstractHomeModelForeign {
    Q_GADGET
    QML_FOREIGN(zavelo::AbstractHomeModel)
    QML_ANONYMOUS
};

struct HomeModelForeign {
    Q_GADGET
    QML_FOREIGN(zavelo::HomeModel)
    QML_ANONYMOUS
};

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

struct ItemContextActionsForeign {
    Q_GADGET
    QML_FOREIGN(zavelo::ItemContextActions)
    QML_NAMED_ELEMENT(ItemContextActions)
    QML_UNCREATABLE("built by the browse model")
};

} // namespace zavelo
