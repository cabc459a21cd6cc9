#pragma once

#include "core/Duration.h"
#include "core/async/Clock.h"
#include "core/async/Task.h"
#include "playback/MpvPlayer.h"
#include "screens/ZaveloPlatform.h"
#include "screens/player/CountdownWindow.h"
#include "screens/player/PictureInPictureDriver.h"
#include "screens/player/PictureInPictureWindow.h"
#include "screens/player/PlayerAnnouncements.h"
#include "screens/player/PlayerBoxFields.h"
#include "screens/player/PlayerChromeVisibility.h"
#include "screens/player/PlayerHostState.h"
#include "screens/player/PlayerPresence.h"
#include "screens/player/PlayerTransport.h"
#include "ui/region/HingePosture.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QtQmlIntegration/qqmlintegration.h>
#include <functional>
#include <memory>
#include <optional>

namespace zavelo
{

/// What the player view shows for one player screen, and where its input goes: it applies each host state,
/// runs the chrome rule with its hide timer, turns the application's and the main window's state into the
/// picture-in-picture driver's events and the countdown's pauses, and maps keys, clicks and buttons to the
/// screen's actions. Main thread only; its timers hold it weakly.
class PlayerBox : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by its player screen")
    Q_PROPERTY(zavelo::MpvPlayer *player READ player NOTIFY playerChanged)
    Q_PROPERTY(zavelo::PlayerTransport *transport READ transport CONSTANT)
    Q_PROPERTY(zavelo::PictureInPictureWindow *pictureInPicture READ pictureInPicture CONSTANT)
    Q_PROPERTY(zavelo::PlayerOverlayFields overlay READ overlay NOTIFY fieldsChanged)
    Q_PROPERTY(zavelo::PlayerControlsFields controls READ controls NOTIFY fieldsChanged)
    /// The transport bar and the tracks button show.
    Q_PROPERTY(bool chromeShown READ chromeShown NOTIFY chromeChanged)
    /// The view writes its window's full-screen state here.
    Q_PROPERTY(bool fullScreen READ fullScreen WRITE setFullScreen NOTIFY fullScreenChanged)
    /// The view writes how its window's hinge stands here.
    Q_PROPERTY(zavelo::ui::HingePostureNamespace::HingePosture hingePosture READ hingePosture WRITE setHingePosture
                   NOTIFY hingeChanged)
    /// The window's display has a hinge, flat or bent: the controls keep clear of it as on a foldable device.
    Q_PROPERTY(bool isFoldable READ isFoldable NOTIFY hingeChanged)
    /// The hinge is bent part way: the picture stands on a backing of its own.
    Q_PROPERTY(bool isHalfOpen READ isHalfOpen NOTIFY hingeChanged)
    /// The colour behind the picture while the hinge is half open: the desktop player's, whatever the theme.
    Q_PROPERTY(QColor halfOpenBacking READ halfOpenBacking CONSTANT)

public:
    /// What the box's input does; the screen fills it in.
    struct Actions {
        /// Closes the player: the close button, the overlays' close and escape.
        std::function<void()> close;
        std::function<void(PanelAction)> panel;
        std::function<void()> skip;
        std::function<void(const TrackMenu::Choice &)> chooseTrack;
        std::function<void(const NextEpisodeOffer &)> playNext;
        /// The countdown stops for good: a key press or an interaction with the card.
        std::function<void()> stopByUser;
        std::function<void()> focusMoved;
        /// Called once, the first time a state says the server rejected the token.
        std::function<void()> unauthorized;
        std::function<void()> suspendCountdown;
        std::function<void()> resumeCountdown;
        /// The application quits: the position is kept.
        std::function<void()> keepPosition;
        /// The box marks it minimised while the main window is.
        std::shared_ptr<CountdownWindow> countdownWindow;
        /// Says a text to assistive technology.
        std::function<void(const QString &)> announce;
    };

    PlayerBox(PictureInPictureDriver &driver,
              std::shared_ptr<Clock> clock,
              ZaveloPlatform platform,
              Actions actions,
              QObject *parent = nullptr);
    ~PlayerBox() override;

    /// How long the chrome stays after the playback starts or the user acts.
    void setChromeHold(Duration hold)
    {
        m_chromeHold = hold;
    }
    void apply(const PlayerHostState &state);
    const PlayerHostState &applied() const
    {
        return m_applied;
    }
    const PlayerChromeVisibility &chrome() const
    {
        return m_chrome;
    }

