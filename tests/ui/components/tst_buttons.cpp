/*
 * Loads one QML gallery of button kinds and checks how they answer clicks, keys, Tab, the busy
 * state and reduced motion, and how they are sized and named. A gallery control that is activated
 * calls the root's ran(), which counts under the control's name in the `runs` map. Tests send
 * input through ViewHarness and read the count back with runs(), or look up inner items by
 * objectName and read their state. Each test builds its own view, but the Motion singleton and the
 * accessibility switch belong to the whole process, so a test that needs one turns it on and
 * afterwards off again.
 */
#include "tests/support/ItemsNamed.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/environment/Motion.h"
#include "ui/theme/ZaveloTheme.h"

#include <QAccessible>
#include <QTest>

namespace tst_buttons
{

using namespace zavelo::ui;

namespace
{

// Every kind of action control, each counting its runs in `runs` under its objectName.
const QByteArray galleryQml = R"(
import QtQuick
import Zavelo.Ui

Rectangle {
    id: root
    property var runs: ({})
    property bool busy: false
    function ran(name) { root.runs[name] = (root.runs[name] ?? 0) + 1 }
    color: root.ZaveloEnvironment.theme.canvas

    Column {
        x: 24; y: 24
        spacing: 16

        Row {
            spacing: 12
            ZaveloButton { objectName: "primary"; title: "Play"; onActivated: root.ran("primary") }
            ZaveloButton {
                objectName: "secondary"
                title: "Trailer"
                emphasis: Emphasis.Secondary
                onActivated: root.ran("secondary")
            }
            ZaveloButton {
                objectName: "accent"
                title: "Sign In"
                holdsAccent: true
                onActivated: root.ran("accent")
            }
            ZaveloButton {
                objectName: "selected"
                title: "Subtitles"
                symbol: ZaveloSymbol.TracksMenu
                selected: true
                onActivated: root.ran("selected")
            }
            ZaveloButton {
                objectName: "disabled"
                title: "Download"
                enabled: false
                onActivated: root.ran("disabled")
            }
        }

        Row {
            spacing: 12
            ZaveloButton {
                objectName: "busy"
                title: "Connect"
                busy: root.busy
                onActivated: root.ran("busy")
            }
            ZaveloButton {
                objectName: "busyWithTitle"
                title: "Checking"
                emphasis: Emphasis.Secondary
                busy: true
                titleShowsWhileBusy: true
                onActivated: root.ran("busyWithTitle")
            }
            ZaveloButton {
                objectName: "destructive"
                title: "Sign Out"
                destructive: true
                onActivated: root.ran("destructive")
            }
            ZaveloButton {
                objectName: "destructiveSecondary"
                title: "Remove Download"
                symbol: ZaveloSymbol.RemoveDownload
                emphasis: Emphasis.Secondary
                destructive: true
                onActivated: root.ran("destructiveSecondary")
            }
            ZaveloButtonLabel {
                objectName: "iconOnly"
                iconOnly: true
                symbol: ZaveloSymbol.SortFilter
                emphasis: Emphasis.Secondary
            }
            ZaveloButtonLabel {
                objectName: "namedIconOnly"
                title: "Reorder"
                symbol: "arrow.up.arrow.down"
                iconOnly: true
                emphasis: Emphasis.Secondary
            }
        }

        Row {
            spacing: 12
            ZaveloButton {
                objectName: "wide"
                title: "Continue"
                minWidth: 260
                onActivated: root.ran("wide")
            }
            ZaveloCloseButton { objectName: "close"; onActivated: root.ran("close") }
            ZaveloIconButton {
                objectName: "column"
                title: "Mark as Watched and Remove From Continue Watching"
                symbol: ZaveloSymbol.Watched
                onActivated: root.ran("column")
            }
            ZaveloIconButton {
                objectName: "shows"
                title: "Show"
                symbol: ZaveloSymbol.TvShows
                onActivated: root.ran("shows")
            }
            ZaveloIconButton {
                objectName: "row"
                title: "Remove Download"
                symbol: ZaveloSymbol.RemoveDownload
                layout: IconButtonLayout.CaptionBeside
                onActivated: root.ran("row")
            }
        }
    }
}
)";

// Every control that Tab should reach, in order: the disabled button is skipped, the busy ones are not.
const QStringList tabOrder{QStringLiteral("primary"),
                           QStringLiteral("secondary"),
                           QStringLiteral("accent"),
                           QStringLiteral("selected"),
                           QStringLiteral("busy"),
                           QStringLiteral("busyWithTitle"),
                           QStringLiteral("destructive"),
                           QStringLiteral("destructiveSecondary"),
                           QStringLiteral("wide"),
                           QStringLiteral("close"),
                           QStringLiteral("column"),
                           QStringLiteral("shows"),
                           QStringLiteral("row")};

// Holds the reduce-motion setting for one scope. QVERIFY and QCOMPARE return from the test
// function when they fail, so the reset sits in the destructor, which runs on that path too.
// Declare it before the ViewHarness: the gallery is then loaded with the setting in place and torn
// down before it changes back.
class ReducedMotion
{
public:
    explicit ReducedMotion(bool reduce)
    {
        Motion::instance()->setReduceMotion(reduce);
    }
    ~ReducedMotion()
    {
        // Resets to false, not to the value found at construction, so a nested instance would end
        // the outer one's setting early.
        Motion::instance()->setReduceMotion(false);
    }
};

// Reads the map afresh at each call, since ran() changes the object in place. A control that has
// not run has no entry, and the invalid value converts to 0, so "never activated" needs no case of
// its own. `root` must not be null.
int runs(QQuickItem *root, const QString &name)
{
    return root->property("runs").toMap().value(name).toInt();
}

// The part of a control that takes focus and shows its ring: the control itself, or for the capsule button
// the control inside it.
QQuickItem *focusTarget(QQuickItem *control)
{
    // findChild searches all descendants, so the depth of the inner control does not matter.
    // Without such a child, as expected of the close and icon buttons, the control itself is
    // returned.
    auto *inner = control->findChild<QQuickItem *>(QStringLiteral("buttonControl"));
    return inner ? inner : control;
}

bool ringShown(QQuickItem *control)
{
    // The search starts at the focus target, where the ring is expected. isVisible() also takes
    // hidden ancestors into account, and a control without a ring item counts as showing none.
    auto *ring = focusTarget(control)->findChild<QQuickItem *>(QStringLiteral("focusRing"));
    return ring && ring->isVisible();
}

// Returns null when the QML does not load, after printing the harness's warnings so that the log
// says why. A helper cannot end the calling test, so each caller has to check the result before it
// uses the view.
QQuickItem *load(ViewHarness &view)
{
    QQuickItem *root = view.load(galleryQml);
    if (!root)
        qWarning().noquote() << view.warnings().join(u'\n');
    return root;
}

QString description(QQuickItem *control)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(focusTarget(control));
    return face ? face->text(QAccessible::Description) : QStringLiteral("<none>");
}

} // namespace

class ButtonsViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs this table with the test of the same name without `_data` and runs that test
    // once per row, here three times.
    void busyButtonIgnoresActivation_data()
    {
        QTest::addColumn<QString>("input");
        QTest::newRow("click") << QStringLiteral("click");
        QTest::newRow("Return") << QStringLiteral("return");
        QTest::newRow("Space") << QStringLiteral("space");
    }

    // Sends the same input twice, once while busy and once after. The second half is the control:
    // a count of 1 there proves that the input does reach the button, so the earlier 0 is due to
    // the busy state and not to a missed click or key.
    void busyButtonIgnoresActivation()
    {
        QFETCH(QString, input);
        ReducedMotion reduced(true);
        ViewHarness view(QSize(1000, 330));
        QQuickItem *root = load(view);
        QVERIFY(root);
        QQuickItem *button = view.find(QStringLiteral("busy"));
        const QSizeF resting = button->size();
        const auto activate = [&] {
            if (input == u"click") {
                view.click(button);
            } else {
                // A key press goes to the item with active focus, so the inner control must hold
                // it before Return or Space is sent. A click needs no such step.
                focusTarget(button)->forceActiveFocus(Qt::TabFocusReason);
                view.keyClick(input == u"return" ? Qt::Key_Return : Qt::Key_Space);
            }
        };

        // The button's `busy` is bound to the root's property, so the change arrives within this
        // call and the size can be compared on the next line without waiting for a frame.
        root->setProperty("busy", true);
        QCOMPARE(button->size(), resting);
        activate();
        QCOMPARE(runs(root, QStringLiteral("busy")), 0);
        QAccessible::setActive(true);
        QCOMPARE(description(button), QStringLiteral("In progress"));

        root->setProperty("busy", false);
        // The description has to be cleared when the work ends, otherwise a screen reader would go
        // on announcing progress on an idle button.
        QCOMPARE(description(button), QString());
        QAccessible::setActive(false);
        activate();
        QCOMPARE(runs(root, QStringLiteral("busy")), 1);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // Going busy swaps the label for an indicator inside an unchanged frame, so neighbours in a
    // row do not shift. The checks follow each property change directly, with normal motion, so
    // the swap has to be immediate in both directions.
    void busyButtonKeepsItsSize()
    {
        ViewHarness view(QSize(1000, 330));
        QQuickItem *root = load(view);
        QVERIFY(root);
        QQuickItem *button = view.find(QStringLiteral("busy"));
        QQuickItem *content = button->findChild<QQuickItem *>(QStringLiteral("labelContent"));
        const QSizeF resting = button->size();
        // A page holds many buttons: the indicator is made only while one is busy.
        QVERIFY(itemsNamed(button, QStringLiteral("coveringActivity")).isEmpty());
        root->setProperty("busy", true);
        QCOMPARE(button->size(), resting);
        // The implicit width is checked as well as the actual one, since a layout that sizes by
        // implicit width would still move if only the actual width held.
        QCOMPARE(button->implicitWidth(), resting.width());
        const QQuickItem *covering = shownItemNamed(button, QStringLiteral("coveringActivity"));
        QVERIFY(covering);
        QVERIFY(covering->width() > 0);
        // The label is made transparent but stays in place.
        QCOMPARE(content->opacity(), 0.0);
        root->setProperty("busy", false);
        QCOMPARE(content->opacity(), 1.0);
        QVERIFY(itemsNamed(button, QStringLiteral("coveringActivity")).isEmpty());
    }

    void busyTitleHasItsIndicatorBeforeIt()
    {
        ViewHarness view(QSize(1000, 330));
        QVERIFY(load(view));
        QQuickItem *button = view.find(QStringLiteral("busyWithTitle"));
        const QQuickItem *leading = shownItemNamed(button, QStringLiteral("leadingActivity"));
        QQuickItem *title = button->findChild<QQuickItem *>(QStringLiteral("labelTitle"));
        QVERIFY(leading);
        QVERIFY(leading->width() > 0 && leading->height() > 0);
        QVERIFY(title->isVisible());
        // Maps the indicator's right edge into the title's coordinates, where 0 is the title's
        // left edge. An indicator 16 wide whose title starts 24 from the indicator's left gives 16
        // - 24 = -8, which passes; an overlap would give a positive number.
        QVERIFY(leading->mapToItem(title, QPointF(leading->width(), 0)).x() <= 0);
    }

    // Walks the 13 names of tabOrder with one Tab each, so a control added to the gallery must be
    // added to that list at its place. The ring is read right after each key press, with no wait.
    void tabReachesEveryButtonWithItsRing()
    {
        ReducedMotion reduced(true);
        ViewHarness view(QSize(1000, 330));
        QVERIFY(load(view));
        for (const QString &name : tabOrder) {
            view.keyClick(Qt::Key_Tab);
            QQuickItem *control = view.find(name);
            QVERIFY2(control->hasActiveFocus(), qPrintable(name));
            QVERIFY2(ringShown(control), qPrintable(name));
        }
        // The fourteenth Tab wraps from the last control to the first, and the control left behind
        // must drop its ring.
        view.keyClick(Qt::Key_Tab);
        QVERIFY(view.find(QStringLiteral("primary"))->hasActiveFocus());
        QVERIFY(!ringShown(view.find(QStringLiteral("row"))));
    }

    void clickFocusShowsNoRing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("button") << QStringLiteral("secondary");
        QTest::newRow("close button") << QStringLiteral("close");
        QTest::newRow("icon button") << QStringLiteral("column");
    }

    // The counterpart of the Tab test: a click runs the control once and gives it focus, yet the
    // ring stays hidden because it is meant for keyboard focus. Checking the focus first matters,
    // since an unfocused control would show no ring either.
    void clickFocusShowsNoRing()
    {
        QFETCH(QString, name);
        ViewHarness view(QSize(1000, 330));
        QQuickItem *root = load(view);
        QVERIFY(root);
        QQuickItem *control = view.find(name);
        view.click(control);
        QCOMPARE(runs(root, name), 1);
        QVERIFY(focusTarget(control)->hasActiveFocus());
        QVERIFY(!ringShown(control));
    }

    void pressAnimatesUnlessMotionIsReduced_data()
    {
        QTest::addColumn<bool>("reduce");
        QTest::newRow("animated") << false;
        QTest::newRow("reduce motion") << true;
    }

    // Both rows end at the same pressed scale and differ only in how they get there, so the
    // telling check is the one made directly after the press.
    void pressAnimatesUnlessMotionIsReduced()
    {
        QFETCH(bool, reduce);
        ReducedMotion reduced(reduce);
        ViewHarness view(QSize(1000, 330));
        QVERIFY(load(view));
        QQuickItem *button = view.find(QStringLiteral("secondary"));
        QQuickItem *face = button->findChild<QQuickItem *>(QStringLiteral("labelFace"));
        const double pressedScale = ZaveloTheme::desktop().pressedScale;
        view.press(button, QPointF(button->width() / 2, button->height() / 2));
        // With reduced motion the face is at its pressed scale at once; otherwise it is still on
        // the way down from 1.0 and so above it. Anything that lets events run between the press
        // and this check could finish the animation and make the rows look alike.
        if (reduce)
            QCOMPARE(face->scale(), pressedScale);
        else
            QVERIFY(face->scale() > pressedScale);
        // QTRY_COMPARE keeps the event loop running while it polls, which is what lets the
        // animation advance to its end.
        QTRY_COMPARE(face->scale(), pressedScale);
        view.release(button, QPointF(button->width() / 2, button->height() / 2));
        QTRY_COMPARE(face->scale(), 1.0);
    }

    // Compares drawn sizes with the desktop theme's values where it has them, so most of these
    // checks follow a change of the theme.
    void sizes()
    {
        ViewHarness view(QSize(1000, 330));
        QVERIFY(load(view));
        const ZaveloTheme desktop = ZaveloTheme::desktop();
        QQuickItem *iconOnly = view.find(QStringLiteral("iconOnly"));
        // The top inset is used for the width too, which makes the button a square: with an inset
        // of 10 its side would be 17 + 2 × 10 = 37.
        QCOMPARE(iconOnly->width(), 17.0 + 2 * desktop.controlInsets.top);
        QCOMPARE(iconOnly->height(), iconOnly->width());
        // The symbol alone sits in the middle of its square, one of the set or one beyond it named.
        for (const QString &name : {QStringLiteral("iconOnly"), QStringLiteral("namedIconOnly")}) {
            QQuickItem *button = view.find(name);
            QQuickItem *glyph = button->findChild<QQuickItem *>(QStringLiteral("labelSymbol"));
            QVERIFY(glyph->isVisible());
            // The title item exists in both buttons and is only hidden, even in the one that was
            // given the title "Reorder".
            QVERIFY(!button->findChild<QQuickItem *>(QStringLiteral("labelTitle"))->isVisible());
            // Mapping the glyph's frame into the button's coordinates takes in the offsets of the
            // items between them, so the two centres can be compared directly.
            const QRectF frame = glyph->mapRectToItem(button, QRectF(0, 0, glyph->width(), glyph->height()));
            QCOMPARE(frame.center(), QRectF(0, 0, button->width(), button->height()).center());
        }
        QCOMPARE(view.find(QStringLiteral("namedIconOnly"))->width(), iconOnly->width());
        // A symbol given by a plain name must resolve to its picture. Only the file name is
        // compared, so the folder it is loaded from may change.
        QCOMPARE(view.find(QStringLiteral("namedIconOnly"))
                     ->findChild<QQuickItem *>(QStringLiteral("labelSymbol"))
                     ->property("source")
                     .toUrl()
                     .fileName(),
                 QStringLiteral("swap_vert.svg"));
        QCOMPARE(view.find(QStringLiteral("wide"))->width(), 260.0);
        QVERIFY(view.find(QStringLiteral("primary"))->height() >= desktop.minTouchTarget);
        QCOMPARE(view.find(QStringLiteral("close"))->width(), desktop.minTouchTarget);
        // The column caption wraps within the column and stops at two lines.
        QQuickItem *column = view.find(QStringLiteral("column"));
        QCOMPARE(column->width(), desktop.actionColumnWidth);
        auto *caption = column->findChild<QQuickItem *>(QStringLiteral("caption"));
        // Two lines alone could hold a whole caption; together with `truncated` they show that
        // this long title was cut at the limit.
        QCOMPARE(caption->property("lineCount").toInt(), 2);
        QVERIFY(caption->property("truncated").toBool());
        // The glyph of the shows button is drawn at the theme's own scale for it, while the
        // watched symbol in the same kind of button stays at 1.0.
        QCOMPARE(view.find(QStringLiteral("shows"))->findChild<QQuickItem *>(QStringLiteral("actionGlyph"))->scale(),
                 desktop.actionShowGlyphScale);
        QCOMPARE(column->findChild<QQuickItem *>(QStringLiteral("actionGlyph"))->scale(), 1.0);
    }

    void accessibleNames()
    {
        ViewHarness view(QSize(1000, 330));
        QVERIFY(load(view));
        QAccessible::setActive(true);
        QAccessibleInterface *close = QAccessible::queryAccessibleInterface(view.find(QStringLiteral("close")));
        // The gallery gives the close button no title, so this name comes from the control itself.
        QCOMPARE(close->text(QAccessible::Name), QStringLiteral("Close"));
        QCOMPARE(close->role(), QAccessible::Button);
        // The capsule button's name and role are asked of its inner control, through focusTarget,
        // as that is the element which takes focus.
        QAccessibleInterface *button =
            QAccessible::queryAccessibleInterface(focusTarget(view.find(QStringLiteral("destructive"))));
        QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Sign Out"));
        QCOMPARE(button->role(), QAccessible::Button);
        QAccessible::setActive(false);
    }

    // Takes the pictures from one view in sequence, so each state is undone before the next one is
    // set up. Reduced motion lets a state be captured without waiting for an animation.
    void screenshots()
    {
        ReducedMotion reduced(true);
        ViewHarness view(QSize(1000, 330));
        QQuickItem *root = load(view);
        QVERIFY(root);
        view.screenshot(QStringLiteral("buttons"), QStringLiteral("rest"));
        root->setProperty("busy", true);
        view.screenshot(QStringLiteral("buttons"), QStringLiteral("busy"));
        root->setProperty("busy", false);
        view.keyClick(Qt::Key_Tab);
        view.screenshot(QStringLiteral("buttons"), QStringLiteral("keyboard-focused"));
        // The first Tab focused "primary", at index 0 of tabOrder; six more lead to index 6,
        // "destructive". Adding or moving a control before it changes this number.
        for (int i = 0; i < 6; ++i)
            view.keyClick(Qt::Key_Tab);
        view.screenshot(QStringLiteral("buttons"), QStringLiteral("destructive-focused"));
        QQuickItem *secondary = view.find(QStringLiteral("secondary"));
        // The press is held while the picture is taken and released before another button is
        // pressed.
        view.press(secondary, QPointF(secondary->width() / 2, secondary->height() / 2));
        view.screenshot(QStringLiteral("buttons"), QStringLiteral("pressed"));
        view.release(secondary, QPointF(secondary->width() / 2, secondary->height() / 2));
        QQuickItem *primary = view.find(QStringLiteral("primary"));
        view.press(primary, QPointF(primary->width() / 2, primary->height() / 2));
        view.screenshot(QStringLiteral("buttons"), QStringLiteral("primary-pressed"));
        view.release(primary, QPointF(primary->width() / 2, primary->height() / 2));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(ButtonsViewTest)

} // namespace tst_buttons

#include "tst_buttons.moc"
