/*
 * Pins down how an episode row is laid out for a platform, a window size and the row's own
 * contents. Qt Test calls the function with the _data suffix first and then runs the test of the
 * same name once for each row of its table. A run builds the platform's theme, then a ZaveloLayout
 * from the window and that theme, and hands both to EpisodeRowRules::layout with the row's flags.
 * The first table checks the whole result, the second the number of title lines, where platform,
 * width, accessibility and the caller's limit compete.
 */
#include "tests/support/TestMain.h"
#include "ui/components/EpisodeRowLayout.h"

#include <QTest>

namespace tst_episoderowlayout
{

using namespace zavelo::ui;

class EpisodeRowLayoutTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The values streamed into a row go into the columns by position, so their order must follow
    // the addColumn calls below; layout() then fetches them by name and type. In these rows the
    // play button and the placeholder symbol exclude each other: exactly one of the two is
    // expected.
    void layout_data()
    {
        QTest::addColumn<ZaveloPlatform>("platform");
        QTest::addColumn<QSizeF>("window");
        QTest::addColumn<bool>("accessible");
        QTest::addColumn<QVariant>("titleLines");
        QTest::addColumn<bool>("hasSummary");
        QTest::addColumn<bool>("hasPlay");
        QTest::addColumn<EpisodeRowLayout>("expected");
        // An invalid QVariant stands for a caller that sets no limit, as opposed to QVariant(1),
        // which asks for one title line.
        const QVariant defaultLines;
        // Thumbnails: 128 wide beside an 8-point gap in a narrow window, 160 in a wide one of several columns,
        // 208 beside a 16-point gap in a wide single column of at least 560 points.
        QTest::newRow("narrow desktop without a summary centres against the thumbnail")
            << ZaveloPlatform::Desktop << QSizeF(400, 800) << false << defaultLines << false << true
            << EpisodeRowLayout{.thumbnailWidth = 128,
                                .thumbnailHeight = 72,
                                .stacked = false,
                                .spacing = 8,
                                .titleLines = 1,
                                .metadataLines = 2,
                                .centred = true,
                                .textMinimumHeight = 72,
                                .showsPlayButton = true,
                                .showsPlaceholderSymbol = false,
                                .fillsGridLine = false};
        // With a summary beside a 128-point thumbnail the text is no longer centred, and its
        // minimum height drops from the thumbnail's 72 to 0 along with the centring.
        QTest::newRow("narrow desktop with a summary sits at the top")
            << ZaveloPlatform::Desktop << QSizeF(400, 800) << false << defaultLines << true << false
            << EpisodeRowLayout{.thumbnailWidth = 128,
                                .thumbnailHeight = 72,
                                .stacked = false,
                                .spacing = 8,
                                .titleLines = 1,
                                .metadataLines = 2,
                                .centred = false,
                                .textMinimumHeight = 0,
                                .showsPlayButton = false,
                                .showsPlaceholderSymbol = true,
                                .fillsGridLine = false};
        // Two columns share the 1000 points: less 32 for the margins and 24 for the gap, each gets
        // 472. That is below 560, so the thumbnail is 160 wide and 160 × 9 / 16 = 90 high.
        QTest::newRow("wide desktop grid gives two title lines and shares the line's height")
            << ZaveloPlatform::Desktop << QSizeF(1000, 800) << false << defaultLines << true << false
            << EpisodeRowLayout{.thumbnailWidth = 160,
                                .thumbnailHeight = 90,
                                .stacked = false,
                                .spacing = 8,
                                .titleLines = 2,
                                .metadataLines = 2,
                                .centred = false,
                                .textMinimumHeight = 0,
                                .showsPlayButton = false,
                                .showsPlaceholderSymbol = true,
                                .fillsGridLine = true};
        // The single column is 700 - 32 = 668 points wide, enough for the 208-point thumbnail,
        // which is 208 × 9 / 16 = 117 high. The text takes that height as its minimum, and with
        // one column there is no neighbour whose height the row has to match.
        QTest::newRow("wide single column with wide thumbnails centres even with a summary")
            << ZaveloPlatform::Desktop << QSizeF(700, 900) << false << defaultLines << true << false
            << EpisodeRowLayout{.thumbnailWidth = 208,
                                .thumbnailHeight = 117,
                                .stacked = false,
                                .spacing = 16,
                                .titleLines = 2,
                                .metadataLines = 2,
                                .centred = true,
                                .textMinimumHeight = 117,
                                .showsPlayButton = false,
                                .showsPlaceholderSymbol = true,
                                .fillsGridLine = false};
        // The wide grid once more but for the caller's limit: 1 replaces the 2 of a wide window,
        // and no other field may change with it.
        QTest::newRow("given title lines replace the default")
            << ZaveloPlatform::Desktop << QSizeF(1000, 800) << false << QVariant(1) << true << false
            << EpisodeRowLayout{.thumbnailWidth = 160,
                                .thumbnailHeight = 90,
                                .stacked = false,
                                .spacing = 8,
                                .titleLines = 1,
                                .metadataLines = 2,
                                .centred = false,
                                .textMinimumHeight = 0,
                                .showsPlayButton = false,
                                .showsPlaceholderSymbol = true,
                                .fillsGridLine = true};
        // Stacking shows in several fields at once: three title lines overrule the caller's 1, the
        // metadata limit is 0, and the minimum text height is 0 although the row counts as
        // centred, because the text no longer stands beside the thumbnail.
        QTest::newRow("accessibility size stacks with three title lines even when one is asked")
            << ZaveloPlatform::Desktop << QSizeF(400, 800) << true << QVariant(1) << false << true
            << EpisodeRowLayout{.thumbnailWidth = 128,
                                .thumbnailHeight = 72,
                                .stacked = true,
                                .spacing = 8,
                                .titleLines = 3,
                                .metadataLines = 0,
                                .centred = true,
                                .textMinimumHeight = 0,
                                .showsPlayButton = true,
                                .showsPlaceholderSymbol = false,
                                .fillsGridLine = false};
        // Accessibility and the play action are both switched on, and neither shows in the result.
        // The gap is 16 points plus the 8 % by which the 320-point thumbnail grows: 16 + 25.6 =
        // 41.6.
        QTest::newRow("television never stacks, centres or plays from the row")
            << ZaveloPlatform::Television << QSizeF(1920, 1080) << true << defaultLines << false << true
            << EpisodeRowLayout{.thumbnailWidth = 320,
                                .thumbnailHeight = 180,
                                .stacked = false,
                                .spacing = 16 + 320 * (1.08 - 1),
                                .titleLines = 1,
                                .metadataLines = 1,
                                .centred = false,
                                .textMinimumHeight = 0,
                                .showsPlayButton = false,
                                .showsPlaceholderSymbol = true,
                                .fillsGridLine = false};
    }

