// The title page's layout decisions: the picture's bleed and which pictures count as a backdrop, when the title
// is under the bar, the gap under the title, the action row's arrangement and what its download button shows, the
// loading rows, how far the page scrolls to show a control, and what a window divided by a hinge puts in the second
// pane and where that pane's content starts.

#include "screens/detail/views/DetailPageRules.h"
#include "screens/home/views/DetailHeaderRules.h"
#include "tests/support/TestMain.h"

#include <QTest>
#include <limits>

namespace tst_detailpagerules
{

using namespace zavelo;
using namespace Qt::StringLiterals;

namespace
{

// Makes a bare item with one artwork reference for each kind given, in the order given, all under
// the item's own id. An empty list leaves it without artwork, which is how secondPane() uses it.
Item itemWith(ItemKind kind, QList<ArtworkKind> kinds)
{
    Item item;
    item.id = u"title"_s;
    item.kind = kind;
    for (const ArtworkKind artwork : kinds)
        item.artwork.append(ArtworkRef{item.id, artwork, u"tag"_s});
    return item;
}

} // namespace

// Each test is a pair of slots: Qt Test runs the one ending in _data first, then its partner once
// for each row. A QFETCH finds its column by name and type, so a column that is renamed or retyped
// must change in both slots.
class DetailPageRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The limit is 120, set by the test itself. It is inclusive and works as a cut-off, not a
    // clamp: 120 gives 120, while 121 gives 0.
    void bleedIsTheInsetOnlyWithinTheLimit_data()
    {
        QTest::addColumn<double>("inset");
        QTest::addColumn<double>("bleed");
        QTest::newRow("no inset") << 0.0 << 0.0;
        QTest::newRow("inset within the limit") << 44.0 << 44.0;
        QTest::newRow("inset at the limit is kept") << 120.0 << 120.0;
        QTest::newRow("inset past the limit gives none, not the limit") << 121.0 << 0.0;
        QTest::newRow("negative inset gives none") << -4.0 << 0.0;
        // Every ordered comparison with NaN is false, so a rule that only rejected values below
        // zero or above the limit would let it through. This row holds the rule to accepting a
        // value only when it is in range.
        QTest::newRow("not a number gives none") << std::numeric_limits<double>::quiet_NaN() << 0.0;
    }

    void bleedIsTheInsetOnlyWithinTheLimit()
    {
        QFETCH(double, inset);
        QFETCH(double, bleed);
        ui::ZaveloTheme theme = ui::ZaveloTheme::desktop();
        // Pinned here so that the rows at 120 and 121 stay on either side of the limit whatever
        // the desktop theme uses.
        theme.detailBleedMax = 120;
        // QCOMPARE compares doubles with a relative tolerance, which shrinks to nothing at zero:
        // the rows that expect no bleed need exactly 0.
        QCOMPARE(DetailHeaderRules::bleed(theme, inset), bleed);
    }

    void mastheadPicture_data()
    {
        // The kind travels as an int and is cast back to ItemKind in the test, so both slots must
        // keep the same column type.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<ArtworkKind>>("artwork");
        QTest::addColumn<bool>("hasPicture");
        QTest::newRow("movie with a backdrop")
            << int(ItemKind::movie) << QList{ArtworkKind::primary, ArtworkKind::backdrop} << true;
        QTest::newRow("movie with only a thumb") << int(ItemKind::movie) << QList{ArtworkKind::thumb} << true;
        // A poster alone is no picture for a movie, yet the same primary artwork counts for the
        // episode in the next row: the item's kind decides, not only the artwork's.
        QTest::newRow("movie with only a poster") << int(ItemKind::movie) << QList{ArtworkKind::primary} << false;
        QTest::newRow("episode with only its still") << int(ItemKind::episode) << QList{ArtworkKind::primary} << true;
        QTest::newRow("show with only a logo") << int(ItemKind::show) << QList{ArtworkKind::logo} << false;
    }

    void mastheadPicture()
    {
        QFETCH(int, kind);
        QFETCH(QList<ArtworkKind>, artwork);
        QFETCH(bool, hasPicture);
        QCOMPARE(hasMastheadPicture(itemWith(ItemKind(kind), artwork)), hasPicture);
    }

