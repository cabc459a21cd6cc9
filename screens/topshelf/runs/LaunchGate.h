#pragma once

#include <optional>

namespace zavelo
{

/// What the launch restore does when the scene becomes active. The restore waits for an active scene, and a splash
/// that already ran while the scene was not active is shown again.
namespace LaunchGate
{

enum class ScenePhase { active, inactive, background };
enum class Action { restore, restoreAndReplaySplash };

/// Nothing for a scene that is not active, or once the sign-in was restored.
std::optional<Action> action(ScenePhase scenePhase, bool restored, bool splashFinished);

} // namespace LaunchGate

} // namespace zavelo
