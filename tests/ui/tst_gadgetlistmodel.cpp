// A gadget list taking whole new lists: what it tells the views, row by row, and what it holds afterwards.

#include "tests/support/TestMain.h"
#include "ui/containers/GadgetListModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace tst_gadgetlistmodel
{

using namespace zavelo::ui;
using namespace Qt::StringLiterals;

namespace
{

// The row type of these tests. Its first property is called cardId while the member behind it is
// id, so the tests can tell that role names come from the properties and not from the members.
struct Card {
    Q_GADGET
    Q_PROPERTY(QString cardId MEMBER id)
    Q_PROPERTY(QString title MEMBER title)

public:
    QString id;
    QString title;

    // Cards with one id but different titles are unequal, which separates a row told as changed
    // from one that is told as nothing.
    friend bool operator==(const Card &, const Card &) = default;
};

/// "a b' c": one card per word, its id the word without marks, its title the word, so that "b'" is "b" changed.
QList<Card> cards(const QString &words)
{
    QList<Card> list;
    // SkipEmptyParts turns an empty string into an empty list instead of a list with one blank
    // card.
    for (const QString &word : words.split(u' ', Qt::SkipEmptyParts))
        list.append({QString(word).remove(u'\''), word});
    return list;
}

/// What the views were told, one entry a signal: "insert 1-2", "remove 0-0", "change 3-3", "reset".
struct Told {
    QStringList entries;

    // Hears the model from here on, so it has to be built after the first setRows for that list to
    // stay out of the entries. The lambdas hold this object's address and have no context object:
    // it must stay where it was built, and the model must not signal once it is gone.
    explicit Told(QAbstractItemModel &model)
    {
        // Makes the slot for one kind of signal: the outer lambda takes the word, the inner one
        // the rows, so insert and remove share a format. The parent index is ignored because the
        // list is flat.
        const auto range = [this](const QString &what) {
            return [this, what](const QModelIndex &, int first, int last) {
                entries.append(u"%1 %2-%3"_s.arg(what).arg(first).arg(last));
            };
        };
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, range(u"insert"_s));
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, range(u"remove"_s));
        // Needs no rows, since no expected list holds a move: a moved row has to arrive as a
        // remove and an insert, and this entry fails the test otherwise.
        QObject::connect(&model, &QAbstractItemModel::rowsMoved, [this] {
            entries.append(u"move"_s);
        });
        QObject::connect(&model, &QAbstractItemModel::modelReset, [this] {
            entries.append(u"reset"_s);
        });
        QObject::connect(&model,
                         &QAbstractItemModel::dataChanged,
                         [this](const QModelIndex &from, const QModelIndex &to) {
                             entries.append(u"change %1-%2"_s.arg(from.row()).arg(to.row()));
                         });
    }
};

QString shown(const QAbstractItemModel &model)
{
    // Looks the role up by its name, as a view would. If no role had that name, key() would return
    // 0, the display role, and the words would come out empty.
    const int title = model.roleNames().key("title");
    QStringList words;
    for (int row = 0; row < model.rowCount(); ++row)
        words.append(model.data(model.index(row, 0), title).toString());
    return words.join(u' ');
}

} // namespace

class GadgetListModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Row numbers refer to the list as it stands when the signal arrives, and removals come first.
    // From "a b c d" to "a c' e d", removing row 1 leaves "a c d", changing row 1 gives "a c' d"
    // and inserting at row 2 completes the new list.
    void aNewListIsToldRowByRow_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("told");

        QTest::newRow("an equal list tells nothing") << u"a b c"_s << u"a b c"_s << QStringList();
        QTest::newRow("a row that comes is inserted") << u"a c"_s << u"a b c"_s << QStringList{u"insert 1-1"_s};
        QTest::newRow("rows that come together arrive as one run")
            << u"a d"_s << u"a b c d"_s << QStringList{u"insert 1-2"_s};
        // An empty list shares no row with the new one either, yet this counts as an insertion and
        // not as a reset.
        QTest::newRow("the first rows arrive at once") << QString() << u"a b c"_s << QStringList{u"insert 0-2"_s};
        QTest::newRow("a row that goes is removed") << u"a b c"_s << u"a c"_s << QStringList{u"remove 1-1"_s};
        QTest::newRow("the last rows go at once") << u"a b"_s << QString() << QStringList{u"remove 0-1"_s};
        QTest::newRow("a row changed in place is changed alone")
            << u"a b c"_s << u"a b' c"_s << QStringList{u"change 1-1"_s};
        QTest::newRow("neighbours changed in place are one change")
            << u"a b c d"_s << u"a b' c' d"_s << QStringList{u"change 1-2"_s};
        QTest::newRow("a moved row leaves and comes back at its place")
            << u"a b c d"_s << u"b c d a"_s << QStringList{u"remove 0-0"_s, u"insert 3-3"_s};
        // The insertion already carries c', so no separate change is told for it.
        QTest::newRow("a moved row brings its new value")
            << u"a b c"_s << u"c' a b"_s << QStringList{u"remove 2-2"_s, u"insert 0-0"_s};
        QTest::newRow("rows that go, change and come at once")
            << u"a b c d"_s << u"a c' e d"_s << QStringList{u"remove 1-1"_s, u"change 1-1"_s, u"insert 2-2"_s};
        QTest::newRow("a list sharing no row is a reset") << u"a b"_s << u"c d"_s << QStringList{u"reset"_s};
        // The first a is paired with the new a and keeps its row; the second finds no partner and
        // goes.
        QTest::newRow("of two rows with one id the second goes")
            << u"a a b"_s << u"a b"_s << QStringList{u"remove 1-1"_s};
        // The shown b stays untouched at row 1: b' arrives as a row of its own and not as a change
        // of b.
        QTest::newRow("a second row with a shown id comes") << u"a b"_s << u"a b b'"_s << QStringList{u"insert 2-2"_s};
    }

    void aNewListIsToldRowByRow()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QStringList, told);
        GadgetListModel<Card> model;
        // Checks the model's signals and structure from the first setRows on and turns a breach of
        // the item model rules into a test failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setRows(cards(before));
        Told heard(model);

        model.setRows(cards(after));

        QCOMPARE(heard.entries, told);
        QCOMPARE(shown(model), after);
    }

    void eachPropertyIsARole()
    {
        GadgetListModel<Card> model;
        model.setRows({{u"s1"_s, u"Season 1"_s}});
        const QHash<int, QByteArray> roles = model.roleNames();
        // Exactly two roles, so Qt's standard ones are not among them; this is why the display
        // role yields an invalid value below.
        QCOMPARE(roles.size(), 2);
        QCOMPARE(model.data(model.index(0), roles.key("cardId")), QVariant(u"s1"_s));
        QCOMPARE(model.data(model.index(0), roles.key("title")), QVariant(u"Season 1"_s));
        QCOMPARE(model.data(model.index(0), Qt::DisplayRole), QVariant());
    }

    void theCountFollowsTheRows()
    {
        GadgetListModel<Card> model;
        QSignalSpy counts(&model, &CountedListModel::countChanged);
        model.setRows(cards(u"a b"_s));
        QCOMPARE(model.count(), 2);
        QCOMPARE(counts.size(), 1);
        model.setRows(cards(u"a' b"_s));
        // The change in place leaves two rows, so the number of signals stays at 1.
        QCOMPARE(counts.size(), 1);
        model.setRows(cards(u"c"_s));
        QCOMPARE(model.count(), 1);
        QCOMPARE(counts.size(), 2);
    }
};

ZAVELO_TEST_GUILESS_MAIN(GadgetListModelTest)

} // namespace tst_gadgetlistmodel

#include "tst_gadgetlistmodel.moc"
