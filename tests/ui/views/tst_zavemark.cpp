/*
 * Checks the drawn mark in two ways: by painting it straight into an image and sampling colours,
 * and by loading the QML item in a window. Positions are given in the mark's own 100-unit box and
 * turned into pixels by a scale and an origin, so the same coordinates serve both. The image tests
 * cover the poses, the entrance and the fit into a wide frame; the window tests cover property
 * bindings, reduced motion and accessibility.
 */
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/environment/Motion.h"
#include "ui/mark/ZaveMarkDrawing.h"

#include <QAccessible>
#include <QPainter>
#include <QQmlContext>
#include <QQmlProperty>
#include <QTest>

namespace tst_zavemark
{

using namespace zavelo::ui;

namespace
{

// The four poses side by side, each in a 200-point frame, at one entrance progress.
const QByteArray fourPoses = R"(
import QtQuick
import Zavelo.Ui

Row {
    id: root
    property real appearance: 1
    spacing: 20

    component Mark: ZaveMark {
        width: 200
        height: 200
        appearance: root.appearance
    }

    Mark { objectName: "mark0"; pose: ZavePose.Play; label: "Zavelo" }
    Mark { objectName: "mark1"; pose: ZavePose.Offline }
    Mark { objectName: "mark2"; pose: ZavePose.Sleepy }
    Mark { objectName: "mark3"; pose: ZavePose.CannotPlay }
}
)";

// The default size gives 4 pixels per unit of the 100-unit box, the default scale of holds. The
// final false passed to zaveMarkStages turns reduced motion off, so appearance alone decides what
// shows.
QImage render(ZavePose pose, double appearance, QSize size = QSize(400, 400))
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so it must be cleared before pixels are compared.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const ZaveloTheme theme = ZaveloTheme::desktop();
    drawZaveMark(painter, size, pose, zaveMarkStages(appearance, theme, false), theme);
    return image;
}

// Allows a difference of 3 in each 8-bit channel, for rounding and blending: 120 matches 123 but
// not 124. Alpha counts too, so a transparent pixel does not pass for opaque black.
bool near(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3
        && std::abs(a.blue() - b.blue()) <= 3 && std::abs(a.alpha() - b.alpha()) <= 3;
}

// Whether some pixel inside `units` (a rectangle of the mark's 100-unit box, drawn at `scale` pixels per unit
// from `origin`) has `color`.
bool holds(const QImage &image, QRectF units, const QColor &color, double scale = 4, QPointF origin = {})
{
    // Rounds outwards to whole pixels, so even a tiny rectangle covers at least one. At scale 4, y
    // = 51.6 with a height of 0.25 spans 206.4 to 207.4 and takes in rows 206 and 207.
    const QRect pixels = QRectF(origin + units.topLeft() * scale, units.size() * scale).toAlignedRect();
    // QRect's bottom and right name the last row and column inside it, hence the inclusive bounds.
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            if (near(image.pixelColor(x, y), color))
                return true;
        }
    }
    return false;
}

// A quarter of a unit is exactly one pixel at scale 4: at(20, 60) samples pixel (80, 240).
QRectF at(double x, double y)
{
    return {x, y, 0.25, 0.25};
}

} // namespace

class ZaveMarkViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        // Reduced motion is shared by the whole process, and one test here turns it on.
        Motion::instance()->setReduceMotion(false);
    }

    void settledPoses_data()
    {
        const ZaveloTheme theme = ZaveloTheme::desktop();
        QTest::addColumn<ZavePose>("pose");
        QTest::addColumn<QRectF>("where");
        QTest::addColumn<QColor>("color");

        QTest::newRow("play: the set") << ZavePose::Play << at(20, 60) << theme.markSet;
        QTest::newRow("play: the screen") << ZavePose::Play << at(28, 72) << theme.markScreen;
        QTest::newRow("play: the first dot") << ZavePose::Play << at(35, 17) << theme.markFirstDot;
        QTest::newRow("play: the second dot") << ZavePose::Play << at(66, 19) << theme.markSecondDot;
        QTest::newRow("play: the play symbol") << ZavePose::Play << at(50, 59) << theme.markPlay;
        QTest::newRow("play: a foot") << ZavePose::Play << at(33, 87) << theme.markScreen;
        QTest::newRow("offline: the dots hang low") << ZavePose::Offline << at(14, 46) << theme.markFirstDot;
        QTest::newRow("offline: the second dot") << ZavePose::Offline << at(86, 48) << theme.markSecondDot;
        QTest::newRow("offline: static lines") << ZavePose::Offline << at(40, 51.6) << theme.markQuiet;
        QTest::newRow("offline: no play symbol") << ZavePose::Offline << at(50, 57) << theme.markScreen;
        // The two sleepy rows search a patch and not a point, here 14 units or 56 pixels square;
        // one matching pixel anywhere in it is enough.
        QTest::newRow("sleepy: the big Z") << ZavePose::Sleepy << QRectF(49, 48, 14, 14) << theme.markQuiet;
        QTest::newRow("sleepy: the small z") << ZavePose::Sleepy << QRectF(38, 60, 8, 8) << theme.markQuiet;
        // The cross shares its colour with the first dot, so only the position tells them apart.
        QTest::newRow("cannot play: the cross") << ZavePose::CannotPlay << at(50, 59) << theme.markFirstDot;
    }

    void settledPoses()
    {
        QFETCH(ZavePose, pose);
        QFETCH(QRectF, where);
        QFETCH(QColor, color);
        QVERIFY(holds(render(pose, 1), where, color));
    }

    void appearanceZeroDrawsNothing()
    {
        const QImage image = render(ZavePose::Play, 0);
        // Size and format are taken from the rendered image, because images that differ in either
        // do not compare equal.
        QImage empty(image.size(), image.format());
        empty.fill(Qt::transparent);
        QCOMPARE(image, empty);
    }

    // The painter leaves out its scene-graph node when the mark shows nothing: that must never hide a pixel.
    void showsAnythingMatchesThePicture_data()
    {
        QTest::addColumn<double>("appearance");
        QTest::addColumn<bool>("reduceMotion");
        QTest::newRow("before the entrance") << 0.0 << false;
        // Progress can lie below 0, and the answer must still agree with the picture there.
        QTest::newRow("before the entrance, a progress below it") << -0.5 << false;
        QTest::newRow("early in the entrance") << 0.05 << false;
        QTest::newRow("settled") << 1.0 << false;
        QTest::newRow("reduced motion before the entrance") << 0.0 << true;
    }

    void showsAnythingMatchesThePicture()
    {
        QFETCH(double, appearance);
        QFETCH(bool, reduceMotion);
        const ZaveloTheme theme = ZaveloTheme::desktop();
        const ZaveMarkStages stages = zaveMarkStages(appearance, theme, reduceMotion);
        QImage image(QSize(400, 400), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        drawZaveMark(painter, image.size(), ZavePose::Play, stages, theme);
        // The painter is still in scope, so it is ended by hand to finish the drawing before the
        // pixels are compared.
        painter.end();
        QImage empty(image.size(), image.format());
        empty.fill(Qt::transparent);
        // Compares the prediction with the real pixels in both directions: it fails if a visible
        // mark is reported as empty, and also if an empty one is reported as visible.
        QCOMPARE(zaveMarkShowsAnything(stages), image != empty);
    }

    void earlyInTheEntranceOnlyTheSetShows()
    {
        // 0.2 s into the entrance: the set has popped in, the dots and the play symbol have not started.
        const ZaveloTheme theme = ZaveloTheme::desktop();
        const QImage image = render(ZavePose::Play, 0.25);
        QVERIFY(holds(image, at(20, 60), theme.markSet));
        // To prove a part absent, the search covers a whole patch, here 40 by 40 pixels around the
        // first dot's settled place, and not just the one pixel that settledPoses samples.
        QVERIFY(!holds(image, QRectF(30, 12, 10, 10), theme.markFirstDot));
        QVERIFY(!holds(image, QRectF(45, 50, 14, 17), theme.markPlay));
    }

    void aWideFrameFitsTheMarkSquareInTheMiddle()
    {
        const QImage image = render(ZavePose::Play, 1, QSize(800, 400));
        // The shorter side sets the scale: 400 pixels over 100 units is 4. The mark is then 400
        // wide, which leaves (800 - 400) / 2 = 200 on each side, so the sample lands on pixel
        // (280, 240).
        QVERIFY(holds(image, at(20, 60), ZaveloTheme::desktop().markSet, 4, QPointF(200, 0)));
        QImage leftBand = image.copy(0, 0, 200, 400);
        QImage empty(leftBand.size(), leftBand.format());
        empty.fill(Qt::transparent);
        QCOMPARE(leftBand, empty);
    }

    void posesOnScreen()
    {
        // Four marks of 200 and three gaps of 20 take 860 points, so the whole row fits in the
        // window.
        ViewHarness view(QSize(880, 200));
        QQuickItem *root = view.load(fourPoses);
        QVERIFY(root);
        // Reads the pose back as the C++ enum, which shows that the value written in QML arrives
        // with its type intact.
        QCOMPARE(view.find(QStringLiteral("mark3"))->property("pose").value<ZavePose>(), ZavePose::CannotPlay);
        // The marks bind their appearance to the root's, so this single write moves all four.
        root->setProperty("appearance", 0.5);
        view.screenshot(QStringLiteral("zavemark"), QStringLiteral("appearance-half"));
        root->setProperty("appearance", 1);
        view.screenshot(QStringLiteral("zavemark"), QStringLiteral("appearance-settled"));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void reducedMotionShowsTheSettledMark()
    {
        ViewHarness view(QSize(880, 200));
        QQuickItem *root = view.load(fourPoses);
        QVERIFY(root);
        // The progress stays at 0 for the rest of the test; only the motion setting changes
        // between the two grabs.
        root->setProperty("appearance", 0);
        view.waitForFrame();
        const QColor set = ZaveloTheme::desktop().markSet;
        // In the window a mark is 200 points wide, so the scale is 2 and the sample is pixel (40,
        // 120). That lies inside mark0, which starts at the window's origin.
        QVERIFY(!holds(view.window().grabWindow(), at(20, 60), set, 2));
        Motion::instance()->setReduceMotion(true);
        // Waits for a frame so that the grab below sees the mark repainted under the new setting.
        view.waitForFrame();
        QVERIFY(holds(view.window().grabWindow(), at(20, 60), set, 2));
        view.screenshot(QStringLiteral("zavemark"), QStringLiteral("reduced-motion-at-zero"));
    }

    void onlyALabelledMarkIsSeenByAssistiveTechnology()
    {
        ViewHarness view(QSize(880, 200));
        QVERIFY(view.load(fourPoses));
        QQuickItem *labelled = view.find(QStringLiteral("mark0"));
        QQuickItem *decorative = view.find(QStringLiteral("mark1"));
        QVERIFY(labelled && decorative);
        // Attached properties can't be read by name through QObject::property. QQmlProperty
        // resolves them, and it needs the item's own context to find the Accessible type among the
        // imports.
        const auto attached = [](QQuickItem *item, const char *name) {
            return QQmlProperty(item, QLatin1String(name), qmlContext(item)).read();
        };
        QCOMPARE(attached(labelled, "Accessible.name").toString(), QStringLiteral("Zavelo"));
        QCOMPARE(attached(labelled, "Accessible.ignored").toBool(), false);
        QCOMPARE(attached(decorative, "Accessible.ignored").toBool(), true);
        // Asks again through Qt's accessibility layer, the view a screen reader gets, where the
        // role and name must match what the QML declares.
        QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(labelled);
        QVERIFY(interface);
        QCOMPARE(interface->role(), QAccessible::Graphic);
        QCOMPARE(interface->text(QAccessible::Name), QStringLiteral("Zavelo"));
    }
};

ZAVELO_TEST_MAIN(ZaveMarkViewTest)

} // namespace tst_zavemark

#include "tst_zavemark.moc"
