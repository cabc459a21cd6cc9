// The program's one menu: a panel of the theme with legible section headings, kept off the window's edges, driven
// by the arrow keys, Return and Escape.

#include "tests/support/MenuCheck.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/environment/ZaveloEnvironment.h"
#include "ui/theme/ZaveloTheme.h"

#include <QTest>

namespace tst_menu
{

using namespace zavelo::ui;

namespace
{

// Like the tracks button: in the bottom trailing corner, opening upwards, so that it would run past the edge.
const QByteArray menuQml = R"(
import QtQuick
import Zavelo.Ui

Rectangle {
    id: root
    property var chosen: []
    color: ZaveloEnvironment.theme.canvas

    Activated {
        id: opener
        objectName: "opener"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        implicitWidth: opener.theme.minTouchTarget
        implicitHeight: opener.theme.minTouchTarget
        Accessible.name: "Tracks"
        onActivated: menu.open()
        contentItem: Item {}

        ZaveloMenu {
            id: menu
            objectName: "menu"
            theme: opener.theme
            y: -implicitHeight

            ZaveloMenuItem { text: "Audio"; heading: true }
            ZaveloMenuItem { text: "English"; checkable: true; checked: true; onTriggered: root.chosen = root.chosen.concat([text]) }
            ZaveloMenuItem { text: "German"; checkable: true; onTriggered: root.chosen = root.chosen.concat([text]) }
            ZaveloMenuItem { text: "Subtitles"; heading: true }
            ZaveloMenuItem { text: "<b>Off</b>"; checkable: true; onTriggered: root.chosen = root.chosen.concat([text]) }
        }
    }
}
)";

} // namespace

class MenuViewTest : public QObject
{
    Q_OBJECT

private:
    static QObject *menuOf(QQuickItem *root)
    {
        return root->findChild<QObject *>(QStringLiteral("menu"));
    }

    static int currentIndex(QObject *menu)
    {
        return menu->property("currentIndex").toInt();
    }

private Q_SLOTS:
    void aMenuIsAPanelOfItsHostsThemeInsideTheWindow_data()
    {
        QTest::addColumn<QString>("preset");
        QTest::newRow("phone") << QStringLiteral("phone");
        QTest::newRow("television") << QStringLiteral("television");
    }
    void aMenuIsAPanelOfItsHostsThemeInsideTheWindow()
    {
        QFETCH(QString, preset);
        const ZaveloTheme theme = preset == u"phone" ? ZaveloTheme::phone() : ZaveloTheme::tv();
        ViewHarness view(QSize(800, 600));
        QQuickItem *root = view.load(menuQml);
        QVERIFY(root);
        ZaveloEnvironment::of(root)->setTheme(theme);
        QObject *menu = menuOf(root);

        view.keyClick(Qt::Key_Tab);
        QVERIFY(view.find(QStringLiteral("opener"))->hasActiveFocus());
        view.keyClick(Qt::Key_Space);
        QTRY_VERIFY(menu->property("opened").toBool());
        QVERIFY(view.waitForFrame());
        const QStringList faults = menuFaults(menu, theme);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        view.screenshot(QStringLiteral("menu"), preset);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void theArrowsPassOverHeadingsReturnChoosesEscapeCloses()
    {
        ViewHarness view(QSize(640, 480));
        QQuickItem *root = view.load(menuQml);
        QVERIFY(root);
        QObject *menu = menuOf(root);
        QQuickItem *opener = view.find(QStringLiteral("opener"));

        view.keyClick(Qt::Key_Tab);
        view.keyClick(Qt::Key_Return);
        QTRY_VERIFY(menu->property("opened").toBool());
        view.keyClick(Qt::Key_Down);
        QCOMPARE(currentIndex(menu), 1);
        view.keyClick(Qt::Key_Down);
        QCOMPARE(currentIndex(menu), 2);
        view.keyClick(Qt::Key_Down);
        QCOMPARE(currentIndex(menu), 4);
        view.keyClick(Qt::Key_Up);
        QCOMPARE(currentIndex(menu), 2);
        view.keyClick(Qt::Key_Up);
        view.keyClick(Qt::Key_Up);
        QCOMPARE(currentIndex(menu), 1);
        view.keyClick(Qt::Key_Down);
        view.screenshot(QStringLiteral("menu"), QStringLiteral("keyboard-highlight"));
        view.keyClick(Qt::Key_Return);
        QCOMPARE(root->property("chosen").toStringList(), QStringList{QStringLiteral("German")});
        QTRY_VERIFY(!menu->property("visible").toBool());

        opener->forceActiveFocus(Qt::TabFocusReason);
        view.keyClick(Qt::Key_Space);
        QTRY_VERIFY(menu->property("opened").toBool());
        view.keyClick(Qt::Key_Down);
        view.keyClick(Qt::Key_Escape);
        QTRY_VERIFY(!menu->property("visible").toBool());
        QCOMPARE(root->property("chosen").toStringList(), QStringList{QStringLiteral("German")});
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(MenuViewTest)

} // namespace tst_menu

#include "tst_menu.moc"
