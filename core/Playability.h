#pragma once

#include "core/MediaSource.h"
#include "core/ZaveloError.h"

#include <optional>

namespace zavelo
{

/// Whether the player can play a source's file as it is, and if not, why.
class Playability
{
public:
    enum class Kind { playable, unplayable };

    static Playability playable()
    {
        return Playability(Kind::playable);
    }
    static Playability unplayable(Reason reason)
    {
        return Playability(Kind::unplayable, std::move(reason));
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

    friend bool operator==(const Playability &, const Playability &) = default;

private:
    explicit Playability(Kind kind, std::optional<Reason> reason = std::nullopt)
        : m_kind(kind)
        , m_reason(std::move(reason))
    {
    }

    Kind m_kind;
    std::optional<Reason> m_reason;
};

/// How playback of a source goes: the file itself, the server's remux of it, or not at all.
class PlaybackRoute
{
public:
    enum class Kind { direct, remux, unplayable };

    static PlaybackRoute direct()
    {
        return PlaybackRoute(Kind::direct);
    }
    static PlaybackRoute remux()
    {
        return PlaybackRoute(Kind::remux);
    }
    static PlaybackRoute unplayable(Reason reason)
    {
        return PlaybackRoute(Kind::unplayable, std::move(reason));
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

    friend bool operator==(const PlaybackRoute &, const PlaybackRoute &) = default;

private:
    explicit PlaybackRoute(Kind kind, std::optional<Reason> reason = std::nullopt)
        : m_kind(kind)
        , m_reason(std::move(reason))
    {
    }

    Kind m_kind;
    std::optional<Reason> m_reason;
};

/// Decided from the source alone, without asking the server: a file plays as it is when its container, its video and
/// one of its main audio tracks are among what the player takes (PlayerFormats.h).
Playability playability(const MediaSource &source);

/// A source that does not play directly but has H.264 or HEVC video goes through the server's remux, which copies
/// the video and repackages the rest.
PlaybackRoute playbackRoute(const MediaSource &source);

} // namespace zavelo
