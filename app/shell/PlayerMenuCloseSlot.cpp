#include "app/shell/PlayerMenuCloseSlot.h"

namespace zavelo
{

void PlayerMenuCloseSlot::install(std::function<void()> close)
{
    m_close = std::move(close);
}

void PlayerMenuCloseSlot::clear()
{
    m_close = nullptr;
}

bool PlayerMenuCloseSlot::isInstalled() const
{
    return bool(m_close);
}

bool PlayerMenuCloseSlot::close()
{
    if (!m_close)
        return false;
    // The action may install another screen's close or clear the slot while it runs.
    const auto close = m_close;
    close();
    return true;
}

} // namespace zavelo
