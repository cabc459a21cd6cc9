#include "screens/home/HomePages.h"
#include "screens/home/IdOrdering.h"
#include "tests/screens/home/support/Titles.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_homepages
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

HomeShelf shelf(const QString &id, QList<Item> items = {titled(QStringLiteral("x"))})
{
    return HomeShelf{id, id, HomeShelf::Style::poster, std::move(items), {}, {}};
}

QList<QString> pageIDs(const QList<HomePage> &pages)
{
    QList<QString> ids;
    for (const auto &page : pages)
        ids.append(page.id());
    return ids;
}

QList<QString> shelfIDs(const QList<HomeShelf> &shelves)
{
    QList<QString> ids;
    for (const auto &shelf : shelves)
        ids.append(shelf.id);
    return ids;
}

} // namespace

class HomePagesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void phase_data()
    {
        using Phase = HomePages::Phase;
        QTest::addColumn<HomePages::PhaseInputs>("inputs");
        QTest::addColumn<Phase>("expected");

        // loaded, unreachable, libraries, shelves, channels
        QTest::newRow("nothing loaded yet")
            << HomePages::PhaseInputs{false, false, false, false, false} << Phase::loading;
        QTest::newRow("failed first load")
            << HomePages::PhaseInputs{true, true, false, false, false} << Phase::unreachable;
        QTest::newRow("unreachable keeps the last shelves")
            << HomePages::PhaseInputs{true, true, true, true, false} << Phase::shelves;
        QTest::newRow("loaded with no titles")
            << HomePages::PhaseInputs{true, false, true, false, false} << Phase::empty;
        QTest::newRow("no video libraries even with channels")
            << HomePages::PhaseInputs{true, false, false, false, true} << Phase::noLibraries;
        QTest::newRow("only the band") << HomePages::PhaseInputs{true, false, true, false, true} << Phase::shelves;
        QTest::newRow("shelves while loading")
            << HomePages::PhaseInputs{false, false, true, true, false} << Phase::shelves;
    }

    void phase()
    {
        QFETCH(HomePages::PhaseInputs, inputs);
        QFETCH(HomePages::Phase, expected);
        QCOMPARE(HomePages::phase(inputs), expected);
    }

    void bandPage_data()
    {
        QTest::addColumn<QList<QString>>("homeOrder");
        QTest::addColumn<std::optional<QString>>("liveTV");
        QTest::addColumn<QList<QString>>("expected");

        QTest::newRow("after A's shelves where the live TV view stands")
            << QList<QString>{QStringLiteral("a"), QStringLiteral("t"), QStringLiteral("b")}
            << std::optional(QStringLiteral("t"))
            << QList<QString>{QStringLiteral("resume"),
                              QStringLiteral("latest-a"),
                              QStringLiteral("because-a"),
                              QStringLiteral("whatsOn"),
                              QStringLiteral("latest-b"),
                              QStringLiteral("odd")};
        QTest::newRow("without a live TV view after the continue shelves")
            << QList<QString>{QStringLiteral("a"), QStringLiteral("b")} << std::optional<QString>()
            << QList<QString>{QStringLiteral("resume"),
                              QStringLiteral("whatsOn"),
                              QStringLiteral("latest-a"),
                              QStringLiteral("because-a"),
                              QStringLiteral("latest-b"),
                              QStringLiteral("odd")};
        QTest::newRow("live TV view not on Home: band last")
            << QList<QString>{QStringLiteral("a"), QStringLiteral("b")} << std::optional(QStringLiteral("t"))
            << QList<QString>{QStringLiteral("resume"),
                              QStringLiteral("latest-a"),
                              QStringLiteral("because-a"),
                              QStringLiteral("latest-b"),
                              QStringLiteral("odd"),
                              QStringLiteral("whatsOn")};
    }

    void bandPage()
    {
        QFETCH(QList<QString>, homeOrder);
        QFETCH(std::optional<QString>, liveTV);
        QFETCH(QList<QString>, expected);
        const QList<HomeShelf> shelves{shelf(QStringLiteral("resume")),
                                       shelf(QStringLiteral("latest-a")),
                                       shelf(QStringLiteral("because-a")),
                                       shelf(QStringLiteral("latest-b")),
                                       shelf(QStringLiteral("odd"))};
        const auto rank = HomePages::shelfRank(shelfOrderIDs(homeOrder, liveTV, whatsOnPageID));
        QCOMPARE(pageIDs(HomePages::pages(shelves, {Channel{}}, rank)), expected);
        // Without channels there is no band page.
        QCOMPARE(HomePages::pages(shelves, {}, rank).size(), shelves.size());
    }

    void heroComesOffTheResumeShelfOnly()
    {
        const auto one = titled(QStringLiteral("one"));
        const auto two = titled(QStringLiteral("two"));
        const QList<HomeShelf> shelves{shelf(QStringLiteral("resume"), {one, two}),
                                       shelf(QStringLiteral("latest-a"), {one})};
        QCOMPARE(HomePages::heroItem(shelves), std::optional(one));
        const auto rest = HomePages::shelvesWithoutHero(shelves);
        QCOMPARE(idsOf(rest.at(0).items), QList<QString>{QStringLiteral("two")});
        QCOMPARE(idsOf(rest.at(1).items), QList<QString>{QStringLiteral("one")});

        const QList<HomeShelf> single{shelf(QStringLiteral("resume"), {one}), shelf(QStringLiteral("nextUp"), {two})};
        QCOMPARE(shelfIDs(HomePages::shelvesWithoutHero(single)), QList<QString>{QStringLiteral("nextUp")});
        QVERIFY(!HomePages::heroItem({shelf(QStringLiteral("nextUp"))}));
    }
};

ZAVELO_TEST_GUILESS_MAIN(HomePagesTest)

} // namespace tst_homepages

#include "tst_homepages.moc"
