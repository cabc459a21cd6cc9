// A page's registration in the title-row table across appearing, publishing and leaving, and the measurements of
// the chrome under the title row.

#include "shell/TitleRowPage.h"
#include "shell/TitleRowRules.h"
#include "tests/support/TestMain.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_titlerowpage
{

using namespace zavelo;
using namespace zavelo::TitleRow;

namespace
{

// Both pages in the covering test use this one stack, so they compete for a single entry.
const Stack home = Stack::tab(Destination::home());

} // namespace

class TitleRowPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Follows one page through its life. A page keeps what it is given at any time, but writes to
    // the table only between appear() and disappear().
    void whatAPagePublishesReachesTheTableOnlyWhileShown()
    {
        TitleRowSlot slot;
        TitleRowPage page(&slot, home);
        page.setName(QStringLiteral("Home"));
        // The name was set before the page appeared, so it is held back until appear() registers
        // it.
        QVERIFY(slot.isEmpty());
        page.appear();
        QCOMPARE(slot.title(home), std::optional(QStringLiteral("Home")));
        page.setItems({TitleAccount{QStringLiteral("Ada"), {}, {}}});
        QCOMPARE(slot.items(home).size(), 1);

        QSignalSpy changed(&slot, &TitleRowSlot::entriesChanged);
        // An equal item list published again must not signal. The spy was made after the first
        // publication, so it counts only this call.
        page.setItems({TitleAccount{QStringLiteral("Ada"), {}, {}}});
        QCOMPARE(changed.size(), 0);
        page.disappear();
        QVERIFY(slot.isEmpty());
        // A late change, after the page has left, must not bring its entry back.
        page.setName(QStringLiteral("Later"));
        QVERIFY(slot.isEmpty());
    }

    // The covered page leaves after the new one has appeared. Its disappear() may remove only its
    // own entry, or the stack would lose the title "Show".
    void aPushedPageTakesTheEntryAndKeepsItWhenTheCoveredPageLeaves()
    {
        TitleRowSlot slot;
        TitleRowPage home1(&slot, home);
        TitleRowPage show(&slot, home);
        home1.setName(QStringLiteral("Home"));
        show.setName(QStringLiteral("Show"));
        home1.appear();
        show.appear();
        home1.disappear();
        QCOMPARE(slot.title(home), std::optional(QStringLiteral("Show")));
        // Popped: the covered page comes back first, then the popped one leaves.
        home1.appear();
        // home1 has already taken the entry back, so this call finds an entry of another page and
        // leaves it alone.
        show.disappear();
        QCOMPARE(slot.title(home), std::optional(QStringLiteral("Home")));
    }

    // The distance scrolled is offset plus inset, and it must exceed 0.5: -51.5 + 52 is exactly
    // 0.5 and does not count, -51.49 + 52 is about 0.51 and does.
    void contentIsUnderTheRowPastHalfAPoint_data()
    {
        QTest::addColumn<double>("offset");
        QTest::addColumn<double>("inset");
        QTest::addColumn<bool>("under");
        QTest::newRow("at rest") << -52.0 << 52.0 << false;
        QTest::newRow("exactly half a point") << -51.5 << 52.0 << false;
        QTest::newRow("just past half a point") << -51.49 << 52.0 << true;
    }
    void contentIsUnderTheRowPastHalfAPoint()
    {
        QFETCH(double, offset);
        QFETCH(double, inset);
        QFETCH(bool, under);
        QCOMPARE(shell::TitleRowRules::scrolledUnder(offset, inset), under);
    }

    void homeContentTopNeedsBothMeasurements_data()
    {
        // Each measurement is undefined until the page has taken it.
        QTest::addColumn<QVariant>("scrollTop");
        QTest::addColumn<QVariant>("titleHeight");
        QTest::addColumn<QVariant>("top");
        // A height of 0 counts as not measured yet, so the result is an invalid QVariant and not
        // 10.
        QTest::newRow("title of no height") << QVariant(10.0) << QVariant(0.0) << QVariant();
        // The top is the sum of the two: 10 + 30 = 40.
        QTest::newRow("both measured") << QVariant(10.0) << QVariant(30.0) << QVariant(40.0);
        QTest::newRow("scroll top missing") << QVariant() << QVariant(30.0) << QVariant();
        QTest::newRow("title missing") << QVariant(10.0) << QVariant() << QVariant();
    }
    void homeContentTopNeedsBothMeasurements()
    {
        QFETCH(QVariant, scrollTop);
        QFETCH(QVariant, titleHeight);
        QFETCH(QVariant, top);
        QCOMPARE(shell::TitleRowRules::homeContentTop(scrollTop, titleHeight), top);
    }
};

ZAVELO_TEST_GUILESS_MAIN(TitleRowPageTest)

} // namespace tst_titlerowpage

#include "tst_titlerowpage.moc"
