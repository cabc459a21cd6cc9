// The sign-in screen of the television family, driven by keys alone over a scripted server: the column that stands
// still on the screen, the focus that the screen moves to each step's control (shown as a remote's focus), the
// address step's hints and its Cancel while checking, the numbered Quick Connect steps, a wrong password, and the
// help worded for the television.

#include "screens/signin/SignInTexts.h"
#include "tests/screens/signin/support/AccountScript.h"
#include "tests/screens/signin/views/support/SignInScreenFixture.h"
#include "tests/support/FocusLook.h"
#include "tests/support/ItemsNamed.h"
#include "tests/support/TestMain.h"
#include "ui/layout/LayoutMetrics.h"

#include <QQuickItem>
#include <QTest>
#include <algorithm>

namespace tst_signintelevision
{

using namespace zavelo;
using namespace zavelo::test;
using zavelo::ui::ZaveloTheme;

// Layout checks take the middle of the scene from this size: 960 across and 540 down.
const QSize screen(1920, 1080);

/// Shows the television's sign-in screen over the script, with the welcome step's focus given.
bool showTelevision(SignInScreenFixture &fixture, AccountScript &script)
{
    // The script's factory goes in with the options, so the account calls wait in the script until
    // a test answers them. The tests declare the script before the fixture, and it is therefore
    // destroyed after the screen that was given its factory.
    if (!fixture.show({QString(), screen, ZaveloPlatform::Television, script.factory()}))
        return false;
    // The welcome button gets its focus from a delay on the fixture's clock, so the clock is moved
    // first and the event loop run after. The helpers use qWaitFor() and return a bool because the
    // QTRY macros return without a value; the caller's QVERIFY then reports the failure.
    fixture.passFocusDelay();
    return QTest::qWaitFor([&fixture] {
        return fixture.hasFocus("getStartedButton");
    });
}

/// Types into whatever has the focus, as a remote's keyboard does.
void typeKeys(SignInScreenFixture &fixture, const QString &text)
{
    // The keys go to the window, so the focus has to be on the right field already.
    for (const QChar character : text)
        QTest::keyClick(&fixture.view().window(), character.toLatin1());
}

/// From the welcome step to the address step, the field focused and the address typed into it.
bool typeAddress(SignInScreenFixture &fixture, const QString &address)
{
    // Return presses the button that has the focus, so this must start with "Get Started" focused,
    // as showTelevision() leaves it.
    fixture.view().keyClick(Qt::Key_Return);
    fixture.passFocusDelay();
    if (!QTest::qWaitFor([&fixture] {
            return fixture.hasFocus("addressField");
        }))
        return false;
    typeKeys(fixture, address);
    // Comparing the model's address with the text shows that every key arrived: a first key sent
    // before the field was ready would leave it one letter short.
    return fixture.model().address() == address;
}

/// The address submitted and found: the television asks for a code by itself, and the server gives this one
/// (or fails).
bool reachCodeStep(SignInScreenFixture &fixture, AccountScript &script, const Result<QString> &code)
{
    if (!typeAddress(fixture, QStringLiteral("https://den.example.com")))
        return false;
    fixture.view().keyClick(Qt::Key_Return);
    // Answering a check that has not been asked for yet would be out of order, so the script is
    // polled until one waits. A single answer with the name "Den" is enough to go on.
    if (!QTest::qWaitFor([&script] {
            return script.waitingChecks() > 0;
        }))
        return false;
    script.answerCheck(QStringLiteral("Den"));
    // No key is pressed between the server's answer and this request, which is what shows that the
    // television asks for its code unprompted.
    if (!QTest::qWaitFor([&script] {
            return script.waitingStarts() == 1;
        }))
        return false;
    script.answerStart(code);
    // Ends on either outcome, so true does not say that a code was given. A test that passes an
    // error still has to wait for the notice itself, since the step may change first.
    return QTest::qWaitFor([&fixture] {
        return fixture.model().step() == SignInStep::QuickConnect || fixture.model().notice();
    });
}

/// A button shows the focus a remote gives it, not only holds it: by its grown accent fill, with no ring beside.
bool showsFocus(SignInScreenFixture &fixture, const char *button)
{
    // fillFocusFault() describes what is wrong with the look, so an empty text means it is right.
    // The focus is tested first, and the fill may still be growing, which is why callers poll
    // this.
    return fixture.hasFocus(button) && fillFocusFault(fixture.find(button), QStringLiteral("capsule")).isEmpty();
}

/// Presses Down until the control has the focus, at most a few times.
bool downTo(SignInScreenFixture &fixture, const char *control)
{
    // The focus is tested before each press, so no key is sent when the control already has it.
    // After at most eight presses the last line decides, so reaching it with the eighth still
    // counts.
    for (int presses = 0; presses < 8 && !fixture.hasFocus(control); ++presses)
        fixture.view().keyClick(Qt::Key_Down);
    return fixture.hasFocus(control);
}

/// The width of the edge drawn around a text field.
double fieldEdge(SignInScreenFixture &fixture, const char *field)
{
    const QQuickItem *background = itemNamed(fixture.find(field), QStringLiteral("fieldBackground"));
    const auto *border = background ? background->property("border").value<QObject *>() : nullptr;
    // A field without a background or border gives -1, which differs from the 0 of an edge that is
    // there but not drawn; a missing item therefore cannot pass for an unringed field.
    return border ? border->property("width").toDouble() : -1;
}

/// Every digit of the code has popped in.
bool tilesShown(SignInScreenFixture &fixture)
{
    // Opacity and scale must both be exactly 1, where the animation ends. all_of() is also true
    // for no tiles at all, so this is meant to be asked after the code is known to be shown.
    const auto tiles = fixture.find("codeTiles")->childItems();
    return std::all_of(tiles.begin(), tiles.end(), [](const QQuickItem *tile) {
        return tile->opacity() == 1 && tile->scale() == 1;
    });
}

/// The help popup (a popup, not an item of the scene).
QObject *helpDialog(SignInScreenFixture &fixture)
{
    // findChild() searches the object tree under each top-level item, where a popup can be found
    // although it is not an item. The result is null until the dialog exists.
    for (QQuickItem *item : fixture.view().window().contentItem()->childItems()) {
        if (auto *dialog = item->findChild<QObject *>(QStringLiteral("helpDialog")))
            return dialog;
    }
    return nullptr;
}

// The top edge in scene coordinates, so that items with different parents can be compared by
// height on the screen.
double sceneY(const QQuickItem *item)
{
    return item->mapToScene(QPointF()).y();
}

// Every test has its own script and fixture. Because a request stays open until the test answers
// it, the states in between, such as checking an address or signing in, can be held still,
// inspected and pictured without racing a server.
class SignInTelevisionViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theWelcomeStandsInTheMiddleAndStartsWithItsButton()
    {
        AccountScript script;
        SignInScreenFixture fixture;
        QVERIFY(fixture.show({QString(), screen, ZaveloPlatform::Television, script.factory()}));
        QCOMPARE(fixture.model().device(), SignInDevice::television);
        // One millisecond before the television's delay the button must be without focus; the next
        // millisecond completes it. The look is then polled, as it may take some frames to grow.
        fixture.clock->advance(SignInScreenController::televisionFocusDelay - Duration::milliseconds(1));
        QVERIFY(!fixture.hasFocus("getStartedButton"));
        fixture.clock->advance(Duration::milliseconds(1));
        QTRY_VERIFY(showsFocus(fixture, "getStartedButton"));

