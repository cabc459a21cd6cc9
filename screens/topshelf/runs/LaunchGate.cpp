/*
 * Decides from the scene's phase and two flags whether the launch restore runs now and whether the
 * splash is replayed.
 */
#include "screens/topshelf/runs/LaunchGate.h"

namespace zavelo::LaunchGate
{

std::optional<Action> action(ScenePhase scenePhase, bool restored, bool splashFinished)
{
    if (scenePhase != ScenePhase::active || restored)
        return std::nullopt;
    return splashFinished ? Action::restoreAndReplaySplash : Action::restore;
}

} // namespace zavelo::LaunchGate
