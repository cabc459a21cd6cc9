#pragma once

#include <QHashFunctions>
#include <QtGlobal>
#include <optional>

namespace zavelo
{

/// Names one presentation of the player. Work that may outlive the presentation carries the ticket that was
/// current when it began and compares it before it closes anything.
struct PlaybackTicket {
    quint64 serial = 0;

    friend bool operator==(const PlaybackTicket &, const PlaybackTicket &) = default;
};

inline size_t qHash(const PlaybackTicket &ticket, size_t seed = 0)
{
    return ::qHash(ticket.serial, seed);
}

/// Hands out the tickets. Serials start at 1 and are never reused, so a ticket that was once current can never
/// become current again.
class PlaybackTickets
{
public:
    /// The ticket of the presentation now shown; none while no player is current.
    const std::optional<PlaybackTicket> &held() const;
    /// The serial of the most recently issued ticket; 0 before the first.
    quint64 last() const;
    /// Whether a request carrying `ticket` still concerns the current presentation. A request without a ticket
    /// always does.
    bool isCurrent(const std::optional<PlaybackTicket> &ticket) const;

    /// Makes a new ticket current and gives its serial.
    quint64 issue();
    /// No presentation is current any more; every ticket issued so far is stale.
    void clear();

private:
    std::optional<PlaybackTicket> m_held;
    quint64 m_last = 0;
};

} // namespace zavelo
