// Signing in once a server answered: the Quick Connect code and its polling, and the user name and password.

#include "tests/screens/signin/support/SignInFixture.h"
#include "tests/support/TestMain.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_signinquickconnect
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

// The pause the model is expected to ask for between polls. Advancing the fixture's clock by
// exactly this much makes the next request due.
const auto interval = Duration::seconds(2);

/// A model on the password step of a server that answered.
SignInModel &foundServer(SignInFixture &fixture)
{
    // The check is answered with a name only after submitAddress has asked for it; both sign-in
    // ways start from here.
    auto &model = fixture.build({QStringLiteral("https://media.example.com")});
    std::ignore = model.submitAddress(fixture.script.factory());
    fixture.script.answerCheck(QStringLiteral("Den"));
    return model;
}

/// A model showing the code "111111", its first poll sent.
SignInModel &showingCode(SignInFixture &fixture)
{
    auto &model = foundServer(fixture);
    std::ignore = model.useQuickConnect();
    // The first poll goes out as soon as the code arrives, with no pause before it, so polls is
    // already 1 when this returns.
    fixture.script.answerStart(QStringLiteral("111111"));
    return model;
}

// The answer for a code nobody has approved yet. It gives std::nullopt the type
// std::optional<Session>, the type an approval is passed as too.
std::optional<Session> notYet()
{
    return std::nullopt;
}

} // namespace

