/*
 * Checks the functions that put ids and shelves in order: sorting by a list of ids, applying a
 * saved order, moving entries, and placing the live TV band among the Home shelves. They take
 * lists and return new ones, so a test is a table of inputs and expected results with one
 * comparison. In the cases for sorting, saving and moving, the elements passed in all come back,
 * and ids the list doesn't know are ignored.
 */
#include "screens/home/IdOrdering.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_idordering
{

using namespace zavelo;

namespace
{

// `input` is the element's place in the input. It tells apart two elements with the same id, which
// the id alone could not.
struct Named {
    QString id;
    int input = 0;
};

// Reads the names as Latin-1, so test ids should stay within plain ASCII.
QList<QString> ids(std::initializer_list<const char *> names)
{
    QList<QString> list;
    for (const auto *name : names)
        list.append(QString::fromLatin1(name));
    return list;
}

} // namespace

class IdOrderingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // `expected` holds input places, not ids. For x, b, y, a ordered by a, b, the listed ones come
    // first as 3, 1 and the rest follow as 0, 2.
    void orderedByIDs_data()
    {
        QTest::addColumn<QList<QString>>("elements");
        QTest::addColumn<QList<QString>>("order");
        QTest::addColumn<QList<int>>("expected");

        QTest::newRow("empty order keeps the input") << ids({"a", "b", "c"}) << QList<QString>() << QList<int>{0, 1, 2};
        QTest::newRow("listed first, unlisted after in input order")
            << ids({"x", "b", "y", "a"}) << ids({"a", "b"}) << QList<int>{3, 1, 0, 2};
        // If the last place of "b" counted, "a" would come first and the result would be 0, 1.
        QTest::newRow("a repeated id counts at its first place")
            << ids({"a", "b"}) << ids({"b", "a", "b"}) << QList<int>{1, 0};
        QTest::newRow("elements sharing an id stay together in input order")
            << ids({"a", "b", "a"}) << ids({"a", "b"}) << QList<int>{0, 2, 1};
    }

    void orderedByIDs()
    {
        QFETCH(QList<QString>, elements);
        QFETCH(QList<QString>, order);
        QFETCH(QList<int>, expected);
        QList<Named> named;
        for (int i = 0; i < elements.size(); ++i)
            named.append({elements.at(i), i});
        QList<int> inputs;
        // The namespace must be written out: inside the class the plain name finds the test slot
        // of the same name and hides the function.
        for (const auto &element : zavelo::orderedByIDs(named, order))
            inputs.append(element.input);
        QCOMPARE(inputs, expected);
    }

    void orderOfIDs_data()
    {
        QTest::addColumn<QList<QString>>("current");
        QTest::addColumn<std::optional<QList<QString>>>("saved");
        QTest::addColumn<QList<QString>>("expected");

        QTest::newRow("never saved") << ids({"a", "b"}) << std::optional<QList<QString>>() << ids({"a", "b"});
        // From b, x, a, b the unknown "x" and the second "b" go, which leaves b, a; "c" was never
        // saved and follows at the end.
        QTest::newRow("stale and repeated saved ids dropped")
            << ids({"a", "b", "c"}) << std::optional(ids({"b", "x", "a", "b"})) << ids({"b", "a", "c"});
        QTest::newRow("an unsaved id that occurs twice stays twice")
            << ids({"a", "c", "c"}) << std::optional(ids({"a"})) << ids({"a", "c", "c"});
    }

    void orderOfIDs()
    {
        QFETCH(QList<QString>, current);
        QFETCH(std::optional<QList<QString>>, saved);
        QFETCH(QList<QString>, expected);
        QCOMPARE(zavelo::orderOfIDs(current, saved), expected);
    }

    // The destination is an offset into the list as it was before anything is taken out. Moving
    // "a" from 0 to 3 in a, b, c, d puts it before "d", and 4 means the end.
    void moveIDs_data()
    {
        QTest::addColumn<QList<qsizetype>>("sources");
        QTest::addColumn<qsizetype>("destination");
        QTest::addColumn<QList<QString>>("expected");

        // Qt Test checks that a value has exactly the column's type, so a plain `int` would be
        // refused; hence the `qsizetype` casts.
        QTest::newRow("first to before the last") << QList<qsizetype>{0} << qsizetype(3) << ids({"b", "c", "a", "d"});
        QTest::newRow("two to the top") << QList<qsizetype>{1, 2} << qsizetype(0) << ids({"b", "c", "a", "d"});
        QTest::newRow("offset beyond the list ignored")
            << QList<qsizetype>{0, 9} << qsizetype(2) << ids({"b", "a", "c", "d"});
        QTest::newRow("to the end") << QList<qsizetype>{1} << qsizetype(4) << ids({"a", "c", "d", "b"});
    }

    void moveIDs()
    {
        QFETCH(QList<qsizetype>, sources);
        QFETCH(qsizetype, destination);
        QFETCH(QList<QString>, expected);
        // A set has no order of its own, so moved entries must keep the order of the list: 1 and 2
        // arrive as b, c.
        const QSet<qsizetype> set(sources.begin(), sources.end());
        QCOMPARE(zavelo::moveIDs(ids({"a", "b", "c", "d"}), set, destination), expected);
    }

    // The places held by the reordered ids are filled again in the new order, while other ids stay
    // put. In a, h, c the new order c, a fills places 0 and 2, giving c, h, a; "gone" has no place
    // in the list and is skipped.
    void mergeReorderedIDs()
    {
        QCOMPARE(zavelo::mergeReorderedIDs(ids({"c", "a"}), ids({"a", "h", "c"})), ids({"c", "h", "a"}));
        QCOMPARE(zavelo::mergeReorderedIDs(ids({"c", "gone", "a"}), ids({"a", "h", "c"})), ids({"c", "h", "a"}));
    }

    // The offset is a step relative to the id's present place. A step past either end, or an
    // unknown id, gives the list back unchanged.
    void moveID_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<qsizetype>("offset");
        QTest::addColumn<QList<QString>>("expected");

        QTest::newRow("up") << QStringLiteral("b") << qsizetype(-1) << ids({"b", "a", "c"});
        QTest::newRow("down") << QStringLiteral("b") << qsizetype(1) << ids({"a", "c", "b"});
        QTest::newRow("first cannot go up") << QStringLiteral("a") << qsizetype(-1) << ids({"a", "b", "c"});
        QTest::newRow("last cannot go down") << QStringLiteral("c") << qsizetype(1) << ids({"a", "b", "c"});
        QTest::newRow("unknown id") << QStringLiteral("z") << qsizetype(1) << ids({"a", "b", "c"});
    }

    void moveID()
    {
        QFETCH(QString, id);
        QFETCH(qsizetype, offset);
        QFETCH(QList<QString>, expected);
        QCOMPARE(zavelo::moveID(ids({"a", "b", "c"}), id, offset), expected);
    }

    // The band takes the place of the live TV view in `home`: with m, t and live TV "t" it follows
    // the shelves of "m", and "t" gets no shelves of its own. Without a live TV view it comes
    // third, and with one that `home` doesn't list it is left out.
    void shelfOrderIDs_data()
    {
        QTest::addColumn<QList<QString>>("home");
        QTest::addColumn<std::optional<QString>>("liveTV");
        QTest::addColumn<QList<QString>>("expected");

        QTest::newRow("band where the live TV view stands")
            << ids({"m", "t"}) << std::optional(QStringLiteral("t"))
            << ids({"resume", "nextUp", "latest-m", "recommended-m", "because-m", "whatsOn"});
        QTest::newRow("no live TV view: band third")
            << ids({"m"}) << std::optional<QString>()
            << ids({"resume", "nextUp", "whatsOn", "latest-m", "recommended-m", "because-m"});
        QTest::newRow("live TV view not on Home: no band")
            << ids({"m"}) << std::optional(QStringLiteral("t"))
            << ids({"resume", "nextUp", "latest-m", "recommended-m", "because-m"});
    }

    void shelfOrderIDs()
    {
        QFETCH(QList<QString>, home);
        QFETCH(std::optional<QString>, liveTV);
        QFETCH(QList<QString>, expected);
        QCOMPARE(zavelo::shelfOrderIDs(home, liveTV, QStringLiteral("whatsOn")), expected);
    }
};

ZAVELO_TEST_GUILESS_MAIN(IdOrderingTest)

} // namespace tst_idordering

#include "tst_idordering.moc"
