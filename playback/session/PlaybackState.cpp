/*
 * Prints a playback state for debugging as one unspaced word, with the payload it holds, if any,
 * in parentheses after it.
 */
#include "playback/session/PlaybackState.h"

#include <QDebug>

namespace zavelo
{

namespace
{

const char *name(PlaybackState::Kind kind)
{
    switch (kind) {
    case PlaybackState::Kind::unplayable:
        return "unplayable";
    case PlaybackState::Kind::interrupted:
        return "interrupted";
    case PlaybackState::Kind::preparing:
        return "preparing";
    case PlaybackState::Kind::playing:
        return "playing";
    case PlaybackState::Kind::paused:
        return "paused";
    case PlaybackState::Kind::refused:
        return "refused";
    case PlaybackState::Kind::ended:
        return "ended";
    case PlaybackState::Kind::unauthorized:
        return "unauthorized";
    }
    // Reached only by a value outside the enumerators, since the switch returns for each of them.
    return "unknown";
}

} // namespace

QDebug operator<<(QDebug debug, const PlaybackState &state)
{
    // Puts the caller's spacing back on return, so nospace() does not carry over to what is logged
    // next.
    const QDebugStateSaver saver(debug);
    debug.nospace() << name(state.kind());
    if (state.reason())
        debug << '(' << *state.reason() << ')';
    if (state.lastPosition())
        debug << '(' << *state.lastPosition() << ')';
    return debug;
}

} // namespace zavelo
