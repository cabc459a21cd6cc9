// The libraries page in a real window over the real browse model, its real client and the fake server: the
// switches and the rule that one video library stays shown, reordering by drag and by accessibility action, the
// states without libraries and the unreachable panel's retry; on television, the lists in the account panel's
// width with the television's footer.

#include "tests/support/AwaitTask.h"
#include "tests/support/BrowseFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/environment/ZaveloEnvironment.h"
#include "ui/theme/ZaveloTheme.h"

#include <QAccessible>
#include <QTest>

namespace tst_settingslibrariespage
{

using namespace zavelo;
using namespace zavelo::test;
using namespace Qt::StringLiterals;

namespace
{

const QByteArray pageQml = R"(
import QtQuick
import Zavelo.Screens.Settings

SettingsLibrariesPage {
    objectName: "librariesPage"
}
)";

QString moviesID()
{
    return BrowseFixture::movies().id;
}

QString showsID()
{
    return BrowseFixture::shows().id;
}

// The order as the browse model has it. Tests compare it with the order of the rows on screen, so
// that model and page are checked apart.
QStringList sidebarOrder(const BrowseModel &browse)
{
    QStringList ids;
    for (const auto &library : browse.sidebarOrderedLibraries())
        ids.append(library.id);
    return ids;
}

bool isShown(const ViewHarness &view, const QString &name)
{
    const QQuickItem *item = view.find(name);
    return item && item->isVisible();
}

/// Every item below `item` in the visual tree whose object name starts so.
QList<QQuickItem *> itemsBelow(QQuickItem *item, const QString &prefix)
{
    // Goes through the visual children rather than the object children, because items made by
    // views and repeaters need not be object children of the item they appear in. Parents come
    // before their descendants. `item` must not be null.
    QList<QQuickItem *> found;
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName().startsWith(prefix))
            found.append(child);
        found += itemsBelow(child, prefix);
    }
    return found;
}

// The prefix search narrows the candidates and the full name decides, since one id may be the
// start of another: a search for `libraryRow.a` would also bring up `libraryRow.ab`. A null item
// gives null, so the result of a failed lookup can be passed straight in.
QQuickItem *itemBelow(QQuickItem *item, const QString &name)
{
    if (!item)
        return nullptr;
    for (QQuickItem *found : itemsBelow(item, name)) {
        if (found->objectName() == name)
            return found;
    }
    return nullptr;
}

/// A library's switch in the Shown list.
QQuickItem *shownSwitch(const ViewHarness &view, const QString &id)
{
    // The search stays inside the Shown list because the page has a Home list beside it, with rows
    // for libraries too.
    return itemBelow(view.find(u"shownList"_s), u"librarySwitch."_s + id);
}

QQuickItem *shownRow(const ViewHarness &view, const QString &id)
{
    return itemBelow(view.find(u"shownList"_s), u"libraryRow."_s + id);
}

/// The names of the Shown rows from the top of the page down.
QStringList shownRowsInOrder(const ViewHarness &view)
{
    QList<QQuickItem *> rows = itemsBelow(view.find(u"shownList"_s), u"libraryRow."_s);
    // Sorted by position in the scene, because the order of visual children follows creation and
    // stacking, not where a row ends up after a move.
    std::sort(rows.begin(), rows.end(), [](const QQuickItem *left, const QQuickItem *right) {
        return left->mapToScene(QPointF()).y() < right->mapToScene(QPointF()).y();
    });
    QStringList ids;
    // Cuts the prefix off to leave the id: `libraryRow.abc` becomes `abc`, which can be compared
    // with the model's ids.
    for (const QQuickItem *row : rows)
        ids.append(row->objectName().mid(u"libraryRow."_s.size()));
    return ids;
}

// Null when the row has no accessible interface or no actions. Callers use the result directly, so
// they need a row that exists and offers actions.
QAccessibleActionInterface *actionsOf(QQuickItem *row)
{
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(row);
    return interface ? interface->actionInterface() : nullptr;
}

/// The browse model has read the libraries from the fake server.
bool loaded(BrowseFixture &f)
{
    // The refresh has to finish before the count means anything. Two is the number of libraries in
    // the fixture, and several tests rely on both being there.
    return finishes(f.browse->refresh(false, false)) && f.browse->sidebarOrderedLibraries().size() == 2;
}

} // namespace

