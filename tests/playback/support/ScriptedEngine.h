#pragma once

#include "playback/PlayerEngine.h"

#include <QList>
#include <QPointer>

namespace zavelo::test
{

/// An engine whose events the test sends, and which counts what it was asked to do.
class ScriptedEngine final : public PlayerEngine
{
    Q_OBJECT

public:
    ScriptedEngine(PlayerRequest request, std::shared_ptr<MpvPlayer> player);

    AsyncStream<PlayerEvent> events() const override;
    std::shared_ptr<MpvPlayer> player() const override;
    std::optional<Duration> duration() const override;
    Duration currentPosition() const override;
    bool isAtEnd() const override;
    void play() override;
    void pause() override;
    void seek(Duration to) override;
    AsyncStream<Duration> positions(Duration every) override;
    void freeze() override;
    void applyTrackPlan(const TrackPlan &plan) override;
    void selectOption(TrackKind kind, std::optional<qint64> option) override;
    void tearDown() override;
    void retire() override;
    void detach() override;

    /// Sends an event as the player would.
    void send(PlayerEvent::Kind kind);

    const PlayerRequest request;
    /// Where the player is: what `currentPosition` answers.
    Duration position;
    int plays = 0;
    int pauses = 0;
    int freezes = 0;
    bool tornDown = false;
    bool detached = false;
    /// Retired without having been detached: its player was emptied.
    bool emptiedPlayer = false;

private:
    AsyncStream<PlayerEvent>::Continuation m_continuation;
    std::shared_ptr<MpvPlayer> m_player;
};

/// Every scripted engine a factory made, in order; an engine the session has deleted reads as null.
using ScriptedEngines = QList<QPointer<ScriptedEngine>>;

} // namespace zavelo::test
