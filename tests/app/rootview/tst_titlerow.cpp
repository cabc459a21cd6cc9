// The title row as pages fill it: a page's registration collects the items declared anywhere inside it in
// view-tree order while it is current, and the toolbar row draws them over the page with the blurred band that
// shows once content has scrolled under the row.

#include "shell/TitleRowHost.h"
#include "shell/TitleRowSlot.h"
#include "tests/support/ItemsNamed.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"

#include <QFont>
#include <QQuickItem>
#include <QTest>

namespace tst_titlerow
{

using namespace zavelo;

namespace
{

// The lookups below use this stack, so it has to be the same one the QML page names with
// TitleRowPage.Stack.home.
const auto home = TitleRow::Stack::tab(Destination::home());

// Reduces the items to their kinds in the order given, so one comparison checks which items are
// there, their order and that none comes twice, whatever their labels or state.
QList<TitleRow::Trailing> kinds(const QList<TitleItem> &items)
{
    QList<TitleRow::Trailing> result;
    for (const auto &item : items)
        result.append(kindOf(item));
    return result;
}

// A page with a library menu in a nested view, an edit toggle deeper still, and the account button last; the
// edit toggle flips the page's own editing flag, and the account button can be taken away.
const QByteArray page = R"(
import QtQuick
import Zavelo.Shell
Item {
    id: page
    required property QtObject table
    property bool current: false
    property bool editing: false
    property bool showsAccount: true
    TitleRowPage { slot: page.table; stack: TitleRowPage.Stack.home; current: page.current; name: "Home" }
    Item {
        TitleRowItem { kind: TitleRowItem.Kind.libraryControls; model: page; offersFilter: true }
        Item {
            TitleRowItem {
                kind: TitleRowItem.Kind.edit; editState: page; editing: page.editing
                onTriggered: page.editing = !page.editing
            }
        }
    }
    Loader {
        active: page.showsAccount
        sourceComponent: TitleRowItem { kind: TitleRowItem.Kind.account; accountName: "ann" }
    }
}
)";

} // namespace

