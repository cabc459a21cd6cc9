/*
 * Checks how button rows and switch rows look, respond to input and appear to assistive
 * technology. Each test loads the same QML scene into its own ViewHarness and reads colours,
 * scales and positions back from child items found by object name, most of them after driving the
 * scene with keys, clicks or presses. Expected colours come from ZaveloTheme::desktop(), so the
 * scene has to be drawn with that theme. Reduced motion is set on the shared Motion instance, so
 * the tests that need it hold a guard object for as long as they run.
 */
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/environment/Motion.h"
#include "ui/theme/ZaveloTheme.h"

#include <QAccessible>
#include <QTest>

namespace tst_rows
{

using namespace zavelo::ui;

namespace
{

// Six rows in tab order. The three that must not react sit inside an Item with enabled set to
// false, because Qt Quick passes that state down to children; the rows never set it themselves.
// Tests find rows by objectName, so renaming one breaks the lookups. The counters on the root
// record how often a row was activated or toggled.
const QByteArray listQml = R"(
import QtQuick
import Zavelo.Ui

Rectangle {
    id: root
    property int toggles: 0
    property int settingsRuns: 0
    color: root.ZaveloEnvironment.theme.canvas

    Column {
        x: 24; y: 24
        width: 420
        spacing: 8

        ZaveloRowButton {
            objectName: "settings"
            width: parent.width
            Accessible.name: "Settings"
            onActivated: root.settingsRuns += 1
            label: ZaveloLinkRowLabel {
                content: ZaveloLabel { text: "Settings" }
            }
        }
        ZaveloToggleRow {
            objectName: "autoplay"
            width: parent.width
            Accessible.name: "Autoplay"
            onToggled: root.toggles += 1
            label: ZaveloLabel { text: "Autoplay" }
        }
        Item {
            width: parent.width
            implicitHeight: lockedToggle.implicitHeight
            enabled: false
            ZaveloToggleRow {
                id: lockedToggle
                objectName: "lockedToggle"
                width: parent.width
                checked: true
                Accessible.name: "Movies"
                label: ZaveloLabel { text: "Movies" }
            }
        }
        Item {
            width: parent.width
            implicitHeight: disabledRow.implicitHeight
            enabled: false
            ZaveloRowButton {
                id: disabledRow
                objectName: "disabledRow"
                width: parent.width
                Accessible.name: "Downloads"
                label: ZaveloLabel { text: "Downloads" }
            }
        }
        Item {
            width: parent.width
            implicitHeight: liftedRow.implicitHeight
            enabled: false
            RowEnvironment.disabledByLift: true
            ZaveloRowButton {
                id: liftedRow
                objectName: "liftedRow"
                width: parent.width
                Accessible.name: "Server"
                label: ZaveloLinkRowLabel {
                    content: ZaveloLabel { text: "Server" }
                }
            }
        }
        Item {
            width: parent.width
            implicitHeight: steadyRow.implicitHeight
            RowEnvironment.ignoresPress: true
            ZaveloRowButton {
                id: steadyRow
                objectName: "steadyRow"
                width: parent.width
                Accessible.name: "Sign Out"
                label: ZaveloLabel { text: "Sign Out"; color: ColorRole.Destructive }
            }
        }
    }
}
)";

// Scope guard for tests that read colours or positions straight after an input. QVERIFY and
// QCOMPARE return from the test function when they fail, and the destructor still runs then, so a
// failing test does not leave reduced motion on for the next one.
class ReducedMotion
{
public:
    ReducedMotion()
    {
        Motion::instance()->setReduceMotion(true);
    }
    ~ReducedMotion()
    {
        // Sets false outright instead of restoring an earlier value, so with two nested guards the
        // inner one would already end the setting.
        Motion::instance()->setReduceMotion(false);
    }
};

QQuickItem *load(ViewHarness &view)
{
    QQuickItem *root = view.load(listQml);
    // The caller's QVERIFY only reports a null root; the harness warnings printed here say why the
    // scene did not load.
    if (!root)
        qWarning().noquote() << view.warnings().join(u'\n');
    return root;
}

// Finds the row first and searches only below it, since names such as labelText and rowFill occur
// in several rows. The row has to exist; a part that does not exist comes back as null.
QQuickItem *part(ViewHarness &view, const char *row, const char *name)
{
    return view.find(QLatin1String(row))->findChild<QQuickItem *>(QLatin1String(name));
}

// Reads the QML property by name and reduces it to eight bits per channel with alpha, so a
// transparent fill can be told from an opaque one by a plain integer comparison.
QRgb colour(QQuickItem *item)
{
    return item->property("color").value<QColor>().rgba();
}

// Every object that assistive technology is shown below `face`.
void announced(QAccessibleInterface *face, QObjectList &objects)
{
    // Goes depth first and adds each child before that child's own children. `face` itself is not
    // added.
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface *child = face->child(i);
        objects.append(child->object());
        announced(child, objects);
    }
}

} // namespace

