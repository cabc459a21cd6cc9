// What a screen reader finds on an episode row: its named actions, each running what it names, its name and
// role, and the play button still reachable on its own, through Qt's accessibility interfaces of the real item.

#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/environment/ZaveloEnvironment.h"

#include <QAccessible>
#include <QTest>

namespace tst_episoderowaccessible
{

using namespace zavelo::ui;

namespace
{

// The ran list keeps the names of the accessibility actions in the order they ran. It is replaced
// through concat because pushing into the existing array would not signal a change of a var
// property. The row binds its selectable to the root's, so a test can switch it from outside.
const QByteArray rowQml = R"(
import QtQuick
import Zavelo.Ui

Rectangle {
    id: root
    property int selects: 0
    property int plays: 0
    property var ran: []
    property bool selectable: true
    color: ZaveloEnvironment.theme.canvas

    EpisodeRow {
        objectName: "row"
        x: 16; y: 16
        width: parent.width - 32
        title: "The Hunt for the Missing Colleague"
        metadata: "E3 · 12 Sep 2022 · 42m"
        inset: true
        playable: true
        selectable: root.selectable
        accessibilityActions: ["Mark as Watched", "Download"]
        placeholderSymbol: ZaveloSymbol.TvShows
        onSelect: root.selects += 1
        onPlay: root.plays += 1
        onAccessibilityAction: name => root.ran = root.ran.concat([name])
    }
}
)";

// A null interface gives null, and so does an interface that offers no actions, so a caller has
// one pointer to check.
QAccessibleActionInterface *actionsOf(QAccessibleInterface *interface)
{
    return interface ? interface->actionInterface() : nullptr;
}

} // namespace

class EpisodeRowAccessibleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A data row holds the theme, whether the row is selectable, and the exact action names in
    // order: press first if the row is selectable, then the row's own actions, then Play if there
    // is a play button.
    void namedActionsRunWhatTheyName_data()
    {
        QTest::addColumn<bool>("tv");
        QTest::addColumn<bool>("selectable");
        QTest::addColumn<QStringList>("names");
        // Qt supplies the name of the press action, so the expected lists hold the same string
        // that the interface is asked for.
        const QString press = QAccessibleActionInterface::pressAction();
        QTest::newRow("desktop row with its play button") << false << true
                                                          << QStringList{press,
                                                                         QStringLiteral("Mark as Watched"),
                                                                         QStringLiteral("Download"),
                                                                         QStringLiteral("Play")};
        // Only press drops out here. Play stays, because the play button does not depend on the
        // row being selectable.
        QTest::newRow("a row that is not a button has no press")
            << false << false
            << QStringList{QStringLiteral("Mark as Watched"), QStringLiteral("Download"), QStringLiteral("Play")};
        QTest::newRow("television has no play button and no Play")
            << true << true << QStringList{press, QStringLiteral("Mark as Watched"), QStringLiteral("Download")};
    }

    // The list that the interface must report is also the list that gets run, so an action that is
    // named but does nothing, or that runs twice, shows up in the counters.
    void namedActionsRunWhatTheyName()
    {
        QFETCH(bool, tv);
        QFETCH(bool, selectable);
        QFETCH(QStringList, names);
        ViewHarness view(QSize(480, 240));
        // The pair overrides the root's selectable, which is true by default.
        QQuickItem *root = view.load(rowQml, {{QStringLiteral("selectable"), selectable}});
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        const ZaveloTheme theme = tv ? ZaveloTheme::television() : ZaveloTheme::desktop();
        ZaveloEnvironment *environment = ZaveloEnvironment::of(root);
        // The environment and the layout get the same theme, so they agree on whether this is
        // television.
        environment->setTheme(theme);
        environment->setLayout(ZaveloLayout(480, 800, std::nullopt, theme));
        QVERIFY(view.waitForFrame());

        QQuickItem *row = view.find(QStringLiteral("row"));
        QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(row);
        // Qt's accessibility cache owns the interface, so the test does not delete it.
        QVERIFY(interface && interface->isValid());
        QAccessibleActionInterface *actions = actionsOf(interface);
        QVERIFY(actions);
        // Order and length both count: an extra action or a swapped pair fails.
        QCOMPARE(actions->actionNames(), names);

        for (const QString &name : names)
            actions->doAction(name);
        // The row offers no action of this name, so the call must leave selects, plays and ran as
        // the loop left them.
        actions->doAction(QStringLiteral("Delete"));
        // For the desktop row the loop runs press, Mark as Watched, Download and Play, giving
        // selects 1, plays 1 and two names in ran. On television Play is not in the list, so plays
        // stays 0.
        QCOMPARE(root->property("selects").toInt(), selectable ? 1 : 0);
        QCOMPARE(root->property("plays").toInt(), names.contains(QStringLiteral("Play")) ? 1 : 0);
        // Press and Play raise their own signals and must not turn up in ran as well.
        QCOMPARE(root->property("ran").toStringList(),
                 (QStringList{QStringLiteral("Mark as Watched"), QStringLiteral("Download")}));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void theRowStaysWhatItWasToAScreenReader()
    {
        ViewHarness view(QSize(480, 240));
        QQuickItem *root = view.load(rowQml);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        ZaveloEnvironment *environment = ZaveloEnvironment::of(root);
        // The desktop theme is needed because the play button is looked for among the children
        // below, and television shows none.
        environment->setTheme(ZaveloTheme::desktop());
        environment->setLayout(ZaveloLayout(480, 800, std::nullopt, ZaveloTheme::desktop()));
        QVERIFY(view.waitForFrame());
        QQuickItem *row = view.find(QStringLiteral("row"));
        QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(row);
        QVERIFY(interface);

        QCOMPARE(interface->role(), QAccessible::Button);
        // The name is the title and the metadata joined by a comma and a space, so both are read
        // out together.
        QCOMPARE(interface->text(QAccessible::Name),
                 QStringLiteral("The Hunt for the Missing Colleague, E3 · 12 Sep 2022 · 42m"));
        // Accessible rectangles use whole pixels, so the row's size is cut to int before the
        // comparison.
        QCOMPARE(interface->rect().size(), QSize(int(row->width()), int(row->height())));
        QVERIFY(interface->parent());
        QVERIFY(!interface->state().invisible);
        QVERIFY(interface->state().focusable);

        // The play button over the thumbnail is a child of its own, pressed on its own.
        QQuickItem *play = row->findChild<QQuickItem *>(QStringLiteral("rowPlay"));
        // Stays null unless a child stands for the play button. The match is by object, so the
        // button's place among the children does not matter.
        QAccessibleInterface *playInterface = nullptr;
        for (int index = 0; index < interface->childCount(); ++index) {
            QAccessibleInterface *child = interface->child(index);
            QVERIFY(child);
            // child and indexOfChild must undo each other, since assistive tools walk the tree in
            // both directions.
            QCOMPARE(interface->indexOfChild(child), index);
            if (child->object() == play)
                playInterface = child;
        }
        QVERIFY(playInterface);
        // Compared as pointers: going up from the button must lead back to the very interface the
        // row was queried for.
        QCOMPARE(playInterface->parent(), interface);
        QCOMPARE(playInterface->text(QAccessible::Name), QStringLiteral("Play The Hunt for the Missing Colleague"));
        QVERIFY(actionsOf(playInterface)->actionNames().contains(QAccessibleActionInterface::pressAction()));

        // Keyboard focus shows in the row's state.
        view.keyClick(Qt::Key_Tab);
        QTRY_VERIFY(row->hasActiveFocus());
        // state() returns a value and not a live view, so it is asked for again after the Tab.
        QVERIFY(interface->state().focused);
        view.screenshot(QStringLiteral("episoderowaccessible"), QStringLiteral("keyboard-focus"));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(EpisodeRowAccessibleTest)

} // namespace tst_episoderowaccessible

#include "tst_episoderowaccessible.moc"
