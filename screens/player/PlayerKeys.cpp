#include "screens/player/PlayerKeys.h"

#include <Qt>

namespace zavelo
{

std::optional<PlayerKeys::Action> PlayerKeys::action(int key, const Situation &situation)
{
    // An overlay covers the transport: its own buttons take Space and the arrows through keyboard focus.
    const bool transport = situation.controlsEnabled && !situation.overlayShown;
    const auto when = [](bool condition, Action action) {
        return condition ? std::optional(action) : std::nullopt;
    };
    switch (key) {
    case Qt::Key_Space:
        return when(transport, Action::togglePause);
    case Qt::Key_Left:
        return when(transport && situation.seekable, Action::seekBack);
    case Qt::Key_Right:
        return when(transport && situation.seekable, Action::seekForward);
    case Qt::Key_Up:
        return when(transport, Action::volumeUp);
    case Qt::Key_Down:
        return when(transport, Action::volumeDown);
    case Qt::Key_M:
        return when(transport, Action::toggleMute);
    case Qt::Key_F:
    case Qt::Key_F11:
        return Action::toggleFullScreen;
    case Qt::Key_Escape:
        // A desktop player leaves full screen first; in a window, Escape is the close button.
        return situation.fullScreen ? Action::leaveFullScreen : Action::close;
    default:
        return std::nullopt;
    }
}

std::optional<PlayerKeys::WindowAction> PlayerKeys::windowAction(int key, bool controlsEnabled)
{
    switch (key) {
    case Qt::Key_Space:
        return controlsEnabled ? std::optional(WindowAction::togglePause) : std::nullopt;
    case Qt::Key_Escape:
        return WindowAction::backToApp;
    default:
        return std::nullopt;
    }
}

} // namespace zavelo
