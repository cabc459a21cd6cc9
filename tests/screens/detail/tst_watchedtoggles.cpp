/*
 * Checks what a title's watched state goes back to when quick flips of it are saved or refused. A
 * row is a small script: begin hands over the state before the flip and returns a serial, and end
 * takes that serial with the outcome and may answer with a state to restore. The test keeps
 * serials and wanted states by flip, so flips can end in any order.
 */
#include "screens/detail/WatchedToggles.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_watchedtoggles
{

using namespace zavelo;

namespace
{

UserData played(bool played)
{
    return UserData{played, std::nullopt, std::nullopt};
}

} // namespace

class WatchedTogglesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each step is "begin" (a flip of the title from its current state, which the flips so far have turned),
    // "saved N" or "refused N" (the Nth flip, counted from 1, ended). The last step's answer is checked.
    void restore_data()
    {
        QTest::addColumn<QStringList>("steps");
        // No value means nothing is to be put back, which differs from false, where the title
        // returns to unwatched.
        QTest::addColumn<std::optional<bool>>("restored");

        QTest::newRow("a refused flip puts back the state it started from")
            << QStringList{QStringLiteral("begin"), QStringLiteral("refused 1")} << std::optional(false);
        QTest::newRow("a saved flip puts nothing back")
            << QStringList{QStringLiteral("begin"), QStringLiteral("saved 1")} << std::optional<bool>();
        // Flip 2 is still running and decides what is shown, so the refusal of flip 1 must not
        // disturb it.
        QTest::newRow("a later flip still running restores on its own answer")
            << QStringList{QStringLiteral("begin"), QStringLiteral("begin"), QStringLiteral("refused 1")}
            << std::optional<bool>();
        // Flip 1 goes from false to true and is saved, so true is confirmed; refusing flip 2,
        // which wanted false, returns to true.
        QTest::newRow("a refusal after a saved flip puts back what the server confirmed")
            << QStringList{QStringLiteral("begin"),
                           QStringLiteral("begin"),
                           QStringLiteral("saved 1"),
                           QStringLiteral("refused 2")}
            << std::optional(true);
        // Flip 2 began from true, but that was only flip 1's unconfirmed wish, so the answer is
        // false, the last state known before the burst.
        QTest::newRow("the last flip refused first puts back the burst's start")
            << QStringList{QStringLiteral("begin"), QStringLiteral("begin"), QStringLiteral("refused 2")}
            << std::optional(false);
        // The first burst ends with true saved. The next flip starts from there, and its refusal
        // gives true and not the older false.
        QTest::newRow("a burst that ended leaves the next flip starting afresh")
            << QStringList{QStringLiteral("begin"),
                           QStringLiteral("saved 1"),
                           QStringLiteral("begin"),
                           QStringLiteral("refused 2")}
            << std::optional(true);
    }

    void restore()
    {
        QFETCH(QStringList, steps);
        QFETCH(std::optional<bool>, restored);

        const QString id = QStringLiteral("m");
        WatchedToggles toggles;
        bool shown = false;
        QList<qint64> serials;
        QList<bool> wanted;
        std::optional<UserData> answer;
        for (const auto &step : steps) {
            if (step == QLatin1String("begin")) {
                // The state before the flip goes in here, while the state after it is kept in
                // wanted for the matching end.
                serials.append(toggles.begin(id, played(shown)));
                shown = !shown;
                wanted.append(shown);
                continue;
            }
            const auto words = step.split(QLatin1Char(' '));
            // Steps count flips from 1 and the lists from 0, so "refused 2" reads index 1.
            const auto flip = words.at(1).toInt() - 1;
            // Each end overwrites the answer, so only the one from the last ended flip is
            // compared.
            answer = toggles.end(id, serials.at(flip), words.at(0) == QLatin1String("saved"), played(wanted.at(flip)));
        }
        // A mismatch leaves the test here, so the answer surely holds a value when it is read
        // below.
        QCOMPARE(answer.has_value(), restored.has_value());
        if (restored)
            QCOMPARE(answer->played, *restored);
    }
};

ZAVELO_TEST_GUILESS_MAIN(WatchedTogglesTest)

} // namespace tst_watchedtoggles

#include "tst_watchedtoggles.moc"
