#include "playback/ActivityHold.h"

namespace zavelo
{

ActivityHold::ActivityHold(std::shared_ptr<BackgroundActivity> background)
    : m_background(std::move(background))
{
}

void ActivityHold::begin()
{
    if (m_count++ > 0 || !m_background)
        return;
    // The work it covers finishes on its own; there is nothing to cut short when the time runs out.
    m_end = m_background->begin([] {});
}

void ActivityHold::end()
{
    if (m_count == 0 || --m_count > 0)
        return;
    if (std::function<void()> end = std::exchange(m_end, nullptr))
        end();
}

} // namespace zavelo
