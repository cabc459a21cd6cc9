/*
 * Drives two activated controls with mouse and keyboard and checks when they run, when they
 * publish the pressed state to their content, and when their highlight and focus ring show. Each
 * test loads the same scene into a fresh harness, so the run counters start at 0 and no focus or
 * press carries over. Input goes through the window, and results come back three ways: the
 * counters on the root item, the environment or reader inside a control, and the visibility of
 * named parts. The scene's order matters, since Tab reaches the card first and the other control
 * second.
 */
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/environment/InteractionReader.h"
#include "ui/environment/ZaveloEnvironment.h"
#include "ui/theme/ZaveloTheme.h"

#include <QTest>

namespace tst_activated
{

using namespace zavelo::ui;

namespace
{

// Two activated controls: a card whose content has a transparent gap between its two halves, and a second
// control that a test disables. Each counts how often it ran.
const QByteArray controls = R"(
import QtQuick
import Zavelo.Ui

Rectangle {
    id: root
    property int cardRuns: 0
    property int otherRuns: 0
    color: root.ZaveloEnvironment.theme.canvas

    Activated {
        objectName: "card"
        x: 24; y: 24
        cornerRadius: 8
        Accessible.name: "Card"
        onActivated: root.cardRuns += 1
        contentItem: Row {
            spacing: 40
            Rectangle {
                width: 120; height: 80; radius: 8
                color: root.ZaveloEnvironment.theme.surface
                InteractionReader {
                    id: reader
                    objectName: "cardReader"
                    anchors.fill: parent
                    ZaveloLabel {
                        objectName: "cardLabel"
                        x: 12; y: 12
                        text: reader.state.pressed ? "Pressed" : "Card"
                    }
                }
            }
            Rectangle {
                width: 120; height: 80; radius: 8
                color: root.ZaveloEnvironment.theme.surface
            }
        }
    }

    Activated {
        objectName: "other"
        x: 24; y: 140
        Accessible.name: "Other"
        onActivated: root.otherRuns += 1
        contentItem: ZaveloSurface {
            role: ColorRole.Surface
            contentItem: ZaveloLabel {
                objectName: "otherLabel"
                width: 200
                text: "Other"
                color: ColorRole.AccentTint
                ZaveloEnvironment.pressed: false
            }
        }
    }
}
)";

} // namespace

class ActivatedViewTest : public QObject
{
    Q_OBJECT

private:
    // Reads a counter by property name. An unknown name gives an invalid QVariant and so 0, which
    // would satisfy a test that expects no run; keep the names equal to those declared in
    // `controls`.
    static int runs(QQuickItem *root, const char *name)
    {
        return root->property(name).toInt();
    }

