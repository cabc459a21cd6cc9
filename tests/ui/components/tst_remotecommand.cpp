/*
 * Checks that RemoteCommand items hold on to their actions but do not run them when keys arrive.
 * The page has one hook for each of five commands, and their actions all raise the same counter,
 * so a single number shows whether one of them ran. The test sends the window a set of keys in the
 * television theme, expects the counter to stay at zero, and then checks that the hooks still
 * carry callable actions.
 */
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/environment/ZaveloEnvironment.h"

#include <QJSValue>
#include <QKeyEvent>
#include <QTest>

namespace tst_remotecommand
{

using namespace zavelo::ui;
using namespace Qt::StringLiterals;

namespace
{

// A tv page with every hook, each counting the calls of its action, and a focused control of the page.
const QByteArray pageQml = R"(
import QtQuick
import Zavelo.Ui

Item {
    id: root
    property int calls: 0
    function back() { root.calls += 1 }

    RemoteCommand { objectName: "exit"; command: RemoteCommand.Exit; action: () => root.back() }
    RemoteCommand { objectName: "back"; command: RemoteCommand.Back; action: () => root.back() }
    RemoteCommand { objectName: "play"; command: RemoteCommand.Play; action: () => root.back() }
    RemoteCommand { objectName: "playAction"; command: RemoteCommand.PlayAction; action: () => root.back() }
    RemoteCommand { objectName: "command"; command: RemoteCommand.Command; action: () => root.back() }

    Activated {
        objectName: "control"
        width: 120; height: 60
        focus: true
        Accessible.name: "Control"
        contentItem: Rectangle { color: "#345" }
    }
}
)";

} // namespace

class RemoteCommandViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hooksKeepTheirActionsAndNeverCallThem()
    {
        ViewHarness view(QSize(200, 100));
        QQuickItem *root = view.load(pageQml);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        ZaveloEnvironment::of(root)->setTheme(ZaveloTheme::television());
        // Gives the keys a focused control to go to, as on a page in use.
        view.find(u"control"_s)->forceActiveFocus(Qt::TabFocusReason);
        for (const Qt::Key key : {Qt::Key_Escape,
                                  Qt::Key_Back,
                                  Qt::Key_MediaPlay,
                                  Qt::Key_MediaTogglePlayPause,
                                  Qt::Key_Menu,
                                  Qt::Key_Backspace}) {
            // Sent as events: QTest only types keys that have a character.
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
            // sendEvent delivers the event before it returns and does not take ownership, so
            // events on the stack will do.
            QCoreApplication::sendEvent(&view.window(), &press);
            QCoreApplication::sendEvent(&view.window(), &release);
        }
        // Lets an action that was put off until later run before the counter is read.
        QVERIFY(view.waitForFrame());
        QCOMPARE(root->property("calls").toInt(), 0);
        // A count of zero would also come from hooks that were absent or had lost their actions,
        // so each one is looked up and its action tested. The hook's name is printed on failure to
        // tell which one it was.
        for (const QString &name : {u"exit"_s, u"back"_s, u"play"_s, u"playAction"_s, u"command"_s}) {
            auto *hook = root->findChild<QObject *>(name);
            QVERIFY2(hook && hook->property("action").value<QJSValue>().isCallable(), qPrintable(name));
        }
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(RemoteCommandViewTest)

} // namespace tst_remotecommand

#include "tst_remotecommand.moc"
