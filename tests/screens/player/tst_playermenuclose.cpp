/*
 * Tests a slot that holds one close action at a time and runs it on request. Actions go in as
 * shared pointers and are taken out by raw address, so a leaving screen can withdraw its own
 * without touching a newer one. The actions write their names into a list, which shows which of
 * them ran.
 */
#include "screens/player/PlayerMenuCloseSlot.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_playermenuclose
{

using namespace zavelo;

namespace
{

// `closed` is captured by reference, so the list has to outlive every call of the action; the name
// is copied.
std::shared_ptr<PlayerMenuClose> closeRecording(QStringList &closed, const QString &name)
{
    return std::make_shared<PlayerMenuClose>([&closed, name] {
        closed.append(name);
    });
}

} // namespace

class PlayerMenuCloseSlotTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void closeWithNothingInstalledAnswersFalse()
    {
        PlayerMenuCloseSlot slot;
        QVERIFY(!slot.installed());
        QVERIFY(!slot.close());
    }

    void closeCallsTheLastInstalledAction()
    {
        PlayerMenuCloseSlot slot;
        QStringList closed;
        slot.install(closeRecording(closed, QStringLiteral("first")));
        slot.install(closeRecording(closed, QStringLiteral("second")));
        QVERIFY(slot.close());
        QCOMPARE(closed, QStringList{QStringLiteral("second")});
    }

    void aLeavingScreenTakesAwayOnlyItsOwnClose()
    {
        PlayerMenuCloseSlot slot;
        QStringList closed;
        const auto onDemand = closeRecording(closed, QStringLiteral("on demand"));
        const auto live = closeRecording(closed, QStringLiteral("live"));
        // The live screen comes on before the on-demand one has left.
        slot.install(onDemand);
        slot.install(live);
        slot.uninstall(onDemand.get());
        QVERIFY(slot.close());
        QCOMPARE(closed, QStringList{QStringLiteral("live")});

        slot.uninstall(live.get());
        QVERIFY(!slot.installed());
        QVERIFY(!slot.close());
    }

    void actionMayEmptyTheSlotWhileItRuns()
    {
        PlayerMenuCloseSlot slot;
        QStringList closed;
        auto close = std::make_shared<PlayerMenuClose>();
        // `raw` is copied now because `close` is already null when this runs. Holding the shared
        // pointer here instead would make the action own itself.
        close->close = [&, raw = close.get()] {
            slot.uninstall(raw);
            closed.append(QStringLiteral("closed"));
        };
        slot.install(close);
        // The slot now holds the last reference, and the action gives it up while running. The
        // append after uninstall() still reads the lambda's captures, so close() has to keep the
        // action alive until it returns.
        close.reset();
        QVERIFY(slot.close());
        QCOMPARE(closed, QStringList{QStringLiteral("closed")});
        QVERIFY(!slot.installed());
    }
};

ZAVELO_TEST_GUILESS_MAIN(PlayerMenuCloseSlotTest)

} // namespace tst_playermenuclose

#include "tst_playermenuclose.moc"
