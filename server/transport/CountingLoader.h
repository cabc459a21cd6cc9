#pragma once

#include "server/Loader.h"
#include "server/transport/ConnectionOutcome.h"

#include <QtGlobal>
#include <functional>

namespace zavelo
{

/// Receives the outcome of request number `sequence` of one counting loader. Reports of concurrent requests
/// may arrive in any order: the number lets the receiver drop one older than a report it already applied.
using ConnectionReport = std::function<void(ConnectionOutcome outcome, quint64 sequence)>;

/// Wraps `inner`, numbering its requests 1, 2, 3, … in the order they start, and reports each request's
/// outcome: `answered` for any answer, `noConnection` for a failure in that set of connectionOutcome(), nothing
/// for other failures. Results and failures pass through unchanged.
Loader countingLoader(Loader inner, ConnectionReport report);

} // namespace zavelo
