/*
 * Turns host states, window and application changes and user input into what a player view shows
 * and into calls of the screen's actions. apply() stores a state and refreshes the overlay, then
 * the controls through refreshControls(). Chrome changes pass through chromeEvent(), which also
 * runs the hide timer. Window and application changes go through the presence rule, and present()
 * carries out its outputs. The driver is borrowed and calls back into the box, so its callbacks
 * test a weak pointer first.
 */
#include "screens/player/PlayerBox.h"

#include "playback/MpvPlayer.h"
#include "screens/player/PlayerKeys.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>

namespace zavelo
{

using ChromeEvent = PlayerChromeVisibility::Event;
using EventKind = PictureInPictureDriver::Flow::Event::Kind;

namespace
{

/// The application object when it has windows (not in tests without a display).
QGuiApplication *guiApplication()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance());
}

bool applicationIsActive()
{
    // Without a GUI application there is no state to ask, and the box counts as active.
    return !guiApplication() || QGuiApplication::applicationState() == Qt::ApplicationActive;
}

} // namespace

PlayerBox::PlayerBox(PictureInPictureDriver &driver,
                     std::shared_ptr<Clock> clock,
                     ZaveloPlatform platform,
                     Actions actions,
                     QObject *parent)
    : QObject(parent)
    , m_driver(driver)
    , m_clock(std::move(clock))
    , m_platform(platform)
    , m_actions(std::move(actions))
{
    const QPointer<PlayerBox> box(this);
    m_driver.applicationState = [box] {
        if (!box)
            return Qt::ApplicationHidden;
        return box->m_presence.applicationState(applicationIsActive());
    };
    m_pictureInPicture = new PictureInPictureWindow(
        m_driver,
        [box] {
            if (box && box->m_actions.suspendCountdown)
                box->m_actions.suspendCountdown();
        },
        this);
    // The controls step aside while a window is up and come back when it has gone.
    connect(&m_driver, &PictureInPictureDriver::phaseChanged, this, &PlayerBox::refreshControls);
    m_driver.onIdle = [box] {
        if (!box)
            return;
        box->refreshControls();
        // While presence still reports the main window as minimised, the end of picture in picture
        // leaves the countdown suspended.
        if (!box->m_presence.miniaturized() && box->m_actions.resumeCountdown)
            box->m_actions.resumeCountdown();
    };
    if (auto *application = guiApplication()) {
        connect(application, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            applicationActive(state == Qt::ApplicationActive);
        });
    }
    if (auto *application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &PlayerBox::quitting);
    // A double click is not two taps: the first waits for the second.
    m_tap.setSingleShot(true);
    // The style hints need a GUI application; without one the wait is 400 ms.
    m_tap.setInterval(guiApplication() ? QGuiApplication::styleHints()->mouseDoubleClickInterval() : 400);
    connect(&m_tap, &QTimer::timeout, this, &PlayerBox::tapped);
}

PlayerBox::~PlayerBox()
{
    cancelHold();
    // This writes to the driver, so the driver has to outlive the box. The other callbacks stay in
    // place and find their weak pointer empty.
    m_driver.onIdle = [] {};
}

void PlayerBox::cancelHold()
{
    if (m_holdTask)
        m_holdTask->cancel();
    m_holdTask.reset();
}

MpvPlayer *PlayerBox::player() const
{
    return m_applied.player.get();
}

bool PlayerBox::chromeShown() const
{
    return m_chrome.showsChrome();
}

void PlayerBox::setFullScreen(bool fullScreen)
{
    if (m_fullScreen == fullScreen)
        return;
    m_fullScreen = fullScreen;
    Q_EMIT fullScreenChanged();
}

QColor PlayerBox::halfOpenBacking()
{
    return ui::ZaveloTheme::desktop().playerBacking;
}

void PlayerBox::setHingePosture(ui::HingePosture posture)
{
    if (m_hingePosture == posture)
        return;
    m_hingePosture = posture;
    Q_EMIT hingeChanged();
}

