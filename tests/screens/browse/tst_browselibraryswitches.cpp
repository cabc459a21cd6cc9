/*
 * Checks the two library switches that take a bare identifier instead of a whole library. Each row
 * runs one change on a freshly loaded model, then compares the writes it made and, for films and
 * shows alike, whether the library is still shown and still on Home. An identifier that matches no
 * loaded library must leave all of this as it was.
 */
#include "tests/screens/browse/support/BrowseHarness.h"
#include "tests/support/AwaitTask.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_browselibraryswitches
{

using namespace zavelo;
using namespace zavelo::test;

using Change = std::function<Task<>(BrowseModel &)>;

class BrowseLibrarySwitchesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aSwitchNamesItsLibraryByIdentifier_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<QList<QString>>("shown");
        QTest::addColumn<QList<QString>>("onHome");

        const QList<QString> both{QStringLiteral("films"), QStringLiteral("shows")};
        // Hiding a library from the sidebar takes it off Home as well, yet only the one visibility
        // write is made.
        QTest::newRow("hidden from the sidebar") << Change([](BrowseModel &model) {
            return model.setLibraryShown(false, QStringLiteral("shows"));
        }) << QStringList{QStringLiteral("setVisible shows false")}
                                                 << QList<QString>{QStringLiteral("films")}
                                                 << QList<QString>{QStringLiteral("films")};
        // The reverse does not hold: taken off Home, films stays in the sidebar.
        QTest::newRow("taken off Home") << Change([](BrowseModel &model) {
            return model.setLibraryOnHome(false, QStringLiteral("films"));
        }) << QStringList{QStringLiteral("setOnHome films false")}
                                        << both << QList<QString>{QStringLiteral("shows")};
        QTest::newRow("an identifier no library has") << Change([](BrowseModel &model) -> Task<> {
            co_await model.setLibraryShown(false, QStringLiteral("gone"));
            co_await model.setLibraryOnHome(false, QStringLiteral("gone"));
        }) << QStringList() << both << both;
        // "Films" differs from "films" by case alone, so it counts as unknown and nothing is
        // written.
        QTest::newRow("identifiers are compared exactly") << Change([](BrowseModel &model) {
            return model.setLibraryShown(false, QStringLiteral("Films"));
        }) << QStringList() << both << both;
    }

    void aSwitchNamesItsLibraryByIdentifier()
    {
        QFETCH(Change, change);
        QFETCH(QStringList, written);
        QFETCH(QList<QString>, shown);
        QFETCH(QList<QString>, onHome);
        BrowseHarness harness;
        auto &model = harness.browse();
        // The libraries must be loaded first, because the switches look the identifier up among
        // them.
        QVERIFY(finishes(model.refresh(false, false)));

        QVERIFY(finishes(change(model)));
        QCOMPARE(harness.choices->written.filter(QStringLiteral("set")), written);
        for (const auto &id : {QStringLiteral("films"), QStringLiteral("shows")}) {
            // Movies is passed as the kind for both identifiers, so the expected answers differ by
            // identifier alone.
            QCOMPARE(model.isLibraryShown(id, LibraryKind::movies()), shown.contains(id));
            QCOMPARE(model.isLibraryOnHome(id, LibraryKind::movies()), onHome.contains(id));
        }
    }
};

ZAVELO_TEST_GUILESS_MAIN(BrowseLibrarySwitchesTest)

} // namespace tst_browselibraryswitches

#include "tst_browselibraryswitches.moc"
