#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/environment/Motion.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QTest>

namespace tst_splash
{

using namespace zavelo::ui;

namespace
{

// A splash that counts its finish reports.
const QByteArray splashQml = R"(
import QtQuick
import Zavelo.Ui

Splash {
    id: root
    property int finishedCount: 0
    property real finishedAfter: -1
    onFinished: {
        root.finishedCount++
        root.finishedAfter = Date.now()
    }
}
)";

class ReducedMotion
{
public:
    explicit ReducedMotion(bool reduce)
    {
        Motion::instance()->setReduceMotion(reduce);
    }
    ~ReducedMotion()
    {
        Motion::instance()->setReduceMotion(false);
    }
};

QPointF centreInWindow(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

} // namespace

class SplashViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void entrance_data()
    {
        QTest::addColumn<bool>("reduceMotion");
        QTest::addColumn<double>("initialAppearance");
        QTest::addColumn<bool>("finishesAtOnce");
        QTest::addColumn<bool>("fades");
        QTest::newRow("launch splash draws in, then finishes") << false << 0.0 << false << false;
        QTest::newRow("greeting overlay finishes at once") << false << 1.0 << true << false;
        QTest::newRow("reduce motion fades in and finishes at once") << true << 0.0 << true << true;
        QTest::newRow("reduce motion fades the overlay in") << true << 1.0 << true << true;
    }

