#include "screens/player/PlayerMenuCloseSlot.h"

namespace zavelo
{

void PlayerMenuCloseSlot::install(std::shared_ptr<PlayerMenuClose> close)
{
    m_installed = std::move(close);
}

void PlayerMenuCloseSlot::uninstall(const PlayerMenuClose *close)
{
    if (m_installed.get() == close)
        m_installed.reset();
}

bool PlayerMenuCloseSlot::close()
{
    if (!m_installed)
        return false;
    // The action may install another screen's close or empty the slot while it runs.
    const auto installed = m_installed;
    if (installed->close)
        installed->close();
    return true;
}

} // namespace zavelo
