// A streamed title whose addresses carry the access key, played with mpv at its most verbose: the key shows up
// neither in what the process writes to its standard output and error nor in its log.

#include "playback/MpvLibrary.h"
#include "playback/MpvPlayer.h"
#include "tests/fakeserver/MediaServer.h"
#include "tests/support/PlayerTestMain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QThreadPool>
#include <QtTest>
#include <cstdio>
#include <unistd.h>

namespace tst_engine_token
{

using namespace zavelo;

namespace
{

// In milliseconds, for a title that plays for three seconds.
constexpr int wait = 30000;
const QString token = QStringLiteral("c0ffee5ecret70ken");
const QString playlistPath = QStringLiteral("/videos/x/main.m3u8");

/// What the process writes to one of its descriptors while it lives, kept in a file.
class DescriptorCapture
{
public:
    // If the temporary file cannot be opened, nothing is redirected and `m_saved` stays -1, which
    // turns `restore` into a no-op.
    explicit DescriptorCapture(int descriptor)
        : m_descriptor(descriptor)
    {
        if (!m_file.open())
            return;
        // Text still buffered from before the capture goes to the old target first; otherwise it
        // would end up in the file.
        std::fflush(nullptr);
        // The duplicate remembers the real target. Redirecting the descriptor itself also catches
        // what C code writes without going through Qt.
        m_saved = ::dup(m_descriptor);
        ::dup2(m_file.handle(), m_descriptor);
    }
    ~DescriptorCapture()
    {
        restore();
    }
    /// Ends the capture and gives what was written.
    QByteArray take()
    {
        // Restoring comes first because it flushes the last buffered text into the file.
        restore();
        // The redirected descriptor shares its offset with the file's handle, so the writes have
        // moved it to the end.
        m_file.seek(0);
        return m_file.readAll();
    }

private:
    // Runs from `take` and again from the destructor; the second call finds `m_saved` at -1 and
    // does nothing.
    void restore()
    {
        if (m_saved < 0)
            return;
        // Flushed while the descriptor still points to the file, so the text counts as captured.
        std::fflush(nullptr);
        ::dup2(m_saved, m_descriptor);
        ::close(m_saved);
        m_saved = -1;
    }

    int m_descriptor;
    int m_saved = -1;
    QTemporaryFile m_file;
};

// A message handler is a plain function without an object, so the messages live in a static list
// shared by both rows.
QStringList &logged()
{
    static QStringList messages;
    return messages;
}

// Keeps messages without printing them, so what the captures hold was written past Qt's log.
void keep(QtMsgType, const QMessageLogContext &, const QString &message)
{
    logged().append(message);
}

} // namespace

class EngineTokenTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void keyStaysOutOfOutputAndLog_data();
    void keyStaysOutOfOutputAndLog();

private:
    QTemporaryDir m_folder;
    MediaServer m_server;
};

// Has ffmpeg make a short title in segments, then serves them with a playlist rewritten to carry
// the key. Both rows use the same server and files.
void EngineTokenTest::initTestCase()
{
    QVERIFY(m_folder.isValid());
    const QDir folder(m_folder.path());
    QProcess ffmpeg;
    // Ten frames a second with a key frame every ten frames allows a cut at each second, so three
    // seconds give three segments. A list size of 0 keeps all of them in the playlist.
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-v"),
                  QStringLiteral("error"),
                  QStringLiteral("-f"),
                  QStringLiteral("lavfi"),
                  QStringLiteral("-i"),
                  QStringLiteral("testsrc=duration=3:size=160x120:rate=10"),
                  QStringLiteral("-c:v"),
                  QStringLiteral("libx264"),
                  QStringLiteral("-preset"),
                  QStringLiteral("ultrafast"),
                  QStringLiteral("-g"),
                  QStringLiteral("10"),
                  QStringLiteral("-f"),
                  QStringLiteral("hls"),
                  QStringLiteral("-hls_time"),
                  QStringLiteral("1"),
                  QStringLiteral("-hls_list_size"),
                  QStringLiteral("0"),
                  QStringLiteral("-hls_segment_filename"),
                  folder.filePath(QStringLiteral("%d.ts")),
                  folder.filePath(QStringLiteral("made.m3u8"))});
    QVERIFY(ffmpeg.waitForFinished(60000));
    QCOMPARE(ffmpeg.exitCode(), 0);

    // As the server's own playlists do, every segment's address carries the key.
    QFile made(folder.filePath(QStringLiteral("made.m3u8")));
    QVERIFY(made.open(QIODevice::ReadOnly));
    QByteArray playlist;
    int segments = 0;
    for (const auto &line : made.readAll().split('\n')) {
        // Tags and blank lines are passed on as they are; the remaining lines are segment file
        // names.
        if (line.isEmpty() || line.startsWith('#')) {
            playlist += line + '\n';
            continue;
        }
        const auto segment = QStringLiteral("/videos/x/hls1/main/") + QString::fromLatin1(line);
        MediaServer::Resource resource;
        resource.file = folder.filePath(QString::fromLatin1(line));
        resource.contentType = "video/mp2t";
        m_server.setResource(segment, resource);
        // The address is relative to the playlist: `0.ts` becomes `hls1/main/0.ts`, which resolves
        // to `/videos/x/hls1/main/0.ts`, the path registered above.
        playlist += "hls1/main/" + line + "?ApiKey=" + token.toLatin1() + '\n';
        ++segments;
    }
    // The test later expects at least three segment requests with the key, which a shorter
    // playlist could not give.
    QVERIFY(segments >= 3);
    MediaServer::Resource resource;
    resource.body = playlist;
    resource.contentType = "application/vnd.apple.mpegurl";
    m_server.setResource(playlistPath, resource);
    m_server.setToken(token);
    QVERIFY(m_server.listen());
}

