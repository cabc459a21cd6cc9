#pragma once

#include <functional>

namespace zavelo
{

/// Lets the Back menu command close the player screen in front: that screen installs its close action while it
/// is shown.
class PlayerMenuCloseSlot
{
public:
    /// The last installer wins.
    void install(std::function<void()> close);
    void clear();
    bool isInstalled() const;
    /// Calls the installed close action and answers true; answers false when none is installed.
    bool close();

private:
    std::function<void()> m_close;
};

} // namespace zavelo