        const ZaveloTheme tv = ZaveloTheme::television();
        const QQuickItem *column = fixture.find("stepLoader");
        // The loaded step is narrower than the column by the screen margin on both sides, hence
        // twice the margin.
        const double columnWidth = ui::SignInMetrics(tv).columnWidth - 2 * tv.screenHorizontal;
        QTRY_COMPARE(column->width(), columnWidth);
        // Left edge plus half the width must be the middle of the screen: a step 600 wide would
        // have to start at 660 to be centred on 960. The next check does the same for the height,
        // around 540.
        QCOMPARE(column->mapToScene(QPointF()).x() + column->width() / 2, screen.width() / 2.0);
        QCOMPARE(sceneY(column) + column->height() / 2, screen.height() / 2.0);
        QVERIFY(!fixture.find("signInScroller")->property("interactive").toBool());
        QVERIFY(!fixture.find("getStartedButton")->property("holdsAccent").toBool());
        // The help link is a button the remote reaches.
        QVERIFY(fixture.view().findShown(QStringLiteral("linkButton")));
        QCOMPARE(fixture.textOf("tagline"), QStringLiteral("Your Jellyfin, on the big screen."));
        fixture.view().screenshot(QStringLiteral("signintelevision"), QStringLiteral("welcome"));

        QVERIFY(typeAddress(fixture, QStringLiteral("den")));
        // The same item is measured again after the step has changed: on the address step the
        // column starts at a fixed top instead of standing in the middle.
        QCOMPARE(sceneY(column), ui::SignInMetrics(tv).columnTop);
        QVERIFY2(fixture.view().warnings().isEmpty(), qPrintable(fixture.view().warnings().join(u'\n')));
    }

