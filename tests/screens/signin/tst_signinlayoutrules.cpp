// Where the sign-in column sits: the top space of the welcome and other steps on both families, the column's own
// padding, the step mark, the scroll that centres a notice, and the help's size in the window.

#include "screens/signin/SignInLayoutRules.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_signinlayoutrules
{

using namespace zavelo;
using zavelo::ui::TextSize;
using zavelo::ui::ZaveloLayout;
using zavelo::ui::ZaveloTextStyle;
using zavelo::ui::ZaveloTheme;

// Feeds plain numbers to the functions of SignInLayoutRules and compares what comes back, so no
// window or item is created. Qt Test runs each private slot as a test and takes the slot of the
// same name ending in _data as its table; the body then runs once per row. A row value must have
// exactly the type of its column, which is why whole numbers are written as 400.0.
class SignInLayoutRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void topInset_data()
    {
        QTest::addColumn<bool>("welcome");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("accessible");
        QTest::addColumn<double>("expected");
        const double mark = ZaveloTheme::desktop().splashMarkSize;
        // Half the region less half the mark, 800 / 2 - mark / 2, puts the mark's middle on the
        // region's middle.
        QTest::newRow("welcome centres the mark") << true << 400.0 << 800.0 << false << 400.0 - mark / 2;
        // The same sum gives mark / 4 - mark / 2 here, which is negative, so the inset stops at
        // zero instead of pushing the column out above the region.
        QTest::newRow("welcome in a region shorter than the mark") << true << 400.0 << mark / 2 << false << 0.0;
        // Same region as the first row with only the accessibility flag changed: the centring is
        // given up.
        QTest::newRow("welcome at an accessibility size") << true << 400.0 << 800.0 << true << 0.0;
        // Together with the next row this pins the limit: 600 counts as wide, 599 as narrow.
        QTest::newRow("other step, wide region") << false << 600.0 << 900.0 << false << 300.0;
        QTest::newRow("other step, narrow region") << false << 599.0 << 900.0 << false << 0.0;
    }

    void topInset()
    {
        QFETCH(bool, welcome);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(bool, accessible);
        QFETCH(double, expected);
        // QCOMPARE accepts doubles within a relative tolerance, so a result near 400 may differ in
        // its last digits, while an expected 0.0 leaves practically no room.
        QCOMPARE(SignInLayoutRules::topInset(ZaveloTheme::desktop(), welcome, width, height, accessible), expected);
    }

    void televisionTop_data()
    {
        QTest::addColumn<bool>("welcome");
        QTest::addColumn<double>("screenHeight");
        QTest::addColumn<double>("columnHeight");
        QTest::addColumn<double>("expected");
        // The space left over is split evenly: (1080 - 600) / 2 = 240.
        QTest::newRow("welcome in the middle") << true << 1080.0 << 600.0 << 240.0;
        // (1080 - 1200) / 2 would be -60; the top is held at zero so that the column's start stays
        // on the screen.
        QTest::newRow("welcome taller than the screen") << true << 1080.0 << 1200.0 << 0.0;
        // This row and the next differ only in the column's height, 600 and 1200, and both expect
        // 200: away from the welcome step the height has no say.
        QTest::newRow("other step from the top") << false << 1080.0 << 600.0 << 200.0;
        QTest::newRow("other step, tall column") << false << 1080.0 << 1200.0 << 200.0;
    }

    void televisionTop()
    {
        QFETCH(bool, welcome);
        QFETCH(double, screenHeight);
        QFETCH(double, columnHeight);
        QFETCH(double, expected);
        QCOMPARE(SignInLayoutRules::televisionTop(ZaveloTheme::television(), welcome, screenHeight, columnHeight), expected);
    }

    void padding()
    {
        const auto desktop = ZaveloTheme::desktop();
        ZaveloLayout narrow;
        // The space above and below is taken from the theme's horizontal screen margin.
        QCOMPARE(SignInLayoutRules::verticalPadding(desktop, false, narrow), desktop.screenHorizontal);
        QCOMPARE(SignInLayoutRules::verticalPadding(desktop, true, narrow), 0.0);
        // The flag is false as in the first case, so it is the television theme alone that brings
        // the padding to zero.
        QCOMPARE(SignInLayoutRules::verticalPadding(ZaveloTheme::television(), false, narrow), 0.0);
    }

    // The mark goes by the width of the region the column stands in, not by the whole window's.
    void stepMark_data()
    {
        QTest::addColumn<ZaveloTheme>("theme");
        QTest::addColumn<double>("width");
        QTest::addColumn<std::optional<ui::ZaveloFold>>("fold");
        QTest::addColumn<bool>("shows");
        using Arrangement = ui::ZaveloFold::Arrangement;
        const auto desktop = ZaveloTheme::desktop();
        // Typed on purpose: a bare std::nullopt has its own type and wouldn't match the column.
        const std::optional<ui::ZaveloFold> none;
        QTest::newRow("wide window") << desktop << 1000.0 << none << true;
        QTest::newRow("narrow window") << desktop << 599.0 << none << false;
        QTest::newRow("television") << ZaveloTheme::television() << 1000.0 << none << false;
        // The hinge begins at 492, so the column gets 492 of the 1000 and falls below the limit of
        // 600.
        QTest::newRow("wide window, narrow region left of a vertical hinge")
            << desktop << 1000.0 << std::optional(ui::ZaveloFold{Arrangement::sideBySide, 492, 16}) << false;
        // The region is exactly 600 wide, which is enough, just as 599 is too little in the narrow
        // row.
        QTest::newRow("region left of a vertical hinge just wide")
            << desktop << 1300.0 << std::optional(ui::ZaveloFold{Arrangement::sideBySide, 600, 16}) << true;
        // A horizontal hinge takes from the height and leaves the full width of 1000.
        QTest::newRow("wide region above a horizontal hinge")
            << desktop << 1000.0 << std::optional(ui::ZaveloFold{Arrangement::stacked, 390, 20}) << true;
    }
    void stepMark()
    {
        QFETCH(ZaveloTheme, theme);
        QFETCH(double, width);
        QFETCH(std::optional<ui::ZaveloFold>, fold);
        QFETCH(bool, shows);
        QCOMPARE(SignInLayoutRules::showsStepMark(theme, ZaveloLayout(width, 800, fold, theme)), shows);
    }

    void columnRegion_data()
    {
        QTest::addColumn<std::optional<ui::ZaveloFold>>("fold");
        QTest::addColumn<QSizeF>("region");
        using Arrangement = ui::ZaveloFold::Arrangement;
        QTest::newRow("no hinge: the whole window") << std::optional<ui::ZaveloFold>() << QSizeF(1000, 800);
        // The hinge sits in the middle, 492 + 16 + 492 = 1000, and only the part before it goes to
        // the column.
        QTest::newRow("vertical hinge: left of it")
            << std::optional(ui::ZaveloFold{Arrangement::sideBySide, 492, 16}) << QSizeF(492, 800);
        // Here the height is split, 390 + 20 + 390 = 800, and the width stays whole.
        QTest::newRow("horizontal hinge: above it")
            << std::optional(ui::ZaveloFold{Arrangement::stacked, 390, 20}) << QSizeF(1000, 390);
    }
    void columnRegion()
    {
        QFETCH(std::optional<ui::ZaveloFold>, fold);
        QFETCH(QSizeF, region);
        QCOMPARE(SignInLayoutRules::columnRegion(ZaveloLayout(1000, 800, fold, ZaveloTheme::desktop())), region);
    }

    void centredScroll_data()
    {
        QTest::addColumn<double>("itemY");
        QTest::addColumn<double>("expected");
        // An item of 100 in a view of 400 over content of 1000.
        QTest::newRow("middle") << 500.0 << 350.0;
        // Centring would need 50 + 50 - 200 = -100, which is before the content's start.
        QTest::newRow("near the top stays at the top") << 50.0 << 0.0;
        // Centring would need 880 + 50 - 200 = 730, but the last full view begins at 1000 - 400 =
        // 600.
        QTest::newRow("near the end stops at the end") << 880.0 << 600.0;
    }

    void centredScroll()
    {
        QFETCH(double, itemY);
        QFETCH(double, expected);
        QCOMPARE(SignInLayoutRules::centredScroll(itemY, 100, 400, 1000), expected);
    }

    void revealingScroll_data()
    {
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("bottom");
        QTest::addColumn<double>("current");
        QTest::addColumn<double>("expected");
        // A view of 400 over content of 1000.
        QTest::newRow("already in view stays") << 100.0 << 300.0 << 50.0 << 50.0;
        // The view moves no further than it must: 600 - 400 = 200 brings the bottom edge to the
        // view's end.
        QTest::newRow("running past the view's end scrolls until the end shows") << 300.0 << 600.0 << 0.0 << 200.0;
        // At 250 the top edge is hidden, so the view goes back to 100 and the item starts right at
        // its top.
        QTest::newRow("starting above the view scrolls to the start") << 100.0 << 300.0 << 250.0 << 100.0;
        // The item is 500 high and can't fit in 400; its start wins over its end, which would have
        // given 400.
        QTest::newRow("taller than the view shows the start") << 300.0 << 800.0 << 0.0 << 300.0;
        // The start asks for 700, but scrolling ends at 1000 - 400 = 600.
        QTest::newRow("taller than the view near the end stops at the end") << 700.0 << 1200.0 << 0.0 << 600.0;
        QTest::newRow("above the content's start stops at the start") << -20.0 << 300.0 << 100.0 << 0.0;
    }

    void revealingScroll()
    {
        QFETCH(double, top);
        QFETCH(double, bottom);
        QFETCH(double, current);
        QFETCH(double, expected);
        QCOMPARE(SignInLayoutRules::revealingScroll(top, bottom, current, 400, 1000), expected);
    }

    void helpSize_data()
    {
        QTest::addColumn<TextSize>("textSize");
        QTest::addColumn<QSizeF>("window");
        QTest::addColumn<QSizeF>("expected");
        const auto desktop = ZaveloTheme::desktop();
        // The margin is left free on both sides, hence twice.
        const double margin = 2 * desktop.screenHorizontal;
        const double readable = desktop.readableWidth;
        // A larger text size widens the help by the body style's factor, so a line holds about as
        // much text as before.
        const double larger = readable * ui::textStyleFactor(ZaveloTextStyle::body, TextSize::XxxLarge);
        // The height follows from the width at 8 to 7. Multiplying first keeps the sum in doubles;
        // 8 / 7 on its own would be the integer 1.
        QTest::newRow("a large window") << TextSize::Large << QSizeF(1920, 1080) << QSizeF(readable, readable * 8 / 7);
        // Width and height are limited separately: the readable width still fits into 640, while
        // the height is cut to the window less its margins.
        QTest::newRow("a small window") << TextSize::Large << QSizeF(640, 400) << QSizeF(readable, 400 - margin);
        QTest::newRow("a larger text size")
            << TextSize::XxxLarge << QSizeF(1920, 1080) << QSizeF(larger, larger * 8 / 7);
        // The widened help no longer fits either way, so both sides end at the window less its
        // margins.
        QTest::newRow("a larger text size in a small window")
            << TextSize::XxxLarge << QSizeF(640, 400) << QSizeF(640 - margin, 400 - margin);
    }

    void helpSize()
    {
        QFETCH(TextSize, textSize);
        QFETCH(QSizeF, window);
        QFETCH(QSizeF, expected);
        QCOMPARE(SignInLayoutRules::helpSize(ZaveloTheme::desktop(), textSize, window.width(), window.height()),
                 expected);
    }
};

// Q_OBJECT in a .cpp file needs the generated .moc included after the class, which is why that
// include closes the file.
ZAVELO_TEST_GUILESS_MAIN(SignInLayoutRulesTest)

} // namespace tst_signinlayoutrules

#include "tst_signinlayoutrules.moc"
