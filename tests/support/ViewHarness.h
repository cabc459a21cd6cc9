#pragma once

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <memory>

namespace zavelo::ui
{
class Announcer;
}

// Loads QML of our modules into a real window for view tests: find items by objectName, drive them with keys
// and clicks, wait for frames, and save the window as <build>/screenshots/<test>-<state>.png for people to look
// at (never compared by pixels). QML warnings are collected: a binding loop or a failed binding is a fault.
//
//     ViewHarness view(QSize(800, 600));
//     QQuickItem *root = view.load("import QtQuick\nimport Zavelo.Ui\nItem { ... }");
//     view.keyClick(Qt::Key_Tab);
//     view.screenshot("environment", "tab-focused");
//     QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));

class ViewHarness
{
public:
    /// A shown window of `size` with a QML engine that resolves our modules, and the bundled fonts installed.
    explicit ViewHarness(QSize size);
    ~ViewHarness();

    QQmlEngine &engine();
    QQuickWindow &window();

    /// Creates `qml` with the initial properties and puts it into the window, filling it; null (with the
    /// errors among the warnings) when it does not load.
    QQuickItem *load(const QByteArray &qml, const QVariantMap &properties = {});
    /// The same for a file.
    QQuickItem *load(const QUrl &url, const QVariantMap &properties = {});
    /// Puts an item made by the test into the window, filling it.
    void show(QQuickItem *item);
    /// Gives the window what the application's window has for assistive technology: the announcer in the
    /// environment of everything in it, and its alert message, which this answers (null when it did not load).
    QQuickItem *addAnnouncer(zavelo::ui::Announcer *announcer);

    /// The first item below the window's content with this objectName.
    QQuickItem *find(const QString &objectName) const;
    /// The first shown one, depth first (see ItemsNamed.h), or null.
    QQuickItem *findShown(const QString &objectName) const;

    void keyClick(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void click(QQuickItem *item);
    void press(QQuickItem *item, QPointF at);
    void release(QQuickItem *item, QPointF at);

    /// Waits until the window has drawn a new frame.
    bool waitForFrame();
    /// Draws a frame and saves it as <build>/screenshots/<test>-<state>.png; answers the path, or an empty
    /// string when the window could not be grabbed.
    QString screenshot(const QString &test, const QString &state);

    /// QML warnings and errors since the harness was made.
    QStringList warnings() const;

private:
    QQuickItem *place(QObject *object);

    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};