    // The examples come first, then that a phone nearby can type, then the check's own lines.
    void theAddressHintsComeBeforeTheStatus()
    {
        AccountScript script;
        SignInScreenFixture fixture;
        QVERIFY(showTelevision(fixture, script));
        QVERIFY(typeAddress(fixture, QStringLiteral("den.local")));
        fixture.view().keyClick(Qt::Key_Return);
        QTRY_VERIFY(script.waitingChecks() > 0);
        // The check is left unanswered on purpose and the clock moved by the notice's whole delay,
        // so the "still checking" state comes without any real waiting.
        fixture.clock->advance(SignInModel::slowNoticeDelay);
        QTRY_VERIFY(fixture.model().stillChecking());

        const QList<QQuickItem *> order{fixture.view().findShown(QStringLiteral("exampleHint")),
                                        fixture.view().findShown(QStringLiteral("nearbyPhoneHint")),
                                        fixture.view().findShown(QStringLiteral("stillCheckingHint")),
                                        fixture.find("continueButton")};
        // findShown() gives null for something not shown. This has to come before the order is
        // checked, because the comparison reads the position of every item in the list.
        QVERIFY(!order.contains(nullptr));
        // is_sorted() fails as soon as one item stands higher than the one before it in the list.
        // It is polled because the hint that has just appeared may still be pushing the button
        // down.
        QTRY_VERIFY(std::is_sorted(order.begin(), order.end(), [](const QQuickItem *above, const QQuickItem *below) {
            return sceneY(above) < sceneY(below);
        }));
        QCOMPARE(order[1]->property("text").toString(),
                 QStringLiteral("A phone or browser that already opens Jellyfin shows this address."));
        QVERIFY(!fixture.find("localNetworkHint")->isVisible());
        fixture.view().screenshot(QStringLiteral("signintelevision"), QStringLiteral("still-checking"));
        QVERIFY2(fixture.view().warnings().isEmpty(), qPrintable(fixture.view().warnings().join(u'\n')));
    }

    void aFailedCheckGivesTheFieldBackWithTheNotice()
    {
        AccountScript script;
        SignInScreenFixture fixture;
        QVERIFY(showTelevision(fixture, script));
        QVERIFY(typeAddress(fixture, QStringLiteral("den.local")));
        fixture.view().keyClick(Qt::Key_Return);
        QTRY_VERIFY(script.waitingChecks() > 0);
        // The field gives up the focus while the check runs; without this, the later check that it
        // has the focus again would prove nothing.
        QVERIFY(!fixture.hasFocus("addressField"));
        // Answers until none is left, so the test does not depend on how many checks one address
        // without a scheme sets off.
        while (script.waitingChecks() > 0)
            script.answerCheck(ServerCheckFailure::noAnswer);

        QTRY_VERIFY(fixture.model().notice().has_value());
        // The focus must return without the clock being moved. The delay is passed only
        // afterwards, to show that no pending delayed focus takes it away again.
        QTRY_VERIFY(fixture.hasFocus("addressField"));
        fixture.passFocusDelay();
        QVERIFY(fixture.hasFocus("addressField"));
        const QQuickItem *notice = fixture.view().findShown(QStringLiteral("notice"));
        QVERIFY(notice);
        QTRY_VERIFY(sceneY(notice) > sceneY(fixture.view().findShown(QStringLiteral("nearbyPhoneHint"))));
        QCOMPARE(fixture.textOf("noticeTitle"), fixture.model().notice()->title);
        fixture.view().screenshot(QStringLiteral("signintelevision"), QStringLiteral("address-notice"));
        // Typing replaces the refused address.
        QTest::keyClick(&fixture.view().window(), Qt::Key_X);
        // The result is "x" and not "den.localx", so the old address must have been selected when
        // the field got the focus back.
        QCOMPARE(fixture.model().address(), QStringLiteral("x"));
        QVERIFY2(fixture.view().warnings().isEmpty(), qPrintable(fixture.view().warnings().join(u'\n')));
    }

