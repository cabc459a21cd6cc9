/*
 * Checks how a scroll position is carried over when the page's layout changes between its two fold
 * states. Rows report their frames through record(), anchor() uses them with the offset to pick
 * the row being read, and foldChanged() remembers that row as pending before it clears the frames
 * and the offset. An armed jump replaces the anchor and runs once its row has a frame in the fold
 * it was armed for.
 */
#include "screens/detail/DetailScrollCarry.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_detailscrollcarry
{

using namespace zavelo;
using namespace Qt::StringLiterals;

namespace
{

/// Rows 100 high stacked from y = 0: "a" at 0, "b" at 100, "c" at 200.
DetailScrollCarry laidOut(qreal offset)
{
    DetailScrollCarry carry;
    // Comes first because a new carry drops frames until it has been told a fold, even those for
    // false.
    carry.foldChanged(false, {});
    carry.record(u"a"_s, QRectF(0, 0, 300, 100), false);
    carry.record(u"b"_s, QRectF(0, 100, 300, 100), false);
    carry.record(u"c"_s, QRectF(0, 200, 300, 100), false);
    // Set last: a change of fold puts the offset back to 0.
    carry.offset = offset;
    return carry;
}

} // namespace

class DetailScrollCarryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void framesNeedTheCurrentFold()
    {
        DetailScrollCarry carry;
        carry.record(u"a"_s, QRectF(0, 0, 10, 10), false);
        QVERIFY(!carry.frame(u"a"_s));
        carry.foldChanged(true, {});
        // A late report from the old layout names the other fold and must be dropped, or old
        // positions would mix with new ones.
        carry.record(u"a"_s, QRectF(0, 0, 10, 10), false);
        QVERIFY(!carry.frame(u"a"_s));
        carry.record(u"a"_s, QRectF(0, 5, 10, 10), true);
        QCOMPARE(carry.frame(u"a"_s), QRectF(0, 5, 10, 10));
    }

    void anchorAndScrolledPast_data()
    {
        QTest::addColumn<qreal>("offset");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<std::optional<QString>>("anchor");
        QTest::addColumn<qreal>("pastB");

        // Row b spans 100 to 200 with its middle at 150. At 120 the middle of a (50) is passed and
        // that of b is not, so b is the anchor, and 120 - 100 = 20 of it is scrolled past.
        QTest::newRow("the row whose middle lies below the offset")
            << qreal(120) << QStringList{u"a"_s, u"b"_s, u"c"_s} << std::optional(u"b"_s) << qreal(20);
        // The middle of b, 150, is not below 150, so c is next with 250. Its top at 200 is not
        // reached yet; it is enough that an earlier row was.
        QTest::newRow("a middle exactly at the offset is passed over")
            << qreal(150) << QStringList{u"a"_s, u"b"_s, u"c"_s} << std::optional(u"c"_s) << qreal(50);
        QTest::newRow("a top exactly at the offset counts as reached")
            << qreal(0) << QStringList{u"a"_s, u"b"_s} << std::optional(u"a"_s) << qreal(0);
        // The top of b is at 100, so no listed row is reached at 50. The 50 - 100 = -50 for b is
        // held at 0.
        QTest::newRow("every row below the offset")
            << qreal(50) << QStringList{u"b"_s, u"c"_s} << std::optional<QString>() << qreal(0);
        QTest::newRow("no row has a frame") << qreal(50) << QStringList{u"x"_s} << std::optional<QString>() << qreal(0);
        QTest::newRow("every reached row is already passed")
            << qreal(290) << QStringList{u"a"_s, u"b"_s, u"c"_s} << std::optional<QString>() << qreal(190);
    }

    void anchorAndScrolledPast()
    {
        QFETCH(qreal, offset);
        QFETCH(QStringList, ids);
        QFETCH(std::optional<QString>, anchor);
        QFETCH(qreal, pastB);

        const auto carry = laidOut(offset);
        QCOMPARE(carry.anchor(ids), anchor);
        QCOMPARE(carry.scrolledPast(u"b"_s), pastB);
        QCOMPARE(carry.scrolledPast(u"x"_s), qreal(0));
    }

    void foldChangeKeepsTheRowToComeBackTo()
    {
        auto carry = laidOut(120);
        // The same fold again is no change: frames and offset stay and no row is remembered.
        carry.foldChanged(false, {u"a"_s, u"b"_s});
        QCOMPARE(carry.frames.size(), 3);
        QCOMPARE(carry.offset, qreal(120));
        QVERIFY(!carry.pending);

        carry.foldChanged(true, {u"a"_s, u"b"_s, u"c"_s});
        // The anchor at 120 is b, found from the old frames, so it has to be taken before they are
        // cleared.
        QCOMPARE(carry.pending, u"b"_s);
        QVERIFY(carry.frames.isEmpty());
        QCOMPARE(carry.offset, qreal(0));
        QCOMPARE(carry.foldPresent, true);

        // Without an anchor the remembered row survives.
        carry.foldChanged(false, {u"a"_s});
        QCOMPARE(carry.pending, u"b"_s);
    }

    void armedJumpWinsAndFiresOnce()
    {
        auto carry = laidOut(120);
        QList<QRectF> jumps;
        // Armed for fold false and still waiting when the fold turns true: its row c wins over the
        // anchor b, but the jump itself is dropped without running.
        carry.armed = DetailScrollCarry::Armed{u"c"_s, false, [&jumps](QRectF frame) {
                                                   jumps.append(frame);
                                               }};
        carry.foldChanged(true, {u"a"_s, u"b"_s, u"c"_s});
        QCOMPARE(carry.pending, u"c"_s);
        QVERIFY(!carry.armed);
        QVERIFY(jumps.isEmpty());

        carry.armed = DetailScrollCarry::Armed{u"c"_s, true, [&jumps, &carry](QRectF frame) {
                                                   jumps.append(frame);
                                                   // A jump may arm the next one.
                                                   carry.armed = DetailScrollCarry::Armed{u"a"_s, true, {}};
                                               }};
        carry.record(u"b"_s, QRectF(0, 0, 1, 1), true);
        QVERIFY(jumps.isEmpty());
        carry.record(u"c"_s, QRectF(0, 40, 1, 1), true);
        // The first report of c runs the jump, which arms a. The second finds a different row
        // armed and does nothing. For a to survive, the old jump must be cleared before its
        // function runs, not after.
        carry.record(u"c"_s, QRectF(0, 40, 1, 1), true);
        QCOMPARE(jumps, QList<QRectF>{QRectF(0, 40, 1, 1)});
        QCOMPARE(carry.armed->id, u"a"_s);
    }
};

ZAVELO_TEST_GUILESS_MAIN(DetailScrollCarryTest)

} // namespace tst_detailscrollcarry

#include "tst_detailscrollcarry.moc"
