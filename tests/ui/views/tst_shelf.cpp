/*
 * Checks a horizontal shelf of cards as a user meets it: its layout, its scrolling to a requested
 * card, Tab focus and settling after a drag. A fresh window is built before each test function and
 * dropped after it, so scroll position and focus don't carry over. Tests write properties on the
 * shelf, then read the result from the row's contentX or from a card's frame mapped into the row.
 * Reduced motion is switched on during setup, so a scroll can be compared right after the write;
 * the test of the spring switches it off again.
 */
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "tests/ui/views/support/ShelfCards.h"
#include "ui/environment/Motion.h"

#include <QTest>

namespace tst_shelf
{

using namespace zavelo::ui;

namespace
{

// Twelve poster-sized cards, "c0" to "c11", in an 800-point shelf.
const QByteArray shelfFixture = R"(
import QtQuick
import Zavelo.Ui

Item {
    id: root
    property alias shelf: shelf
)" + shelfCardList(12) + R"(
    Shelf {
        id: shelf
        objectName: "shelf"
        x: 40
        y: 20
        width: 800
        title: "Continue Watching"
        model: cards
        delegate: )" + shelfCard() + R"(
    }
}
)";

// The count lets a caller ask for the same id again: a map with an equal id and count is no
// change, while a new count makes it a new request.
QVariantMap reveal(const QVariant &id, int count)
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("count"), count}};
}

} // namespace

class ShelfViewTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ViewHarness> view;
    // Both pointers are borrowed from the scene that view loaded, so they are valid only until
    // view is reset; init looks them up anew for each test.
    QObject *shelf = nullptr;
    QQuickItem *row = nullptr;

    double contentX() const
    {
        return row->property("contentX").toDouble();
    }

    // The card's frame within the row's visible width.
    QRectF frameInRow(const char *card) const
    {
        QQuickItem *item = view->find(QLatin1String(card));
        return item ? QRectF(item->mapToItem(row, QPointF(0, 0)), item->size()) : QRectF();
    }

    void scrollToStart()
    {
        // A flickable with a left margin rests at its origin minus that margin, not at 0. With an
        // origin of 0 and a margin of 40, the start is -40.
        row->setProperty("contentX", row->property("originX").toDouble() - row->property("leftMargin").toDouble());
    }

