#pragma once

#include "ScriptedEngine.h"
#include "core/async/ManualClock.h"
#include "core/contracts/BackgroundActivity.h"
#include "playback/AudioLease.h"
#include "playback/live/LiveSession.h"
#include "server/JellyfinClient.h"
#include "tests/fakeserver/FakeJellyfinServer.h"
#include "tests/support/AwaitTask.h"

#include <QNetworkAccessManager>
#include <memory>

namespace zavelo::test
{

/// Counts the begins and ends of a named background activity.
class CountingActivity : public BackgroundActivity
{
public:
    std::function<void()> begin(std::function<void()> expiration) override;

    int begun = 0;
    int ended = 0;
};

/// The requests a client has started, and how many of them have had their answer or failed. A session starts its
/// requests inside the call that decides on them, so once the two are equal every request started so far has
/// reached the server's log.
struct RequestCounts {
    int started = 0;
    int answered = 0;
};

/// What a live session talks to: the fake server with a signed-in client over real HTTP, a manual clock, a counted
/// background activity, an audio owner over a counting control, and engines over headless players.
class LiveSessionFixture
{
public:
    struct AudioCalls {
        int activations = 0;
        int deactivations = 0;
    };

    LiveSessionFixture();
    ~LiveSessionFixture();

    /// False when the server cannot listen.
    bool listen();
    /// Makes thirty seconds of a small test picture with sound at `path` as an MPEG transport stream, the form a
    /// live TV stream comes in, and gives its bytes; empty when ffmpeg is missing or failed.
    static QByteArray liveMedia(const QString &path);

    /// A session of the news channel, "Headlines" with a subtitle, whose engines play headless unless another
    /// factory is given.
    std::unique_ptr<LiveSession> makeSession(LiveEngineFactory engines = {});
    /// Builds scripted engines into `made` and counts them.
    LiveEngineFactory scriptedEngines(ScriptedEngines &made);
    /// Builds headless engines and counts them.
    LiveEngineFactory headlessEngines();

    /// The path of the fake server's playback information of the news channel.
    static QString newsPlaybackInfo();
    /// Requests to `path` so far (method and base path aside).
    QList<RecordedRequest> requestsTo(const QString &path) const;
    /// The live-stream ids of the streams closed on the server, in order.
    QStringList closedStreams() const;
    /// The report bodies sent to one of the session report endpoints ("/Sessions/Playing", ...).
    QList<QJsonObject> reports(const QString &endpoint) const;
    /// The live calls in the order the server received them: "open", "start A", "progress A", "progress A paused",
    /// "stopped A", "close A", with each stream named by a letter in the order it first appears.
    QStringList liveCalls() const;

    FakeJellyfinServer server;
    QNetworkAccessManager network;
    std::shared_ptr<JellyfinClient> client;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<CountingActivity> activity = std::make_shared<CountingActivity>();
    std::shared_ptr<RequestCounts> requests = std::make_shared<RequestCounts>();
    AudioCalls audioCalls;
    std::unique_ptr<PlaybackAudio> audio;
    int enginesMade = 0;
};

/// "open, start A" as a list of live calls.
QStringList calls(const char *text);

} // namespace zavelo::test
