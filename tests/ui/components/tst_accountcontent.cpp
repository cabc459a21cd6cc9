/*
 * Checks the account page in a real window: which entries it offers, how it is laid out at several
 * text sizes, window sizes and in the television theme, and how the keyboard focus and the page's
 * focusedId property follow each other. Each test makes its own harness, loads the same QML with
 * some initial properties replaced, and looks items up by objectName. Text size and theme are set
 * through the root item's environment once the page is loaded, so a frame or a retried check comes
 * before positions are read. Each test ends by requiring that no warning was collected.
 */
#include "tests/support/FocusLook.h"
#include "tests/support/ItemsNamed.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/environment/ZaveloEnvironment.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

namespace tst_accountcontent
{

using namespace zavelo::ui;

namespace
{

// The account page's list as the offline downloads root shows it.
const QByteArray accountQml = R"(
import QtQuick
import Zavelo.Ui

AccountContent {
    userName: "Ada Lovelace"
    signedIn: "Signed in"
    serverName: "Home Server"
    serverDetail: "Server: 10.0.0.5 · v10.9"
    settingsTitle: "Settings"
    signOutTitle: "Sign Out"
    footer: "Zavelo 1.0 · Downloads stay on this computer after you sign out."
}
)";

// Maps the item's own rectangle to scene coordinates, so that items with different parents can be
// compared edge against edge.
QRectF inWindow(QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// For failure messages: a 44 by 44 rectangle at 16,20 reads "16,20 44x44".
QString described(const QRectF &rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

/// Every name a screen reader can reach below `element`.
void collectNames(QAccessibleInterface *element, QStringList &names)
{
    // Both the first query and child() can answer null, which ends this branch of the walk.
    if (!element)
        return;
    // An element without a name adds nothing, but its children are still visited, so names below a
    // nameless container are found.
    if (!element->text(QAccessible::Name).isEmpty())
        names.append(element->text(QAccessible::Name));
    for (int i = 0; i < element->childCount(); ++i)
        collectNames(element->child(i), names);
}

} // namespace

// QtTest runs the private slots in the order of their declaration, and calls a slot ending in
// _data first to get the rows for the slot of the same name. As the class has Q_OBJECT and lives
// in a source file, the .moc include at the end is needed to link.
class AccountContentViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Loads the page without offersSettings and later sets it on the same page, so the entry is
    // checked both when absent and when it appears at run time.
    void settingsEntryOnlyWithAction()
    {
        ViewHarness view(QSize(420, 640));
        QQuickItem *root = view.load(accountQml);
        QVERIFY(root);
        QVERIFY(view.waitForFrame());
        // The signal is declared in QML and has no C++ member to point to, hence the string form.
        QSignalSpy signOut(root, SIGNAL(signOutActivated()));

        // Without a settings action there is no entry: not drawn, not reached by Tab, not heard.
        QVERIFY(!view.find(QStringLiteral("accountSettings"))->isVisible());
        // The first Tab has to land on the sign-out button. With a settings entry in the chain it
        // would stop there first, as unboundFocusIsLeftAlone shows.
        view.keyClick(Qt::Key_Tab);
        QTRY_VERIFY(view.find(QStringLiteral("accountSignOut"))->hasActiveFocus());
        // Accessibility is on just while the tree is walked; the names are copied out as strings,
        // so they outlast it.
        QAccessible::setActive(true);
        QStringList names;
        collectNames(QAccessible::queryAccessibleInterface(&view.window()), names);
        QAccessible::setActive(false);
        QVERIFY2(!names.contains(QStringLiteral("Settings")), qPrintable(names.join(u'|')));
        // Each of the identity and server rows is heard once, as a whole.
        QVERIFY2(names.contains(QStringLiteral("Ada Lovelace, Signed in")), qPrintable(names.join(u'|')));
        QVERIFY2(names.contains(QStringLiteral("Home Server, Server: 10.0.0.5 · v10.9")), qPrintable(names.join(u'|')));
        // The list is searched for whole entries, so "Ada Lovelace, Signed in" does not count as
        // "Ada Lovelace". A match here would mean that a part of the row is also exposed on its
        // own.
        QVERIFY2(!names.contains(QStringLiteral("Ada Lovelace")) && !names.contains(QStringLiteral("Home Server")),
                 qPrintable(names.join(u'|')));
        // The sign-out button still has the focus from the Tab above, so Return activates it.
        view.keyClick(Qt::Key_Return);
        QCOMPARE(signOut.count(), 1);
        view.screenshot(QStringLiteral("accountcontent"), QStringLiteral("without-settings"));

        // With one, the entry is there, between the server row and the sign-out button, and runs it.
        root->setProperty("offersSettings", true);
        // Connected before the click, since a spy counts only what is emitted after it is made.
        QSignalSpy settings(root, SIGNAL(settingsActivated()));
        QVERIFY(view.waitForFrame());
        QQuickItem *entry = view.find(QStringLiteral("accountSettings"));
        QVERIFY(entry->isVisible());
        // The entry's top may touch the bottom of the server row but must not lie above it.
        QVERIFY(inWindow(entry).top() >= inWindow(view.find(QStringLiteral("accountServerRow"))).bottom());
        view.click(entry);
        QCOMPARE(settings.count(), 1);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void textSizes_data()
    {
        QTest::addColumn<TextSize>("textSize");
        QTest::addColumn<bool>("stacked");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<double>("avatar");
        QTest::addColumn<double>("buttonWidth");
        // The window is 420 wide, so a button of 340 leaves 40 on either side.
        QTest::newRow("default size") << TextSize::Large << false << QStringLiteral("Server: 10.0.0.5 · v10.9")
                                      << 44.0 << 340.0;
        // Here the button is limited by the window and not by its cap: 420 less 16 on each side is
        // 388. In the expected detail the zero-width space allows a line break after "Server:",
        // and the no-break space keeps the blank together with the address that follows.
        QTest::newRow("accessibility size stacks")
            << TextSize::Accessibility3 << true << QStringLiteral("Server:\u200B\u00A010.0.0.5 · v10.9") << 66.0
            << 420.0 - 2 * 16;
    }

    void textSizes()
    {
        QFETCH(TextSize, textSize);
        QFETCH(bool, stacked);
        QFETCH(QString, detail);
        QFETCH(double, avatar);
        QFETCH(double, buttonWidth);
        ViewHarness view(QSize(420, 760));
        QQuickItem *root = view.load(accountQml, {{QStringLiteral("offersSettings"), true}});
        QVERIFY(root);
        // Set on the loaded page, so the layout has to react to the change; the frame after it
        // lets positions settle before they are read.
        ZaveloEnvironment::of(root)->setTextSize(textSize);
        QVERIFY(view.waitForFrame());

        const QRectF picture = inWindow(view.find(QStringLiteral("accountAvatar")));
        const QRectF name = inWindow(view.find(QStringLiteral("accountUserName")));
        QCOMPARE(picture.width(), avatar);
        // Stacked means that the name starts below the avatar and shares its left edge; otherwise
        // it starts to the right of the avatar.
        if (stacked) {
            QVERIFY2(name.top() > picture.bottom(), qPrintable(described(name) + u' ' + described(picture)));
            QCOMPARE(name.left(), picture.left());
        } else {
            QVERIFY2(name.left() > picture.right(), qPrintable(described(name) + u' ' + described(picture)));
        }
        QCOMPARE(view.find(QStringLiteral("accountServerDetail"))->property("text").toString(), detail);
        // The gear goes at accessibility sizes, to leave the title the room.
        QCOMPARE(view.find(QStringLiteral("accountGear"))->isVisible(), !stacked);

        // The sign-out button fills the row up to its cap (340 at the default size), centred.
        const QRectF button = inWindow(view.find(QStringLiteral("accountSignOut")));
        // Half of the window's width of 420.
        QCOMPARE(button.center().x(), 210.0);
        QCOMPARE(button.width(), buttonWidth);
        const QRectF footer = inWindow(view.find(QStringLiteral("accountFooter")));
        QVERIFY(footer.top() > button.bottom());
        view.screenshot(QStringLiteral("accountcontent"),
                        stacked ? QStringLiteral("accessibility-size") : QStringLiteral("default-size"));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void longServerDetail_data()
    {
        QTest::addColumn<TextSize>("textSize");
        QTest::addColumn<bool>("oneLine");
        QTest::newRow("default size keeps one line") << TextSize::Large << true;
        QTest::newRow("accessibility size wraps") << TextSize::Accessibility1 << false;
    }

    void longServerDetail()
    {
        QFETCH(TextSize, textSize);
        QFETCH(bool, oneLine);
        // Narrow enough that the long detail does not fit on one line, so each text size has to
        // either cut it or wrap it.
        ViewHarness view(QSize(360, 640));
        QQuickItem *root = view.load(accountQml,
                                     {{QStringLiteral("serverDetail"),
                                       QStringLiteral("Server: jellyfin.example.org:8096 · Version "
                                                      "10.9.11 · Administrator")}});
        QVERIFY(root);
        ZaveloEnvironment::of(root)->setTextSize(textSize);
        QVERIFY(view.waitForFrame());
        QQuickItem *detail = view.find(QStringLiteral("accountServerDetail"));
        QCOMPARE(detail->property("lineCount").toInt() == 1, oneLine);
        // The same flag serves both checks: a detail kept on one line must be cut short, and a
        // wrapped one must lose nothing.
        QCOMPARE(detail->property("truncated").toBool(), oneLine);
        view.screenshot(QStringLiteral("accountcontent"),
                        oneLine ? QStringLiteral("long-detail-default") : QStringLiteral("long-detail-accessibility"));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void signOutCappedOnWideWindow_data()
    {
        QTest::addColumn<TextSize>("textSize");
        QTest::addColumn<double>("cap");
        QTest::newRow("default size") << TextSize::Large << 340.0;
        // The cap grows with the text even where the pictures have stopped growing.
        QTest::newRow("largest size") << TextSize::Accessibility5 << 340.0 * 53 / 17;
    }

    void signOutCappedOnWideWindow()
    {
        QFETCH(TextSize, textSize);
        QFETCH(double, cap);
        // Wide enough for the cap to decide in both rows: the larger one, 340 * 53 / 17, is 1060
        // and still below 1200.
        ViewHarness view(QSize(1200, 700));
        QQuickItem *root = view.load(accountQml);
        QVERIFY(root);
        ZaveloEnvironment::of(root)->setTextSize(textSize);
        QVERIFY(view.waitForFrame());
        const QRectF button = inWindow(view.find(QStringLiteral("accountSignOut")));
        // Compared with a tolerance, as the view may reach the scaled width by other
        // floating-point steps than the test's.
        QVERIFY2(qAbs(button.width() - cap) < 1e-6, qPrintable(described(button)));
        QCOMPARE(button.center().x(), 600.0);
        // The file name is the same for both rows, so a second screenshot would overwrite the
        // first.
        if (textSize == TextSize::Large)
            view.screenshot(QStringLiteral("accountcontent"), QStringLiteral("wide-window"));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // With focusBound set, focusedId and the focus are tied in both directions: setting the
    // property moves the focus, and moving the focus updates the property. The counterpart without
    // it is unboundFocusIsLeftAlone.
    void focusFollowsTheScreensValue()
    {
        ViewHarness view(QSize(420, 640));
        QQuickItem *root =
            view.load(accountQml, {{QStringLiteral("offersSettings"), true}, {QStringLiteral("focusBound"), true}});
        QVERIFY(root);
        QVERIFY(view.waitForFrame());
        QQuickItem *settings = view.find(QStringLiteral("accountSettings"));
        QQuickItem *signOut = view.find(QStringLiteral("accountSignOut"));

        root->setProperty("focusedId", QStringLiteral("account-sign-out"));
        QTRY_VERIFY(signOut->hasActiveFocus());
        // Focus moved by the keyboard is written back.
        view.keyClick(Qt::Key_Backtab);
        QTRY_VERIFY(settings->hasActiveFocus());
        QCOMPARE(root->property("focusedId").toString(), QStringLiteral("account-settings"));
        // This is the same value as the first one set above. It counts as a change only because
        // the keyboard move has written "account-settings" in between; without that the property
        // would keep its value and the focus would stay where it is.
        root->setProperty("focusedId", QStringLiteral("account-sign-out"));
        QTRY_VERIFY(signOut->hasActiveFocus());
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void panelFormOnTv_data()
    {
        QTest::addColumn<bool>("offersSettings");
        QTest::addColumn<int>("separators");
        QTest::newRow("with settings: two separators") << true << 2;
        QTest::newRow("without settings: one separator") << false << 1;
    }

    // The television theme swaps the list for a panel whose items have names of their own,
    // starting with "accountPanel". The theme is kept in a variable because its width and colour
    // are the expected values further down.
    void panelFormOnTv()
    {
        QFETCH(bool, offersSettings);
        QFETCH(int, separators);
        ViewHarness view(QSize(1280, 720));
        QQuickItem *root =
            view.load(accountQml,
                      {{QStringLiteral("offersSettings"), offersSettings}, {QStringLiteral("focusBound"), true}});
        QVERIFY(root);
        const ZaveloTheme tv = ZaveloTheme::television();
        ZaveloEnvironment::of(root)->setTheme(tv);
        QQuickItem *panel = view.find(QStringLiteral("accountPanel"));
        QTRY_VERIFY(panel->isVisible());
        QVERIFY(!view.find(QStringLiteral("accountList"))->isVisible());
        QCOMPARE(panel->width(), tv.accountPanelWidth);
        // Half of the window's width of 1280.
        QCOMPARE(inWindow(panel).center().x(), 640.0);
        // Both separators exist in either row and are merely hidden when not needed, so visibility
        // is counted and not presence.
        int shownSeparators = 0;
        for (const QString &name :
             {QStringLiteral("accountPanelSeparator"), QStringLiteral("accountPanelSettingsSeparator")})
            shownSeparators += panel->findChild<QQuickItem *>(name)->isVisible() ? 1 : 0;
        QCOMPARE(shownSeparators, separators);
        QQuickItem *settings = panel->findChild<QQuickItem *>(QStringLiteral("accountPanelSettings"));
        QQuickItem *signOut = panel->findChild<QQuickItem *>(QStringLiteral("accountPanelSignOut"));
        QCOMPARE(settings->isVisible(), offersSettings);

        // The screen's value reaches the panel's button, and an arrow moves on from there. Each shows the focus by
        // its grown fill alone, and the focused row's gear takes the fill's content colour.
        root->setProperty("focusedId", QStringLiteral("account-sign-out"));
        QTRY_VERIFY(signOut->hasActiveFocus());
        // An empty text means that no fault was found. The check is retried because the focus look
        // may need some frames to settle.
        QTRY_COMPARE(fillFocusFault(signOut, QStringLiteral("capsule")), QString());
        if (offersSettings) {
            // Up goes from the sign-out button to the settings entry, so this part needs the row
            // that has one.
            view.keyClick(Qt::Key_Up);
            QTRY_VERIFY(settings->hasActiveFocus());
            QCOMPARE(root->property("focusedId").toString(), QStringLiteral("account-settings"));
            QTRY_COMPARE(fillFocusFault(settings, QStringLiteral("rowFill")), QString());
            QTRY_COMPARE(
                itemNamed(settings, QStringLiteral("accountPanelGearImage"))->property("color").value<QColor>(),
                tv.contentOnAccent);
            view.screenshot(QStringLiteral("accountcontent"), QStringLiteral("tv-panel"));
        }
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void longNamesLeaveSignOutInView_data()
    {
        QTest::addColumn<bool>("tv");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<TextSize>("textSize");
        QTest::newRow("list, small window") << false << QSize(640, 400) << TextSize::Large;
        QTest::newRow("list, large window") << false << QSize(1280, 800) << TextSize::Large;
        QTest::newRow("list, accessibility size") << false << QSize(1280, 800) << TextSize::Accessibility3;
        // The television family's panel is taller than 400 even with short names: its smallest window is a screen's.
        QTest::newRow("panel, television window") << true << QSize(1280, 720) << TextSize::Large;
        QTest::newRow("panel, large window") << true << QSize(1280, 800) << TextSize::Large;
    }

    // Checks that names of extreme length cannot push the sign-out button out of the window, in
    // both forms of the page, and that it can still be reached and activated by keyboard.
    // "Lovelace " has nine characters, so 11'112 repeats make 100,008.
    void longNamesLeaveSignOutInView()
    {
        QFETCH(bool, tv);
        QFETCH(QSize, size);
        QFETCH(TextSize, textSize);
        // A server may name its user and itself with anything: here a hundred thousand characters each.
        const QString words = QStringLiteral("Lovelace ").repeated(11'112);
        ViewHarness view(size);
        QQuickItem *root = view.load(accountQml,
                                     {{QStringLiteral("userName"), words},
                                      {QStringLiteral("serverName"), words},
                                      {QStringLiteral("serverDetail"), QStringLiteral("Server: ") + words},
                                      {QStringLiteral("offersSettings"), true}});
        QVERIFY(root);
        ZaveloEnvironment::of(root)->setTextSize(textSize);
        if (tv)
            ZaveloEnvironment::of(root)->setTheme(ZaveloTheme::television());
        // Picks the form's own button: "accountSignOut" in the list, "accountPanelSignOut" in the
        // panel.
        const QString prefix = tv ? QStringLiteral("accountPanel") : QStringLiteral("account");
        // findShown passes over hidden items, so this waits until the form that belongs to the
        // theme is the one on show.
        QTRY_VERIFY(view.findShown(prefix + QStringLiteral("SignOut")));
        QVERIFY(view.waitForFrame());
        QQuickItem *signOut = view.findShown(prefix + QStringLiteral("SignOut"));
        const QRectF window(QPointF(0, 0), QSizeF(size));
        // The whole button has to be inside; an edge that lies exactly on the window's edge still
        // counts.
        QVERIFY2(window.contains(inWindow(signOut)), qPrintable(described(inWindow(signOut))));
        // Form, size and text size go into the name so that the five rows write five files, such
        // as "long-names-list-640x400" and "long-names-list-1280x800-accessibility".
        const QString state = QStringLiteral("long-names-%1-%2x%3%4")
                                  .arg(tv ? QStringLiteral("panel") : QStringLiteral("list"))
                                  .arg(size.width())
                                  .arg(size.height())
                                  .arg(textSize == TextSize::Large ? QString() : QStringLiteral("-accessibility"));
        view.screenshot(QStringLiteral("accountcontent"), state);

        // The number of stops before the button may differ between the forms, so Tab is pressed
        // until it has the focus. The limit of five ends the loop if it is never reached, and the
        // check below then fails.
        for (int press = 0; press < 5 && !signOut->hasActiveFocus(); ++press)
            view.keyClick(Qt::Key_Tab);
        QVERIFY(signOut->hasActiveFocus());
        QVERIFY(view.waitForFrame());
        // Checked again because moving the focus can scroll the content.
        QVERIFY2(window.contains(inWindow(signOut)), qPrintable(described(inWindow(signOut))));
        QSignalSpy activated(root, SIGNAL(signOutActivated()));
        view.keyClick(Qt::Key_Return);
        QCOMPARE(activated.count(), 1);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // Without focusBound the two directions are cut: a value set from outside does not move the
    // focus, and a focus moved by keyboard does not change the value.
    void unboundFocusIsLeftAlone()
    {
        ViewHarness view(QSize(420, 640));
        QQuickItem *root = view.load(accountQml, {{QStringLiteral("offersSettings"), true}});
        QVERIFY(root);
        QVERIFY(view.waitForFrame());
        root->setProperty("focusedId", QStringLiteral("account-sign-out"));
        QVERIFY(!view.find(QStringLiteral("accountSignOut"))->hasActiveFocus());
        view.keyClick(Qt::Key_Tab);
        QTRY_VERIFY(view.find(QStringLiteral("accountSettings"))->hasActiveFocus());
        // The focus is on the settings entry by now, yet the property still holds what the test
        // set.
        QCOMPARE(root->property("focusedId").toString(), QStringLiteral("account-sign-out"));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

// Registers the test under "accountcontent", the file's name without its prefix, and asks for a
// QGuiApplication, which the harness needs for its window.
ZAVELO_TEST_MAIN(AccountContentViewTest)

} // namespace tst_accountcontent

#include "tst_accountcontent.moc"
