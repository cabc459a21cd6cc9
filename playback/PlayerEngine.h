#pragma once

#include "core/Duration.h"
#include "core/async/AsyncStream.h"
#include "playback/PlayerEvent.h"
#include "playback/PlayerRequest.h"
#include "playback/TrackSelectionModel.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

namespace zavelo
{

class MpvPlayer;

/// The seam between a playback session and the media player: the session drives the engine with a few calls that
/// never wait, and learns everything that happens from one ordered stream of events. Engines are compared by
/// identity and held weakly (QPointer) by the tasks that serve them. Main thread only.
class PlayerEngine : public QObject
{
    Q_OBJECT

public:
    ~PlayerEngine() override = default;

    /// Created with the engine, unbounded, one consumer; finished by tearDown().
    virtual AsyncStream<PlayerEvent> events() const = 0;
    /// The player that renders the media; the player view shows it.
    virtual std::shared_ptr<MpvPlayer> player() const = 0;
    /// The duration of the media, once the player knows it.
    virtual std::optional<Duration> duration() const = 0;
    /// The start position until the initial seek landed, else the target of a seek in flight, else the player's
    /// time (never negative).
    virtual Duration currentPosition() const = 0;
    /// The player's time is within a quarter of a second of the media's duration.
    virtual bool isAtEnd() const = 0;

    /// Playback starts as soon as the engine is ready, the plan applied and the initial seek landed.
    virtual void play() = 0;
    virtual void pause() = 0;
    /// An exact seek; `seekEnded` follows if it is still the latest one when it lands.
    virtual void seek(Duration to) = 0;
    /// The position at every `every`, newest value only. Only the first call gets a live stream; it lasts until
    /// tearDown().
    virtual AsyncStream<Duration> positions(Duration every) = 0;
    /// Holds the picture on the frame shown at the first call.
    virtual void freeze() = 0;
    /// Selects the plan's tracks now and reports the change.
    virtual void applyTrackPlan(const TrackPlan &plan) = 0;
    /// The user picked option `option` of a group in the player screen's own track menu (no option: subtitles
    /// off). The change is reported as `selectionChanged`, as any other change of the selection.
    virtual void selectOption(TrackKind kind, std::optional<qint64> option) = 0;
    /// Stops observing and finishes both streams; leaves the player as it is. Idempotent.
    virtual void tearDown() = 0;
    /// tearDown(), then pauses and empties the player unless the engine was detached.
    virtual void retire() = 0;
    /// Tears down but leaves the player playing, for another engine to take over.
    virtual void detach() = 0;
};

/// Builds a new engine for a request; sessions hold one and call it on the main thread.
using PlayerFactory = std::function<std::unique_ptr<PlayerEngine>(const PlayerRequest &)>;

} // namespace zavelo
