/*
 * Moves a player between the main window and a small one through a cycle of stages: main,
 * releasingMain, window, releasingWindow and back to main. start() and stop() only begin a
 * handover; mainReleased() and windowReleased() complete it once the old picture has let go. A
 * call that does not fit the current stage returns without effect. The driver's flow runs
 * alongside and has to be idle again before the next start.
 */
#include "screens/player/PictureInPictureWindow.h"

#include <QPointer>

namespace zavelo
{

using EventKind = PictureInPictureDriver::Flow::Event::Kind;

PictureInPictureWindow::PictureInPictureWindow(PictureInPictureDriver &driver,
                                               std::function<void()> suspendCountdown,
                                               QObject *parent)
    : QObject(parent)
    , m_driver(driver)
    , m_suspendCountdown(std::move(suspendCountdown))
{
    // available() also reads the driver's phase, and windowReleased() sets the stage before it
    // sends didStop, so the phase change has to notify too.
    connect(&driver, &PictureInPictureDriver::phaseChanged, this, &PictureInPictureWindow::changed);
}

bool PictureInPictureWindow::available() const
{
    return m_allowed && m_stage == Stage::main && m_driver.flow().phase() == PictureInPicture::Phase::idle;
}

bool PictureInPictureWindow::windowOpen() const
{
    // The window stays open while it releases, because its picture has yet to let go of the
    // player.
    return m_stage == Stage::window || m_stage == Stage::releasingWindow;
}

void PictureInPictureWindow::setAllowed(bool allowed)
{
    if (m_allowed == allowed)
        return;
    m_allowed = allowed;
    Q_EMIT changed();
}

void PictureInPictureWindow::send(EventKind kind)
{
    m_driver.send(PictureInPictureDriver::Flow::Event::of(kind));
}

void PictureInPictureWindow::setStage(Stage stage)
{
    m_stage = stage;
    Q_EMIT changed();
}

void PictureInPictureWindow::start()
{
    if (!available())
        return;
    send(EventKind::willStart);
    if (m_suspendCountdown)
        m_suspendCountdown();
    // Left set from an earlier run, this would make windowFrameSwapped() ignore the new window's
    // first frame, and didStart would not be sent.
    m_shown = false;
    setStage(Stage::releasingMain);
}

void PictureInPictureWindow::mainReleased()
{
    if (m_stage == Stage::releasingMain)
        setStage(Stage::window);
}

void PictureInPictureWindow::windowFrameSwapped()
{
    if (m_stage != Stage::window || m_shown)
        return;
    m_shown = true;
    send(EventKind::didStart);
}

void PictureInPictureWindow::windowReleased()
{
    if (m_stage != Stage::releasingWindow)
        return;
    setStage(Stage::main);
    send(EventKind::didStop);
}

void PictureInPictureWindow::windowFailed()
{
    // Failure counts only before the first frame. It goes straight to main, without waiting for
    // windowReleased().
    if (m_stage != Stage::window || m_shown)
        return;
    setStage(Stage::main);
    send(EventKind::failedToStart);
}

void PictureInPictureWindow::backToApp()
{
    if (m_stage != Stage::window)
        return;
    // The driver keeps the completion and answers it once the flow has taken the restore; the main window comes
    // up then.
    if (auto earlier = std::exchange(m_driver.pendingRestore, nullptr))
        earlier(true);
    // The driver keeps the callback, which may outlive this object, hence the weak pointer.
    const QPointer<PictureInPictureWindow> self(this);
    m_driver.pendingRestore = [self](bool restored) {
        if (self && restored)
            Q_EMIT self->raiseMainWindow();
    };
    send(EventKind::restore);
    stop();
}

void PictureInPictureWindow::close()
{
    if (m_stage == Stage::window)
        stop();
}

void PictureInPictureWindow::stop()
{
    send(EventKind::willStop);
    setStage(Stage::releasingWindow);
}

} // namespace zavelo
