// The real program playing a 1080p30 H.264 film with AAC sound through its player screen, beside the mpv program
// playing the same file in a window of the same size, in alternating rounds. The program starts as the end-to-end
// tests start it, restoring a saved account against the fake server, in its 1280×800 window; it opens Movies, the
// film's title page and plays the film from its start, the pointer then off the window so that the player's
// controls hide. mpv is `mpv --no-config --vo=gpu --gpu-sw --framedrop=no --opengl-swapinterval=0`, told to show
// every frame and not to wait for the display, as the program's render loop does not; it starts idle with its
// window shown and is then told over its input socket to play the file, so that what playing adds to it can be told
// apart from what its window costs. Both read the file from the same local web server: streamed, a player keeps a
// cache of what it has read ahead and behind, which a file on disk would not get. Beside them plays the floor under
// the program, zavelo-bench-player-floor: libmpv drawing beneath an empty Qt Quick window set up as the program's,
// driven as mpv is. What the program spends beyond the floor is its own; what the floor spends beyond mpv is what
// showing the picture in a Qt Quick window costs on this platform.
//
//     zavelo-bench-program-player [rounds = 5] [film seconds = 15]
//     zavelo-bench-program-player --long [minutes = 30]
//
// Each round measures the film seconds after the first few, once the controls have gone: the processor time each
// process used for a second of film shown, the frames shown in a second of film (the program's video item's own
// count of the new frames it drew, which it logs at the debug level of "dev.brellum.zavelo.player.frames", against
// mpv's `estimated-frame-number` less its `frame-drop-count`), and the anonymous memory (the heap and the rest)
// that playing added: for the program, since its title page before Play; for mpv, since its idle window. The film's
// position is read from each player (the program's through its media controls on the session bus). The last lines
// are `ratio: <name> <value>`: the median of the program's figures over the median of mpv's (or of the floor's).
// The program's gaps of two frames' time or more between new frames are printed per round, and, when its render
// loop's timing is logged too (`QT_LOGGING_RULES=qt.scenegraph.time.renderloop.debug=true` in this program's
// environment, which the program inherits), what its window's frames spent their time on: where its frames go. That
// logging costs processor time of its own, so the ratios of such a run are not the program's.
//
// `--long` plays one film of that length, the program alone, reading its resident memory at each minute of film;
// its last line is `ratio: program-player-rss-growth`, minute `minutes` over minute 1.
//
// Run from a Release build under a display with a Secret Service running, as the end-to-end tests run (xvfb-run,
// dbus-run-session and an unlocked gnome-keyring-daemon), with ffmpeg, mpv and xdotool on the path. The machine's
// load over the last minute is printed with each round: only figures of the same run compare.
//
// A plain program rather than a Google Benchmark: every round is a process of its own.

#include "bench/support/RunFigures.h"
#include "tests/e2e/support/AppHarness.h"
#include "tests/e2e/support/MediaControls.h"
#include "tests/fakeserver/FakeCatalog.h"
#include "tests/fakeserver/FakeJellyfinServer.h"
#include "tests/fakeserver/MediaServer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <optional>
#include <unistd.h>

using namespace zavelo;
using namespace zavelo::bench;

