/*
 * Checks the height of the hero on top of a page, whether its button fills the width, and the
 * label it gives to assistive technology. On the desktop the height depends on what the window
 * leaves after the top chrome and the first shelf, so the table varies those three and the
 * expected numbers follow by subtraction. A run turns window and fold into a ZaveloLayout and
 * passes it to HeroRules::geometry with the same theme. Television is checked apart, as its result
 * does not depend on the room.
 */
#include "tests/support/TestMain.h"
#include "ui/components/HeroGeometry.h"

#include <QTest>

namespace tst_herogeometry
{

using namespace zavelo::ui;

namespace
{
ZaveloFold stackedFold()
{
    // Only the arrangement matters to the height expected below, which is reckoned from the whole
    // window of 600 points and not from the part above the fold at 300.
    ZaveloFold fold;
    fold.arrangement = ZaveloFold::Arrangement::stacked;
    fold.start = 300;
    fold.length = 0;
    return fold;
}
} // namespace

class HeroGeometryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A narrow hero takes its natural height when there is room. Otherwise it gets the room,
    // rounded down, but at least 180. For 400 × 600 the room is 600 - 106 - 291 = 203.
    void desktop_data()
    {
        QTest::addColumn<QSizeF>("window");
        QTest::addColumn<std::optional<ZaveloFold>>("fold");
        QTest::addColumn<std::optional<double>>("topChrome");
        QTest::addColumn<bool>("accessible");
        QTest::addColumn<ShelfCardStyle>("firstShelf");
        QTest::addColumn<std::optional<double>>("height");
        QTest::addColumn<bool>("buttonFillsWidth");
        // Typed empty values, because a streamed value must have exactly its column's type; a bare
        // std::nullopt would not.
        const std::optional<ZaveloFold> unfolded;
        const std::optional<double> estimated;
        const std::optional<double> aspect;
        // The window less 32 points of margins, at an aspect of 3:2: 368 / 1.5 = 245.33.
        const double narrowNatural = (400.0 - 32) / 1.5;
        // A narrow poster shelf takes 291 points; the large title bar 106, the inline one 82.
        QTest::newRow("narrow with room keeps its natural height")
            << QSizeF(400, 900) << unfolded << estimated << false << ShelfCardStyle::poster
            << std::optional(narrowNatural) << true;
        QTest::newRow("narrow without a height keeps the aspect")
            << QSizeF(400, 0) << unfolded << estimated << false << ShelfCardStyle::poster << aspect << true;
        QTest::newRow("short narrow window shrinks to keep the shelf in view")
            << QSizeF(400, 600) << unfolded << estimated << false << ShelfCardStyle::poster << std::optional(203.0)
            << false;
        // 642 - 106 - 291 = 245 is just 0.33 below the natural height, so the button still fills
        // the width. One point less of window, in the next row, makes it 1.33 and the button gives
        // way.
        QTest::newRow("squeezed by less than half a point still fills")
            << QSizeF(400, 642) << unfolded << estimated << false << ShelfCardStyle::poster << std::optional(245.0)
            << true;
        QTest::newRow("squeezed by more than half a point keeps the button's width")
            << QSizeF(400, 641) << unfolded << estimated << false << ShelfCardStyle::poster << std::optional(244.0)
            << false;
        // Below 500 points the title bar is the inline one: 480 - 82 - 291 = 107, which is raised
        // to 180.
        QTest::newRow("very short window stops at the minimum with the inline title bar")
            << QSizeF(400, 480) << unfolded << estimated << false << ShelfCardStyle::poster << std::optional(180.0)
            << false;
        // 600 - 50 - 291 = 259 exceeds the natural 245.33, so nothing is squeezed.
        QTest::newRow("measured chrome replaces the estimate")
            << QSizeF(400, 600) << unfolded << std::optional(50.0) << false << ShelfCardStyle::poster
            << std::optional(narrowNatural) << true;
        // 600 - 160 - 291 = 149, again raised to 180.
        QTest::newRow("measured chrome can squeeze too")
            << QSizeF(400, 600) << unfolded << std::optional(160.0) << false << ShelfCardStyle::poster
            << std::optional(180.0) << false;
        // The fold brings the inline bar although the window is over 500 points high: 600 - 82 -
        // 291 = 227.
        QTest::newRow("stacked fold counts the inline title bar")
            << QSizeF(400, 600) << std::optional(stackedFold()) << estimated << false << ShelfCardStyle::poster
            << std::optional(227.0) << false;
        // This shelf takes 234.375 points, which leaves 259.625 and so more than the natural
        // height.
        QTest::newRow("a landscape shelf is lower and leaves the natural height")
            << QSizeF(400, 600) << unfolded << estimated << false << ShelfCardStyle::landscape
            << std::optional(narrowNatural) << true;
        QTest::newRow("a noted poster shelf is taller and pushes to the minimum")
            << QSizeF(400, 600) << unfolded << estimated << false << ShelfCardStyle::notedPoster << std::optional(180.0)
            << false;
        // The shelf grows from 291 to 320.25 points: 620 - 106 - 320.25 = 193.75, rounded down.
        QTest::newRow("an accessibility size makes the shelf taller")
            << QSizeF(400, 620) << unfolded << estimated << true << ShelfCardStyle::poster << std::optional(193.0)
            << false;
        QTest::newRow("wide is a whole number of points") << QSizeF(1000, 900) << unfolded << estimated << false
                                                          << ShelfCardStyle::poster << std::optional(415.0) << false;
        QTest::newRow("wide stops at its maximum") << QSizeF(2000, 1400) << unfolded << estimated << false
                                                   << ShelfCardStyle::poster << std::optional(420.0) << false;
        // A height of 0 means that the window has not been measured, so it must not squeeze the
        // hero to its minimum.
        QTest::newRow("wide without a height is natural") << QSizeF(1000, 0) << unfolded << estimated << false
                                                          << ShelfCardStyle::poster << std::optional(415.0) << false;
        QTest::newRow("short wide window stops at the minimum")
            << QSizeF(1000, 500) << unfolded << estimated << false << ShelfCardStyle::poster << std::optional(180.0)
            << false;
        QTest::newRow("no width keeps the aspect")
            << QSizeF(0, 900) << unfolded << estimated << false << ShelfCardStyle::poster << aspect << true;
    }

