/*
 * Checks attached and helper behaviours in small QML scenes: page titles, scroll edges,
 * placeholders, context menus and pull to refresh. Each test loads a scene of its own, drives it
 * through properties or real input events, and reads the outcome from C++ objects or from counters
 * on the root item. Functions ending in _data fill the rows for the test of the same name, which
 * then runs once per row. Results that arrive through animations or deferred deletion are awaited
 * with the QTRY macros, the others are compared at once.
 */
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/behaviours/ScreenTitle.h"
#include "ui/behaviours/ScrollEdge.h"
#include "ui/theme/ZaveloTheme.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

namespace tst_behaviours
{

using namespace zavelo::ui;

class BehavioursViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pagesDeclareTheirTitle()
    {
        ViewHarness view(QSize(200, 100));
        // The title holds markup and an ampersand to show that the text comes back exactly as it
        // was written, neither stripped nor escaped.
        QQuickItem *page = view.load(QByteArray(R"(
import QtQuick
import Zavelo.Ui
Item {
    property string name: "<b>Films</b> & more"
    ScreenTitle.title: name
    ScreenTitle.style: ZaveloTitleStyle.InlineTitle
    Item { objectName: "untitled" }
}
)"));
        QVERIFY(page);
        ScreenTitle *title = ScreenTitle::of(page);
        QVERIFY(title);
        QCOMPARE(title->title(), QStringLiteral("<b>Films</b> & more"));
        QCOMPARE(title->style(), ZaveloTitleStyle::InlineTitle);
        // The spy is attached after loading, so it counts only the change that follows and not the
        // first binding of the title.
        QSignalSpy changed(title, &ScreenTitle::titleChanged);
        page->setProperty("name", QStringLiteral("Shows"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(title->title(), QStringLiteral("Shows"));
        // A child of a titled page gets null: of() does not hand back the title of an ancestor.
        QVERIFY(!ScreenTitle::of(view.find(QStringLiteral("untitled"))));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // The rows fix the threshold at half a point past the resting position. With a top margin of
    // 52 the list rests at -52, so -52 + 52 = 0 is clear, while -51 + 52 = 1 counts as under.
    void aScrollEdgeTellsItsPageOnceContentIsPastTheTop_data()
    {
        QTest::addColumn<double>("offset");
        QTest::addColumn<double>("topMargin");
        QTest::addColumn<bool>("under");
        QTest::newRow("at rest") << 0.0 << 0.0 << false;
        QTest::newRow("half a point") << 0.5 << 0.0 << false;
        QTest::newRow("a little more") << 0.51 << 0.0 << true;
        QTest::newRow("at rest under a top margin") << -52.0 << 52.0 << false;
        QTest::newRow("moved up under a top margin") << -51.0 << 52.0 << true;
    }
    void aScrollEdgeTellsItsPageOnceContentIsPastTheTop()
    {
        QFETCH(double, offset);
        QFETCH(double, topMargin);
        QFETCH(bool, under);
        // The origin is 0 here, so only the offset and the top margin decide.
        QCOMPARE(ScrollEdge::scrolledUnder(offset, 0, topMargin), under);
        // A list's origin moves with its header; the edge measures from there.
        QCOMPARE(ScrollEdge::scrolledUnder(offset - 30, -30, topMargin), under);
    }

    // The page's state is the union of its scroll views' reports, and the signal fires only when
    // that union changes. The steps below depend on each other, as each starts from the positions
    // the one before left behind.
    void aPageIsUnderWhileAnyOfItsScrollViewsIs()
    {
        // Two scroll views of one page, one made by a loader deep inside it, and a view of another page.
        ViewHarness view(QSize(300, 200));
        QQuickItem *page = view.load(QByteArray(R"(
import QtQuick
import Zavelo.Ui
Item {
    ScreenTitle.title: "Films"
    Flickable {
        id: first
        objectName: "first"
        width: 150; height: 200
        contentHeight: 1000
        ScrollEdge { flickable: first }
    }
    Item {
        x: 150
        Loader {
            objectName: "loader"
            sourceComponent: ListView {
                id: second
                objectName: "second"
                width: 150; height: 200
                model: 40
                delegate: Rectangle { required property int index; width: 150; height: 40 }
                ScrollEdge { flickable: second }
            }
        }
    }
    Item {
        objectName: "otherPage"
        ScreenTitle.title: "Shows"
        Flickable {
            id: other
            objectName: "other"
            contentHeight: 1000
            ScrollEdge { flickable: other }
        }
    }
}
)"));
        // Prints the QML warnings if loading fails, since a null page says nothing about the
        // cause.
        QVERIFY2(page, qPrintable(view.warnings().join(u'\n')));
        ScreenTitle *title = ScreenTitle::of(page);
        auto *first = view.find(QStringLiteral("first"));
        auto *second = view.find(QStringLiteral("second"));
        auto *other = view.find(QStringLiteral("other"));
        QVERIFY(title && first && second && other);
        // Counts changes of the outer page only, so the scrolling of the other page below must
        // leave it at zero.
        QSignalSpy changed(title, &ScreenTitle::scrolledUnderChanged);
        QVERIFY(!title->scrolledUnder());

        // Another page's view tells its own page only.
        other->setProperty("contentY", 100);
        // The inner page is nested inside the outer one, so this shows that a report stops at the
        // nearest titled ancestor.
        QVERIFY(ScreenTitle::of(view.find(QStringLiteral("otherPage")))->scrolledUnder());
        QVERIFY(!title->scrolledUnder());

        first->setProperty("contentY", 100);
        QVERIFY(title->scrolledUnder());
        // The second view goes under before the first comes back, so at no moment are both clear
        // and the page must stay under throughout.
        second->setProperty("contentY", 100);
        first->setProperty("contentY", 0);
        QVERIFY(title->scrolledUnder());
        // The last view to come back leaves the page clear.
        second->setProperty("contentY", 0);
        QVERIFY(!title->scrolledUnder());
        // One change when the first view went under and one when the second came back; the overlap
        // between them added none.
        QCOMPARE(changed.count(), 2);

        // A view that goes while under takes its report with it.
        second->setProperty("contentY", 100);
        QVERIFY(title->scrolledUnder());
        // Turning the loader off destroys its list while that list is still scrolled by 100. The
        // list is deleted later from the event loop, which is why the next check waits.
        view.find(QStringLiteral("loader"))->setProperty("active", false);
        QTRY_VERIFY(!title->scrolledUnder());
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // While loading, the content is made transparent rather than removed, so it still takes up its
    // room and the label after it does not move when loading ends.
    void placeholderKeepsTheLayout()
    {
        ViewHarness view(QSize(400, 140));
        QQuickItem *root = view.load(QByteArray(R"(
import QtQuick
import Zavelo.Ui
Rectangle {
    property alias loading: placeholder.active
    color: ZaveloEnvironment.theme.canvas
    Row {
        x: 24; y: 24
        spacing: 12
        Placeholder {
            id: placeholder
            objectName: "placeholder"
            active: true
            contentItem: ZaveloSurface {
                objectName: "content"
                contentItem: ZaveloLabel { objectName: "contentLabel"; text: "Loaded title"; width: 160 }
            }
        }
        ZaveloLabel { objectName: "after"; text: "After" }
    }
}
)"));
        QVERIFY(root);
        // Accessibility is switched on by hand because no assistive technology is running in a
        // test. It is switched off again at the end so that later tests start without it.
        QAccessible::setActive(true);
        QQuickItem *content = view.find(QStringLiteral("content"));
        QQuickItem *block = view.find(QStringLiteral("placeholderBlock"));
        QQuickItem *after = view.find(QStringLiteral("after"));
        // Taken while the placeholder is active, to be compared with the position after loading.
        const double afterX = after->x();
        QCOMPARE(content->opacity(), 0.0);
        QVERIFY(block->isVisible());
        QCOMPARE(block->size(), content->size());
        QCOMPARE(block->property("radius").toDouble(), ZaveloTheme::desktop().artworkRadius);
        QCOMPARE(block->property("color").value<QColor>(), ZaveloTheme::desktop().placeholder);
        QAccessibleInterface *label = QAccessible::queryAccessibleInterface(view.find(QStringLiteral("contentLabel")));
        QVERIFY(label);
        // Transparent content could still be read aloud, so the label must also report itself
        // invisible to assistive technology until it is loaded.
        QVERIFY(label->state().invisible);
        view.screenshot(QStringLiteral("placeholder"), QStringLiteral("active"));

        root->setProperty("loading", false);
        QCOMPARE(content->opacity(), 1.0);
        QVERIFY(!block->isVisible());
        // An unchanged x proves that the block and the real content take the same width in the
        // row.
        QCOMPARE(after->x(), afterX);
        QVERIFY(!label->state().invisible);
        view.screenshot(QStringLiteral("placeholder"), QStringLiteral("loaded"));
        QAccessible::setActive(false);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void contextMenuOpensFromPointerAndKeyboard_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("menu key") << QStringLiteral("menu");
        QTest::newRow("shift F10") << QStringLiteral("shift-f10");
        QTest::newRow("right click") << QStringLiteral("right");
    }

    // Opens the same menu in three ways and checks that opening it does not also activate the
    // card. The keyboard ways then go on to pick the menu's item.
    void contextMenuOpensFromPointerAndKeyboard()
    {
        QFETCH(QString, way);
        ViewHarness view(QSize(400, 300));
        QQuickItem *root = view.load(QByteArray(R"(
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui
Rectangle {
    id: root
    property int runs: 0
    property int marked: 0
    color: ZaveloEnvironment.theme.canvas
    Activated {
        objectName: "card"
        x: 24; y: 24
        Accessible.name: "Card"
        onActivated: root.runs += 1
        contentItem: ZaveloSurface { contentItem: ZaveloLabel { text: "Card"; width: 160 } }
        ItemContextMenu {
            MenuItem { objectName: "markItem"; text: "Mark as Watched"; onTriggered: root.marked += 1 }
        }
    }
}
)"));
        QVERIFY(root);
        QQuickItem *card = view.find(QStringLiteral("card"));
        // The menu is a QObject rather than an item in the scene's visual tree, so it is searched
        // for among the card's object children.
        QObject *menu = card->findChild<QObject *>(QStringLiteral("contextMenu"));
        QVERIFY(menu);
        if (way == u"right") {
            // The point lies 20 across and 10 down inside the card and is mapped to the scene, so
            // the click still lands if the card is moved.
            QTest::mouseClick(&view.window(),
                              Qt::RightButton,
                              Qt::NoModifier,
                              card->mapToScene(QPointF(20, 10)).toPoint());
        } else {
            // Not while the item lacks focus.
            view.keyClick(Qt::Key_Menu);
            QVERIFY(!menu->property("visible").toBool());
            // The card is the scene's only focus stop outside the menu, so one Tab reaches it.
            view.keyClick(Qt::Key_Tab);
            QVERIFY(card->hasActiveFocus());
            if (way == u"menu")
                view.keyClick(Qt::Key_Menu);
            else
                view.keyClick(Qt::Key_F10, Qt::ShiftModifier);
        }
        // A popup's opened property turns true only once it has finished opening, so this waits
        // until the menu can take keys.
        QTRY_VERIFY(menu->property("opened").toBool());
        view.screenshot(QStringLiteral("contextmenu"), way);
        QCOMPARE(root->property("runs").toInt(), 0);
        // Down highlights the first item and Return triggers it. The pointer row stops at the open
        // menu.
        if (way != u"right") {
            view.keyClick(Qt::Key_Down);
            view.keyClick(Qt::Key_Return);
            QCOMPARE(root->property("marked").toInt(), 1);
        }
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // A pull of 200 must ask for one refresh and a pull of 30 for none, so the trigger distance
    // lies somewhere between them.
    void pullingPastTheTopRefreshes_data()
    {
        QTest::addColumn<int>("pull");
        QTest::addColumn<int>("refreshes");
        QTest::newRow("long pull") << 200 << 1;
        QTest::newRow("short pull") << 30 << 0;
    }

    // Drags the list down from its top with the mouse and counts the refresh requests. Afterwards
    // it sets the refreshing state itself, so the activity indicator is checked in both rows,
    // whether or not the pull asked for a refresh.
    void pullingPastTheTopRefreshes()
    {
        QFETCH(int, pull);
        QFETCH(int, refreshes);
        ViewHarness view(QSize(300, 400));
        QQuickItem *root = view.load(QByteArray(R"(
import QtQuick
import Zavelo.Ui
Rectangle {
    id: root
    property int refreshes: 0
    property alias refreshing: refresh.refreshing
    color: ZaveloEnvironment.theme.canvas
    ListView {
        id: list
        anchors.fill: parent
        model: 30
        delegate: ZaveloLabel {
            required property int index
            height: 32
            text: "Row " + index
        }
    }
    RefreshAction { id: refresh; flickable: list; onRefresh: root.refreshes += 1 }
}
)"));
        QVERIFY(root);
        QPoint at(150, 100);
        QTest::mousePress(&view.window(), Qt::LeftButton, Qt::NoModifier, at);
        // Moves in steps of 10 so that the list sees a drag and not a jump. From y = 100, a pull
        // of 200 takes 20 moves and ends at 300, inside the 400 high window; a pull of 30 takes 3
        // and ends at 130.
        for (int moved = 0; moved < pull; moved += 10) {
            at.ry() += 10;
            QTest::mouseMove(&view.window(), at, 16);
        }
        QTest::mouseRelease(&view.window(), Qt::LeftButton, Qt::NoModifier, at, 16);
        QCOMPARE(root->property("refreshes").toInt(), refreshes);
        root->setProperty("refreshing", true);
        QQuickItem *activity = view.find(QStringLiteral("refreshActivity"));
        // The indicator's content fades in, so its opacity is awaited before the screenshot is
        // taken.
        QTRY_COMPARE(activity->property("contentItem").value<QQuickItem *>()->opacity(), 1.0);
        view.screenshot(QStringLiteral("refresh"), QStringLiteral("refreshing"));
        QVERIFY(activity->isVisible());
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(BehavioursViewTest)

} // namespace tst_behaviours

#include "tst_behaviours.moc"
