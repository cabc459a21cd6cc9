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

// A symbol button whose tooltip would lie over the top of its menu, and a long menu of entries of several heights
// (headings, a separator).
const QByteArray longMenuQml = R"qml(
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui

Rectangle {
    color: ZaveloEnvironment.theme.canvas

    ZaveloSymbolButton {
        id: opener
        objectName: "opener"
        x: 40
        y: 40
        title: "Audio and Subtitles"
        symbol: "ellipsis.circle"
        onActivated: menu.open()

        ZaveloMenu {
            id: menu
            objectName: "menu"
            theme: opener.theme
            y: opener.height

            ZaveloMenuItem { text: "Audio"; heading: true }
            Repeater {
                model: ["English", "English (Commentary)", "German", "Spanish", "Italian", "Japanese", "Korean",
                        "Portuguese", "Polish", "Dutch"]
                ZaveloMenuItem { required property string modelData; text: modelData; checkable: true }
            }
            MenuSeparator {}
            ZaveloMenuItem { text: "Subtitles"; heading: true }
            Repeater {
                model: ["Off", "English", "English (SDH)", "German", "Spanish", "French", "French (Forced)"]
                ZaveloMenuItem { required property string modelData; text: modelData; checkable: true }
            }
        }
    }
}
)qml";

} // namespace

// Drives the two pages above with simulated keys and mouse, and reads the menu's state back by
// property name. Each test makes its own ViewHarness and loads its page afresh, so no focus,
// choice or open menu carries over to the next one.
class MenuViewTest : public QObject
{
    Q_OBJECT

private:
    // A Menu is a popup and not a QQuickItem, so it is handed out as a plain QObject whose
    // properties are read by name. Both pages name theirs "menu", and the page has to be loaded
    // first.
    static QObject *menuOf(QQuickItem *root)
    {
        return root->findChild<QObject *>(QStringLiteral("menu"));
    }