    void cancelStopsTheCheck()
    {
        AccountScript script;
        SignInScreenFixture fixture;
        QVERIFY(showTelevision(fixture, script));
        QVERIFY(typeAddress(fixture, QStringLiteral("den.local")));
        fixture.view().keyClick(Qt::Key_Return);
        QTRY_VERIFY(fixture.model().busy());
        // While the check runs, Cancel is shown and the link for finding the address is hidden;
        // after cancelling, the two swap back.
        QVERIFY(!fixture.find("findAddressLink")->isVisible());
        QVERIFY(fixture.find("cancelCheckButton")->isVisible());
        QVERIFY(downTo(fixture, "cancelCheckButton"));
        QTRY_VERIFY(showsFocus(fixture, "cancelCheckButton"));
        fixture.view().screenshot(QStringLiteral("signintelevision"), QStringLiteral("checking"));

        fixture.view().keyClick(Qt::Key_Return);
        // Cancelling takes effect within the key press, so this does not wait. It also leaves no
        // notice, as a check stopped by the user is not a failed one.
        QVERIFY(!fixture.model().busy());
        QCOMPARE(fixture.model().step(), SignInStep::Address);
        QVERIFY(!fixture.model().notice());
        QTRY_VERIFY(fixture.find("findAddressLink")->isVisible());
        QVERIFY(!fixture.find("cancelCheckButton")->isVisible());
        // An answer to the abandoned check changes nothing.
        while (script.waitingChecks() > 0)
            script.answerCheck(QStringLiteral("Den"));
        // A late answer with a server's name would otherwise lead on to the next step. If
        // cancelling has already emptied the script, the loop above simply does nothing.
        QCOMPARE(fixture.model().step(), SignInStep::Address);
        QVERIFY2(fixture.view().warnings().isEmpty(), qPrintable(fixture.view().warnings().join(u'\n')));
    }

    // Back on a saved server the code step waits for the user: the numbered steps stand alone.
    void theNumberedStepsStandAloneWithoutACode()
    {
        AccountScript script;
        SignInScreenFixture fixture;
        QVERIFY(showTelevision(fixture, script));
        fixture.model().returnToSavedServer(QUrl(QStringLiteral("https://den.example.com")),
                                            QStringLiteral("Den"),
                                            QString(),
                                            AbstractSignInModel::ReturnReason::signOut);
        // The steps may not be loaded on the first polls, so the lookup is tested before the
        // visibility.
        QTRY_VERIFY(fixture.find("numberedSteps") && fixture.find("numberedSteps")->isVisible());
        QVERIFY(!fixture.find("codeTiles")->isVisible());
        QVERIFY(!fixture.find("tryAgainButton")->isVisible());
        fixture.passFocusDelay();
        // With neither a code nor Try Again on the screen, the password button is the control that
        // takes the step's focus.
        QTRY_VERIFY(showsFocus(fixture, "usePasswordButton"));
        fixture.view().screenshot(QStringLiteral("signintelevision"), QStringLiteral("code-none"));
        QVERIFY2(fixture.view().warnings().isEmpty(), qPrintable(fixture.view().warnings().join(u'\n')));
    }

