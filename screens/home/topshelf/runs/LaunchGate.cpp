/*
 * Maps the application state and two launch flags to the restore step that is due, and keeps no
 * state itself.
 */
#include "screens/home/topshelf/runs/LaunchGate.h"

namespace zavelo::LaunchGate
{

std::optional<Action> action(Qt::ApplicationState state, bool restored, bool splashFinished)
{
    if (state != Qt::ApplicationActive || restored)
        return std::nullopt;
    return splashFinished ? Action::restoreAndReplaySplash : Action::restore;
}

} // namespace zavelo::LaunchGate
