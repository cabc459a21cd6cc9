/*
 * Drags a list row towards its leading edge by three distances and checks what each one does: a
 * long swipe runs the action, a middling one uncovers its button, and a slight one springs back.
 * The scene counts actions and plain clicks on its root, and the tests read those counters along
 * with the row's swipe position, which is 0 when closed and -1 when the right side is fully open.
 */
#include "tests/support/Swipe.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/theme/ZaveloTheme.h"

#include <QTest>

namespace tst_swipeaction
{

namespace
{

// The row is as wide as the 400-point test window, so swipes of 300, 90 and 30 cover 75, 22.5 and
// 7.5 percent of it.
const QByteArray listQml = R"(
import QtQuick
import Zavelo.Ui

Rectangle {
    id: root
    property int removed: 0
    property int opened: 0
    color: root.ZaveloEnvironment.theme.canvas

    SwipeActionDelegate {
        objectName: "row"
        y: 20
        width: 400
        height: 56
        title: "Remove"
        systemImage: "trash"
        onActionTriggered: root.removed += 1
        onClicked: root.opened += 1
        contentItem: ZaveloLabel { text: "Episode 1" }
    }
}
)";

QQuickItem *actionButton(QQuickItem *row)
{
    // The button belongs to the row's swipe object and has no objectName in the scene, so it is
    // reached through rightItem. The result is null if no such item exists yet, and the caller
    // checks for that.
    return row->property("swipe").value<QObject *>()->property("rightItem").value<QQuickItem *>();
}

} // namespace

class SwipeActionViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:

    void fullSwipeRunsTheActionAtOnce()
    {
        ViewHarness view(QSize(400, 100));
        QQuickItem *root = view.load(listQml);
        QVERIFY(root);
        QQuickItem *row = view.find(QStringLiteral("row"));
        swipeTowardsLeading(view, row, 300);
        QTRY_COMPARE(root->property("removed").toInt(), 1);
        QObject *swipe = row->property("swipe").value<QObject *>();
        QTRY_COMPARE(swipe->property("position").toDouble(), 0.0);
        // The press and release of a swipe must not count as a click on the row too.
        QCOMPARE(root->property("opened").toInt(), 0);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void shortSwipeRevealsTheActionForATap()
    {
        ViewHarness view(QSize(400, 100));
        QQuickItem *root = view.load(listQml);
        QVERIFY(root);
        QQuickItem *row = view.find(QStringLiteral("row"));
        QObject *swipe = row->property("swipe").value<QObject *>();
        swipeTowardsLeading(view, row, 90);
        QTRY_COMPARE(swipe->property("position").toDouble(), -1.0);
        // The row hands clicks to its action only once its opening transition has ended, which a loaded
        // machine reaches after the position.
        QTRY_VERIFY(swipe->property("complete").toBool());
        // Uncovering the button must not run the action; only the click further down may raise the
        // counter to 1.
        QCOMPARE(root->property("removed").toInt(), 0);
        QQuickItem *button = actionButton(row);
        QVERIFY(button && button->isVisible());
        QCOMPARE(button->property("color").value<QColor>(), zavelo::ui::ZaveloTheme::desktop().swipeAction);
        view.screenshot(QStringLiteral("swipeaction"), QStringLiteral("revealed"));

        view.click(button);

        QCOMPARE(root->property("removed").toInt(), 1);
        // Running the action also closes the row, which takes a transition, so the position is
        // polled.
        QTRY_COMPARE(swipe->property("position").toDouble(), 0.0);
    }

    void slightSwipeSnapsBack()
    {
        ViewHarness view(QSize(400, 100));
        QQuickItem *root = view.load(listQml);
        QVERIFY(root);
        QQuickItem *row = view.find(QStringLiteral("row"));
        view.screenshot(QStringLiteral("swipeaction"), QStringLiteral("rest"));
        swipeTowardsLeading(view, row, 30);
        QObject *swipe = row->property("swipe").value<QObject *>();
        QTRY_COMPARE(swipe->property("position").toDouble(), 0.0);
        QCOMPARE(root->property("removed").toInt(), 0);
    }
};

ZAVELO_TEST_MAIN(SwipeActionViewTest)

} // namespace tst_swipeaction

#include "tst_swipeaction.moc"
