/*
 * Checks which interaction state an InteractionReader reports when focus, presses, selection or a
 * pinned state come from the controls and items around it. The fixture nests one button inside
 * another and puts a third inside a plain wrapper. The tests send real key and mouse input or set
 * a state on the wrapper's environment, then compare what the readers below it hold. Each test
 * loads the fixture afresh, so the Tab order starts from the beginning: outer, inner, other.
 */
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/environment/InteractionReader.h"
#include "ui/environment/ZaveloEnvironment.h"

#include <QTest>

namespace tst_interaction
{

using namespace zavelo::ui;

namespace
{

// Two buttons, the first holding a nested button; each button's content is an InteractionReader whose fill
// shows the state it reads (accent when focused, selection when selected, control when pressed).
const QByteArray controls = R"(
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui

Item {
    id: root

    component ReaderButton: Button {
        id: button
        property alias reader: reader
        default property alias content: reader.data
        focusPolicy: Qt.StrongFocus
        ZaveloEnvironment.pressed: button.pressed
        background: null
        contentItem: InteractionReader {
            id: reader
            Rectangle {
                anchors.fill: parent
                radius: 12
                color: reader.state.focused ? reader.ZaveloEnvironment.theme.accent
                     : reader.state.selected ? reader.ZaveloEnvironment.theme.selection
                     : reader.state.pressed ? reader.ZaveloEnvironment.theme.control
                     : reader.ZaveloEnvironment.theme.surface
            }
        }
    }

    ReaderButton {
        objectName: "outerButton"
        x: 20; y: 20; width: 360; height: 200
        reader.objectName: "outerReader"

        ReaderButton {
            objectName: "innerButton"
            x: 200; y: 40; width: 120; height: 100
            reader.objectName: "innerReader"
        }
    }

    Item {
        objectName: "selectedWrapper"
        x: 20; y: 240; width: 360; height: 100

        ReaderButton {
            objectName: "otherButton"
            anchors.fill: parent
            reader.objectName: "otherReader"
        }
    }
}
)";

// A name that finds no InteractionReader gives a state with only disabled set. No test here
// expects that state, so a wrong name fails the comparison instead of passing as a reader at rest.
InteractionState stateOf(ViewHarness &view, const char *reader)
{
    auto *item = qobject_cast<InteractionReader *>(view.find(QLatin1String(reader)));
    return item ? item->state() : InteractionState{.disabled = true};
}

} // namespace

class InteractionViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keyboardFocusShowsAndClickFocusDoesNot()
    {
        ViewHarness view(QSize(400, 360));
        QVERIFY(view.load(controls));
        QVERIFY(view.find(QStringLiteral("outerReader")));
        view.screenshot(QStringLiteral("interaction"), QStringLiteral("rest"));

        view.keyClick(Qt::Key_Tab);
        QVERIFY(view.find(QStringLiteral("outerButton"))->hasActiveFocus());
        QCOMPARE(stateOf(view, "outerReader"), InteractionState::focusedState());
        // The inner reader sits in the outer button's content, so it takes on the outer button's
        // focus although its own button has none.
        QCOMPARE(stateOf(view, "innerReader"), InteractionState::focusedState());
        view.screenshot(QStringLiteral("interaction"), QStringLiteral("tab-outer-focused"));

        view.keyClick(Qt::Key_Tab);
        QVERIFY(view.find(QStringLiteral("innerButton"))->hasActiveFocus());
        // Focus has moved to the nested button, and the outer reader must drop its focused state:
        // focus inside its content does not count as its own.
        QCOMPARE(stateOf(view, "outerReader"), InteractionState::restState());
        QCOMPARE(stateOf(view, "innerReader"), InteractionState::restState());

        // The button's strong focus policy accepts focus by click as well as by Tab, so it does
        // become active, yet its reader stays at rest.
        view.click(view.find(QStringLiteral("otherButton")));
        QVERIFY(view.find(QStringLiteral("otherButton"))->hasActiveFocus());
        QCOMPARE(stateOf(view, "otherReader"), InteractionState::restState());
        view.screenshot(QStringLiteral("interaction"), QStringLiteral("click-focused"));

        // Stepping back and forth returns focus to the same button, this time by keyboard. Only
        // the way the focus arrived differs from the click above, and now the reader shows it.
        view.keyClick(Qt::Key_Backtab);
        QVERIFY(view.find(QStringLiteral("innerButton"))->hasActiveFocus());
        view.keyClick(Qt::Key_Tab);
        QCOMPARE(stateOf(view, "otherReader"), InteractionState::focusedState());
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void pressingTheOuterControlPressesNestedContent()
    {
        ViewHarness view(QSize(400, 360));
        QVERIFY(view.load(controls));
        QQuickItem *outer = view.find(QStringLiteral("outerButton"));
        // The point lies left of the nested button, which starts at x 200, so the press lands on
        // the outer one alone.
        view.press(outer, QPointF(40, 40));
        QCOMPARE(stateOf(view, "outerReader"), InteractionState::pressedState());
        // The nested button binds pressed to its own value, which is false here. Its reader must
        // still report the press from above, so a false value nearer the reader does not clear a
        // true one further up.
        QCOMPARE(stateOf(view, "innerReader"), InteractionState::pressedState());
        view.screenshot(QStringLiteral("interaction"), QStringLiteral("outer-pressed"));
        view.release(outer, QPointF(40, 40));
        QCOMPARE(stateOf(view, "innerReader"), InteractionState::restState());
    }

    void injectedSelectionCombinesWithLiveFocus()
    {
        ViewHarness view(QSize(400, 360));
        QVERIFY(view.load(controls));
        // The selection is set on the wrapper, not on the button, and has to reach the reader
        // through the environment. Focus then adds its flag to the selection and does not replace
        // it.
        ZaveloEnvironment::of(view.find(QStringLiteral("selectedWrapper")))
            ->setInteraction(InteractionState::selectedState());
        QCOMPARE(stateOf(view, "otherReader"), InteractionState::selectedState());
        view.keyClick(Qt::Key_Tab);
        view.keyClick(Qt::Key_Tab);
        view.keyClick(Qt::Key_Tab);
        QVERIFY(view.find(QStringLiteral("otherButton"))->hasActiveFocus());
        QCOMPARE(stateOf(view, "otherReader"), (InteractionState{.focused = true, .selected = true}));
    }

    void pinnedStateIsPassedOnUnchanged()
    {
        ViewHarness view(QSize(400, 360));
        QVERIFY(view.load(controls));
        ZaveloEnvironment *wrapper = ZaveloEnvironment::of(view.find(QStringLiteral("selectedWrapper")));
        const InteractionState pinned{.pressed = true, .disabled = true};
        wrapper->setInteraction(pinned);
        // The lock is what sets this test apart from the one before: the same three Tabs reach the
        // button, but the focused flag must not be added to the pinned state.
        wrapper->setInteractionLocked(true);
        view.keyClick(Qt::Key_Tab);
        view.keyClick(Qt::Key_Tab);
        view.keyClick(Qt::Key_Tab);
        QCOMPARE(stateOf(view, "otherReader"), pinned);
    }
};

ZAVELO_TEST_MAIN(InteractionViewTest)

} // namespace tst_interaction

#include "tst_interaction.moc"
