/*
 * Checks the two-way link between a string on a screen and the keyboard focus of its controls. Two
 * OptionalFocus items share the root's focusedId: writing an id there moves the focus to the
 * matching control, and focus that arrives by key or click writes the id back. The first test
 * follows one screen through both directions and through a disabled control. The second is
 * table-driven and checks whether the focus ring shows, depending on the theme and on how the
 * focus came.
 */
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/environment/ZaveloEnvironment.h"

#include <QTest>

namespace tst_optionalfocus
{

using namespace zavelo::ui;
using namespace Qt::StringLiterals;

namespace
{

// Two controls a screen focuses by its own value; an arrow leads from the first to the second.
const QByteArray screenQml = R"(
import QtQuick
import Zavelo.Ui

Item {
    id: root
    property string focusedId
    property bool secondEnabled: true

    Row {
        x: 40; y: 40
        spacing: 40

        Activated {
            id: first
            objectName: "first"
            width: 160; height: 90
            Accessible.name: "First"
            KeyNavigation.right: second
            contentItem: Rectangle { color: "#345" }
        }

        Activated {
            id: second
            objectName: "second"
            width: 160; height: 90
            enabled: root.secondEnabled
            Accessible.name: "Second"
            KeyNavigation.left: first
            contentItem: Rectangle { color: "#543" }
        }
    }

    OptionalFocus {
        target: first
        focusId: "first"
        bound: true
        value: root.focusedId
        onMoved: value => root.focusedId = value
    }

    OptionalFocus {
        target: second
        focusId: "second"
        bound: true
        value: root.focusedId
        onMoved: value => root.focusedId = value
    }
}
)";

// Gives null when the control has no child named focusRing. The caller uses the result at once, so
// it may only be passed a control that draws a ring.
QQuickItem *ringOf(QQuickItem *control)
{
    return control->findChild<QQuickItem *>(u"focusRing"_s);
}

} // namespace

class OptionalFocusViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void followsTheScreensValueAndWritesItBack()
    {
        ViewHarness view(QSize(480, 180));
        // A value set before the screen appears focuses its control as it appears.
        QQuickItem *root = view.load(screenQml, {{u"focusedId"_s, u"first"_s}});
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        ZaveloEnvironment::of(root)->setTheme(ZaveloTheme::television());
        QQuickItem *first = view.find(u"first"_s);
        QQuickItem *second = view.find(u"second"_s);
        // Retried, since the focus may settle only after loading has returned.
        QTRY_VERIFY(first->hasActiveFocus());

        root->setProperty("focusedId", u"second"_s);
        QTRY_VERIFY(second->hasActiveFocus());

        view.keyClick(Qt::Key_Left);
        QTRY_VERIFY(first->hasActiveFocus());
        // Read without a retry: by the time the focus shows on the first control, the value must
        // already have been written back.
        QCOMPARE(root->property("focusedId").toString(), u"first"_s);

        // A disabled control refuses the focus, and takes it once enabled while the value still names it.
        root->setProperty("secondEnabled", false);
        // The value names the second control while it is disabled, and is not written again later.
        // Enabling the control is then the only change that can bring the focus.
        root->setProperty("focusedId", u"second"_s);
        // Gives a delayed focus request time to run, so the negative check below does not pass
        // merely by being early.
        QVERIFY(view.waitForFrame());
        QVERIFY(!second->hasActiveFocus());
        root->setProperty("secondEnabled", true);
        QTRY_VERIFY(second->hasActiveFocus());
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // The ring is expected only on the television and only when the focus did not come from a
    // click. The desktop shows none here, even when the focus key moves the focus.
    void focusRingByHowFocusCame_data()
    {
        QTest::addColumn<bool>("tv");
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("ring");
        QTest::newRow("tv, focus key") << true << u"key"_s << true;
        QTest::newRow("tv, arrow") << true << u"arrow"_s << true;
        QTest::newRow("tv, click") << true << u"click"_s << false;
        QTest::newRow("desktop, focus key") << false << u"key"_s << false;
        QTest::newRow("desktop, click") << false << u"click"_s << false;
    }

    void focusRingByHowFocusCame()
    {
        QFETCH(bool, tv);
        QFETCH(QString, how);
        QFETCH(bool, ring);
        ViewHarness view(QSize(480, 180));
        QQuickItem *root = view.load(screenQml);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        // The desktop rows keep the theme the view starts with.
        if (tv)
            ZaveloEnvironment::of(root)->setTheme(ZaveloTheme::television());
        QQuickItem *first = view.find(u"first"_s);
        QQuickItem *second = view.find(u"second"_s);
        if (how == u"key"_s) {
            root->setProperty("focusedId", u"second"_s);
        } else if (how == u"arrow"_s) {
            // The first control gets its focus with a mouse reason, so a ring on the second one
            // can only be due to the arrow key that follows.
            first->forceActiveFocus(Qt::MouseFocusReason);
            view.keyClick(Qt::Key_Right);
        } else {
            view.click(second);
        }
        QTRY_VERIFY(second->hasActiveFocus());
        // Holds for all three ways: the key case wrote the value itself, while the arrow and the
        // click rely on the control writing it back.
        QCOMPARE(root->property("focusedId").toString(), u"second"_s);
        QVERIFY(view.waitForFrame());
        QCOMPARE(ringOf(second)->isVisible(), ring);
        if (tv && how != u"click"_s)
            view.screenshot(u"optionalfocus"_s, u"tv-"_s + how);
    }
};

ZAVELO_TEST_MAIN(OptionalFocusViewTest)

} // namespace tst_optionalfocus

#include "tst_optionalfocus.moc"
