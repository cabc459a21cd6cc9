/*
 * Checks the rules that turn shelves and channels into the pages of Home: which phase is shown,
 * where the band of channels stands among the shelves, and which title or channel is the hero. The
 * functions under test are called directly on plain values, with no model, store or request behind
 * them. The hero rows write pages and results as short strings, which pagesOf() and written()
 * translate to and from the real types.
 */
#include "screens/home/HomePages.h"
#include "screens/home/IdOrdering.h"
#include "tests/screens/home/support/Titles.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_homepages
{

using namespace zavelo;
using namespace zavelo::test;
using namespace Qt::StringLiterals;

namespace
{

// The default title keeps a shelf from being empty where a test cares only about its ID.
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

/// Pages written "shelf:item,item" or "whatsOn:channel,channel" (nothing after the colon for an empty page).
QList<HomePage> pagesOf(const QStringList &written)
{
    QList<HomePage> pages;
    for (const QString &page : written) {
        // "whatsOn:c1,c2" gives the ID "whatsOn" and the cards "c1" and "c2". For "resume:"
        // nothing follows the colon, and skipping empty parts gives no cards instead of one with
        // an empty ID.
        const QString id = page.section(u':', 0, 0);
        const QStringList cards = page.section(u':', 1).split(u',', Qt::SkipEmptyParts);
        // The ID alone decides the kind of page: this one holds channels, any other a shelf of
        // titles.
        if (id == whatsOnPageID) {
            QList<Channel> channels;
            for (const QString &card : cards)
                channels.append(Channel{card, card, {}, {}, false, {}, {}});
            pages.append(HomePage{channels});
        } else {
            QList<Item> items;
            for (const QString &card : cards)
                items.append(titled(card));
            pages.append(HomePage{shelf(id, items)});
        }
    }
    return pages;
}

/// "item:<id>", "channel:<id>" or "none".
QString written(const std::optional<HomePages::Hero> &hero)
{
    if (!hero)
        return QStringLiteral("none");
    // A hero is either a title or a channel, so without an item the channel is read unchecked.
    return hero->item() ? QStringLiteral("item:") + hero->item()->id : QStringLiteral("channel:") + hero->channel()->id;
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
        // The inputs are given by position, in the order of the comment below. QFETCH must name
        // the same types as these columns.
        QTest::addColumn<HomePages::PhaseInputs>("inputs");
        QTest::addColumn<Phase>("expected");

        // loaded, unreachable, libraries, shelves, channels
        QTest::newRow("nothing loaded yet")
            << HomePages::PhaseInputs{false, false, false, false, false} << Phase::loading;
        QTest::newRow("failed first load")
            << HomePages::PhaseInputs{true, true, false, false, false} << Phase::unreachable;
        // Shelves already on screen outrank a failed reload; the row above shows the failure only
        // because there are none.
        QTest::newRow("unreachable keeps the last shelves")
            << HomePages::PhaseInputs{true, true, true, true, false} << Phase::shelves;
        QTest::newRow("loaded with no titles")
            << HomePages::PhaseInputs{true, false, true, false, false} << Phase::empty;
        // Channels do not make up for missing libraries. In the next row a library is there, and
        // the band alone is then enough for the shelves phase.
        QTest::newRow("no video libraries even with channels")
            << HomePages::PhaseInputs{true, false, false, false, true} << Phase::noLibraries;
        QTest::newRow("only the band") << HomePages::PhaseInputs{true, false, true, false, true} << Phase::shelves;
        // Shelves win over loading too, so content is shown before the load is complete.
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

        // The band takes the place of "t" in the order: behind both shelves of "a" and before the
        // one of "b". "odd" belongs to no library in the order and comes last.
        QTest::newRow("after A's shelves where the live TV view stands")
            << QList<QString>{QStringLiteral("a"), QStringLiteral("t"), QStringLiteral("b")}
            << std::optional(QStringLiteral("t"))
            << QList<QString>{QStringLiteral("resume"),
                              QStringLiteral("latest-a"),
                              QStringLiteral("because-a"),
                              QStringLiteral("whatsOn"),
                              QStringLiteral("latest-b"),
                              QStringLiteral("odd")};
        // With no live TV view at all the band goes ahead of every library shelf, right after
        // "resume".
        QTest::newRow("without a live TV view after the continue shelves")
            << QList<QString>{QStringLiteral("a"), QStringLiteral("b")} << std::optional<QString>()
            << QList<QString>{QStringLiteral("resume"),
                              QStringLiteral("whatsOn"),
                              QStringLiteral("latest-a"),
                              QStringLiteral("because-a"),
                              QStringLiteral("latest-b"),
                              QStringLiteral("odd")};
        // Here the view exists but is missing from the order, so the band goes behind everything,
        // even "odd".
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
        // The same shelves serve every row, so only the place of the band differs between the
        // expected lists.
        const QList<HomeShelf> shelves{shelf(QStringLiteral("resume")),
                                       shelf(QStringLiteral("latest-a")),
                                       shelf(QStringLiteral("because-a")),
                                       shelf(QStringLiteral("latest-b")),
                                       shelf(QStringLiteral("odd"))};
        // Two steps: the band's page ID is first worked into the library order, and the resulting
        // list is then turned into the rank that pages() sorts by.
        const auto rank = HomePages::shelfRank(shelfOrderIDs(homeOrder, liveTV, whatsOnPageID));
        // One default-made channel is enough, since the band's page appears as soon as the list is
        // not empty.
        QCOMPARE(pageIDs(HomePages::pages(shelves, {Channel{}}, rank)), expected);
        // Without channels there is no band page.
        QCOMPARE(HomePages::pages(shelves, {}, rank).size(), shelves.size());
    }

    void hero_data()
    {
        QTest::addColumn<std::optional<QString>>("focusedChannel");
        QTest::addColumn<std::optional<QString>>("focusedItem");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QString>("expected");

        // A typed empty value, because the type streamed into a row must match its column and a
        // bare std::nullopt would not.
        const std::optional<QString> none;
        const QStringList bandFirst{u"whatsOn:c1,c2"_s, u"resume:r1"_s};
        QTest::newRow("focused channel on the band")
            << std::optional(u"c2"_s) << std::optional(u"r1"_s) << bandFirst << u"channel:c2"_s;
        // "gone" is not among c1 and c2, so the focused title is next in line, ahead of the band's
        // first channel.
        QTest::newRow("focused channel gone from the band falls to the title")
            << std::optional(u"gone"_s) << std::optional(u"x9"_s) << bandFirst << u"item:x9"_s;
        // The focused title is taken as given and is not looked up on the pages.
        QTest::newRow("focused title not on any shelf") << none << std::optional(u"x9"_s) << bandFirst << u"item:x9"_s;
        QTest::newRow("nothing focused: the band's first channel") << none << none << bandFirst << u"channel:c1"_s;
        QTest::newRow("nothing focused: the first shelf's first title")
            << none << none << QStringList{u"resume:r1,r2"_s, u"whatsOn:c1"_s} << u"item:r1"_s;
        // Only the first page is asked. It has no card, so there is no hero, although "n1" waits
        // on the second.
        QTest::newRow("empty first page") << none << none << QStringList{u"resume:"_s, u"nextUp:n1"_s} << u"none"_s;
        QTest::newRow("no pages") << none << none << QStringList{} << u"none"_s;
        // Without a band the channel list is empty, so "c1" cannot be found and the first title of
        // the first shelf is used.
        QTest::newRow("focused channel without a band")
            << std::optional(u"c1"_s) << none << QStringList{u"resume:r1"_s} << u"item:r1"_s;
    }
    void hero()
    {
        QFETCH(std::optional<QString>, focusedChannel);
        QFETCH(std::optional<QString>, focusedItem);
        QFETCH(QStringList, pages);
        QFETCH(QString, expected);
        const QList<HomePage> homePages = pagesOf(pages);
        // Stays empty when no page is a band, which is the case the last row needs.
        QList<Channel> channels;
        for (const auto &page : homePages) {
            if (page.channels())
                channels = *page.channels();
        }
        const std::optional<Item> item = focusedItem ? std::optional(titled(*focusedItem)) : std::nullopt;
        QCOMPARE(written(HomePages::hero(focusedChannel, channels, item, homePages)), expected);
    }

    void heroComesOffTheResumeShelfOnly()
    {
        const auto one = titled(QStringLiteral("one"));
        const auto two = titled(QStringLiteral("two"));
        // "one" stands on both shelves, to show that it leaves "resume" and stays on "latest-a".
        const QList<HomeShelf> shelves{shelf(QStringLiteral("resume"), {one, two}),
                                       shelf(QStringLiteral("latest-a"), {one})};
        QCOMPARE(HomePages::heroItem(shelves), std::optional(one));
        const auto rest = HomePages::shelvesWithoutHero(shelves);
        QCOMPARE(idsOf(rest.at(0).items), QList<QString>{QStringLiteral("two")});
        QCOMPARE(idsOf(rest.at(1).items), QList<QString>{QStringLiteral("one")});

        // The hero is the only resumed title here, so the whole shelf goes instead of staying as
        // an empty page.
        const QList<HomeShelf> single{shelf(QStringLiteral("resume"), {one}), shelf(QStringLiteral("nextUp"), {two})};
        QCOMPARE(shelfIDs(HomePages::shelvesWithoutHero(single)), QList<QString>{QStringLiteral("nextUp")});
        // The shelf does hold a title, the default "x", but a hero item comes from "resume" alone.
        QVERIFY(!HomePages::heroItem({shelf(QStringLiteral("nextUp"))}));
    }
};

ZAVELO_TEST_GUILESS_MAIN(HomePagesTest)

} // namespace tst_homepages

#include "tst_homepages.moc"
