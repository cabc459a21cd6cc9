#pragma once

#include "core/Instant.h"
#include "core/async/Clock.h"
#include "core/contracts/LiveTV.h"
#include "core/contracts/PreferenceStores.h"

#include <QObject>
#include <functional>
#include <memory>

namespace zavelo
{

/// What the live TV model is built from.
struct LiveTVModelSetup {
    std::shared_ptr<LiveTV> liveTV;
    std::shared_ptr<ChannelSortStore> channelSort;
    std::function<Instant()> now;
    std::shared_ptr<Clock> clock;
};

/// The live TV page's model; the application model only builds it and hands it to the browse model.
class AbstractLiveTVModel : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~AbstractLiveTVModel() override;
};

} // namespace zavelo
