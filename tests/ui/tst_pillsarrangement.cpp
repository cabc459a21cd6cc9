/*
 * Checks how the platform, the window width and the accessibility flag together decide the
 * arrangement of a row of pills. Each table row is turned into a theme preset and a layout of that
 * width, and the layout is then asked for its answer.
 */
#include "tests/support/TestMain.h"
#include "ui/layout/ZaveloLayout.h"

#include <QTest>

namespace tst_pillsarrangement
{

using namespace zavelo::ui;

// How choice pills are arranged, by precedence: stacked at accessibility sizes on the desktop platform, each at
// its own width in a wide desktop window, else sharing one row.
class PillsArrangementTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void arrangement_data()
    {
        QTest::addColumn<ZaveloPlatform>("platform");
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("accessible");
        QTest::addColumn<PillsArrangement>("arrangement");
        QTest::newRow("narrow desktop shares the row")
            << ZaveloPlatform::Desktop << 400.0 << false << PillsArrangement::sharedRow;
        QTest::newRow("wide desktop keeps own widths")
            << ZaveloPlatform::Desktop << 1000.0 << false << PillsArrangement::ownWidthRow;
        // 600 itself belongs to the wide side, so a comparison that left it out would fail here.
        QTest::newRow("the narrowest wide width counts as wide")
            << ZaveloPlatform::Desktop << 600.0 << false << PillsArrangement::ownWidthRow;
        QTest::newRow("accessible narrow desktop stacks")
            << ZaveloPlatform::Desktop << 400.0 << true << PillsArrangement::stacked;
        // The flag has to be looked at before the width: 1000 alone would give ownWidthRow.
        QTest::newRow("stacking wins over a wide window")
            << ZaveloPlatform::Desktop << 1000.0 << true << PillsArrangement::stacked;
        QTest::newRow("television shares the row")
            << ZaveloPlatform::Television << 1920.0 << false << PillsArrangement::sharedRow;
        // On television neither the flag nor a width far beyond 600 changes the answer, so the
        // platform comes before both.
        QTest::newRow("television shares the row at accessibility sizes too")
            << ZaveloPlatform::Television << 1920.0 << true << PillsArrangement::sharedRow;
    }

    void arrangement()
    {
        QFETCH(ZaveloPlatform, platform);
        QFETCH(double, width);
        QFETCH(bool, accessible);
        QFETCH(PillsArrangement, arrangement);
        const ZaveloTheme theme = platform == ZaveloPlatform::Desktop ? ZaveloTheme::desktop() : ZaveloTheme::television();
        // Only the width and the theme vary between rows; the height stays at 800 and the optional
        // argument is left empty.
        const ZaveloLayout layout(width, 800, std::nullopt, theme);
        // The layout is asked with the theme it was built from, so the two cannot disagree about
        // the platform.
        QCOMPARE(layout.pillsArrangement(theme, accessible), arrangement);
    }
};

ZAVELO_TEST_GUILESS_MAIN(PillsArrangementTest)

} // namespace tst_pillsarrangement

#include "tst_pillsarrangement.moc"
