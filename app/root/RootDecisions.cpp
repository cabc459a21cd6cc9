#include "app/root/RootDecisions.h"

namespace zavelo::Root
{

Content content(AppModel::Phase phase, bool hasLibrary, bool hasDownloads)
{
    switch (phase) {
    case AppModel::Phase::restoring:
        return Content::canvas;
    case AppModel::Phase::signedOut:
        return Content::signIn;
    case AppModel::Phase::offline:
        return Content::offlinePanel;
    case AppModel::Phase::offlineDownloads:
        return hasDownloads ? Content::offlineDownloads : Content::canvas;
    case AppModel::Phase::ready:
        return hasLibrary ? Content::browse : Content::canvas;
    }
    return Content::canvas;
}

Layer layer(bool hasLive, bool hasOnDemand)
{
    if (hasLive)
        return Layer::live;
    return hasOnDemand ? Layer::onDemand : Layer::none;
}

bool showsSplash(AppModel::Phase phase, bool splashFinished)
{
    return phase == AppModel::Phase::restoring || !splashFinished;
}

} // namespace zavelo::Root
