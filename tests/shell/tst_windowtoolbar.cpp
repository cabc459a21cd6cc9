// The window's toolbar row: which positions it holds for what the window shows, how it is edited in place, which
// look labels a trailing control, and the window title.

#include "shell/TitleRowHost.h"
#include "tests/support/TestMain.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace tst_windowtoolbar
{

using namespace zavelo;
using namespace zavelo::TitleRow;
using namespace Qt::StringLiterals;

namespace
{

const Stack home = Stack::tab(Destination::home());

// A signed-in window with its table, toolbar and counted actions. The facts point to the slot and
// the lambdas capture this, so a fixture must stay where it was built. Members are destroyed in
// reverse order, so the tester goes before the model it watches.
struct Fixture {
    TitleRowSlot slot;
    WindowToolbar toolbar;
    // Watches the model in each test and fails it when the row signals and the row count do not
    // agree, which checks the in-place edits beyond what the tests compare.
    QAbstractItemModelTester tester{&toolbar, QAbstractItemModelTester::FailureReportingMode::QtTest};
    int toggles = 0;
    int backs = 0;
    TitleRowHostFacts facts;

    // Starts at the root with the sidebar shown and an empty table, so the first row is just the
    // toggle and the separator.
    Fixture()
    {
        facts.ready = true;
        facts.chrome.signedIn = true;
        facts.sidebarToggleEnabled = true;
        facts.slot = &slot;
        facts.toggleSidebar = [this] {
            ++toggles;
        };
        facts.back = [this] {
            ++backs;
        };
    }

    // Lays the row out from the current facts and table. The tests change either one first and
    // then call this, as a window would after a change.
    void pass()
    {
        toolbar.update(toolbarInput(facts));
    }

    // Reads one role from each row, top to bottom, so that the whole toolbar can be compared as a
    // list.
    QStringList column(WindowToolbar::Role role) const
    {
        QStringList values;
        for (int row = 0; row < toolbar.rowCount(); ++row)
            values.append(toolbar.data(toolbar.index(row), role).toString());
        return values;
    }

    // Gives -1 when no row has the identifier. Look the row up again after a change that adds or
    // removes positions, since the index may have moved.
    int rowOf(const QString &identifier) const
    {
        return int(column(WindowToolbar::IdentifierRole).indexOf(identifier));
    }
};

const QString sidebarID = QStringLiteral("dev.brellum.zavelo.sidebar");
const QString backID = QStringLiteral("dev.brellum.zavelo.back");
const QString editID = QStringLiteral("dev.brellum.zavelo.trailing.edit");
const QString accountID = QStringLiteral("dev.brellum.zavelo.trailing.account");

} // namespace

class WindowToolbarTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Checks the positions at fixed indexes: the toggle at 0, back at 2 and the four trailing
    // controls from 5 to 8.
    void allowsNineIdentifiersInAFixedOrder()
    {
        const auto allowed = WindowToolbar::allowedItemIdentifiers();
        QCOMPARE(allowed.size(), 9);
        QCOMPARE(allowed.first(), sidebarID);
        QCOMPARE(allowed[2], backID);
        QCOMPARE(allowed.mid(5),
                 (QStringList{QStringLiteral("dev.brellum.zavelo.trailing.libraryControls"),
                              QStringLiteral("dev.brellum.zavelo.trailing.liveTVSort"),
                              editID,
                              accountID}));
        // Turning a slot into its identifier and back must give the same slot, or a position could
        // not be found again by its name.
        for (const auto &slot : WindowToolbar::allSlots())
            QCOMPARE(WindowToolbar::slotFor(WindowToolbar::itemIdentifier(slot)), std::optional(slot));
        // A known prefix is not enough: a trailing kind that does not exist gives no slot.
        QCOMPARE(WindowToolbar::slotFor(QStringLiteral("dev.brellum.zavelo.trailing.share")), std::nullopt);
    }

    // The fixture leaves chrome.signedIn true in all three rows, so the sidebar positions go
    // because of ready alone.
    void sidebarPositionsOnlyWhileReady_data()
    {
        QTest::addColumn<bool>("ready");
        QTest::addColumn<bool>("offlineDownloads");
        QTest::addColumn<QStringList>("identifiers");
        QTest::newRow("ready") << true << false
                               << QStringList{sidebarID, QStringLiteral("dev.brellum.zavelo.sidebarSeparator"), backID};
        // The chrome state still says signed in for a moment; without a toggle the row has no sidebar anyway.
        QTest::newRow("offline downloads") << false << true << QStringList{backID};
        QTest::newRow("signed out") << false << false << QStringList{backID};
    }
    void sidebarPositionsOnlyWhileReady()
    {
        QFETCH(bool, ready);
        QFETCH(bool, offlineDownloads);
        QFETCH(QStringList, identifiers);
        Fixture f;
        f.facts.ready = ready;
        f.facts.offlineDownloads = offlineDownloads;
        // One pushed page puts a back position in each row, so the lists are never empty.
        f.facts.chrome.selectedPathCount = 1;
        f.pass();
        QCOMPARE(f.column(WindowToolbar::IdentifierRole), identifiers);
        // The default identifiers are those of the current row, not the full list of nine.
        QCOMPARE(f.toolbar.defaultItemIdentifiers(), identifiers);
    }

    // Hiding the sidebar changes two positions in different ways: the separator is removed, while
    // the toggle stays and gets a new label.
    void togglingTheSidebarRelabelsItsItemInPlace()
    {
        Fixture f;
        f.facts.chrome.selectedPathCount = 1;
        // The account gives the row a trailing part, which must come through the change untouched.
        f.slot.registerEntry(home, QUuid::createUuid(), {TitleAccount{QStringLiteral("Ada"), {}, {}}}, {});
        f.pass();
        QCOMPARE(f.toolbar.data(f.toolbar.index(0), WindowToolbar::LabelRole).toString(),
                 QStringLiteral("Hide Sidebar"));

        // The spies start after the first layout, so they see only the edits caused by hiding the
        // sidebar.
        QSignalSpy removed(&f.toolbar, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(&f.toolbar, &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(&f.toolbar, &QAbstractItemModel::dataChanged);
        f.facts.sidebarHidden = true;
        f.pass();
        QCOMPARE(f.toolbar.data(f.toolbar.index(0), WindowToolbar::LabelRole).toString(),
                 QStringLiteral("Show Sidebar"));
        QCOMPARE(f.toolbar.data(f.toolbar.index(0), WindowToolbar::TooltipRole).toString(),
                 QStringLiteral("Show Sidebar"));
        // Only the separator goes (index 1); the toggle keeps its row, and so its view, and is relabelled there.
        QCOMPARE(removed.size(), 1);
        // The arguments of rowsRemoved are parent, first and last, so [1] is the first removed
        // row.
        QCOMPARE(removed[0][1].toInt(), 1);
        QCOMPARE(inserted.size(), 0);
        // A single dataChanged for row 0 means that the other rows are not redrawn, though they
        // have moved up by one.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed[0][0].toModelIndex().row(), 0);
        QCOMPARE(f.column(WindowToolbar::IdentifierRole),
                 (QStringList{sidebarID, backID, QStringLiteral("dev.brellum.zavelo.flexibleSpace"), accountID}));
    }

    // Pushing pages adds one position, back, at index 2 behind the toggle and the separator.
    // Nothing else is removed or put in again.
    void changesTouchOnlyThePositionsThatDiffer()
    {
        Fixture f;
        f.pass();
        QSignalSpy removed(&f.toolbar, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(&f.toolbar, &QAbstractItemModel::rowsInserted);
        f.facts.chrome.selectedPathCount = 2;
        f.pass();
        QCOMPARE(removed.size(), 0);
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(f.rowOf(backID), 2);
        // A second pass with the same facts must insert nothing more.
        f.pass();
        QCOMPARE(inserted.size(), 1);
    }

    // Two edit items share one control. It must follow the first item only, in both directions,
    // while the second stays in its "Done" mode throughout.
    void aControlIsLabelledByTheFirstItemOfItsKind()
    {
        Fixture f;
        QObject first;
        QObject second;
        const auto page = QUuid::createUuid();
        f.slot.registerEntry(home, page, {TitleEdit{&first, false, {}}, TitleEdit{&second, true, {}}}, {});
        f.pass();
        // The row can be kept for the whole test, because the later passes change what the item
        // shows and not which positions there are.
        const auto row = f.rowOf(editID);
        QCOMPARE(f.toolbar.data(f.toolbar.index(row), WindowToolbar::LabelRole).toString(), QStringLiteral("Edit"));

        // The first item changes, the second does not: the label follows the first.
        f.slot.registerEntry(home, page, {TitleEdit{&first, true, {}}, TitleEdit{&second, true, {}}}, {});
        f.pass();
        QCOMPARE(f.toolbar.data(f.toolbar.index(row), WindowToolbar::LabelRole).toString(), QStringLiteral("Done"));
        QCOMPARE(f.toolbar.data(f.toolbar.index(row), WindowToolbar::TitleRole).toString(), QStringLiteral("Done"));
        // "Done" is the edit toggle's changed state: its title is drawn semibold.
        QVERIFY(f.toolbar.data(f.toolbar.index(row), WindowToolbar::ItemActiveRole).toBool());
        f.slot.registerEntry(home, page, {TitleEdit{&first, false, {}}, TitleEdit{&second, true, {}}}, {});
        f.pass();
        QCOMPARE(f.toolbar.data(f.toolbar.index(row), WindowToolbar::LabelRole).toString(), QStringLiteral("Edit"));
    }

    // The plain and changed columns are the value texts a page publishes, one pair for each of the
    // two sort controls.
    void aSortControlShowsItsPagesChangedChoices_data()
    {
        QTest::addColumn<bool>("library");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("changed");
        QTest::newRow("library controls") << true << u"Title, Ascending, All"_s << u"Title, Ascending, Unwatched"_s;
        QTest::newRow("live TV sort") << false << u"Guide First"_s << u"Name"_s;
    }
    void aSortControlShowsItsPagesChangedChoices()
    {
        QFETCH(bool, library);
        QFETCH(QString, plain);
        QFETCH(QString, changed);
        const auto identifier =
            library ? u"dev.brellum.zavelo.trailing.libraryControls"_s : u"dev.brellum.zavelo.trailing.liveTVSort"_s;
        Fixture f;
        QObject model;
        const auto page = QUuid::createUuid();
        // Registers under the same page each time, so the new item replaces the previous one, and
        // then lays the row out.
        const auto publish = [&](bool active, const QString &value) {
            f.slot.registerEntry(home,
                                 page,
                                 {library ? TitleItem(TitleLibraryControls{&model, true, active, value, {}})
                                          : TitleItem(TitleLiveTVSort{&model, active, value, {}})},
                                 {});
            f.pass();
        };
        // Looks the row up on each call, so a read finds the control wherever it currently is.
        const auto cell = [&f, &identifier](WindowToolbar::Role role) {
            return f.toolbar.data(f.toolbar.index(f.rowOf(identifier)), role);
        };
        publish(false, plain);
        QVERIFY(!cell(WindowToolbar::ItemActiveRole).toBool());
        QCOMPARE(cell(WindowToolbar::SymbolRole).toString(), u"line.3.horizontal.decrease"_s);
        QCOMPARE(cell(WindowToolbar::ValueRole).toString(), plain);

        // The page publishes its changed choices, and the control follows in place.
        const auto row = f.rowOf(identifier);
        QSignalSpy inserted(&f.toolbar, &QAbstractItemModel::rowsInserted);
        publish(true, changed);
        // Same row and no insertion: the control was updated where it stood. If it were removed
        // and added again, its view would not survive.
        QCOMPARE(f.rowOf(identifier), row);
        QCOMPARE(inserted.size(), 0);
        QVERIFY(cell(WindowToolbar::ItemActiveRole).toBool());
        QCOMPARE(cell(WindowToolbar::SymbolRole).toString(), u"line.3.horizontal.decrease.circle.fill"_s);
        QCOMPARE(cell(WindowToolbar::ValueRole).toString(), changed);

        // Going back to the plain choices must also clear the active state and bring back the
        // plain symbol.
        publish(false, plain);
        QVERIFY(!cell(WindowToolbar::ItemActiveRole).toBool());
        QCOMPARE(cell(WindowToolbar::SymbolRole).toString(), u"line.3.horizontal.decrease"_s);
    }

    // Two accounts give one control, and it shows the name of the first.
    void theAccountControlShowsTheFirstAccountsName()
    {
        Fixture f;
        const auto page = QUuid::createUuid();
        const auto account = [](const QString &name) {
            return TitleAccount{name, {}, {}};
        };
        f.slot.registerEntry(home, page, {account(QStringLiteral("ann")), account(QStringLiteral("bo"))}, {});
        f.pass();
        const auto row = f.rowOf(accountID);
        QCOMPARE(f.toolbar.data(f.toolbar.index(row), WindowToolbar::AccountNameRole).toString(),
                 QStringLiteral("ann"));

        // A renamed account reaches the control in place.
        QSignalSpy changed(&f.toolbar, &QAbstractItemModel::dataChanged);
        f.slot.registerEntry(home, page, {account(QStringLiteral("anna")), account(QStringLiteral("bo"))}, {});
        f.pass();
        QCOMPARE(f.rowOf(accountID), row);
        QCOMPARE(f.toolbar.data(f.toolbar.index(row), WindowToolbar::AccountNameRole).toString(),
                 QStringLiteral("anna"));
        // One signal for one renamed account: the other rows are left alone.
        QCOMPARE(changed.size(), 1);
    }

    // After its position has gone, a control must not come back with what it showed before. The
    // item returns in its other mode, so a leftover would read "Edit".
    void aRemovedControlIsMadeAfreshOnItsReturn()
    {
        Fixture f;
        QObject state;
        f.slot.registerEntry(home, QUuid::createUuid(), {TitleEdit{&state, false, {}}}, {});
        f.pass();
        QVERIFY(f.rowOf(editID) >= 0);
        // Keeps no stack, which empties the table and takes the edit position out on the next
        // pass.
        f.slot.prune([](const Stack &) {
            return false;
        });
        f.pass();
        QCOMPARE(f.rowOf(editID), -1);
        f.slot.registerEntry(home, QUuid::createUuid(), {TitleEdit{&state, true, {}}}, {});
        f.pass();
        const auto row = f.rowOf(editID);
        QVERIFY(row >= 0);
        QCOMPARE(f.toolbar.data(f.toolbar.index(row), WindowToolbar::LabelRole).toString(), QStringLiteral("Done"));
    }

    // The empty table would give no trailing position, so one is added to the layout by hand
    // before the table is taken away. The toolbar must then show a position without an item rather
    // than read through the null pointer.
    void noTrailingItemWithoutATable()
    {
        Fixture f;
        WindowToolbar::Input input = toolbarInput(f.facts);
        input.layout.slots.append(Slot::trailingOf(Trailing::account));
        input.slot = nullptr;
        f.toolbar.update(input);
        const auto row = f.rowOf(accountID);
        QVERIFY(row >= 0);
        QVERIFY(!f.toolbar.data(f.toolbar.index(row), WindowToolbar::HasItemRole).toBool());
    }

    // The title starts as "Zavelo", so the first pass has nothing to announce. It signals once for
    // "Films", although two passes follow, and once more on the way back.
    void windowTitleIsThePageTitleSetOnlyOnChange()
    {
        Fixture f;
        QSignalSpy changed(&f.toolbar, &WindowToolbar::windowTitleChanged);
        f.pass();
        QCOMPARE(f.toolbar.windowTitle(), QStringLiteral("Zavelo"));
        QCOMPARE(changed.size(), 0);
        f.slot.registerEntry(home, QUuid::createUuid(), {}, QStringLiteral("Films"));
        f.pass();
        f.pass();
        QCOMPARE(f.toolbar.windowTitle(), QStringLiteral("Films"));
        QCOMPARE(changed.size(), 1);
        // The entry is still in the table, but a window that is not ready does not use it and
        // falls back to the application's name.
        f.facts.ready = false;
        f.pass();
        QCOMPARE(f.toolbar.windowTitle(), QStringLiteral("Zavelo"));
        QCOMPARE(changed.size(), 2);
    }

    // A title may have 120 UTF-16 units. A longer one is cut at or before that point, never inside
    // a character, and gets an ellipsis, so at most 121 units are shown.
    void aLongWindowTitleIsCutAtAWholeCharacter_data()
    {
        QTest::addColumn<bool>("playing");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shown");
        const QString ellipsis(QChar(0x2026));
        QTest::newRow("a name as it is") << false << u"Arrival"_s << u"Arrival"_s;
        QTest::newRow("as long as a title may be") << false << QString(120, u'a') << QString(120, u'a');
        // The ellipsis comes on top of the 120 units and does not take the place of the last one.
        QTest::newRow("one past") << false << QString(121, u'a') << QString(120, u'a') + ellipsis;
        QTest::newRow("a hundred thousand characters")
            << false << QString(100'000, u'a') << QString(120, u'a') + ellipsis;
        QTest::newRow("what plays") << true << QString(100'000, u'b') << QString(120, u'b') + ellipsis;
        // The first pair fills units 119 and 120, counted from 0, and would be split by a cut
        // after 120 units. The cut moves back to 119.
        QTest::newRow("a surrogate pair across the cut stays whole")
            << false << QString(119, u'a') + u"\U0001F3AC"_s.repeated(10) << QString(119, u'a') + ellipsis;
        // Letter and marks take three units, 118 to 120, so the whole group is left out and the
        // cut is at 118.
        QTest::newRow("combining marks across the cut stay with their letter")
            << false << QString(118, u'a') + u"e\u0301\u0301"_s.repeated(10) << QString(118, u'a') + ellipsis;
        // The first character alone is longer than the limit. None of it can be kept, and only the
        // ellipsis is shown.
        QTest::newRow("one letter with marks past the cut")
            << false << u"e"_s + QString(100'000, QChar(0x0301)) << ellipsis;
    }
    void aLongWindowTitleIsCutAtAWholeCharacter()
    {
        QFETCH(bool, playing);
        QFETCH(QString, title);
        QFETCH(QString, shown);
        Fixture f;
        QSignalSpy changed(&f.toolbar, &WindowToolbar::windowTitleChanged);
        // The text reaches the window title either from the player or from the page's entry. Both
        // ways must be cut alike.
        if (playing)
            f.facts.playerTitle = title;
        else
            f.slot.registerEntry(home, QUuid::createUuid(), {}, title);
        f.pass();
        QCOMPARE(f.toolbar.windowTitle(), shown);
        // The desktop hears of it once, however often the row is laid out again.
        f.pass();
        QCOMPARE(changed.size(), 1);
    }

    // Activates each control by its row and counts the calls, so an action run twice or by the
    // wrong control shows up in the counters.
    void activatingRunsTheItemsAction()
    {
        Fixture f;
        f.facts.chrome.selectedPathCount = 1;
        int toggled = 0;
        int opened = 0;
        QObject state;
        f.slot.registerEntry(home,
                             QUuid::createUuid(),
                             {TitleEdit{&state,
                                        false,
                                        [&] {
                                            ++toggled;
                                        }},
                              TitleAccount{QStringLiteral("Ada"),
                                           {},
                                           [&] {
                                               ++opened;
                                           }}},
                             {});
        f.pass();
        f.toolbar.activate(f.rowOf(sidebarID));
        f.toolbar.activate(f.rowOf(backID));
        f.toolbar.activate(f.rowOf(editID));
        f.toolbar.activate(f.rowOf(accountID));
        // This is what rowOf gives for an absent control. It must be ignored and not be used as an
        // index.
        f.toolbar.activate(-1);
        QCOMPARE(f.toggles, 1);
        QCOMPARE(f.backs, 1);
        QCOMPARE(toggled, 1);
        QCOMPARE(opened, 1);

        // A sheet in front disables back and the trailing controls; a player disables the toggle.
        f.facts.chrome.accountShown = true;
        f.facts.sidebarToggleEnabled = false;
        // The positions stay in the row while disabled, so the lookups below still find them, and
        // it is the disabled state that keeps the counters at 1.
        f.pass();
        f.toolbar.activate(f.rowOf(sidebarID));
        f.toolbar.activate(f.rowOf(backID));
        f.toolbar.activate(f.rowOf(accountID));
        QCOMPARE(f.toggles, 1);
        QCOMPARE(f.backs, 1);
        QCOMPARE(opened, 1);
    }

    // The same check runs for both controls that open a menu.
    void aMenuControlAsksItsPageToOpenTheMenuUnderIt_data()
    {
        QTest::addColumn<bool>("library");
        QTest::newRow("library controls") << true;
        QTest::newRow("live TV sort") << false;
    }
    void aMenuControlAsksItsPageToOpenTheMenuUnderIt()
    {
        QFETCH(bool, library);
        Fixture f;
        QObject model;
        // Stands for the control that was pressed, which the menu is to open under. The second
        // item also uses it as its model, only to differ from the first.
        QObject control;
        QList<QObject *> openedUnder;
        // Records what it was asked to open under, in the order of the calls.
        const TitleMenuOpening open = [&](QObject *under) {
            openedUnder.append(under);
        };
        const TitleItem item = library ? TitleItem(TitleLibraryControls{&model, true, false, {}, open})
                                       : TitleItem(TitleLiveTVSort{&model, false, {}, open});
        // The first item of the kind is the one the control shows, so only its page is asked.
        const TitleMenuOpening openSecond = [&](QObject *) {
            // Adds a null entry, so a call to the wrong page would make the comparison below fail.
            openedUnder.append(nullptr);
        };
        const TitleItem second = library ? TitleItem(TitleLibraryControls{&control, false, false, {}, openSecond})
                                         : TitleItem(TitleLiveTVSort{&control, false, {}, openSecond});
        f.slot.registerEntry(home, QUuid::createUuid(), {item, second}, {});
        f.pass();
        const auto identifier = QStringLiteral("dev.brellum.zavelo.trailing.")
            + (library ? QStringLiteral("libraryControls") : QStringLiteral("liveTVSort"));
        QVERIFY(f.rowOf(identifier) >= 0);
        // The second argument is handed on to the item's action, so that the page knows where to
        // open its menu.
        f.toolbar.activate(f.rowOf(identifier), &control);
        QCOMPARE(openedUnder, QList<QObject *>{&control});

        // Behind a sheet the control is disabled and the menu stays closed.
        f.facts.chrome.accountShown = true;
        f.pass();
        f.toolbar.activate(f.rowOf(identifier), &control);
        QCOMPARE(openedUnder.size(), 1);
    }
};

ZAVELO_TEST_GUILESS_MAIN(WindowToolbarTest)

} // namespace tst_windowtoolbar

#include "tst_windowtoolbar.moc"