    // The bar is 52 high in these rows. The comparison is strict: a bottom edge at 52 still counts
    // as below the bar, and 51.5 is behind it.
    void titleUnderTheBar_data()
    {
        QTest::addColumn<double>("blockBottom");
        QTest::addColumn<bool>("behind");
        QTest::newRow("below the bar") << 300.0 << false;
        QTest::newRow("bottom edge on the bar's edge") << 52.0 << false;
        QTest::newRow("bottom edge passed above the bar") << 51.5 << true;
        QTest::newRow("scrolled far away") << -400.0 << true;
    }

    void titleUnderTheBar()
    {
        QFETCH(double, blockBottom);
        QFETCH(bool, behind);
        QCOMPARE(DetailPageRules::behindBar(blockBottom, 52), behind);
    }

    // On the desktop the gap grows and shrinks with the text from 16 at the usual size, up to a
    // bound of 24. On television the text size has no effect, so even the largest one leaves 8.
    void titleGapFollowsTheTextSize_data()
    {
        QTest::addColumn<bool>("tv");
        QTest::addColumn<ui::TextSize>("textSize");
        QTest::addColumn<double>("gap");
        QTest::newRow("desktop at the usual size") << false << ui::TextSize::Large << 16.0;
        // 12.8. The 16.0 has to come first: it makes the whole product a double, where 12 / 15 on
        // its own would be an integer division giving 0.
        QTest::newRow("desktop at a smaller size") << false << ui::TextSize::XSmall << 16.0 * 12 / 15;
        // 22.4, still under the bound of 24, so this row shows the plain scaling and the next one
        // the bound.
        QTest::newRow("desktop at a larger size") << false << ui::TextSize::XxxLarge << 16.0 * 21 / 15;
        QTest::newRow("desktop at an accessibility size stops at the bound")
            << false << ui::TextSize::Accessibility5 << 24.0;
        QTest::newRow("tv keeps its gap") << true << ui::TextSize::Accessibility5 << 8.0;
    }

    void titleGapFollowsTheTextSize()
    {
        QFETCH(bool, tv);
        QFETCH(ui::TextSize, textSize);
        QFETCH(double, gap);
        // The themes are used as they come, with nothing pinned, so the expected gaps follow their
        // values: a change to a theme's title gap has to be carried into the rows.
        QCOMPARE(DetailHeaderRules::titleGap(tv ? ui::ZaveloTheme::television() : ui::ZaveloTheme::desktop(), textSize), gap);
    }

    void actionArrangement_data()
    {
        QTest::addColumn<double>("rowWidth");
        QTest::addColumn<double>("available");
        QTest::addColumn<bool>("accessibilitySize");
        QTest::addColumn<bool>("inRow");
        QTest::newRow("fits") << 400.0 << 600.0 << false << true;
        QTest::newRow("fits exactly") << 600.0 << 600.0 << false << true;
        QTest::newRow("too wide falls back to a column") << 601.0 << 600.0 << false << false;
        // The same widths as the first row, which fits with 200 to spare: only the text size turns
        // it into a column.
        QTest::newRow("accessibility size is always a column") << 400.0 << 600.0 << true << false;
    }

    void actionArrangement()
    {
        QFETCH(double, rowWidth);
        QFETCH(double, available);
        QFETCH(bool, accessibilitySize);
        QFETCH(bool, inRow);
        QCOMPARE(DetailPageRules::inRow(rowWidth, available, accessibilitySize), inRow);
    }

