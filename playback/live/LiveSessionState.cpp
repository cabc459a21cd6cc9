/*
 * Prints a live session state by its enum key, adding the reason only for a failure, as in
 * failed(unauthorized).
 */
#include "playback/live/LiveSessionState.h"

#include <QDebug>
#include <QMetaEnum>

namespace zavelo
{

QDebug operator<<(QDebug debug, const LiveSessionState &state)
{
    // Restores the caller's stream settings on return.
    const QDebugStateSaver saver(debug);
    debug.nospace().noquote() << QMetaEnum::fromType<LiveSessionState::Kind>().valueToKey(int(state.kind()));
    if (state.is(LiveSessionState::Kind::failed))
        debug << '(' << QMetaEnum::fromType<LiveSessionState::Failure>().valueToKey(int(state.failure())) << ')';
    return debug;
}

} // namespace zavelo
