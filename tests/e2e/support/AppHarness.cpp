/*
 * Runs the program in throwaway folders on an X display and drives it as a person would, through
 * xdotool, judging it by screen pixels, window properties and error output. A scenario seeds
 * settings and keyring first, then calls start, which finds the window that later calls aim at,
 * and ends with quit, which gives the verdict. m_errors gathers the error output of all runs, and
 * m_runErrors marks where the current one begins. Waits run the event loop, so output is collected
 * and a fake server in this process can answer meanwhile.
 */
#include "tests/e2e/support/AppHarness.h"

#include "platform/stores/AccountDefaults.h"
#include "platform/stores/CredentialStore.h"
#include "platform/stores/SecretServiceStore.h"
#include "platform/stores/WindowFrameStore.h"
#include "tests/support/AwaitTask.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QUuid>
#include <algorithm>

namespace zavelo
{

namespace
{

// Upper limits, not delays: the waits end as soon as the window appears or the process is gone.
constexpr auto windowWait = std::chrono::seconds(60);
constexpr auto exitWait = std::chrono::seconds(30);
/// A frame of text and pictures has far more colours than a backdrop with a menu bar.
constexpr qsizetype contentColours = 64;

/// How the preloaded focus report starts each of its lines on the program's error output.
const QString focusReport = QStringLiteral("zavelo-focus: ");

/// The markers of a sanitizer's report; any of them fails a run, whatever the exit code.
const QStringList sanitizerMarkers{
    QStringLiteral("ERROR: AddressSanitizer"),
    QStringLiteral("ERROR: LeakSanitizer"),
    QStringLiteral("runtime error:"),
};

// The token is taken by value because the coroutine outlives the call that starts it and reads the
// token after its first suspension. Without a token the stored one is deleted.
Task<bool> writeKeyring(std::optional<QString> token)
{
    CredentialStore store(std::make_shared<SecretServiceStore>());
    co_await store.load();
    if (token) {
        store.saveToken(*token);
        // Each seeded token comes with a new device identifier. Deleting the token leaves the
        // identifier alone.
        store.saveDeviceID(QUuid::createUuid().toString(QUuid::WithoutBraces));
    } else {
        store.deleteToken();
    }
    // Waits for the changes to be carried out before the store goes out of scope and success is
    // reported.
    co_await store.settled();
    co_return true;
}

// Uses a store of its own, so the answer comes from the keyring and not from the memory of the
// store that wrote it.
Task<std::optional<QString>> readKeyring()
{
    CredentialStore store(std::make_shared<SecretServiceStore>());
    co_await store.load();
    co_return store.readToken();
}

// True needs both an end within 20 seconds and a true result; a timeout counts as failure.
bool settle(const Task<bool> &task)
{
    const auto done = awaitTask(task, 20'000);
    return done && *done;
}

} // namespace

AppHarness::AppHarness()
    : AppHarness(QStringLiteral(ZAVELO_EXECUTABLE), true)
{
}

// Prepares folders, environment and output collection but starts nothing, so settings can still be
// seeded.
AppHarness::AppHarness(const QString &program, bool sanitized)
{
    const QDir root(m_folder.path());
    for (const auto *name : {"home", "config", "data", "cache", "state", "runtime"})
        root.mkpath(QString::fromLatin1(name));
    // The XDG rules want the runtime folder open to its owner alone, and Qt warns about other
    // permissions.
    QFile::setPermissions(root.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // Starts from this process's environment, so the display and the session bus carry over, and
    // then points the home and XDG folders into the temporary one.
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), root.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), root.filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), root.filePath(QStringLiteral("state")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("runtime")));
    // xdotool and xprop reach X11 windows alone, so the program must not pick another platform
    // such as Wayland.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    if (sanitized)
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(ZAVELO_PRELOAD));
    m_process.setProcessEnvironment(environment);
    m_process.setProgram(program);
    // Collects output while the event loop runs. The const waits depend on this: they look at
    // m_errors but do not read the channel themselves.
    QObject::connect(&m_process, &QProcess::readyReadStandardError, [this] {
        m_errors += QString::fromLocal8Bit(m_process.readAllStandardError());
    });
}

