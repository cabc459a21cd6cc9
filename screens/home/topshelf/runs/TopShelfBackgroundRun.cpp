/*
 * Refreshes the published rows once, opening the publication with a stored account when it is not
 * open yet. The publication may be destroyed during a wait, so its pointer is tested again before
 * each later use.
 */
#include "screens/home/topshelf/runs/TopShelfBackgroundRun.h"

#include "screens/home/topshelf/runs/TopShelfRefresh.h"

namespace zavelo
{

Task<> TopShelfBackgroundRun::run(QPointer<TopShelfPublication> publication) const
{
    // The struct is passed by value so that its closures live in the coroutine's frame, even if
    // this object is gone before the run ends.
    return runWith(*this, std::move(publication));
}

Task<> TopShelfBackgroundRun::runWith(TopShelfBackgroundRun closures, QPointer<TopShelfPublication> publication)
{
    closures.schedule();
    if (!publication)
        co_return;
    if (!publication->isOpen()) {
        const auto account = closures.storedAccount();
        if (!account)
            co_return;
        publication->open(*account);
        if (!publication->isOpen())
            co_return;
    }
    // Taken before anything is loaded, so a run that starts later outdates this one even if this
    // one finishes last.
    const auto ticket = publication->begin();
    if (!ticket)
        co_return;
    auto source = closures.currentSource();
    if (!source)
        source = closures.storedSource();
    if (!source)
        co_return;
    const HomeSettings settings = co_await closures.settings();
    if (!publication)
        co_return;
    const auto content = co_await TopShelfRefresh::run(source, closures.visibility, settings);
    if (!publication)
        co_return;
    if (!content.ok()) {
        if (content.error().kind() == ZaveloError::Kind::unauthorized)
            publication->clearRow(*ticket);
        co_return;
    }
    const auto outcome = co_await publication->publish(content.value(), *ticket, *source);
    Q_UNUSED(outcome);
}

} // namespace zavelo
