#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>
#include <chrono>

namespace zavelo
{

// Runs the real `zavelo` program as a person would meet it: in folders of its own (a fresh home and XDG folders),
// on the test's display and D-Bus session, driven with xdotool keys and clicks, its window title and keyboard focus
// read back, and the screen saved as <build>/screenshots/<test>-<step>.png. What the program remembers can be seeded
// before it starts: a saved server in its preferences file and a token in the session's keyring, written by the
// program's own stores.
//
//     AppHarness app;
//     app.seedServer(server.url(), "anna", "Fake Jellyfin");
//     app.seedToken(server.issueToken("anna"));
//     QVERIFY(app.start());
//     QVERIFY(app.waitForTitle("Home"));
//     QCOMPARE(app.quit(), AppHarness::cleanExit);
class AppHarness
{
public:
    static constexpr int cleanExit = 0;

    /// The program of this build.
    AppHarness();
    /// Another copy of the program: the one an installation laid out. A copy built with the sanitizers runs with
    /// the preloaded libraries that keep their reports true, as this build's program does; one built without them
    /// runs as it is (their runtime preloaded into it deadlocked it in glibc's message catalogue lock).
    AppHarness(const QString &program, bool sanitized);
    ~AppHarness();

    void seedServer(const QUrl &url, const QString &userName, const QString &serverName);
    /// Stores the token and a device identifier in the keyring, as a signed-in earlier run left them.
    bool seedToken(const QString &token);
    /// The window's frame as an earlier run left it.
    void seedWindowFrame(const QRect &frame);
    /// Removes what an earlier scenario left in the keyring, which outlives the program's folders.
    bool clearToken();
    /// The token the keyring holds now; none when it holds none or could not be read.
    std::optional<QString> storedToken() const;

    /// Starts this program instead of Zavelo, in the same folders and environment: a benchmark's anchor.
    void setProgram(const QString &path);
    /// Starts the program and waits for its window; false when it did not show one. After `quit` it starts the
    /// program again with the folders and keyring the last run left.
    bool start();
    QString windowTitle() const;
    /// The class of the window's X11 WM_CLASS, which a launcher entry's StartupWMClass names; empty when unread.
    QString windowClass() const;
    /// The sides of the square pictures the window's X11 icon property offers, smallest first; empty when unread.
    QList<int> windowIconSides() const;
    bool waitForTitle(const QString &title, std::chrono::milliseconds timeout = std::chrono::seconds(30)) const;
    /// An X key name as xdotool takes it: "Tab", "Return", "ctrl+q".
    void key(const QString &name) const;
    void type(const QString &text) const;
    /// Waits until a text field holds the program's keyboard focus, as the preloaded focus report last named it; false
    /// when none did. A step hands its field the focus a while after it came in, and keys typed before reach no field.
    bool waitForFieldFocus(std::chrono::milliseconds timeout = std::chrono::seconds(30)) const;
    /// Types into the field a step focuses once it has come in, after waiting for that focus; false when no field
    /// took it.
    bool typeIntoArrivingField(const QString &text) const;
    /// Presses the key until the window shows the difference, as a person presses again when nothing moved; false
    /// when nothing changed after a few presses. For the first key of a screen that may not take keys yet.
    bool keyUntilSeen(const QString &name) const;
    /// Presses the key once, waits for the window to show the difference and then to come to rest; false when
    /// nothing changed or it kept moving. A busy machine may show the old screen still for a while after the key.
    bool keyAndSettle(const QString &name, std::chrono::milliseconds timeout = std::chrono::seconds(30)) const;
    /// Clicks at a point of the window, in window coordinates.
    void click(int x, int y) const;
    /// Clicks at a point of another window of the program, the one with this title (a picture-in-picture window);
    /// false when the program shows no such window.
    bool clickInWindow(const QString &title, int x, int y) const;
    /// Clicks until the window takes the title, as a person clicks again when a screen still settling missed it;
    /// false when it never did.
    bool clickUntilTitled(int x, int y, const QString &title) const;
    /// Gives the window this size, as a person drags its corner.
    void resize(int width, int height) const;
    /// Puts the window's top left corner there, as a person drags it by its title.
    void move(int x, int y) const;
    /// The window's place on the screen and its size.
    QRect windowGeometry() const;
    /// Saves the whole screen; the path, or empty when it could not be saved.
    QString screenshot(const QString &test, const QString &step) const;
    /// What the window shows now; null when it has no window.
    QImage windowFrame() const;
    /// Whether the window shows more than a plain backdrop: pictures and text give a frame many colours.
    bool showsContent() const;
    /// Waits until the window shows content and has stopped moving: a screen that still animates (the splash
    /// handing over, a step sliding in) does not take keys yet.
    bool waitForStill(std::chrono::milliseconds timeout = std::chrono::seconds(30)) const;
    /// Waits until the screen the splash hands over to is at rest, for the first keys of a scenario. A busy machine
    /// may hold the splash still in the middle of its entrance long enough to look at rest; it has handed over once
    /// the window rests again a while later.
    bool waitForFirstScreen() const;

    /// The folder the program keeps its data in (XDG_DATA_HOME), where its downloads land.
    QString dataFolder() const;

    /// The program's process identifier; 0 when it does not run.
    qint64 processId() const;
    /// The program's resident memory in kilobytes; 0 when it does not run.
    qint64 residentKilobytes() const;
    /// Whether a library whose file name starts so is mapped into the program.
    bool hasLoaded(const QString &library) const;

    /// Asks the program to quit through its Quit command and waits for it; the exit code, or -1 when it crashed,
    /// did not end, or left a sanitizer report.
    int quit();
    /// What the program wrote to its error output so far.
    QString errors();

private:
    QString xdotool(const QStringList &arguments) const;
    QString configPath() const;

    QTemporaryDir m_folder;
    QProcess m_process;
    QString m_window;
    QString m_errors;
    /// Where this run's error output starts in `m_errors`, which keeps the earlier runs' too.
    qsizetype m_runErrors = 0;
};

} // namespace zavelo
