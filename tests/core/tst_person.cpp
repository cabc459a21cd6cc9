/*
 * Checks how repeated credits of one person are merged, and how the titles of a person are ordered
 * and freed of repeats. The builders derive what a test does not care about from the ID, and
 * itemIDs turns entries into short strings so that a whole order can be compared at once.
 * PersonTitles does its sorting on construction, so the tests pass entries in a deliberate order
 * and look at entries() and distinctTitles() afterwards.
 */
#include "core/Person.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_person
{

using namespace zavelo;
using namespace Qt::StringLiterals;

namespace
{

using Kind = PersonKind;

// The name follows from the ID, so two people with the same ID also share a name unless a test
// overwrites it.
Person person(const char *id,
              QList<PersonKind> jobs,
              std::optional<QString> character = std::nullopt,
              std::optional<QString> imageTag = std::nullopt)
{
    return Person{QString::fromLatin1(id),
                  QStringLiteral("Name ") + QString::fromLatin1(id),
                  std::move(jobs),
                  std::move(character),
                  std::move(imageTag)};
}

// An entry is identified by item ID and library ID together, so the same item in two libraries
// makes two entries. The date is an optional string.
PersonTitles::Entry
entry(const char *itemID, const char *name, const char *library, std::optional<QString> date = std::nullopt)
{
    Item item{.id = QString::fromLatin1(itemID), .kind = ItemKind::movie, .name = QString::fromUtf8(name)};
    return PersonTitles::Entry{item, QString::fromLatin1(library), std::move(date)};
}

// Writes each entry as "item@library". The date is not included, so a test that depends on which
// of two repeats survived must compare the entries themselves.
QStringList itemIDs(const QList<PersonTitles::Entry> &entries)
{
    QStringList ids;
    for (const auto &e : entries)
        ids.append(e.item.id + u'@' + e.libraryID);
    return ids;
}

} // namespace

class PersonTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Merging leaves one person per ID, with jobs sorted director, writer, actor. People are
    // ordered by their leading job, and within a job by the position of the credit that brought
    // it. So d1 (3) comes before a, whose director credit is at 4 although a first appears at 0;
    // then w (2) and b (7) as writers, and c as actor.
    void mergedByIDOrdersByLeadingJob()
    {
        const QList people{
            person("a", {Kind::actor}), // 0
            person("b", {Kind::actor}), // 1
            person("w", {Kind::writer}), // 2
            person("d1", {Kind::director}), // 3
            person("a", {Kind::director}), // 4: the actor also directed
            person("c", {Kind::actor}), // 5
            person("w", {Kind::actor}), // 6
            person("b", {Kind::writer}), // 7
        };
        const auto merged = Person::mergedByID(people);
        QStringList order;
        for (const auto &p : merged)
            order.append(p.id);
        QCOMPARE(order, (QStringList{u"d1"_s, u"a"_s, u"w"_s, u"b"_s, u"c"_s}));
        QCOMPARE(merged[1].jobs, (QList{Kind::director, Kind::actor}));
        QCOMPARE(merged[2].jobs, (QList{Kind::writer, Kind::actor}));
        QCOMPARE(merged[3].jobs, (QList{Kind::writer, Kind::actor}));
        QCOMPARE(Person::mergedByID({}), QList<Person>{});
    }

    // Each detail is taken from the first credit that has it. The first name wins at once, but the
    // first character is an empty string and counts as missing, so "Hero" and "tag2" come from the
    // second credit and the third adds nothing. The repeated actor job is listed once.
    void mergedByIDTakesFirstPresentDetails()
    {
        auto first = person("a", {Kind::actor}, QString());
        first.name = QStringLiteral("First name");
        auto second = person("a", {Kind::actor}, QStringLiteral("Hero"), QStringLiteral("tag2"));
        second.name = QStringLiteral("Later name");
        const auto third = person("a", {Kind::actor}, QStringLiteral("Villain"), QStringLiteral("tag3"));
        const auto merged = Person::mergedByID({first, second, third});
        QCOMPARE(merged.size(), 1);
        QCOMPARE(merged[0], (Person{u"a"_s, u"First name"_s, {Kind::actor}, u"Hero"_s, u"tag2"_s}));
    }

    // Without an image tag there is no artwork at all, not a reference with an empty tag.
    void artworkIsThePrimaryPicture()
    {
        QCOMPARE(person("a", {}).artwork(), QList<ArtworkRef>{});
        QCOMPARE(person("a", {}, std::nullopt, u"t"_s).artwork(),
                 (QList{ArtworkRef{u"a"_s, ArtworkKind::primary, u"t"_s}}));
    }

    // Entries are sorted by date from new to old with undated ones last, then by name.
    void entryOrder_data()
    {
        QTest::addColumn<QList<PersonTitles::Entry>>("entries");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("newest first, undated last") << QList{entry("old", "A", "L", u"2019-01-01"_s),
                                                             entry("none", "A", "L"),
                                                             entry("new", "B", "L", u"2021-05-01"_s)}
                                                    << QStringList{u"new@L"_s, u"old@L"_s, u"none@L"_s};
        // Comparing character by character would put "Part 10" before "Part 2", because '1' sorts
        // before '2'.
        QTest::newRow("numbers in names by value")
            << QList{entry("i10", "Part 10", "L"), entry("i2", "Part 2", "L")} << QStringList{u"i2@L"_s, u"i10@L"_s};
        // "alien" and "Alien" are equal without case, yet y comes out ahead of z against the input
        // order, so such a tie is settled by a further comparison.
        QTest::newRow("names compared without case")
            << QList{entry("z", "alien", "L"), entry("y", "Alien", "L"), entry("x", "Beta", "L")}
            << QStringList{u"y@L"_s, u"z@L"_s, u"x@L"_s};
        QTest::newRow("same date, then by name")
            << QList{entry("b", "Zed", "L", u"2020"_s), entry("a", "Abe", "L", u"2020"_s)}
            << QStringList{u"a@L"_s, u"b@L"_s};
        QTest::newRow("same item in two libraries kept twice, in input order")
            << QList{entry("m", "Same", "L2"), entry("m", "Same", "L1")} << QStringList{u"m@L2"_s, u"m@L1"_s};
        // The result looks the same whichever repeat is kept; firstEntryOfAPairWins checks that it
        // is the first.
        QTest::newRow("repeat in one library keeps the first")
            << QList{entry("m", "Same", "L", u"2020"_s), entry("m", "Same", "L")} << QStringList{u"m@L"_s};
    }

    void entryOrder()
    {
        QFETCH(QList<PersonTitles::Entry>, entries);
        QFETCH(QStringList, order);
        QCOMPARE(itemIDs(PersonTitles(entries, {}, false).entries()), order);
    }

    // Compares full entries, because only the date tells the two repeats apart. The answered
    // libraries and the incomplete flag must come back as passed in.
    void firstEntryOfAPairWins()
    {
        const auto dated = entry("m", "Same", "L", u"2020"_s);
        const PersonTitles titles({dated, entry("m", "Same", "L")}, {u"L"_s}, true);
        QCOMPARE(titles.entries(), QList{dated});
        QCOMPARE(titles.answered(), QSet<QString>{u"L"_s});
        QVERIFY(titles.incomplete());
    }

    // distinctTitles keeps the first entry of each item in sorted order. The two m entries tie on
    // date and name and keep their input order, so L2 stays and L1 is dropped; o from 2001
    // follows, and the undated n is last.
    void distinctTitlesKeepOnePerItem()
    {
        const PersonTitles titles({entry("m", "Movie", "L2", u"2020"_s),
                                   entry("n", "Other", "L1"),
                                   entry("m", "Movie", "L1", u"2020"_s),
                                   entry("o", "Old", "L1", u"2001"_s)},
                                  {},
                                  false);
        QCOMPARE(itemIDs(titles.entries()), (QStringList{u"m@L2"_s, u"m@L1"_s, u"o@L1"_s, u"n@L1"_s}));
        QCOMPARE(itemIDs(titles.distinctTitles()), (QStringList{u"m@L2"_s, u"o@L1"_s, u"n@L1"_s}));
    }

    // The order in which libraries answered has no influence on equality, but the incomplete flag
    // does.
    void titlesEqualityTreatsAnsweredAsASet()
    {
        const QList entries{entry("m", "Movie", "L")};
        QVERIFY(PersonTitles(entries, {u"a"_s, u"b"_s}, false) == PersonTitles(entries, {u"b"_s, u"a"_s}, false));
        QVERIFY(PersonTitles(entries, {u"a"_s}, false) != PersonTitles(entries, {u"a"_s}, true));
    }
};

ZAVELO_TEST_GUILESS_MAIN(PersonTest)

} // namespace tst_person

#include "tst_person.moc"