    // With an accessibility size the button stands in the stacked arrangement, with a label and a
    // boxed icon. Otherwise it is compact, with neither label nor detail whatever its state. The
    // waiting caption also follows the arrangement, not the state: it is the same in every stacked
    // row, even those that are not waiting.
    void titleDownload_data()
    {
        QTest::addColumn<ui::DownloadButtonState>("state");
        QTest::addColumn<bool>("accessibilitySize");
        QTest::addColumn<std::optional<QString>>("label");
        QTest::addColumn<std::optional<QString>>("detail");
        QTest::addColumn<QString>("waitingCaption");
        QTest::addColumn<bool>("boxedIcon");
        const auto settled = &ui::DownloadRules::settled;
        // A typed empty value, because a row's values must match their column's type exactly: a
        // bare std::nullopt would not fit a column of std::optional<QString>.
        const std::optional<QString> none;
        QTest::newRow("stacked: idle is titled with its caption")
            << settled(ui::DownloadKind::Idle) << true << std::optional(u"Download"_s) << none << u"Waiting for Wi-Fi"_s
            << true;
        // The share is shown as a whole percentage: 0.42 becomes 42%.
        QTest::newRow("stacked: a transfer shows its share")
            << ui::DownloadRules::progress(0.42) << true << std::optional(u"Downloading 42%"_s) << none
            << u"Waiting for Wi-Fi"_s << true;
        QTest::newRow("stacked: a wait is titled as one for a network")
            << settled(ui::DownloadKind::WaitingForWiFi) << true << std::optional(u"Waiting for network"_s) << none
            << u"Waiting for Wi-Fi"_s << true;
        // The one row with a detail. The compact row for the same failed state expects none, so
        // the message belongs to the stacked arrangement alone.
        QTest::newRow("stacked: a failed attempt says so under its title")
            << settled(ui::DownloadKind::Failed) << true << std::optional(u"Retry Download"_s)
            << std::optional(u"Download failed"_s) << u"Waiting for Wi-Fi"_s << true;
        QTest::newRow("stacked: downloaded")
            << settled(ui::DownloadKind::Downloaded) << true << std::optional(u"Downloaded"_s) << none
            << u"Waiting for Wi-Fi"_s << true;
        QTest::newRow("among the others: compact, even when failed")
            << settled(ui::DownloadKind::Failed) << false << none << none << u"Waiting for network"_s << false;
        QTest::newRow("among the others: compact while it waits")
            << settled(ui::DownloadKind::WaitingForWiFi) << false << none << none << u"Waiting for network"_s << false;
    }

    void titleDownload()
    {
        QFETCH(ui::DownloadButtonState, state);
        QFETCH(bool, accessibilitySize);
        QFETCH(std::optional<QString>, label);
        QFETCH(std::optional<QString>, detail);
        QFETCH(QString, waitingCaption);
        QFETCH(bool, boxedIcon);
        const TitleDownloadContent content = DetailPageRules::titleDownload(state, accessibilitySize);
        QCOMPARE(content.label, label);
        QCOMPARE(content.detail, detail);
        QCOMPARE(content.waitingCaption, waitingCaption);
        QCOMPARE(content.boxedIcon, boxedIcon);
        // The download button reads an absent text as undefined.
        QCOMPARE(content.labelValue().isValid(), label.has_value());
        // Checked apart from the label because the two differ: most stacked rows need a valid
        // label beside an invalid detail, and only the failed one has both.
        QCOMPARE(content.detailValue().isValid(), detail.has_value());
    }

    // A known count is used up to the cap of 6, so 3 stays 3 and 40 becomes 6. Zero is treated
    // like an unknown count and takes the usual 2, so the loading list is never empty here.
    void loadingRows_data()
    {
        QTest::addColumn<std::optional<qint64>>("childCount");
        QTest::addColumn<qint64>("rows");
        QTest::newRow("known count below the cap") << std::optional<qint64>(3) << qint64(3);
        QTest::newRow("known count above the cap") << std::optional<qint64>(40) << qint64(6);
        QTest::newRow("count zero takes the usual rows") << std::optional<qint64>(0) << qint64(2);
        QTest::newRow("unknown count takes the usual rows") << std::optional<qint64>() << qint64(2);
    }

    void loadingRows()
    {
        QFETCH(std::optional<qint64>, childCount);
        QFETCH(qint64, rows);
        ui::ZaveloTheme theme = ui::ZaveloTheme::desktop();
        // Cap and usual count are pinned, and differ from each other, so a row's result tells
        // which of the two produced it.
        theme.seasonPlaceholderCap = 6;
        theme.seasonStateRows = 2;
        // An unknown count is handed over as an invalid QVariant, not as 0, so the two cases reach
        // the rule as different inputs.
        QCOMPARE(DetailPageRules::placeholderRows(theme, childCount ? QVariant(*childCount) : QVariant()), rows);
        // The usual count never passes the cap either.
        theme.seasonPlaceholderCap = 1;
        // Now the usual count of 3 is above the cap of 1. With the values used before, 2 under 6,
        // the cap on the usual count would not show.
        theme.seasonStateRows = 3;
        QCOMPARE(DetailPageRules::placeholderRows(theme, QVariant()), 1);
    }

