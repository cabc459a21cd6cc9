#pragma once

#include "screens/player/PictureInPictureDriver.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>
#include <functional>

namespace zavelo
{

/// The picture-in-picture window of one player box: when it opens and closes, and which of the two windows
/// renders the player. mpv allows one render context per player, so the main window's picture lets go of the
/// player before the small window's takes it, and the other way round; playback goes on meanwhile. Each step is
/// told to the driver as the platform's picture-in-picture callbacks would be.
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
    /// The main window drew a frame. Once it has drawn two without the player, its render context is gone (the
    /// first may have been under way when the player left it).
    Q_INVOKABLE void mainFrameSwapped();
    /// The small window drew a frame: its first with the player starts the window; two without the player end it.
    Q_INVOKABLE void windowFrameSwapped();
    /// "Back to the app": the main window comes up and takes the player back.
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
    /// Counts a frame drawn without the player; true at the second.
    bool released();

    PictureInPictureDriver &m_driver;
    std::function<void()> m_suspendCountdown;
    Stage m_stage = Stage::main;
    bool m_allowed = false;
    bool m_shown = false;
    int m_framesWithout = 0;
};

} // namespace zavelo
