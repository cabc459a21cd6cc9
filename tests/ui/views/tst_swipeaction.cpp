#include "tests/support/ViewHarness.h"
#include "ui/theme/ZaveloTheme.h"

#include <QTest>

namespace
{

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

// Drags the row's content from its right end towards its leading edge, in steps as a hand would, slowly
// enough that the release is not a flick (which opens the row however short it was).
void drag(ViewHarness &view, QQuickItem *row, int distance)
{
    QPoint at = row->mapToScene(QPointF(row->width() - 10, row->height() / 2)).toPoint();
    QTest::mousePress(&view.window(), Qt::LeftButton, Qt::NoModifier, at);
    for (int moved = 0; moved < distance; moved += 10) {
        at.rx() -= 10;
        QTest::mouseMove(&view.window(), at, 60);
    }
    QTest::mouseRelease(&view.window(), Qt::LeftButton, Qt::NoModifier, at, 16);
}

QQuickItem *actionButton(QQuickItem *row)
{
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
        drag(view, row, 300);
        QTRY_COMPARE(root->property("removed").toInt(), 1);
        QObject *swipe = row->property("swipe").value<QObject *>();
        QTRY_COMPARE(swipe->property("position").toDouble(), 0.0);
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
        drag(view, row, 90);
        QTRY_COMPARE(swipe->property("position").toDouble(), -1.0);
        // The row hands clicks to its action only once its opening transition has ended, which a loaded
        // machine reaches after the position.
        QTRY_VERIFY(swipe->property("complete").toBool());
        QCOMPARE(root->property("removed").toInt(), 0);
        QQuickItem *button = actionButton(row);
        QVERIFY(button && button->isVisible());
        QCOMPARE(button->property("color").value<QColor>(), zavelo::ui::ZaveloTheme::phone().swipeAction);
        view.screenshot(QStringLiteral("swipeaction"), QStringLiteral("revealed"));

        view.click(button);

        QCOMPARE(root->property("removed").toInt(), 1);
        QTRY_COMPARE(swipe->property("position").toDouble(), 0.0);
    }

    void slightSwipeSnapsBack()
    {
        ViewHarness view(QSize(400, 100));
        QQuickItem *root = view.load(listQml);
        QVERIFY(root);
        QQuickItem *row = view.find(QStringLiteral("row"));
        view.screenshot(QStringLiteral("swipeaction"), QStringLiteral("rest"));
        drag(view, row, 30);
        QObject *swipe = row->property("swipe").value<QObject *>();
        QTRY_COMPARE(swipe->property("position").toDouble(), 0.0);
        QCOMPARE(root->property("removed").toInt(), 0);
    }
};

QTEST_MAIN(SwipeActionViewTest)
#include "tst_swipeaction.moc"
