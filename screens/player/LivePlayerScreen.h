#pragma once

#include "screens/player/PlayerMenuCloseSlot.h"
#include "core/async/Clock.h"
#include "screens/player/SignalBinding.h"
#include "screens/player/PictureInPictureDriver.h"
#include "screens/player/PlayerBox.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration/qqmlintegration.h>
#include <functional>
#include <memory>

namespace zavelo
{

class LiveSession;

/// The full-window player of one live channel: the on-demand screen's box, driver and close handling, without
/// an ending, countdown, skip or tracks. Its state comes from the live session alone.
class LivePlayerScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the application model")
    Q_PROPERTY(zavelo::PlayerBox *box READ box CONSTANT)

public:
    struct Setup {
        LiveSession *session = nullptr;
        std::function<std::optional<PlaybackTicket>()> ticket;
        std::function<void(const std::optional<PlaybackTicket> &)> onClose;
        std::function<void()> onUnauthorized;
        std::shared_ptr<Clock> clock;
        std::function<void(const QString &)> log;
        PlayerMenuCloseSlot *menuCloseSlot = nullptr;
        ZaveloPlatform platform = ZaveloPlatform::Desktop;
        Duration chromeHold = Duration::seconds(3);
    };

    explicit LivePlayerScreen(Setup setup, QObject *parent = nullptr);
    ~LivePlayerScreen() override;

    PlayerBox *box() const
    {
        return m_box.get();
    }
    PictureInPictureDriver &driver() const
    {
        return *m_driver;
    }

    /// Tells the driver, then asks the application to close with the ticket of now.
    void close();
    void appeared();
    void disappeared();

private:
    Setup m_setup;
    QPointer<LiveSession> m_session;
    std::unique_ptr<PictureInPictureDriver> m_driver;
    std::unique_ptr<PlayerBox> m_box;
    std::unique_ptr<SignalBinding<PlayerHostState>> m_binding;
    std::shared_ptr<PlayerMenuClose> m_menuClose;
};

} // namespace zavelo
