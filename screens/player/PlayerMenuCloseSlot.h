#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace zavelo
{

/// The close action of one player screen, made by that screen when it comes on screen.
struct PlayerMenuClose {
    PlayerMenuClose() = default;
    explicit PlayerMenuClose(std::function<void()> action)
        : close(std::move(action))
    {
    }

    std::function<void()> close;
};

/// Lets the Back menu command close the player screen in front: that screen installs its close while it is
/// shown, and takes it away only if it is still its own when it leaves.
class PlayerMenuCloseSlot
{
public:
    /// The last installer wins.
    void install(std::shared_ptr<PlayerMenuClose> close);
    /// Empties the slot only when `close` is the one installed: a screen leaving after another screen installed
    /// its own leaves that one in place.
    void uninstall(const PlayerMenuClose *close);
    const std::shared_ptr<PlayerMenuClose> &installed() const
    {
        return m_installed;
    }
    /// Calls the installed close action and answers true; answers false when none is installed.
    bool close();

private:
    std::shared_ptr<PlayerMenuClose> m_installed;
};

} // namespace zavelo
