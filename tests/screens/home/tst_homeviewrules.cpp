// The home page's own decisions: the card kind the hero leaves room for, how wide its panels are, and when the
// page title turns inline.

#include "screens/home/views/HomeViewRules.h"
#include "tests/support/TestMain.h"
#include "ui/layout/ZaveloLayout.h"
#include "ui/theme/ZaveloTheme.h"

#include <QTest>

namespace tst_homeviewrules
{

using namespace zavelo;
using namespace Qt::StringLiterals;
using ui::ShelfCardStyle;
using ui::ZaveloTitleStyle;

namespace
{

// Builds a page with one shelf of one item, whose id is the shelf id plus "-1". Notes are looked
// up by item id, so a note for "latest-films" must be keyed "latest-films-1".
HomePage shelf(const QString &id, HomeShelf::Style style, QHash<QString, QString> notes = {})
{
    Item item;
    item.id = id + u"-1"_s;
    return {HomeShelf{id, id, style, {item}, std::move(notes), {}}};
}

// A page that holds channels instead of a shelf. One default channel is enough, as its content is
// not looked at here.
HomePage band()
{
    return {QList<Channel>{Channel{}}};
}

} // namespace

class HomeViewRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A poster shelf asks for notedPoster when it has notes and for plain poster when it has none.
    // With no page, or with the band first, the answer is landscape.
    void theHeroSizesForTheFirstPageUnderIt_data()
    {
        QTest::addColumn<QList<HomePage>>("pages");
        QTest::addColumn<ShelfCardStyle>("expected");
        const auto poster = HomeShelf::Style::poster;
        const auto landscape = HomeShelf::Style::landscape;
        const QHash<QString, QString> note{{u"latest-films-1"_s, u"New episode"_s}};
        QTest::newRow("no page at all") << QList<HomePage>{} << ShelfCardStyle::landscape;
        QTest::newRow("a landscape shelf")
            << QList<HomePage>{shelf(u"nextUp"_s, landscape)} << ShelfCardStyle::landscape;
        QTest::newRow("a poster shelf without notes")
            << QList<HomePage>{shelf(u"latest-films"_s, poster)} << ShelfCardStyle::poster;
        QTest::newRow("a fresh shelf with notes")
            << QList<HomePage>{shelf(u"latest-films"_s, poster, note)} << ShelfCardStyle::notedPoster;
        QTest::newRow("the band of live channels")
            << QList<HomePage>{band(), shelf(u"latest-films"_s, poster, note)} << ShelfCardStyle::landscape;
        // The noted poster shelf in second place must not change the answer, although it gives
        // notedPoster when it stands alone.
        QTest::newRow("only the first page counts")
            << QList<HomePage>{shelf(u"nextUp"_s, landscape), shelf(u"latest-films"_s, poster, note)}
            << ShelfCardStyle::landscape;
    }
    void theHeroSizesForTheFirstPageUnderIt()
    {
        QFETCH(QList<HomePage>, pages);
        QFETCH(ShelfCardStyle, expected);
        QCOMPARE(HomeViewRules::firstShelf(pages), expected);
    }

    void aPanelStretchesOnlyInANarrowWindow_data()
    {
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("available");
        QTest::addColumn<double>("expected");
        // The desktop preset is wide from 600 points; its wide message panel is 480 points, its margins 16.
        QTest::newRow("a narrow window") << true << 420.0 << 420.0 << 420.0;
        // The panel with a margin on both sides is 480 + 2 * 16 = 512 points, which fits into
        // 1280.
        QTest::newRow("a wide window") << true << 1280.0 << 1280.0 << 512.0;
        // The window counts as wide, but the 500 points available are fewer than 512, so the panel
        // is held to the room there is.
        QTest::newRow("a wide window with little room") << true << 1280.0 << 500.0 << 500.0;
        // The television fills all the available width, however wide it is.
        QTest::newRow("the television") << false << 1920.0 << 1920.0 << 1920.0;
    }
    // The window width decides between narrow and wide, and the available width limits the result.
    // They are separate columns because a panel may get less room than the window has.
    void aPanelStretchesOnlyInANarrowWindow()
    {
        QFETCH(bool, desktop);
        QFETCH(double, width);
        QFETCH(double, available);
        QFETCH(double, expected);
        const auto theme = desktop ? ui::ZaveloTheme::desktop() : ui::ZaveloTheme::television();
        const ui::ZaveloLayout layout(width, 800, std::nullopt, theme);
        QCOMPARE(HomeViewRules::panelWidth(layout, theme, available), expected);
    }

    // Two things turn the title inline on the desktop preset: a measured height under 500 points,
    // or a stacked fold at any height. The television keeps the large title in both cases.
    void theTitleTurnsInlineInShortWindowsAndAboveAHorizontalHinge_data()
    {
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<double>("height");
        QTest::addColumn<std::optional<ui::ZaveloFold>>("fold");
        QTest::addColumn<ZaveloTitleStyle>("expected");
        // Both folds have the same numbers, so the arrangement alone makes their rows differ.
        const auto stacked = std::optional(ui::ZaveloFold{ui::ZaveloFold::Arrangement::stacked, 400, 20});
        const auto sideBySide = std::optional(ui::ZaveloFold{ui::ZaveloFold::Arrangement::sideBySide, 400, 20});
        const std::optional<ui::ZaveloFold> none;
        // The desktop preset turns inline below 500 points.
        QTest::newRow("not measured yet") << true << 0.0 << none << ZaveloTitleStyle::Large;
        // Together with the next row this pins the limit: 499 is short, and 500 is already tall
        // enough.
        QTest::newRow("a short window") << true << 499.0 << none << ZaveloTitleStyle::InlineTitle;
        QTest::newRow("just tall enough") << true << 500.0 << none << ZaveloTitleStyle::Large;
        QTest::newRow("a tall window") << true << 900.0 << none << ZaveloTitleStyle::Large;
        QTest::newRow("a stacked fold in a tall window") << true << 900.0 << stacked << ZaveloTitleStyle::InlineTitle;
        // A height of 0 counts as not measured and would give the large title by itself, but the
        // stacked fold decides first.
        QTest::newRow("a stacked fold not measured") << true << 0.0 << stacked << ZaveloTitleStyle::InlineTitle;
        QTest::newRow("a side-by-side fold") << true << 900.0 << sideBySide << ZaveloTitleStyle::Large;
        QTest::newRow("the television in a short window") << false << 300.0 << none << ZaveloTitleStyle::Large;
        QTest::newRow("the television with a stacked fold") << false << 900.0 << stacked << ZaveloTitleStyle::Large;
    }
    void theTitleTurnsInlineInShortWindowsAndAboveAHorizontalHinge()
    {
        QFETCH(bool, desktop);
        QFETCH(double, height);
        QFETCH(std::optional<ui::ZaveloFold>, fold);
        QFETCH(ZaveloTitleStyle, expected);
        const auto theme = desktop ? ui::ZaveloTheme::desktop() : ui::ZaveloTheme::television();
        // The fields are set one by one on a default layout, so a height of 0 reaches the rule
        // just as it would before the first measurement.
        ui::ZaveloLayout layout;
        layout.width = 800;
        layout.height = height;
        layout.fold = fold;
        QCOMPARE(HomeViewRules::titleStyle(layout, theme), expected);
    }
};

ZAVELO_TEST_GUILESS_MAIN(HomeViewRulesTest)

} // namespace tst_homeviewrules

#include "tst_homeviewrules.moc"