    // A part that does not exist counts as not shown, so the negative checks hold whether a
    // control hides its part or has none. The control itself must exist, as its pointer is used
    // unchecked. `isVisible()` also takes hidden ancestors into account.
    static bool shown(ViewHarness &view, const char *control, const char *part)
    {
        QQuickItem *item = view.find(QLatin1String(control))->findChild<QQuickItem *>(QLatin1String(part));
        return item && item->isVisible();
    }

private Q_SLOTS:
    void pressingPublishesPressedUntilRelease()
    {
        ViewHarness view(QSize(400, 260));
        QQuickItem *root = view.load(controls);
        QVERIFY(root);
        QQuickItem *card = view.find(QStringLiteral("card"));
        auto *reader = qobject_cast<InteractionReader *>(view.find(QStringLiteral("cardReader")));
        view.screenshot(QStringLiteral("activated"), QStringLiteral("rest"));

        // The press and the release are sent apart so that the state between them can be checked.
        // The point lies in the card's left half, which spans 120 by 80 and holds the reader.
        view.press(card, QPointF(40, 40));
        QVERIFY(ZaveloEnvironment::of(card)->pressed());
        QVERIFY(reader->state().pressed);
        view.screenshot(QStringLiteral("activated"), QStringLiteral("pressed"));
        view.release(card, QPointF(40, 40));
        QVERIFY(!reader->state().pressed);
        QCOMPARE(runs(root, "cardRuns"), 1);

        // Dragged off before release: the press ends without running.
        view.press(card, QPointF(40, 40));
        QVERIFY(reader->state().pressed);
        // (390, 250) is inside the 400 by 260 window but outside both controls, so the release can
        // neither complete the card's press nor run the other control. The counter must therefore
        // stay at the 1 left by the first press.
        QTest::mouseMove(&view.window(), QPoint(390, 250));
        QTest::mouseRelease(&view.window(), Qt::LeftButton, Qt::NoModifier, QPoint(390, 250));
        QVERIFY(!reader->state().pressed);
        QVERIFY(!ZaveloEnvironment::of(card)->pressed());
        QCOMPARE(runs(root, "cardRuns"), 1);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // The content is 120 + 40 + 120 wide, so x = 140 is the middle of the gap and no rectangle
    // lies under the click. Were only the painted halves to take input, the counter would stay at
    // 0.
    void transparentGapsTakeClicks()
    {
        ViewHarness view(QSize(400, 260));
        QQuickItem *root = view.load(controls);
        QVERIFY(root);
        QQuickItem *card = view.find(QStringLiteral("card"));
        // Between the two halves, 20 points into the 40-point gap.
        const QPoint gap = card->mapToScene(QPointF(140, 40)).toPoint();
        QTest::mouseClick(&view.window(), Qt::LeftButton, Qt::NoModifier, gap);
        QCOMPARE(runs(root, "cardRuns"), 1);
    }

    void hoverHighlightsOnlyWhileEnabled()
    {
        ViewHarness view(QSize(400, 260));
        QQuickItem *root = view.load(controls);
        QVERIFY(root);
        QQuickItem *other = view.find(QStringLiteral("other"));
        QTest::mouseMove(&view.window(), other->mapToScene(QPointF(20, 10)).toPoint());
        // Polled, as the highlight may appear only after further events have been handled.
        QTRY_VERIFY(shown(view, "other", "hoverHighlight"));
        view.screenshot(QStringLiteral("activated"), QStringLiteral("hover"));

        other->setEnabled(false);
        // The pointer goes to a different point that is still inside the control, so that the
        // disabled control is offered a hover once more.
        QTest::mouseMove(&view.window(), other->mapToScene(QPointF(30, 12)).toPoint());
        QVERIFY(!shown(view, "other", "hoverHighlight"));
    }

    void disabledControlNeitherRunsNorHighlights_data()
    {
        QTest::addColumn<QString>("input");
        // The test compares these strings: `click` and `press` have their own branches, and any
        // other value takes the keyboard branch. A new kind of input needs a branch as well as a
        // row.
        QTest::newRow("click") << QStringLiteral("click");
        QTest::newRow("press and hold") << QStringLiteral("press");
        QTest::newRow("keyboard") << QStringLiteral("keys");
    }

    void disabledControlNeitherRunsNorHighlights()
    {
        QFETCH(QString, input);
        ViewHarness view(QSize(400, 260));
        QQuickItem *root = view.load(controls);
        QVERIFY(root);
        QQuickItem *other = view.find(QStringLiteral("other"));
        other->setEnabled(false);
        if (input == u"click") {
            view.click(other);
        } else if (input == u"press") {
            view.press(other, QPointF(20, 10));
            // Must come before the release, which would end a wrongly started press and hide it
            // from this check.
            QVERIFY(!ZaveloEnvironment::of(other)->pressed());
            view.release(other, QPointF(20, 10));
        } else {
            // The second Tab is the one that would land on the control if it were enabled. Space
            // and Return then go to whatever holds the focus, possibly the card, which is why only
            // `otherRuns` is checked afterwards.
            view.keyClick(Qt::Key_Tab);
            view.keyClick(Qt::Key_Tab);
            QVERIFY(!other->hasActiveFocus());
            view.keyClick(Qt::Key_Space);
            view.keyClick(Qt::Key_Return);
        }
        QCOMPARE(runs(root, "otherRuns"), 0);
        QVERIFY(!shown(view, "other", "hoverHighlight"));
        QQuickItem *label = view.find(QStringLiteral("otherLabel"));
        // Only the control was disabled; in Qt Quick its descendants become disabled with it. The
        // label asks for the accent tint, so finding the theme's disabled colour on its inner text
        // shows that the disabled state overrides the requested role.
        QVERIFY(!label->isEnabled());
        QCOMPARE(label->findChild<QQuickItem *>(QStringLiteral("labelText"))->property("color").value<QColor>(),
                 ZaveloTheme::desktop().contentDisabled);
        view.screenshot(QStringLiteral("activated"), QStringLiteral("disabled"));
    }

    void keyboardReachesAndRunsIt_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("space") << Qt::Key_Space;
        QTest::newRow("return") << Qt::Key_Return;
        QTest::newRow("enter") << Qt::Key_Enter;
    }

    // Two Tabs walk from the card to the other control, and the ring must leave the card with the
    // focus. Checking both counters shows that the key ran the focused control and nothing else.
    void keyboardReachesAndRunsIt()
    {
        QFETCH(Qt::Key, key);
        ViewHarness view(QSize(400, 260));
        QQuickItem *root = view.load(controls);
        QVERIFY(root);
        view.keyClick(Qt::Key_Tab);
        QVERIFY(view.find(QStringLiteral("card"))->hasActiveFocus());
        QVERIFY(shown(view, "card", "focusRing"));
        view.screenshot(QStringLiteral("activated"), QStringLiteral("keyboard-focus"));
        view.keyClick(Qt::Key_Tab);
        QVERIFY(view.find(QStringLiteral("other"))->hasActiveFocus());
        QVERIFY(!shown(view, "card", "focusRing"));
        view.keyClick(key);
        QCOMPARE(runs(root, "otherRuns"), 1);
        QCOMPARE(runs(root, "cardRuns"), 0);
    }

    void spaceHeldPublishesPressed()
    {
        ViewHarness view(QSize(400, 260));
        QQuickItem *root = view.load(controls);
        QVERIFY(root);
        view.keyClick(Qt::Key_Tab);
        auto *reader = qobject_cast<InteractionReader *>(view.find(QStringLiteral("cardReader")));
        // Sent as a separate press and release, because a key click does both at once and would
        // leave no moment to see the held state.
        QTest::keyPress(&view.window(), Qt::Key_Space);
        QVERIFY(reader->state().pressed);
        QTest::keyRelease(&view.window(), Qt::Key_Space);
        QVERIFY(!reader->state().pressed);
        QCOMPARE(runs(root, "cardRuns"), 1);
    }

    // The counterpart of the Tab test: a click also gives the control active focus, but the ring
    // is kept for focus that came from the keyboard. The focus check comes first, since without
    // focus a missing ring would prove nothing.
    void clickFocusShowsNoRing()
    {
        ViewHarness view(QSize(400, 260));
        QQuickItem *root = view.load(controls);
        QVERIFY(root);
        view.click(view.find(QStringLiteral("other")));
        QVERIFY(view.find(QStringLiteral("other"))->hasActiveFocus());
        QVERIFY(!shown(view, "other", "focusRing"));
        QCOMPARE(runs(root, "otherRuns"), 1);
    }
};

ZAVELO_TEST_MAIN(ActivatedViewTest)

} // namespace tst_activated

#include "tst_activated.moc"