// A program still running is killed and waited for before the members are destroyed. A killed
// process writes no leak report, so a scenario that wants a verdict calls quit.
AppHarness::~AppHarness()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

QString AppHarness::dataFolder() const
{
    return QDir(m_folder.path()).filePath(QStringLiteral("data"));
}

// The seeding methods write to this path under the harness's XDG_CONFIG_HOME, so it has to match
// where the program looks for its settings.
QString AppHarness::configPath() const
{
    return QDir(m_folder.path()).filePath(QStringLiteral("config/zavelo/dev.brellum.zavelo.json"));
}

void AppHarness::seedServer(const QUrl &url, const QString &userName, const QString &serverName)
{
    AccountDefaults account(std::make_shared<PreferenceFile>(configPath()));
    account.setServerURL(url);
    account.setUserName(userName);
    account.setServerName(serverName);
}

void AppHarness::seedWindowFrame(const QRect &frame)
{
    WindowFrameStore(std::make_shared<PreferenceFile>(configPath())).setFrame(frame);
}

bool AppHarness::seedToken(const QString &token)
{
    return settle(writeKeyring(token));
}

// Nothing in the destructor touches the keyring, so a scenario that needs a signed-out start calls
// this itself.
bool AppHarness::clearToken()
{
    return settle(writeKeyring(std::nullopt));
}

std::optional<QString> AppHarness::storedToken() const
{
    const auto token = awaitTask(readKeyring(), 20'000);
    // The outer optional is empty on a timeout, the inner one when no token is stored. Callers get
    // the same empty result for both.
    return token ? *token : std::nullopt;
}

// Takes effect at the next start. The environment stays as the constructor built it, preloading
// included.
void AppHarness::setProgram(const QString &path)
{
    m_process.setProgram(path);
}

bool AppHarness::start()
{
    // A harness may start the program again after it quit, in the same folders, as a person starts it again.
    m_window.clear();
    // Earlier output stays in m_errors; from this position on it belongs to the new run. Without
    // the mark, a focus line from the previous run would satisfy waitForFieldFocus.
    m_runErrors = m_errors.size();
    m_process.start();
    if (!m_process.waitForStarted())
        return false;
    const auto pid = QString::number(m_process.processId());
    // Qt also makes windows that never show; the program's own is the visible one.
    std::ignore = QTest::qWaitFor(
        [&] {
            const auto found =
                xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), pid})
                    .split(u'\n', Qt::SkipEmptyParts);
            // With several visible windows, the last one listed is taken.
            if (!found.isEmpty())
                m_window = found.constLast();
            // Also ends when the process is gone, so a crash at launch does not cost the full
            // minute.
            return !m_window.isEmpty() || m_process.state() == QProcess::NotRunning;
        },
        std::chrono::milliseconds(windowWait).count());
    if (m_window.isEmpty()) {
        qWarning().noquote() << "The program showed no window; it wrote:" << errors().mid(m_runErrors);
        return false;
    }
    // No window manager runs on the test display: keys go where the input focus is, so it is put there.
    xdotool({QStringLiteral("windowfocus"), m_window});
    return true;
}

QString AppHarness::windowTitle() const
{
    return xdotool({QStringLiteral("getwindowname"), m_window}).trimmed();
}