    // At offset y the part in view runs from y + 50, under the bar, to y + 500. A control inside
    // it leaves the offset alone; otherwise the nearer edge is lined up, and the result stays
    // between 0 and 2000 - 500 = 1500.
    void revealScrollsAsLittleAsNeeded_data()
    {
        QTest::addColumn<double>("contentY");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("offset");
        // A view 500 tall under a bar of 50 over a page 2000 tall.
        QTest::newRow("already in view stays") << 100.0 << 300.0 << 100.0 << 100.0;
        // The control ends at 800 + 100 = 900, and 900 - 500 = 400 puts that end on the view's
        // bottom edge.
        QTest::newRow("below brings its bottom to the bottom edge") << 0.0 << 800.0 << 100.0 << 400.0;
        QTest::newRow("above brings its top under the bar") << 600.0 << 400.0 << 100.0 << 350.0;
        // At 600 the view is clear only from 650, so a control from 620 to 660 is partly covered.
        // Its top is brought to the bar's edge: 620 - 50 = 570.
        QTest::newRow("under the bar counts as above") << 600.0 << 620.0 << 40.0 << 570.0;
        // Lining up the bottom would give 1700 - 500 = 1200 and push the top at 900 out of view. A
        // control taller than the 450 in view is therefore lined up by its top: 900 - 50 = 850.
        QTest::newRow("taller than the view shows its top") << 0.0 << 900.0 << 800.0 << 850.0;
        QTest::newRow("never past the page's end") << 0.0 << 1950.0 << 50.0 << 1500.0;
        // The top under the bar would need 20 - 50 = -30, which is held at 0.
        QTest::newRow("never above the page's start") << 200.0 << 20.0 << 40.0 << 0.0;
    }

    void revealScrollsAsLittleAsNeeded()
    {
        QFETCH(double, contentY);
        QFETCH(double, top);
        QFETCH(double, height);
        QFETCH(double, offset);
        QCOMPARE(DetailPageRules::revealOffset(contentY, 500, 2000, top, height, 50), offset);
    }

    // The offset is the row's middle less 275, which is the bar's 50 and half of the 450 below it,
    // held between 0 and 1500. For the first row: 1000 + 50 - 275 = 775.
    void centredReveal_data()
    {
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("offset");
        // A view 500 tall under a bar of 50 over a page 2000 tall: rows centre in the 450 below the bar.
        QTest::newRow("row in the middle of the page") << 1000.0 << 100.0 << 775.0;
        // 1000 + 300 - 275 = 1025. The row is 150 taller than the space, so 75 is cut off at each
        // end, unlike revealOffset(), which shows the top of such a row.
        QTest::newRow("row taller than the view is centred as well") << 1000.0 << 600.0 << 1025.0;
        QTest::newRow("row near the start stops at the start") << 100.0 << 100.0 << 0.0;
        // Centring would need 1975 - 275 = 1700, past the last offset of 1500.
        QTest::newRow("row near the end stops at the end") << 1950.0 << 50.0 << 1500.0;
    }

    void centredReveal()
    {
        QFETCH(double, top);
        QFETCH(double, height);
        QFETCH(double, offset);
        QCOMPARE(DetailPageRules::centredOffset(500, 2000, top, height, 50), offset);
    }

    // The offset is the row's top less the bar's 50, held between 0 and 1500. The row's height
    // plays no part, so there is no column for it.
    void revealAtTheTop_data()
    {
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("offset");
        // The same view and page: the row's top edge goes right under the bar.
        QTest::newRow("row in the middle of the page") << 1000.0 << 950.0;
        // 50 - 50 is exactly 0, with nothing held back; the row after it comes to -30 and is
        // stopped at 0.
        QTest::newRow("row under the bar already") << 50.0 << 0.0;
        QTest::newRow("row near the start stops at the start") << 20.0 << 0.0;
        QTest::newRow("row near the end stops at the end") << 1900.0 << 1500.0;
    }

    void revealAtTheTop()
    {
        QFETCH(double, top);
        QFETCH(double, offset);
        QCOMPARE(DetailPageRules::topOffset(500, 2000, top, 50), offset);
    }

