#include "LiveSessionFixture.h"

#include "playback/MpvPlayer.h"
#include "playback/MpvPlayerEngine.h"
#include "tests/fakeserver/LiveEndpoints.h"
#include "tests/support/TestClient.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>

namespace zavelo::test
{

namespace
{

// Accepts every activation and only counts. It writes through a reference into the fixture's own
// counters, so it must not outlive the fixture.
class CountingControl : public AudioSessionControl
{
public:
    explicit CountingControl(LiveSessionFixture::AudioCalls &calls)
        : m_calls(calls)
    {
    }
    bool activate() override
    {
        ++m_calls.activations;
        return true;
    }
    void deactivate() override
    {
        ++m_calls.deactivations;
    }

private:
    LiveSessionFixture::AudioCalls &m_calls;
};

// The id is looked for in the query first and then in the JSON body, as requests carry it in
// either place. The result is empty when neither has it.
QString liveStreamOf(const RecordedRequest &request)
{
    if (const auto id = request.queryItem(QStringLiteral("liveStreamId")))
        return *id;
    return QJsonDocument::fromJson(request.body).object().value(QStringLiteral("LiveStreamId")).toString();
}

// The loader, counters and request are taken by value so that they live in the coroutine's frame
// across the wait. While a request is under way, `started` is ahead of `answered`; a failure that
// the loader returns counts as answered too.
Task<Result<ServerResponse, LoadFailure>>
counted(Loader loader, std::shared_ptr<RequestCounts> counts, ServerRequest request)
{
    ++counts->started;
    auto answer = co_await loader(std::move(request));
    ++counts->answered;
    co_return answer;
}

} // namespace

// The callback passed in is ignored, so this activity never calls back into the session. The
// returned function ends the activity and counts each call, so ending twice shows up as `ended`
// exceeding `begun`.
std::function<void()> CountingActivity::begin(std::function<void()>)
{
    ++begun;
    return [this] {
        ++ended;
    };
}

LiveSessionFixture::LiveSessionFixture()
    : audio(std::make_unique<PlaybackAudio>(std::make_unique<CountingControl>(audioCalls)))
{
}

LiveSessionFixture::~LiveSessionFixture()
{
    // Engines and players of the sessions are deleted on a later turn of the loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool LiveSessionFixture::listen()
{
    // The server has to listen before its address is taken and the test user is signed in. On
    // failure the client is left as it was.
    if (!server.listen())
        return false;
    // The lambda holds its own loader and a share of the counters rather than the fixture.
    auto loader = [inner = defaultLoader(network), counts = requests](ServerRequest request) {
        return counted(inner, counts, std::move(request));
    };
    client = makeTestClient(server.url(), signInTestUser(server).token, std::move(loader), [] {
        return Instant::fromDateTime(QDateTime::currentDateTimeUtc());
    });
    return true;
}

// Makes 30 seconds of test picture at 25 frames a second, 750 frames, with a steady tone, and
// returns the file's bytes. CutLiveStream divides the size by 30 to find roughly one second, so a
// new duration here must be matched there. The result is empty when ffmpeg cannot start, fails,
// takes over a minute, or its file cannot be opened; an existing file at the path is overwritten.
QByteArray LiveSessionFixture::liveMedia(const QString &path)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-v"),
                  QStringLiteral("error"),
                  QStringLiteral("-y"),
                  QStringLiteral("-f"),
                  QStringLiteral("lavfi"),
                  QStringLiteral("-i"),
                  QStringLiteral("testsrc=duration=30:size=160x120:rate=25"),
                  QStringLiteral("-f"),
                  QStringLiteral("lavfi"),
                  QStringLiteral("-i"),
                  QStringLiteral("sine=frequency=440:duration=30"),
                  QStringLiteral("-c:v"),
                  QStringLiteral("libx264"),
                  QStringLiteral("-preset"),
                  QStringLiteral("ultrafast"),
                  QStringLiteral("-c:a"),
                  QStringLiteral("aac"),
                  QStringLiteral("-f"),
                  QStringLiteral("mpegts"),
                  path});
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0)
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A player that is handed in is reused, and a headless one is made only when there is none. The
// factory refers to the fixture for its count, so it must not be called after the fixture is gone.
LiveEngineFactory LiveSessionFixture::headlessEngines()
{
    return [this](const PlayerRequest &request, std::shared_ptr<MpvPlayer> player) -> std::unique_ptr<PlayerEngine> {
        ++enginesMade;
        if (!player)
            player = std::make_shared<MpvPlayer>(MpvPlayer::Output::headless);
        return std::make_unique<MpvPlayerEngine>(request, std::move(player));
    };
}

