#include "app/entry/AppEntry.h"
#include "app/entry/StartupMemoryRelease.h"
#include "app/entry/WindowFrameKeeper.h"
#include "platform/stores/SecretServiceStore.h"
#include "playback/MpvPlayer.h"
#include "ui/mark/ZaveAppIcon.h"
#include "ui/resources/ZaveloFonts.h"

#include <QGuiApplication>
#include <QHostInfo>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace
{

using namespace zavelo;

/// The window's size the first time, or when the size it was left with cannot be read.
constexpr QSize defaultWindowSize(1280, 800);

/// The icon the window's frame and the task bar show, drawn as the installed icon theme's picture is, at the sizes
/// they ask for. A task switcher's larger picture comes from the icon theme, which the window's class leads it to:
/// larger pictures here would stay in memory for the whole run, and on X11 in the window's property too.
QIcon windowIcon()
{
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64})
        icon.addPixmap(QPixmap::fromImage(ui::zaveAppIconImage(side)));
    return icon;
}

/// The window comes up once the keyring has answered: the application model is built on the stored credentials.
Task<> start(std::unique_ptr<AppEntry> &entry, std::unique_ptr<WindowFrameKeeper> &frame, QQmlApplicationEngine &engine)
{
    const QUrl document(QStringLiteral("qrc:/qt/qml/Zavelo/App/AppWindow.qml"));
    // The window's documents and the modules they import load on the engine's own thread while the keyring answers;
    // the engine keeps what it loaded for the window made below.
    const QQmlComponent loading(&engine, document, QQmlComponent::Asynchronous);
    auto loadingCredentials =
        LoadedCredentials::load(std::make_shared<CredentialStore>(std::make_shared<SecretServiceStore>()));
    // The window's fonts and icon are made on this thread while the documents load on theirs, rather than before
    // the loading starts; both are in place before the window is made.
    ui::installZaveloFonts();
    QGuiApplication::setWindowIcon(windowIcon());
    auto credentials = co_await loadingCredentials;
    AppModelSetup setup;
    setup.deviceName = QHostInfo::localHostName();
    // One preference file for the application model and the window's frame: two would overwrite each other.
    setup.defaults = std::make_shared<PreferenceFile>(PreferenceFile::standardPath());
    frame = std::make_unique<WindowFrameKeeper>(setup.defaults, defaultWindowSize);
    entry = std::make_unique<AppEntry>(std::move(credentials), std::move(setup), [] {
        QCoreApplication::quit();
    });
    engine.setInitialProperties(entry->windowProperties());
    engine.load(document);
    const auto roots = engine.rootObjects();
    auto *window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
    if (!window) {
        QCoreApplication::exit(1);
        co_return;
    }
    frame->show(window);
    new StartupMemoryRelease(entry->root(), *window, window);
    QObject::connect(&entry->model().nowPlaying(), &NowPlayingPublisher::raiseRequested, window, [window] {
        window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
        window->raise();
        window->requestActivate();
    });
    entry->contentAppeared();
}

} // namespace

int main(int argc, char **argv)
{
    // The in-app browser's engine shares the window's OpenGL contexts. Set here rather than by initialising the
    // engine, which would load its libraries at every start.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("zavelo"));
    QGuiApplication::setOrganizationDomain(QStringLiteral("brellum.dev"));
    // Wayland names the window by the launcher entry's file, which the dock and the media controls match it with.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZAVELO_APP_ID));
    // mpv refuses any other numeric locale; set before any thread starts.
    MpvPlayer::setUpProcess();
    // The player renders through libmpv's OpenGL API: the scene graph must use OpenGL before the first window.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    // The scene graph sizes the atlas it packs small pictures into after the window: 2048 x 1024 for a window of
    // 1280 x 800, 8 MB that software OpenGL keeps in memory while the symbols and avatars fill little of it. Its
    // smallest atlas holds them; a picture that does not fit gets a texture of its own.
    if (!qEnvironmentVariableIsSet("QSG_ATLAS_WIDTH") && !qEnvironmentVariableIsSet("QSG_ATLAS_HEIGHT")) {
        qputenv("QSG_ATLAS_WIDTH", "512");
        qputenv("QSG_ATLAS_HEIGHT", "512");
    }

    std::unique_ptr<AppEntry> entry;
    std::unique_ptr<WindowFrameKeeper> frame;
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // Closing the one window quits.
    QGuiApplication::setQuitOnLastWindowClosed(true);
    std::ignore = start(entry, frame, engine);
    // The engine, declared after the entry, goes first: the views never outlive the models they read.
    return QGuiApplication::exec();
}
