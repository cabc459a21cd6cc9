/*
 * Wires one live session to a picture-in-picture driver and a player box. The constructor builds
 * the driver, then the box that uses it, then the binding that derives a host state from the
 * session and applies it to the box. Box and menu requests to close go through close(), while the
 * driver's own close action calls the application directly. The closures hold the session, the
 * screen and the box through guarded pointers, so a late call finds null instead of a destroyed
 * object.
 */
#include "screens/player/LivePlayerScreen.h"

#include "playback/live/LiveSession.h"
#include "screens/player/LiveHostState.h"
#include "screens/player/PictureInPictureSupport.h"

namespace zavelo
{

namespace
{

std::optional<LiveReading> readingOf(LiveSession *session, ChangeTracker &tracker)
{
    if (!session)
        return std::nullopt;
    return LiveReading::of(*session, tracker);
}

} // namespace

LivePlayerScreen::LivePlayerScreen(Setup setup, QObject *parent)
    : QObject(parent)
    , m_setup(std::move(setup))
    , m_session(m_setup.session)
{
    const QPointer<LiveSession> session = m_session;
    const auto ticket = m_setup.ticket;

    PictureInPictureDriver::Setup driver;
    driver.kind = PictureInPicture::Kind::live;
    driver.clock = m_setup.clock;
    driver.log = m_setup.log;
    driver.snapshot = [session, ticket] {
        // The snapshot is taken on request, so the signals named while reading are dropped here;
        // the binding below is what follows them.
        ChangeTracker ignored;
        return LiveHostState::snapshot(readingOf(session, ignored), ticket(), pictureInPictureSupported);
    };
    driver.applicationState = [] {
        return Qt::ApplicationActive;
    };
    driver.readsPresenceOnStop = true;
    const auto pause = [session] {
        if (session)
            session->pause();
    };
    driver.actions.pauseForBackground = pause;
    driver.actions.pauseInFront = pause;
    driver.actions.close = m_setup.onClose;
    driver.actions.keepsPlayer = [session](bool keeps) {
        if (session)
            session->setKeepsPlayer(keeps);
    };
    m_driver = std::make_unique<PictureInPictureDriver>(std::move(driver));

    const QPointer<LivePlayerScreen> screen(this);
    PlayerBox::Actions actions;
    actions.close = [screen] {
        if (screen)
            screen->close();
    };
    actions.panel = [screen, session](PanelAction action) {
        if (action == PanelAction::retryChannel && session)
            session->retry();
        else if (action == PanelAction::close && screen)
            screen->close();
    };
    actions.unauthorized = m_setup.onUnauthorized;
    // The box receives the driver by reference, so the driver must exist first. The member order
    // in the header also destroys the box before the driver.
    m_box = std::make_unique<PlayerBox>(*m_driver, m_setup.clock, m_setup.platform, std::move(actions));
    m_box->setChromeHold(m_setup.chromeHold);

    const QPointer<PlayerBox> box(m_box.get());
    m_binding = std::make_unique<SignalBinding<PlayerHostState>>(
        [session, ticket](ChangeTracker &tracker) {
            return LiveHostState::make(readingOf(session, tracker), ticket(), pictureInPictureSupported);
        },
        [box](const PlayerHostState &state) {
            if (box)
                box->apply(state);
        });
}

LivePlayerScreen::~LivePlayerScreen()
{
    // Updates to the box end before the teardown begins. The menu entry is then withdrawn in case
    // disappeared() was not called; a repeated call finds m_menuClose empty and skips the slot.
    m_binding->stop();
    disappeared();
}

void LivePlayerScreen::close()
{
    // Read once, before the driver is told, so that the driver and the application get the same
    // ticket even if the first call changes the current one.
    const auto closing = m_setup.ticket();
    m_driver->closed(closing);
    m_setup.onClose(closing);
}

void LivePlayerScreen::appeared()
{
    const QPointer<LivePlayerScreen> screen(this);
    m_menuClose = std::make_shared<PlayerMenuClose>([screen] {
        if (screen)
            screen->close();
    });
    if (m_setup.menuCloseSlot)
        m_setup.menuCloseSlot->install(m_menuClose);
}

void LivePlayerScreen::disappeared()
{
    if (m_menuClose && m_setup.menuCloseSlot)
        m_setup.menuCloseSlot->uninstall(m_menuClose.get());
    m_menuClose.reset();
}

} // namespace zavelo
