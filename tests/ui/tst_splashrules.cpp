/*
 * Checks how the splash mark enters and what a screen reader is told. SplashRules::plan turns the
 * reduced-motion setting into a duration and a fade flag, and entrance combines that plan with how
 * far the mark is already drawn. The plan also supplies the timing and easing for the animation.
 * The spoken name is built separately from the visible texts and the activity indicator.
 */
#include "tests/support/TestMain.h"
#include "ui/components/SplashRules.h"

#include <QTest>

namespace tst_splashrules
{

using namespace zavelo::ui;
using namespace Qt::StringLiterals;

class SplashRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void entrance_data()
    {
        QTest::addColumn<bool>("reduceMotion");
        QTest::addColumn<double>("appearance");
        QTest::addColumn<SplashEntrance>("entrance");
        QTest::addColumn<double>("duration");
        QTest::newRow("launch splash draws in") << false << 0.0 << SplashEntrance::DrawIn << 0.8;
        // The mark counts as drawn only from 1.0 on, so a half-drawn one still gets the drawing
        // animation with its full duration.
        QTest::newRow("half drawn still draws in") << false << 0.5 << SplashEntrance::DrawIn << 0.8;
        QTest::newRow("greeting overlay finishes at once") << false << 1.0 << SplashEntrance::FinishAtOnce << 0.8;
        QTest::newRow("past drawn finishes at once") << false << 1.5 << SplashEntrance::FinishAtOnce << 0.8;
        QTest::newRow("reduce motion fades the launch splash") << true << 0.0 << SplashEntrance::FadeIn << 0.2;
        // Reduced motion is decided first: an appearance of 1.0 would otherwise finish at once,
        // but here it still fades.
        QTest::newRow("reduce motion fades the overlay too") << true << 1.0 << SplashEntrance::FadeIn << 0.2;
    }

    void entrance()
    {
        QFETCH(bool, reduceMotion);
        QFETCH(double, appearance);
        QFETCH(SplashEntrance, entrance);
        QFETCH(double, duration);
        // The theme must make no difference, so each row is checked against both.
        for (const ZaveloTheme &theme : {ZaveloTheme::desktop(), ZaveloTheme::television()}) {
            const SplashPlan plan = SplashRules::plan(theme, reduceMotion);
            // The extra parentheses keep the macro from splitting its arguments at the comma
            // inside the braces.
            QCOMPARE(plan, (SplashPlan{duration, reduceMotion}));
            QCOMPARE(SplashRules::entrance(plan, appearance), entrance);
        }
    }

    void pace()
    {
        // The mark draws in at an even pace; the fade eases in and out.
        const SplashPlan drawIn = SplashRules::plan(ZaveloTheme::desktop(), false);
        QCOMPARE(drawIn.milliseconds(), 800);
        QCOMPARE(drawIn.easing().valueForProgress(0.25), 0.25);
        const SplashPlan fade = SplashRules::plan(ZaveloTheme::desktop(), true);
        QCOMPARE(fade.milliseconds(), 200);
        // Easing at both ends means lagging behind an even pace early on and running ahead of it
        // later. The two inequalities test that shape without tying the test to one curve.
        QVERIFY(fade.easing().valueForProgress(0.2) < 0.2);
        QVERIFY(fade.easing().valueForProgress(0.8) > 0.8);
        QCOMPARE(fade.easing().valueForProgress(1), 1.0);
    }

    void accessibleName_data()
    {
        QTest::addColumn<QString>("greeting");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("showsActivity");
        QTest::addColumn<QString>("name");
        QTest::newRow("launch splash says nothing") << QString() << QString() << false << QString();
        // Activity alone is not announced: Loading is only added after a greeting or a caption.
        QTest::newRow("no indicator without a text") << QString() << QString() << true << QString();
        QTest::newRow("greeting and caption")
            << u"Hi, Ada"_s << u"Loading your library"_s << false << u"Hi, Ada, Loading your library"_s;
        QTest::newRow("indicator while it shows") << u"Hi, Ada"_s << QString() << true << u"Hi, Ada, Loading"_s;
        // An absent greeting leaves no separator behind, so the name starts directly with the
        // caption.
        QTest::newRow("caption alone") << QString() << u"Almost there"_s << true << u"Almost there, Loading"_s;
    }

    void accessibleName()
    {
        QFETCH(QString, greeting);
        QFETCH(QString, caption);
        QFETCH(bool, showsActivity);
        QFETCH(QString, name);
        QCOMPARE(SplashRules::accessibleName(greeting, caption, showsActivity), name);
    }
};

ZAVELO_TEST_GUILESS_MAIN(SplashRulesTest)

} // namespace tst_splashrules

#include "tst_splashrules.moc"
