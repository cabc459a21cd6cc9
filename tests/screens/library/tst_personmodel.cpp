#include "screens/library/PersonModel.h"
#include "tests/screens/library/support/GridLibrary.h"
#include "tests/support/TestMain.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace tst_personmodel
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

using State = PersonModel::State;

/// One load: the libraries searched, and the answer (none: the read fails).
struct Load {
    QList<QString> libraries;
    std::optional<PersonTitles> answer;
};

PersonTitles::Entry entry(const QString &itemID, const QString &libraryID, const std::optional<QString> &date = {})
{
    return {item(itemID), libraryID, date};
}

// `answered` names the libraries that replied, separately from the entries, so a row can carry
// entries of a library that is missing from it.
PersonTitles titles(const QList<PersonTitles::Entry> &entries, const QList<QString> &answered, bool incomplete = false)
{
    return PersonTitles(entries, QSet<QString>(answered.begin(), answered.end()), incomplete);
}

// Uses the id as the name too, so a list built here again from the same ids compares equal to the
// one the model was given.
QList<Library> librariesNamed(const QList<QString> &ids)
{
    QList<Library> libraries;
    for (const auto &id : ids)
        libraries.append(Library{id, id, LibraryKind::movies()});
    return libraries;
}

// Keeps the order of the items, so comparing the result checks sorting as well as content.
QStringList idsOf(const QList<Item> &items)
{
    QStringList ids;
    for (const auto &item : items)
        ids.append(item.id);
    return ids;
}

const QString a = QStringLiteral("A");
const QString b = QStringLiteral("B");

// Member order matters: the library, the searched ids and the counters are declared before the
// model, whose callbacks use them, so they are built first and destroyed last. The tester comes
// after the model because it watches the model's item list.
struct PersonFixture {
    PersonFixture()
        : model(Person{QStringLiteral("P"), QStringLiteral("Ann"), {}, std::nullopt, std::nullopt},
                library,
                [this] {
                    ++librariesAsked;
                    return librariesNamed(searched);
                })
        , tester(model.itemList(), QAbstractItemModelTester::FailureReportingMode::QtTest)
    {
        QObject::connect(&model, &PersonModel::unauthorized, [this] {
            ++unauthorized;
        });
    }
    // Some tests end with a read still open. The destructor body runs before any member is
    // destroyed, so those reads are answered while the model still exists.
    ~PersonFixture()
    {
        library->answerRemaining();
    }

    void run(const Load &load)
    {
        // Set before load(), so that the callback returns this load's libraries.
        searched = load.libraries;
        const auto running = model.load();
        if (load.answer)
            library->titles(QStringLiteral("P")).give(*load.answer);
        else
            library->titles(QStringLiteral("P")).give(ZaveloError::unreachable());
        // The load must be finished as soon as the answer is given, with no event loop run
        // between. A failure here returns from run() only; the calling test carries on with its
        // next line.
        QVERIFY(running.isFinished());
    }

    std::shared_ptr<GridLibrary> library = std::make_shared<GridLibrary>();
    QList<QString> searched{a, b};
    int librariesAsked = 0;
    int unauthorized = 0;
    PersonModel model;
    QAbstractItemModelTester tester;
};

} // namespace

class PersonModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loads_data()
    {
        QTest::addColumn<QList<Load>>("loads");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<State>("state");
        QTest::addColumn<bool>("incomplete");

        const QString y2018 = QStringLiteral("2018-01-01");
        const QString y2019 = QStringLiteral("2019-01-01");
        const QString y2020 = QStringLiteral("2020-01-01");
        const QString y2021 = QStringLiteral("2021-01-01");
        const QString y2022 = QStringLiteral("2022-01-01");
        // The usual first load: both libraries answer, giving a1 (2020), b1 (2019), b2 (2018),
        // newest first.
        const Load both{{a, b},
                        titles({entry(QStringLiteral("a1"), a, y2020),
                                entry(QStringLiteral("b1"), b, y2019),
                                entry(QStringLiteral("b2"), b, y2018)},
                               {a, b})};

        // Only A counts as answered, yet b1 is listed, and its 2021 date puts it before a1 from
        // 2020.
        QTest::newRow("a library not answered and never read before gives its fresh titles")
            << QList<Load>{{{a, b},
                            titles({entry(QStringLiteral("a1"), a, y2020), entry(QStringLiteral("b1"), b, y2021)},
                                   {a},
                                   true)}}
            << QStringList{QStringLiteral("b1"), QStringLiteral("a1")} << State::loaded << true;
        // B is missing from the answered ids, so b1 and b2 stay from the first load behind the
        // fresh b3 (2022) and a1 (2020).
        QTest::newRow("a library that fails keeps its earlier titles after its fresh ones")
            << QList<Load>{both,
                           {{a, b},
                            titles({entry(QStringLiteral("a1"), a, y2020), entry(QStringLiteral("b3"), b, y2022)},
                                   {a},
                                   true)}}
            << QStringList{QStringLiteral("b3"), QStringLiteral("a1"), QStringLiteral("b1"), QStringLiteral("b2")}
            << State::loaded << true;
        // The second load searches A alone, so b1 and b2 go, and A's answer is enough for a
        // complete list.
        QTest::newRow("a library no longer searched loses its titles")
            << QList<Load>{both, {{a}, titles({entry(QStringLiteral("a1"), a, y2020)}, {a})}}
            << QStringList{QStringLiteral("a1")} << State::loaded << false;
        QTest::newRow("a title in two libraries is listed once")
            << QList<Load>{{{a, b},
                            titles({entry(QStringLiteral("x"), a, y2020), entry(QStringLiteral("x"), b, y2020)},
                                   {a, b})}}
            << QStringList{QStringLiteral("x")} << State::loaded << false;
        QTest::newRow("entries of libraries not searched are ignored")
            << QList<Load>{{{a},
                            titles({entry(QStringLiteral("a1"), a), entry(QStringLiteral("z1"), QStringLiteral("Z"))},
                                   {a})}}
            << QStringList{QStringLiteral("a1")} << State::loaded << false;
        // The entries arrive as u, m, k. The shared date leaves k and m to the name order, and u,
        // without a date, goes last.
        QTest::newRow("dated first, then by name")
            << QList<Load>{{{a},
                            titles({entry(QStringLiteral("u"), a),
                                    entry(QStringLiteral("m"), a, y2020),
                                    entry(QStringLiteral("k"), a, y2020)},
                                   {a})}}
            << QStringList{QStringLiteral("k"), QStringLiteral("m"), QStringLiteral("u")} << State::loaded << false;
        QTest::newRow("a complete answer without titles is empty")
            << QList<Load>{{{a, b}, titles({}, {a, b})}} << QStringList() << State::empty << false;
        // B did not answer, so an empty list does not prove there are no titles; the state is
        // loaded, not empty.
        QTest::newRow("an incomplete answer without titles is loaded")
            << QList<Load>{{{a, b}, titles({}, {a}, true)}} << QStringList() << State::loaded << true;
        QTest::newRow("a failure with nothing listed")
            << QList<Load>{{{a, b}, std::nullopt}} << QStringList() << State::unreachable << false;
        // Unlike the row above, the failure leaves the state at loaded, and only the incomplete
        // flag tells of it.
        QTest::newRow("a failure with titles listed keeps them")
            << QList<Load>{both, {{a, b}, std::nullopt}}
            << QStringList{QStringLiteral("a1"), QStringLiteral("b1"), QStringLiteral("b2")} << State::loaded << true;
        // The flag goes from false to true to false over the three loads, so a failure does not
        // stick.
        QTest::newRow("the next answer says again whether the list is complete")
            << QList<Load>{both, {{a, b}, std::nullopt}, both}
            << QStringList{QStringLiteral("a1"), QStringLiteral("b1"), QStringLiteral("b2")} << State::loaded << false;
    }
    void loads()
    {
        QFETCH(QList<Load>, loads);
        QFETCH(QStringList, ids);
        QFETCH(State, state);
        QFETCH(bool, incomplete);

        PersonFixture person;
        // One model takes all the loads of a row, so titles kept from an earlier load can show in
        // the result.
        for (const auto &load : loads)
            person.run(load);
        QCOMPARE(idsOf(person.model.items()), ids);
        QCOMPARE(person.model.state(), state);
        QCOMPARE(person.model.incomplete(), incomplete);
        // The libraries are asked for once per load, failed loads included, so a changed selection
        // reaches the next search.
        QCOMPARE(person.librariesAsked, loads.size());
        QCOMPARE(person.library->personSearches().last(), librariesNamed(loads.last().libraries));
        // An unreachable server must not be reported as a refused sign-in.
        QCOMPARE(person.unauthorized, 0);
    }

    void aLoadAfterAFailureShowsLoadingAgain()
    {
        PersonFixture person;
        person.run({{a}, std::nullopt});
        QCOMPARE(person.model.state(), State::unreachable);
        // Attached after the failed load, so it counts just the change from unreachable to
        // loading.
        QSignalSpy states(&person.model, &PersonModel::stateChanged);
        std::ignore = person.model.load();
        QCOMPARE(person.model.state(), State::loading);
        QCOMPARE(states.count(), 1);
    }

    void onlyTheLatestOfTwoLoadsApplies()
    {
        PersonFixture person;
        const auto first = person.model.load();
        const auto second = person.model.load();
        // Index 1 is the second load's read, answered first while the first load's read stays
        // open.
        person.library->titles(QStringLiteral("P"), 1).give(titles({entry(QStringLiteral("new"), a)}, {a, b}));
        QCOMPARE(idsOf(person.model.items()), QStringList{QStringLiteral("new")});
        person.library->titles(QStringLiteral("P")).give(titles({entry(QStringLiteral("old"), a)}, {a, b}));
        // The overtaken load still finishes, although its answer is dropped.
        QVERIFY(first.isFinished() && second.isFinished());
        QCOMPARE(idsOf(person.model.items()), QStringList{QStringLiteral("new")});
        // A's slice holds one entry too: the late answer was not added beside the new one.
        QVERIFY(person.model.slices().value(a).size() == 1);
    }

    void aCancelledLoadChangesNothing()
    {
        PersonFixture person;
        const auto load = person.model.load();
        load.cancel();
        QVERIFY(load.isFinished());
        // Cancelling finishes the load without an answer and does not put the state back.
        QCOMPARE(person.model.state(), State::loading);
        QVERIFY(person.model.items().isEmpty());
    }

    void aRefusedSignInIsReportedOnce()
    {
        PersonFixture person;
        std::ignore = person.model.load();
        person.library->titles(QStringLiteral("P")).give(ZaveloError::unauthorized());
        QCOMPARE(person.unauthorized, 1);
        QCOMPARE(person.model.state(), State::unreachable);
    }

    void userDataReachesListedTitlesOnly()
    {
        PersonFixture person;
        // The same title sits in both libraries: two slices hold it, but the list has one row for
        // it.
        person.run({{a, b}, titles({entry(QStringLiteral("x"), a), entry(QStringLiteral("x"), b)}, {a, b})});
        QSignalSpy items(&person.model, &PersonModel::itemsChanged);
        QSignalSpy rows(person.model.itemList(), &QAbstractItemModel::dataChanged);
        const UserData watched{true, std::nullopt, std::nullopt};

        // An id that is not listed must not emit a change.
        person.model.updateUserData(watched, QStringLiteral("absent"));
        QCOMPARE(items.count(), 0);

        person.model.updateUserData(watched, QStringLiteral("x"));
        QCOMPARE(items.count(), 1);
        // One row changes, while both slices below must carry the new data; otherwise a list
        // rebuilt from them could bring back the old value.
        QCOMPARE(rows.count(), 1);
        QCOMPARE(person.model.items().first().userData, watched);
        QCOMPARE(person.model.slices().value(a).first().item.userData, watched);
        QCOMPARE(person.model.slices().value(b).first().item.userData, watched);
    }
};

ZAVELO_TEST_GUILESS_MAIN(PersonModelTest)

} // namespace tst_personmodel

#include "tst_personmodel.moc"