void EngineTokenTest::keyStaysOutOfOutputAndLog_data()
{
    QTest::addColumn<bool>("outlivesAnother");
    QTest::newRow("only player") << false;
    QTest::newRow("player that outlived an earlier one") << true;
}

void EngineTokenTest::keyStaysOutOfOutputAndLog()
{
    QFETCH(bool, outlivesAnother);
    // The earlier player goes while the later one plays on, as after an autoplay.
    auto earlier = outlivesAnother ? std::make_unique<MpvPlayer>(MpvPlayer::Output::headless) : nullptr;
    MpvPlayer player(MpvPlayer::Output::headless);
    earlier.reset();
    // mpv's teardown runs on the pool.
    QThreadPool::globalInstance()->waitForDone();

    // The server's list runs on from row to row; this count lets the test look at its own requests
    // alone.
    const auto requestsBefore = m_server.requests().size();
    // Messages of the previous row could otherwise satisfy the check for `<address>`.
    logged().clear();
    const auto previous = qInstallMessageHandler(keep);
    DescriptorCapture output(STDOUT_FILENO);
    DescriptorCapture errors(STDERR_FILENO);
    // Two separate routes are opened fully: `msg-level` governs what mpv prints itself, the
    // request below what it hands to its client as log events.
    player.setProperty(QStringLiteral("msg-level"), QStringLiteral("all=trace"));
    MpvLibrary::get().requestLogMessages(player.sharedHandle().get(), "trace");
    player.load(m_server.url(playlistPath, token));
    player.setPaused(false);
    // Kept in a variable and verified further down: a failing QVERIFY returns at once and would
    // leave `keep` installed as the message handler.
    const bool ended = QTest::qWaitFor(
        [&player] {
            return player.property(QStringLiteral("eof-reached")).toBool();
        },
        wait);
    const auto printed = output.take() + errors.take();
    qInstallMessageHandler(previous);

    QVERIFY(ended);
    // The segments were fetched with the key in their addresses.
    const auto requests = m_server.requests().mid(requestsBefore);
    // Without requests that carried the key, its absence from the output would prove nothing. The
    // suffix leaves the playlist's own request out of the count.
    const auto keyed = std::count_if(requests.cbegin(), requests.cend(), [](const MediaServer::Request &request) {
        return request.path.endsWith(QLatin1String(".ts")) && request.apiKey == token;
    });
    QVERIFY(keyed >= 3);
    // The log did name the addresses, without their keys.
    QVERIFY(logged().join(u'\n').contains(QLatin1String("<address>")));
    QVERIFY2(!printed.contains(token.toLatin1()), printed.left(2000).constData());
    const auto leaked = logged().filter(token);
    // `value(0)` gives an empty string when nothing leaked, where indexing an empty list would be
    // invalid.
    QVERIFY2(leaked.isEmpty(), qPrintable(leaked.value(0)));
}

ZAVELO_PLAYER_TEST_GUILESS_MAIN(EngineTokenTest)

} // namespace tst_engine_token

#include "tst_engine_token.moc"
