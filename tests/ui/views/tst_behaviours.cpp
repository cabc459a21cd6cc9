#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/behaviours/ScreenTitle.h"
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
        QSignalSpy changed(title, &ScreenTitle::titleChanged);
        page->setProperty("name", QStringLiteral("Shows"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(title->title(), QStringLiteral("Shows"));
        QVERIFY(!ScreenTitle::of(view.find(QStringLiteral("untitled"))));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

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
        QAccessible::setActive(true);
        QQuickItem *content = view.find(QStringLiteral("content"));
        QQuickItem *block = view.find(QStringLiteral("placeholderBlock"));
        QQuickItem *after = view.find(QStringLiteral("after"));
        const double afterX = after->x();
        QCOMPARE(content->opacity(), 0.0);
        QVERIFY(block->isVisible());
        QCOMPARE(block->size(), content->size());
        QCOMPARE(block->property("radius").toDouble(), ZaveloTheme::phone().artworkRadius);
        QCOMPARE(block->property("color").value<QColor>(), ZaveloTheme::phone().placeholder);
        QAccessibleInterface *label = QAccessible::queryAccessibleInterface(view.find(QStringLiteral("contentLabel")));
        QVERIFY(label);
        QVERIFY(label->state().invisible);
        view.screenshot(QStringLiteral("placeholder"), QStringLiteral("active"));

        root->setProperty("loading", false);
        QCOMPARE(content->opacity(), 1.0);
        QVERIFY(!block->isVisible());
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
        QObject *menu = card->findChild<QObject *>(QStringLiteral("contextMenu"));
        QVERIFY(menu);
        if (way == u"right") {
            QTest::mouseClick(&view.window(),
                              Qt::RightButton,
                              Qt::NoModifier,
                              card->mapToScene(QPointF(20, 10)).toPoint());
        } else {
            // Not while the item lacks focus.
            view.keyClick(Qt::Key_Menu);
            QVERIFY(!menu->property("visible").toBool());
            view.keyClick(Qt::Key_Tab);
            QVERIFY(card->hasActiveFocus());
            if (way == u"menu")
                view.keyClick(Qt::Key_Menu);
            else
                view.keyClick(Qt::Key_F10, Qt::ShiftModifier);
        }
        QTRY_VERIFY(menu->property("opened").toBool());
        view.screenshot(QStringLiteral("contextmenu"), way);
        QCOMPARE(root->property("runs").toInt(), 0);
        if (way != u"right") {
            view.keyClick(Qt::Key_Down);
            view.keyClick(Qt::Key_Return);
            QCOMPARE(root->property("marked").toInt(), 1);
        }
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void pullingPastTheTopRefreshes_data()
    {
        QTest::addColumn<int>("pull");
        QTest::addColumn<int>("refreshes");
        QTest::newRow("long pull") << 200 << 1;
        QTest::newRow("short pull") << 30 << 0;
    }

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
        for (int moved = 0; moved < pull; moved += 10) {
            at.ry() += 10;
            QTest::mouseMove(&view.window(), at, 16);
        }
        QTest::mouseRelease(&view.window(), Qt::LeftButton, Qt::NoModifier, at, 16);
        QCOMPARE(root->property("refreshes").toInt(), refreshes);
        root->setProperty("refreshing", true);
        QQuickItem *activity = view.find(QStringLiteral("refreshActivity"));
        QTRY_COMPARE(activity->property("contentItem").value<QQuickItem *>()->opacity(), 1.0);
        view.screenshot(QStringLiteral("refresh"), QStringLiteral("refreshing"));
        QVERIFY(activity->isVisible());
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(BehavioursViewTest)

} // namespace tst_behaviours

#include "tst_behaviours.moc"