// Each test builds its own harness and shares nothing with the others. The first reads the slot
// directly, the next two check a single QML piece from a table of rows, and the last joins slot,
// toolbar and row in one window.
class TitleRowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aPageRegistersItsItemsInViewTreeOrderWhileCurrent()
    {
        // Declared before the harness so that it is destroyed after it: a page that goes takes its
        // entries out of the slot, which must still be alive then.
        TitleRowSlot slot;
        ViewHarness view(QSize(400, 300));
        QQuickItem *root = view.load(page, {{QStringLiteral("table"), QVariant::fromValue<QObject *>(&slot)}});
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        // The page loads with current false, and its items must not show up in the slot yet.
        QVERIFY(slot.isEmpty());

        root->setProperty("current", true);
        using T = TitleRow::Trailing;
        // Polled, since the list need not be complete when setProperty returns. The expected order
        // is that of the tree: the nested menu, the toggle one level deeper, then the Loader's
        // account button. The parentheses around the list keep the macro from splitting it at its
        // commas.
        QTRY_COMPARE(kinds(slot.items(home)), (QList<T>{T::libraryControls, T::edit, T::account}));
        QCOMPARE(slot.title(home), std::optional(QStringLiteral("Home")));
        // The label comes from the page's offersFilter: true, so this shows that an item's own
        // properties reach the slot along with its kind.
        QCOMPARE(TitleItemLook::of(*slot.item(T::libraryControls, home)).label, QStringLiteral("Sort and Filter"));

        // A changed item reaches the table at once.
        root->setProperty("editing", true);
        // Compared without polling on purpose: no event loop runs between the change and this
        // line, so a slot that waited for a later turn would fail here.
        QCOMPARE(TitleItemLook::of(*slot.item(T::edit, home)).label, QStringLiteral("Done"));
        // An item that goes leaves the list.
        root->setProperty("showsAccount", false);
        // A Loader may let its item go on a later turn, hence the polling here.
        QTRY_COMPARE(kinds(slot.items(home)), (QList<T>{T::libraryControls, T::edit}));

        // Giving up current must empty the slot within the same call.
        root->setProperty("current", false);
        QVERIFY(slot.isEmpty());
        // Made current again so that the deletion has entries to take out; with an empty slot the
        // last check would hold whatever the deletion did.
        root->setProperty("current", true);
        QVERIFY(!slot.isEmpty());
        delete root;
        QVERIFY(slot.isEmpty());
        // Read after the deletion, so that warnings raised while the page is torn down count as
        // well.
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void thePageTitleKeepsTheScreenMarginOnlyWhenAsked_data()
    {
        QTest::addColumn<bool>("margin");
        QTest::newRow("with the screen's margin") << true;
        QTest::newRow("without a margin") << false;
    }
    void thePageTitleKeepsTheScreenMarginOnlyWhenAsked()
    {
        QFETCH(bool, margin);
        ViewHarness view(QSize(400, 200));
        // The margin is written into the source as a literal, so the title has it from its first
        // layout and no change after loading is involved.
        QQuickItem *root =
            view.load(QByteArray("import QtQuick\nimport Zavelo.Ui\nPageTitle { text: \"Downloads\"; margin: ")
                      + (margin ? "true" : "false") + " }");
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        auto *text = view.find(QStringLiteral("pageTitleText"));
        QVERIFY(text);
        // The desktop preset's screen margin is 16 points.
        QCOMPARE(text->x(), margin ? 16.0 : 0.0);
        // The margin is taken off both sides: 400 - 2 * 16 leaves 368, starting at x 16. Without
        // it the text fills all 400 from x 0.
        QCOMPARE(text->width(), margin ? 400.0 - 32.0 : 400.0);
        QCOMPARE(text->property("text").toString(), QStringLiteral("Downloads"));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void theHomeContentTopNeedsBothMeasurements_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QVariant>("top");
        // The sum of both measurements, 10 + 30 = 40. In the other rows an empty QVariant stands
        // for undefined, and a title height of 0 counts as not measured, so it does not give 10.
        QTest::newRow("both measured") << "homeContentTop(10, 30)" << QVariant(40.0);
        QTest::newRow("a title without height") << "homeContentTop(10, 0)" << QVariant();
        QTest::newRow("no scroll top yet") << "homeContentTop(undefined, 30)" << QVariant();
        QTest::newRow("no title yet") << "homeContentTop(10, undefined)" << QVariant();
    }
    void theHomeContentTopNeedsBothMeasurements()
    {
        QFETCH(QString, call);
        QFETCH(QVariant, top);
        ViewHarness view(QSize(100, 100));
        // The call is pasted in as a QML binding, so undefined reaches the rule as a real script
        // value, and a result of undefined comes back to C++ as an invalid QVariant.
        QQuickItem *root = view.load("import QtQuick\nimport Zavelo.Shell\nItem { property var contentTop: TitleRowRules."
                                     + call.toUtf8() + " }");
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        const QVariant measured = root->property("contentTop");
        QCOMPARE(measured.isValid(), top.isValid());
        if (top.isValid())
            QCOMPARE(measured.toDouble(), top.toDouble());
    }

    // Follows the full circle: QML items register in the slot, its entriesChanged runs refresh,
    // refresh hands the toolbar new input, and ToolbarRow draws it. A pressed button goes back the
    // other way to the page's onTriggered, whose change starts the circle again.
    void theTitleRowOverScrolledContent()
    {
        // The slot, the toolbar and the two counters are used by reference or pointer from refresh
        // and the QML scene, so they are declared before the harness and outlive it.
        TitleRowSlot slot;
        WindowToolbar toolbar;
        bool sidebarHidden = false;
        int backs = 0;
        // Builds the facts from scratch on each call and reads sidebarHidden as it is then. The
        // list of buttons expected further down holds for this set of facts.
        const auto refresh = [&] {
            TitleRowHostFacts facts;
            facts.ready = true;
            facts.destination = Destination::home();
            facts.chrome.signedIn = true;
            facts.chrome.selectedPathCount = 1;
            facts.sidebarHidden = sidebarHidden;
            facts.sidebarToggleEnabled = true;
            facts.slot = &slot;
            facts.toggleSidebar = [&sidebarHidden] {
                sidebarHidden = !sidebarHidden;
            };
            facts.back = [&backs] {
                ++backs;
            };
            toolbar.update(toolbarInput(facts));
        };
        connect(&slot, &TitleRowSlot::entriesChanged, this, refresh);
        // Run once by hand, as the signal comes with a change of entries and the toolbar needs
        // input before the scene is loaded.
        refresh();

        ViewHarness view(QSize(900, 500));
        // The band and the row are declared after the list and so are drawn over it. The list's
        // top margin is the row's height, which puts its first line below the row at rest. Its 40
        // lines of 48 make 1920 points, enough to scroll by 200 in a window 500 high.
        QQuickItem *root = view.load(R"(
import QtQuick
import Zavelo.Ui
import Zavelo.Shell
import Zavelo.App
Item {
    id: window
    required property QtObject table
    required property WindowToolbar toolbar
    property int contentClicks: 0
    property bool editing: false
    ListView {
        id: scroller
        objectName: "scroller"
        anchors.fill: parent
        topMargin: row.height
        model: 40
        delegate: Rectangle {
            required property int index
            width: ListView.view.width
            height: 48
            color: index % 2 ? "#3b5bdb" : "#e8590c"
            Text { anchors.centerIn: parent; text: "Row " + parent.index; color: "white"; textFormat: Text.PlainText }
        }
        MouseArea { anchors.fill: parent; onClicked: window.contentClicks += 1 }
        TitleRowPage { slot: window.table; stack: TitleRowPage.Stack.home; current: true; name: "Home" }
        TitleRowItem {
            kind: TitleRowItem.Kind.edit; editState: window; editing: window.editing
            onTriggered: window.editing = !window.editing
        }
        TitleRowItem { kind: TitleRowItem.Kind.account; accountName: "ann" }
    }
    TitleRowBlur {
        objectName: "titleRowBlur"
        width: parent.width
        source: scroller
        row: row.height
        shown: TitleRowRules.scrolledUnder(scroller.contentY, scroller.topMargin)
    }
    ToolbarRow { id: row; width: parent.width; height: implicitHeight; toolbar: window.toolbar }
}
)",
                                     {{QStringLiteral("table"), QVariant::fromValue<QObject *>(&slot)},
                                      {QStringLiteral("toolbar"), QVariant::fromValue(&toolbar)}});
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QCOMPARE(toolbar.windowTitle(), QStringLiteral("Home"));
        auto *blur = view.find(QStringLiteral("titleRowBlur"));
        auto *scroller = view.find(QStringLiteral("scroller"));
        QVERIFY(blur && scroller);
        QVERIFY(!blur->isVisible());

        // Half a point is not yet under the row; a little more is.
        const double top = scroller->property("contentY").toDouble();
        scroller->setProperty("contentY", top + 0.5);
        QVERIFY(!blur->property("shown").toBool());
        scroller->setProperty("contentY", top + 200);
        QVERIFY(blur->property("shown").toBool());
        // Waits for full opacity, so that the picture below shows the finished band.
        QTRY_COMPARE(blur->opacity(), 1.0);
        view.screenshot(QStringLiteral("titlerow"), QStringLiteral("scrolled-content"));

        // The band takes no clicks: they reach the content under it.
        QTest::mouseClick(&view.window(), Qt::LeftButton, Qt::NoModifier, QPoint(450, 60));
        QCOMPARE(root->property("contentClicks").toInt(), 1);

        // The controls: labelled for screen readers and tooltips, reached by the keyboard, run by Space.
        auto *edit = view.find(QStringLiteral("dev.brellum.zavelo.trailing.edit.button"));
        auto *account = view.find(QStringLiteral("dev.brellum.zavelo.trailing.account.button"));
        QVERIFY(edit && account);
        // Only the account's position makes an account button; the others would hold one hidden.
        QCOMPARE(itemsNamed(view.window().contentItem(), QStringLiteral("accountAvatar")).size(), 1);
        // Nor do the separator and the spaces make a button, which they would only hide.
        QStringList buttons;
        // Looks at the direct children of each position, where a button's object name ends in
        // ".button".
        for (auto *position : view.find(QStringLiteral("toolbarPositions"))->childItems()) {
            for (auto *item : position->childItems()) {
                if (item->objectName().endsWith(u".button"))
                    buttons.append(item->objectName());
            }
        }
        // Sorted because the check is about which buttons exist, not where they stand; the
        // expected names are in alphabetical order to match.
        buttons.sort();
        QCOMPARE(buttons,
                 QStringList({QStringLiteral("dev.brellum.zavelo.back.button"),
                              QStringLiteral("dev.brellum.zavelo.sidebar.button"),
                              QStringLiteral("dev.brellum.zavelo.trailing.account.button"),
                              QStringLiteral("dev.brellum.zavelo.trailing.edit.button")}));
        QCOMPARE(edit->property("title").toString(), QStringLiteral("Edit"));
        // Looks the button up anew on each call, so the answer does not rest on a pointer found
        // before the toolbar changed. The button and its title must exist when it is called.
        const auto titleWeight = [&view] {
            const auto *button = view.find(QStringLiteral("dev.brellum.zavelo.trailing.edit.button"));
            return button->findChild<QQuickItem *>(QStringLiteral("toolbarButtonTitle"))
                ->property("font")
                .value<QFont>()
                .weight();
        };
        QCOMPARE(titleWeight(), QFont::Normal);
        QCOMPARE(account->property("tooltip").toString(), QStringLiteral("Account"));
        bool reached = false;
        // How many stops come before the edit button is left open; it has to be reached within
        // six. The loop ends at once when it has the focus, since the Space below goes to whatever
        // is focused.
        for (int tab = 0; tab < 6 && !reached; ++tab) {
            view.keyClick(Qt::Key_Tab);
            reached = edit->hasActiveFocus();
        }
        QVERIFY(reached);
        view.keyClick(Qt::Key_Space);
        // The page's flag flips with the key press, while the new title has to come round through
        // the slot and the toolbar, so that one is polled.
        QVERIFY(root->property("editing").toBool());
        QTRY_COMPARE(view.find(QStringLiteral("dev.brellum.zavelo.trailing.edit.button"))->property("title").toString(),
                     QStringLiteral("Done"));
        QCOMPARE(titleWeight(), QFont::DemiBold);
        view.screenshot(QStringLiteral("titlerow"), QStringLiteral("editing"));
        view.click(view.find(QStringLiteral("dev.brellum.zavelo.back.button")));
        QCOMPARE(backs, 1);

        scroller->setProperty("contentY", top);
        // The rule answers at once, but the band may still be fading out, so its visibility is
        // polled.
        QVERIFY(!blur->property("shown").toBool());
        QTRY_VERIFY(!blur->isVisible());
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(TitleRowTest)

} // namespace tst_titlerow

#include "tst_titlerow.moc"