QString AppHarness::windowClass() const
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), m_window, QStringLiteral("WM_CLASS")});
    if (!xprop.waitForFinished(10'000) || xprop.exitCode() != 0)
        return {};
    // WM_CLASS(STRING) = "instance", "class"
    const auto parts = QString::fromLocal8Bit(xprop.readAllStandardOutput()).split(u'"');
    // Splitting at the quotes gives five parts: the text before, the instance, the comma, the
    // class and the line's end. The class is therefore at index 3, and fewer parts mean the
    // property was not set in this form.
    return parts.size() >= 5 ? parts.at(3) : QString();
}

// Side lengths of the square icons, smallest first. "Icon (48 x 48)" adds 48, while a picture with
// unequal sides is left out.
QList<int> AppHarness::windowIconSides() const
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), m_window, QStringLiteral("_NET_WM_ICON")});
    if (!xprop.waitForFinished(10'000) || xprop.exitCode() != 0)
        return {};
    // Each picture starts "Icon (<width> x <height>):", its pixels drawn below.
    static const QRegularExpression picture(QStringLiteral(R"(Icon \((\d+) x (\d+)\))"));
    QList<int> sides;
    auto pictures = picture.globalMatch(QString::fromLocal8Bit(xprop.readAllStandardOutput()));
    while (pictures.hasNext()) {
        const auto match = pictures.next();
        if (match.captured(1) == match.captured(2))
            sides.append(match.captured(1).toInt());
    }
    // The window may list its icons in any order; sorting lets a test compare with a fixed list.
    std::sort(sides.begin(), sides.end());
    return sides;
}

bool AppHarness::waitForTitle(const QString &title, std::chrono::milliseconds timeout) const
{
    return QTest::qWaitFor(
        [&] {
            return windowTitle() == title;
        },
        timeout.count());
}

void AppHarness::key(const QString &name) const
{
    // The focus is put back before each key, since without a window manager nothing returns it
    // after another window has held it.
    xdotool({QStringLiteral("windowfocus"), m_window});
    xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), name});
    // Enough for the program to take the key before the next step looks.
    QTest::qWait(200);
}

bool AppHarness::keyUntilSeen(const QString &name) const
{
    // A second press of a key that was taken moves on a second time (Tab to the next control): on a busy machine
    // the window may take seconds to show the first, and a Tab pressed again too soon left the focus past the
    // control the scenario goes on with. So each press has long to show before the key is pressed again.
    for (int attempt = 0; attempt < 4; ++attempt) {
        // Taken anew for each attempt, so a press is measured against what was on screen just
        // before it. Any changed pixel counts as seen. Four attempts of 15 seconds make about a
        // minute before giving up.
        const auto before = windowFrame();
        key(name);
        if (QTest::qWaitFor(
                [&] {
                    return windowFrame() != before;
                },
                15000))
            return true;
    }
    return false;
}

// Presses once, unlike keyUntilSeen, so it suits keys that must not be repeated. The timeout
// applies first to the change and then to the rest that follows, so a call can take twice as long.
// A key that changes nothing gives false.
bool AppHarness::keyAndSettle(const QString &name, std::chrono::milliseconds timeout) const
{
    const auto before = windowFrame();
    key(name);
    return QTest::qWaitFor(
               [&] {
                   return windowFrame() != before;
               },
               int(timeout.count()))
        && waitForStill(timeout);
}

// The keys go to whatever holds the focus, 30 milliseconds apart. For a field that is just
// appearing, use typeIntoArrivingField.
void AppHarness::type(const QString &text) const
{
    xdotool({QStringLiteral("windowfocus"), m_window});
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
    QTest::qWait(200);
}

bool AppHarness::waitForFieldFocus(std::chrono::milliseconds timeout) const
{
    return QTest::qWaitFor(
        [&] {
            // The latest report decides: "zavelo-focus: usernameField text" passes, and a button
            // that takes the focus afterwards makes it fail again. With no report the position is
            // -1, which is below m_runErrors and so fails as well.
            const auto last = m_errors.lastIndexOf(focusReport);
            return last >= m_runErrors && m_errors.mid(last).section(u'\n', 0, 0).endsWith(QLatin1String(" text"));
        },
        int(timeout.count()));
}

// False means nothing was typed. True means the keys were sent, not that the field shows them.
bool AppHarness::typeIntoArrivingField(const QString &text) const
{
    if (!waitForFieldFocus())
        return false;
    type(text);
    return true;
}

void AppHarness::click(int x, int y) const
{
    // Move and click go in one xdotool call. With --window the coordinates count from the window's
    // top left corner, so they hold wherever the window stands.
    xdotool({QStringLiteral("mousemove"),
             QStringLiteral("--window"),
             m_window,
             QString::number(x),
             QString::number(y),
             QStringLiteral("click"),
             QStringLiteral("1")});
    QTest::qWait(200);
}