    void entrance()
    {
        QFETCH(bool, reduceMotion);
        QFETCH(double, initialAppearance);
        QFETCH(bool, finishesAtOnce);
        QFETCH(bool, fades);
        ReducedMotion motion(reduceMotion);
        ViewHarness view(QSize(480, 480));
        QElapsedTimer clock;
        clock.start();
        QQuickItem *splash = view.load(splashQml, {{QStringLiteral("initialAppearance"), initialAppearance}});
        QVERIFY(splash);
        QQuickItem *mark = view.find(QStringLiteral("splashMark"));
        QQuickItem *frame = view.find(QStringLiteral("splashFrame"));

        QCOMPARE(splash->property("finishedCount").toInt(), finishesAtOnce ? 1 : 0);
        if (fades) {
            // Under Reduce Motion the mark never moves: it is drawn from the start while the splash fades in.
            QCOMPARE(mark->property("appearance").toDouble(), 1.0);
            QVERIFY(frame->opacity() < 1);
            QTRY_COMPARE_WITH_TIMEOUT(frame->opacity(), 1.0, 1000);
            QVERIFY(clock.elapsed() >= 150);
        } else if (!finishesAtOnce) {
            // The draw-in starts with the window's first frame, which a loaded machine can show a little late.
            QVERIFY(mark->property("appearance").toDouble() < 0.5);
            QCOMPARE(frame->opacity(), 1.0);
            QTRY_COMPARE_WITH_TIMEOUT(splash->property("finishedCount").toInt(), 1, 3000);
            // The report comes once the 0.8 s draw-in has ended, with the mark drawn.
            QVERIFY2(clock.elapsed() >= 750, qPrintable(QString::number(clock.elapsed())));
            QCOMPARE(mark->property("appearance").toDouble(), 1.0);
        }
        QCOMPARE(frame->opacity(), 1.0);
        QTest::qWait(300);
        QCOMPARE(splash->property("finishedCount").toInt(), 1);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void comingBackOnScreen()
    {
        ViewHarness view(QSize(480, 480));
        QQuickItem *splash = view.load(splashQml);
        QVERIFY(splash);
        QQuickItem *mark = view.find(QStringLiteral("splashMark"));

        // Hidden halfway through its entrance, it stops and does not report.
        QTest::qWait(200);
        splash->setVisible(false);
        const double stoppedAt = mark->property("appearance").toDouble();
        QVERIFY(stoppedAt > 0 && stoppedAt < 1);
        QTest::qWait(900);
        QCOMPARE(splash->property("finishedCount").toInt(), 0);
        QCOMPARE(mark->property("appearance").toDouble(), stoppedAt);

        // Back on screen it draws the rest in and reports once; shown again drawn, it reports at once.
        splash->setVisible(true);
        QTRY_COMPARE_WITH_TIMEOUT(splash->property("finishedCount").toInt(), 1, 3000);
        QCOMPARE(mark->property("appearance").toDouble(), 1.0);
        splash->setVisible(false);
        splash->setVisible(true);
        QCOMPARE(splash->property("finishedCount").toInt(), 2);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void drawsInLinearly()
    {
        ViewHarness view(QSize(480, 480));
        QVERIFY(view.load(splashQml));
        QQuickItem *mark = view.find(QStringLiteral("splashMark"));
        view.screenshot(QStringLiteral("splash"), QStringLiteral("at-0"));

        // Linear: from one point of the entrance to a later one the appearance grows by the share of the time
        // gone, however late the entrance began on a busy machine; an eased one grows twice as fast early on.
        QElapsedTimer clock;
        clock.start();
        const auto reach = [&](double least) {
            return QTest::qWaitFor([&] { return mark->property("appearance").toDouble() >= least; }, 5000)
                       ? std::pair(mark->property("appearance").toDouble(), clock.elapsed() / 800.0)
                       : std::pair(-1.0, 0.0);
        };
        const auto [early, earlyShare] = reach(0.2);
        QVERIFY2(early > 0 && early < 0.55, qPrintable(QString::number(early)));
        const auto [later, laterShare] = reach(early + 0.35);
        QVERIFY2(later > 0 && later < 0.95, qPrintable(QString::number(later)));
        const double pace = (later - early) / (laterShare - earlyShare);
        QVERIFY2(pace > 0.6 && pace < 1.6,
                 qPrintable(QStringLiteral("%1 to %2 over %3 of the time").arg(early).arg(later).arg(
                     laterShare - earlyShare)));
        view.screenshot(QStringLiteral("splash"), QStringLiteral("mid-entrance"));

        QTRY_COMPARE_WITH_TIMEOUT(mark->property("appearance").toDouble(), 1.0, 3000);
        view.screenshot(QStringLiteral("splash"), QStringLiteral("settled"));
        // Without texts the mark sits exactly in the middle of the window.
        QCOMPARE(centreInWindow(mark), QPointF(240, 240));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void linesKeepTheirPlace()
    {
        ViewHarness view(QSize(480, 560));
        QQuickItem *splash = view.load(splashQml, {{QStringLiteral("initialAppearance"), 1.0}});
        QVERIFY(splash);
        QQuickItem *mark = view.find(QStringLiteral("splashMark"));
        QQuickItem *frame = view.find(QStringLiteral("splashFrame"));
        QCOMPARE(frame->property("Accessible.name"), QVariant());

        splash->setProperty("greeting", QStringLiteral("Good evening, Ada"));
        splash->setProperty("caption", QStringLiteral("Getting your library ready"));
        QVERIFY(view.waitForFrame());
        // The lines under the mark are mirrored by an invisible copy above it, so the mark stays in the middle.
        QCOMPARE(centreInWindow(mark), QPointF(240, 280));
        QQuickItem *greeting =
            view.find(QStringLiteral("splashLines"))->findChild<QQuickItem *>(QStringLiteral("splashGreeting"));
        const QPointF greetingAt = greeting->mapToScene(QPointF());
        QVERIFY(greetingAt.y() > mark->mapToScene(QPointF(0, mark->height())).y());
        view.screenshot(QStringLiteral("splash"), QStringLiteral("greeting-and-caption"));

        // Switching the indicator on shows it in the place kept for it: nothing moves.
        QQuickItem *activity =
            view.find(QStringLiteral("splashLines"))->findChild<QQuickItem *>(QStringLiteral("splashActivity"));
        QCOMPARE(activity->opacity(), 0.0);
        const QPointF activityAt = activity->mapToScene(QPointF());
        splash->setProperty("showsActivity", true);
        QVERIFY(view.waitForFrame());
        QTest::qWait(300);
        QCOMPARE(activity->opacity(), 1.0);
        QCOMPARE(activity->mapToScene(QPointF()), activityAt);
        QCOMPARE(greeting->mapToScene(QPointF()), greetingAt);
        QCOMPARE(centreInWindow(mark), QPointF(240, 280));
        view.screenshot(QStringLiteral("splash"), QStringLiteral("greeting-caption-activity"));

        // A screen reader hears the whole splash as one element, the invisible copy not at all.
        QAccessibleInterface *element = QAccessible::queryAccessibleInterface(frame);
        QVERIFY(element);
        QCOMPARE(element->text(QAccessible::Name),
                 QStringLiteral("Good evening, Ada, Getting your library ready, Loading"));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(SplashViewTest)

} // namespace tst_splash

#include "tst_splash.moc"
