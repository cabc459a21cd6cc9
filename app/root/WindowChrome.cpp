/*
 * Gathers what the menus and the toolbar row need from the application model, the sidebar flag and
 * the updater, and pushes it to both. The constructor connects the change signals to one refresh
 * and runs it once for the first state. Each refresh recomputes the menus, which pull their facts
 * through a callback, then fills a fresh set of toolbar facts. Commands travel the other way,
 * through closures that call the model, the sidebar flag or the updater.
 */
#include "app/root/WindowChrome.h"

#include "app/model/AppModel.h"
#include "app/root/DirectUpdates.h"
#include "app/root/RootDecisions.h"
#include "playback/live/LiveSession.h"
#include "playback/session/PlaybackSession.h"
#include "shell/SidebarHidden.h"
#include "shell/TitleRowHost.h"

namespace zavelo
{

namespace
{

// The model is held weakly, so its commands do nothing once it is gone. The sidebar flag and the
// updater are captured by reference and must outlive the returned actions.
MenuCommands::Actions
menuActions(QPointer<AppModel> model, SidebarHidden &sidebarHidden, DirectUpdates &updates, std::function<void()> quit)
{
    MenuCommands::Actions actions;
    actions.openSettings = [model] {
        if (model)
            model->chrome().openSettings();
    };
    actions.quit = std::move(quit);
    actions.goBack = [model] {
        if (model)
            model->chrome().goBack();
    };
    actions.reloadHome = [model] {
        if (model)
            std::ignore = model->chrome().reloadHome();
    };
    actions.toggleSidebar = [&sidebarHidden] {
        sidebarHidden.toggle();
    };
    actions.checkForUpdates = [&updates] {
        updates.checkForUpdates();
    };
    return actions;
}

} // namespace

WindowChrome::WindowChrome(AppModel &model,
                           SidebarHidden &sidebarHidden,
                           DirectUpdates &updates,
                           std::function<void()> quit,
                           std::function<std::optional<Destination>()> destination,
                           QObject *parent)
    : QObject(parent)
    , m_model(&model)
    , m_sidebarHidden(sidebarHidden)
    , m_updates(updates)
    , m_destination(std::move(destination))
    , m_changes(model)
    , m_menus(
          [this] {
              // The menus may ask for facts as soon as they are built, so the members read here
              // have to be declared before `m_menus`.
              return menuFacts();
          },
          menuActions(&model, sidebarHidden, updates, std::move(quit)))
{
    connect(&m_changes, &ChromeChanges::changed, this, &WindowChrome::refresh);
    connect(&sidebarHidden, &SidebarHidden::hiddenChanged, this, &WindowChrome::refresh);
    connect(&updates, &DirectUpdates::canCheckForUpdatesChanged, this, &WindowChrome::refresh);
    connect(&model.titleRow(), &TitleRowSlot::entriesChanged, this, &WindowChrome::refresh);
    refresh();
}

MenuFacts WindowChrome::menuFacts() const
{
    if (!m_model)
        return {};
    return {m_model->chrome().windowChromeState(),
            m_model->chrome().canReloadHome(),
            m_sidebarHidden.hidden(),
            m_updates.canCheckForUpdates()};
}

void WindowChrome::refresh()
{
    if (!m_model)
        return;
    m_menus.recompute();
    TitleRowHostFacts facts;
    facts.ready = m_model->phase() == AppModel::Phase::ready;
    facts.offlineDownloads = m_model->phase() == AppModel::Phase::offlineDownloads;
    // An empty callback counts as no destination; calling it unchecked would throw
    // `std::bad_function_call`.
    facts.destination = m_destination ? m_destination() : std::nullopt;
    facts.chrome = m_model->chrome().windowChromeState();
    facts.sidebarHidden = m_sidebarHidden.hidden();
    facts.sidebarToggleEnabled = m_model->chrome().canReloadHome();
    facts.slot = &m_model->titleRow();
    // A live channel wins over an on-demand title that is still closing, as it does the player layer.
    if (const auto *live = m_model->livePlayback())
        facts.playerTitle = Root::playerTitle(live->externalMetadata());
    else if (const auto *playback = m_model->playback())
        facts.playerTitle = Root::playerTitle(playback->externalMetadata());
    // Binds the flag itself, not `this`, so the closure depends only on the flag's lifetime.
    facts.toggleSidebar = [&hidden = m_sidebarHidden] {
        hidden.toggle();
    };
    facts.back = [model = m_model] {
        if (model)
            model->chrome().goBack();
    };
    m_toolbar.update(toolbarInput(facts));
}

} // namespace zavelo
