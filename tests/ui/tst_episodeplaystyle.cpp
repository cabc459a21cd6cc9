#include "tests/support/TestMain.h"
#include "ui/views/DiscMask.h"
#include "ui/views/EpisodePlayStyle.h"

#include <QTest>

namespace tst_episodeplaystyle
{

using namespace zavelo::ui;

class EpisodePlayStyleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void label()
    {
        QCOMPARE(EpisodePlayStyle::label(QStringLiteral("Pilot"), false), QStringLiteral("Play Pilot"));
        QCOMPARE(EpisodePlayStyle::label(QStringLiteral("Pilot"), true), QStringLiteral("Resume Pilot"));
        QCOMPARE(EpisodePlayStyle::label(QStringLiteral("%1 & <b>"), true), QStringLiteral("Resume %1 & <b>"));
    }

    void glyphSide_data()
    {
        QTest::addColumn<bool>("tv");
        QTest::addColumn<TextSize>("textSize");
        QTest::addColumn<double>("expected");
        QTest::newRow("default size") << false << TextSize::Large << 17.0;
        QTest::newRow("grows up to the cap") << false << TextSize::XxxLarge << 23.0;
        QTest::newRow("stops at the cap") << false << TextSize::Accessibility5 << 23.0;
        QTest::newRow("smaller text") << false << TextSize::XSmall << 14.0;
        QTest::newRow("tv keeps its fixed headline") << true << TextSize::Accessibility5 << 31.0;
    }

    void glyphSide()
    {
        QFETCH(bool, tv);
        QFETCH(TextSize, textSize);
        QFETCH(double, expected);
        QCOMPARE(EpisodePlayStyle::glyphSide(tv ? ZaveloTheme::television() : ZaveloTheme::desktop(), textSize), expected);
    }

    void disc_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("inside");
        QTest::newRow("centre") << QPointF(22, 22) << true;
        QTest::newRow("top edge") << QPointF(22, 0) << true;
        QTest::newRow("right edge") << QPointF(44, 22) << true;
        QTest::newRow("corner") << QPointF(2, 2) << false;
        QTest::newRow("just outside the rim") << QPointF(22 + 16, 22 + 16) << false;
        QTest::newRow("just inside the rim") << QPointF(22 + 15, 22 + 15) << true;
    }

    void disc()
    {
        QFETCH(QPointF, point);
        QFETCH(bool, inside);
        QCOMPARE(discContains(QSizeF(44, 44), point), inside);
    }

    void discOfAWideItemIsItsInscribedCircle()
    {
        QVERIFY(discContains(QSizeF(100, 40), QPointF(50, 1)));
        QVERIFY(!discContains(QSizeF(100, 40), QPointF(10, 20)));
    }
};

ZAVELO_TEST_GUILESS_MAIN(EpisodePlayStyleTest)

} // namespace tst_episodeplaystyle

#include "tst_episodeplaystyle.moc"
