#pragma once

#include "core/Item.h"
#include "core/MediaSource.h"
#include "core/async/ManualClock.h"
#include "playback/session/PlaybackSession.h"
#include "server/JellyfinClient.h"
#include "tests/fakeserver/FakeJellyfinServer.h"
#include "tests/playback/support/FileHttpServer.h"
#include "tests/playback/support/MemoryPendingReportStore.h"
#include "tests/playback/support/TestMedia.h"
#include "tests/support/AwaitTask.h"

#include <QHash>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <memory>

namespace zavelo::test
{

/// A series memory that keeps its choices in a map and counts the writes.
class MemorySeriesTrackStore : public SeriesTrackStore
{
public:
    std::optional<SeriesTrackChoice> choice(const QString &seriesID) override;
    void setChoice(const std::optional<SeriesTrackChoice> &choice, const QString &seriesID) override;

    qsizetype writes = 0;

private:
    QHash<QString, SeriesTrackChoice> m_choices;
};

/// What a session test plays against: the fake server with a signed-in client as reporter and remux service,
/// the generated media served over HTTP, a manual clock for the session and its engines, headless engines and a
/// pending store in memory.
class SessionFixture
{
public:
    /// False when the media cannot be made or a server cannot listen.
    bool setUp();

    /// The item's direct stream on the fake server leads to this file, served by the returned server.
    FileHttpServer *streamDirectly(const QString &itemID, const QString &file);
    /// The server's remux of the item leads to this file, served by the returned server.
    FileHttpServer *remuxTo(const QString &itemID, const QString &file);

    /// Makes the catalog's item describe the generated media: the tracks of `mp4Source`.
    void describeAsGenerated(const QString &itemID);
    /// Setup for an item over the server, with every service of the fixture.
    PlaybackSessionSetup setup(const Item &item, const MediaSource &source) const;
    /// A session the fixture owns until `finish`.
    PlaybackSession *play(PlaybackSessionSetup setup);
    /// As the application does before it lets the server client go: stops the session and waits for its last
    /// report and close. False when that does not finish.
    bool finish();
    /// The reports the fake server received at an endpoint ("/Sessions/Playing", "/Sessions/Playing/Progress",
    /// "/Sessions/Playing/Stopped"), in order.
    QList<QJsonObject> reports(const QString &endpoint) const;
    /// Requests to paths ending with this text, in order.
    QList<RecordedRequest> requestsTo(const QString &pathEnd) const;
    /// How many requests went to paths ending with this text.
    qsizetype requestCount(const QString &pathEnd) const;

    std::unique_ptr<QNetworkAccessManager> network;
    std::unique_ptr<FakeJellyfinServer> server;
    std::shared_ptr<JellyfinClient> client;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<MemoryPendingReportStore> store = std::make_shared<MemoryPendingReportStore>();
    PlayerFactory makePlayer;
    std::unique_ptr<PlaybackSession> session;

private:
    FileHttpServer *serve(const QString &file);

    QList<std::shared_ptr<FileHttpServer>> m_files;
};

LanguageCode language(const char *tag);
MediaTrack audioTrack(qint64 index, const char *tag, const char *codec = "aac");
MediaTrack subtitleTrack(qint64 index, const char *tag, bool isText = true);
/// The generated MP4 as the server describes it: H.264, English and German AAC audio, an English text subtitle.
MediaSource mp4Source(const QString &id);
Item movie(const QString &id, std::optional<Duration> resumeAt = std::nullopt);
Item episode(const QString &id, const QString &seriesID);
/// The first value of a query item, its name compared without case; empty when missing.
QString queryValue(const RecordedRequest &request, const QString &name);
/// Ticks of 100 ns in a report body, as seconds.
double reportedSeconds(const QJsonObject &report);

} // namespace zavelo::test
