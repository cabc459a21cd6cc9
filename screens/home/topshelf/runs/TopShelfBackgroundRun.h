#pragma once

#include "core/PlaybackSettings.h"
#include "core/async/Task.h"
#include "core/contracts/FreshSource.h"
#include "screens/home/HomeVisibilityStore.h"
#include "screens/home/topshelf/TopShelfPublication.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

namespace zavelo
{

/// One refresh of the Top Shelf for the system's background scheduler, from the running session's source or, without
/// one, from what the device keeps. Every member is supplied by whoever installs it.
struct TopShelfBackgroundRun {
    /// Asks for the next background run.
    std::function<void()> schedule;
    /// An account key kept on the device, for an engine without an account.
    std::function<std::optional<QString>()> storedAccount;
    /// The running session's content source.
    std::function<std::shared_ptr<FreshSource>()> currentSource;
    /// A source made from what the device keeps, when there is no current one.
    std::function<std::shared_ptr<FreshSource>()> storedSource;
    std::shared_ptr<HomeVisibilityStore> visibility;
    std::function<Task<HomeSettings>()> settings;

    /// The next run is asked for before this one does any work. A refused account clears the published row while
    /// the engine is still on the ticket's epoch and account; any other failure changes nothing.
    Task<> run(QPointer<TopShelfPublication> publication) const;

private:
    static Task<> runWith(TopShelfBackgroundRun closures, QPointer<TopShelfPublication> publication);
};

} // namespace zavelo