// QTest runs the private slots in the order they are declared. A slot ending in _data is not a
// test of its own: it supplies the rows for the test whose name it extends.
class RowsViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void focusedRowTakesTheAccent()
    {
        // With motion reduced, colours can be compared right after a key click; a running
        // transition would give a value somewhere between the two expected ones.
        ReducedMotion reduced;
        ViewHarness view(QSize(480, 440));
        QVERIFY(load(view));
        const ZaveloTheme desktop = ZaveloTheme::desktop();
        view.screenshot(QStringLiteral("rows"), QStringLiteral("rest"));
        QCOMPARE(colour(part(view, "settings", "rowFill")), QColor(Qt::transparent).rgba());
        QCOMPARE(colour(part(view, "settings", "labelText")), desktop.contentPrimary.rgba());
        QCOMPARE(colour(part(view, "settings", "chevron")), desktop.contentSecondary.rgba());

        // The view starts with no row focused, so the first Tab lands on the first enabled row of
        // the column.
        view.keyClick(Qt::Key_Tab);
        QVERIFY(view.find(QStringLiteral("settings"))->hasActiveFocus());
        QCOMPARE(colour(part(view, "settings", "rowFill")), desktop.accent.rgba());
        QCOMPARE(colour(part(view, "settings", "labelText")), desktop.contentOnAccent.rgba());
        QCOMPARE(colour(part(view, "settings", "chevron")), desktop.contentOnAccent.rgba());
        view.screenshot(QStringLiteral("rows"), QStringLiteral("link-focused"));

        view.keyClick(Qt::Key_Tab);
        QVERIFY(view.find(QStringLiteral("autoplay"))->hasActiveFocus());
        // The switch turns to the colour drawn on the accent, like the row's texts.
        QVERIFY(part(view, "autoplay", "switchKnob"));
        QCOMPARE(colour(part(view, "autoplay", "switchKnob")), desktop.contentOnAccent.rgba());
        view.screenshot(QStringLiteral("rows"), QStringLiteral("toggle-focused"));
        // The disabled row is skipped; the lifted one too, as its surroundings disable it, though it keeps its look.
        view.keyClick(Qt::Key_Tab);
        // One Tab has to pass three rows here, as lockedToggle also lies between autoplay and
        // steadyRow.
        QVERIFY(view.find(QStringLiteral("steadyRow"))->hasActiveFocus());
        // Stands last so that a QML warning raised by any of the steps above fails the test as
        // well.
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void clickFocusKeepsTheRestingLook()
    {
        ReducedMotion reduced;
        ViewHarness view(QSize(480, 440));
        QQuickItem *root = load(view);
        QVERIFY(root);
        view.click(view.find(QStringLiteral("settings")));
        // Shows that the click reached the row. Without this check, a click that missed would
        // leave the fill transparent too and the test would pass for the wrong reason.
        QCOMPARE(root->property("settingsRuns").toInt(), 1);
        QCOMPARE(colour(part(view, "settings", "rowFill")), QColor(Qt::transparent).rgba());
    }

    // Both rows are disabled by their parent and differ in RowEnvironment.disabledByLift:
    // disabledRow takes the disabled text colour, while liftedRow keeps the colours that an
    // enabled row has at rest.
    void disabledRowsAndTheLift()
    {
        ViewHarness view(QSize(480, 440));
        QVERIFY(load(view));
        const ZaveloTheme desktop = ZaveloTheme::desktop();
        QCOMPARE(colour(part(view, "disabledRow", "labelText")), desktop.contentDisabled.rgba());
        QCOMPARE(part(view, "disabledRow", "rowFace")->scale(), 1.0);
        QCOMPARE(colour(part(view, "liftedRow", "labelText")), desktop.contentPrimary.rgba());
        QCOMPARE(colour(part(view, "liftedRow", "chevron")), desktop.contentSecondary.rgba());
    }

    void pressShrinksUnlessIgnored_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<double>("scale");
        // The pressed scale is taken from the theme, so changing it there needs no change here.
        // The 1.0 below means that the row keeps its full size.
        QTest::newRow("pressed") << QStringLiteral("settings") << ZaveloTheme::desktop().pressedScale;
        QTest::newRow("press ignored") << QStringLiteral("steadyRow") << 1.0;
    }

    void pressShrinksUnlessIgnored()
    {
        QFETCH(QString, row);
        QFETCH(double, scale);
        // No ReducedMotion guard is taken, so an animated press would make the scale comparison
        // below fail.
        ViewHarness view(QSize(480, 440));
        QVERIFY(load(view));
        QQuickItem *control = view.find(row);
        QQuickItem *face = control->findChild<QQuickItem *>(QStringLiteral("rowFace"));
        view.press(control, QPointF(40, control->height() / 2));
        // A press shows at once, unanimated.
        QCOMPARE(face->scale(), scale);
        if (row == u"settings")
            view.screenshot(QStringLiteral("rows"), QStringLiteral("pressed"));
        // Released at the point where it was pressed, 40 pixels in and halfway down, so the
        // pointer never leaves the row. The return to full size is compared without waiting as
        // well.
        view.release(control, QPointF(40, control->height() / 2));
        QCOMPARE(face->scale(), 1.0);
    }

    void toggleFlipsItsSwitch()
    {
        ReducedMotion reduced;
        ViewHarness view(QSize(480, 440));
        QQuickItem *root = load(view);
        QVERIFY(root);
        const ZaveloTheme desktop = ZaveloTheme::desktop();
        QQuickItem *toggle = view.find(QStringLiteral("autoplay"));
        QQuickItem *track = part(view, "autoplay", "switchTrack");
        QQuickItem *knob = part(view, "autoplay", "switchKnob");
        QVERIFY(track && knob && track->isVisible());
        // A switch at the trailing edge, its knob at the leading end while off.
        const QRectF rowFrame = toggle->mapRectToScene(QRectF(0, 0, toggle->width(), toggle->height()));
        const QRectF trackFrame = track->mapRectToScene(QRectF(0, 0, track->width(), track->height()));
        // The row runs from 24 to 444 in the scene, so the track's right edge must lie beyond 444
        // less the trailing inset, with one pixel allowed for rounding.
        QVERIFY2(trackFrame.right() > rowFrame.right() - desktop.itemInsets.trailing - 1,
                 "switch at the trailing edge");
        QVERIFY(trackFrame.width() > trackFrame.height());
        // The right-hand side is the x of a centred knob. For a track 40 wide and a knob 16 wide
        // it would be 20 - 8 = 12: a smaller x means off, a larger one means on.
        QVERIFY(knob->x() < track->width() / 2 - knob->width() / 2);
        QCOMPARE(colour(track), desktop.control.rgba());
        // Makes Qt act as if assistive technology were connected, which is not the case during a
        // test run.
        QAccessible::setActive(true);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(toggle);
        QCOMPARE(face->role(), QAccessible::CheckBox);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Autoplay"));
        QVERIFY(face->state().checkable);
        QVERIFY(!face->state().checked);
        view.screenshot(QStringLiteral("rows"), QStringLiteral("toggle-off"));

        view.click(toggle);
        QCOMPARE(toggle->property("checked").toBool(), true);
        // The interface obtained before the click is asked again, so the new state has to show
        // through it without another query.
        QVERIFY(face->state().checked);
        QVERIFY(knob->x() > track->width() / 2 - knob->width() / 2);
        QCOMPARE(colour(track), desktop.accentTint.rgba());
        view.screenshot(QStringLiteral("rows"), QStringLiteral("toggle-on"));
        // Keys go to the item with focus, so this relies on the click above having focused the
        // row. Return switches it from on to off, and Space switches it on again.
        view.keyClick(Qt::Key_Return);
        QCOMPARE(toggle->property("checked").toBool(), false);
        view.keyClick(Qt::Key_Space);
        QCOMPARE(toggle->property("checked").toBool(), true);
        // One click, one Return and one Space make three reports, one for each flip.
        QCOMPARE(root->property("toggles").toInt(), 3);
        QAccessible::setActive(false);
    }

    void aDisabledToggleKeepsItsStateGreyed()
    {
        ViewHarness view(QSize(480, 440));
        QVERIFY(load(view));
        const ZaveloTheme desktop = ZaveloTheme::desktop();
        QQuickItem *toggle = view.find(QStringLiteral("lockedToggle"));
        QQuickItem *track = part(view, "lockedToggle", "switchTrack");
        QQuickItem *knob = part(view, "lockedToggle", "switchKnob");
        QCOMPARE(colour(track), desktop.contentDisabled.rgba());
        // The greyed switch still has its knob in the trailing half, so a reader can see that the
        // setting is on.
        QVERIFY(knob->x() > track->width() / 2 - knob->width() / 2);
        view.click(toggle);
        // A click that got through would have turned the initial true into false.
        QVERIFY(toggle->property("checked").toBool());
    }

    void decorationsAreNotAnnounced()
    {
        ViewHarness view(QSize(480, 440));
        QVERIFY(load(view));
        QAccessible::setActive(true);
        QObjectList objects;
        // Starting at the window collects everything announced in the scene, not just the parts of
        // one row.
        announced(QAccessible::queryAccessibleInterface(&view.window()), objects);
        // The checks that rows are present give the absence checks their meaning: an empty list
        // would satisfy those on its own.
        QVERIFY(objects.contains(view.find(QStringLiteral("settings"))));
        QVERIFY(!objects.contains(part(view, "settings", "chevron")));
        QVERIFY(objects.contains(view.find(QStringLiteral("autoplay"))));
        QVERIFY(!objects.contains(part(view, "autoplay", "toggleSwitch")));
        QAccessible::setActive(false);
    }
};

ZAVELO_TEST_MAIN(RowsViewTest)

} // namespace tst_rows

#include "tst_rows.moc"
