#pragma once

namespace zavelo
{

/// Whether the player's window is minimized: the player box sets it, the ending model reads it before it starts
/// a countdown.
struct CountdownWindow {
    bool minimized = false;
};

} // namespace zavelo
