#pragma once

#include "core/Duration.h"
#include "core/ZaveloError.h"

#include <optional>

class QDebug;

namespace zavelo
{

/// Where a session stands, as the player screen words it.
class PlaybackState
{
public:
    enum class Kind { unplayable, interrupted, preparing, playing, paused, refused, ended, unauthorized };

    PlaybackState() = default;
    /// A case without payload.
    explicit PlaybackState(Kind kind)
        : m_kind(kind)
    {
    }
    static PlaybackState unplayable(Reason reason)
    {
        PlaybackState state(Kind::unplayable);
        state.m_reason = std::move(reason);
        return state;
    }
    /// Playback broke off at `lastPosition`; a retry starts there again.
    static PlaybackState interrupted(Duration lastPosition)
    {
        PlaybackState state(Kind::interrupted);
        state.m_lastPosition = lastPosition;
        return state;
    }

    Kind kind() const
    {
        return m_kind;
    }
    /// Present exactly for `unplayable`.
    const std::optional<Reason> &reason() const
    {
        return m_reason;
    }
    /// Present exactly for `interrupted`.
    const std::optional<Duration> &lastPosition() const
    {
        return m_lastPosition;
    }

    friend bool operator==(const PlaybackState &, const PlaybackState &) = default;

private:
    Kind m_kind = Kind::preparing;
    std::optional<Reason> m_reason;
    std::optional<Duration> m_lastPosition;
};

/// Whether a title starts where the user left it or from the beginning.
enum class PlaybackStartMode { resume, beginning };

QDebug operator<<(QDebug debug, const PlaybackState &state);

} // namespace zavelo
