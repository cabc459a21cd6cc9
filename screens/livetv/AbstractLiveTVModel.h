#pragma once

#include "core/Instant.h"
#include "core/LiveTV.h"
#include "core/ZaveloError.h"
#include "core/async/Clock.h"
#include "core/async/Task.h"
#include "core/contracts/LiveTV.h"
#include "core/contracts/PreferenceStores.h"
#include "screens/home/WhatsOnSource.h"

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

/// The live TV page's model as the application model builds it and the browse model drives it: the callbacks it
/// installs, the player flag it mirrors, the reloads and focus returns it asks for and the service the home band
/// reads.
class AbstractLiveTVModel : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~AbstractLiveTVModel() override;

    /// Starts live playback of a channel the page activated.
    virtual void setPlay(std::function<void(Channel)> play) = 0;
    /// The server rejected the session.
    virtual void setOnUnauthorized(std::function<void()> onUnauthorized) = 0;
    /// A favourite change failed for another reason.
    virtual void setOnFailure(std::function<void(ZaveloError)> onFailure) = 0;
    /// True while a player covers the pages; not observed, the refresh loop only reads it.
    virtual void setPlayerUp(bool up) = 0;
    /// Asks the page to take the focus back to the channel last started.
    virtual void requestReturn() = 0;
    virtual std::shared_ptr<LiveTV> liveTV() const = 0;
    virtual Task<> load() = 0;
    /// The home band's channels and favourites, over this model's service but kept apart from its list.
    virtual WhatsOnSource whatsOnSource() const = 0;
};

} // namespace zavelo
