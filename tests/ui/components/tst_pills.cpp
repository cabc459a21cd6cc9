/*
 * Exercises a row of choice pills: what they report, how they are arranged and how the television
 * look differs. The page appends each reported choice to a list on its root and leaves the
 * selection alone, so reporting and selecting can be checked apart. Tests change the environment's
 * layout, theme and text size, wait for a frame, and then compare the pills' positions and widths.
 * The layout is made from the current theme, so a theme has to be set before the layout is.
 */
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/environment/ZaveloEnvironment.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

namespace tst_pills
{

using namespace zavelo::ui;

namespace
{

// The handler assigns a new array instead of pushing into the old one, because only an assignment
// signals a change of a var property. The list keeps order and duplicates, which lets a test see
// the same pill reported twice.
const QByteArray pillsQml = R"(
import QtQuick
import Zavelo.Ui

Rectangle {
    id: root
    property var reported: []
    property alias pillsWidth: pills.width
    color: ZaveloEnvironment.theme.canvas

    ChoicePills {
        id: pills
        objectName: "pills"
        x: 16; y: 16
        width: parent.width - 32
        height: implicitHeight
        choices: ["Up Next", "Library", "A much longer collections title"]
        selected: "Library"
        onSelect: choice => root.reported = root.reported.concat([choice])
    }
}
)";

// The layout width is given separately from the window's real width: one test uses 400 in a view
// 700 wide to get the narrow arrangement with plenty of room. The theme is read at the time of the
// call, so a later theme change needs another call.
void setLayout(QQuickItem *root, double width)
{
    ZaveloEnvironment *environment = ZaveloEnvironment::of(root);
    environment->setLayout(ZaveloLayout(width, 800, std::nullopt, environment->theme()));
}

} // namespace

class PillsViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theSelectedPillReportsAgain()
    {
        ViewHarness view(QSize(400, 120));
        QQuickItem *root = view.load(pillsQml);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        setLayout(root, 400);
        QVERIFY(view.waitForFrame());
        QQuickItem *library = view.find(QStringLiteral("pill-Library"));
        // Keyboard: Tab reaches each pill, Space reports the selected one too.
        view.keyClick(Qt::Key_Tab);
        // The first Tab lands on "Up Next" and the second on "Library", the pill that starts out
        // selected.
        view.keyClick(Qt::Key_Tab);
        QVERIFY(library->hasActiveFocus());
        view.keyClick(Qt::Key_Space);
        QCOMPARE(root->property("reported").toStringList(), QStringList{QStringLiteral("Library")});
        view.screenshot(QStringLiteral("pills"), QStringLiteral("narrow-keyboard-focus"));

        view.click(library);
        view.click(view.find(QStringLiteral("pill-Up Next")));
        // The list holds one entry from Space and two from the clicks, in that order.
        QCOMPARE(root->property("reported").toStringList(),
                 (QStringList{QStringLiteral("Library"), QStringLiteral("Library"), QStringLiteral("Up Next")}));
        // The caller did not change the selection, so none moved.
        QVERIFY(library->property("isSelected").toBool());
        root->findChild<QQuickItem *>(QStringLiteral("pills"))->setProperty("selected", QStringLiteral("Up Next"));
        QVERIFY(!library->property("isSelected").toBool());
        QVERIFY(view.find(QStringLiteral("pill-Up Next"))->property("isSelected").toBool());
        // Puts the selection back, since the accessibility checks below expect "Library" to be the
        // checked pill.
        root->findChild<QQuickItem *>(QStringLiteral("pills"))->setProperty("selected", QStringLiteral("Library"));

        QAccessible::setActive(true);
        QAccessibleInterface *access = QAccessible::queryAccessibleInterface(library);
        QCOMPARE(access->text(QAccessible::Name), QStringLiteral("Library"));
        QVERIFY(access->state().checked);
        QVERIFY(!QAccessible::queryAccessibleInterface(view.find(QStringLiteral("pill-Up Next")))->state().checked);
        QAccessible::setActive(false);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void arrangements()
    {
        ViewHarness view(QSize(700, 260));
        QQuickItem *root = view.load(pillsQml);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QQuickItem *upNext = view.find(QStringLiteral("pill-Up Next"));
        QQuickItem *longest = view.find(QStringLiteral("pill-A much longer collections title"));
        QQuickItem *scroller = view.find(QStringLiteral("pillsScroller"));

        setLayout(root, 400);
        QVERIFY(view.waitForFrame());
        // Sharing the row: equal widths whatever the texts.
        QCOMPARE(upNext->width(), longest->width());
        QCOMPARE(upNext->y(), longest->y());
        QVERIFY(!scroller->property("interactive").toBool());
        view.screenshot(QStringLiteral("pills"), QStringLiteral("narrow-shared"));

        setLayout(root, 700);
        QVERIFY(view.waitForFrame());
        // With a wide layout each pill takes the width of its own text, so the short title is
        // narrower than the long one.
        QVERIFY(upNext->width() < longest->width());
        QVERIFY(!scroller->property("interactive").toBool());
        view.screenshot(QStringLiteral("pills"), QStringLiteral("wide-own-width"));

        // Too wide for the room: the row scrolls sideways.
        root->setProperty("pillsWidth", 260);
        QVERIFY(view.waitForFrame());
        // The row can be dragged only when the pills need more than the 260 they are given. The
        // two wider cases above expect it to stay fixed.
        QVERIFY(scroller->property("interactive").toBool());
        view.screenshot(QStringLiteral("pills"), QStringLiteral("wide-scrolling"));

        ZaveloEnvironment::of(root)->setTextSize(TextSize::Accessibility1);
        // 668 is the 700 of the view less the 32 of margins, the width the pills had at first.
        // With the room restored, the stacking below comes from the text size and not from a lack
        // of space.
        root->setProperty("pillsWidth", 668);
        QVERIFY(view.waitForFrame());
        // Stacked pills share their left edge and follow each other downwards, and each still
        // keeps its own width.
        QCOMPARE(upNext->x(), longest->x());
        QVERIFY(longest->y() > upNext->y());
        QVERIFY(upNext->width() < longest->width());
        view.screenshot(QStringLiteral("pills"), QStringLiteral("accessibility-size-stacked"));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void televisionSharesOneRowAtEveryTextSize()
    {
        ViewHarness view(QSize(1000, 200));
        QQuickItem *root = view.load(pillsQml);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        ZaveloEnvironment::of(root)->setTheme(ZaveloTheme::television());
        // A wide window and an accessibility size would give the desktop its own widths or a stack.
        ZaveloEnvironment::of(root)->setTextSize(TextSize::Accessibility1);
        // Comes after the theme, because the helper builds the layout from the theme in force.
        setLayout(root, 1000);
        QVERIFY(view.waitForFrame());
        QQuickItem *upNext = view.find(QStringLiteral("pill-Up Next"));
        QQuickItem *longest = view.find(QStringLiteral("pill-A much longer collections title"));
        QTRY_COMPARE(upNext->width(), longest->width());
        // One row, centred on one line even when the longest text wraps.
        QCOMPARE(upNext->y() + upNext->height() / 2, longest->y() + longest->height() / 2);

        // Keys only: Right walks the row and Return reports the focused pill.
        upNext->forceActiveFocus(Qt::TabFocusReason);
        // Two steps are needed to get from "Up Next" past "Library" to the longest pill.
        view.keyClick(Qt::Key_Right);
        view.keyClick(Qt::Key_Right);
        QTRY_VERIFY(longest->hasActiveFocus());
        view.keyClick(Qt::Key_Return);
        // A single entry also shows that walking over the pills reports nothing.
        QCOMPARE(root->property("reported").toStringList(), QStringList{QStringLiteral("A much longer collections title")});
        view.screenshot(QStringLiteral("pills"), QStringLiteral("tv-shared-row"));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(PillsViewTest)

} // namespace tst_pills

#include "tst_pills.moc"
