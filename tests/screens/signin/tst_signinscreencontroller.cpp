// What the sign-in screen decides beside the model: the focus after each step's delay, the actions' focus moves
// (a refused address back in its field), the Tab rule between the fields, the notice announcement, the
// found-server chip's entrance and the end of the model's work when the screen goes.

#include "screens/signin/SignInScreenController.h"
#include "tests/screens/signin/support/SignInFixture.h"
#include "tests/support/TestMain.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_signinscreencontroller
{

using namespace zavelo;
using namespace zavelo::test;

using Field = SignInScreenController::SignInField;
using Options = SignInFixture::Options;

namespace
{

// Both delays are read from the controller, so tests that use them follow a change of either
// value. Only anEmptyAddressStepGetsTheAddressField uses literal times that have to fit round the
// delay.
const auto desktopDelay = SignInScreenController::desktopFocusDelay;
const auto televisionDelay = SignInScreenController::televisionFocusDelay;

// The controller gets a bare pointer to the model, so the fixture has to be built first and has to
// outlive the controller. The tests declare the fixture before the controller, and locals are
// destroyed in reverse order, so the controller goes first. Handing over the script's factory
// means that requests started by the controller are answered through the same script.answer...
// calls as those started on the model.
std::unique_ptr<SignInScreenController> controllerFor(SignInFixture &fixture)
{
    return std::make_unique<SignInScreenController>(fixture.model.get(), fixture.script.factory(), fixture.clock);
}

// Names the starting points that arrange() can produce. The same value can lead through different
// calls on each platform, so a row is defined by the setting and the platform together.
enum class Setting {
    fresh,
    emptyAddress,
    prefilledAddress,
    addressWithNotice,
    passwordWithoutUser,
    passwordWithUser,
    savedServerUnanswered,
    savedServerReturned,
    codeShown,
    codeFailed,
};

/// Brings the model to the step the test is about.
void arrange(SignInFixture &fixture, Setting setting, ZaveloPlatform platform)
{
    // Only fresh and emptyAddress start without an address. For prefilledAddress this is the whole
    // difference from fresh, which is why the two can share a branch below that does nothing more.
    const bool prefilled = setting != Setting::fresh && setting != Setting::emptyAddress;
    auto &model = fixture.build(Options{prefilled ? QStringLiteral("https://media.example.com") : QString(), platform});
    const QUrl saved(QStringLiteral("https://media.example.com"));
    // There is no default branch, so a compiler with switch warnings turned on points out a
    // Setting that was added without a case here.
    switch (setting) {
    case Setting::fresh:
    case Setting::prefilledAddress:
        return;
    case Setting::emptyAddress:
        model.getStarted();
        return;
    case Setting::addressWithNotice:
        // The space keeps this text from being an address. The submit that follows is refused on
        // the spot and leaves a notice, so no check is waiting and none is answered.
        model.setAddress(QStringLiteral("jelly fin"));
        std::ignore = model.submitAddress(fixture.script.factory());
        return;
    case Setting::passwordWithoutUser:
    case Setting::passwordWithUser:
        // Both settings pass the user name "ann"; only the reason differs. The focus rows expect
        // the password field after rejectedToken and the user name field after signOut, so the
        // reason decides which field still needs input.
        model.returnToSavedServer(saved,
                                  QStringLiteral("Den"),
                                  QStringLiteral("ann"),
                                  setting == Setting::passwordWithUser
                                      ? AbstractSignInModel::ReturnReason::rejectedToken
                                      : AbstractSignInModel::ReturnReason::signOut);
        // A television returns to Quick Connect; the password is one step away.
        if (model.step() != SignInStep::Password)
            model.usePassword();
        return;
    case Setting::savedServerReturned:
        model.returnToSavedServer(saved, QStringLiteral("Den"), QString(), AbstractSignInModel::ReturnReason::signOut);
        return;
    case Setting::savedServerUnanswered:
        model.returnToSavedServer(saved, QStringLiteral("Den"), QString(), AbstractSignInModel::ReturnReason::signOut);
        // The check has to be started before the script can answer it. Without this call the
        // setting would equal savedServerReturned, where the server was never asked.
        std::ignore = model.trySavedServer(fixture.script.factory());
        fixture.script.answerCheck(ServerCheckFailure::noAnswer);
        return;
    case Setting::codeShown:
    case Setting::codeFailed:
        // The code settings walk the whole way: the address is submitted, the server answers with
        // its name, then the Quick Connect start is answered. Each answer needs the request before
        // it, so the order can't change.
        std::ignore = model.submitAddress(fixture.script.factory());
        fixture.script.answerCheck(QStringLiteral("Den"));
        // The desktop has to ask for Quick Connect, while a television goes on to it by itself
        // once the server has answered. After this line both platforms have a start waiting for
        // the answer given below.
        if (platform == ZaveloPlatform::Desktop)
            std::ignore = model.useQuickConnect();
        // The same waiting start is answered either with a code or with an error. The error leaves
        // the code step without a code, where the television row expects the focus on tryAgain.
        if (setting == Setting::codeShown)
            fixture.script.answerStart(QStringLiteral("111111"));
        else
            fixture.script.answerStart(ZaveloError::unauthorized());
        return;
    }
}

} // namespace

// Time moves through fixture.clock->advance() and servers answer through fixture.script, so the
// order of calls in a test alone decides what happens first and nothing waits in real time. A test
// arranges the model, creates the controller on it, sets a known focus where that matters, acts,
// and then reads focused() or a signal spy. Fixtures are local to the tests, so no state passes
// from one to the next.
class SignInScreenControllerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void focusesTheStepsControlAfterItsDelay_data()
    {
        QTest::addColumn<ZaveloPlatform>("platform");
        QTest::addColumn<Setting>("setting");
        // An empty optional is an expectation of its own: once the delay has passed, nothing holds
        // the focus.
        QTest::addColumn<std::optional<Field>>("target");
        const auto desktop = ZaveloPlatform::Desktop;
        const auto tv = ZaveloPlatform::Television;
        QTest::newRow("desktop, welcome") << desktop << Setting::fresh << std::optional<Field>();
        // On the desktop a filled address moves the focus nowhere, while the television row for
        // the same setting expects continueButton. In these rows the desktop gets a focus only on
        // the password step.
        QTest::newRow("desktop, filled address") << desktop << Setting::prefilledAddress << std::optional<Field>();
        QTest::newRow("desktop, password without a user name")
            << desktop << Setting::passwordWithoutUser << std::optional(Field::username);
        QTest::newRow("desktop, password after a rejected token")
            << desktop << Setting::passwordWithUser << std::optional(Field::password);
        QTest::newRow("desktop, code") << desktop << Setting::codeShown << std::optional<Field>();
        QTest::newRow("television, welcome") << tv << Setting::fresh << std::optional(Field::getStarted);
        QTest::newRow("television, filled address")
            << tv << Setting::prefilledAddress << std::optional(Field::continueButton);
        // Compare with the filled address above: a notice means the text has to be changed, so the
        // television goes to the field rather than to continueButton.
        QTest::newRow("television, address with a notice")
            << tv << Setting::addressWithNotice << std::optional(Field::address);
        QTest::newRow("television, empty address") << tv << Setting::emptyAddress << std::optional(Field::address);
        QTest::newRow("television, password without a user name")
            << tv << Setting::passwordWithoutUser << std::optional(Field::username);
        QTest::newRow("television, password after a rejected token")
            << tv << Setting::passwordWithUser << std::optional(Field::password);
        // No check and no code request has been answered in this setting, so the row covers the
        // time before there is a code. The focus goes to usePassword, the same target as when a
        // code shows.
        QTest::newRow("television, back on a saved server without a code")
            << tv << Setting::savedServerReturned << std::optional(Field::usePassword);
        QTest::newRow("television, code") << tv << Setting::codeShown << std::optional(Field::usePassword);
        QTest::newRow("television, code failed") << tv << Setting::codeFailed << std::optional(Field::tryAgain);
        // The saved server's failed check and the refused code above end on the same target,
        // though they reach it from different requests.
        QTest::newRow("television, saved server unanswered")
            << tv << Setting::savedServerUnanswered << std::optional(Field::tryAgain);
    }

    void focusesTheStepsControlAfterItsDelay()
    {
        QFETCH(ZaveloPlatform, platform);
        QFETCH(Setting, setting);
        QFETCH(std::optional<Field>, target);
        SignInFixture fixture;
        arrange(fixture, setting, platform);
        const auto controller = controllerFor(fixture);
        // signIn is the target of no row, so it serves as a marker. Still seeing it proves that
        // the delay has not acted yet, and its absence afterwards proves that rows with an empty
        // target clear the focus rather than leave it alone.
        controller->setFocused(Field::signIn);
        controller->appear();
        const auto delay = platform == ZaveloPlatform::Desktop ? desktopDelay : televisionDelay;
        // Stopping one millisecond short and then adding that millisecond pins the move to the
        // exact delay. A controller that moved the focus early would fail the first comparison,
        // and one that moved it late would fail the second.
        fixture.clock->advance(delay - Duration::milliseconds(1));
        QCOMPARE(controller->focused(), std::optional(Field::signIn));
        fixture.clock->advance(Duration::milliseconds(1));
        QCOMPARE(controller->focused(), target);
    }

    // The welcome step starts at 0 ms and the address step at 200 ms. The first comparison is at
    // 450 ms, which is 250 ms into the address step; the second is at 650 ms, which is 450 ms into
    // it. The test therefore holds only while the delay is longer than 250 ms and no longer than
    // 450 ms.
    void anEmptyAddressStepGetsTheAddressField()
    {
        SignInFixture fixture;
        auto &model = fixture.build();
        const auto controller = controllerFor(fixture);
        controller->appear();
        fixture.clock->advance(Duration::milliseconds(200));
        model.getStarted();
        // The welcome step's wait is dropped; the address step's runs from its own start.
        fixture.clock->advance(Duration::milliseconds(250));
        QCOMPARE(controller->focused(), std::nullopt);
        fixture.clock->advance(Duration::milliseconds(200));
        QCOMPARE(controller->focused(), std::optional(Field::address));
    }

    void aNoticeMovesTheFocusOnlyOnTelevision_data()
    {
        QTest::addColumn<ZaveloPlatform>("platform");
        QTest::addColumn<std::optional<Field>>("focus");
        QTest::newRow("desktop stays") << ZaveloPlatform::Desktop << std::optional(Field::continueButton);
        QTest::newRow("television goes back to the field") << ZaveloPlatform::Television << std::optional(Field::address);
    }

    // The address is submitted on the model and not through the controller, so the controller
    // learns of the refusal only from the model's notice. Its own submitAddress() returns the
    // focus to the field on both platforms, which would hide the difference tested here.
    void aNoticeMovesTheFocusOnlyOnTelevision()
    {
        QFETCH(ZaveloPlatform, platform);
        QFETCH(std::optional<Field>, focus);
        SignInFixture fixture;
        auto &model = fixture.build(Options{QStringLiteral("https://media.example.com"), platform});
        const auto controller = controllerFor(fixture);
        controller->appear();
        // Lets the desktop's delay for the address step run out before a focus is set by hand. A
        // wait that was still pending could otherwise replace continueButton later and be mistaken
        // for the effect of the notice.
        fixture.clock->advance(desktopDelay);
        controller->setFocused(Field::continueButton);
        model.setAddress(QStringLiteral("jelly fin"));
        std::ignore = model.submitAddress(fixture.script.factory());
        QVERIFY(model.notice());
        // The desktop delay is used for both platforms, so on television the move to the address
        // field has to come within that time as well.
        fixture.clock->advance(desktopDelay);
        QCOMPARE(controller->focused(), focus);
    }

    void submittingTheAddressClearsTheFocusAndARefusalReturnsIt_data()
    {
        QTest::addColumn<ZaveloPlatform>("platform");
        QTest::addColumn<QString>("address");
        // Empty stands for two cases: the server answers properly, or the text is refused before
        // any check starts. The test tells them apart by whether the model is busy.
        QTest::addColumn<std::optional<ServerCheckFailure>>("failure");
        QTest::addColumn<std::optional<Field>>("after");
        // Each case runs on both platforms with the same expectation. The platform goes into the
        // row's name through addRow's format, which keeps the names distinct.
        for (const auto platform : {ZaveloPlatform::Desktop, ZaveloPlatform::Television}) {
            const char *on = platform == ZaveloPlatform::Desktop ? "desktop" : "television";
            const QString server = QStringLiteral("https://media.example.com");
            QTest::addRow("%s, the check failed", on)
                << platform << server << std::optional(ServerCheckFailure::noAnswer) << std::optional(Field::address);
            QTest::addRow("%s, not an address", on)
                << platform << QStringLiteral("jelly fin") << std::optional<ServerCheckFailure>()
                << std::optional(Field::address);
            // Two spaces count as nothing typed: no check starts, and the focus returns to the
            // field as it does for text that is not an address.
            QTest::addRow("%s, nothing typed", on)
                << platform << QStringLiteral("  ") << std::optional<ServerCheckFailure>()
                << std::optional(Field::address);
            QTest::addRow("%s, a server found", on)
                << platform << server << std::optional<ServerCheckFailure>() << std::optional<Field>();
        }
    }

    // The clock is never advanced here, so the focus has to return as part of the refusal itself
    // and not after a step's delay.
    void submittingTheAddressClearsTheFocusAndARefusalReturnsIt()
    {
        QFETCH(ZaveloPlatform, platform);
        QFETCH(QString, address);
        QFETCH(std::optional<ServerCheckFailure>, failure);
        QFETCH(std::optional<Field>, after);
        SignInFixture fixture;
        auto &model = fixture.build(Options{QStringLiteral("https://media.example.com"), platform});
        model.setAddress(address);
        const auto controller = controllerFor(fixture);
        QSignalSpy refused(controller.get(), &SignInScreenController::fieldRefused);
        controller->setFocused(Field::continueButton);
        controller->submitAddress();
        // Text that is not an address is refused inside submitAddress(), so the model is not busy
        // and there is no check to answer. With a server address the check is still open at this
        // point, and the focus has to be clear while it runs.
        if (model.busy()) {
            QCOMPARE(controller->focused(), std::nullopt);
            if (failure)
                fixture.script.answerCheck(*failure);
            else
                fixture.script.answerCheck(QStringLiteral("Den"));
        }
        QCOMPARE(controller->focused(), after);
        // fieldRefused goes out exactly once for a refusal and not at all when the server was
        // found. A failed comparison leaves the test function, so the index below is never used on
        // an empty spy.
        QCOMPARE(refused.count(), after ? 1 : 0);
        if (after)
            QCOMPARE(refused[0][0].toInt(), int(Field::address));
    }

    void tabLeadsFromOneFieldToTheOtherOneWayEach_data()
    {
        QTest::addColumn<Field>("field");
        QTest::addColumn<bool>("backwards");
        QTest::addColumn<std::optional<Field>>("target");
        QTest::newRow("Tab from the user name") << Field::username << false << std::optional(Field::password);
        QTest::newRow("Shift+Tab from the password") << Field::password << true << std::optional(Field::username);
        // These follow the window's focus chain, so the keyboard reaches the buttons and what stands before.
        QTest::newRow("Tab from the password") << Field::password << false << std::optional<Field>();
        QTest::newRow("Shift+Tab from the user name") << Field::username << true << std::optional<Field>();
        QTest::newRow("Tab on another field") << Field::address << false << std::optional<Field>();
    }

    void tabLeadsFromOneFieldToTheOtherOneWayEach()
    {
        QFETCH(Field, field);
        QFETCH(bool, backwards);
        QFETCH(std::optional<Field>, target);
        SignInFixture fixture;
        arrange(fixture, Setting::passwordWithoutUser, ZaveloPlatform::Desktop);
        const auto controller = controllerFor(fixture);
        controller->setFocused(field);
        // The return value says whether the controller handled the key. On false the focus has to
        // be exactly where it was, so that the window's own focus chain can take the key; both are
        // checked because either one alone would let a key be handled twice or lost.
        QCOMPARE(controller->tab(int(field), backwards), target.has_value());
        QCOMPARE(controller->focused(), target ? target : std::optional(field));
    }

    // The server is found and no user name is set, so submitPassword() refuses without asking the
    // server. The empty signIns list proves that nothing was sent, and the focus leaves the button
    // for the field that needs input.
    void anEmptyUserNameSendsTheFocusToItsField()
    {
        SignInFixture fixture;
        auto &model = fixture.build(Options{QStringLiteral("https://media.example.com")});
        std::ignore = model.submitAddress(fixture.script.factory());
        fixture.script.answerCheck(QStringLiteral("Den"));
        const auto controller = controllerFor(fixture);
        controller->setFocused(Field::signIn);
        controller->submitPassword();
        QCOMPARE(controller->focused(), std::optional(Field::username));
        QVERIFY(fixture.script.signIns.isEmpty());
    }

    // Whatever refused the sign-in, on every platform, the field it is about has the keyboard again and is told
    // so (its text is selected there), so that the next keys replace what was typed rather than go nowhere.
    void aRefusedSignInGivesItsFieldTheKeyboardAgain_data()
    {
        QTest::addColumn<ZaveloPlatform>("platform");
        QTest::addColumn<QString>("username");
        // The server's answer to the sign-in; none when the sign-in does not reach the server.
        QTest::addColumn<std::optional<ZaveloError>>("refusal");
        QTest::addColumn<Field>("field");
        for (const auto platform : {ZaveloPlatform::Desktop, ZaveloPlatform::Television}) {
            const char *on = platform == ZaveloPlatform::Desktop ? "desktop" : "television";
            QTest::addRow("%s, a wrong password", on)
                << platform << QStringLiteral("ann") << std::optional(ZaveloError::invalidCredentials())
                << Field::password;
            QTest::addRow("%s, the server gone", on)
                << platform << QStringLiteral("ann") << std::optional(ZaveloError::unreachable()) << Field::password;
            // A single space counts as no user name, so this row never reaches the server and
            // blames the user name field. The two rows above do reach it and both blame the
            // password, even when the server is merely gone.
            QTest::addRow("%s, no user name", on)
                << platform << QStringLiteral(" ") << std::optional<ZaveloError>() << Field::username;
        }
    }

    void aRefusedSignInGivesItsFieldTheKeyboardAgain()
    {
        QFETCH(ZaveloPlatform, platform);
        QFETCH(QString, username);
        QFETCH(std::optional<ZaveloError>, refusal);
        QFETCH(Field, field);
        SignInFixture fixture;
        auto &model = fixture.build(Options{QStringLiteral("https://media.example.com"), platform});
        std::ignore = model.submitAddress(fixture.script.factory());
        fixture.script.answerCheck(QStringLiteral("Den"));
        // A television goes on to Quick Connect; the password is one step away.
        model.usePassword();
        fixture.model->setUsername(username);
        fixture.model->setPassword(QStringLiteral("wrong"));
        const auto controller = controllerFor(fixture);
        QSignalSpy refused(controller.get(), &SignInScreenController::fieldRefused);
        controller->setFocused(Field::password);
        controller->submitPassword();
        // With a user name the request is open here: the focus is clear and no field has been
        // refused until the answer arrives. Without one the refusal already happened inside
        // submitPassword(), so there is no request to answer and these interim checks would fail.
        if (refusal) {
            QCOMPARE(controller->focused(), std::nullopt);
            QCOMPARE(refused.count(), 0);
            fixture.script.answerSignIn(*refusal);
        }
        QCOMPARE(controller->focused(), std::optional(field));
        QCOMPARE(refused.count(), 1);
        // The signal carries the field as an int, so the enum value is converted for the
        // comparison. The focus and the signal have to name the same field.
        QCOMPARE(refused[0][0].toInt(), int(field));
        QVERIFY(fixture.signedIn.isEmpty());
    }

    // The counterpart of the refused sign-in: submitting clears the focus in the same way, but a
    // session in the answer reports no field, so nothing brings the focus back.
    void aSignInThatSucceedsLeavesTheFocusClear()
    {
        SignInFixture fixture;
        auto &model = fixture.build(Options{QStringLiteral("https://media.example.com")});
        std::ignore = model.submitAddress(fixture.script.factory());
        fixture.script.answerCheck(QStringLiteral("Den"));
        model.setUsername(QStringLiteral("ann"));
        model.setPassword(QStringLiteral("secret"));
        const auto controller = controllerFor(fixture);
        QSignalSpy refused(controller.get(), &SignInScreenController::fieldRefused);
        controller->setFocused(Field::signIn);
        controller->submitPassword();
        fixture.script.answerSignIn(sessionFor(QStringLiteral("ann")));
        QCOMPARE(fixture.signedIn.size(), 1);
        QCOMPARE(controller->focused(), std::nullopt);
        QCOMPARE(refused.count(), 0);
    }

    void tryAgainChecksTheSavedServerAndKeepsTheFocus()
    {
        SignInFixture fixture;
        arrange(fixture, Setting::savedServerUnanswered, ZaveloPlatform::Desktop);
        const auto controller = controllerFor(fixture);
        controller->setFocused(Field::tryAgain);
        controller->tryAgainSaved();
        // The first check was made by arrange() and answered with noAnswer; the second is the one
        // tryAgainSaved() starts. Unlike submitAddress(), the retry leaves the focus on its button
        // while the check is open.
        QCOMPARE(fixture.script.checks.size(), 2);
        QCOMPARE(controller->focused(), std::optional(Field::tryAgain));
    }

    void changeServerClearsTheFocus()
    {
        SignInFixture fixture;
        arrange(fixture, Setting::passwordWithUser, ZaveloPlatform::Desktop);
        const auto controller = controllerFor(fixture);
        controller->setFocused(Field::password);
        controller->changeServer();
        QCOMPARE(controller->focused(), std::nullopt);
        QCOMPARE(fixture.model->step(), SignInStep::Address);
    }

    void announcesANewNoticeOnly()
    {
        SignInFixture fixture;
        auto &model = fixture.build(Options{QStringLiteral("https://media.example.com")});
        const auto controller = controllerFor(fixture);
        QSignalSpy arrived(controller.get(), &SignInScreenController::noticeArrived);
        std::ignore = model.submitAddress(fixture.script.factory());
        fixture.script.answerCheck(ServerCheckFailure::notJellyfin);
        // This edit removes the first notice, and the blank text makes the next submit fail in
        // another way. The spy therefore sees the failed check, no signal for the removal, then
        // the empty address: two in all.
        model.setAddress(QStringLiteral("   "));
        std::ignore = model.submitAddress(fixture.script.factory());
        QCOMPARE(arrived.count(), 2);
        QCOMPARE(arrived[0][0].toString(),
                 QStringLiteral("Something answered at this address, but it isn’t Jellyfin. A Jellyfin server may "
                                "live under a path. Add it to the address, such as /jellyfin."));
        QCOMPARE(arrived[1][0].toString(), QStringLiteral("Enter your Jellyfin server’s address."));
        // The edit that removed the first notice announced nothing.
    }

    void theChipPlaysAgainOnlyAfterTheServerWasForgotten()
    {
        SignInFixture fixture;
        arrange(fixture, Setting::codeShown, ZaveloPlatform::Desktop);
        const auto controller = controllerFor(fixture);
        // The flag is set from outside the controller and kept there. Moving from the code to the
        // password keeps the found server and so keeps the flag; changeServer() gives the server
        // up, which resets it so that the next chip can play.
        controller->setChipPopped(true);
        fixture.model->usePassword();
        QVERIFY(controller->chipPopped());
        fixture.model->changeServer();
        QVERIFY(!controller->chipPopped());
    }

    void leavingStopsWhatTheModelStillRuns()
    {
        SignInFixture fixture;
        arrange(fixture, Setting::codeShown, ZaveloPlatform::Desktop);
        const auto controller = controllerFor(fixture);
        controller->appear();
        controller->disappear();
        // The approval arrives after the screen has gone. It has to be dropped: a session
        // delivered now would sign the user in from a screen that was already left.
        fixture.script.answerPoll(std::optional(sessionFor(QStringLiteral("ann"))));
        QVERIFY(fixture.signedIn.isEmpty());
        fixture.clock->advance(Duration::seconds(10));
        // The one poll was made before the screen went. Ten more seconds on the clock must not add
        // another, which shows that the repeated polling was stopped as well as its open request.
        QCOMPARE(fixture.script.polls, 1);
        QCOMPARE(controller->focused(), std::nullopt);
    }

    void theWelcomeAndTelevisionStepsCentreTheColumn()
    {
        SignInFixture fixture;
        auto &model = fixture.build();
        const auto controller = controllerFor(fixture);
        QVERIFY(controller->columnCentred());
        // The spy starts after the first reading, so its count covers only the move from welcome
        // to address. One signal for that one change also shows that the step change doesn't
        // report the value twice.
        QSignalSpy changed(controller.get(), &SignInScreenController::columnCentredChanged);
        model.getStarted();
        QVERIFY(!controller->columnCentred());
        QCOMPARE(changed.count(), 1);

        // The platform is an option of build(), so the television needs a fixture of its own. It
        // starts with an address filled in and is centred all the same, whereas the first fixture
        // lost the centring on reaching the address step.
        SignInFixture television;
        television.build(Options{QStringLiteral("den.local"), ZaveloPlatform::Television});
        QVERIFY(controllerFor(television)->columnCentred());
    }
};

ZAVELO_TEST_GUILESS_MAIN(SignInScreenControllerTest)

} // namespace tst_signinscreencontroller

#include "tst_signinscreencontroller.moc"