    void desktop()
    {
        QFETCH(QSizeF, window);
        QFETCH(std::optional<ZaveloFold>, fold);
        QFETCH(std::optional<double>, topChrome);
        QFETCH(bool, accessible);
        QFETCH(ShelfCardStyle, firstShelf);
        QFETCH(std::optional<double>, height);
        QFETCH(bool, buttonFillsWidth);
        const ZaveloTheme theme = ZaveloTheme::desktop();
        const ZaveloLayout layout(window.width(), window.height(), fold, theme);
        // An empty optional becomes an invalid QVariant, which makes the rules estimate the chrome
        // from the title bar; a measured value takes the estimate's place.
        const HeroGeometry geometry =
            HeroRules::geometry(theme, layout, topChrome ? QVariant(*topChrome) : QVariant(), accessible, firstShelf);
        QCOMPARE(geometry.height, height);
        QCOMPARE(geometry.buttonFillsWidth, buttonFillsWidth);
    }

    void televisionKeepsItsAspect()
    {
        const ZaveloTheme theme = ZaveloTheme::television();
        // A low window and a full one must give the same result, with no fixed height, so neither
        // the room nor the measured chrome of 40 counts.
        for (const double height : {300.0, 1080.0}) {
            const ZaveloLayout layout(1920, height, std::nullopt, theme);
            // The parentheses around the expected value keep the comma in its braces from
            // splitting the macro's arguments.
            QCOMPARE(HeroRules::geometry(theme, layout, QVariant(40.0), false, ShelfCardStyle::landscape),
                     (HeroGeometry{std::nullopt, true}));
        }
    }

    // The comma goes between two texts that are both present; if one is missing, the other stands
    // without a stray separator.
    void accessibleLabel_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("metadata");
        QTest::addColumn<QString>("label");
        QTest::newRow("both") << QStringLiteral("Dune") << QStringLiteral("2021 · 2h 35m")
                              << QStringLiteral("Dune, 2021 · 2h 35m");
        QTest::newRow("no metadata") << QStringLiteral("Dune") << QString() << QStringLiteral("Dune");
        QTest::newRow("no title") << QString() << QStringLiteral("2021") << QStringLiteral("2021");
        QTest::newRow("neither") << QString() << QString() << QString();
    }

    void accessibleLabel()
    {
        QFETCH(QString, title);
        QFETCH(QString, metadata);
        QFETCH(QString, label);
        QCOMPARE(HeroRules::accessibleLabel(title, metadata), label);
    }
};

ZAVELO_TEST_GUILESS_MAIN(HeroGeometryTest)

} // namespace tst_herogeometry

#include "tst_herogeometry.moc"
