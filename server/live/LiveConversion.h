#pragma once

// The server's channel and guide records turned into the domain's.

#include "core/Instant.h"
#include "core/LiveTV.h"
#include "server/wire/Channel.h"

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

namespace zavelo
{

/// The guide entries of one request, by channel id, in the order the server sent them.
using GuideIndex = QHash<QString, QList<Programme>>;

/// Nothing for an entry whose start or end cannot be read, or that does not end after it starts.
std::optional<Programme> makeProgramme(const Wire::Programme &wire);

/// The channel with the programme on air at `moment` and the one after it, from its guide entries and its own
/// current programme.
Channel makeChannel(const Wire::Channel &wire, const GuideIndex &index, Instant moment);

} // namespace zavelo