void PlayerBox::apply(const PlayerHostState &state)
{
    // A phase change set off here can run refreshControls() while m_applied is still the previous
    // state; the call further down repeats it with the new one.
    m_driver.send(PictureInPictureDriver::Flow::Event::update(state.snapshot));
    // Compared before m_applied is overwritten, otherwise the two would be equal each time.
    const bool playerChanged = state.player != m_applied.player;
    m_applied = state;
    m_pictureInPicture->setAllowed(state.allowsPictureInPicture);
    if (playerChanged) {
        // The transport gets the new player before the signal, so whoever reacts to playerChanged
        // finds both in step.
        m_transport.setPlayer(state.player.get());
        Q_EMIT this->playerChanged();
    }
    const auto overlay = PlayerOverlayFields::of(state.overlay, m_platform);
    if (overlay != m_overlay) {
        m_overlay = overlay;
        Q_EMIT fieldsChanged();
    }
    say(m_announcements.announcement(state.announcement));
    refreshControls();
    if (state.unauthorized && !m_reportedUnauthorized) {
        // Set before the action runs, so a state applied from within it does not report a second
        // time.
        m_reportedUnauthorized = true;
        if (m_actions.unauthorized)
            m_actions.unauthorized();
    }
}

bool PlayerBox::pictureInPictureIsUp() const
{
    // Asks the driver's flow, not the window's stage: the two can differ for a moment, as when the
    // stage is back at main and didStop has not been sent yet.
    return m_driver.flow().phase() != PictureInPicture::Phase::idle;
}

void PlayerBox::refreshControls()
{
    // Only a change of isPlaying is an event. Playing, playing, paused gives one playbackStarted
    // and one playbackStopped, so repeated states do not restart the hide timer through this path.
    if (m_applied.isPlaying != m_wasPlaying) {
        m_wasPlaying = m_applied.isPlaying;
        chromeEvent(
            ChromeEvent::of(m_wasPlaying ? ChromeEvent::Kind::playbackStarted : ChromeEvent::Kind::playbackStopped),
            false);
    }
    // Passes false for relayout because this function is the relayout; with true, a chrome change
    // would call it again from inside itself.
    chromeEvent(ChromeEvent::pictureInPicture(pictureInPictureIsUp()), false);
    const auto controls = PlayerControlsFields::of(m_applied, pictureInPictureIsUp());
    if (controls != m_controls) {
        m_controls = controls;
        Q_EMIT fieldsChanged();
    }
    say(m_announcements.skip(m_applied.actions, PlayerHostState::shownActions(m_applied, pictureInPictureIsUp())));
}

void PlayerBox::say(const std::optional<QString> &text)
{
    if (text && m_actions.announce)
        m_actions.announce(*text);
}

void PlayerBox::chromeEvent(const ChromeEvent &event, bool relayout)
{
    // Both values are taken before the rule runs, since apply() can change them and the
    // comparisons below need the old ones.
    const bool showed = m_chrome.showsChrome();
    const int generation = m_chrome.generation;
    // Despite its name the result is no length of time: it is the generation the hide timer
    // carries back in hideDue. The length is m_chromeHold, and an empty result starts no timer.
    const auto hideFor = m_chrome.apply(event);
    // A new generation makes the running timer obsolete, so it is cancelled before another may
    // start.
    if (m_chrome.generation != generation)
        cancelHold();
    if (hideFor)
        m_holdTask = hold(QPointer(this), m_clock, m_chromeHold, *hideFor);
    if (showed == m_chrome.showsChrome())
        return;
    Q_EMIT chromeChanged();
    if (relayout)
        refreshControls();
}

// Static, with its parameters taken by value: the coroutine keeps its own copies and does not need
// the box while it sleeps.
Task<> PlayerBox::hold(QPointer<PlayerBox> box, std::shared_ptr<Clock> clock, Duration delay, int generation)
{
    const bool slept = co_await clock->sleep(delay);
    // A newer event moved the generation: the rule ignores this timer, so a late one does no harm.
    if (!slept || !box)
        co_return;
    box->chromeEvent(ChromeEvent::hideDue(generation), true);
}

