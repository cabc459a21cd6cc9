#pragma once

#include "screens/player/PlayerMenuCloseSlot.h"
#include "core/async/Clock.h"
#include "screens/player/SignalBinding.h"
#include "screens/player/CountdownWindow.h"
#include "screens/player/NextEpisode.h"
#include "screens/player/PictureInPictureDriver.h"
#include "screens/player/PlayerBox.h"
#include "screens/player/PlayerEndingModel.h"
#include "ui/environment/Announcer.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>
#include <functional>
#include <memory>

namespace zavelo
{

class PlaybackSession;

/// The full-window player of one on-demand session. It never owns the session: it reads it through a closure
/// each time, so a session the application replaced or dropped is never used by a stale screen. It owns the
/// ending model, the picture-in-picture driver, the countdown window and the player box, and every close goes
/// to the application with the ticket read at that moment.
class PlayerScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the application model")
    Q_PROPERTY(zavelo::PlayerBox *box READ box CONSTANT)

public:
    struct Setup {
        std::function<PlaybackSession *()> session;
        /// The signals that tell the session was replaced or dropped.
        QList<ChangeSource> sessionSources;
        std::function<std::optional<PlaybackTicket>()> ticket;
        std::function<Task<NextEpisodeOutcome>()> loadNextEpisode;
        std::function<void(const Item &)> onPlayNext;
        std::function<void(const std::optional<PlaybackTicket> &)> onClose;
        std::function<void()> onUnauthorized;
        /// The autoplay delay; none while next-episode autoplay is off.
        std::function<std::optional<Duration>()> autoplay;
        std::shared_ptr<Clock> clock;
        /// One line to the picture-in-picture log.
        std::function<void(const QString &)> log;
        /// Where the Close command finds this screen while it is shown; may be null.
        PlayerMenuCloseSlot *menuCloseSlot = nullptr;
        ZaveloPlatform platform = ZaveloPlatform::Desktop;
        Duration chromeHold = Duration::seconds(3);
        /// What the window says to assistive technology; nothing is said without one.
        QPointer<ui::Announcer> announcer;
    };

    explicit PlayerScreen(Setup setup, QObject *parent = nullptr);
    /// Leaves the Close command's slot, unless a newer screen's close is installed there.
    ~PlayerScreen() override;

    PlayerBox *box() const
    {
        return m_box.get();
    }
    PlayerEndingModel &model() const
    {
        return *m_model;
    }
    PictureInPictureDriver &driver() const
    {
        return *m_driver;
    }
    const std::shared_ptr<PlayerMenuClose> &menuClose() const
    {
        return m_menuClose;
    }

    /// The screen came on: it watches for the end of the title and installs its close in the slot.
    void appeared();
    void disappeared();

private:
    Setup m_setup;
    std::unique_ptr<PictureInPictureDriver> m_driver;
    std::shared_ptr<CountdownWindow> m_countdownWindow = std::make_shared<CountdownWindow>();
    std::unique_ptr<PlayerEndingModel> m_model;
    std::unique_ptr<PlayerBox> m_box;
    std::unique_ptr<SignalBinding<PlayerHostState>> m_binding;
    std::shared_ptr<PlayerMenuClose> m_menuClose;
};

} // namespace zavelo
