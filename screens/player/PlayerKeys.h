#pragma once

#include <optional>

namespace zavelo
{

/// The player's keyboard: what each key does in the player's situation. Only the keys listed here do anything.
/// (Any key also stops the next-episode countdown; the player box sees every key for that, before focus does.)
namespace PlayerKeys
{

enum class Action {
    togglePause,
    seekBack,
    seekForward,
    toggleFullScreen,
    leaveFullScreen,
    /// Closes the player, as its close button does.
    close,
    toggleMute,
    volumeUp,
    volumeDown,
};

struct Situation {
    bool fullScreen = false;
    /// A full-window overlay (message or card) covers the picture.
    bool overlayShown = false;
    /// The transport controls act: a player is there and the video is not being prepared.
    bool controlsEnabled = false;
    /// The title has a timeline to seek in (a live channel has none).
    bool seekable = false;
};

/// The action of one key press; none for a key the player does not use in this situation.
std::optional<Action> action(int key, const Situation &situation);

/// What a key does in the small picture-in-picture window, which has only play and pause and the way back.
enum class WindowAction {
    togglePause,
    /// "Back to the App".
    backToApp,
};

/// The action of one key press in the picture-in-picture window; `controlsEnabled` as in `Situation`.
std::optional<WindowAction> windowAction(int key, bool controlsEnabled);

/// How far the arrow keys seek, in seconds.
constexpr double seekStep = 10;
/// How far Up and Down move the volume, on its scale of 0 to 100.
constexpr double volumeStep = 5;

} // namespace PlayerKeys

} // namespace zavelo