LiveEngineFactory LiveSessionFixture::scriptedEngines(ScriptedEngines &made)
{
    return [this, &made](const PlayerRequest &request,
                         std::shared_ptr<MpvPlayer> player) -> std::unique_ptr<PlayerEngine> {
        ++enginesMade;
        auto engine = std::make_unique<ScriptedEngine>(request, std::move(player));
        // The list gets a plain pointer while ownership goes to the caller, so an entry is valid
        // only as long as its engine lives. `made` itself must outlast the factory's use.
        made.append(engine.get());
        return engine;
    };
}

std::unique_ptr<LiveSession> LiveSessionFixture::makeSession(LiveEngineFactory engines)
{
    Channel channel;
    channel.id = liveid::newsChannel;
    channel.name = QStringLiteral("Zavelo News");
    // The session gets a plain pointer to the fixture's audio, so destroy the session before the
    // fixture. An empty factory falls back to headless engines.
    return std::make_unique<LiveSession>(channel,
                                         liveguide::newsNow,
                                         QStringLiteral("Zavelo News · 10:00–10:30"),
                                         client,
                                         clock,
                                         audio.get(),
                                         activity,
                                         engines ? std::move(engines) : headlessEngines());
}

QString LiveSessionFixture::newsPlaybackInfo()
{
    return QStringLiteral("/Items/") + liveid::newsChannel + QStringLiteral("/PlaybackInfo");
}

QList<RecordedRequest> LiveSessionFixture::requestsTo(const QString &path) const
{
    QList<RecordedRequest> matching;
    for (const auto &request : server.requests()) {
        if (request.path.compare(path, Qt::CaseInsensitive) == 0)
            matching.append(request);
    }
    return matching;
}

QStringList LiveSessionFixture::closedStreams() const
{
    QStringList ids;
    for (const auto &request : requestsTo(QStringLiteral("/LiveStreams/Close")))
        ids.append(liveStreamOf(request));
    return ids;
}

QList<QJsonObject> LiveSessionFixture::reports(const QString &endpoint) const
{
    QList<QJsonObject> bodies;
    for (const auto &report : server.playbackReports()) {
        if (report.endpoint.compare(endpoint, Qt::CaseInsensitive) == 0)
            bodies.append(report.body);
    }
    return bodies;
}

// Turns the recorded requests into short lines in the order the server lists them, leaving out
// requests to other paths. Opening, starting, pausing and closing stream "x7f", then opening and
// starting "k2c", gives "open", "start A", "progress A paused", "close A", "open", "start B".
QStringList LiveSessionFixture::liveCalls() const
{
    // Stream ids are long and random: each becomes a letter, in the order they first appear.
    QStringList calls;
    for (const auto &request : server.requests()) {
        const auto &path = request.path;
        // Whole paths are compared, so a progress or stopped report is not mistaken for a start
        // although its path begins the same way.
        if (path.compare(newsPlaybackInfo(), Qt::CaseInsensitive) == 0)
            calls.append(QStringLiteral("open"));
        else if (path.compare(u"/LiveStreams/Close", Qt::CaseInsensitive) == 0)
            calls.append(QStringLiteral("close ") + liveStreamOf(request));
        else if (path.compare(u"/Sessions/Playing", Qt::CaseInsensitive) == 0)
            calls.append(QStringLiteral("start ") + liveStreamOf(request));
        else if (path.compare(u"/Sessions/Playing/Stopped", Qt::CaseInsensitive) == 0)
            calls.append(QStringLiteral("stopped ") + liveStreamOf(request));
        else if (path.compare(u"/Sessions/Playing/Progress", Qt::CaseInsensitive) == 0)
            calls.append(QStringLiteral("progress ") + liveStreamOf(request)
                         + (QJsonDocument::fromJson(request.body).object().value(QStringLiteral("IsPaused")).toBool()
                                ? QStringLiteral(" paused")
                                : QString()));
    }
    QStringList ids;
    for (auto &call : calls) {
        auto words = call.split(u' ');
        // "open" carries no id and stays as it is. A call whose id was empty still splits into two
        // words, so the empty id gets a letter of its own.
        if (words.size() < 2)
            continue;
        // The id is added before its position is looked up, so the index is always found: the
        // first id is 0 and becomes A, the second B.
        if (!ids.contains(words[1]))
            ids.append(words[1]);
        words[1] = QChar(char16_t(u'A' + ids.indexOf(words[1])));
        call = words.join(u' ');
    }
    return calls;
}

// Splits an expected list such as "open, start A, close A" into the form liveCalls returns, so the
// two can be compared directly. An empty text gives an empty list.
QStringList calls(const char *text)
{
    return QString::fromLatin1(text).split(QStringLiteral(", "), Qt::SkipEmptyParts);
}

} // namespace zavelo::test