    void theCodeComesWithNumberedSteps()
    {
        AccountScript script;
        SignInScreenFixture fixture;
        QVERIFY(showTelevision(fixture, script));
        QVERIFY(reachCodeStep(fixture, script, QStringLiteral("123456")));
        QTRY_VERIFY(fixture.find("codeTiles")->isVisible());
        QCOMPARE(fixture.find("codeTiles")->property("code").toString(), QStringLiteral("123456"));
        QVERIFY(fixture.find("numberedSteps")->isVisible());
        QVERIFY(fixture.find("waitingLine")->isVisible());
        QVERIFY(!fixture.find("codeCaption")->isVisible());
        QVERIFY(!fixture.view().findShown(QStringLiteral("changeServerLink")));
        QCOMPARE(fixture.find("usePasswordButton")->property("title").toString(),
                 QStringLiteral("Use a Password Instead"));
        const auto texts = itemsNamed(fixture.find("numberedSteps"), QStringLiteral("stepText"));
        QCOMPARE(texts.size(), 3);
        // All three texts must start at the same x, so that the numbers in front of them do not
        // push the lines out of step.
        for (const QQuickItem *text : texts)
            QCOMPARE(text->mapToScene(QPointF()).x(), texts.first()->mapToScene(QPointF()).x());
        QCOMPARE(texts[2]->property("text").toString(), QStringLiteral("Enter this code."));
        QVERIFY(sceneY(fixture.find("codeTiles")) < sceneY(texts.first()));
        // The passage is centred as a whole, as wide as its steps, which start at its edge.
        const QQuickItem *passage = fixture.find("numberedSteps");
        // Being narrower than the column is what gives the centring below a meaning: a passage as
        // wide as the column would be centred whatever its alignment.
        QVERIFY(passage->width() < fixture.find("stepLoader")->width());
        // Maps the middle of the passage's top edge into the scene. A passage 500 wide has to
        // start at 710 to give 960.
        QCOMPARE(passage->mapToScene(QPointF(passage->width() / 2, 0)).x(), screen.width() / 2.0);
        QVERIFY(sceneY(texts.last()) < sceneY(fixture.find("waitingLine")));
        fixture.passFocusDelay();
        QTRY_VERIFY(showsFocus(fixture, "usePasswordButton"));
        // The digits pop in with an animation, so the picture waits until each tile is at full
        // size and opacity.
        QTRY_VERIFY(tilesShown(fixture));
        fixture.view().screenshot(QStringLiteral("signintelevision"), QStringLiteral("code"));

        // Relies on the password button still having the focus from the check above; Return
        // presses it and leads to the password step.
        fixture.view().keyClick(Qt::Key_Return);
        QTRY_COMPARE(fixture.model().step(), SignInStep::Password);
        fixture.passFocusDelay();
        QTRY_VERIFY(fixture.hasFocus("usernameField"));
        QVERIFY2(fixture.view().warnings().isEmpty(), qPrintable(fixture.view().warnings().join(u'\n')));
    }

    void aFailedCodeOffersTryAgain()
    {
        AccountScript script;
        SignInScreenFixture fixture;
        QVERIFY(showTelevision(fixture, script));
        // The error takes the place of the code in the result, so the same path is walked up to
        // the answer and then ends in a notice.
        QVERIFY(reachCodeStep(fixture, script, ZaveloError::unauthorized()));
        QTRY_VERIFY(fixture.model().notice().has_value());
        fixture.passFocusDelay();
        QTRY_VERIFY(showsFocus(fixture, "tryAgainButton"));
        QVERIFY(!fixture.find("numberedSteps")->isVisible());
        QVERIFY(!fixture.find("tryAgainButton")->property("holdsAccent").toBool());
        fixture.view().screenshot(QStringLiteral("signintelevision"), QStringLiteral("code-failed"));

        fixture.view().keyClick(Qt::Key_Return);
        // The first request has already been answered and no longer counts, so one waiting start
        // means that Return on Try Again has asked for a new code.
        QTRY_COMPARE(script.waitingStarts(), 1);
        QVERIFY2(fixture.view().warnings().isEmpty(), qPrintable(fixture.view().warnings().join(u'\n')));
    }

    void aWrongPasswordGivesThePasswordFieldBack()
    {
        AccountScript script;
        SignInScreenFixture fixture;
        QVERIFY(showTelevision(fixture, script));
        QVERIFY(reachCodeStep(fixture, script, QStringLiteral("123456")));
        fixture.passFocusDelay();
        QTRY_VERIFY(fixture.hasFocus("usePasswordButton"));
        fixture.view().keyClick(Qt::Key_Return);
        fixture.passFocusDelay();
        QTRY_VERIFY(fixture.hasFocus("usernameField"));
        typeKeys(fixture, QStringLiteral("ann"));
        // Return moves from the name to the password, and the password's keys must wait for that
        // focus, as they would otherwise be added to the name.
        fixture.view().keyClick(Qt::Key_Return);
        QTRY_VERIFY(fixture.hasFocus("passwordField"));
        typeKeys(fixture, QStringLiteral("wrong"));
        QVERIFY(fixture.find("nearbyPhoneHint")->isVisible());
        QCOMPARE(fixture.find("nearbyPhoneHint")->property("text").toString(),
                 QStringLiteral("Sign this computer in from a phone or browser with Quick Connect."));
        QVERIFY(!fixture.view().findShown(QStringLiteral("changeServerLink")));
        fixture.view().screenshot(QStringLiteral("signintelevision"), QStringLiteral("password"));

        fixture.view().keyClick(Qt::Key_Return);
        QTRY_COMPARE(script.waitingSignIns(), 1);
        // The sign-in is still unanswered and the field has let the focus go. Only with this does
        // the focus after the refusal show that the field was given it back.
        QVERIFY(!fixture.hasFocus("passwordField"));
        script.answerSignIn(ZaveloError::invalidCredentials());
        QTRY_VERIFY(fixture.find("passwordNotice")->isVisible());
        QTRY_VERIFY(fixture.hasFocus("passwordField"));
        QCOMPARE(script.signIns.first().userName, QStringLiteral("ann"));
        // The focused field is ringed, as a focused button is; the other is not.
        QCOMPARE(fieldEdge(fixture, "passwordField"), ZaveloTheme::television().fieldEdgeWidth);
        QCOMPARE(fieldEdge(fixture, "usernameField"), 0.0);
        fixture.view().screenshot(QStringLiteral("signintelevision"), QStringLiteral("password-wrong"));
        QVERIFY2(fixture.view().warnings().isEmpty(), qPrintable(fixture.view().warnings().join(u'\n')));
    }

