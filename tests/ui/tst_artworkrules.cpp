/*
 * Checks the rules that size and fill an artwork frame: the width imposed on it, the ratio that
 * turns width into height, the choice between picture, symbol and title, and the styling of the
 * placeholder. The tables carry enums as int and an absent width as a negative number, and the
 * test slots convert both before calling ArtworkRules. Width is decided in a fixed order: filling
 * the container, then an explicit width, then the shape together with theme and layout. No state
 * is shared between the cases, since themes and layouts are built afresh in each call.
 */
#include "tests/support/TestMain.h"
#include "ui/theme/ThemeFonts.h"
#include "ui/views/rules/ArtworkRules.h"

#include <QTest>
#include <cmath>
#include <limits>

namespace tst_artworkrules
{

using namespace zavelo::ui;

namespace
{

// Builds a 1000 by 800 layout in which only the width class and the shelf flag vary, so a
// differing result in the width table comes from one of those two. The flag is a member set after
// construction.
ZaveloLayout layout(ZaveloLayout::WidthClass widthClass, bool homeShelf)
{
    ZaveloLayout result(1000, 800, widthClass, std::nullopt);
    result.homeShelf = homeShelf;
    return result;
}

constexpr auto narrow = ZaveloLayout::WidthClass::narrow;
constexpr auto wide = ZaveloLayout::WidthClass::wide;
// Marks an absent width in the tables, because a double column has no empty value. It must stay a
// number that no row uses as a real width; width() translates it to an invalid QVariant on the way
// in and back again on the way out.
constexpr double none = -1;

} // namespace

class ArtworkRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void width_data()
    {
        QTest::addColumn<bool>("tv");
        // The type streamed into a row has to be exactly the column's type, which is why the enum
        // values are cast to int below and cast back in the test slot.
        QTest::addColumn<int>("shape");
        QTest::addColumn<bool>("fillsWidth");
        QTest::addColumn<double>("explicitWidth");
        QTest::addColumn<int>("widthClass");
        QTest::addColumn<bool>("homeShelf");
        QTest::addColumn<double>("expected");
        const int poster = int(ArtworkShape::Poster);
        const int landscape = int(ArtworkShape::Landscape);
        QTest::newRow("desktop poster") << false << poster << false << none << int(narrow) << false << 110.0;
        // fillsWidth is asked first: even with an explicit 300 the result is absent, so no width
        // is imposed.
        QTest::newRow("fills width beats explicit width")
            << false << poster << true << 300.0 << int(narrow) << false << none;
        // Without the explicit 72 a wide desktop poster would be 150.
        QTest::newRow("explicit width beats shape") << false << poster << false << 72.0 << int(wide) << false << 72.0;
        // On the desktop the width class decides, 150 for wide and 110 for narrow, and the shelf
        // flag changes neither.
        QTest::newRow("desktop wide poster ignores home shelf")
            << false << poster << false << none << int(wide) << true << 150.0;
        QTest::newRow("desktop narrow poster ignores home shelf")
            << false << poster << false << none << int(narrow) << true << 110.0;
        QTest::newRow("desktop wide landscape") << false << landscape << false << none << int(wide) << false << 280.0;
        // On the television it is the other way round: the shelf flag decides, 168 on the shelf
        // and 248 off it, whatever the width class.
        QTest::newRow("tv home shelf poster") << true << poster << false << none << int(narrow) << true << 168.0;
        QTest::newRow("tv ignores width class") << true << poster << false << none << int(wide) << false << 248.0;
        QTest::newRow("tv home shelf landscape") << true << landscape << false << none << int(wide) << true << 424.0;
        QTest::newRow("thumbnail same everywhere")
            << false << int(ArtworkShape::Thumbnail) << false << none << int(wide) << true << 128.0;
        QTest::newRow("row thumbnail") << false << int(ArtworkShape::RowThumbnail) << false << none << int(narrow)
                                       << false << 128.0;
        // A backdrop has no width of its own, so the result is absent unless an explicit one is
        // given, as in the next row.
        QTest::newRow("backdrop takes the container width")
            << false << int(ArtworkShape::Backdrop) << false << none << int(wide) << false << none;
        QTest::newRow("backdrop with explicit width")
            << false << int(ArtworkShape::Backdrop) << false << 500.0 << int(wide) << false << 500.0;
    }

    void width()
    {
        QFETCH(bool, tv);
        QFETCH(int, shape);
        QFETCH(bool, fillsWidth);
        QFETCH(double, explicitWidth);
        QFETCH(int, widthClass);
        QFETCH(bool, homeShelf);
        QFETCH(double, expected);
        const ZaveloTheme theme = tv ? ZaveloTheme::television() : ZaveloTheme::desktop();
        // QML passes absent values as undefined and gets undefined back.
        const QVariant imposed = ArtworkRules::width(ArtworkShape(shape),
                                                     fillsWidth,
                                                     explicitWidth == none ? QVariant() : QVariant(explicitWidth),
                                                     theme,
                                                     layout(ZaveloLayout::WidthClass(widthClass), homeShelf));
        QCOMPARE(imposed.isValid() ? imposed.toDouble() : none, expected);
    }

