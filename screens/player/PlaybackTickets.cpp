/*
 * Counts serials and holds the current ticket; clear() keeps the count, so 1, clear, issue gives
 * 2.
 */
#include "screens/player/PlaybackTickets.h"

namespace zavelo
{

const std::optional<PlaybackTicket> &PlaybackTickets::held() const
{
    return m_held;
}

quint64 PlaybackTickets::last() const
{
    return m_last;
}

bool PlaybackTickets::isCurrent(const std::optional<PlaybackTicket> &ticket) const
{
    // While nothing is held, a request with a ticket is stale.
    return !ticket || m_held == ticket;
}

quint64 PlaybackTickets::issue()
{
    m_last += 1;
    m_held = PlaybackTicket{m_last};
    return m_last;
}

void PlaybackTickets::clear()
{
    m_held.reset();
}

} // namespace zavelo
