#pragma once

#include <optional>
#include <qnamespace.h>

namespace zavelo
{

/// What the launch restore does when the application becomes active. The restore waits for an active application,
/// and a splash that already ran while it was not active is shown again.
namespace LaunchGate
{

enum class Action { restore, restoreAndReplaySplash };

/// Nothing for an application that is not active, or once the sign-in was restored.
std::optional<Action> action(Qt::ApplicationState state, bool restored, bool splashFinished);

} // namespace LaunchGate

} // namespace zavelo
