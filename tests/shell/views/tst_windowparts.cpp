// The menu bar drawn from the menu model, and the sidebar with its rows, its fixed colours, its edge that the user
// drags closed and the keyboard coming into it at the current place; both grow with the text size.

#include "shell/MenuCommands.h"
#include "shell/SidebarController.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/environment/ZaveloEnvironment.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_windowparts
{

using namespace zavelo;

namespace
{

// Searches all descendants, not just direct children, and gives null when none has the name. Only
// items match, so a popup object is not found this way.
QQuickItem *child(QObject *root, const QString &name)
{
    return root->findChild<QQuickItem *>(name);
}

/// The menu bar's title of `text`.
QQuickItem *menuTitle(QQuickItem *bar, const QString &text)
{
    // The class is checked as well as the text, since a label inside the title can carry the same
    // text. The name is matched in part because types made from QML get a generated suffix in
    // their class name.
    const auto items = bar->findChildren<QQuickItem *>();
    for (auto *item : items) {
        if (QByteArrayView(item->metaObject()->className()).contains("MenuBarItem")
            && item->property("text").toString() == text)
            return item;
    }
    return nullptr;
}

/// The tooltips that controls show through the attached ToolTip, which share one tooltip of the engine.
bool sharedToolTipShown(QQmlEngine &engine, const QString &text)
{
    // Visibility and text have to match on the same object: as controls share it, a visible
    // tooltip alone would not tell whose text is showing.
    const auto objects = engine.findChildren<QObject *>();
    for (auto *object : objects) {
        if (object->inherits("QQuickToolTip") && object->property("visible").toBool()
            && object->property("text").toString() == text)
            return true;
    }
    return false;
}

} // namespace

// Qt Test runs each private slot as a test of its own. Each builds its own model or scene, so no
// state passes between them, and each ends by requiring that the scene gave no warnings.
class WindowPartsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Follows one menu through its life: made at its first opening, brought up to date in place
    // while open, closed by picking an entry, and opened again with the same entries.
    void theMenuBarDrawsTheModelsEntries()
    {
        MenuFacts facts;
        int reloads = 0;
        MenuCommands::Actions actions;
        actions.reloadHome = [&reloads] {
            ++reloads;
        };
        // The model reads the facts through this reference, so the test changes them in place and
        // then calls recompute(). Facts and counter are declared first and so outlive the model.
        MenuCommands commands(
            [&facts] {
                return facts;
            },
            actions);
        // Declared after the model, the harness is destroyed before it, so the scene never
        // outlives the object it is bound to.
        ViewHarness view(QSize(600, 400));
        QQuickItem *root = view.load(R"(
import QtQuick
import Zavelo.Shell
Item {
    id: root
    required property MenuCommands commands
    AppMenuBar { objectName: "bar"; width: parent.width; commands: root.commands }
}
)",
                                     {{QStringLiteral("commands"), QVariant::fromValue(&commands)}});
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        auto *bar = child(root, QStringLiteral("bar"));
        QVERIFY(bar);
        for (const auto &title : {QStringLiteral("File"), QStringLiteral("View"), QStringLiteral("Help")})
            QVERIFY2(menuTitle(bar, title), qPrintable(title));

        // A menu makes its entries when it first opens, and only its own.
        QVERIFY(!child(root, QStringLiteral("menuEntry.Reload Home")));
        view.click(menuTitle(bar, QStringLiteral("View")));
        QQuickItem *reload = nullptr;
        // The lookup stands inside the macro because QTRY_VERIFY evaluates its expression again on
        // every try; a single lookup beforehand could miss an entry that is not made yet.
        QTRY_VERIFY((reload = child(root, QStringLiteral("menuEntry.Reload Home"))) && reload->isVisible());
        QVERIFY(!child(root, QStringLiteral("menuEntry.Check for Updates…")));
        QCOMPARE(child(reload, QStringLiteral("shortcutText"))->property("text").toString(), QStringLiteral("Ctrl+R"));
        // The facts are still as constructed here, which leaves the entry shown but disabled.
        QVERIFY(!reload->isEnabled());
        QVERIFY(child(root, QStringLiteral("menuEntry.Hide Sidebar")));

        // Signed in without a player, the sidebar hidden: the model's new state reaches the entries made.
        facts.chrome.signedIn = true;
        facts.canReloadHome = true;
        facts.sidebarHidden = true;
        commands.recompute();
        // Checked without waiting: the entry must have changed by the time recompute() returns.
        // The pointer from before is used on purpose, as the open menu has to update its entry
        // rather than replace it.
        QVERIFY(reload->isEnabled());
        QVERIFY(child(root, QStringLiteral("menuEntry.Show Sidebar")));
        QVERIFY(!child(root, QStringLiteral("menuEntry.Hide Sidebar")));
        view.screenshot(QStringLiteral("windowparts"), QStringLiteral("view-menu"));
        view.click(reload);
        QCOMPARE(reloads, 1);
        // The menu has to be closed before the title is clicked again, or that click would meet an
        // open menu.
        QTRY_VERIFY(!reload->isVisible());

        // Opened again, the menu shows the entries it made, in the model's order.
        view.click(menuTitle(bar, QStringLiteral("View")));
        QTRY_VERIFY(reload->isVisible());
        // The same pointer as before shows that the entry was kept, not made anew.
        QCOMPARE(child(root, QStringLiteral("menuEntry.Reload Home")), reload);
        // Scene y grows downwards, so a smaller value means higher up in the menu. Scene positions
        // are compared because an item's own y counts only from its parent.
        const auto top = [root](const QString &name) {
            return child(root, name)->mapToScene(QPointF()).y();
        };
        QVERIFY(top(QStringLiteral("menuEntry.Back")) < top(QStringLiteral("menuEntry.Reload Home")));
        QVERIFY(top(QStringLiteral("menuEntry.Reload Home")) < top(QStringLiteral("menuEntry.Show Sidebar")));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // Measures the bar at the usual size first, then raises the text size and opens a menu, so
    // that both the bar and the entries are checked at the larger size.
    void theMenusGrowWithTheTextSize()
    {
        MenuCommands commands(
            [] {
                return MenuFacts{};
            },
            {});
        ViewHarness view(QSize(600, 400));
        QQuickItem *root = view.load(R"(
import QtQuick
import Zavelo.Shell
Item {
    id: root
    required property MenuCommands commands
    AppMenuBar { objectName: "bar"; width: parent.width; commands: root.commands }
}
)",
                                     {{QStringLiteral("commands"), QVariant::fromValue(&commands)}});
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        auto *bar = child(root, QStringLiteral("bar"));
        QVERIFY(bar);
        const double usualHeight = bar->height();
        QVERIFY(usualHeight > 0);

        // The text size is set on the environment of the window's content item, above the loaded
        // scene, and the bar has to take it from there without being loaded again.
        auto *environment = ui::ZaveloEnvironment::of(view.window().contentItem());
        environment->setTextSize(ui::TextSize::Accessibility3);
        QTRY_VERIFY2(bar->height() > usualHeight, qPrintable(QString::number(bar->height())));
        view.click(menuTitle(bar, QStringLiteral("View")));
        auto *reload = child(root, QStringLiteral("menuEntry.Reload Home"));
        QTRY_VERIFY(reload && reload->isVisible());
        // Every entry is shown whole, its shortcut included: the menu is as wide as its widest entry.
        auto *menu = reload->parentItem();
        // Climbs the visual parents from one entry to the item that holds the whole popup. The
        // loop ends with null if there is no such ancestor, which the check after it catches.
        while (menu && !QByteArrayView(menu->metaObject()->className()).contains("PopupItem"))
            menu = menu->parentItem();
        QVERIFY(menu);
        for (auto *entry : menu->findChildren<QQuickItem *>()) {
            // Half a pixel of slack allows for rounding in the layout: an entry wanting 312.4
            // passes at a width of 312, but not at 311.
            if (entry->objectName().startsWith(u"menuEntry."))
                QVERIFY2(entry->width() >= entry->implicitWidth() - 0.5, qPrintable(entry->objectName()));
        }
        QVERIFY(reload->implicitWidth() > 240);
        view.screenshot(QStringLiteral("windowparts"), QStringLiteral("view-menu-largest-text"));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // Shows the tooltip by hovering, opens the menu by clicking at the same point, and then moves
    // the pointer once more to see that the tooltip stays away.
    void aToolbarControlsTooltipHidesWhileTheMenuItOpenedIsOpen()
    {
        ViewHarness view(QSize(600, 400));
        // As a library page opens its sort and filter menu under the toolbar's control.
        QQuickItem *root = view.load(R"(
import QtQuick
import Zavelo.Ui
import Zavelo.Shell
Item {
    ToolbarButton {
        id: control
        objectName: "control"
        x: 300
        label: "Sort and Filter"
        tooltip: "Sort and Filter"
        symbolName: "ellipsis.circle"
        onClicked: menu.popup(control, 0, control.height)
    }
    ZaveloMenu {
        id: menu
        objectName: "menu"
        ZaveloMenuItem { text: "Title"; checkable: true; checked: true }
        ZaveloMenuItem { text: "Date Added"; checkable: true }
        ZaveloMenuItem { text: "Release Date"; checkable: true }
    }
}
)");
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        auto *control = child(root, QStringLiteral("control"));
        // Looked up as a plain QObject, because a Qt Quick Controls menu is a popup and not an
        // item, so child() would not find it.
        auto *menu = root->findChild<QObject *>(QStringLiteral("menu"));
        QVERIFY(control && menu);
        const QPoint centre = control->mapToScene(control->boundingRect().center()).toPoint();
        // Two moves to neighbouring points, so that the pointer also changes its position within
        // the control and does not just appear there.
        QTest::mouseMove(&view.window(), centre - QPoint(1, 1));
        QTest::mouseMove(&view.window(), centre);
        QTRY_VERIFY(sharedToolTipShown(view.engine(), QStringLiteral("Sort and Filter")));

        QTest::mouseClick(&view.window(), Qt::LeftButton, Qt::NoModifier, centre);
        // A popup counts as opened only after its enter transition has ended, so the checks that
        // follow see the settled menu.
        QTRY_VERIFY(menu->property("opened").toBool());
        QTRY_VERIFY(!sharedToolTipShown(view.engine(), QStringLiteral("Sort and Filter")));
        // The pointer is still over the control after this step of one pixel, the case in which
        // hovering could bring the tooltip back.
        QTest::mouseMove(&view.window(), centre + QPoint(1, 1));
        // Without a frame in between, the check below could pass merely because the move had not
        // taken effect yet.
        QVERIFY(view.waitForFrame());
        QVERIFY(!sharedToolTipShown(view.engine(), QStringLiteral("Sort and Filter")));
        view.screenshot(QStringLiteral("windowparts"), QStringLiteral("toolbar-menu-open"));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // Checks the row colours first, then hides the sidebar in both ways, by the controller and by
    // a drag. The text size is changed and reset in between, so the drag begins at the usual
    // width.
    void theSidebarColoursItsRowsAndReportsADragClosed()
    {
        SidebarController controller({QColor(0x3A3A3C), QColor(0xFFB81C), QColor(0xF2F3F1)});
        // Keeps every report instead of a flag, so that a repeated or a wrong report shows up too.
        QList<bool> reported;
        QObject::connect(&controller, &SidebarController::hiddenByUser, [&reported](bool hidden) {
            reported.append(hidden);
        });
        ViewHarness view(QSize(600, 400));
        QQuickItem *root = view.load(R"(
import QtQuick
import Zavelo.Shell
Item {
    id: root
    required property SidebarController controller
    SidebarView {
        objectName: "sidebar"
        height: parent.height
        controller: root.controller
        rows: ListModel {
            ListElement { title: "Home"; symbol: "play.square.stack"; selected: true }
            ListElement { title: "Movies"; symbol: "folder"; selected: false }
            ListElement { title: "Live TV"; symbol: "dot.radiowaves.left.and.right"; selected: false }
        }
    }
}
)",
                                     {{QStringLiteral("controller"), QVariant::fromValue(&controller)}});
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        // The test never hands the controller a panel; loading the view that is given the
        // controller has to be enough.
        QVERIFY(controller.panel());
        auto *home = view.find(QStringLiteral("sidebarRow.Home"));
        auto *movies = view.find(QStringLiteral("sidebarRow.Movies"));
        QVERIFY(home && movies);
        QCOMPARE(home->property("color").value<QColor>(), QColor(0x3A3A3C));
        // A row that is not selected has a fully transparent background, so only its alpha is
        // compared.
        QCOMPARE(movies->property("color").value<QColor>().alpha(), 0);
        view.screenshot(QStringLiteral("windowparts"), QStringLiteral("sidebar-rows"));

        // The application hiding it is not reported back; the user dragging its edge closed is, once.
        controller.setHidden(true);
        QTRY_COMPARE(view.find(QStringLiteral("sidebar"))->width(), 0.0);
        // Looked at only once the width has reached zero, when a report caused by hiding would
        // have had its time to arrive.
        QVERIFY(reported.isEmpty());
        controller.setHidden(false);
        auto *sidebar = view.find(QStringLiteral("sidebar"));
        // Taken from expandedWidth, since the actual width may still be on its way back from zero.
        const double usualWidth = sidebar->property("expandedWidth").toDouble();
        QTRY_COMPARE(sidebar->width(), usualWidth);
        // A larger text size widens it, so that the places' names still fit.
        auto *environment = ui::ZaveloEnvironment::of(view.window().contentItem());
        environment->setTextSize(ui::TextSize::Accessibility1);
        QTRY_VERIFY2(sidebar->width() > usualWidth, qPrintable(QString::number(sidebar->width())));
        environment->resetTextSize();
        QTRY_COMPARE(sidebar->width(), usualWidth);
        auto *edge = view.find(QStringLiteral("sidebarEdge"));
        // Halfway across the edge and 100 below its top, in scene coordinates, which the mouse
        // functions take as positions in the window.
        const QPoint start = edge->mapToScene(QPointF(edge->width() / 2, 100)).toPoint();
        QTest::mousePress(&view.window(), Qt::LeftButton, Qt::NoModifier, start);
        // Ten moves of 15 pixels to the left, each after 10 ms, make a gradual drag. The last one
        // ends 150 from the start, exactly where the button is released.
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(&view.window(), start - QPoint(step * 15, 0), 10);
        QTest::mouseRelease(&view.window(), Qt::LeftButton, Qt::NoModifier, start - QPoint(150, 0));
        // The single true is the drag's. Neither of the two setHidden() calls nor the separate
        // moves may have added another, and the report must be there once the button is released.
        QCOMPARE(reported, QList<bool>{true});
        QVERIFY(controller.known());
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // Covers the first, the middle and the last row. Each index has to fit its title's position in
    // the test's model; the last one also makes the step to the next place wrap round.
    void theKeyboardEntersTheSidebarAtTheCurrentPlace_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("title");
        QTest::newRow("home") << 0 << QStringLiteral("Home");
        QTest::newRow("a library") << 1 << QStringLiteral("Movies");
        QTest::newRow("the last place") << 2 << QStringLiteral("Live TV");
    }
    // Enters the sidebar by Tab and picks with Return, leaves it, changes the selection from
    // outside, and comes back by Backtab. Both entries must land on the row selected at that time.
    void theKeyboardEntersTheSidebarAtTheCurrentPlace()
    {
        QFETCH(int, current);
        QFETCH(QString, title);
        SidebarController controller({QColor(0x3A3A3C), QColor(0xFFB81C), QColor(0xF2F3F1)});
        ViewHarness view(QSize(600, 400));
        // The index goes in as a property and the selection is set on completion, because a
        // ListElement takes only constant values and could not compare itself with the index.
        QQuickItem *root = view.load(QStringLiteral(R"(
import QtQuick
import Zavelo.Shell
Item {
    id: root
    required property SidebarController controller
    property int current: %1
    SidebarView {
        objectName: "sidebar"
        height: parent.height
        controller: root.controller
        rows: ListModel {
            ListElement { title: "Home"; symbol: "play.square.stack"; selected: false }
            ListElement { title: "Movies"; symbol: "folder"; selected: false }
            ListElement { title: "Live TV"; symbol: "dot.radiowaves.left.and.right"; selected: false }
            Component.onCompleted: setProperty(root.current, "selected", true)
        }
    }
    Rectangle {
        objectName: "pageControl"
        x: 400; width: 40; height: 40
        activeFocusOnTab: true
    }
}
)")
                                         .arg(current)
                                         .toUtf8(),
                                     {{QStringLiteral("controller"), QVariant::fromValue(&controller)}});
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        auto *sidebar = view.find(QStringLiteral("sidebar"));
        auto *rows = view.find(QStringLiteral("sidebarRows"));
        // The spy takes the signal by its string signature, as QQuickItem, the static type here,
        // has no rowActivated member to point to.
        QSignalSpy activated(sidebar, SIGNAL(rowActivated(int)));
        // Must keep the order of the model above, since the index of the next place is turned into
        // a title through this list.
        const QStringList titles{QStringLiteral("Home"), QStringLiteral("Movies"), QStringLiteral("Live TV")};
        // The ring is on the row that Return picks, and that row is the place shown now.
        const auto ringedRows = [&view, &titles] {
            QStringList ringed;
            for (const QString &each : titles) {
                if (view.find(QStringLiteral("sidebarRow.") + each)->property("current").toBool())
                    ringed.append(each);
            }
            return ringed;
        };

        view.keyClick(Qt::Key_Tab);
        QTRY_VERIFY(rows->hasActiveFocus());
        QCOMPARE(ringedRows(), QStringList{title});
        // Each data row gets its own picture, with its tag's spaces made hyphens: "a library"
        // gives "sidebar-entered-a-library".
        view.screenshot(QStringLiteral("windowparts"),
                        QStringLiteral("sidebar-entered-")
                            + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));
        view.keyClick(Qt::Key_Return);
        QCOMPARE(activated.count(), 1);
        // Taking the entry out empties the spy, so the count of one further down stands for the
        // second Return alone.
        QCOMPARE(activated.takeFirst().value(0).toInt(), current);

        // Another place picked while the keyboard is elsewhere is where it comes back to.
        view.keyClick(Qt::Key_Tab);
        // One Tab has to leave the sidebar altogether: its rows are a single stop, not one stop
        // each.
        QTRY_VERIFY(view.find(QStringLiteral("pageControl"))->hasActiveFocus());
        // Wraps round after the last place: from 0 to 1, from 1 to 2, and from 2 to 3 % 3 = 0.
        const int next = (current + 1) % int(titles.size());
        auto *places = sidebar->property("rows").value<QObject *>();
        // The old place is deselected before the new one is selected, so two rows are never
        // selected together. The model's method is called by name, and invokeMethod returns false
        // if no method fits these argument types.
        QVERIFY(QMetaObject::invokeMethod(places,
                                          "setProperty",
                                          Q_ARG(int, current),
                                          Q_ARG(QString, QStringLiteral("selected")),
                                          Q_ARG(QVariant, false)));
        QVERIFY(QMetaObject::invokeMethod(places,
                                          "setProperty",
                                          Q_ARG(int, next),
                                          Q_ARG(QString, QStringLiteral("selected")),
                                          Q_ARG(QVariant, true)));
        view.keyClick(Qt::Key_Backtab);
        QTRY_VERIFY(rows->hasActiveFocus());
        QCOMPARE(ringedRows(), QStringList{titles.at(next)});
        view.keyClick(Qt::Key_Return);
        QCOMPARE(activated.count(), 1);
        QCOMPARE(activated.takeFirst().value(0).toInt(), next);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(WindowPartsTest)

} // namespace tst_windowparts

#include "tst_windowparts.moc"
