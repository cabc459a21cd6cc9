/*
 * Pins down a slot holding at most one close action: close runs the one installed last and answers
 * true, or answers false when there is none.
 */
#include "app/shell/PlayerMenuCloseSlot.h"

#include <QTest>

using namespace zavelo;

class PlayerMenuCloseSlotTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void closeWithNothingInstalledAnswersFalse()
    {
        PlayerMenuCloseSlot slot;
        QVERIFY(!slot.isInstalled());
        QVERIFY(!slot.close());
    }

    void closeCallsTheLastInstalledAction()
    {
        PlayerMenuCloseSlot slot;
        QStringList closed;
        slot.install([&] {
            closed.append(QStringLiteral("first"));
        });
        slot.install([&] {
            closed.append(QStringLiteral("second"));
        });
        QVERIFY(slot.close());
        QCOMPARE(closed, QStringList{QStringLiteral("second")});

        // The count staying at 1 shows that a cleared action is not run again.
        slot.clear();
        QVERIFY(!slot.close());
        QCOMPARE(closed.size(), 1);
    }

    void actionMayClearTheSlotWhileItRuns()
    {
        PlayerMenuCloseSlot slot;
        QStringList closed;
        // The action clears the slot before it uses its capture, so the append relies on close
        // keeping the callable alive while it runs.
        slot.install([&] {
            slot.clear();
            closed.append(QStringLiteral("closed"));
        });
        QVERIFY(slot.close());
        QCOMPARE(closed, QStringList{QStringLiteral("closed")});
        QVERIFY(!slot.isInstalled());
    }
};

QTEST_GUILESS_MAIN(PlayerMenuCloseSlotTest)
#include "tst_shell_playermenuclose.moc"