void PlayerBox::clicked()
{
    // Starting a running timer restarts it, so clicks that follow each other within the interval
    // end in a single tap.
    m_tap.start();
}

void PlayerBox::doubleClicked()
{
    // Drops the tap the first click left waiting; it would otherwise reach the chrome after the
    // full-screen change.
    m_tap.stop();
    activity();
    Q_EMIT fullScreenRequested(!m_fullScreen);
}

void PlayerBox::toggleFullScreen()
{
    // This is only a request: m_fullScreen changes when the view writes its window's new state
    // back through setFullScreen().
    Q_EMIT fullScreenRequested(!m_fullScreen);
}

void PlayerBox::tapped()
{
    chromeEvent(ChromeEvent::of(ChromeEvent::Kind::tapped), true);
}

void PlayerBox::activity()
{
    chromeEvent(ChromeEvent::of(ChromeEvent::Kind::activity), true);
}

void PlayerBox::menuOpened()
{
    chromeEvent(ChromeEvent::of(ChromeEvent::Kind::menuOpened), true);
}

void PlayerBox::menuClosed()
{
    chromeEvent(ChromeEvent::of(ChromeEvent::Kind::menuClosed), true);
}

bool PlayerBox::keyPressed(int key)
{
    // What a key does depends on the overlay and control fields as last published to the view, so
    // keys and buttons go by the same state.
    PlayerKeys::Situation situation;
    situation.fullScreen = m_fullScreen;
    situation.overlayShown = m_overlay.shown;
    situation.controlsEnabled = m_controls.transportEnabled;
    situation.seekable = m_controls.seekable;
    const auto action = PlayerKeys::action(key, situation);
    // False tells the caller that the key was not used here.
    if (!action)
        return false;
    using Action = PlayerKeys::Action;
    switch (*action) {
    case Action::togglePause:
        m_transport.togglePause();
        break;
    case Action::seekBack:
        m_transport.seekBy(-PlayerKeys::seekStep);
        break;
    case Action::seekForward:
        m_transport.seekBy(PlayerKeys::seekStep);
        break;
    case Action::toggleMute:
        m_transport.toggleMute();
        break;
    case Action::volumeUp:
        m_transport.setVolume(m_transport.volume() + PlayerKeys::volumeStep);
        break;
    case Action::volumeDown:
        m_transport.setVolume(m_transport.volume() - PlayerKeys::volumeStep);
        break;
    case Action::toggleFullScreen:
        Q_EMIT fullScreenRequested(!m_fullScreen);
        break;
    case Action::leaveFullScreen:
        Q_EMIT fullScreenRequested(false);
        break;
    case Action::close:
        close();
        break;
    }
    return true;
}

bool PlayerBox::pictureInPictureKeyPressed(int key)
{
    const auto action = PlayerKeys::windowAction(key, m_controls.transportEnabled);
    if (!action)
        return false;
    switch (*action) {
    case PlayerKeys::WindowAction::togglePause:
        m_transport.togglePause();
        break;
    case PlayerKeys::WindowAction::backToApp:
        m_pictureInPicture->backToApp();
        break;
    }
    return true;
}

void PlayerBox::skip()
{
    activity();
    if (m_actions.skip)
        m_actions.skip();
}

void PlayerBox::chooseTrack(bool subtitles, int row)
{
    if (!m_applied.trackMenu)
        return;
    const auto choice = trackChoice(*m_applied.trackMenu, subtitles ? TrackKind::subtitles : TrackKind::audio, row);
    // A row without a matching entry ends here, before it counts as activity or reaches the
    // screen.
    if (!choice)
        return;
    activity();
    if (m_actions.chooseTrack)
        m_actions.chooseTrack(*choice);
}