    // Headings count as entries: in the short menu Audio is 0, English 1, German 2, Subtitles 3
    // and the Off entry 4. A property that cannot be read would come back as 0, which is a heading
    // and so not a value the test expects.
    static int currentIndex(QObject *menu)
    {
        return menu->property("currentIndex").toInt();
    }

private Q_SLOTS:
    void aMenuIsAPanelOfItsHostsThemeInsideTheWindow_data()
    {
        QTest::addColumn<QString>("preset");
        QTest::newRow("desktop") << QStringLiteral("desktop");
        QTest::newRow("television") << QStringLiteral("television");
    }
    void aMenuIsAPanelOfItsHostsThemeInsideTheWindow()
    {
        QFETCH(QString, preset);
        const ZaveloTheme theme = preset == u"desktop" ? ZaveloTheme::desktop() : ZaveloTheme::television();
        ViewHarness view(QSize(800, 600));
        QQuickItem *root = view.load(menuQml);
        QVERIFY(root);
        // The theme is set after the load, so it has to reach the menu through its binding to
        // opener.theme.
        ZaveloEnvironment::of(root)->setTheme(theme);
        QObject *menu = menuOf(root);

        view.keyClick(Qt::Key_Tab);
        QVERIFY(view.find(QStringLiteral("opener"))->hasActiveFocus());
        view.keyClick(Qt::Key_Space);
        // "opened" turns true only when the enter transition is over, so what is examined and
        // captured next is the menu at rest.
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
        // From German at 2, Down passes over the Subtitles heading at 3 and lands on 4. Up then
        // has to pass over it the other way, back to 2.
        view.keyClick(Qt::Key_Down);
        QCOMPARE(currentIndex(menu), 4);
        view.keyClick(Qt::Key_Up);
        QCOMPARE(currentIndex(menu), 2);
        // The first Up goes from 2 to 1. The second finds only the Audio heading at 0 above it,
        // and the highlight must stay on 1.
        view.keyClick(Qt::Key_Up);
        view.keyClick(Qt::Key_Up);
        QCOMPARE(currentIndex(menu), 1);
        // Back to German at 2. English is the checked entry, so Return is seen to follow the
        // highlight and not the check mark.
        view.keyClick(Qt::Key_Down);
        view.screenshot(QStringLiteral("menu"), QStringLiteral("keyboard-highlight"));
        view.keyClick(Qt::Key_Return);
        QCOMPARE(root->property("chosen").toStringList(), QStringList{QStringLiteral("German")});
        // "visible" is awaited, not "opened": "opened" already drops when the exit transition
        // starts, while "visible" lasts until it has ended.
        QTRY_VERIFY(!menu->property("visible").toBool());

        // The focus is put back by hand, so the second opening does not depend on where closing
        // the menu left it.
        opener->forceActiveFocus(Qt::TabFocusReason);
        view.keyClick(Qt::Key_Space);
        QTRY_VERIFY(menu->property("opened").toBool());
        // An entry is highlighted before Escape, so the unchanged list of choices shows that
        // closing does not trigger it.
        view.keyClick(Qt::Key_Down);
        view.keyClick(Qt::Key_Escape);
        QTRY_VERIFY(!menu->property("visible").toBool());
        QCOMPARE(root->property("chosen").toStringList(), QStringList{QStringLiteral("German")});
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void theTooltipHidesWhileTheMenuIsOpen()
    {
        ViewHarness view(QSize(480, 900));
        QQuickItem *root = view.load(longMenuQml);
        QVERIFY(root);
        QQuickItem *opener = view.find(QStringLiteral("opener"));
        QObject *tip = opener->findChild<QObject *>(QStringLiteral("symbolToolTip"));
        QVERIFY(tip);
        // Mouse events take whole pixels in window coordinates, so the opener's local centre is
        // mapped to the scene and rounded.
        const QPoint centre = opener->mapToScene(opener->boundingRect().center()).toPoint();
        // Two moves to different points make sure that the pointer really moves over the opener,
        // wherever it was before. The tooltip must be seen first, or its absence under the open
        // menu would prove nothing.
        QTest::mouseMove(&view.window(), centre - QPoint(1, 1));
        QTest::mouseMove(&view.window(), centre);
        QTRY_VERIFY(tip->property("visible").toBool());

        QTest::mouseClick(&view.window(), Qt::LeftButton, Qt::NoModifier, centre);
        QObject *menu = menuOf(root);
        QTRY_VERIFY(menu->property("opened").toBool());
        QTRY_VERIFY(!tip->property("visible").toBool());
        // The pointer still over the control does not bring the tooltip back over the menu.
        QTest::mouseMove(&view.window(), centre + QPoint(1, 1));
        // The frame gives the move time to take effect. A retrying check would pass at its first
        // look and miss a tooltip that comes a little later.
        QVERIFY(view.waitForFrame());
        QVERIFY(!tip->property("visible").toBool());
        view.screenshot(QStringLiteral("menu"), QStringLiteral("open-from-pointer"));

        // Closed, the control's tooltip is free again.
        view.keyClick(Qt::Key_Escape);
        QTRY_VERIFY(!menu->property("visible").toBool());
        QTest::mouseMove(&view.window(), centre);
        QTRY_VERIFY(tip->property("visible").toBool());
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void aMenuIsAsTallAsItsEntriesOrScrolls_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<bool>("scrolls");
        // Both rows load the same page, and only the window decides. It declares 20 entries:
        // Audio, ten languages, a separator, Subtitles and seven more.
        QTest::newRow("room for every entry") << QSize(480, 1060) << false;
        QTest::newRow("window lower than the menu") << QSize(480, 320) << true;
    }
    void aMenuIsAsTallAsItsEntriesOrScrolls()
    {
        QFETCH(QSize, window);
        QFETCH(bool, scrolls);
        ViewHarness view(window);
        QQuickItem *root = view.load(longMenuQml);
        QVERIFY(root);
        QObject *menu = menuOf(root);
        view.click(view.find(QStringLiteral("opener")));
        QTRY_VERIFY(menu->property("opened").toBool());
        QVERIFY(view.waitForFrame());

        auto *list = qvariant_cast<QQuickItem *>(menu->property("contentItem"));
        QVERIFY(list);
        double entries = 0;
        QQuickItem *last = nullptr;
        for (int i = 0; i < menu->property("count").toInt(); ++i) {
            QQuickItem *entry = nullptr;
            // The menu has no C++ class here, so itemAt is called by name. A call that fails
            // leaves entry null, and the check below stops the test before its height is read.
            QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem *, entry), Q_ARG(int, i));
            QVERIFY(entry);
            entries += entry->height();
            last = entry;
        }
        // The final entry of the second Repeater must come last, which shows that repeated entries
        // keep their declared place after the others.
        QCOMPARE(last->property("text").toString(), QStringLiteral("French (Forced)"));
        QCOMPARE(list->property("interactive").toBool(), scrolls);
        if (!scrolls) {
            // The sum allows no spacing between entries and no cut-off one: three entries of 40
            // would need a list exactly 120 high.
            QCOMPARE(list->height(), entries);
            // The last entry shows whole inside the menu.
            const QRectF shown = list->mapRectToScene(list->boundingRect());
            QVERIFY(shown.contains(last->mapRectToScene(last->boundingRect())));
        } else {
            // The list must be lower than its entries, or there would be nothing to scroll, and
            // its lower edge must stay in the window, or the end of the list could not be seen.
            QVERIFY(list->height() < entries);
            QVERIFY(list->mapRectToScene(list->boundingRect()).bottom() <= window.height());
        }
        view.screenshot(QStringLiteral("menu"), scrolls ? QStringLiteral("long-scrolling") : QStringLiteral("long"));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(MenuViewTest)

} // namespace tst_menu

#include "tst_menu.moc"
