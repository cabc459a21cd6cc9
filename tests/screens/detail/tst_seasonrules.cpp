/*
 * Checks the order of seasons and the actions for stepping between them. Each ordering row gives
 * season names as the server sends them; they are sorted by number, and the sorted list is then
 * the input for both the display order and the default season. The step test fills in either, both
 * or neither of two callbacks and checks which actions are listed and that each runs its own
 * callback.
 */
#include "screens/detail/SeasonOrder.h"
#include "screens/detail/SeasonSteps.h"
#include "tests/screens/detail/support/Titles.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_seasonrules
{

using namespace zavelo;
using namespace zavelo::test;
using namespace Qt::StringLiterals;

namespace
{

/// Seasons named by their numbers; "-" has none, a letter after the number tells equal numbers apart.
QList<Item> seasonsNamed(const QStringList &names)
{
    QList<Item> seasons;
    for (const auto &name : names) {
        bool numbered = false;
        // Only the first character is read, so names are limited to one digit: "1b" gives 1, and
        // "-" fails to parse and leaves the season without a number. The full name becomes the id,
        // which keeps "1a" and "1b" apart.
        const qint64 number = name.left(1).toLongLong(&numbered);
        seasons.append(season(name, numbered ? std::optional(number) : std::nullopt));
    }
    return seasons;
}

QStringList names(const QList<Item> &seasons)
{
    QStringList list;
    for (const auto &item : seasons)
        list.append(item.id);
    return list;
}

} // namespace

class SeasonRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void orders_data()
    {
        QTest::addColumn<QStringList>("server");
        QTest::addColumn<QStringList>("byNumber");
        QTest::addColumn<QStringList>("display");
        QTest::addColumn<QString>("defaultSeason");

        // Season 0 holds the specials: it moves from first to last for display, and the default
        // skips it for season 1.
        QTest::newRow("specials sort first and show last")
            << QStringList{u"2"_s, u"0"_s, u"1"_s} << QStringList{u"0"_s, u"1"_s, u"2"_s}
            << QStringList{u"1"_s, u"2"_s, u"0"_s} << u"1"_s;
        // Sorting treats the missing number as 0, but display does not take it for specials, so
        // "-" stays in front. The default still goes to the numbered season 1.
        QTest::newRow("a season without a number sorts as 0 and stays among the numbered ones")
            << QStringList{u"1"_s, u"-"_s, u"2"_s} << QStringList{u"-"_s, u"1"_s, u"2"_s}
            << QStringList{u"-"_s, u"1"_s, u"2"_s} << u"1"_s;
        // Both steps must be stable: 1b came before 1a from the server and stays ahead of it, and
        // moving the specials to the end keeps 0b before 0a.
        QTest::newRow("equal numbers keep the server order")
            << QStringList{u"1b"_s, u"0b"_s, u"1a"_s, u"0a"_s} << QStringList{u"0b"_s, u"0a"_s, u"1b"_s, u"1a"_s}
            << QStringList{u"1b"_s, u"1a"_s, u"0b"_s, u"0a"_s} << u"1b"_s;
        QTest::newRow("only specials: the first season is the default")
            << QStringList{u"0a"_s, u"0b"_s} << QStringList{u"0a"_s, u"0b"_s} << QStringList{u"0a"_s, u"0b"_s}
            << u"0a"_s;
        QTest::newRow("no seasons") << QStringList{} << QStringList{} << QStringList{} << QString();
    }

    void orders()
    {
        QFETCH(QStringList, server);
        QFETCH(QStringList, byNumber);
        QFETCH(QStringList, display);
        QFETCH(QString, defaultSeason);

        const auto sorted = seasonsByNumber(seasonsNamed(server));
        QCOMPARE(names(sorted), byNumber);
        QCOMPARE(names(seasonsInDisplayOrder(sorted)), display);
        // The name is qualified because the fetched column of the same name hides the function
        // here.
        const auto chosen = zavelo::defaultSeason(sorted);
        // No seasons means no default, which the table writes as an empty string.
        QCOMPARE(chosen ? chosen->id : QString(), defaultSeason);
    }

    void stepActions_data()
    {
        QTest::addColumn<bool>("next");
        QTest::addColumn<bool>("previous");
        QTest::addColumn<QStringList>("actions");

        QTest::newRow("both") << true << true << QStringList{u"Next Season"_s, u"Previous Season"_s};
        QTest::newRow("only previous") << false << true << QStringList{u"Previous Season"_s};
        QTest::newRow("only next") << true << false << QStringList{u"Next Season"_s};
        QTest::newRow("none") << false << false << QStringList{};
    }

    void stepActions()
    {
        QFETCH(bool, next);
        QFETCH(bool, previous);
        QFETCH(QStringList, actions);

        // The callbacks hold a reference to this list, so it is declared before the steps and
        // outlives them.
        QStringList performed;
        SeasonSteps steps;
        if (next)
            steps.next = [&performed] {
                performed.append(u"Next Season"_s);
            };
        if (previous)
            steps.previous = [&performed] {
                performed.append(u"Previous Season"_s);
            };
        QStringList listed;
        // A callback left unset must yield no action. Names and effects are recorded apart, so
        // callbacks attached to the wrong names would show up as performed in reverse order.
        for (const auto &action : steps.actions()) {
            listed.append(action.name);
            action.perform();
        }
        QCOMPARE(listed, actions);
        QCOMPARE(performed, actions);
    }
};

ZAVELO_TEST_GUILESS_MAIN(SeasonRulesTest)

} // namespace tst_seasonrules

#include "tst_seasonrules.moc"
