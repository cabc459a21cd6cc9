/*
 * Keeps one player screen, live or on-demand, in step with the application model and the layer
 * kind. Property changes and, for the live layer, a change of live session all lead to one build
 * step, which does nothing until the QML component is complete. The screens get closures that hold
 * the model weakly, so a late callback finds null rather than a dead model. The box shown to the
 * views is whatever the current screen owns.
 */
#include "PlayerScreenHost.h"

#include "app/model/AppModel.h"
#include "app/root/RootDecisions.h"
#include "screens/browse/BrowseModel.h"
#include "screens/player/LivePlayerScreen.h"
#include "screens/player/PipLog.h"
#include "screens/player/PlayerScreen.h"
#include "ui/theme/ZaveloTheme.h"

namespace zavelo::view
{

namespace
{

Duration chromeHold()
{
    return Duration::fromSeconds(ui::ZaveloTheme::desktop().playerChromeHold);
}

/// A close with a ticket names its presentation; one without a ticket concerns whatever shows now.
Task<NextEpisodeOutcome> nextEpisode(QPointer<AppModel> app)
{
    // The body starts with a weak pointer of its own, so a model that went away gives the empty
    // outcome.
    if (!app)
        co_return NextEpisodeOutcome::none();
    co_return co_await app->player().nextEpisodeOffer();
}

template<typename Close>
void closeWith(const std::optional<PlaybackTicket> &ticket, Close close)
{
    // A ticket with serial 7 becomes close(7, false); without a ticket the call is close(0, true),
    // where the serial is only a filler.
    std::ignore = ticket ? close(ticket->serial, false) : close(0, true);
}

} // namespace

PlayerScreenHost::PlayerScreenHost(QObject *parent)
    : QObject(parent)
{
}

// Defined here, where the screen types are complete, because the header only forward-declares them
// and `unique_ptr` needs the full type to delete.
PlayerScreenHost::~PlayerScreenHost() = default;

AppModel *PlayerScreenHost::app() const
{
    return m_app;
}

void PlayerScreenHost::setApp(AppModel *app)
{
    if (m_app == app)
        return;
    // Without this the previous model's signals would still rebuild the screen, and going back to
    // it later would connect them twice.
    if (m_app)
        disconnect(m_app, nullptr, this, nullptr);
    m_app = app;
    // A live screen shows the session it was built with: another channel gets a screen of its own.
    if (app) {
        connect(app, &AppModel::livePlaybackChanged, this, [this] {
            if (m_kind == int(Root::Layer::live))
                build();
        });
        connect(app, &AppModel::libraryChanged, this, &PlayerScreenHost::artworkChanged);
    }
    Q_EMIT appChanged();
    Q_EMIT artworkChanged();
    build();
}

void PlayerScreenHost::setKind(int kind)
{
    if (m_kind == kind)
        return;
    m_kind = kind;
    Q_EMIT kindChanged();
    build();
}

PlayerBox *PlayerScreenHost::box() const
{
    if (m_liveScreen)
        return m_liveScreen->box();
    return m_screen ? m_screen->box() : nullptr;
}

ArtworkStore *PlayerScreenHost::artwork() const
{
    // The cast gives null for a library that is not a browse model, and so no artwork.
    auto *browse = m_app ? qobject_cast<BrowseModel *>(m_app->library()) : nullptr;
    return browse ? browse->artwork() : nullptr;
}

void PlayerScreenHost::classBegin()
{
}

void PlayerScreenHost::componentComplete()
{
    // QML sets the properties one by one before this point; waiting until now builds one screen
    // from all of them instead of one per setter.
    m_complete = true;
    build();
}

void PlayerScreenHost::build()
{
    if (!m_complete)
        return;
    // The old screen leaves after the new one came on; its views see the new box first.
    auto oldScreen = std::move(m_screen);
    // Moving both out leaves the members empty, so with no model, or a kind that is neither player
    // layer, `box()` turns null. The locals destroy the old screens when this function returns,
    // after `boxChanged`.
    auto oldLive = std::move(m_liveScreen);
    const QPointer<AppModel> app = m_app;
    const auto ticket = [app]() -> std::optional<PlaybackTicket> {
        return app ? app->player().tickets().held() : std::nullopt;
    };
    const auto unauthorized = [app] {
        if (app)
            std::ignore = app->session().handleUnauthorized();
    };
    if (app && m_kind == int(Root::Layer::live)) {
        LivePlayerScreen::Setup setup;
        // The session is fixed here, which is why a change of live session needs a whole new
        // screen.
        setup.session = app->livePlayback();
        setup.ticket = ticket;
        setup.onClose = [app](const std::optional<PlaybackTicket> &closing) {
            if (app)
                closeWith(closing, [&app](quint64 serial, bool force) {
                    return app->player().closeLivePlayer(serial, force);
                });
        };
        setup.onUnauthorized = unauthorized;
        setup.clock = app->clock();
        setup.log = writePipLine;
        setup.menuCloseSlot = &app->playerMenuClose();
        setup.chromeHold = chromeHold();
        m_liveScreen = std::make_unique<LivePlayerScreen>(std::move(setup));
        m_liveScreen->appeared();
    } else if (app && m_kind == int(Root::Layer::onDemand)) {
        PlayerScreen::Setup setup;
        // Read through a getter and paired with a change source, so a new on-demand session
        // reaches the same screen without a rebuild.
        setup.session = [app]() -> PlaybackSession * {
            return app ? app->playback() : nullptr;
        };
        setup.sessionSources = {ChangeSource::of(app.data(), &AppModel::playbackChanged)};
        setup.ticket = ticket;
        setup.loadNextEpisode = [app]() -> Task<NextEpisodeOutcome> {
            return nextEpisode(app);
        };
        setup.onPlayNext = [app](const Item &item) {
            if (app)
                std::ignore = app->player().playNext(item);
        };
        setup.onClose = [app](const std::optional<PlaybackTicket> &closing) {
            // The inner lambda may borrow `app` by reference because `closeWith` calls it before
            // returning.
            if (app)
                closeWith(closing, [&app](quint64 serial, bool force) {
                    return app->player().closePlayer(serial, force);
                });
        };
        setup.onUnauthorized = unauthorized;
        setup.autoplay = [app]() -> std::optional<Duration> {
            return app ? app->player().autoplayDelay() : std::nullopt;
        };
        setup.clock = app->clock();
        setup.log = writePipLine;
        setup.menuCloseSlot = &app->playerMenuClose();
        setup.chromeHold = chromeHold();
        setup.announcer = app->announcer();
        m_screen = std::make_unique<PlayerScreen>(std::move(setup));
        m_screen->appeared();
    }
    Q_EMIT boxChanged();
}

} // namespace zavelo::view
