// The password step in a window over the real model and a fake server: which field takes the focus after the
// step's delay, Tab and Shift+Tab between the fields and on to the buttons, the password field's input hints,
// the empty-name message that the next edit clears, a wrong password typed over by keys alone while the step stays
// in view, signing in, and the reason line after a rejected token.

#include "screens/signin/SignInTexts.h"
#include "tests/screens/signin/views/support/SignInScreenFixture.h"
#include "tests/support/TestMain.h"

#include <QQuickItem>
#include <QTest>
#include <utility>

namespace tst_signinpassword
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

/// Keys into the window, wherever its focus is.
void typeKeys(SignInScreenFixture &fixture, const QString &text)
{
    // The keys go to the window and not to a named field, so the text lands in whichever item has
    // the focus; the caller must settle that first. toLatin1() yields 0 for a character outside
    // Latin-1, so the text has to stay within that range.
    for (const QChar character : text)
        QTest::keyClick(&fixture.view().window(), character.toLatin1());
}

} // namespace

// Each test builds its own fixture on the stack, so no window, model or clock carries over from
// one test or data row to the next. Waits come in two kinds: the fixture's clock is advanced by
// hand for the focus delay, while the QTRY macros run the event loop for loading, animation and
// the server's answers.
class SignInPasswordViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Both rows go through the same call with the name "ann"; the reason for returning is the one
    // input that differs. After a rejected token the name is kept and the password is what is
    // missing, while after signing out the user name field is expected to take the focus.
    void theEmptyFieldTakesTheFocusAfterTheStepsDelay_data()
    {
        QTest::addColumn<bool>("rejectedToken");
        QTest::addColumn<QByteArray>("focused");
        QTest::newRow("no user name") << false << QByteArray("usernameField");
        QTest::newRow("user name kept after a rejected token") << true << QByteArray("passwordField");
    }

    void theEmptyFieldTakesTheFocusAfterTheStepsDelay()
    {
        QFETCH(bool, rejectedToken);
        QFETCH(QByteArray, focused);
        SignInScreenFixture fixture;
        QVERIFY(fixture.show());
        // The step is reached through the model, not by keys or clicks, so nothing but the step's
        // own delayed focus can put the focus into a field.
        fixture.model().returnToSavedServer(fixture.server.url(),
                                            QStringLiteral("Den"),
                                            QStringLiteral("ann"),
                                            rejectedToken ? AbstractSignInModel::ReturnReason::rejectedToken
                                                          : AbstractSignInModel::ReturnReason::signOut);
        // The step's items are looked up by name and may not exist yet right after the model
        // changes; the clock must not be moved before they do.
        QTRY_VERIFY(fixture.find("passwordField"));
        // Stops one millisecond short of the delay, where the field must still be without focus,
        // then adds the missing millisecond. Focus that comes too early fails the first check and
        // focus that comes too late the second, as neither of them waits.
        fixture.clock->advance(SignInScreenController::desktopFocusDelay - Duration::milliseconds(1));
        QVERIFY(!fixture.hasFocus(focused.constData()));
        fixture.clock->advance(Duration::milliseconds(1));
        QVERIFY(fixture.hasFocus(focused.constData()));
        // The line is expected to exist in both rows and to be hidden after a plain sign-out, so
        // its visibility is compared with the flag rather than its presence.
        QCOMPARE(fixture.find("reasonLine")->isVisible(), rejectedToken);
        if (rejectedToken)
            fixture.view().screenshot(QStringLiteral("signinpassword"), QStringLiteral("rejected-token"));
        QVERIFY2(fixture.view().warnings().isEmpty(), qPrintable(fixture.view().warnings().join(u'\n')));
    }

    // Each row is one key press: the control that starts with the focus, the key with or without
    // Shift, and the control that must have the focus afterwards. Shift+Tab is tried both as Tab
    // with the Shift modifier and as Backtab, since Qt can deliver it in either form.
    void tabMovesBetweenTheFieldsAndOnToTheButtons_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("shift");
        // A control that takes Tab standing between the two fields, as a message with a button would.
        QTest::addColumn<bool>("between");
        QTest::addColumn<QByteArray>("to");
        const QByteArray username("usernameField");
        const QByteArray password("passwordField");
        // Gives six rows, three for each value. The suffix keeps the row names apart, for example
        // "Tab from the user name" and "Tab from the user name, a control between"; the test
        // compares the first of these names exactly to choose its screenshot.
        for (const bool between : {false, true}) {
            const char *with = between ? ", a control between" : "";
            QTest::addRow("Tab from the user name%s", with)
                << username << int(Qt::Key_Tab) << false << between << password;
            QTest::addRow("Shift+Tab from the password%s", with)
                << password << int(Qt::Key_Tab) << true << between << username;
            QTest::addRow("Backtab from the password%s", with)
                << password << int(Qt::Key_Backtab) << true << between << username;
        }
        // From here on no extra control is inserted. Read together, the forward rows walk the
        // chain password field, Sign In, Use Quick Connect, help link, change server link, and two
        // backward rows retrace a link of it each.
        QTest::newRow("Tab from the password")
            << password << int(Qt::Key_Tab) << false << false << QByteArray("signInButton");
        QTest::newRow("Shift+Tab from Sign In")
            << QByteArray("signInButton") << int(Qt::Key_Tab) << true << false << password;
        QTest::newRow("Tab from Sign In")
            << QByteArray("signInButton") << int(Qt::Key_Tab) << false << false << QByteArray("useQuickConnectButton");
        QTest::newRow("Tab from Use Quick Connect")
            << QByteArray("useQuickConnectButton") << int(Qt::Key_Tab) << false << false << QByteArray("helpLink");
        QTest::newRow("Shift+Tab from the help link")
            << QByteArray("helpLink") << int(Qt::Key_Backtab) << true << false << QByteArray("useQuickConnectButton");
        QTest::newRow("Tab from the help link")
            << QByteArray("helpLink") << int(Qt::Key_Tab) << false << false << QByteArray("changeServerLink");
    }

    void tabMovesBetweenTheFieldsAndOnToTheButtons()
    {
        QFETCH(QByteArray, from);
        QFETCH(int, key);
        QFETCH(bool, shift);
        QFETCH(bool, between);
        QFETCH(QByteArray, to);
        SignInScreenFixture fixture;
        QVERIFY(fixture.reachPasswordStep());
        // Uses up the step's delayed focus before the test sets its own. Were it still pending, it
        // could move the focus to the user name field after the row's starting control had been
        // chosen.
        fixture.passFocusDelay();
        QVERIFY(fixture.hasFocus("usernameField"));
        // Declared after the fixture, so it is destroyed before the window whose scene it joins.
        // setParentItem() sets the visual parent and passes no ownership, which is why it can live
        // on the stack.
        QQuickItem stranger;
        if (between) {
            QQuickItem *username = fixture.find("usernameField");
            stranger.setObjectName(QStringLiteral("stranger"));
            // Without this flag Tab would pass over the item and the "between" rows would test the
            // same thing as the plain ones.
            stranger.setActiveFocusOnTab(true);
            stranger.setParentItem(username->parentItem());
            // stackAfter() needs both items to be siblings, so the parent has to be set first. The
            // tab order follows the order of the children, which makes the stranger the next stop
            // after the user name unless the fields handle the key themselves.
            stranger.stackAfter(username);
        }
        fixture.find(from.constData())->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(fixture.hasFocus(from.constData()));

        fixture.view().keyClick(Qt::Key(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
        QVERIFY2(
            fixture.hasFocus(to.constData()),
            qPrintable(
                QStringLiteral("the focus is on %1").arg(fixture.view().window().activeFocusItem()->objectName())));
        // Matches the plain row alone; the row with the stranger has a longer name and takes no
        // picture.
        if (QByteArray(QTest::currentDataTag()) == "Tab from the user name")
            fixture.view().screenshot(QStringLiteral("signinpassword"), QStringLiteral("tab-to-password"));
        QVERIFY2(fixture.view().warnings().isEmpty(), qPrintable(fixture.view().warnings().join(u'\n')));
    }

    void thePasswordFieldHidesAndNeverSuggests()
    {
        SignInScreenFixture fixture;
        QVERIFY(fixture.reachPasswordStep());
        const QQuickItem *password = fixture.find("passwordField");
        QCOMPARE(password->property("echoMode").toInt(), 2); // TextInput.Password
        // The property arrives as a plain number and is turned back into flags, so each hint is
        // tested by itself and further hints on the field would not fail the test.
        const auto hints = Qt::InputMethodHints(password->property("inputMethodHints").toInt());
        QVERIFY(hints.testFlag(Qt::ImhSensitiveData));
        QVERIFY(hints.testFlag(Qt::ImhNoPredictiveText));
        QVERIFY(hints.testFlag(Qt::ImhHiddenText));
    }

    void anEmptyNameIsNamedUntilTheNextEdit()
    {
        SignInScreenFixture fixture;
        QVERIFY(fixture.reachPasswordStep());
        fixture.passFocusDelay();
        // Both fields are still empty here. The refusal has to move the focus from the clicked
        // button to the user name field, because the key pressed further down goes to the window
        // and relies on it.
        fixture.view().click(fixture.find("signInButton"));
        QTRY_VERIFY(fixture.find("usernameMessage")->isVisible());
        QCOMPARE(fixture.find("usernameMessage")->property("title").toString(), SignInTexts::enterUsername());
        QVERIFY(fixture.hasFocus("usernameField"));
        fixture.view().screenshot(QStringLiteral("signinpassword"), QStringLiteral("empty-name"));

        QTest::keyClick(&fixture.view().window(), 'a');
        // Checked without waiting: the message must be gone as part of handling the key, not after
        // a later frame or timer.
        QVERIFY(!fixture.find("usernameMessage")->isVisible());
        QCOMPARE(fixture.model().username(), QStringLiteral("a"));
        QVERIFY2(fixture.view().warnings().isEmpty(), qPrintable(fixture.view().warnings().join(u'\n')));
    }

    void aWrongPasswordShowsItsNotice()
    {
        SignInScreenFixture fixture;
        QVERIFY(fixture.reachPasswordStep());
        fixture.type("usernameField", QStringLiteral("ann"));
        // Return in the user name field moves on to the password field; Return there submits the
        // form.
        fixture.view().keyClick(Qt::Key_Return);
        QVERIFY(fixture.hasFocus("passwordField"));
        fixture.type("passwordField", QStringLiteral("wrong"));
        fixture.view().keyClick(Qt::Key_Return);
        QTRY_VERIFY(fixture.find("passwordNotice")->isVisible());
        QCOMPARE(fixture.find("passwordNotice")->property("title").toString(), fixture.model().passwordNotice()->title);
        // The typed password stays for a correction.
        QCOMPARE(fixture.model().password(), QStringLiteral("wrong"));
        QVERIFY(fixture.signedIn.isEmpty());
        // Waits for the chip to be fully opaque, so that the picture does not catch it half faded
        // in.
        QTRY_COMPARE(fixture.find("foundChip")->opacity(), 1.0);
        fixture.view().screenshot(QStringLiteral("signinpassword"), QStringLiteral("wrong-password"));
        QVERIFY2(fixture.view().warnings().isEmpty(), qPrintable(fixture.view().warnings().join(u'\n')));
    }

    // Only keys, no click after the first field: a refused password leaves the keyboard in its field with the
    // text selected, so the right password typed at once replaces it and Return signs in; meanwhile the step
    // keeps the refused field and the controls under it inside the window, large or small.
    void aRefusedPasswordIsTypedOverInView_data()
    {
        QTest::addColumn<QSize>("windowSize");
        // The lowest control the window has room for from the refused field down.
        QTest::addColumn<QByteArray>("lowest");
        // The large window must show everything down to the change server link. The small one is
        // asked for less, down to the Quick Connect button.
        QTest::newRow("1280x800") << QSize(1280, 800) << QByteArray("changeServerLink");
        QTest::newRow("640x400") << QSize(640, 400) << QByteArray("useQuickConnectButton");
    }

    void aRefusedPasswordIsTypedOverInView()
    {
        QFETCH(QSize, windowSize);
        QFETCH(QByteArray, lowest);
        SignInScreenFixture fixture;
        SignInScreenFixture::Options options;
        options.windowSize = windowSize;
        QVERIFY(fixture.reachPasswordStep(options));
        fixture.passFocusDelay();
        QTRY_VERIFY(fixture.hasFocus("usernameField"));
        typeKeys(fixture, QStringLiteral("ann"));
        fixture.view().keyClick(Qt::Key_Return);
        QTRY_VERIFY(fixture.hasFocus("passwordField"));
        typeKeys(fixture, QStringLiteral("wrong"));
        fixture.view().keyClick(Qt::Key_Return);

        QTRY_VERIFY(fixture.find("passwordNotice")->isVisible());
        QTRY_VERIFY(fixture.hasFocus("passwordField"));
        const QQuickItem *field = fixture.find("passwordField");
        // The selection from 0 to 5 spans all five letters of "wrong". This is what lets the next
        // typed character replace the refused password instead of adding to it.
        QCOMPARE(field->property("selectionStart").toInt(), 0);
        QCOMPARE(field->property("selectionEnd").toInt(), 5);
        // True when the whole item lies inside the window, not just a part: in a window 400 high,
        // an item from 390 to 430 fails. The item is looked up again on every call, so the check
        // can be polled while the step changes.
        const auto inWindow = [&fixture](const char *name) {
            const QQuickItem *item = fixture.find(name);
            const QRectF scene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            return QRectF(QPointF(0, 0), fixture.view().window().size()).contains(scene);
        };
        QTRY_VERIFY(inWindow(lowest.constData()));
        // The column scrolls there with an animation: it rests before the picture.
        double lastY = -1;
        // Compares the position with the one from the previous poll, and exchange() stores the new
        // value in the same step. Positions of 0, 40, 72 and 72 give false three times and then
        // true; the starting value of -1 keeps a first poll at 0 from passing as rest.
        QTRY_VERIFY([&] {
            const double y = fixture.find("signInScroller")->property("contentY").toDouble();
            return std::exchange(lastY, y) == y;
        }());
        // The lowest control being in view does not show that the field above it is too, as the
        // column could have scrolled too far. These are checked once the scrolling has stopped,
        // and the failure message is the name of the item outside.
        for (const char *name : {"passwordField", "passwordNotice", "signInButton", "useQuickConnectButton"})
            QVERIFY2(inWindow(name), name);
        QVERIFY(inWindow(lowest.constData()));
        const QString size = QString::fromLatin1(QTest::currentDataTag());
        fixture.view().screenshot(QStringLiteral("signinpassword"), QStringLiteral("refused-") + size);

        // Goes straight over the selection: the model must hold "secret" and not "wrongsecret".
        typeKeys(fixture, QStringLiteral("secret"));
        QCOMPARE(fixture.model().password(), QStringLiteral("secret"));
        fixture.view().keyClick(Qt::Key_Return);
        QTRY_COMPARE(fixture.signedIn.size(), 1);
        QCOMPARE(fixture.signedIn.first().userName, QStringLiteral("ann"));
        QVERIFY2(fixture.view().warnings().isEmpty(), qPrintable(fixture.view().warnings().join(u'\n')));
    }

    void signingInShowsItsProgressThenHandsOverTheSession()
    {
        SignInScreenFixture fixture;
        // Holds back the answer to the sign-in request for a second, so the progress state lasts
        // long enough to be checked and pictured before the session arrives.
        fixture.server.setDelay(QStringLiteral("/Users/AuthenticateByName"), std::chrono::milliseconds(1000));
        QVERIFY(fixture.reachPasswordStep());
        QTRY_COMPARE(fixture.find("foundChip")->opacity(), 1.0);
        fixture.type("usernameField", QStringLiteral("ann"));
        fixture.type("passwordField", QStringLiteral("secret"));
        fixture.view().click(fixture.find("signInButton"));
        // Not a waiting check: the model must be signing in by the time the click returns.
        QVERIFY(fixture.model().signingIn());
        QCOMPARE(fixture.find("signInButton")->property("title").toString(), SignInTexts::signingIn());
        fixture.view().screenshot(QStringLiteral("signinpassword"), QStringLiteral("signing-in"));

        QTRY_COMPARE(fixture.signedIn.size(), 1);
        QCOMPARE(fixture.signedIn.first().userName, QStringLiteral("ann"));
        // Once the session is handed over the model keeps no password, unlike after a refusal,
        // where it stays to be corrected.
        QVERIFY(fixture.model().password().isEmpty());
        QVERIFY2(fixture.view().warnings().isEmpty(), qPrintable(fixture.view().warnings().join(u'\n')));
    }

    void anUnansweredSavedServerOffersToTryAgain()
    {
        SignInScreenFixture fixture;
        QVERIFY(fixture.show());
        // Points away from the fixture's server, so that the check of the saved server fails and
        // the notice appears.
        const QUrl saved(QStringLiteral("http://127.0.0.1:1"));
        fixture.model().returnToSavedServer(saved,
                                            QStringLiteral("Den"),
                                            QString(),
                                            AbstractSignInModel::ReturnReason::signOut);
        fixture.controller().tryAgainSaved();
        // The button may not have been created yet, so the lookup is tested before its visibility
        // on every poll.
        QTRY_VERIFY(fixture.find("tryAgainButton") && fixture.find("tryAgainButton")->isVisible());
        QVERIFY(fixture.find("notice")->isVisible());
        // The line shows host and port without the scheme.
        QCOMPARE(fixture.textOf("addressLine"), QStringLiteral("127.0.0.1:1"));
        QVERIFY(!fixture.find("foundChip"));
        fixture.view().screenshot(QStringLiteral("signinpassword"), QStringLiteral("saved-server-unanswered"));
        QVERIFY2(fixture.view().warnings().isEmpty(), qPrintable(fixture.view().warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(SignInPasswordViewTest)

} // namespace tst_signinpassword

#include "tst_signinpassword.moc"
