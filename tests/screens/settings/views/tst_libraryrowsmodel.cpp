/*
 * Feeds a list model one set of libraries and then another, and checks which signals the second
 * set causes and what the rows answer afterwards. A data table pairs the two lists with the
 * expected numbers of resets, row moves and data changes, so the rule under test is that the same
 * libraries keep their rows while a different set starts again. The spies are attached after the
 * first `setRows`, which keeps that call's signals out of the counts. A separate test reads the
 * move actions that a row offers by its position.
 */
#include "screens/settings/views/LibraryRowsModel.h"
#include "tests/support/TestMain.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace tst_libraryrowsmodel
{

using namespace zavelo;
using namespace Qt::StringLiterals;

using Rows = QList<SettingsLibraryRow>;

namespace
{

const SettingsLibraryRow films{u"films"_s, u"Films"_s, true, false};
const SettingsLibraryRow shows{u"shows"_s, u"Shows"_s, false, true};
const SettingsLibraryRow live{u"live"_s, u"Live TV"_s, true, true};

} // namespace

class LibraryRowsModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theSameLibrariesChangeInPlaceAndOthersStartAgain_data()
    {
        QTest::addColumn<Rows>("before");
        QTest::addColumn<Rows>("after");
        QTest::addColumn<int>("resets");
        QTest::addColumn<int>("moves");
        QTest::addColumn<int>("changes");

        QTest::newRow("a switch flips") << Rows{films, shows} << Rows{films, {u"shows"_s, u"Shows"_s, true, true}} << 0
                                        << 0 << 1;
        QTest::newRow("nothing changes") << Rows{films, shows} << Rows{films, shows} << 0 << 0 << 0;
        // The rows hold the same values as before, yet one `dataChanged` is expected: what a row
        // answers for `movesRole` depends on its position.
        QTest::newRow("two swap") << Rows{films, shows} << Rows{shows, films} << 0 << 1 << 1;
        // Two moves are enough for three rows: live to the front gives live, films, shows, then
        // shows before films gives live, shows, films.
        QTest::newRow("three reversed") << Rows{films, shows, live} << Rows{live, shows, films} << 0 << 2 << 1;
        QTest::newRow("a library comes") << Rows{films, shows} << Rows{films, shows, live} << 1 << 0 << 0;
        // Both lists have two rows, so an equal count is not enough to keep them: the ids must
        // match as well.
        QTest::newRow("one library for another") << Rows{films, shows} << Rows{films, live} << 1 << 0 << 0;
        QTest::newRow("the last library goes") << Rows{films} << Rows{} << 1 << 0 << 0;
    }

    void theSameLibrariesChangeInPlaceAndOthersStartAgain()
    {
        QFETCH(Rows, before);
        QFETCH(Rows, after);
        QFETCH(int, resets);
        QFETCH(int, moves);
        QFETCH(int, changes);
        LibraryRowsModel model;
        // Attached before the first `setRows`, so the tester checks the model's signals and
        // indexes from the start and reports a breach as a test failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setRows(before);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);

        model.setRows(after);
        QCOMPARE(reset.size(), resets);
        QCOMPARE(moved.size(), moves);
        QCOMPARE(changed.size(), changes);
        QCOMPARE(model.rows(), after);
        for (int row = 0; row < after.size(); ++row) {
            const QModelIndex index = model.index(row);
            QCOMPARE(index.data(LibraryRowsModel::libraryIDRole).toString(), after.at(row).id);
            QCOMPARE(index.data(LibraryRowsModel::isOnRole).toBool(), after.at(row).isOn);
            QCOMPARE(index.data(LibraryRowsModel::canToggleRole).toBool(), after.at(row).canToggle);
        }
    }

    void eachRowOffersTheMovesItHasRoomFor()
    {
        LibraryRowsModel model;
        model.setRows({films, shows, live});
        const auto moves = [&model](int row) {
            return model.index(row).data(LibraryRowsModel::movesRole).toStringList();
        };
        QCOMPARE(moves(0), QStringList{u"Move Down"_s});
        QCOMPARE(moves(1), (QStringList{u"Move Up"_s, u"Move Down"_s}));
        QCOMPARE(moves(2), QStringList{u"Move Up"_s});
        model.setRows({films});
        // A row that is both first and last has nowhere to go, so the list is empty.
        QCOMPARE(moves(0), QStringList{});
    }
};

ZAVELO_TEST_GUILESS_MAIN(LibraryRowsModelTest)

} // namespace tst_libraryrowsmodel

#include "tst_libraryrowsmodel.moc"
