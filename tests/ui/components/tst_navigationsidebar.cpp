/*
 * Drives the sidebar by keyboard in a small browse page and checks focus, width, highlight and the
 * reported destination. In that page the sidebar's expanded and hasFocus both follow its active
 * focus, so moving the focus is what widens or narrows it, and a chosen entry's id lands in the
 * root's opened property. The sidebar is drawn only with the television theme, so tests that need
 * it set that theme after loading. Changes that may take time are awaited with the QTRY macros.
 */
#include "tests/support/FocusLook.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/environment/ZaveloEnvironment.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_navigationsidebar
{

using namespace zavelo::ui;
using namespace Qt::StringLiterals;

namespace
{

// A browse root in small: the sidebar, expanded while it holds the focus, beside a content control that Left
// leaves for the sidebar. Movies is the current destination.
const QByteArray rootQml = R"(
import QtQuick
import Zavelo.Ui

Rectangle {
    id: root
    property bool longList: false
    property string opened
    readonly property var shortList: [
        NavigationSidebarRules.destination("home", "Home", ZaveloSymbol.Home, false),
        NavigationSidebarRules.destination("movies", "Movies", ZaveloSymbol.Movies, true),
        NavigationSidebarRules.destination("shows", "Shows", ZaveloSymbol.TvShows, false)
    ]
    readonly property var moreLibraries: [
        NavigationSidebarRules.destination("videos", "Home Videos", ZaveloSymbol.HomeVideos, false),
        NavigationSidebarRules.destination("music", "Music Videos", ZaveloSymbol.MusicVideos, false),
        NavigationSidebarRules.destination("live", "Live TV", ZaveloSymbol.LiveTV, false),
        NavigationSidebarRules.destination("books", "Books", ZaveloSymbol.Books, false)
    ]
    color: root.ZaveloEnvironment.theme.canvas

    NavigationSidebar {
        id: sidebar
        objectName: "sidebar"
        height: root.height
        destinations: root.longList ? root.shortList.concat(root.moreLibraries) : root.shortList
        accountName: "Ada Lovelace"
        expanded: sidebar.activeFocus
        hasFocus: sidebar.activeFocus
        onSelect: id => root.opened = id
    }

    Activated {
        id: content
        objectName: "content"
        x: 560; y: 200
        width: 320; height: 180
        Accessible.name: "Content"
        KeyNavigation.left: sidebar
        contentItem: Rectangle { color: "#2a3a4a" }
    }
}
)";

} // namespace

class NavigationSidebarViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void arrowsWalkTheEntriesAndReturnReportsOne()
    {
        ViewHarness view(QSize(1000, 720));
        QQuickItem *root = view.load(rootQml);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        ZaveloEnvironment::of(root)->setTheme(ZaveloTheme::television());
        const ZaveloTheme tv = ZaveloTheme::television();
        QQuickItem *sidebar = view.find(u"sidebar"_s);
        QQuickItem *panel = view.find(u"sidebarPanel"_s);
        // Focus on the content makes the sidebar start collapsed, since it expands only while it
        // holds the focus. The narrow width has to be reached before the title is checked.
        view.find(u"content"_s)->forceActiveFocus(Qt::TabFocusReason);
        QTRY_COMPARE(panel->width(), tv.railWidth);
        QVERIFY(!view.find(u"sidebarTitle"_s)->isVisible());
        view.screenshot(u"navigationsidebar"_s, u"collapsed"_s);

        // Coming in from the content, focus lands on the current destination and the sidebar widens.
        view.keyClick(Qt::Key_Left);
        // Movies is second in the list, so landing there shows that the current destination is
        // sought out and not simply the first entry.
        QTRY_VERIFY(view.find(u"sidebarEntry-movies"_s)->hasActiveFocus());
        QCOMPARE(sidebar->property("focusedId").toString(), u"movies"_s);
        QTRY_COMPARE(panel->width(), tv.sidebarWidth);

        view.keyClick(Qt::Key_Down);
        QTRY_VERIFY(view.find(u"sidebarEntry-shows"_s)->hasActiveFocus());
        // Shows is the last destination, so the next Down moves on to the account entry, which is
        // not part of the destinations given to the sidebar.
        view.keyClick(Qt::Key_Down);
        QTRY_VERIFY(view.find(u"sidebarEntry-account"_s)->hasActiveFocus());
        QCOMPARE(sidebar->property("focusedId").toString(), u"account"_s);
        // The focused entry's capsule takes the accent; the current destination's keeps the selection.
        const auto capsuleOf = [&view](const QString &id) {
            // Entries are named by their destination id, and the capsule is searched only inside
            // the entry, because other entries have a capsule of the same name.
            return view.find(u"sidebarEntry-"_s + id)->findChild<QQuickItem *>(u"sidebarCapsule"_s);
        };
        QTRY_COMPARE(capsuleOf(u"account"_s)->property("color").value<QColor>(), tv.accent);
        QTRY_COMPARE(capsuleOf(u"movies"_s)->property("color").value<QColor>(), tv.selection);
        // The result is text that describes a fault, so no text means a pass, and a failure prints
        // what was wrong. It is asked again until the look has settled.
        QTRY_COMPARE(fillFocusFault(view.find(u"sidebarEntry-account"_s), u"sidebarCapsule"_s), QString());
        view.screenshot(u"navigationsidebar"_s, u"expanded"_s);
        view.keyClick(Qt::Key_Return);
        QCOMPARE(root->property("opened").toString(), u"account"_s);

        // From account the three steps go over shows and movies to home, which is then chosen with
        // Space where Return was used before.
        view.keyClick(Qt::Key_Up);
        view.keyClick(Qt::Key_Up);
        view.keyClick(Qt::Key_Up);
        QTRY_VERIFY(view.find(u"sidebarEntry-home"_s)->hasActiveFocus());
        view.keyClick(Qt::Key_Space);
        QCOMPARE(root->property("opened").toString(), u"home"_s);

        // Leaving and coming back lands on the current destination again, not where the focus last was.
        view.find(u"content"_s)->forceActiveFocus(Qt::TabFocusReason);
        QTRY_COMPARE(panel->width(), tv.railWidth);
        view.keyClick(Qt::Key_Left);
        QTRY_VERIFY(view.find(u"sidebarEntry-movies"_s)->hasActiveFocus());
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void headerOnlyForShortLists_data()
    {
        QTest::addColumn<bool>("longList");
        QTest::addColumn<bool>("header");
        // The short list has three destinations. The long one adds four more, 3 + 4 = 7, and the
        // header then gives way to them, while the account entry must show in both cases.
        QTest::newRow("three libraries") << false << true;
        QTest::newRow("seven libraries") << true << false;
    }

    void headerOnlyForShortLists()
    {
        QFETCH(bool, longList);
        QFETCH(bool, header);
        ViewHarness view(QSize(1000, 720));
        QQuickItem *root = view.load(rootQml, {{u"longList"_s, longList}});
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        ZaveloEnvironment::of(root)->setTheme(ZaveloTheme::television());
        QVERIFY(view.waitForFrame());
        QCOMPARE(view.find(u"sidebarHeader"_s)->isVisible(), header);
        QVERIFY(view.find(u"sidebarEntry-account"_s)->isVisible());
    }

    void desktopDrawsNoSidebar()
    {
        ViewHarness view(QSize(1000, 720));
        // No theme is set here, on purpose for this check: the page starts with the desktop look,
        // in which the sidebar exists but is not shown.
        QQuickItem *root = view.load(rootQml);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QQuickItem *sidebar = view.find(u"sidebar"_s);
        QVERIFY(!sidebar->isVisible());
        // Hidden is not enough: an implicit width above 0 could still claim room beside the
        // content.
        QCOMPARE(sidebar->implicitWidth(), 0.0);
        // The content keeps the desktop's rules: Left leads nowhere that is drawn.
        view.find(u"content"_s)->forceActiveFocus(Qt::TabFocusReason);
        view.keyClick(Qt::Key_Left);
        // The content still names the sidebar as its left neighbour. The frame gives a wrong focus
        // change time to happen before the single check that follows.
        QVERIFY(view.waitForFrame());
        QVERIFY(!view.find(u"sidebarEntry-movies"_s)->hasActiveFocus());
    }
};

ZAVELO_TEST_MAIN(NavigationSidebarViewTest)

} // namespace tst_navigationsidebar

#include "tst_navigationsidebar.moc"