    // Compares field by field, so that a failure names the field that differs. QCOMPARE returns at
    // the first mismatch, which leaves the later fields of that table row unchecked.
    void layout()
    {
        QFETCH(ZaveloPlatform, platform);
        QFETCH(QSizeF, window);
        QFETCH(bool, accessible);
        QFETCH(QVariant, titleLines);
        QFETCH(bool, hasSummary);
        QFETCH(bool, hasPlay);
        QFETCH(EpisodeRowLayout, expected);
        const ZaveloTheme theme = platform == ZaveloPlatform::Desktop ? ZaveloTheme::desktop() : ZaveloTheme::television();
        // The empty optional means a window without a fold.
        const ZaveloLayout layout(window.width(), window.height(), std::nullopt, theme);
        const EpisodeRowLayout row =
            EpisodeRowRules::layout(theme, layout, accessible, titleLines, hasSummary, hasPlay);
        QCOMPARE(row.thumbnailWidth, expected.thumbnailWidth);
        QCOMPARE(row.thumbnailHeight, expected.thumbnailHeight);
        QCOMPARE(row.stacked, expected.stacked);
        QCOMPARE(row.spacing, expected.spacing);
        QCOMPARE(row.titleLines, expected.titleLines);
        QCOMPARE(row.metadataLines, expected.metadataLines);
        QCOMPARE(row.centred, expected.centred);
        QCOMPARE(row.textMinimumHeight, expected.textMinimumHeight);
        QCOMPARE(row.showsPlayButton, expected.showsPlayButton);
        QCOMPARE(row.showsPlaceholderSymbol, expected.showsPlaceholderSymbol);
        QCOMPARE(row.fillsGridLine, expected.fillsGridLine);
    }

    // The rows fix an order of precedence. On the desktop an accessibility size gives 3 whatever
    // the caller asks, then the caller's limit counts, and without one the width decides between 1
    // and 2. On television the caller's limit counts, and without one the answer is 1.
    void titleLines_data()
    {
        QTest::addColumn<ZaveloPlatform>("platform");
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("accessible");
        QTest::addColumn<QVariant>("given");
        QTest::addColumn<int>("lines");
        QTest::newRow("narrow desktop") << ZaveloPlatform::Desktop << 400.0 << false << QVariant() << 1;
        QTest::newRow("wide desktop") << ZaveloPlatform::Desktop << 800.0 << false << QVariant() << 2;
        QTest::newRow("accessible desktop") << ZaveloPlatform::Desktop << 400.0 << true << QVariant() << 3;
        // Both the width of 800 and the caller would give 2, so the expected 3 can come from the
        // accessibility size alone.
        QTest::newRow("accessible desktop overrides the caller")
            << ZaveloPlatform::Desktop << 800.0 << true << QVariant(2) << 3;
        // 4 is more than any of the defaults, so this row shows that the caller's limit can raise
        // the number as well as lower it.
        QTest::newRow("caller's limit") << ZaveloPlatform::Desktop << 400.0 << false << QVariant(4) << 4;
        QTest::newRow("television, even wide and accessible")
            << ZaveloPlatform::Television << 1920.0 << true << QVariant() << 1;
        // On the desktop these flags would give 3; a television row does not stack, so the
        // caller's 2 stands.
        QTest::newRow("television takes the caller's limit")
            << ZaveloPlatform::Television << 1920.0 << true << QVariant(2) << 2;
    }

    void titleLines()
    {
        QFETCH(ZaveloPlatform, platform);
        QFETCH(double, width);
        QFETCH(bool, accessible);
        QFETCH(QVariant, given);
        QFETCH(int, lines);
        const ZaveloTheme theme = platform == ZaveloPlatform::Desktop ? ZaveloTheme::desktop() : ZaveloTheme::television();
        const ZaveloLayout layout(width, 800, std::nullopt, theme);
        // Summary and play action stay on throughout. The table has no columns for them because
        // the expected lines are stated without regard to either.
        QCOMPARE(EpisodeRowRules::layout(theme, layout, accessible, given, true, true).titleLines, lines);
    }
};

ZAVELO_TEST_GUILESS_MAIN(EpisodeRowLayoutTest)

} // namespace tst_episoderowlayout

#include "tst_episoderowlayout.moc"
