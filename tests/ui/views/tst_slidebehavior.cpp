/*
 * Checks when a change of x slides and when it lands at once, depending on the theme and on
 * reduced motion. Each data row loads a fresh panel, applies both settings, writes x once and
 * looks at the value right away.
 */
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/environment/Motion.h"
#include "ui/environment/ZaveloEnvironment.h"

#include <QTest>

namespace tst_slidebehavior
{

using namespace zavelo::ui;

namespace
{

// The behavior takes its theme from the panel's environment, so a theme set on the root after
// loading still reaches it.
const QByteArray panelQml = R"(
import QtQuick
import Zavelo.Ui

Item {
    Rectangle {
        id: panel
        objectName: "panel"
        width: 100; height: 100
        color: panel.ZaveloEnvironment.theme.surface
        SlideBehavior on x { theme: panel.ZaveloEnvironment.theme }
    }
}
)";

} // namespace

class SlideBehaviorViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        // The setting lives in a shared instance and would otherwise outlast the row that turned
        // it on.
        Motion::instance()->setReduceMotion(false);
    }

    void slides_data()
    {
        QTest::addColumn<bool>("tv");
        QTest::addColumn<bool>("reduceMotion");
        QTest::addColumn<bool>("animates");
        QTest::newRow("desktop moves at once") << false << false << false;
        QTest::newRow("tv slides") << true << false << true;
        QTest::newRow("tv under reduce motion moves at once") << true << true << false;
    }

    void slides()
    {
        QFETCH(bool, tv);
        QFETCH(bool, reduceMotion);
        QFETCH(bool, animates);
        ViewHarness view(QSize(400, 120));
        QQuickItem *root = view.load(panelQml);
        QVERIFY(root);
        if (tv)
            ZaveloEnvironment::of(root)->setTheme(ZaveloTheme::television());
        // Both settings must be in place before x is written, since the write is what starts a
        // slide.
        Motion::instance()->setReduceMotion(reduceMotion);
        QQuickItem *panel = view.find(QStringLiteral("panel"));
        // Through the property system, as a binding or QML would: Behaviors intercept only that path.
        panel->setProperty("x", 240);
        if (animates) {
            // A value still short of 240 right after the write proves the slide; a jump would fail
            // here, though it would pass the polling check below.
            QVERIFY(panel->x() < 240);
            QTRY_COMPARE(panel->x(), 240.0);
        } else {
            QCOMPARE(panel->x(), 240.0);
        }
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(SlideBehaviorViewTest)

} // namespace tst_slidebehavior

#include "tst_slidebehavior.moc"
