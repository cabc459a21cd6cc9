/*
 * Checks the description texts of buttons: how a busy state and a hint are merged into one string,
 * and when the next-episode button passes a hint on at all. An empty string stands for nothing to
 * say in both rules.
 */
#include "tests/support/TestMain.h"
#include "ui/components/NextEpisodeRules.h"
#include "ui/components/ZaveloButtonRules.h"

#include <QTest>

namespace tst_buttondescription
{

using namespace zavelo::ui;

class ButtonDescriptionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void description_data()
    {
        QTest::addColumn<bool>("busy");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("description");
        QTest::newRow("nothing to add") << false << QString() << QString();
        QTest::newRow("the hint alone") << false << QStringLiteral("Plays the next episode")
                                        << QStringLiteral("Plays the next episode");
        QTest::newRow("busy alone") << true << QString() << QStringLiteral("In progress");
        // The busy text comes first, and the full stop and space are added only when both parts
        // are present. With either part missing, the other appears alone and without punctuation.
        QTest::newRow("busy, then the hint") << true << QStringLiteral("Plays the next episode")
                                             << QStringLiteral("In progress. Plays the next episode");
    }

    void description()
    {
        QFETCH(bool, busy);
        QFETCH(QString, hint);
        QFETCH(QString, description);
        QCOMPARE(ZaveloButtonRules::description(busy, hint), description);
    }

    void nextEpisodeHintOnlyInTheDesktopLook_data()
    {
        QTest::addColumn<bool>("tv");
        // The hint is a QVariant so that a row can leave it out; an absent hint has to come back
        // as an empty string.
        QTest::addColumn<QVariant>("hint");
        QTest::addColumn<QString>("shown");
        const QString plays = QStringLiteral("Plays the next episode");
        QTest::newRow("desktop look with a hint") << false << QVariant(plays) << plays;
        QTest::newRow("desktop look without one") << false << QVariant() << QString();
        // The television look drops a hint even when one is supplied, so the theme is decisive and
        // not the hint.
        QTest::newRow("television look has none") << true << QVariant(plays) << QString();
    }

    void nextEpisodeHintOnlyInTheDesktopLook()
    {
        QFETCH(bool, tv);
        QFETCH(QVariant, hint);
        QFETCH(QString, shown);
        QCOMPARE(NextEpisodeRules::primaryHint(tv ? ZaveloTheme::television() : ZaveloTheme::desktop(), hint), shown);
    }
};

ZAVELO_TEST_GUILESS_MAIN(ButtonDescriptionTest)

} // namespace tst_buttondescription

#include "tst_buttondescription.moc"