bool AppHarness::clickInWindow(const QString &title, int x, int y) const
{
    // xdotool reads the name as a regular expression. Escaping keeps a title such as "Open (1)"
    // literal, and the anchors stop "Settings" from matching a longer title that contains it.
    const auto found = xdotool({QStringLiteral("search"),
                                QStringLiteral("--onlyvisible"),
                                QStringLiteral("--pid"),
                                QString::number(m_process.processId()),
                                QStringLiteral("--name"),
                                u'^' + QRegularExpression::escape(title) + u'$'})
                           .split(u'\n', Qt::SkipEmptyParts);
    if (found.isEmpty())
        return false;
    xdotool({QStringLiteral("mousemove"),
             QStringLiteral("--window"),
             found.constLast(),
             QString::number(x),
             QString::number(y),
             QStringLiteral("click"),
             QStringLiteral("1")});
    QTest::qWait(200);
    return true;
}

// Clicks the same point up to three times and gives each click ten seconds, so the point must be
// one where a repeated click does no harm.
bool AppHarness::clickUntilTitled(int x, int y, const QString &title) const
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        click(x, y);
        if (waitForTitle(title, std::chrono::seconds(10)))
            return true;
    }
    return false;
}

// With --sync, xdotool returns once the window has changed size, so a following measurement sees
// the new one. The limit in xdotool() ends the wait after ten seconds at the latest.
void AppHarness::resize(int width, int height) const
{
    xdotool({QStringLiteral("windowsize"),
             QStringLiteral("--sync"),
             m_window,
             QString::number(width),
             QString::number(height)});
}

void AppHarness::move(int x, int y) const
{
    xdotool({QStringLiteral("windowmove"), QStringLiteral("--sync"), m_window, QString::number(x), QString::number(y)});
}

QRect AppHarness::windowGeometry() const
{
    // "X=0", "Y=0", "WIDTH=800" and "HEIGHT=600" among the shell-style lines.
    QRect geometry;
    const auto lines = xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), m_window}).split(u'\n');
    for (const auto &line : lines) {
        // Lines without a number give 0, which is harmless because no branch below takes them.
        // Moving keeps the size and setting the size keeps the corner, so the order of the lines
        // does not matter. If xdotool prints nothing, the rectangle stays empty.
        const auto value = line.section(u'=', 1).toInt();
        if (line.startsWith(QLatin1String("X=")))
            geometry.moveLeft(value);
        else if (line.startsWith(QLatin1String("Y=")))
            geometry.moveTop(value);
        else if (line.startsWith(QLatin1String("WIDTH=")))
            geometry.setWidth(value);
        else if (line.startsWith(QLatin1String("HEIGHT=")))
            geometry.setHeight(value);
    }
    return geometry;
}

// Captures the whole screen, other windows included, into the build folder, where it outlasts the
// harness. The same test and step overwrite the earlier picture. Empty when there is no screen or
// the file cannot be saved.
QString AppHarness::screenshot(const QString &test, const QString &step) const
{
    auto *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QDir folder(QStringLiteral(ZAVELO_BUILD_DIR "/screenshots"));
    folder.mkpath(QStringLiteral("."));
    const auto path = folder.filePath(test + u'-' + step + QStringLiteral(".png"));
    return screen->grabWindow(0).save(path) ? path : QString();
}

QImage AppHarness::windowFrame() const
{
    auto *screen = QGuiApplication::primaryScreen();
    const auto geometry = windowGeometry();
    if (!screen || geometry.isEmpty())
        return {};
    // Cut from the screen at the window's current place, so a dialog lying over the window is in
    // the picture too, as a person would see it. Without a screen or a geometry the image is null.
    return screen->grabWindow(0, geometry.x(), geometry.y(), geometry.width(), geometry.height()).toImage();
}

bool AppHarness::showsContent() const
{
    const auto frame = windowFrame();
    QSet<QRgb> colours;
    // Every fourth pixel in both directions is enough: an 800 by 600 window gives 30,000 samples
    // instead of 480,000. A null frame gives no colours and so counts as no content.
    for (int y = 0; y < frame.height(); y += 4) {
        for (int x = 0; x < frame.width(); x += 4)
            colours.insert(frame.pixel(x, y));
    }
    return colours.size() > contentColours;
}