    MpvPlayer *player() const;
    PlayerTransport *transport()
    {
        return &m_transport;
    }
    PictureInPictureWindow *pictureInPicture()
    {
        return m_pictureInPicture;
    }
    const PlayerOverlayFields &overlay() const
    {
        return m_overlay;
    }
    const PlayerControlsFields &controls() const
    {
        return m_controls;
    }
    bool chromeShown() const;
    bool fullScreen() const
    {
        return m_fullScreen;
    }
    void setFullScreen(bool fullScreen);
    ui::HingePosture hingePosture() const
    {
        return m_hingePosture;
    }
    void setHingePosture(ui::HingePosture posture);
    bool isFoldable() const
    {
        return m_hingePosture != ui::HingePosture::None;
    }
    bool isHalfOpen() const
    {
        return m_hingePosture == ui::HingePosture::HalfOpen;
    }
    static QColor halfOpenBacking();

    // Presence: the view's window and the application, or a test, call these.
    void applicationActive(bool active);
    void windowShown(bool shown);
    void quitting();
    /// Follows the main window's state and the application's: its minimising, hiding and restoring, and every
    /// key pressed in it (any key stops the next-episode countdown).
    Q_INVOKABLE void watchWindow(QWindow *window);

    /// A key of the player's list; answers whether it was used.
    Q_INVOKABLE bool keyPressed(int key);
    /// A key pressed in the picture-in-picture window; answers whether it was used.
    Q_INVOKABLE bool pictureInPictureKeyPressed(int key);
    /// A click on the picture: it counts as one tap once no second click has followed.
    Q_INVOKABLE void clicked();
    /// A double click on the picture: full screen on or off.
    Q_INVOKABLE void doubleClicked();
    Q_INVOKABLE void toggleFullScreen();
    /// One tap on the picture.
    Q_INVOKABLE void tapped();
    /// The pointer moved, a double click, or a control was used.
    Q_INVOKABLE void activity();
    Q_INVOKABLE void menuOpened();
    Q_INVOKABLE void menuClosed();
    Q_INVOKABLE void skip();
    /// A menu entry: `subtitles` false for the audio section; `row` counts from the section's first entry.
    Q_INVOKABLE void chooseTrack(bool subtitles, int row);
    /// The message panel's main and secondary buttons.
    Q_INVOKABLE void panelAction();
    Q_INVOKABLE void panelSecondaryAction();
    /// The close button, an overlay's close and its escape action.
    Q_INVOKABLE void close();
    Q_INVOKABLE void playNext();
    Q_INVOKABLE void cardInteracted();
    Q_INVOKABLE void cardFocusMoved();

Q_SIGNALS:
    void playerChanged();
    void fieldsChanged();
    void chromeChanged();
    void fullScreenChanged();
    void hingeChanged();
    /// The view puts its window into or out of full screen.
    void fullScreenRequested(bool fullScreen);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refreshControls();
    void say(const std::optional<QString> &text);
    void chromeEvent(const PlayerChromeVisibility::Event &event, bool relayout);
    void cancelHold();
    void present(const QList<PlayerPresence::Output> &outputs);
    bool pictureInPictureIsUp() const;
    static Task<> hold(QPointer<PlayerBox> box, std::shared_ptr<Clock> clock, Duration delay, int generation);

    PictureInPictureDriver &m_driver;
    std::shared_ptr<Clock> m_clock;
    ZaveloPlatform m_platform;
    Actions m_actions;
    PlayerHostState m_applied;
    PlayerTransport m_transport;
    PlayerOverlayFields m_overlay;
    PlayerControlsFields m_controls;
    PlayerChromeVisibility m_chrome;
    PlayerAnnouncements m_announcements;
    Duration m_chromeHold = Duration::seconds(3);
    std::optional<Task<>> m_holdTask;
    bool m_wasPlaying = false;
    bool m_reportedUnauthorized = false;
    bool m_fullScreen = false;
    ui::HingePosture m_hingePosture = ui::HingePosture::None;
    PlayerPresence m_presence;
    QTimer m_tap;
    PictureInPictureWindow *m_pictureInPicture = nullptr;
    QPointer<QWindow> m_window;
};

} // namespace zavelo
