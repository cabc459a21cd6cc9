#pragma once

#include "screens/player/PictureInPictureDriver.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>
#include <functional>

namespace zavelo
{

/// The picture-in-picture window of one player box: when it opens and closes, and which of the two windows
/// renders the player. mpv allows one render context per player, so the main window's picture lets go of the
/// player before the small window's takes it, and the other way round; each picture says when it has let go, also
/// from a window that draws nothing while minimised. Playback goes on meanwhile. Each step is told to the driver
/// as the platform's picture-in-picture callbacks would be.
class PictureInPictureWindow : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the player box")
    /// Our button offers the window.
    Q_PROPERTY(bool available READ available NOTIFY changed)
    Q_PROPERTY(bool windowOpen READ windowOpen NOTIFY changed)
    Q_PROPERTY(bool mainHoldsPlayer READ mainHoldsPlayer NOTIFY changed)
    Q_PROPERTY(bool windowHoldsPlayer READ windowHoldsPlayer NOTIFY changed)

public:
    enum class Stage {
        /// The main window renders the player.
        main,
        /// The main window lets go of the player.
        releasingMain,
        /// The small window is open and renders the player (from its first frame on, the window is active).
        window,
        /// The small window lets go of the player before it closes.
        releasingWindow,
    };

    /// `suspendCountdown` runs when the window is about to start.
    PictureInPictureWindow(PictureInPictureDriver &driver, std::function<void()> suspendCountdown, QObject *parent);

    Stage stage() const
    {
        return m_stage;
    }
    bool available() const;
    bool windowOpen() const;
    bool mainHoldsPlayer() const
    {
        return m_stage == Stage::main;
    }
    bool windowHoldsPlayer() const
    {
        return m_stage == Stage::window;
    }
    /// The state allows a window now.
    void setAllowed(bool allowed);

    /// Our button.
    Q_INVOKABLE void start();
    /// The main window's picture let go of the player: the small window takes it.
    Q_INVOKABLE void mainReleased();
    /// The small window drew a frame: its first with the player starts the window.
    Q_INVOKABLE void windowFrameSwapped();
    /// The small window's picture let go of the player: the window closes and the main window takes it back.
    Q_INVOKABLE void windowReleased();
    /// The small window could not be made or could not render the player: the main window keeps the player.
    Q_INVOKABLE void windowFailed();
    /// "Back to the App": the main window comes up and takes the player back.
    Q_INVOKABLE void backToApp();
    /// The small window's close.
    Q_INVOKABLE void close();

Q_SIGNALS:
    void changed();
    /// The main window is raised and activated.
    void raiseMainWindow();

private:
    void send(PictureInPictureDriver::Flow::Event::Kind kind);
    void setStage(Stage stage);
    void stop();

    PictureInPictureDriver &m_driver;
    std::function<void()> m_suspendCountdown;
    Stage m_stage = Stage::main;
    bool m_allowed = false;
    bool m_shown = false;
};

} // namespace zavelo
