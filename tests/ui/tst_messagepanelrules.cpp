/*
 * Checks the choice of the first candidate whose need is no larger than the room, answered as an
 * index into the list of needs.
 */
#include "tests/support/TestMain.h"
#include "ui/components/FirstFit.h"

#include <QTest>

namespace tst_messagepanelrules
{

using namespace zavelo::ui;

class MessagePanelRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstFitting_data()
    {
        QTest::addColumn<QList<double>>("needs");
        QTest::addColumn<double>("available");
        QTest::addColumn<int>("chosen");
        QTest::newRow("side by side fits") << QList<double>{300, 180} << 312.0 << 0;
        QTest::newRow("exactly the room fits") << QList<double>{312, 180} << 312.0 << 0;
        // 312.5 is over 312 by half a point and already fails: there is no tolerance.
        QTest::newRow("too wide falls to stacked") << QList<double>{312.5, 180} << 312.0 << 1;
        QTest::newRow("nothing fits: the last has to do") << QList<double>{500, 400} << 312.0 << 1;
        QTest::newRow("panel taller than the window scrolls") << QList<double>{640, 0} << 480.0 << 1;
        // 200 fails against no room at all, while a need of 0 fits because 0 is not larger than 0.
        QTest::newRow("unsized space: only the fallback fits") << QList<double>{200, 0} << 0.0 << 1;
        QTest::newRow("single candidate") << QList<double>{900} << 10.0 << 0;
        // -1 is no valid index, so a caller has to check for it before using the answer on a list.
        QTest::newRow("no candidates") << QList<double>{} << 10.0 << -1;
    }

    void firstFitting()
    {
        QFETCH(QList<double>, needs);
        QFETCH(double, available);
        QFETCH(int, chosen);
        QCOMPARE(zavelo::ui::FirstFit::index(needs, available), chosen);
    }
};

ZAVELO_TEST_GUILESS_MAIN(MessagePanelRulesTest)

} // namespace tst_messagepanelrules

#include "tst_messagepanelrules.moc"