bool AppHarness::waitForStill(std::chrono::milliseconds timeout) const
{
    QImage previous;
    return QTest::qWaitFor(
        [&] {
            // The pause separates the two frames compared. The first round has no earlier frame to
            // match, so the answer takes at least two rounds, about a second.
            QTest::qWait(500);
            auto frame = windowFrame();
            // Two failed captures would compare equal, hence the null check. The content check
            // keeps an empty window, which is also still, from passing.
            const bool still = !frame.isNull() && frame == previous && showsContent();
            previous = std::move(frame);
            return still;
        },
        timeout.count());
}

// A screen can come to rest and then be replaced when its data arrives. The pause and second wait
// catch such a change, and both waits must succeed.
bool AppHarness::waitForFirstScreen() const
{
    if (!waitForStill())
        return false;
    QTest::qWait(1500);
    return waitForStill();
}

// Zero stands for no running process.
qint64 AppHarness::processId() const
{
    return m_process.state() == QProcess::Running ? m_process.processId() : 0;
}

// Memory in use as the kernel reports it, or 0 when the process is not running or the line is not
// found.
qint64 AppHarness::residentKilobytes() const
{
    QFile status(QStringLiteral("/proc/%1/status").arg(m_process.processId()));
    if (m_process.state() != QProcess::Running || !status.open(QIODevice::ReadOnly))
        return 0;
    // "VmRSS:\t  123456 kB"
    for (const auto &line : QString::fromLatin1(status.readAll()).split(u'\n')) {
        // Dropping the six characters of "VmRSS:" and trimming leaves "123456 kB"; the part before
        // the space is the number.
        if (line.startsWith(QLatin1String("VmRSS:")))
            return line.mid(6).trimmed().section(u' ', 0, 0).toLongLong();
    }
    return 0;
}

bool AppHarness::hasLoaded(const QString &library) const
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(m_process.processId()));
    if (m_process.state() != QProcess::Running || !maps.open(QIODevice::ReadOnly))
        return false;
    for (const auto &line : QString::fromLatin1(maps.readAll()).split(u'\n')) {
        // Compares the start of the file name after the last slash, so "libGL" finds "libGL.so.1"
        // in whatever folder it lies, and also any other name that begins the same way.
        if (line.section(u'/', -1).startsWith(library))
            return true;
    }
    return false;
}

// Gives the program's exit code, or -1 when it was not running, did not end in time, crashed or
// left a sanitizer report. After a timeout the process is still running and the destructor ends
// it.
int AppHarness::quit()
{
    if (m_process.state() == QProcess::NotRunning)
        return -1;
    key(QStringLiteral("ctrl+q"));
    // The event loop runs meanwhile: a fake server in this process answers what the program still asks.
    if (!QTest::qWaitFor(
            [this] {
                return m_process.state() == QProcess::NotRunning;
            },
            int(std::chrono::milliseconds(exitWait).count())))
        return -1;
    // Takes in what arrived after the last signal; a leak report is written at the very end.
    m_errors += QString::fromLocal8Bit(m_process.readAllStandardError());
    // A "runtime error:" can be printed while the program carries on and exits with 0, so the code
    // alone is not enough. The search covers all the output gathered, so a report from an earlier
    // run fails this quit as well.
    for (const auto &marker : sanitizerMarkers) {
        if (m_errors.contains(marker))
            return -1;
    }
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

QString AppHarness::errors()
{
    // Between a quit and the next start there is no channel to read.
    if (m_process.isOpen())
        m_errors += QString::fromLocal8Bit(m_process.readAllStandardError());
    return m_errors;
}

// Blocks without running the event loop for up to ten seconds, so a fake server in this process
// does not answer meanwhile. A tool that fails or cannot be started gives whatever it printed,
// usually nothing, and the callers that search treat that as not found.
QString AppHarness::xdotool(const QStringList &arguments) const
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    tool.waitForFinished(10'000);
    return QString::fromLocal8Bit(tool.readAllStandardOutput());
}

} // namespace zavelo