namespace
{

const QSize windowSize(1280, 800);
/// Film seconds played before a round measures: the player's controls show for three seconds after the start and
/// then fade.
constexpr double settleSeconds = 6;
/// Film seconds left after the measured ones, so that the film's end is never measured.
constexpr double tailSeconds = 4;
/// Where the file server serves the film.
const QString filmPath = QStringLiteral("/film.mkv");
/// Where the title page of a film in the desktop window offers to play it from its start.
constexpr QPoint fromStart(502, 487);

/// Waits until `position` reads `seconds` or more; false when the film did not get there in four times as long, and
/// a minute. Asks again after most of the film seconds still to go: each question costs the player a little
/// processor of its own.
template<class Position>
bool waitForPosition(Position position, double seconds)
{
    QElapsedTimer waited;
    waited.start();
    const qint64 patience = qint64(seconds * 4'000) + 60'000;
    for (;;) {
        const auto now = position();
        if (now && *now >= seconds)
            return true;
        if (waited.elapsed() > patience)
            return false;
        QTest::qWait(std::clamp(int((seconds - now.value_or(0)) * 900), 20, 5'000));
    }
}

bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

/// A film of `seconds`: a moving test picture at 1080p30 with a stereo tone, as Matroska. A long one repeats a
/// minute of it, which ffmpeg copies rather than encodes again.
bool makeFilm(const QString &path, int seconds)
{
    // The files' paths are arguments of their own: a folder's name may hold blanks.
    const auto ffmpeg = [](const QString &options) {
        return QStringLiteral("-v error -y ").append(options).split(u' ');
    };
    const auto encode = [&ffmpeg](int length, const QString &to) {
        return run(QStringLiteral("ffmpeg"),
                   ffmpeg(QStringLiteral("-f lavfi -i testsrc2=size=1920x1080:rate=30:duration=%1 -f lavfi "
                                         "-i sine=frequency=440:duration=%1 -ac 2 -c:v libx264 -preset veryfast "
                                         "-pix_fmt yuv420p -c:a aac")
                              .arg(length))
                       << to);
    };
    constexpr int chunk = 60;
    if (seconds <= chunk)
        return encode(seconds, path);
    QTemporaryDir folder;
    const QString minute = folder.filePath(QStringLiteral("minute.mkv"));
    return folder.isValid() && encode(chunk, minute)
        && run(QStringLiteral("ffmpeg"),
               ffmpeg(QStringLiteral("-stream_loop %1 -i").arg((seconds + chunk - 1) / chunk - 1))
                   << minute << QStringLiteral("-c copy -t %1").arg(seconds).split(u' ') << path);
}

/// A process's processor time (user and system) and memory, from /proc.
struct Usage {
    double cpuSeconds = 0;
    qint64 residentKilobytes = 0;
    /// The heap and the other anonymous memory, where a player keeps what it makes as it plays.
    qint64 anonymousKilobytes = 0;

    static std::optional<Usage> of(qint64 pid)
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        if (pid <= 0 || !stat.open(QIODevice::ReadOnly) || !status.open(QIODevice::ReadOnly))
            return std::nullopt;
        // The command name in parentheses may hold spaces: the fields are counted after it.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 13)
            return std::nullopt;
        Usage usage;
        usage.cpuSeconds =
            double(fields.at(11).toLongLong() + fields.at(12).toLongLong()) / double(sysconf(_SC_CLK_TCK));
        const auto kilobytes = [](const QByteArray &entry) {
            return entry.mid(entry.indexOf(':') + 1).trimmed().split(' ').value(0).toLongLong();
        };
        for (const QByteArray &entry : status.readAll().split('\n')) {
            if (entry.startsWith("VmRSS:"))
                usage.residentKilobytes = kilobytes(entry);
            else if (entry.startsWith("RssAnon:"))
                usage.anonymousKilobytes = kilobytes(entry);
        }
        return usage;
    }
};

/// What one round measured of one player.
struct Round {
    double load = 0;
    double filmSeconds = 0;
    double cpuSeconds = 0;
    qint64 frames = 0;
    /// Anonymous memory before playing (the title page, or mpv's idle window) and while playing.
    qint64 idleAnonymousKilobytes = 0;
    qint64 anonymousKilobytes = 0;
    qint64 residentKilobytes = 0;
    /// When the measured span began and ended, on the monotonic clock, in milliseconds.
    qint64 fromMs = 0;
    qint64 toMs = 0;

    double cpuPerFilmSecond() const
    {
        return cpuSeconds / filmSeconds;
    }
    double framesPerFilmSecond() const
    {
        return double(frames) / filmSeconds;
    }
    qint64 addedKilobytes() const
    {
        return anonymousKilobytes - idleAnonymousKilobytes;
    }
};

/// The times, on the monotonic clock, of the new frames the program's video item reported drawing.
QList<qint64> frameTimes(const QString &errors)
{
    static const QRegularExpression frame(QStringLiteral(R"(^\s*(\d+)\.(\d{3}) frame \d+ shown$)"),
                                          QRegularExpression::MultilineOption);
    QList<qint64> times;
    for (auto match = frame.globalMatch(errors); match.hasNext();) {
        const auto found = match.next();
        times.append(found.captured(1).toLongLong() * 1000 + found.captured(2).toLongLong());
    }
    return times;
}

/// A frame the program's window drew, as its render loop reports it when its timing is logged: when, and the
/// milliseconds of the whole frame and of its parts.
struct WindowFrame {
    qint64 at = 0;
    int total = 0;
    int sync = 0;
    int render = 0;
    int swap = 0;
};

QList<WindowFrame> windowFrames(const QString &errors)
{
    static const QRegularExpression frame(
        QStringLiteral(R"(^\s*(\d+)\.(\d{3}) .*frame rendered in (\d+)ms,(?: polish=\d+,)? sync=(\d+), )"
                       R"(render=(\d+), swap=(\d+))"),
        QRegularExpression::MultilineOption);
    QList<WindowFrame> frames;
    for (auto match = frame.globalMatch(errors); match.hasNext();) {
        const auto found = match.next();
        frames.append({found.captured(1).toLongLong() * 1000 + found.captured(2).toLongLong(),
                       found.captured(3).toInt(),
                       found.captured(4).toInt(),
                       found.captured(5).toInt(),
                       found.captured(6).toInt()});
    }
    return frames;
}

/// What the window's render loop did over a span, when its timing is logged
/// (`QT_LOGGING_RULES=qt.scenegraph.time.renderloop.debug=true` beside this program's own rule): the frames it drew
/// against the new film frames among them, and where the time of the frames that took longer than a film frame
/// went.
void printWindowFrames(const QString &errors, qint64 fromMs, qint64 toMs, qint64 filmFrames)
{
    QList<WindowFrame> inSpan;
    for (const WindowFrame &frame : windowFrames(errors)) {
        if (frame.at >= fromMs && frame.at <= toMs)
            inSpan.append(frame);
    }
    if (inSpan.isEmpty())
        return;
    QList<int> totals;
    WindowFrame slow;
    int slowFrames = 0;
    for (const WindowFrame &frame : inSpan) {
        totals.append(frame.total);
        if (frame.total > 33) {
            ++slowFrames;
            slow.total += frame.total;
            slow.sync += frame.sync;
            slow.render += frame.render;
            slow.swap += frame.swap;
        }
    }
    std::printf(
        "  its window drew %lld frames for %lld new film frames, the median in %d ms; %d took longer than "
        "33 ms, their time spent %d ms synchronising, %d ms rendering, %d ms swapping (%d ms in all)\n",
        qlonglong(inSpan.size()),
        filmFrames,
        median(totals),
        slowFrames,
        slow.sync,
        slow.render,
        slow.swap,
        slow.total);
}

/// The program, started in fresh folders with a saved account, on the film's title page.
class Program
{
public:
    Program(const FakeJellyfinServer &server, const QString &token)
    {
        m_app.seedServer(server.url(), QStringLiteral("anna"), QStringLiteral("Fake Jellyfin"));
        m_ready = m_app.seedToken(token) && m_app.start() && m_app.waitForTitle(QStringLiteral("Home"))
            && m_app.waitForFirstScreen() && m_app.clickUntilTitled(74, 190, QStringLiteral("Movies"))
            && m_app.waitForStill() && m_app.clickUntilTitled(333, 260, QStringLiteral("Arrival"))
            && m_app.waitForStill();
    }
    ~Program()
    {
        if (m_app.processId() != 0 && m_app.quit() != AppHarness::cleanExit)
            std::fprintf(stderr, "The program did not end cleanly: %s\n", qPrintable(m_app.errors()));
    }

    bool ready() const
    {
        return m_ready;
    }
    AppHarness &app()
    {
        return m_app;
    }

    /// Plays the film from its start and waits for its media controls; false when it did not play.
    bool play()
    {
        m_app.click(fromStart.x(), fromStart.y());
        // Off the window, the pointer's rest lets the player's controls hide.
        const auto geometry = m_app.windowGeometry();
        run(QStringLiteral("xdotool"),
            {QStringLiteral("mousemove"),
             QString::number(geometry.right() + 20),
             QString::number(geometry.bottom() + 20)});
        return QTest::qWaitFor(
            [&] {
                m_mediaPlayer = mediaPlayerOf(m_app.processId());
                return !m_mediaPlayer.isEmpty()
                    && mediaPlayerProperty(m_mediaPlayer, QStringLiteral("PlaybackStatus"))
                    == QVariant(QStringLiteral("Playing"));
            },
            60'000);
    }

    /// The film's position, in seconds; none when the player did not answer.
    std::optional<double> position() const
    {
        const QVariant microseconds = mediaPlayerProperty(m_mediaPlayer, QStringLiteral("Position"));
        if (!microseconds.isValid())
            return std::nullopt;
        return microseconds.toLongLong() / 1e6;
    }

    /// The new frames the video item reported drawing so far.
    qint64 framesShown()
    {
        return frameTimes(m_app.errors()).size();
    }

private:
    AppHarness m_app;
    QString m_mediaPlayer;
    bool m_ready = false;
};

/// A player idle with its window shown until told to play, driven through mpv's input socket: the mpv program, or
/// the floor under the program (libmpv drawing beneath an empty Qt Quick window, zavelo-bench-player-floor).
class Mpv
{
public:
    enum class Kind { program, floor };

    Mpv(Kind kind, const QString &socketPath)
        : m_socketPath(socketPath)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        if (kind == Kind::floor) {
            m_process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/zavelo-bench-player-floor"),
                            {socketPath});
            return;
        }
        m_process.start(QStringLiteral("mpv"),
                        {QStringLiteral("--no-config"),
                         QStringLiteral("--vo=gpu"),
                         QStringLiteral("--gpu-sw"),
                         QStringLiteral("--framedrop=no"),
                         QStringLiteral("--opengl-swapinterval=0"),
                         QStringLiteral("--ao=null"),
                         QStringLiteral("--idle=yes"),
                         QStringLiteral("--force-window=yes"),
                         QStringLiteral("--terminal=no"),
                         QStringLiteral("--input-ipc-server=") + socketPath,
                         QStringLiteral("--geometry=%1x%2").arg(windowSize.width()).arg(windowSize.height())});
    }
    ~Mpv()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5'000))
            m_process.kill();
        m_process.waitForFinished(5'000);
    }

    /// Waits until mpv takes commands and shows its window; false when it did not.
    bool waitForWindow()
    {
        return QTest::qWaitFor(
            [&] {
                if (m_socket.state() != QLocalSocket::ConnectedState) {
                    m_socket.connectToServer(m_socketPath);
                    m_socket.waitForConnected(100);
                }
                return m_socket.state() == QLocalSocket::ConnectedState
                    && property(QStringLiteral("idle-active")).isValid() && !windowId().isEmpty();
            },
            60'000);
    }

    qint64 pid() const
    {
        return m_process.processId();
    }

    bool play(const QString &file)
    {
        return command({QStringLiteral("loadfile"), file}).isValid()
            && QTest::qWaitFor(
                   [&] {
                       return position().value_or(0) > 0;
                   },
                   60'000);
    }

    std::optional<double> position()
    {
        const QVariant value = property(QStringLiteral("time-pos"));
        return value.isValid() ? std::optional(value.toDouble()) : std::nullopt;
    }

    /// The frames shown so far: those the film has reached less those dropped.
    qint64 framesShown()
    {
        return property(QStringLiteral("estimated-frame-number")).toLongLong()
            - property(QStringLiteral("frame-drop-count")).toLongLong();
    }

private:
    QVariant property(const QString &name)
    {
        return command({QStringLiteral("get_property"), name});
    }

    /// The answer's data, or invalid when mpv answered with an error or not at all.
    QVariant command(const QStringList &arguments)
    {
        const int request = ++m_requests;
        QJsonObject message{{QStringLiteral("command"), QJsonArray::fromStringList(arguments)},
                            {QStringLiteral("request_id"), request}};
        m_socket.write(QJsonDocument(message).toJson(QJsonDocument::Compact) + '\n');
        m_socket.flush();
        QElapsedTimer waited;
        waited.start();
        // mpv also writes its events to the socket; the answer is the line with the request's number.
        while (waited.elapsed() < 10'000) {
            while (m_socket.canReadLine()) {
                const QJsonObject answer = QJsonDocument::fromJson(m_socket.readLine()).object();
                if (answer.value(QStringLiteral("request_id")).toInt() != request)
                    continue;
                if (answer.value(QStringLiteral("error")).toString() != QStringLiteral("success"))
                    return {};
                // A command without data answers with a null, which still says it was done.
                const QVariant data = answer.value(QStringLiteral("data")).toVariant();
                return data.isValid() ? data : QVariant(true);
            }
            if (!m_socket.waitForReadyRead(100) && m_socket.state() != QLocalSocket::ConnectedState)
                return {};
        }
        return {};
    }

    /// mpv's window, found by its process; empty while it shows none.
    QString windowId() const
    {
        QProcess xdotool;
        xdotool.start(QStringLiteral("xdotool"),
                      {QStringLiteral("search"),
                       QStringLiteral("--onlyvisible"),
                       QStringLiteral("--pid"),
                       QString::number(pid())});
        xdotool.waitForFinished(10'000);
        return QString::fromLatin1(xdotool.readAllStandardOutput()).trimmed();
    }

    QString m_socketPath;
    QProcess m_process;
    QLocalSocket m_socket;
    int m_requests = 0;
};

/// `seconds` of film from `settleSeconds` on, of process `pid` playing in `player` (its `position()` and
/// `framesShown()`).
template<class Player>
std::optional<Round> measureSpan(qint64 pid, double seconds, Player &player)
{
    Round round;
    round.load = machineLoad();
    const auto position = [&player] {
        return player.position();
    };
    if (!waitForPosition(position, settleSeconds))
        return std::nullopt;
    const auto before = Usage::of(pid);
    const auto from = position();
    round.fromMs = monotonicNow();
    const qint64 fromFrames = player.framesShown();
    if (!before || !from || !waitForPosition(position, *from + seconds))
        return std::nullopt;
    const auto after = Usage::of(pid);
    const auto to = position();
    round.toMs = monotonicNow();
    const qint64 toFrames = player.framesShown();
    if (!after || !to || *to <= *from)
        return std::nullopt;
    round.filmSeconds = *to - *from;
    round.cpuSeconds = after->cpuSeconds - before->cpuSeconds;
    round.frames = toFrames - fromFrames;
    round.anonymousKilobytes = after->anonymousKilobytes;
    round.residentKilobytes = after->residentKilobytes;
    return round;
}

bool startServer(FakeJellyfinServer &server, MediaServer &files, const QString &film)
{
    server.addUser({QStringLiteral("anna"), QStringLiteral("secret"), {}, std::nullopt});
    // The film's stream sends the player to a file server that reads the file from disk as the player asks: a
    // long film is too large to hold.
    if (!files.listen() || !server.listen())
        return false;
    MediaServer::Resource resource;
    resource.file = film;
    resource.contentType = "video/x-matroska";
    files.setResource(filmPath, resource);
    server.redirect(QStringLiteral("/Videos/%1/stream").arg(catalogid::arrival), 302, files.url(filmPath));
    return true;
}

/// Anonymous memory of a process that has come to rest, in kilobytes: read again until two readings a second apart
/// agree within a megabyte, as pictures and caches settle.
qint64 restingAnonymousKilobytes(qint64 pid)
{
    qint64 last = -1;
    for (int reading = 0; reading < 10; ++reading) {
        const qint64 now = Usage::of(pid).value_or(Usage()).anonymousKilobytes;
        if (last >= 0 && qAbs(now - last) < 1024)
            return now;
        last = now;
        QTest::qWait(1'000);
    }
    return last;
}

/// One round of `kind` playing `film`, measuring `seconds` of it; none, having said why, when it did not play.
std::optional<Round> measureMpv(Mpv::Kind kind, const QString &socketPath, const QUrl &film, double seconds)
{
    const char *name = kind == Mpv::Kind::floor ? "The floor" : "mpv";
    Mpv mpv(kind, socketPath);
    if (!mpv.waitForWindow()) {
        std::fprintf(stderr, "%s showed no window.\n", name);
        return std::nullopt;
    }
    const qint64 idle = restingAnonymousKilobytes(mpv.pid());
    if (!mpv.play(film.toString())) {
        std::fprintf(stderr, "%s did not play the film.\n", name);
        return std::nullopt;
    }
    auto round = measureSpan(mpv.pid(), seconds, mpv);
    if (!round) {
        std::fprintf(stderr, "%s's playing could not be read.\n", name);
        return std::nullopt;
    }
    round->idleAnonymousKilobytes = idle;
    return round;
}

void printMpvRound(int index, const char *name, const Round &round)
{
    std::printf(
        "round %d, %s: load %.1f; %.0f ms of processor a film second; %lld frames in %.1f film seconds "
        "(%.2f a second); anonymous memory %lld kB idle, %lld kB playing (%+lld kB); %lld kB resident\n",
        index + 1,
        name,
        round.load,
        round.cpuPerFilmSecond() * 1000,
        round.frames,
        round.filmSeconds,
        round.framesPerFilmSecond(),
        round.idleAnonymousKilobytes,
        round.anonymousKilobytes,
        round.addedKilobytes(),
        round.residentKilobytes);
    std::fflush(stdout);
}

int compare(FakeJellyfinServer &server, const QUrl &film, int rounds, double seconds)
{
    QTemporaryDir sockets;
    QList<Round> ours;
    QList<Round> theirs;
    QList<Round> floors;
    for (int index = 0; index < rounds; ++index) {
        std::optional<Round> our;
        {
            Program program(server, server.issueToken(QStringLiteral("anna")));
            if (!program.ready()) {
                std::fprintf(stderr, "The film's title page did not show: %s\n", qPrintable(program.app().errors()));
                return 1;
            }
            const qint64 pid = program.app().processId();
            const qint64 idle = restingAnonymousKilobytes(pid);
            if (!program.play()) {
                std::fprintf(stderr, "The program did not play: %s\n", qPrintable(program.app().errors()));
                return 1;
            }
            our = measureSpan(pid, seconds, program);
            if (!our) {
                std::fprintf(stderr,
                             "The program's playing could not be read: %s\n",
                             qPrintable(program.app().errors()));
                return 1;
            }
            our->idleAnonymousKilobytes = idle;
            if (index == 0)
                program.app().screenshot(QStringLiteral("bench_program_player"), QStringLiteral("playing"));
            // The frames are counted by the clock they were stamped with: the last lines of the span may still be
            // on their way through the pipe when it ends.
            QTest::qWait(500);
            const QList<qint64> frames = frameTimes(program.app().errors());
            QList<qint64> inSpan;
            std::copy_if(frames.begin(), frames.end(), std::back_inserter(inSpan), [&](qint64 at) {
                return at >= our->fromMs && at <= our->toMs;
            });
            our->frames = inSpan.size();
            // A frame shown two frames' time or more after the one before stood in for the frames between.
            int gaps = 0;
            qint64 longest = 0;
            for (qsizetype at = 1; at < inSpan.size(); ++at) {
                const qint64 gap = inSpan.at(at) - inSpan.at(at - 1);
                longest = std::max(longest, gap);
                if (gap >= 67)
                    ++gaps;
            }
            std::printf(
                "round %d, the program: load %.1f; %.0f ms of processor a film second; %lld frames in "
                "%.1f film seconds (%.2f a second), %d gaps of two frames or more, the longest %lld ms; "
                "anonymous memory %lld kB on the title page, %lld kB playing (%+lld kB); %lld kB resident\n",
                index + 1,
                our->load,
                our->cpuPerFilmSecond() * 1000,
                our->frames,
                our->filmSeconds,
                our->framesPerFilmSecond(),
                gaps,
                longest,
                our->idleAnonymousKilobytes,
                our->anonymousKilobytes,
                our->addedKilobytes(),
                our->residentKilobytes);
            printWindowFrames(program.app().errors(), our->fromMs, our->toMs, our->frames);
            std::fflush(stdout);
        }
        const auto their =
            measureMpv(Mpv::Kind::program, sockets.filePath(QStringLiteral("mpv-%1").arg(index)), film, seconds);
        if (!their)
            return 1;
        printMpvRound(index, "mpv", *their);
        const auto floor =
            measureMpv(Mpv::Kind::floor, sockets.filePath(QStringLiteral("floor-%1").arg(index)), film, seconds);
        if (!floor)
            return 1;
        printMpvRound(index, "the floor", *floor);
        ours.append(*our);
        theirs.append(*their);
        floors.append(*floor);
    }
    const auto medianOf = [](const QList<Round> &rounds, auto figure) {
        QList<double> values;
        for (const Round &round : rounds)
            values.append(double(figure(round)));
        return median(values);
    };
    const auto cpu = [](const Round &round) {
        return round.cpuPerFilmSecond();
    };
    const auto frames = [](const Round &round) {
        return round.framesPerFilmSecond();
    };
    const auto added = [](const Round &round) {
        return round.addedKilobytes();
    };
    const auto resident = [](const Round &round) {
        return round.residentKilobytes;
    };
    std::printf(
        "medians of %d rounds: processor %.0f ms a film second against mpv's %.0f ms; %.2f frames a film "
        "second against %.2f; playing added %.0f kB of anonymous memory against %.0f kB; %.0f kB resident "
        "against %.0f kB\n",
        rounds,
        medianOf(ours, cpu) * 1000,
        medianOf(theirs, cpu) * 1000,
        medianOf(ours, frames),
        medianOf(theirs, frames),
        medianOf(ours, added),
        medianOf(theirs, added),
        medianOf(ours, resident),
        medianOf(theirs, resident));
    std::printf("the floor's medians: processor %.0f ms a film second; %.2f frames a film second\n",
                medianOf(floors, cpu) * 1000,
                medianOf(floors, frames));
    std::printf("ratio: program-player-cpu-vs-mpv %.3f\n", medianOf(ours, cpu) / medianOf(theirs, cpu));
    std::printf("ratio: program-player-cpu-vs-render-floor %.3f\n", medianOf(ours, cpu) / medianOf(floors, cpu));
    std::printf("ratio: render-floor-cpu-vs-mpv %.3f (information)\n", medianOf(floors, cpu) / medianOf(theirs, cpu));
    std::printf("ratio: program-player-frames-vs-mpv %.3f\n", medianOf(ours, frames) / medianOf(theirs, frames));
    std::printf("ratio: program-player-rss-added-vs-mpv %.3f\n", medianOf(ours, added) / medianOf(theirs, added));
    std::printf("ratio: program-player-rss-vs-mpv %.3f (information)\n",
                medianOf(ours, resident) / medianOf(theirs, resident));
    return 0;
}

int playLong(FakeJellyfinServer &server, int minutes)
{
    Program program(server, server.issueToken(QStringLiteral("anna")));
    if (!program.ready() || !program.play()) {
        std::fprintf(stderr, "The program did not play: %s\n", qPrintable(program.app().errors()));
        return 1;
    }
    const qint64 pid = program.app().processId();
    QList<Usage> atMinutes;
    for (int minute = 1; minute <= minutes; ++minute) {
        const double load = machineLoad();
        if (!waitForPosition(
                [&program] {
                    return program.position();
                },
                minute * 60.0)) {
            std::fprintf(stderr, "The film did not reach minute %d: %s\n", minute, qPrintable(program.app().errors()));
            return 1;
        }
        const auto usage = Usage::of(pid);
        if (!usage)
            return 1;
        atMinutes.append(*usage);
        std::printf("minute %2d: load %.1f; %lld kB resident, %lld kB anonymous; %.0f s of processor so far\n",
                    minute,
                    load,
                    usage->residentKilobytes,
                    usage->anonymousKilobytes,
                    usage->cpuSeconds);
        std::fflush(stdout);
    }
    program.app().screenshot(QStringLiteral("bench_program_player"), QStringLiteral("long-film"));
    std::printf("ratio: program-player-rss-growth %.3f\n",
                double(atMinutes.constLast().residentKilobytes) / double(atMinutes.constFirst().residentKilobytes));
    std::printf("ratio: program-player-anonymous-growth %.3f (information)\n",
                double(atMinutes.constLast().anonymousKilobytes) / double(atMinutes.constFirst().anonymousKilobytes));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    const bool longFilm = arguments.value(0) == QStringLiteral("--long");
    const int minutes = longFilm ? std::max(1, arguments.value(1, QStringLiteral("30")).toInt()) : 0;
    const int rounds = longFilm ? 1 : std::max(1, arguments.value(0, QStringLiteral("5")).toInt());
    const int seconds = longFilm ? 0 : std::max(1, arguments.value(1, QStringLiteral("15")).toInt());

    QTemporaryDir folder;
    const QString film = folder.filePath(QStringLiteral("film.mkv"));
    const int filmSeconds = longFilm ? minutes * 60 + 30 : int(settleSeconds + seconds + tailSeconds);
    if (!folder.isValid() || !makeFilm(film, filmSeconds)) {
        std::fprintf(stderr, "ffmpeg could not make the film.\n");
        return 1;
    }
    FakeJellyfinServer server;
    MediaServer files;
    if (!startServer(server, files, film)) {
        std::fprintf(stderr, "The fake server could not listen.\n");
        return 1;
    }
    // The program reports each new frame its video item draws, stamped with the monotonic clock; the harness passes
    // this process's environment on, with the rules it held already.
    if (!longFilm) {
        const QByteArray rules = qgetenv("QT_LOGGING_RULES");
        qputenv("QT_LOGGING_RULES",
                (rules.isEmpty() ? QByteArray() : rules + ';') + "dev.brellum.zavelo.player.frames.debug=true");
        qputenv("QT_MESSAGE_PATTERN", "%{time boot} %{message}");
    }
    return longFilm ? playLong(server, minutes) : compare(server, files.url(filmPath), rounds, seconds);
}