void PlayerBox::panelAction()
{
    if (m_applied.overlay && m_applied.overlay->panel && m_actions.panel)
        m_actions.panel(m_applied.overlay->panel->action);
}

void PlayerBox::panelSecondaryAction()
{
    const auto &overlay = m_applied.overlay;
    // The secondary action counts only together with its title; a panel without that title ignores
    // the call.
    if (overlay && overlay->panel && overlay->panel->secondaryTitle && m_actions.panel)
        m_actions.panel(overlay->panel->secondaryAction);
}

void PlayerBox::close()
{
    if (m_actions.close)
        m_actions.close();
}

void PlayerBox::playNext()
{
    if (m_applied.overlay && m_applied.overlay->offer && m_actions.playNext)
        m_actions.playNext(*m_applied.overlay->offer);
}

void PlayerBox::cardInteracted()
{
    if (m_platform == ZaveloPlatform::Desktop && m_actions.stopByUser)
        m_actions.stopByUser();
}

void PlayerBox::cardFocusMoved()
{
    if (m_actions.focusMoved)
        m_actions.focusMoved();
}

void PlayerBox::applicationActive(bool active)
{
    present(m_presence.applicationActive(active));
}

void PlayerBox::windowShown(bool shown)
{
    present(m_presence.windowShown(shown));
}

void PlayerBox::quitting()
{
    present(m_presence.quitting());
}

// Carries out the outputs in list order. Actions the screen left empty are skipped, and the
// minimised flag is updated even when the list is empty.
void PlayerBox::present(const QList<PlayerPresence::Output> &outputs)
{
    // The ending model reads the flag before it decides on a countdown.
    if (m_actions.countdownWindow)
        m_actions.countdownWindow->minimized = m_presence.miniaturized();
    const auto call = [](const std::function<void()> &action) {
        if (action)
            action();
    };
    for (const auto output : outputs) {
        switch (output) {
        case PlayerPresence::Output::suspendCountdown:
            call(m_actions.suspendCountdown);
            break;
        case PlayerPresence::Output::resumeCountdown:
            call(m_actions.resumeCountdown);
            break;
        case PlayerPresence::Output::keepPosition:
            call(m_actions.keepPosition);
            break;
        case PlayerPresence::Output::enteredBackground:
            m_driver.send(PictureInPictureDriver::Flow::Event::of(EventKind::enteredBackground));
            break;
        case PlayerPresence::Output::willEnterForeground:
            m_driver.send(PictureInPictureDriver::Flow::Event::of(EventKind::willEnterForeground));
            break;
        case PlayerPresence::Output::becameActive:
            m_driver.send(PictureInPictureDriver::Flow::Event::of(EventKind::becameActive));
            break;
        }
    }
}

void PlayerBox::watchWindow(QWindow *window)
{
    // Watching the same window again would connect its signals a second time, and each change
    // would be handled twice.
    if (m_window == window)
        return;
    if (m_window) {
        m_window->removeEventFilter(this);
        disconnect(m_window, nullptr, this, nullptr);
    }
    m_window = window;
    // Without a window nothing is reported, so presence keeps the last state it was given.
    if (!window)
        return;
    window->installEventFilter(this);
    const auto follow = [this] {
        // A minimised window can still count as visible, so both are tested. Shown means visible
        // and not minimised.
        if (m_window)
            windowShown(m_window->isVisible() && !(m_window->windowStates() & Qt::WindowMinimized));
    };
    connect(window, &QWindow::visibleChanged, this, follow);
    connect(window, &QWindow::windowStateChanged, this, follow);
    // The signals tell of later changes only; this call reports the state the window is already
    // in.
    follow();
}

bool PlayerBox::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        // Every key is the user's activity: the keyboard brings the controls up as the pointer does.
        if (m_applied.keyPressStopsCountdown && m_actions.stopByUser)
            m_actions.stopByUser();
        activity();
    }
    // The base class answers false, so the key is not consumed here and goes on to the window.
    return QObject::eventFilter(watched, event);
}

} // namespace zavelo
