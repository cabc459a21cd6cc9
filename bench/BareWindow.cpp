// The anchor of the start-up benchmark: the least a Qt Quick program does to show a window, set up as the player
// sets itself up (the same graphics API and shared contexts), so that what the player adds shows beside it.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication app(argc, argv);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QQmlApplicationEngine engine;
    engine.loadData(
        QByteArrayLiteral("import QtQuick\n"
                          "Window { visible: true; width: 1280; height: 800; color: \"#14161a\" }\n"));
    return engine.rootObjects().isEmpty() ? 1 : QGuiApplication::exec();
}
