/*
 * Plays a leftward drag with the left button: press near the row's right end, 10-pixel moves 60 ms
 * apart, then release.
 */
#include "tests/support/Swipe.h"

#include "tests/support/ViewHarness.h"

#include <QQuickItem>
#include <QTest>

void swipeTowardsLeading(ViewHarness &view, QQuickItem *row, qreal distance)
{
    QPoint at = row->mapToScene(QPointF(row->width() - 10, row->height() / 2)).toPoint();
    QTest::mousePress(&view.window(), Qt::LeftButton, Qt::NoModifier, at);
    // Rounds up to whole steps: a distance of 25 moves 30 pixels.
    for (int moved = 0; moved < distance; moved += 10) {
        at.rx() -= 10;
        QTest::mouseMove(&view.window(), at, 60);
    }
    QTest::mouseRelease(&view.window(), Qt::LeftButton, Qt::NoModifier, at, 16);
}
