// The anchors of the start-up benchmark: the least a Qt Quick program does to show a window, set up as the player
// sets itself up (the same graphics API and shared contexts), so that what the player adds shows beside it. Built
// twice: alone (zavelo-bench-bare-window), the window draws only its colour; with ZAVELO_MENU_BAR
// (zavelo-bench-menu-bar-window) it also has a menu bar of the program's three titles, drawn by Qt Quick Controls
// as the program's is: text and filled rectangles, whose shader programs software OpenGL compiles at a first
// start, and Controls' style loaded before the window shows. That is the least a desktop window with a menu bar
// costs. With ZAVELO_QML_FLOOR (zavelo-bench-qml-floor) it is that window as a Qt Quick program of the player's kind
// sets it up before showing anything of its own: the same menu bar, the Qt Quick modules the player's views import
// (Controls, Templates, Layouts), the player's two bundled font files registered from resources as the player
// registers them, and the scene graph's small atlas the player asks for. It holds none of the player's code and
// nothing Home shows, so the player's idle memory against it is what the player itself adds.

#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace
{

// One window for the menu-bar anchor and the floor, so that the floor differs from it only by what it imports.
#define MENU_BAR_WINDOW                                                                                                \
    "ApplicationWindow {\n"                                                                                            \
    "    visible: true; width: 1280; height: 800; color: \"#14161a\"\n"                                                \
    "    menuBar: MenuBar {\n"                                                                                         \
    "        Menu { title: \"File\" }\n"                                                                               \
    "        Menu { title: \"View\" }\n"                                                                               \
    "        Menu { title: \"Help\" }\n"                                                                               \
    "    }\n"                                                                                                          \
    "}\n"

#if defined(ZAVELO_QML_FLOOR)
constexpr QByteArrayView document(
    "import QtQuick\n"
    "import QtQuick.Controls.Basic\n"
    "import QtQuick.Controls.impl\n"
    "import QtQuick.Layouts\n"
    "import QtQuick.Templates as T\n" MENU_BAR_WINDOW);

/// The player's fonts, registered as it registers them: a family the machine has is left to the machine's files.
void registerFonts()
{
    const struct {
        const char *file;
        const char *family;
    } bundled[] = {{":/floor/Inter.var.ttf", "Inter"}, {":/floor/InterDisplay.var.ttf", "Inter Display"}};
    for (const auto &[file, family] : bundled) {
        if (!QFontDatabase::hasFamily(QLatin1String(family))
            && QFontDatabase::addApplicationFont(QLatin1String(file)) < 0)
            qFatal("The font %s does not load", file);
    }
    QFont font = QGuiApplication::font();
    font.setFamilies({QStringLiteral("Inter")});
    QGuiApplication::setFont(font);
}
#elif defined(ZAVELO_MENU_BAR)
constexpr QByteArrayView document(
    "import QtQuick\n"
    "import QtQuick.Controls.Basic\n" MENU_BAR_WINDOW);
#else
constexpr QByteArrayView document(
    "import QtQuick\n"
    "Window { visible: true; width: 1280; height: 800; color: \"#14161a\" }\n");
#endif

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication app(argc, argv);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
#ifdef ZAVELO_QML_FLOOR
    qputenv("QSG_ATLAS_WIDTH", "512");
    qputenv("QSG_ATLAS_HEIGHT", "512");
    registerFonts();
#endif
    QQmlApplicationEngine engine;
    engine.loadData(document.toByteArray());
    return engine.rootObjects().isEmpty() ? 1 : QGuiApplication::exec();
}