    // A saved server that does not answer: the code step and the password step both offer Try Again first.
    void anUnansweredSavedServerOffersTryAgain()
    {
        AccountScript script;
        SignInScreenFixture fixture;
        QVERIFY(showTelevision(fixture, script));
        fixture.model().returnToSavedServer(QUrl(QStringLiteral("https://den.example.com")),
                                            QStringLiteral("Den"),
                                            QString(),
                                            AbstractSignInModel::ReturnReason::signOut);
        // The return value is dropped explicitly; the outcome is followed through the script's
        // waiting checks and the model's notice.
        std::ignore = fixture.model().trySavedServer(script.factory());
        QTRY_COMPARE(script.waitingChecks(), 1);
        script.answerCheck(ServerCheckFailure::noAnswer);
        QTRY_VERIFY(fixture.model().notice().has_value());
        fixture.passFocusDelay();
        QTRY_VERIFY(showsFocus(fixture, "tryAgainButton"));
        QVERIFY(fixture.find("notice")->isVisible());
        fixture.view().screenshot(QStringLiteral("signintelevision"), QStringLiteral("saved-server-code"));

        QVERIFY(downTo(fixture, "usePasswordButton"));
        fixture.view().keyClick(Qt::Key_Return);
        QTRY_COMPARE(fixture.model().step(), SignInStep::Password);
        fixture.passFocusDelay();
        // With the server still unanswered, the password step puts the focus on Try Again and not
        // on the user name field, where it goes when the server is known to be there.
        QTRY_VERIFY(showsFocus(fixture, "tryAgainButton"));
        QVERIFY(fixture.view().findShown(QStringLiteral("notice")));
        QVERIFY(!fixture.view().findShown(QStringLiteral("foundChip")));
        fixture.view().screenshot(QStringLiteral("signintelevision"), QStringLiteral("saved-server-password"));

        fixture.view().keyClick(Qt::Key_Return);
        // The earlier check was answered with a failure, so the one waiting here was started by
        // Try Again on the password step.
        QTRY_COMPARE(script.waitingChecks(), 1);
        QVERIFY2(fixture.view().warnings().isEmpty(), qPrintable(fixture.view().warnings().join(u'\n')));
    }

    // The television's help has one link under "What is Jellyfin?" and none for reading on a phone.
    void theHelpIsWordedForTheTelevision()
    {
        AccountScript script;
        SignInScreenFixture fixture;
        QVERIFY(showTelevision(fixture, script));
        // The focus starts on "Get Started", and the help link must be reachable from there by
        // pressing Down alone.
        QVERIFY(downTo(fixture, "linkButton"));
        fixture.view().keyClick(Qt::Key_Return);
        QTRY_VERIFY(helpDialog(fixture) && helpDialog(fixture)->property("opened").toBool());
        QCOMPARE(*fixture.model().help(), SignInHelpTopic::whatIsJellyfin);
        QStringList links;
        // Gathers the links that are shown, leaving out hidden ones. Comparing the whole list
        // checks their number and wording at once, so an extra link fails as well as a missing
        // one.
        for (const QQuickItem *link :
             shownItemsNamed(fixture.view().window().contentItem(), QStringLiteral("helpLink")))
            links.append(link->property("title").toString());
        QCOMPARE(links, QStringList{QStringLiteral("Learn about Jellyfin")});
        fixture.view().screenshot(QStringLiteral("signintelevision"), QStringLiteral("help"));
        QVERIFY2(fixture.view().warnings().isEmpty(), qPrintable(fixture.view().warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(SignInTelevisionViewTest)

} // namespace tst_signintelevision

#include "tst_signintelevision.moc"