    // People, an overview with visible text, or being a show is each enough for a second pane. The
    // rows give one reason at a time, so a failing row names the reason that broke.
    void secondPane_data()
    {
        QTest::addColumn<ItemKind>("kind");
        QTest::addColumn<bool>("hasPeople");
        QTest::addColumn<std::optional<QString>>("overview");
        QTest::addColumn<bool>("hasSecond");
        const std::optional<QString> none;
        QTest::newRow("movie without cast or overview: first pane only") << ItemKind::movie << false << none << false;
        QTest::newRow("movie with cast") << ItemKind::movie << true << none << true;
        QTest::newRow("movie with an overview") << ItemKind::movie << false << std::optional(u"A heist."_s) << true;
        QTest::newRow("an empty overview is none") << ItemKind::episode << false << std::optional(QString()) << false;
        // Not empty, but nothing is left once the blanks are trimmed, so a test for emptiness
        // alone would open a blank pane.
        QTest::newRow("an overview of blanks shows nothing")
            << ItemKind::video << false << std::optional(u" \n "_s) << false;
        // A show has a second pane even with nothing else to put there. The season in the next
        // row, with the same absent values, has none.
        QTest::newRow("show without cast or overview: its seasons") << ItemKind::show << false << none << true;
        QTest::newRow("season without cast or overview") << ItemKind::season << false << none << false;
    }
    void secondPane()
    {
        QFETCH(ItemKind, kind);
        QFETCH(bool, hasPeople);
        QFETCH(std::optional<QString>, overview);
        QFETCH(bool, hasSecond);
        Item item = itemWith(kind, {});
        item.overview = overview;
        QCOMPARE(hasSecondPane(item, hasPeople), hasSecond);
    }

    // Where each pane of a divided window starts, for the panes a 1000 by 800 window gets beside a vertical hinge
    // and above and below a horizontal one.
    void paneStarts_data()
    {
        QTest::addColumn<ui::ZaveloFold>("fold");
        QTest::addColumn<bool>("second");
        QTest::addColumn<bool>("reservesOverview");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("padding");
        using Arrangement = ui::ZaveloFold::Arrangement;
        // Both hinges sit midway, so the panes on either side are equal: 492 + 16 + 492 is the
        // width of 1000, and 390 + 20 + 390 below is the height of 800.
        const ui::ZaveloFold beside{Arrangement::sideBySide, 492, 16};
        const ui::ZaveloFold across{Arrangement::stacked, 390, 20};
        QTest::newRow("left of a vertical hinge: room for the overview") << beside << false << true << 52.0 << 0.0;
        QTest::newRow("right of a vertical hinge: under the title row, unpadded")
            << beside << true << true << 52.0 << 0.0;
        QTest::newRow("above a horizontal hinge: no room kept") << across << false << false << 52.0 << 0.0;
        // The only pane here that does not touch the window's top. The title row's 52 does not
        // apply to it, and the margin of 16 sets its content off from the hinge instead.
        QTest::newRow("below a horizontal hinge: at its top, padded by the margin")
            << across << true << false << 0.0 << 16.0;
    }
    void paneStarts()
    {
        QFETCH(ui::ZaveloFold, fold);
        QFETCH(bool, second);
        QFETCH(bool, reservesOverview);
        QFETCH(double, top);
        QFETCH(double, padding);
        const auto theme = ui::ZaveloTheme::desktop();
        const auto panes = ui::foldPanes(ui::ZaveloLayout(1000, 800, fold, theme), theme);
        // Stops the test when the layout gives no panes, before they are dereferenced below.
        QVERIFY(panes);
        const ui::FoldPane pane = second ? panes->second : panes->first;
        QCOMPARE(DetailHeaderRules::reservesOverview(pane), reservesOverview);
        // Top and padding both hang on whether the pane touches the window's top, and they exclude
        // each other: 52 and 0 when it does, 0 and 16 when it does not.
        QCOMPARE(DetailPageRules::secondPaneTop(52, pane.touchesTop), top);
        QCOMPARE(DetailPageRules::secondPaneTopPadding(theme, pane.touchesTop), padding);
    }
};

ZAVELO_TEST_GUILESS_MAIN(DetailPageRulesTest)

} // namespace tst_detailpagerules

#include "tst_detailpagerules.moc"
