/*
 * Checks that a LentItem takes over the parent, position and size of the item it is given, and
 * hands the item back to its former parent when another, or null, takes its place.
 */
#include "tests/support/TestMain.h"
#include "ui/views/LentItem.h"

#include <QQuickItem>
#include <QTest>

namespace tst_lentitem
{

using namespace zavelo::ui;

class LentItemTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A view lends a picture to a tile of any size, and may lend another in its place.
    void theLentItemFillsTheHolderUntilAnotherTakesItsPlace()
    {
        QQuickItem lender;
        // The constructor makes the lender both the owner and the parent item, so there is a
        // parent to go back to.
        auto *first = new QQuickItem(&lender);
        auto *second = new QQuickItem(&lender);
        first->setPosition(QPointF(5, 7));
        first->setSize(QSizeF(10, 10));
        LentItem holder;
        holder.setSize(QSizeF(100, 150));

        holder.setItem(first);
        QCOMPARE(first->parentItem(), &holder);
        QCOMPARE(first->position(), QPointF(0, 0));
        QCOMPARE(first->size(), QSizeF(100, 150));
        holder.setSize(QSizeF(120, 180));
        QCOMPARE(first->size(), QSizeF(120, 180));

        holder.setItem(second);
        QCOMPARE(first->parentItem(), &lender);
        QCOMPARE(second->parentItem(), &holder);
        QCOMPARE(second->size(), QSizeF(120, 180));
        // The returned item keeps the last size it was lent at, 120 by 180, and no longer follows
        // the holder.
        holder.setSize(QSizeF(60, 90));
        QCOMPARE(first->size(), QSizeF(120, 180));

        holder.setItem(nullptr);
        QCOMPARE(second->parentItem(), &lender);
        QCOMPARE(second->size(), QSizeF(60, 90));
    }
};

ZAVELO_TEST_MAIN(LentItemTest)

} // namespace tst_lentitem

#include "tst_lentitem.moc"
