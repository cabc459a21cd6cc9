// The anchors of the start-up benchmark: the least a Qt Quick program does to show a window, set up as the player
// sets itself up (the same graphics API and shared contexts), so that what the player adds shows beside it. Built
// twice: alone (zavelo-bench-bare-window), the window draws only its colour; with ZAVELO_MENU_BAR
// (zavelo-bench-menu-bar-window) it also has a menu bar of the program's three titles, drawn by Qt Quick Controls
// as the program's is: text and filled rectangles, whose shader programs software OpenGL compiles at a first
// start, and Controls' style loaded before the window shows. That is the least a desktop window with a menu bar
// costs.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace
{

#ifdef ZAVELO_MENU_BAR
constexpr QByteArrayView document(
    "import QtQuick\n"
    "import QtQuick.Controls.Basic\n"
    "ApplicationWindow {\n"
    "    visible: true; width: 1280; height: 800; color: \"#14161a\"\n"
    "    menuBar: MenuBar {\n"
    "        Menu { title: \"File\" }\n"
    "        Menu { title: \"View\" }\n"
    "        Menu { title: \"Help\" }\n"
    "    }\n"
    "}\n");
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
    QQmlApplicationEngine engine;
    engine.loadData(document.toByteArray());
    return engine.rootObjects().isEmpty() ? 1 : QGuiApplication::exec();
}
