#include "tests/support/TestMain.h"
#include "ui/components/EpisodeRowActions.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

namespace tst_episoderowactions
{

using namespace zavelo::ui;

class EpisodeRowActionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void names_data()
    {
        QTest::addColumn<bool>("pressable");
        QTest::addColumn<QStringList>("custom");
        QTest::addColumn<bool>("playable");
        QTest::addColumn<QStringList>("names");
        const QString press = QAccessibleActionInterface::pressAction();
        QTest::newRow("press, the screen's actions in order, then Play")
            << true << QStringList{QStringLiteral("Mark as Watched"), QStringLiteral("Download")} << true
            << QStringList{press,
                           QStringLiteral("Mark as Watched"),
                           QStringLiteral("Download"),
                           QStringLiteral("Play")};
        QTest::newRow("a row that is not a button has no press")
            << false << QStringList{QStringLiteral("Go to Show")} << false << QStringList{QStringLiteral("Go to Show")};
        QTest::newRow("nothing at all") << false << QStringList{} << false << QStringList{};
        QTest::newRow("a repeated name is offered once")
            << false << QStringList{QStringLiteral("Download"), QStringLiteral("Download")} << false
            << QStringList{QStringLiteral("Download")};
        QTest::newRow("a screen's own Play keeps its place")
            << false << QStringList{QStringLiteral("Play"), QStringLiteral("Download")} << true
            << QStringList{QStringLiteral("Play"), QStringLiteral("Download")};
        QTest::newRow("an empty name is no action") << false << QStringList{QString(), QStringLiteral("Download")}
                                                    << false << QStringList{QStringLiteral("Download")};
    }

    void names()
    {
        QFETCH(bool, pressable);
        QFETCH(QStringList, custom);
        QFETCH(bool, playable);
        QFETCH(QStringList, names);
        QCOMPARE(EpisodeRowActions::actionNames(pressable, custom, playable), names);
    }

    void eachNameRunsItsOwnAction()
    {
        EpisodeRowActions actions;
        actions.setNames({QStringLiteral("Play"), QStringLiteral("Download")});
        actions.setPressable(true);
        actions.setPlayable(true);
        QSignalSpy presses(&actions, &EpisodeRowActions::press);
        QSignalSpy plays(&actions, &EpisodeRowActions::play);
        QSignalSpy triggered(&actions, &EpisodeRowActions::triggered);

        QVERIFY(actions.trigger(QAccessibleActionInterface::pressAction()));
        QVERIFY(actions.trigger(QStringLiteral("Download")));
        // The listed "Play" is the screen's, so it is the screen's that runs.
        QVERIFY(actions.trigger(QStringLiteral("Play")));
        QVERIFY(!actions.trigger(QStringLiteral("Delete")));
        QCOMPARE(presses.size(), 1);
        QCOMPARE(plays.size(), 0);
        QCOMPARE(triggered.size(), 2);
        QCOMPARE(triggered.at(0).at(0).toString(), QStringLiteral("Download"));
        QCOMPARE(triggered.at(1).at(0).toString(), QStringLiteral("Play"));

        // Without press or play offered, neither runs.
        actions.setNames({});
        actions.setPressable(false);
        actions.setPlayable(false);
        QVERIFY(!actions.trigger(QAccessibleActionInterface::pressAction()));
        QVERIFY(!actions.trigger(QStringLiteral("Play")));
        QCOMPARE(presses.size(), 1);
        QCOMPARE(plays.size(), 0);
        actions.setPlayable(true);
        QVERIFY(actions.trigger(QStringLiteral("Play")));
        QCOMPARE(plays.size(), 1);
    }
};

ZAVELO_TEST_GUILESS_MAIN(EpisodeRowActionsTest)

} // namespace tst_episoderowactions

#include "tst_episoderowactions.moc"