// Each test builds its own server, model and window, so a changed order or a hidden library does
// not reach the next test.
class SettingsLibrariesPageViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Takes the rule through its full circle with two libraries: both free, one hidden and the
    // other locked, then both free again. The model and the switches are checked separately, as
    // either could be right without the other.
    void theLastShownVideoLibraryStaysAndASecondFreesBoth()
    {
        BrowseFixture f;
        QVERIFY(loaded(f));
        ViewHarness view(QSize(640, 720));
        QVERIFY(view.load(pageQml, {{u"browse"_s, QVariant::fromValue(f.browse.get())}}));
        QVERIFY(isShown(view, u"shownList"_s));
        QVERIFY(isShown(view, u"homeList"_s));
        QVERIFY(shownSwitch(view, moviesID())->isEnabled());
        QVERIFY(shownSwitch(view, showsID())->isEnabled());
        view.screenshot(u"settingslibrariespage"_s, u"loaded"_s);

        // Shows off from the keyboard: Movies is the last one shown and cannot be switched off.
        shownSwitch(view, showsID())->forceActiveFocus(Qt::TabFocusReason);
        view.keyClick(Qt::Key_Space);
        // The lock on Movies follows from a change to the other library, so it is polled. Once it
        // is there, the model's answer for Shows can be read directly.
        QTRY_VERIFY(!shownSwitch(view, moviesID())->isEnabled());
        QVERIFY(!f.browse->isShown(BrowseFixture::shows()));
        QVERIFY(!shownSwitch(view, showsID())->property("checked").toBool());
        view.screenshot(u"settingslibrariespage"_s, u"last-library-locked"_s);
        // A click on the locked switch must change nothing, neither the library in the model nor
        // the switch's own checked value.
        view.click(shownSwitch(view, moviesID()));
        QVERIFY(f.browse->isShown(BrowseFixture::movies()));
        QVERIFY(shownSwitch(view, moviesID())->property("checked").toBool());

        // Shows on again: both can be switched.
        view.click(shownSwitch(view, showsID()));
        // The lock depends on how many are shown, not on the library: with a second one back,
        // Movies is free again without having been touched.
        QTRY_VERIFY(shownSwitch(view, moviesID())->isEnabled());
        QVERIFY(shownSwitch(view, showsID())->isEnabled());
        QVERIFY(f.browse->isShown(BrowseFixture::shows()));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void theReorderButtonIsASymbolAndTheFootersNameTheSidebar()
    {
        BrowseFixture f;
        QVERIFY(loaded(f));
        ViewHarness view(QSize(640, 720));
        QVERIFY(view.load(pageQml, {{u"browse"_s, QVariant::fromValue(f.browse.get())}}));

        // Up and down arrows in place of a word; a screen reader still hears "Reorder".
        QQuickItem *reorder = view.find(u"reorderButton"_s);
        QQuickItem *symbol = itemBelow(reorder, u"labelSymbol"_s);
        QVERIFY(symbol && symbol->isVisible());
        // Just the end of the path is compared, so the test does not depend on where the icon is
        // kept. On a mismatch the actual source is printed.
        QVERIFY2(symbol->property("source").toUrl().path().endsWith(u"/swap_vert.svg"_s),
                 qPrintable(symbol->property("source").toString()));
        // The text label is still in the button, hidden; the check is about visibility, not about
        // the label being gone.
        QVERIFY(!itemBelow(reorder, u"labelTitle"_s)->isVisible());
        QQuickItem *control = itemBelow(reorder, u"buttonControl"_s);
        // Switched on around the query and off again afterwards, because this setting belongs to
        // the whole process and would otherwise carry over into the tests that follow.
        QAccessible::setActive(true);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
        QCOMPARE(face->text(QAccessible::Name), u"Reorder"_s);
        QAccessible::setActive(false);

        // The window's places are a sidebar: the footers say so.
        const QString shownFooter =
            itemBelow(view.find(u"shownList"_s), u"sectionFooter"_s)->property("text").toString();
        const QString homeFooter = itemBelow(view.find(u"homeList"_s), u"sectionFooter"_s)->property("text").toString();
        // The wording for a window, with the sentence about Downloads. The television has another
        // text, checked in its own test.
        QCOMPARE(shownFooter,
                 u"One library always stays shown. The sidebar follows this order. Downloads appears in the sidebar "
                 "while something is downloaded."_s);
        QCOMPARE(homeFooter, u"Home's shelves follow this order. A library off Home stays in the sidebar."_s);
        view.screenshot(u"settingslibrariespage"_s, u"footers"_s);

        // From the keyboard: the focused button turns reordering on.
        control->forceActiveFocus(Qt::TabFocusReason);
        view.keyClick(Qt::Key_Space);
        // The handles are the visible effect of the mode, so they are awaited first; the button's
        // `selected` value is read after that.
        QTRY_VERIFY(isShown(view, u"dragHandle."_s + moviesID()));
        QVERIFY(reorder->property("selected").toBool());
        // While reordering the button holds the accent.
        QTRY_COMPARE(itemBelow(reorder, u"capsule"_s)->property("color").value<QColor>(),
                     ui::ZaveloTheme::desktop().accent);
        view.screenshot(u"settingslibrariespage"_s, u"reorder-focused"_s);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // The theme is set on the loaded page, not before, so the page has to lay itself out again for
    // it. The width is therefore polled, and the centre is measured once the width is right.
    void onTelevisionTheListsKeepThePanelsWidth()
    {
        BrowseFixture f;
        QVERIFY(loaded(f));
        const QSize screen(1920, 1080);
        ViewHarness view(screen);
        QQuickItem *root = view.load(pageQml, {{u"browse"_s, QVariant::fromValue(f.browse.get())}});
        QVERIFY(root);
        const ui::ZaveloTheme tv = ui::ZaveloTheme::television();
        ui::ZaveloEnvironment::of(root)->setTheme(tv);

        const QQuickItem *scroll = view.find(u"librariesScroll"_s);
        QTRY_COMPARE(scroll->width(), tv.accountPanelWidth);
        // The middle of the list in scene coordinates must be the middle of the screen: 1920 / 2 =
        // 960. This catches a list with the right width that sits at one side.
        QCOMPARE(scroll->mapToScene(QPointF(scroll->width() / 2, 0)).x(), screen.width() / 2.0);
        // Television has its own instruction, to press and hold a row, and leaves out the sentence
        // about Downloads.
        QCOMPARE(itemBelow(view.find(u"shownList"_s), u"sectionFooter"_s)->property("text").toString(),
                 u"One library always stays shown. The sidebar follows this order. Press and hold a row to move it."_s);
        view.screenshot(u"settingslibrariespage"_s, u"tv"_s);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // Moves the same row in three ways, by accessibility action, by dragging and by arrow keys.
    // After the action, the drag and the first key press both the model's order and the order on
    // screen are compared. The steps build on each other: each starts from the order the one
    // before left.
    void aDragAndMoveDownReorderTheSidebar()
    {
        BrowseFixture f;
        QVERIFY(loaded(f));
        ViewHarness view(QSize(640, 720));
        QVERIFY(view.load(pageQml, {{u"browse"_s, QVariant::fromValue(f.browse.get())}}));
        // The starting order is read from the model instead of being written down, so the test
        // holds whichever library comes first.
        const QStringList start = sidebarOrder(*f.browse);
        QCOMPARE(shownRowsInOrder(view), start);
        const QString first = start.at(0);
        const QString second = start.at(1);

        // The first row only moves down, the last only up.
        QCOMPARE(actionsOf(shownRow(view, first))->actionNames(), QStringList{u"Move Down"_s});
        QCOMPARE(actionsOf(shownRow(view, second))->actionNames(), QStringList{u"Move Up"_s});
        // `doAction` takes the same name that `actionNames` lists, so this goes the way a screen
        // reader would.
        actionsOf(shownRow(view, first))->doAction(u"Move Down"_s);
        QTRY_COMPARE(sidebarOrder(*f.browse), (QStringList{second, first}));
        // The page follows the model, so its rows are awaited on their own after the model has the
        // new order.
        QTRY_COMPARE(shownRowsInOrder(view), (QStringList{second, first}));

        // The handles show while reordering; dragging the lower row's handle up one row puts it back on top.
        QVERIFY(!isShown(view, u"dragHandle."_s + first));
        view.click(view.find(u"reorderButton"_s));
        QTRY_VERIFY(isShown(view, u"dragHandle."_s + first));
        QVERIFY(view.find(u"reorderButton"_s)->property("selected").toBool());
        view.screenshot(u"settingslibrariespage"_s, u"reordering"_s);
        // Looked up after the move, when this library is the lower row, so the points computed
        // from it are where the handle is now.
        QQuickItem *handle = itemBelow(shownRow(view, first), u"dragHandle."_s + first);
        // One row height is the distance of the drag, just enough to change places with the row
        // above.
        const qreal rowHeight = shownRow(view, first)->height();
        // Scene points, fixed before the row starts to follow the pointer.
        const QPointF from = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2));
        QTest::mousePress(&view.window(), Qt::LeftButton, Qt::NoModifier, from.toPoint());
        // The pointer travels in quarters, as a drag needs movement between press and release to
        // be recognised. With a row of 60 the moves go up by 15, 30, 45 and 60. The height is a
        // floating-point value, so dividing by 4 loses nothing. The release follows at the last of
        // these points.
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(&view.window(), (from - QPointF(0, rowHeight * step / 4)).toPoint());
        QTest::mouseRelease(&view.window(), Qt::LeftButton, Qt::NoModifier, (from - QPointF(0, rowHeight)).toPoint());
        // The lower row is back on top, so the order is the one from the beginning, ready for the
        // keyboard part.
        QTRY_COMPARE(sidebarOrder(*f.browse), start);
        QTRY_COMPARE(shownRowsInOrder(view), start);

        // From the keyboard: Down on the focused handle moves its row, which keeps the focus.
        QQuickItem *topHandle = itemBelow(shownRow(view, first), u"dragHandle."_s + first);
        topHandle->forceActiveFocus(Qt::TabFocusReason);
        view.keyClick(Qt::Key_Down);
        QTRY_COMPARE(sidebarOrder(*f.browse), (QStringList{second, first}));
        QTRY_COMPARE(shownRowsInOrder(view), (QStringList{second, first}));
        // The very same item must hold the focus, not merely one for the same library: rows
        // rebuilt on a move would lose it.
        QCOMPARE(view.window().activeFocusItem(), topHandle);
        // Works without focusing again, which is the point of keeping the focus: someone can press
        // the arrows repeatedly to carry a row along.
        view.keyClick(Qt::Key_Up);
        QTRY_COMPARE(sidebarOrder(*f.browse), start);

        view.click(view.find(u"reorderButton"_s));
        QTRY_VERIFY(!isShown(view, u"dragHandle."_s + first));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // Starts from a failed load and recovers through the page itself: the retry button, not the
    // test, causes the second load.
    void theUnreachablePanelsRetryLoadsTheLists()
    {
        BrowseFixture f;
        const QString views = u"/Users/%1/Views"_s.arg(f.user.id);
        // The override covers this one path and stays in force until it is cleared, so the error
        // state holds while the page is looked at.
        f.server.forceResponse(views, 503);
        // This asks that the refresh comes to an end, not that it succeeds: the server answers 503
        // here and the step still passes.
        QVERIFY(finishes(f.browse->refresh(false, false)));
        ViewHarness view(QSize(640, 720));
        QVERIFY(view.load(pageQml, {{u"browse"_s, QVariant::fromValue(f.browse.get())}}));
        QTRY_VERIFY(isShown(view, u"librariesUnreachable"_s));
        QVERIFY(!isShown(view, u"shownList"_s));
        QVERIFY(!isShown(view, u"reorderButton"_s));
        view.screenshot(u"settingslibrariespage"_s, u"unreachable"_s);

        // Has to come before the click, or the retry would meet the same 503.
        f.server.clearOverrides(views);
        QQuickItem *retry = nullptr;
        // An empty prefix matches all names, so this goes through the whole panel. The retry
        // button is recognised by being visible and reachable with Tab; if several items were, the
        // last one would be taken.
        for (QQuickItem *item : itemsBelow(view.find(u"librariesUnreachable"_s), QString())) {
            if (item->property("activeFocusOnTab").toBool() && item->isVisible())
                retry = item;
        }
        QVERIFY(retry);
        view.click(retry);
        // The retry makes real requests to the fake server, so it gets a longer limit than a
        // change within the page.
        QTRY_VERIFY_WITH_TIMEOUT(isShown(view, u"shownList"_s), 10000);
        QVERIFY(!isShown(view, u"librariesUnreachable"_s));
        QCOMPARE(shownRowsInOrder(view).size(), 2);
        QVERIFY(isShown(view, u"reorderButton"_s));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // No refresh is started here, so the model has no libraries and no error yet, and the page
    // stays in its loading state for the checks without any timing.
    void whileLoadingOnlyTheActivityShows()
    {
        BrowseFixture f;
        ViewHarness view(QSize(640, 720));
        QVERIFY(view.load(pageQml, {{u"browse"_s, QVariant::fromValue(f.browse.get())}}));
        QVERIFY(isShown(view, u"librariesLoading"_s));
        // The activity has no text to read on screen, so its accessible name is what tells a
        // screen reader user what is going on.
        QAccessibleInterface *activity = QAccessible::queryAccessibleInterface(view.find(u"librariesLoading"_s));
        QVERIFY(activity);
        QCOMPARE(activity->text(QAccessible::Name), u"Loading libraries"_s);
        QVERIFY(!isShown(view, u"shownList"_s));
        QVERIFY(!isShown(view, u"reorderButton"_s));
        view.screenshot(u"settingslibrariespage"_s, u"loading"_s);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void theSettingsScreenSummarisesTheShownLibraries()
    {
        BrowseFixture f;
        QVERIFY(loaded(f));
        ViewHarness view(QSize(640, 720));
        // A small wrapper written inline: it keeps the page name from the screen's `opened` signal
        // in a property the test can read. The settings model is null on purpose, so the libraries
        // row must work from the browse model alone.
        QQuickItem *screen = view.load(
            "import QtQuick\nimport Zavelo.Screens.Settings\n"
            "SettingsScreen { property string openedPage; onOpened: (page, argument) => openedPage = page }",
            {{u"settings"_s, QVariant::fromValue<QObject *>(nullptr)},
             {u"browse"_s, QVariant::fromValue(f.browse.get())}});
        QVERIFY2(screen, qPrintable(view.warnings().join(u'\n')));
        // Looks the row up anew on each call, so `QTRY_COMPARE` reads the current text at each
        // attempt.
        const auto summary = [&view] {
            const QQuickItem *row = view.find(u"librariesRow"_s);
            return row->findChild<QObject *>(u"rowValue"_s)->property("text").toString();
        };
        QCOMPARE(summary(), u"2 of 2 shown"_s);

        // Changed through the model, with no switch involved, so the summary has to follow the
        // model itself. The total stays at 2; just the first number drops.
        QVERIFY(finishes(f.browse->setLibraryShown(false, showsID())));
        QTRY_COMPARE(summary(), u"1 of 2 shown"_s);
        view.find(u"librariesRow"_s)->forceActiveFocus(Qt::TabFocusReason);
        view.keyClick(Qt::Key_Return);
        // Compared without waiting: the key press is delivered and the signal handled before
        // `keyClick` returns.
        QCOMPARE(screen->property("openedPage").toString(), u"libraries"_s);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void aServerWithoutVideoLibrariesSaysSo()
    {
        BrowseFixture f;
        // A successful but empty answer, unlike the 503 of the unreachable case: the page must
        // tell "there are none" from "could not ask".
        f.server.forceResponse(u"/Users/%1/Views"_s.arg(f.user.id), 200, R"({"Items":[],"TotalRecordCount":0})");
        QVERIFY(finishes(f.browse->refresh(false, false)));
        ViewHarness view(QSize(640, 720));
        QVERIFY(view.load(pageQml, {{u"browse"_s, QVariant::fromValue(f.browse.get())}}));
        QTRY_VERIFY(isShown(view, u"noLibraries"_s));
        QCOMPARE(view.find(u"noLibraries"_s)->property("text").toString(),
                 u"This Jellyfin server has no video libraries."_s);
        // With nothing to list or sort, both lists and the reorder button are gone, leaving the
        // message.
        QVERIFY(!isShown(view, u"shownList"_s));
        QVERIFY(!isShown(view, u"homeList"_s));
        QVERIFY(!isShown(view, u"reorderButton"_s));
        view.screenshot(u"settingslibrariespage"_s, u"no-libraries"_s);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(SettingsLibrariesPageViewTest)

} // namespace tst_settingslibrariespage

#include "tst_settingslibrariespage.moc"
