// How wide the downloads pages' lists are kept: the trailing margin of their scroll content, and the widest
// their message grows.

#include "screens/downloads/views/ReadableWidth.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_readablewidth
{

using namespace zavelo;
using ui::ZaveloLayout;
using ui::ZaveloTheme;

class ReadableWidthTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void trailingMargin_data()
    {
        const ZaveloTheme desktop = ZaveloTheme::desktop();
        QTest::addColumn<bool>("tv");
        QTest::addColumn<double>("width");
        QTest::addColumn<ZaveloLayout::WidthClass>("widthClass");
        QTest::addColumn<double>("margin");
        // Has the same width as the next row, so the class alone makes the difference: a narrow
        // window gives the list its full width even when there is room to spare.
        QTest::newRow("narrow: none") << false << desktop.wideListWidth + 300 << ZaveloLayout::WidthClass::narrow
                                      << 0.0;
        QTest::newRow("wide, 300 past the list's width")
            << false << desktop.wideListWidth + 300 << ZaveloLayout::WidthClass::wide << 300.0;
        // The difference would be -40 here. The margin stops at 0, so the content is never pushed
        // past the edge.
        QTest::newRow("wide but no wider than the list")
            << false << desktop.wideListWidth - 40 << ZaveloLayout::WidthClass::wide << 0.0;
        // A television gets no margin even at 1920 in the wide class, because the theme lifts the
        // bound on the list.
        QTest::newRow("television lists are unbounded") << true << 1920.0 << ZaveloLayout::WidthClass::wide << 0.0;
    }
    void trailingMargin()
    {
        QFETCH(bool, tv);
        QFETCH(double, width);
        QFETCH(ZaveloLayout::WidthClass, widthClass);
        QFETCH(double, margin);
        const ZaveloTheme theme = tv ? ZaveloTheme::television() : ZaveloTheme::desktop();
        QCOMPARE(ReadableWidth::trailingMargin(ZaveloLayout(width, 800, widthClass, std::nullopt), theme), margin);
    }

    void trailingMarginWithAFold_data()
    {
        QTest::addColumn<ZaveloLayout>("layout");
        QTest::addColumn<double>("margin");
        QTest::addColumn<bool>("beforeHinge");

        const ZaveloTheme desktop = ZaveloTheme::desktop();
        // Builds a layout from a fold and the theme. Unlike the rows above, no width class is
        // passed in, so the layout has to settle it from these arguments.
        const auto folded = [&](double width, ui::ZaveloFold::Arrangement arrangement, double start) {
            return ZaveloLayout(width, 800, ui::ZaveloFold{arrangement, start, 16}, desktop);
        };
        const auto sideBySide = ui::ZaveloFold::Arrangement::sideBySide;
        // The list ends 16 before the hinge, at 287 - 16 = 271, and the margin is what remains of
        // the window: 590 - 271 = 319. A narrow window normally has no margin, so this one comes
        // from the hinge alone.
        QTest::newRow("narrow: the list stops a margin before the hinge")
            << folded(590, sideBySide, 287) << 590.0 - (287 - 16) << true;
        // The list ends at 492 - 16 = 476, which leaves a margin of 524. Where both bounds apply,
        // the tighter one wins.
        QTest::newRow("wide: the hinge bounds the list before its own width does")
            << folded(1000, sideBySide, 492) << 1000.0 - (492 - 16) << true;
        // A hinge at 32 is exactly two margins of 16 from the edge, and that still counts as too
        // close. Stopping before it would leave a list only 16 wide.
        QTest::newRow("a hinge within two margins of the edge leaves a narrow list whole")
            << folded(590, sideBySide, 32) << 0.0 << false;
        QTest::newRow("a stacked fold leaves a narrow list whole")
            << folded(590, ui::ZaveloFold::Arrangement::stacked, 300) << 0.0 << false;
    }
    // Both answers are checked for the same layout because they must agree: a list kept before the
    // hinge needs the margin that puts it there.
    void trailingMarginWithAFold()
    {
        QFETCH(ZaveloLayout, layout);
        QFETCH(double, margin);
        QFETCH(bool, beforeHinge);
        const ZaveloTheme theme = ZaveloTheme::desktop();
        QCOMPARE(ReadableWidth::keepsBeforeHinge(layout, theme), beforeHinge);
        QCOMPARE(ReadableWidth::trailingMargin(layout, theme), margin);
    }

    void listWidthIsBoundedOnlyWhenWide()
    {
        const ZaveloTheme desktop = ZaveloTheme::desktop();
        QCOMPARE(
            ReadableWidth::listWidth(ZaveloLayout(1400, 800, ZaveloLayout::WidthClass::wide, std::nullopt), desktop),
            desktop.wideListWidth);
        // Infinity stands for no bound, so callers of `listWidth` must be ready for a value that
        // is not finite.
        QVERIFY(qIsInf(
            ReadableWidth::listWidth(ZaveloLayout(600, 800, ZaveloLayout::WidthClass::narrow, std::nullopt), desktop)));
    }
};

ZAVELO_TEST_GUILESS_MAIN(ReadableWidthTest)

} // namespace tst_readablewidth

#include "tst_readablewidth.moc"
