#pragma once

#include "core/async/Task.h"
#include "playback/TrackSelectionModel.h"

#include <QPointer>
#include <optional>

namespace zavelo
{

class PlaybackSession;

/// Where the track menu's choices go.
class TrackChangeTarget
{
public:
    virtual ~TrackChangeTarget() = default;

    /// Reopens the remuxed stream with these tracks at the current position.
    virtual Task<> changeRemuxTracks(std::optional<qint64> audio, std::optional<qint64> subtitle) = 0;
    /// Applies a direct-play choice to the running player; no index turns subtitles off.
    virtual void selectTrack(TrackKind kind, std::optional<qint64> index) = 0;
};

/// A playback session as the target of the track menu; does nothing once the session is gone.
class SessionTrackTarget final : public TrackChangeTarget
{
public:
    explicit SessionTrackTarget(PlaybackSession *session);

    Task<> changeRemuxTracks(std::optional<qint64> audio, std::optional<qint64> subtitle) override;
    void selectTrack(TrackKind kind, std::optional<qint64> index) override;

private:
    QPointer<PlaybackSession> m_session;
};

} // namespace zavelo
