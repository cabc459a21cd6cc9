// The live TV page's decisions: which content each model state shows, when the sort control is offered, and
// what the sort control says and looks like for each order.

#include "screens/livetv/views/LiveTVPage.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_livetvpage
{

using namespace zavelo;
using namespace Qt::StringLiterals;
using WidthClass = ui::ZaveloLayout::WidthClass;

// Checks the live TV page's rules as plain functions of values, with no window, model or server
// behind them. Qt Test pairs each slot ending in _data with the slot of the same name, runs that
// slot once per row, and QFETCH reads the row's columns by name. The last test has no table and
// compares fixed texts.
class LiveTVPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The rows fix an order of precedence. Until loaded is true the answer is Loading, whatever
    // the count or the unreachable flag says. After that, zero channels give NothingHere or
    // Unreachable, and only with at least one channel does the width choose between List and Grid.
    void theContentFollowsTheModelAndTheWidth_data()
    {
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<int>("channels");
        QTest::addColumn<bool>("unreachable");
        QTest::addColumn<WidthClass>("width");
        QTest::addColumn<LiveTVPageContent>("expected");

        QTest::newRow("loading") << false << 0 << false << WidthClass::narrow << LiveTVPageContent::Loading;
        // Channels kept from an earlier read do not show before the page's own first load ends.
        QTest::newRow("loading with channels") << false << 4 << false << WidthClass::wide << LiveTVPageContent::Loading;
        QTest::newRow("loading after a failure")
            << false << 0 << true << WidthClass::narrow << LiveTVPageContent::Loading;
        QTest::newRow("no channels") << true << 0 << false << WidthClass::narrow << LiveTVPageContent::NothingHere;
        QTest::newRow("no channels, wide") << true << 0 << false << WidthClass::wide << LiveTVPageContent::NothingHere;
        QTest::newRow("unreachable without channels")
            << true << 0 << true << WidthClass::wide << LiveTVPageContent::Unreachable;
        QTest::newRow("narrow list") << true << 3 << false << WidthClass::narrow << LiveTVPageContent::List;
        QTest::newRow("wide grid") << true << 3 << false << WidthClass::wide << LiveTVPageContent::Grid;
        // Kept channels stay shown under the unreachable row.
        QTest::newRow("unreachable with channels, narrow")
            << true << 1 << true << WidthClass::narrow << LiveTVPageContent::List;
        QTest::newRow("unreachable with channels, wide")
            << true << 1 << true << WidthClass::wide << LiveTVPageContent::Grid;
    }

    void theContentFollowsTheModelAndTheWidth()
    {
        QFETCH(bool, loaded);
        QFETCH(int, channels);
        QFETCH(bool, unreachable);
        QFETCH(WidthClass, width);
        QFETCH(LiveTVPageContent, expected);

        // The size stays 900 by 700 for narrow and wide rows alike, so only the width class can
        // account for a List in one row and a Grid in another. The rule returns an int, hence the
        // cast of the expected value.
        QCOMPARE(LiveTVPageRules::content(loaded, channels, unreachable, ui::ZaveloLayout(900, 700, width, {})),
                 int(expected));
    }

    // Both conditions are needed: 5 channels before the load ends offer no control, nor does a
    // finished load with 0. A single channel is already enough.
    void theSortControlNeedsLoadedChannels_data()
    {
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<int>("channels");
        QTest::addColumn<bool>("expected");

        QTest::newRow("before the first load") << false << 0 << false;
        QTest::newRow("channels not loaded yet") << false << 5 << false;
        QTest::newRow("loaded empty") << true << 0 << false;
        QTest::newRow("one channel") << true << 1 << true;
        QTest::newRow("many channels") << true << 300 << true;
    }

    void theSortControlNeedsLoadedChannels()
    {
        QFETCH(bool, loaded);
        QFETCH(int, channels);
        QFETCH(bool, expected);

        QCOMPARE(LiveTVPageRules::showsSort(loaded, channels), expected);
    }

    // Orders run from 0 to 2, and -1 and 3 probe just outside each end, where the title is empty
    // and the control inactive. Order 0 has a title yet counts as inactive.
    void theSortControlSaysAndShowsTheOrder_data()
    {
        QTest::addColumn<int>("sort");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("active");

        QTest::newRow("guide first") << 0 << u"Guide First"_s << false;
        QTest::newRow("number") << 1 << u"Number"_s << true;
        QTest::newRow("name") << 2 << u"Name"_s << true;
        QTest::newRow("no sort below") << -1 << QString() << false;
        QTest::newRow("no sort above") << 3 << QString() << false;
    }

    void theSortControlSaysAndShowsTheOrder()
    {
        QFETCH(int, sort);
        QFETCH(QString, value);
        QFETCH(bool, active);

        QCOMPARE(LiveTVPageRules::sortTitle(sort), value);
        QCOMPARE(LiveTVPageRules::sortActive(sort), active);
    }

    void theChoicesFollowTheSortOrder()
    {
        // The list position is the sort number used in the table above, so reordering the titles
        // would change what 0, 1 and 2 mean. The extra parentheses keep the macro from splitting
        // the list at its commas.
        QCOMPARE(LiveTVPageRules::sortTitles(), (QStringList{u"Guide First"_s, u"Number"_s, u"Name"_s}));
        QCOMPARE(LiveTVPageRules::sortLabel(), u"Sort"_s);
    }
};

ZAVELO_TEST_GUILESS_MAIN(LiveTVPageTest)

} // namespace tst_livetvpage

#include "tst_livetvpage.moc"
