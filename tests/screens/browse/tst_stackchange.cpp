// How a page stack follows a new list of pages: the pages both lists start with stay, the rest of the old list
// goes and the rest of the new one is pushed.

#include "screens/browse/StackChange.h"
#include "tests/support/TestMain.h"

#include <QString>
#include <QTest>

namespace tst_stackchange
{

using namespace zavelo;

namespace
{

// A page as the stacks compare them: by its kind and its whole payload.
struct Page {
    QString kind;
    QString id;
    QString library;

    friend bool operator==(const Page &, const Page &) = default;
};

using RouteStack = QList<Page>;

const Page a{QStringLiteral("detail"), QStringLiteral("a"), {}};
const Page b{QStringLiteral("person"), QStringLiteral("b"), {}};
const Page c{QStringLiteral("genre"), QStringLiteral("c"), QStringLiteral("films")};
const Page cElsewhere{QStringLiteral("genre"), QStringLiteral("c"), QStringLiteral("shows")};

} // namespace

class StackChangeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void change_data()
    {
        QTest::addColumn<RouteStack>("shown");
        QTest::addColumn<RouteStack>("wanted");
        QTest::addColumn<qsizetype>("keep");
        QTest::addColumn<RouteStack>("push");

        QTest::newRow("a first page is pushed onto the root")
            << RouteStack{} << RouteStack{a} << qsizetype(0) << RouteStack{a};
        QTest::newRow("pages pushed together arrive in order")
            << RouteStack{a} << RouteStack{a, b, c} << qsizetype(1) << RouteStack{b, c};
        QTest::newRow("one page popped") << RouteStack{a, b} << RouteStack{a} << qsizetype(1) << RouteStack{};
        QTest::newRow("back to the root") << RouteStack{a, b, c} << RouteStack{} << qsizetype(0) << RouteStack{};
        QTest::newRow("the top page replaced") << RouteStack{a, b} << RouteStack{a, c} << qsizetype(1) << RouteStack{c};
        QTest::newRow("a page below replaced takes every page above it")
            << RouteStack{a, b, c} << RouteStack{b, b, c} << qsizetype(0) << RouteStack{b, b, c};
        QTest::newRow("a page differing only in its payload is another page")
            << RouteStack{a, c} << RouteStack{a, cElsewhere} << qsizetype(1) << RouteStack{cElsewhere};
        QTest::newRow("the same pages change nothing")
            << RouteStack{a, b} << RouteStack{a, b} << qsizetype(2) << RouteStack{};
    }
    void change()
    {
        QFETCH(RouteStack, shown);
        QFETCH(RouteStack, wanted);
        QFETCH(qsizetype, keep);
        QFETCH(RouteStack, push);

        const auto change = stackChange(shown, wanted);
        QCOMPARE(change.keep, keep);
        QVERIFY(change.push == push);
    }
};

ZAVELO_TEST_GUILESS_MAIN(StackChangeTest)

} // namespace tst_stackchange

#include "tst_stackchange.moc"
