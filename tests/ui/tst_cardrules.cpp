#include "tests/support/TestMain.h"
#include "ui/components/CardRules.h"
#include "ui/components/CategoryPictures.h"

#include <QTest>

namespace tst_cardrules
{

using namespace zavelo::ui;

class CardRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void anEmptyLineStillTakesItsHeight()
    {
        QCOMPARE(CardRules::lineText(QString()), QString(QChar(0x00A0)));
        QCOMPARE(CardRules::lineText(QStringLiteral(" ")), QStringLiteral(" "));
        QCOMPARE(CardRules::lineText(QStringLiteral("Heat")), QStringLiteral("Heat"));
    }

    void lineScrolls_data()
    {
        QTest::addColumn<ZaveloPlatform>("platform");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("television one line") << ZaveloPlatform::Television << 1 << true;
        QTest::newRow("television two lines are cut") << ZaveloPlatform::Television << 2 << false;
        QTest::newRow("television without a limit") << ZaveloPlatform::Television << 0 << false;
        QTest::newRow("desktop one line is cut") << ZaveloPlatform::Desktop << 1 << false;
    }

    void lineScrolls()
    {
        QFETCH(ZaveloPlatform, platform);
        QFETCH(int, lines);
        QFETCH(bool, scrolls);
        const ZaveloTheme theme = platform == ZaveloPlatform::Desktop ? ZaveloTheme::desktop() : ZaveloTheme::television();
        QCOMPARE(CardRules::lineScrolls(theme, lines), scrolls);
    }

    void captionRole_data()
    {
        QTest::addColumn<ZaveloPlatform>("platform");
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("fillsWidth");
        QTest::addColumn<FontRole>("role");
        QTest::newRow("grid card in a narrow desktop window is smaller")
            << ZaveloPlatform::Desktop << 400.0 << true << FontRole::Caption;
        QTest::newRow("grid card in a wide desktop window")
            << ZaveloPlatform::Desktop << 1000.0 << true << FontRole::Headline;
        QTest::newRow("shelf card in a narrow desktop window")
            << ZaveloPlatform::Desktop << 400.0 << false << FontRole::Headline;
        QTest::newRow("television grid card") << ZaveloPlatform::Television << 400.0 << true << FontRole::Headline;
    }

    void captionRole()
    {
        QFETCH(ZaveloPlatform, platform);
        QFETCH(double, width);
        QFETCH(bool, fillsWidth);
        QFETCH(FontRole, role);
        const ZaveloTheme theme = platform == ZaveloPlatform::Desktop ? ZaveloTheme::desktop() : ZaveloTheme::television();
        QCOMPARE(CardRules::captionRole(theme, ZaveloLayout(width, 800, std::nullopt, theme), fillsWidth), role);
    }

    void personCard_data()
    {
        QTest::addColumn<ZaveloPlatform>("platform");
        QTest::addColumn<TextSize>("textSize");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("reservedRoleLines");
        QTest::addColumn<int>("roleLines");
        // Headline text is 17 points at the default size, 23 at xxxLarge and 28 at the first accessibility size.
        QTest::newRow("desktop at the default size")
            << ZaveloPlatform::Desktop << TextSize::Large << false << 128.0 << 1 << 1;
        QTest::newRow("desktop grows with the headline")
            << ZaveloPlatform::Desktop << TextSize::XxxLarge << false << 128.0 * 23 / 17 << 1 << 1;
        QTest::newRow("desktop grows at accessibility sizes")
            << ZaveloPlatform::Desktop << TextSize::Accessibility1 << true << 128.0 * 28 / 17 << 1 << 1;
        QTest::newRow("television keeps its width")
            << ZaveloPlatform::Television << TextSize::Accessibility1 << false << 240.0 << 2 << 1;
        QTest::newRow("focused television card shows a second role line")
            << ZaveloPlatform::Television << TextSize::Large << true << 240.0 << 2 << 2;
    }

    void personCard()
    {
        QFETCH(ZaveloPlatform, platform);
        QFETCH(TextSize, textSize);
        QFETCH(bool, focused);
        QFETCH(double, width);
        QFETCH(int, reservedRoleLines);
        QFETCH(int, roleLines);
        const ZaveloTheme theme = platform == ZaveloPlatform::Desktop ? ZaveloTheme::desktop() : ZaveloTheme::television();
        QCOMPARE(CardRules::personWidth(theme, textSize), width);
        QCOMPARE(CardRules::personRoleReserved(theme), reservedRoleLines);
        QCOMPARE(CardRules::personRoleShown(theme, focused), roleLines);
    }

    void logoHeight_data()
    {
        QTest::addColumn<ZaveloPlatform>("platform");
        QTest::addColumn<QVariant>("ideal");
        QTest::addColumn<double>("height");
        QTest::newRow("no ideal is held to the desktop's bound") << ZaveloPlatform::Desktop << QVariant() << 72.0;
        QTest::newRow("an ideal inside the bounds") << ZaveloPlatform::Television << QVariant(120.0) << 120.0;
        QTest::newRow("too tall an ideal") << ZaveloPlatform::Television << QVariant(400.0) << 160.0;
        QTest::newRow("too short an ideal") << ZaveloPlatform::Television << QVariant(20.0) << 80.0;
    }

    void logoHeight()
    {
        QFETCH(ZaveloPlatform, platform);
        QFETCH(QVariant, ideal);
        QFETCH(double, height);
        const ZaveloTheme theme = platform == ZaveloPlatform::Desktop ? ZaveloTheme::desktop() : ZaveloTheme::television();
        QCOMPARE(CardRules::logoHeight(theme, ideal), height);
    }

    void categoryPictures_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<CategoryPictures>("pictures");
        const CategoryPictures fallback{.showsFirst = false, .showsFallback = true, .mosaicCount = 0};
        const CategoryPictures first{.showsFirst = true, .showsFallback = false, .mosaicCount = 0};
        const CategoryPictures mosaic{.showsFirst = false, .showsFallback = false, .mosaicCount = 4};
        QTest::newRow("none shows the fallback glyph") << 0 << fallback;
        QTest::newRow("one") << 1 << first;
        QTest::newRow("three still show only the first") << 3 << first;
        QTest::newRow("four make the mosaic") << 4 << mosaic;
        QTest::newRow("the fifth and later are left out") << 9 << mosaic;
    }

    void categoryPictures()
    {
        QFETCH(int, count);
        QFETCH(CategoryPictures, pictures);
        QCOMPARE(CategoryRules::pictures(count), pictures);
    }
};

ZAVELO_TEST_GUILESS_MAIN(CardRulesTest)

} // namespace tst_cardrules

#include "tst_cardrules.moc"