// Plays both ways of signing in against a scripted server and a clock that moves only when a test
// advances it. The script counts the codes asked for (starts) and the polls sent, and the fixture
// records the pauses asked for and the sessions handed over. Answers are given by hand, so a test
// can let one arrive after the user has left the step. Such a late answer must change nothing.
class SignInQuickConnectTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pollsUntilApprovedAndHandsTheSessionOver()
    {
        SignInFixture fixture;
        auto &model = showingCode(fixture);
        QCOMPARE(model.step(), SignInStep::QuickConnect);
        QCOMPARE(model.code(), std::optional(QStringLiteral("111111")));
        QCOMPARE(fixture.script.polls, 1);

        fixture.script.answerPoll(notYet());
        QCOMPARE(fixture.pauses, QList<Duration>{interval});
        // During the pause no poll is open; the second goes out only when the clock reaches the
        // interval.
        QCOMPARE(fixture.script.waitingPolls(), 0);
        fixture.clock->advance(interval);
        QCOMPARE(fixture.script.polls, 2);

        fixture.script.answerPoll(std::optional(sessionFor(QStringLiteral("ann"))));
        QCOMPARE(fixture.signedIn, QList<Session>{sessionFor(QStringLiteral("ann"))});
        // Five intervals pass after the approval without a third poll: the session ends the
        // polling.
        fixture.clock->advance(Duration::seconds(10));
        QCOMPARE(fixture.script.polls, 2);
    }

    void anExpiredCodeIsRenewedAndPolledAtOnce()
    {
        SignInFixture fixture;
        auto &model = showingCode(fixture);
        fixture.script.answerPoll(ZaveloError::quickConnectExpired());
        // The expiry alone asks for a new code, with no call from the test and no time passing.
        QCOMPARE(fixture.script.starts, 2);
        fixture.script.answerStart(QStringLiteral("222222"));
        QCOMPARE(model.code(), std::optional(QStringLiteral("222222")));
        // One poll for the first code and one for the second, both sent at once, so no pause has
        // been recorded yet.
        QCOMPARE(fixture.script.polls, 2);
        QVERIFY(fixture.pauses.isEmpty());

        // Once the renewed code was seen waiting, the next expiry renews at once again.
        fixture.script.answerPoll(notYet());
        fixture.clock->advance(interval);
        fixture.script.answerPoll(ZaveloError::quickConnectExpired());
        QCOMPARE(fixture.script.starts, 3);
        // This one pause belongs to the "not yet" answer; the expiry after it added none.
        QCOMPARE(fixture.pauses.size(), 1);
    }

    void aRenewedCodeThatExpiresAtOnceWaitsBeforeTheNext()
    {
        SignInFixture fixture;
        auto &model = showingCode(fixture);
        fixture.script.answerPoll(ZaveloError::quickConnectExpired());
        fixture.script.answerStart(QStringLiteral("222222"));
        // The renewed code expires on its very first poll, without a "not yet" in between. That is
        // what makes the model wait this time.
        fixture.script.answerPoll(ZaveloError::quickConnectExpired());
        // Something answers every poll with "expired": no burst of new codes.
        QCOMPARE(fixture.pauses, QList<Duration>{interval});
        QCOMPARE(fixture.script.starts, 2);
        // The old code stays on display through the pause, until the next one has arrived.
        QCOMPARE(model.code(), std::optional(QStringLiteral("222222")));
        fixture.clock->advance(interval);
        // The pause ends in a request for a code, not in another poll of the expired one: codes go
        // from 2 to 3 here, and polls follow once "333333" arrives.
        QCOMPARE(fixture.script.starts, 3);
        fixture.script.answerStart(QStringLiteral("333333"));
        QCOMPARE(model.code(), std::optional(QStringLiteral("333333")));
        QCOMPARE(fixture.script.polls, 3);
    }

    void anUnreachableServerIsToldUntilTheNextAnswer()
    {
        SignInFixture fixture;
        auto &model = showingCode(fixture);
        fixture.script.answerPoll(ZaveloError::unreachable());
        QCOMPARE(model.notice(),
                 std::optional(SignInNotice{
                     QStringLiteral("Can’t reach your Jellyfin server."),
                     QStringLiteral("Check that your Jellyfin server is on and this computer is on the same network."),
                     std::nullopt}));
        // An unreachable server doesn't end the code: it stays on display and polling goes on
        // after the usual pause.
        QCOMPARE(model.code(), std::optional(QStringLiteral("111111")));
        QCOMPARE(fixture.pauses, QList<Duration>{interval});

        // Attached once the notice is up, so it shows that a second failure of the same kind isn't
        // announced again.
        QSignalSpy noticeChanged(&model, &SignInModel::noticeChanged);
        fixture.clock->advance(interval);
        fixture.script.answerPoll(ZaveloError::unreachable());
        QCOMPARE(noticeChanged.count(), 0);
        fixture.clock->advance(interval);
        // An answer that the code is still waiting is enough to take the notice away; it needs no
        // approval.
        fixture.script.answerPoll(notYet());
        QCOMPARE(model.notice(), std::nullopt);
    }

    void aFailureStopsPolling_data()
    {
        QTest::addColumn<ZaveloError>("error");
        QTest::addColumn<bool>("whilePolling");
        QTest::addColumn<SignInStep>("step");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("off");
        const auto turnedOff = QStringLiteral("Quick Connect is turned off on this Jellyfin server.");
        // A server with Quick Connect turned off can't give a code at any time, so the model falls
        // back to the password step and remembers it in quickConnectOff.
        QTest::newRow("turned off, asking for a code")
            << ZaveloError::quickConnectDisabled() << false << SignInStep::Password << turnedOff << true;
        QTest::newRow("turned off while polling")
            << ZaveloError::quickConnectDisabled() << true << SignInStep::Password << turnedOff << true;
        // A rejection ends the polling but not the step: the notice appears where the code was.
        QTest::newRow("rejected while polling")
            << ZaveloError::unauthorized() << true << SignInStep::QuickConnect
            << QStringLiteral("Jellyfin rejected the sign-in. Sign in again.") << false;
        // Unreachable stops things only when asking for the code. During polling the same error is
        // retried, as the test before this one shows.
        QTest::newRow("unreachable, asking for a code")
            << ZaveloError::unreachable() << false << SignInStep::QuickConnect
            << QStringLiteral("Can’t reach your Jellyfin server.") << false;
    }

    void aFailureStopsPolling()
    {
        QFETCH(ZaveloError, error);
        QFETCH(bool, whilePolling);
        QFETCH(SignInStep, step);
        QFETCH(QString, title);
        QFETCH(bool, off);
        SignInFixture fixture;
        auto &model = foundServer(fixture);
        std::ignore = model.useQuickConnect();
        // The error answers either the request for a code or the first poll after it, so the
        // number of polls at the end is 0 or 1.
        if (whilePolling) {
            fixture.script.answerStart(QStringLiteral("111111"));
            fixture.script.answerPoll(error);
        } else {
            fixture.script.answerStart(error);
        }
        QCOMPARE(model.step(), step);
        QCOMPARE(model.code(), std::nullopt);
        QCOMPARE(model.notice()->title, title);
        QCOMPARE(model.quickConnectOff(), off);
        // Enough time for several polls, so a pause left running would show up in the two checks
        // below.
        fixture.clock->advance(Duration::seconds(10));
        QCOMPARE(fixture.script.waitingPolls(), 0);
        QCOMPARE(fixture.script.polls, whilePolling ? 1 : 0);
    }

    void anApprovalAfterLeavingIsIgnored_data()
    {
        QTest::addColumn<QString>("leaving");
        // The ways out are stored as names and turned into calls in the test, since each is a
        // different member of the model.
        QTest::newRow("change server") << QStringLiteral("changeServer");
        QTest::newRow("back") << QStringLiteral("goBack");
        QTest::newRow("use a password") << QStringLiteral("usePassword");
    }

    void anApprovalAfterLeavingIsIgnored()
    {
        QFETCH(QString, leaving);
        SignInFixture fixture;
        auto &model = showingCode(fixture);
        if (leaving == u"changeServer")
            model.changeServer();
        else if (leaving == u"goBack")
            model.goBack();
        else
            model.usePassword();
        // Taken after leaving and before the late answer, because the step reached depends on the
        // way out.
        const auto step = model.step();
        QCOMPARE(model.code(), std::nullopt);

        // The first poll was still open when the user left. Its approval must neither sign anyone
        // in nor move the model.
        fixture.script.answerPoll(std::optional(sessionFor(QStringLiteral("ann"))));
        QVERIFY(fixture.signedIn.isEmpty());
        QCOMPARE(model.step(), step);
        fixture.clock->advance(Duration::seconds(10));
        QCOMPARE(fixture.script.polls, 1);
    }

    void aLateCodeAfterLeavingIsDropped()
    {
        SignInFixture fixture;
        auto &model = foundServer(fixture);
        std::ignore = model.useQuickConnect();
        model.usePassword();
        // The user left while the code was still being asked for, so the code isn't shown and no
        // polling starts for it.
        fixture.script.answerStart(QStringLiteral("111111"));
        QCOMPARE(model.code(), std::nullopt);
        QCOMPARE(model.step(), SignInStep::Password);
        QCOMPARE(fixture.script.polls, 0);
    }

    void signsInWithThePasswordInOrder()
    {
        SignInFixture fixture;
        auto &model = foundServer(fixture);
        // A rejected token leaves a flag that a successful sign-in has to clear, and it fills in
        // the user name, so only the password is set below.
        model.returnToSavedServer(QUrl(QStringLiteral("https://media.example.com")),
                                  QStringLiteral("Den"),
                                  QStringLiteral("ann"),
                                  AbstractSignInModel::ReturnReason::rejectedToken);
        std::ignore = model.trySavedServer(fixture.script.factory());
        fixture.script.answerCheck(QStringLiteral("Den"));
        model.setPassword(QStringLiteral(" secret "));

        // What the model shows at the moment signedIn is sent; reading it after submitPassword's
        // answer would give only the final state.
        struct Seen {
            QString password;
            bool rejectedToken;
            bool busy;
            bool signingIn;
        };
        // Empty until the signal arrives, so QVERIFY(seen) also proves that it was sent at all.
        std::optional<Seen> seen;
        // A lambda connected without a receiver is called directly within the emit, so it sees the
        // state before the model carries on.
        QObject::connect(&model, &SignInModel::signedIn, [&] {
            seen = Seen{model.password(), model.rejectedToken(), model.busy(), model.signingIn()};
        });
        std::ignore = model.submitPassword();
        QVERIFY(model.busy());
        QVERIFY(model.signingIn());
        fixture.script.answerSignIn(sessionFor(QStringLiteral("ann")));

        QVERIFY(seen);
        // The password and the rejected flag are gone before listeners hear of the session, but
        // busy and signingIn fall only after they have returned.
        QCOMPARE(seen->password, QString());
        QVERIFY(!seen->rejectedToken);
        QVERIFY(seen->busy);
        QVERIFY(seen->signingIn);
        QVERIFY(!model.busy());
        QVERIFY(!model.signingIn());
    }

    void sendsTheUserNameTrimmedAndThePasswordAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        QTest::newRow("spaces around the name") << QStringLiteral(" ann ") << QStringLiteral("ann");
        QTest::newRow("a line break after the name") << QStringLiteral("ann\n") << QStringLiteral("ann");
        // The empty second value marks the case in which no request may go out.
        QTest::newRow("only spaces: nothing sent") << QStringLiteral("  ") << QString();
    }

    void sendsTheUserNameTrimmedAndThePasswordAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        SignInFixture fixture;
        auto &model = foundServer(fixture);
        model.setUsername(typed);
        model.setPassword(QStringLiteral(" pass word "));
        std::ignore = model.submitPassword();
        if (sent.isEmpty()) {
            QVERIFY(fixture.script.signIns.isEmpty());
            // A name of only spaces is empty once trimmed, so the model asks for one and doesn't
            // become busy.
            QCOMPARE(model.usernameMessage(), std::optional(QStringLiteral("Enter your username.")));
            QVERIFY(!model.busy());
            return;
        }
        QCOMPARE(fixture.script.signIns.size(), 1);
        QCOMPARE(fixture.script.signIns[0].userName, sent);
        // Spaces can be part of a password, so it goes out untouched where the name was trimmed.
        QCOMPARE(fixture.script.signIns[0].password, QStringLiteral(" pass word "));
    }

    void aFailedSignInTellsWhyAndKeepsThePassword_data()
    {
        QTest::addColumn<ZaveloError>("error");
        QTest::addColumn<SignInNotice>("notice");
        QTest::newRow("wrong password")
            << ZaveloError::invalidCredentials()
            << SignInNotice{QStringLiteral("That username and password didn’t work."),
                            QStringLiteral("Check them, or use Quick Connect from a device that’s already signed in."),
                            std::nullopt};
        QTest::newRow("unreachable")
            << ZaveloError::unreachable()
            << SignInNotice{
                   QStringLiteral("Can’t reach your Jellyfin server."),
                   QStringLiteral("Check that your Jellyfin server is on and this computer is on the same network."),
                   std::nullopt};
        // Errors without advice of their own give a title only; the other two parts of the notice
        // stay empty.
        QTest::newRow("anything else") << ZaveloError::unauthorized()
                                       << SignInNotice{QStringLiteral("Jellyfin rejected the sign-in. Sign in again."),
                                                       std::nullopt,
                                                       std::nullopt};
    }

    void aFailedSignInTellsWhyAndKeepsThePassword()
    {
        QFETCH(ZaveloError, error);
        QFETCH(SignInNotice, notice);
        SignInFixture fixture;
        auto &model = foundServer(fixture);
        model.setUsername(QStringLiteral("ann"));
        model.setPassword(QStringLiteral("wrong"));
        std::ignore = model.submitPassword();
        fixture.script.answerSignIn(error);
        QCOMPARE(model.passwordNotice(), std::optional(notice));
        // The password is kept so that a typing mistake can be corrected, and with busy off again
        // the user can submit once more.
        QCOMPARE(model.password(), QStringLiteral("wrong"));
        QVERIFY(!model.busy());
        QVERIFY(!model.signingIn());
        QVERIFY(fixture.signedIn.isEmpty());
    }

    void aSecondSubmitWhileSigningInSendsNothing()
    {
        SignInFixture fixture;
        auto &model = foundServer(fixture);
        // No password is set, and the one request counted below shows that an empty one is still
        // sent.
        model.setUsername(QStringLiteral("ann"));
        std::ignore = model.submitPassword();
        // The first sign-in is still unanswered, so this call must be dropped instead of being
        // sent or queued.
        std::ignore = model.submitPassword();
        QCOMPARE(fixture.script.signIns.size(), 1);
    }

    void aLateSessionAfterChangingServerSignsNobodyIn()
    {
        SignInFixture fixture;
        auto &model = foundServer(fixture);
        model.setUsername(QStringLiteral("ann"));
        std::ignore = model.submitPassword();
        model.changeServer();
        // The request was sent to the server the user has since left, so its session is ignored
        // and no notice appears either.
        fixture.script.answerSignIn(sessionFor(QStringLiteral("ann")));
        QVERIFY(fixture.signedIn.isEmpty());
        QCOMPARE(model.passwordNotice(), std::nullopt);
    }
};

ZAVELO_TEST_GUILESS_MAIN(SignInQuickConnectTest)

} // namespace tst_signinquickconnect

#include "tst_signinquickconnect.moc"
