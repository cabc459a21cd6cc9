// What the sign-in views read beside the model's own properties: which alternative part of a step shows, the
// state-worded button titles, the help topic's place, the found server's chip text, and the controller's edit of
// the user name that clears the empty-name message.

#include "screens/signin/SignInScreenController.h"
#include "screens/signin/SignInScreenState.h"
#include "screens/signin/SignInTexts.h"
#include "tests/screens/signin/support/SignInFixture.h"
#include "tests/support/TestMain.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_signinscreenstate
{

using namespace zavelo;
using namespace zavelo::test;

using CodeBlock = SignInScreenState::CodeBlock;

namespace
{

// Used as a URL for returnToSavedServer() and, through toString(), as the address in the options,
// so both ways in name the same server.
const QUrl saved(QStringLiteral("https://media.example.com"));

} // namespace

// The state object is built on the model's pointer and never told of a change by the tests. They
// drive the model, let the script answer, and read the state again, so a value that went stale
// would show up as a failed comparison.
class SignInScreenStateTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theCodeStepShowsTilesTryAgainOrNothing()
    {
        SignInFixture fixture;
        auto &model = fixture.build(SignInFixture::Options{saved.toString()});
        SignInScreenState state(&model);
        std::ignore = model.submitAddress(fixture.script.factory());
        fixture.script.answerCheck(QStringLiteral("Den"));
        // The server has been found but Quick Connect was not asked for, so there is neither a
        // code nor a failure to show.
        QCOMPARE(state.codeBlock(), CodeBlock::nothing);

        QSignalSpy changed(&state, &SignInScreenState::changed);
        std::ignore = model.useQuickConnect();
        fixture.script.answerStart(QStringLiteral("123456"));
        QCOMPARE(state.codeBlock(), CodeBlock::code);
        QCOMPARE(state.code(), QStringLiteral("123456"));
        // Only the fact that a change was reported matters here, not how often: asking for a code
        // and receiving it are separate steps of the model.
        QVERIFY(!changed.isEmpty());

        // Leaving for the password and coming back makes the model ask for a new code, which gives
        // the script a second start to answer, this time with an error. The first code must not
        // remain in the block.
        model.usePassword();
        std::ignore = model.useQuickConnect();
        fixture.script.answerStart(ZaveloError::unauthorized());
        QCOMPARE(state.step(), SignInStep::QuickConnect);
        QCOMPARE(state.codeBlock(), CodeBlock::tryAgain);
        QVERIFY(state.hasNotice());
        QCOMPARE(state.noticeTitle(), model.notice()->title);
    }

    // Both places read the same kind of notice, so the test checks them as a pair: after the
    // failed check only the retry shows, and after Quick Connect is refused as disabled only the
    // notice on the password step shows.
    void theSavedServersNoticeStandsOnceOnThePasswordStep()
    {
        SignInFixture fixture;
        auto &model = fixture.build(SignInFixture::Options{saved.toString()});
        SignInScreenState state(&model);
        model.returnToSavedServer(saved, QStringLiteral("Den"), QString(), AbstractSignInModel::ReturnReason::signOut);
        QVERIFY(!state.showsSavedServerRetry());
        std::ignore = model.trySavedServer(fixture.script.factory());
        fixture.script.answerCheck(ServerCheckFailure::noAnswer);
        QVERIFY(state.showsSavedServerRetry());
        QVERIFY(!state.showsQuickConnectNotice());
        QCOMPARE(state.displayAddressLabel(), QStringLiteral("Server address, media.example.com"));

        // Found again, with Quick Connect turned off: the notice moves under "Sign In".
        std::ignore = model.trySavedServer(fixture.script.factory());
        fixture.script.answerCheck(QStringLiteral("Den"));
        std::ignore = model.useQuickConnect();
        // quickConnectDisabled sends the model back to the password step, whereas unauthorized in
        // the test above stays on the code step and offers tryAgain.
        fixture.script.answerStart(ZaveloError::quickConnectDisabled());
        QCOMPARE(state.step(), SignInStep::Password);
        QVERIFY(!state.showsSavedServerRetry());
        QVERIFY(state.showsQuickConnectNotice());
        QCOMPARE(state.foundServerText(), QStringLiteral("Jellyfin · Den"));
    }

    // Each button is read before, during and after its request. The last reading matters most,
    // since a title that stayed on its running text would suggest that work was still going on.
    void theButtonsSayWhatIsRunning()
    {
        SignInFixture fixture;
        auto &model = fixture.build(SignInFixture::Options{saved.toString()});
        SignInScreenState state(&model);
        QCOMPARE(state.continueTitle(), SignInTexts::continueTitle());
        std::ignore = model.submitAddress(fixture.script.factory());
        QCOMPARE(state.continueTitle(), SignInTexts::checking());
        fixture.script.answerCheck(QStringLiteral("Den"));
        QCOMPARE(state.continueTitle(), SignInTexts::continueTitle());

        model.setUsername(QStringLiteral("ann"));
        model.setPassword(QStringLiteral("secret"));
        QCOMPARE(state.signInButtonTitle(), SignInTexts::signIn());
        std::ignore = model.submitPassword();
        QCOMPARE(state.signInButtonTitle(), SignInTexts::signingIn());
        fixture.script.answerSignIn(sessionFor(QStringLiteral("ann")));
        QCOMPARE(state.signInButtonTitle(), SignInTexts::signIn());
    }

    void theHelpTopicIsItsPlaceAmongTheSections()
    {
        SignInFixture fixture;
        auto &model = fixture.build();
        SignInScreenState state(&model);
        QCOMPARE(state.helpIndex(), -1);
        QCOMPARE(state.helpSections().size(), 4);
        model.showHelp();
        // The topic's enum value is used directly as its index in the list, with -1 for no topic.
        // Reordering either the enum or the sections alone would open the wrong one.
        QCOMPARE(state.helpIndex(), int(SignInHelpTopic::whatIsJellyfin));
        const auto section = state.helpSections().at(state.helpIndex()).toMap();
        QCOMPARE(section.value(QStringLiteral("title")).toString(), QStringLiteral("What is Jellyfin?"));
        QCOMPARE(section.value(QStringLiteral("links")).toList().size(), 2);
    }

    void editingTheUserNameClearsItsMessage()
    {
        SignInFixture fixture;
        auto &model = fixture.build(SignInFixture::Options{saved.toString()});
        SignInScreenController controller(&model, fixture.script.factory(), fixture.clock);
        std::ignore = model.submitAddress(fixture.script.factory());
        fixture.script.answerCheck(QStringLiteral("Den"));
        // Submitting with no user name is what creates the message that the edits below have to
        // keep or clear.
        controller.submitPassword();
        QVERIFY(model.usernameMessage());

        // The same text again is no edit.
        controller.editUsername(QString());
        QVERIFY(model.usernameMessage());
        controller.editUsername(QStringLiteral("a"));
        QVERIFY(!model.usernameMessage());
        QCOMPARE(model.username(), QStringLiteral("a"));
    }

    void closingTheHelpClearsItsTopic()
    {
        SignInFixture fixture;
        auto &model = fixture.build();
        SignInScreenController controller(&model, fixture.script.factory(), fixture.clock);
        QSignalSpy help(&model, &AbstractSignInModel::helpChanged);
        controller.showHelp();
        controller.closeHelp();
        controller.closeHelp();
        QVERIFY(!model.help());
        // One signal for opening and one for the first close; the second close finds no topic and
        // has to stay silent.
        QCOMPARE(help.size(), 2);
    }
};

ZAVELO_TEST_GUILESS_MAIN(SignInScreenStateTest)

} // namespace tst_signinscreenstate

#include "tst_signinscreenstate.moc"
