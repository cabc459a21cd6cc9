/*
 * Wires one on-demand player screen together: the picture-in-picture driver, the ending model and
 * the player box. User actions go from the box to the model, and from there to the session or the
 * setup's callbacks. State flows the other way: a binding derives a PlayerHostState from the model
 * and applies it to the box. The parts are built in that order because each later one refers to
 * the earlier ones, and appeared() has to run before the end of the title is watched.
 */
#include "screens/player/PlayerScreen.h"

#include "playback/session/PlaybackSession.h"
#include "screens/player/OnDemandHostState.h"
#include "screens/player/PictureInPictureSupport.h"

namespace zavelo
{

namespace
{

/// Starts the session's pause for the background without waiting for it.
void pauseForBackground(PlaybackSession *session)
{
    // There may be no session when the driver asks for the pause, and then nothing happens.
    if (session)
        std::ignore = session->pauseForBackground();
}

} // namespace

PlayerScreen::PlayerScreen(Setup setup, QObject *parent)
    : QObject(parent)
    , m_setup(std::move(setup))
{
    // These are copied into the closures below so that none of them captures this. Calling
    // session() each time, instead of keeping its result, lets a closure act on the session that
    // has replaced an earlier one.
    const auto session = m_setup.session;
    const auto ticket = m_setup.ticket;
    const auto sources = m_setup.sessionSources;

    PictureInPictureDriver::Setup driver;
    driver.kind = PictureInPicture::Kind::vod;
    driver.clock = m_setup.clock;
    driver.log = m_setup.log;
    driver.snapshot = [session, ticket, sources] {
        // The driver asks for a snapshot when it needs one, so what was read is not tracked here;
        // the binding at the end of the constructor does track its reads.
        ChangeTracker ignored;
        std::optional<SessionReading> reading;
        if (auto *current = session())
            reading = SessionReading::of(*current, ignored);
        return OnDemandHostState::snapshot(reading, ticket(), pictureInPictureSupported);
    };
    driver.applicationState = [] {
        return Qt::ApplicationActive;
    };
    driver.readsPresenceOnStop = true;
    driver.actions.pauseForBackground = [session] {
        pauseForBackground(session());
    };
    driver.actions.pauseInFront = [session] {
        pauseForBackground(session());
    };
    driver.actions.close = m_setup.onClose;
    driver.actions.keepsPlayer = [](bool) {};
    m_driver = std::make_unique<PictureInPictureDriver>(std::move(driver));

    const QPointer<PictureInPictureDriver> pip(m_driver.get());
    // The same object goes to the box through actions.countdownWindow, so the model's checks and
    // the box share one minimized flag.
    const auto countdownWindow = m_countdownWindow;
    PlayerEndingModel::Setup ending;
    ending.currentSession = session;
    ending.sessionSources = sources;
    ending.isEnded = [session, sources](ChangeTracker &tracker) {
        return PlayerEndingModel::sessionEnded(session(), sources, tracker);
    };
    ending.ticket = ticket;
    ending.loadNextEpisode = m_setup.loadNextEpisode;
    ending.onPlayNext = m_setup.onPlayNext;
    ending.onClose = [pip, onClose = m_setup.onClose](const std::optional<PlaybackTicket> &closing) {
        // The driver first, so that a window of this ticket never closes the player a second time.
        if (pip)
            pip->closed(closing);
        onClose(closing);
    };
    ending.autoplay = m_setup.autoplay;
    ending.clock = m_setup.clock;
    // Stricter than countsDown: with a picture-in-picture window up and the main window not
    // minimized, inFront is false while countsDown is true. It is also false once the driver is
    // gone.
    ending.inFront = [pip, countdownWindow] {
        return pip && pip->flow().phase() == PictureInPicture::Phase::idle && !countdownWindow->minimized;
    };
    ending.countsDown = [countdownWindow] {
        return !countdownWindow->minimized;
    };
    ending.arrivalGrace = Duration::seconds(1);
    const QPointer<ui::Announcer> announcer = m_setup.announcer;
    // Without an announcer this answers false, which tells the model that no screen reader speaks
    // the text.
    ending.announce = [announcer](const QString &text) {
        return announcer && announcer->announce(text);
    };
    ending.skip = [session] {
        if (auto *current = session())
            current->acceptSkipOffer();
    };
    // Each call makes a new target for the session of that moment, so a track choice is not bound
    // to a session that was replaced earlier.
    ending.trackTarget = [session]() -> std::unique_ptr<TrackChangeTarget> {
        return std::make_unique<SessionTrackTarget>(session());
    };
    ending.desktop = m_setup.platform == ZaveloPlatform::Desktop;
    m_model = std::make_unique<PlayerEndingModel>(std::move(ending));
    // The card waits for the countdown's announcement to end, as the announcer reckons it.
    if (announcer)
        connect(announcer, &ui::Announcer::finished, m_model.get(), &PlayerEndingModel::announcementEnded);

    const QPointer<PlayerEndingModel> model(m_model.get());
    // Wraps an action without arguments so that it does nothing once the model is gone. The
    // actions that take an argument make the same check themselves.
    const auto onModel = [model](auto action) {
        return [model, action] {
            if (model)
                action(*model);
        };
    };
    PlayerBox::Actions actions;
    actions.close = onModel([](PlayerEndingModel &m) {
        m.close();
    });
    actions.panel = [model](PanelAction action) {
        if (model)
            OnDemandHostState::perform(*model, action);
    };
    actions.skip = onModel([](PlayerEndingModel &m) {
        m.skip();
    });
    actions.chooseTrack = [model](const TrackMenu::Choice &choice) {
        if (model)
            model->chooseTrack(choice);
    };
    actions.playNext = [model](const NextEpisodeOffer &offer) {
        if (model)
            model->playNext(offer);
    };
    actions.stopByUser = onModel([](PlayerEndingModel &m) {
        m.stopByUser();
    });
    actions.focusMoved = onModel([](PlayerEndingModel &m) {
        m.focusMoved();
    });
    actions.unauthorized = m_setup.onUnauthorized;
    // Suspending uses stopCountdown, not stopByUser: the offer is not marked as stopped, so
    // considerCountdown can start the countdown again on resume.
    actions.suspendCountdown = onModel([](PlayerEndingModel &m) {
        m.stopCountdown();
    });
    actions.resumeCountdown = onModel([](PlayerEndingModel &m) {
        m.considerCountdown();
    });
    actions.keepPosition = onModel([](PlayerEndingModel &m) {
        m.keepPositionOnExit();
    });
    actions.countdownWindow = m_countdownWindow;
    actions.announce = [announcer](const QString &text) {
        if (announcer)
            announcer->announce(text);
    };
    m_box = std::make_unique<PlayerBox>(*m_driver, m_setup.clock, m_setup.platform, std::move(actions));
    m_box->setChromeHold(m_setup.chromeHold);

    const QPointer<PlayerBox> box(m_box.get());
    const auto platform = m_setup.platform;
    // Created last because it connects the finished model to the finished box. The first function
    // reports what it read to the tracker, and the second receives the derived state; if the model
    // is gone, a default state stands in.
    m_binding = std::make_unique<SignalBinding<PlayerHostState>>(
        [model, platform](ChangeTracker &tracker) {
            return model ? OnDemandHostState::derive(*model, tracker, platform, pictureInPictureSupported)
                         : PlayerHostState{};
        },
        [box](const PlayerHostState &state) {
            if (box)
                box->apply(state);
        });
}

PlayerScreen::~PlayerScreen()
{
    // The binding stops before the rest is taken down, so it no longer derives from the model or
    // updates the box. Calling disappeared() here also frees the menu slot if the screen is
    // destroyed while still shown.
    m_binding->stop();
    disappeared();
}

void PlayerScreen::appeared()
{
    m_model->watch();
    const QPointer<PlayerEndingModel> model(m_model.get());
    // Each appearance makes a new object, because the slot tells screens apart by its address. The
    // action holds the model weakly, so a late Back command does nothing.
    m_menuClose = std::make_shared<PlayerMenuClose>([model] {
        if (model)
            model->close();
    });
    if (m_setup.menuCloseSlot)
        m_setup.menuCloseSlot->install(m_menuClose);
}

void PlayerScreen::disappeared()
{
    // The slot compares this pointer with the installed one, so our own reference is dropped only
    // afterwards. A second call finds m_menuClose null and changes nothing.
    if (m_menuClose && m_setup.menuCloseSlot)
        m_setup.menuCloseSlot->uninstall(m_menuClose.get());
    m_menuClose.reset();
}

} // namespace zavelo
