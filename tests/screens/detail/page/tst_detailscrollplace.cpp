// Where a title page is scrolled among its episodes, across a fold that comes or goes: the row at the top under the
// title row is the one brought back, once, by the first container of the other layout; late reports of the layout
// that went are left out.

#include "screens/detail/views/DetailPage.h"
#include "screens/detail/views/DetailPageSeasons.h"
#include "screens/detail/views/DetailScrollPlace.h"
#include "tests/screens/detail/support/DetailHarness.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_detailscrollplace
{

using namespace zavelo;
using namespace zavelo::test;
using namespace Qt::StringLiterals;

namespace
{

/// A show of one season of twelve episodes, "e1" to "e12", on its page.
struct ShowPage {
    DetailHarness harness{u"show"_s};
    DetailPage page;

    ShowPage()
    {
        harness.loadShow({season(u"s1"_s, 1)});
        QList<Item> rows;
        for (int number = 1; number <= 12; ++number)
            rows.append(episode(u"e%1"_s.arg(number), 1, number));
        harness.giveEpisodes(1, rows);
        page.setModel(harness.model.get());
    }

    /// Lines of 100 points, the first 500 down the content, rows 90 tall: line n (from 0) spans 500 + 100n to
    /// 590 + 100n.
    void place(int columns, bool foldPresent)
    {
        page.scrollPlace()->placeRows(page.seasons()->episodeRows(), columns, 500, 100, 90, 400, foldPresent);
    }
};

} // namespace

class DetailScrollPlaceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theRowAtTheTopComesBack_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<double>("visibleTop");
        QTest::addColumn<QString>("pending");
        QTest::newRow("the eighth row at the top") << 1 << 1210.0 << u"e8"_s;
        QTest::newRow("the eighth row's top edge exactly") << 1 << 1200.0 << u"e8"_s;
        QTest::newRow("past the eighth row's middle: the ninth") << 1 << 1250.0 << u"e9"_s;
        QTest::newRow("two columns: the first row of the fourth line") << 2 << 810.0 << u"e7"_s;
        QTest::newRow("not scrolled down to the rows: none") << 1 << 300.0 << QString();
    }
    void theRowAtTheTopComesBack()
    {
        QFETCH(int, columns);
        QFETCH(double, visibleTop);
        QFETCH(QString, pending);
        ShowPage show;
        show.page.scrollPlace()->foldChanged(false);
        show.place(columns, false);
        show.page.scrollPlace()->scrolled(visibleTop, visibleTop - 60, 1800, false);
        // The first container of the folded layout asks before the page has told of the fold.
        QCOMPARE(show.page.scrollPlace()->takePendingRow(true), pending);
        QCOMPARE(show.page.scrollPlace()->takePendingRow(true), QString());
    }

    // Rows and positions that the layout on show does not report are not taken for its place, and without a
    // change of fold nothing comes back.
    void onlyTheLayoutOnShowCounts()
    {
        ShowPage show;
        // Before the page has laid out, nothing is kept.
        show.place(1, false);
        QCOMPARE(show.page.scrollPlace()->carry().frame(u"e1"_s), std::optional<QRectF>());

        show.page.scrollPlace()->foldChanged(false);
        show.place(1, false);
        show.page.scrollPlace()->scrolled(1210, 1150, 1800, false);
        show.page.scrollPlace()->foldChanged(false);
        QCOMPARE(show.page.scrollPlace()->takePendingRow(false), QString());

        // With the fold: the rows are placed afresh, far down; the old layout's late reports change nothing.
        show.page.scrollPlace()->foldChanged(true);
        show.page.scrollPlace()->placeRows(show.page.seasons()->episodeRows(), 1, 2000, 100, 90, 400, true);
        show.place(1, false);
        show.page.scrollPlace()->scrolled(300, 240, 1800, false);
        show.page.scrollPlace()->scrolled(2310, 2250, 3000, true);
        QCOMPARE(show.page.scrollPlace()->carry().frame(u"e1"_s), std::optional(QRectF(0, 2000, 400, 90)));
        QCOMPARE(show.page.scrollPlace()->takePendingRow(true), u"e8"_s);

        // The fold goes: the row at the top under the fold's layout comes back.
        show.page.scrollPlace()->foldChanged(false);
        QCOMPARE(show.page.scrollPlace()->takePendingRow(false), u"e4"_s);
    }
};

ZAVELO_TEST_GUILESS_MAIN(DetailScrollPlaceTest)

} // namespace tst_detailscrollplace

#include "tst_detailscrollplace.moc"
