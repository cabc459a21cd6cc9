/*
 * Checks that the hero backdrop takes its height and corner radius from the theme family.
 */
#include "tests/support/TestMain.h"
#include "ui/components/BackdropRules.h"

#include <QTest>

namespace tst_backdroprules
{

using namespace zavelo::ui;

class BackdropRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void frameByFamily_data()
    {
        // The theme itself is a column, so one slot covers both families; another family needs
        // only one more row with its height and radius.
        QTest::addColumn<ZaveloTheme>("theme");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("radius");
        QTest::newRow("desktop: 280 high, the panel's corners") << ZaveloTheme::desktop() << 280.0 << 16.0;
        QTest::newRow("tv: 480 high, square") << ZaveloTheme::television() << 480.0 << 0.0;
    }

    void frameByFamily()
    {
        QFETCH(ZaveloTheme, theme);
        QFETCH(double, height);
        QFETCH(double, radius);
        QCOMPARE(BackdropRules::heroHeight(theme), height);
        QCOMPARE(BackdropRules::heroRadius(theme), radius);
    }
};

ZAVELO_TEST_GUILESS_MAIN(BackdropRulesTest)

} // namespace tst_backdroprules

#include "tst_backdroprules.moc"