    // A QVariant holding NaN is valid, so testing only for validity would let NaN through as a
    // width. The rule has to fall back to the shape, which gives the desktop poster's 110.
    void widthThatIsNotANumberCountsAsAbsent()
    {
        const QVariant imposed = ArtworkRules::width(ArtworkShape::Poster,
                                                     false,
                                                     QVariant(std::numeric_limits<double>::quiet_NaN()),
                                                     ZaveloTheme::desktop(),
                                                     ZaveloLayout());
        QCOMPARE(imposed.toDouble(), 110.0);
    }

    void heightFollowsTheShape_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::newRow("poster 110 is 165 tall") << int(ArtworkShape::Poster) << 110.0 << 165.0;
        // The shapes from here on share 16:9, so 160 gives 90. The poster above is 2:3, so 110
        // gives 165.
        QTest::newRow("landscape") << int(ArtworkShape::Landscape) << 160.0 << 90.0;
        QTest::newRow("thumbnail") << int(ArtworkShape::Thumbnail) << 160.0 << 90.0;
        QTest::newRow("row thumbnail") << int(ArtworkShape::RowThumbnail) << 160.0 << 90.0;
        QTest::newRow("backdrop") << int(ArtworkShape::Backdrop) << 160.0 << 90.0;
    }

    void heightFollowsTheShape()
    {
        QFETCH(int, shape);
        QFETCH(double, width);
        QFETCH(double, height);
        // The ratio is width over height, hence the division. Multiplying would turn a poster of
        // 110 into about 73.
        QCOMPARE(width / ArtworkRules::aspectRatio(ArtworkShape(shape)), height);
    }

    void content_data()
    {
        QTest::addColumn<bool>("picture");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<bool>("symbol");
        QTest::addColumn<bool>("title");
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("content");
        const int poster = int(ArtworkShape::Poster);
        // The order is picture, then symbol, then title, and the first one present hides the rest.
        // The fits flag only selects between Picture and FittedPicture; in the symbol row it is
        // true and changes nothing.
        QTest::newRow("picture hides symbol and title")
            << true << false << true << true << poster << int(ArtworkContent::Picture);
        QTest::newRow("fitted picture") << true << true << true << true << poster << int(ArtworkContent::FittedPicture);
        QTest::newRow("symbol hides title") << false << true << true << true << poster << int(ArtworkContent::Symbol);
        QTest::newRow("title") << false << false << false << true << poster << int(ArtworkContent::Title);
        // The same title that shows on a poster yields Nothing on a backdrop.
        QTest::newRow("backdrop title is not shown")
            << false << false << false << true << int(ArtworkShape::Backdrop) << int(ArtworkContent::Nothing);
        QTest::newRow("nothing") << false << false << false << false << poster << int(ArtworkContent::Nothing);
    }

    void content()
    {
        QFETCH(bool, picture);
        QFETCH(bool, fits);
        QFETCH(bool, symbol);
        QFETCH(bool, title);
        QFETCH(int, shape);
        QFETCH(int, content);
        QCOMPARE(int(ArtworkRules::content(picture, fits, symbol, title, ArtworkShape(shape))), content);
    }

    void placeholderStyling()
    {
        const ZaveloTheme desktop = ZaveloTheme::desktop();
        // The television's row thumbnail glyph is smaller than its display font; the desktop's are alike.
        const ZaveloTheme tv = ZaveloTheme::television();
        // The expected font is resolved at the same text size as the one passed in, so these
        // checks cover which theme font is picked and not how it scales.
        QCOMPARE(ArtworkRules::glyphFont(ArtworkShape::RowThumbnail, tv, TextSize::Large),
                 resolveFont(tv.rowThumbnailGlyph, TextSize::Large));
        QCOMPARE(ArtworkRules::glyphFont(ArtworkShape::Landscape, tv, TextSize::Large),
                 resolveFont(tv.display, TextSize::Large));

        // An absent first argument gives 1.0, so the title keeps its full size; a value of 1
        // permits shrinking down to the theme's limit.
        QCOMPARE(ArtworkRules::titleMinimumScale(QVariant(), desktop), 1.0);
        QCOMPARE(ArtworkRules::titleMinimumScale(QVariant(1), desktop), desktop.seasonTitleMinScale);

        // Only the disabled state of these two fades the artwork. A press leaves it at full
        // opacity.
        QCOMPARE(ArtworkRules::opacity(InteractionState::disabledState()), 0.4);
        QCOMPARE(ArtworkRules::opacity(InteractionState::pressedState()), 1.0);
    }
};

ZAVELO_TEST_GUILESS_MAIN(ArtworkRulesTest)

} // namespace tst_artworkrules

#include "tst_artworkrules.moc"
