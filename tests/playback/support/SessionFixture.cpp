/*
 * Wires a playback session to a fake server, a manual clock and an in-memory store, and builds the
 * items, tracks and sources that tests play. A test calls setUp first, then points an item's
 * stream at a file, builds a setup, plays it and calls finish. Media is reached through redirects:
 * the fake server answers an item's stream path with a 302 to a small file server that the fixture
 * keeps alive. Tests then judge the session by the requests and reports the fake server logged.
 */
#include "tests/playback/support/SessionFixture.h"

#include "playback/MpvPlayer.h"
#include "playback/MpvPlayerEngine.h"
#include "tests/support/TestClient.h"

#include <QFile>
#include <QJsonArray>
#include <QTest>

namespace zavelo::test
{

std::optional<SeriesTrackChoice> MemorySeriesTrackStore::choice(const QString &seriesID)
{
    const auto stored = m_choices.constFind(seriesID);
    if (stored == m_choices.cend())
        return std::nullopt;
    return *stored;
}

void MemorySeriesTrackStore::setChoice(const std::optional<SeriesTrackChoice> &choice, const QString &seriesID)
{
    // Counts clearing a choice as a write too, even when none was stored.
    writes += 1;
    if (choice)
        m_choices.insert(seriesID, *choice);
    else
        m_choices.remove(seriesID);
}

bool SessionFixture::setUp()
{
    // The order matters: the client needs the network manager, the address of a listening server
    // and the token from signing in.
    network = std::make_unique<QNetworkAccessManager>();
    server = std::make_unique<FakeJellyfinServer>();
    if (!server->listen())
        return false;
    client = makeTestClient(server->url(), signInTestUser(*server).token, *network);
    // The factory holds its own reference to the clock rather than to the fixture, so engines
    // share the session's clock only as long as the fixture's clock is not replaced after this
    // point.
    const auto engineClock = clock;
    makePlayer = [engineClock](const PlayerRequest &request) -> std::unique_ptr<PlayerEngine> {
        return std::make_unique<MpvPlayerEngine>(request,
                                                 std::make_shared<MpvPlayer>(MpvPlayer::Output::headless),
                                                 engineClock);
    };
    return true;
}

FileHttpServer *SessionFixture::serve(const QString &file)
{
    QFile media(file);
    if (!media.open(QIODevice::ReadOnly))
        return nullptr;
    // The file is read whole into memory, so later changes to it on disk do not reach the served
    // bytes. This local server hides the fixture's member of the same name.
    auto server = std::make_shared<FileHttpServer>(media.readAll());
    if (!server->listen())
        return nullptr;
    // The list owns the file server, which keeps the returned raw pointer valid for the life of
    // the fixture.
    m_files.append(server);
    return server.get();
}

FileHttpServer *SessionFixture::streamDirectly(const QString &itemID, const QString &file)
{
    auto *files = serve(file);
    // For item "abc" the path "/Videos/abc/stream" is redirected. When the file cannot be served
    // no redirect is set and the caller gets null.
    if (files)
        server->redirect(QStringLiteral("/Videos/%1/stream").arg(itemID), 302, files->url());
    return files;
}

FileHttpServer *SessionFixture::remuxTo(const QString &itemID, const QString &file)
{
    // The server remuxes only a file the player cannot take: a Windows TV recording stands for one.
    auto item = *server->catalog().item(itemID);
    // JSON values are copies, so the change has to be written back at each level: source into
    // array, array into item, item into catalog. The item must already be in the catalog with at
    // least one source.
    auto sources = item.value(QStringLiteral("MediaSources")).toArray();
    auto first = sources.at(0).toObject();
    first.insert(QStringLiteral("Container"), QStringLiteral("wtv"));
    sources.replace(0, first);
    item.insert(QStringLiteral("MediaSources"), sources);
    server->catalog().add(item);
    auto *files = serve(file);
    if (files)
        server->redirect(QStringLiteral("/videos/%1/master.m3u8").arg(itemID), 302, files->url());
    return files;
}

void SessionFixture::describeAsGenerated(const QString &itemID)
{
    // The item must exist in the catalog. Its first source keeps its other fields but gets new
    // streams, and any further sources are dropped.
    auto item = *server->catalog().item(itemID);
    auto source = item.value(QStringLiteral("MediaSources")).toArray().at(0).toObject();
    const auto stream = [](qint64 index, const char *type, const char *codec, const char *language) {
        return QJsonObject{{QStringLiteral("Index"), index},
                           {QStringLiteral("Type"), QString::fromLatin1(type)},
                           {QStringLiteral("Codec"), QString::fromLatin1(codec)},
                           {QStringLiteral("Language"), QString::fromLatin1(language)},
                           {QStringLiteral("IsExternal"), false},
                           {QStringLiteral("IsDefault"), index <= 1},
                           {QStringLiteral("IsForced"), false},
                           {QStringLiteral("IsTextSubtitleStream"), QString::fromLatin1(type) == u"Subtitle"}};
    };
    // Indexes and languages have to agree with mp4Source and with the order in which the generated
    // file maps its streams. The index test in the helper makes the video (0) and the English
    // audio (1) the defaults.
    source.insert(QStringLiteral("MediaStreams"),
                  QJsonArray{stream(0, "Video", "h264", "und"),
                             stream(1, "Audio", "aac", "eng"),
                             stream(2, "Audio", "aac", "ger"),
                             stream(3, "Subtitle", "mov_text", "eng")});
    item.insert(QStringLiteral("MediaSources"), QJsonArray{source});
    server->catalog().add(item);
}

PlaybackSessionSetup SessionFixture::setup(const Item &item, const MediaSource &source) const
{
    PlaybackSessionSetup setup;
    setup.item = item;
    setup.source = source;
    setup.reporter = client;
    setup.pendingStore = store;
    setup.clock = clock;
    // The first callback finds no URL for any item, which leaves the client to supply the
    // locations.
    setup.locator = MediaLocator::online(
        [](const QString &) {
            return std::optional<QUrl>();
        },
        client,
        client);
    setup.makePlayer = makePlayer;
    return setup;
}

PlaybackSession *SessionFixture::play(PlaybackSessionSetup setup)
{
    // Playing again destroys an earlier session without waiting for its reports, so call finish in
    // between.
    session = std::make_unique<PlaybackSession>(std::move(setup));
    return session.get();
}

bool SessionFixture::finish()
{
    if (!session)
        return true;
    // Stopping comes first because it leads to the last report and close awaited after it. A step
    // that does not finish skips the later ones, yet the session is destroyed either way.
    const bool finished =
        finishes(session->stop()) && finishes(session->waitForReports()) && finishes(session->waitForClose());
    session.reset();
    return finished;
}

QList<QJsonObject> SessionFixture::reports(const QString &endpoint) const
{
    QList<QJsonObject> found;
    for (const auto &report : server->playbackReports()) {
        if (report.endpoint == endpoint)
            found.append(report.body);
    }
    return found;
}

QList<RecordedRequest> SessionFixture::requestsTo(const QString &pathEnd) const
{
    QList<RecordedRequest> found;
    for (const auto &request : server->requests()) {
        // Matching the end lets a test leave out the leading part: "/abc/stream" finds
        // "/Videos/abc/stream", in any letter case.
        if (request.path.endsWith(pathEnd, Qt::CaseInsensitive))
            found.append(request);
    }
    return found;
}

qsizetype SessionFixture::requestCount(const QString &pathEnd) const
{
    return requestsTo(pathEnd).size();
}

LanguageCode language(const char *tag)
{
    // The tag must be one that parses, as the result is dereferenced unchecked.
    return *LanguageCode::fromTag(QString::fromLatin1(tag));
}

MediaTrack audioTrack(qint64 index, const char *tag, const char *codec)
{
    return MediaTrack(MediaTrack::Kind::audio,
                      index,
                      language(tag),
                      false,
                      index == 1,
                      std::nullopt,
                      false,
                      QString::fromLatin1(codec),
                      std::nullopt,
                      2);
}

MediaTrack subtitleTrack(qint64 index, const char *tag, bool isText)
{
    // One flag sets both the text mark and the codec, so the two cannot disagree: mov_text for
    // text, PGSSUB for pictures.
    return MediaTrack(MediaTrack::Kind::subtitle,
                      index,
                      language(tag),
                      false,
                      false,
                      isText,
                      false,
                      isText ? QStringLiteral("mov_text") : QStringLiteral("PGSSUB"),
                      std::nullopt,
                      std::nullopt);
}

// Audio is at 1 and 2 and the subtitle at 3, because index 0 belongs to the video stream.
MediaSource mp4Source(const QString &id)
{
    MediaSource source;
    source.id = id;
    source.container = Container::mp4();
    source.videoCodec = VideoCodec::h264();
    source.audioCodecs = {AudioCodec::aac(), AudioCodec::aac()};
    source.audioTracks = {audioTrack(1, "eng"), audioTrack(2, "ger")};
    source.subtitleTracks = {subtitleTrack(3, "eng")};
    return source;
}

Item movie(const QString &id, std::optional<Duration> resumeAt)
{
    Item item;
    item.id = id;
    item.kind = ItemKind::movie;
    item.name = QStringLiteral("Test Pattern");
    item.userData.position = resumeAt;
    return item;
}

Item episode(const QString &id, const QString &seriesID)
{
    Item item = movie(id);
    item.kind = ItemKind::episode;
    item.seriesID = seriesID;
    item.seriesName = QStringLiteral("Night Watch");
    return item;
}

QString queryValue(const RecordedRequest &request, const QString &name)
{
    return request.queryItem(name).value_or(QString());
}

double reportedSeconds(const QJsonObject &report)
{
    // A second has 10,000,000 ticks, so 15,000,000 gives 1.5. A missing field gives 0.
    return double(report.value(QStringLiteral("PositionTicks")).toInteger()) / 1e7;
}

} // namespace zavelo::test
