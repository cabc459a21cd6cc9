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

    /// True while a player covers the pages; not observed, the refresh loop only reads it.
    virtual void setPlayerUp(bool up) = 0;
    /// Asks the page to take the focus back to the channel last started.
    virtual void requestReturn() = 0;
    virtual std::shared_ptr<LiveTV> liveTV() const = 0;
    virtual Task<> load() = 0;
    /// The home band's channels and favourites, over this model's service but kept apart from its list.
    virtual WhatsOnSource whatsOnSource() const = 0;

Q_SIGNALS:
    /// The page activated a channel: live playback of it should start. A slot may hide the page.
    void playRequested(const zavelo::Channel &channel);
    /// The server rejected the session; a slot may destroy this model.
    void unauthorized();
    /// A favourite change failed for another reason.
    void failed(const zavelo::ZaveloError &error);
};

} // namespace zavelo