private Q_SLOTS:
    void init()
    {
        view = std::make_unique<ViewHarness>(QSize(900, 330));
        QQuickItem *root = view->load(shelfFixture);
        QVERIFY(root);
        shelf = root->property("shelf").value<QObject *>();
        row = view->find(QStringLiteral("shelfRow"));
        QVERIFY(shelf && row);
        // Without this the reveal tests would compare contentX while the row was still moving.
        Motion::instance()->setReduceMotion(true);
    }

    void cleanup()
    {
        // Motion is one shared instance, so the setting would leak into later tests. It is
        // restored before the check below, because a failing QVERIFY2 returns from the function at
        // once.
        Motion::instance()->setReduceMotion(false);
        QVERIFY2(view->warnings().isEmpty(), qPrintable(view->warnings().join(u'\n')));
        view.reset();
    }

    void titleAndRow()
    {
        QQuickItem *title = view->find(QStringLiteral("shelfTitle"));
        // The row's origin in the title's coordinates is its distance from the title's top; taking
        // off the title's height leaves the space between the two.
        const double gap = row->mapToItem(title, QPointF(0, 0)).y() - title->height();
        QCOMPARE(gap, 16.0);
        QCOMPARE(row->height(), 225.0);
        // The second card starts one step in, so card width plus spacing is 166. The settling
        // check in insetRowRestsOnACard relies on the same step.
        QCOMPARE(frameInRow("c1").x(), 166.0);
    }

    void revealScrollsOnlyOnAChange()
    {
        // This first request scrolls nothing and only arms the shelf, so the c9 request further
        // down is the one that moves the row.
        shelf->setProperty("reveal", reveal(QStringLiteral("c0"), 0));
        view->waitForFrame();
        const double start = contentX();
        view->screenshot(QStringLiteral("shelf"), QStringLiteral("before-reveal"));

        // The least scroll that shows the card: it ends at the row's trailing edge.
        shelf->setProperty("reveal", reveal(QStringLiteral("c9"), 0));
        QCOMPARE(frameInRow("c9").right(), row->width());
        view->screenshot(QStringLiteral("shelf"), QStringLiteral("after-reveal"));

        scrollToStart();
        QCOMPARE(contentX(), start);
        // The same id and count as the last request: the row was scrolled away by hand, and it
        // must stay where it was put.
        shelf->setProperty("reveal", reveal(QStringLiteral("c9"), 0));
        QCOMPARE(contentX(), start);

        shelf->setProperty("reveal", reveal(QStringLiteral("c9"), 1));
        QCOMPARE(frameInRow("c9").right(), row->width());

        scrollToStart();
        // An id that matches no card, and below it a null id, leave the row alone even though the
        // count is new.
        shelf->setProperty("reveal", reveal(QStringLiteral("nothing"), 2));
        QCOMPARE(contentX(), start);
        shelf->setProperty("reveal", reveal(QVariant::fromValue(nullptr), 3));
        QCOMPARE(contentX(), start);
    }

    void theFirstRequestOnlyArms()
    {
        // The shelf had no request: one that appears scrolls nothing, the next one does.
        const double start = contentX();
        shelf->setProperty("reveal", reveal(QStringLiteral("c9"), 0));
        QCOMPARE(contentX(), start);
        shelf->setProperty("reveal", reveal(QStringLiteral("c10"), 0));
        QCOMPARE(frameInRow("c10").right(), row->width());
    }

    void revealSpringsIntoPlace()
    {
        Motion::instance()->setReduceMotion(false);
        shelf->setProperty("reveal", reveal(QStringLiteral("c0"), 0));
        const double start = contentX();
        shelf->setProperty("reveal", reveal(QStringLiteral("c11"), 0));
        // Read straight after the write, the position is still the old one, which shows that the
        // row animates and does not jump. The next line then polls until the spring has come to
        // rest.
        QCOMPARE(contentX(), start);
        QTRY_COMPARE(frameInRow("c11").right(), row->width());
    }

    void tabReachesEveryCard()
    {
        // The bound must match the number of cards in the fixture. The first Tab lands on c0, so
        // card i has focus after i + 1 presses, and it must already be scrolled fully into the
        // row.
        for (int i = 0; i < 12; ++i) {
            view->keyClick(Qt::Key_Tab);
            const QByteArray card = "c" + QByteArray::number(i);
            QVERIFY2(view->find(QLatin1String(card))->hasActiveFocus(), card.constData());
            const QRectF frame = frameInRow(card.constData());
            QVERIFY2(frame.left() >= 0 && frame.right() <= row->width(), card.constData());
        }
        view->screenshot(QStringLiteral("shelf"), QStringLiteral("last-card-focused"));
    }

    void cardsHangPastTheTitle()
    {
        // A seasons row hangs its cards by the ring around them (gutter 3 + mat 3 on desktop).
        shelf->setProperty("cardsHang", 6);
        QQuickItem *title = view->find(QStringLiteral("shelfTitle"));
        QCOMPARE(view->find(QStringLiteral("c0"))->mapToItem(title, QPointF(0, 0)).x(), -6.0);
    }

    void insetRowRestsOnACard()
    {
        shelf->setProperty("leadingInset", 40);
        shelf->setProperty("trailingInset", 16);
        QQuickItem *title = view->find(QStringLiteral("shelfTitle"));
        QCOMPARE(title->property("leftPadding").toDouble(), 40.0);
        QCOMPARE(frameInRow("c0").x(), 40.0);
        view->screenshot(QStringLiteral("shelf"), QStringLiteral("inset"));

        // A drag that stops between cards settles with a card at the inset.
        const QPointF from(400, 150);
        QTest::mousePress(&view->window(), Qt::LeftButton, {}, row->mapToScene(from).toPoint());
        // Ten moves of 25 points, 16 ms apart, make a 250-point drag. That is about one and a half
        // card steps of 166, so the release falls between two cards.
        for (int step = 1; step <= 10; ++step) {
            QTest::mouseMove(&view->window(), row->mapToScene(from - QPointF(25 * step, 0)).toPoint(), 16);
        }
        QTest::mouseRelease(&view->window(), Qt::LeftButton, {}, row->mapToScene(from - QPointF(250, 0)).toPoint(), 16);
        QTRY_VERIFY(!row->property("moving").toBool());
        // Card n sits at the inset when contentX is 166n - 40, for example 126 for the second
        // card: 126 + 40 leaves remainder 0. Rounding can put the sum just under a multiple, with
        // a remainder close to 166, so the check accepts both ends.
        const double cardStart = std::fmod(contentX() + 40, 166.0);
        QVERIFY2(qFuzzyIsNull(cardStart) || qFuzzyCompare(cardStart, 166.0), qPrintable(QString::number(contentX())));
    }
};

ZAVELO_TEST_MAIN(ShelfViewTest)

} // namespace tst_shelf

#include "tst_shelf.moc"
