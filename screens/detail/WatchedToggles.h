#pragma once

#include "core/Item.h"

#include <QHash>
#include <QSet>
#include <optional>

namespace zavelo
{

/// The watched flips of titles still on their way to the server. A burst of flips of one title can end in any
/// order; a failure puts back what the server last confirmed for the title, not the optimistic value of an
/// earlier flip, and only when no later flip of it is still running (that one restores or confirms on its own
/// answer).
class WatchedToggles
{
public:
    /// A flip of the title starts from `current`; answers its serial.
    qint64 begin(const QString &itemID, const UserData &current);
    /// The flip with the serial ended; `saved` when the server accepted `wanted`. Answers the user data to put
    /// back, if any.
    std::optional<UserData> end(const QString &itemID, qint64 serial, bool saved, const UserData &wanted);

private:
    /// While flips of a title run: the user data the server last confirmed for it.
    QHash<QString, UserData> m_confirmed;
    /// Serials of the flips still running, by title.
    QHash<QString, QSet<qint64>> m_running;
    qint64 m_serial = 0;
};

} // namespace zavelo
