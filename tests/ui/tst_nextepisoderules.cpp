/*
 * Checks the label and the width of a card for the next episode. The label names the show, or
 * falls back to the metadata line, and the width is made of fixed parts plus the wider of the
 * texts and the buttons.
 */
#include "tests/support/TestMain.h"
#include "ui/components/NextEpisodeRules.h"

#include <QTest>

namespace tst_nextepisoderules
{

using namespace zavelo::ui;

class NextEpisodeRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void label_data()
    {
        QTest::addColumn<QVariant>("showTitle");
        QTest::addColumn<QString>("label");
        QTest::newRow("the show's title")
            << QVariant(QStringLiteral("Severance")) << QStringLiteral("Next episode of Severance");
        // An invalid QVariant means that there is no show title, which a plain QString column
        // could not tell from an empty one by its type.
        QTest::newRow("the metadata without a show") << QVariant() << QStringLiteral("Next episode of S2 · E4 · 52m");
    }

    void label()
    {
        QFETCH(QVariant, showTitle);
        QFETCH(QString, label);
        QCOMPARE(NextEpisodeRules::label(showTitle, QStringLiteral("S2 · E4 · 52m")), label);
    }

    void widthIsPaddingPictureGapAndText_data()
    {
        QTest::addColumn<double>("actionsWidth");
        QTest::addColumn<double>("width");
        // 24 + 24 padding, a 128-point picture, a 16-point gap and a 204-point text column.
        QTest::newRow("buttons narrower than the texts") << 150.0 << 396.0;
        QTest::newRow("buttons as wide as the texts") << 204.0 << 396.0;
        // 222 is 18 more than the 204 of the text column, so the card grows by the same 18, from
        // 396 to 414.
        QTest::newRow("buttons wider than the texts") << 222.0 << 414.0;
    }
    void widthIsPaddingPictureGapAndText()
    {
        QFETCH(double, actionsWidth);
        QFETCH(double, width);
        QCOMPARE(NextEpisodeRules::cardWidth(ZaveloTheme::desktop(), actionsWidth), width);
    }
};

ZAVELO_TEST_GUILESS_MAIN(NextEpisodeRulesTest)

} // namespace tst_nextepisoderules

#include "tst_nextepisoderules.moc"
