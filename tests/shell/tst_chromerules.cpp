// The small rules the window chrome shares with the screens: how a reporting sidebar is adopted, the route depths
// after Back, and the account sheet's path when a page is asked for.

#include "screens/browse/AccountPathOpening.h"
#include "shell/RouteDepths.h"
#include "shell/SidebarVisibilityRules.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_chromerules
{

using namespace zavelo;
using SidebarVisibilityRules::Adopt;

using Depths = QHash<Destination, qint64>;

// Each rule is a plain function of its arguments, so the tests need no window or sidebar. A _data
// slot lists the inputs with the expected answer, and the slot of the same name without the suffix
// runs once for each row.
class ChromeRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aReportingSidebarIsAdopted_data()
    {
        QTest::addColumn<bool>("fresh");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<bool>("known");
        QTest::addColumn<Adopt>("answer");
        // A default Adopt means that there is nothing to do, as the sidebar and the known state
        // agree.
        QTest::newRow("fresh sidebar already matching") << true << true << true << Adopt{};
        // A fresh sidebar has no say yet: it shows itself visible, but the remembered state is
        // hidden, so the answer is to apply true to it.
        QTest::newRow("fresh sidebar takes the remembered state")
            << true << false << true << Adopt{Adopt::Kind::apply, true};
        // For a sidebar seen before, the direction turns round: its own state wins, and the answer
        // is to report true as the user's change.
        QTest::newRow("same sidebar changed by the user") << false << true << false << Adopt{Adopt::Kind::report, true};
        QTest::newRow("same sidebar unchanged") << false << false << false << Adopt{};
    }
    void aReportingSidebarIsAdopted()
    {
        QFETCH(bool, fresh);
        QFETCH(bool, hidden);
        QFETCH(bool, known);
        QFETCH(Adopt, answer);
        QCOMPARE(SidebarVisibilityRules::adopt(fresh, hidden, known), answer);
    }

    void onlyTheUsersChangesAreReported_data()
    {
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<bool>("known");
        QTest::addColumn<bool>("programmatic");
        QTest::addColumn<std::optional<bool>>("reported");
        QTest::newRow("user hides the sidebar") << true << false << false << std::optional(true);
        // The hidden and known values are those of the row above; only the programmatic mark
        // differs, and it alone silences the report.
        QTest::newRow("the controller's own change echoes") << true << false << true << std::optional<bool>();
        QTest::newRow("no change") << false << false << false << std::optional<bool>();
    }
    void onlyTheUsersChangesAreReported()
    {
        QFETCH(bool, hidden);
        QFETCH(bool, known);
        QFETCH(bool, programmatic);
        QFETCH(std::optional<bool>, reported);
        QCOMPARE(SidebarVisibilityRules::report(hidden, known, programmatic), reported);
    }

    void routeDepthsAfterBack_data()
    {
        QTest::addColumn<Depths>("depths");
        QTest::addColumn<std::optional<Depths>>("after");
        const auto films = Destination::libraryWith(QStringLiteral("films"));
        QTest::newRow("empty table") << Depths{} << std::optional<Depths>();
        // The selection is home in each row, so depth 2 under films does not count. An empty
        // optional means that the table needs no change.
        QTest::newRow("no entry for the selection") << Depths{{films, 2}} << std::optional<Depths>();
        QTest::newRow("at its root") << Depths{{Destination::home(), 0}} << std::optional<Depths>();
        // Home goes from 1 to 0 and keeps its entry, and the depth of films is left alone.
        QTest::newRow("one route: the entry stays at 0") << Depths{{Destination::home(), 1}, {films, 3}}
                                                         << std::optional(Depths{{Destination::home(), 0}, {films, 3}});
    }
    void routeDepthsAfterBack()
    {
        QFETCH(Depths, depths);
        QFETCH(std::optional<Depths>, after);
        // The namespace has to be spelled out: inside the class, the slot of the same name hides
        // the free function.
        QCOMPARE(zavelo::routeDepthsAfterBack(depths, Destination::home()), after);
    }

    void accountPathOpening_data()
    {
        QTest::addColumn<QList<int>>("path");
        QTest::addColumn<std::optional<int>>("requested");
        QTest::addColumn<QList<int>>("opened");
        QTest::newRow("no request") << QList<int>{1, 2} << std::optional<int>() << QList<int>{1, 2};
        // Page 1 is asked for and already lies on the path, so the path is returned as it is, not
        // cut back to {1}.
        QTest::newRow("already on the path keeps the deeper pages")
            << QList<int>{1, 2, 3} << std::optional(1) << QList<int>{1, 2, 3};
        // Page 4 is not on the path, so it replaces the path and is not appended as {1, 2, 4}.
        QTest::newRow("another page starts a new path") << QList<int>{1, 2} << std::optional(4) << QList<int>{4};
    }
    void accountPathOpening()
    {
        QFETCH(QList<int>, path);
        QFETCH(std::optional<int>, requested);
        QFETCH(QList<int>, opened);
        // Qualified for the same reason as above, since the slot's name hides the function.
        QCOMPARE(zavelo::accountPathOpening(path, requested), opened);
    }
};

ZAVELO_TEST_GUILESS_MAIN(ChromeRulesTest)

} // namespace tst_chromerules

#include "tst_chromerules.moc"
