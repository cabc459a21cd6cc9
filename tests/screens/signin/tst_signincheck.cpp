// The server check: what the typed text may start, the shared time budget across candidate URLs, which failure is
// told, the still-checking line, results that arrive too late, the saved server and the local-network rules.

#include "screens/signin/SignInTexts.h"
#include "tests/screens/signin/support/SignInFixture.h"
#include "tests/support/TestMain.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_signincheck
{

using namespace zavelo;
using namespace zavelo::test;

using Failures = QList<ServerCheckFailure>;

namespace
{

const QUrl savedServer(QStringLiteral("http://192.168.1.20:8096"));

} // namespace

// Each test builds a fixture, starts something on the model and then plays the server. No event
// loop or real waiting is needed: an answer resumes the model inside the answer call, so the
// checks right after it already see the outcome. Because the class is declared in a .cpp with
// Q_OBJECT, the .moc include must stay at the end of the file, after the class.
class SignInCheckTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once per row.
    // QFETCH finds a column by name and type, so a renamed column needs the matching variable
    // renamed too.
    void textThatIsNoUsableAddressStartsNoCheck_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("title");
        // Values streamed into a row must have the column's exact type, which is why the rows wrap
        // even a missing detail in std::optional<QString>.
        QTest::addColumn<std::optional<QString>>("detail");
        QTest::newRow("only spaces") << QStringLiteral("   ") << QStringLiteral("Enter your Jellyfin server’s address.")
                                     << std::optional<QString>();
        QTest::newRow("no URL") << QStringLiteral("jelly fin") << QStringLiteral("That doesn’t look like an address.")
                                << std::optional(
                                       QStringLiteral("Try something like 192.168.1.20:8096 or jellyfin.example.com."));
        QTest::newRow("plain http to a remote host")
            << QStringLiteral("http://jellyfin.example.com")
            << QStringLiteral("This address needs https://. Plain http:// works only on a local network.")
            << std::optional<QString>();
    }

    void textThatIsNoUsableAddressStartsNoCheck()
    {
        QFETCH(QString, address);
        QFETCH(QString, title);
        QFETCH(std::optional<QString>, detail);
        SignInFixture fixture;
        auto &model = fixture.build({address});
        // The spy is attached before submitting, so a brief switch to busy and back would count as
        // 2. Looking at busy() afterwards would miss it.
        QSignalSpy busyChanged(&model, &SignInModel::busyChanged);
        // The returned task is dropped on purpose here and below; the tests follow the model's
        // state and the script's records instead.
        std::ignore = model.submitAddress(fixture.script.factory());
        QCOMPARE(model.notice(), std::optional(SignInNotice{title, detail, std::nullopt}));
        QCOMPARE(busyChanged.count(), 0);
        QVERIFY(fixture.script.made.isEmpty());
    }

    // The number of answers in a row is also the number of checks it expects. An empty list
    // therefore states that the address is refused before a service is asked, while one entry
    // states that the address leads to a single candidate.
    void tellsWhatWentWrongWithTheTypedAddress_data()
    {
        QTest::addColumn<QString>("address");
        // What the server answers each check; none when no check may start.
        QTest::addColumn<Failures>("answers");
        QTest::addColumn<QString>("title");
        QTest::addColumn<std::optional<QString>>("detail");
        const auto notAnAddress = QStringLiteral("That doesn’t look like an address.");
        const auto example =
            std::optional(QStringLiteral("Try something like 192.168.1.20:8096 or jellyfin.example.com."));
        const auto noAnswer = QStringLiteral("Can’t reach a Jellyfin server at this address.");
        const auto networkDetail = std::optional(
            QStringLiteral("Check the address and port, and that this computer is on the same network as the server."));
        const auto pathDetail =
            std::optional(QStringLiteral("A Jellyfin server may live under a path. Add it to the address, such as "
                                         "/jellyfin."));
        QTest::newRow("a mistyped scheme")
            << QStringLiteral("htp://192.168.1.20:8096/jf") << Failures{} << notAnAddress << example;
        QTest::newRow("a scheme that is not the web's")
            << QStringLiteral("ftp://media.example.com/jf") << Failures{} << notAnAddress << example;
        QTest::newRow("a scheme in capitals") << QStringLiteral("HTTPS://media.example.com/jf")
                                              << Failures{ServerCheckFailure::noAnswer} << noAnswer << networkDetail;
        QTest::newRow("nothing listening at the port")
            << QStringLiteral("127.0.0.1:18479") << Failures{ServerCheckFailure::noAnswer} << noAnswer << networkDetail;
        // The server's web front answers, but not with Jellyfin's public information: the port is right, the
        // path is missing, so the hint names the path and not the port.
        QTest::newRow("a server's address without its base path")
            << QStringLiteral("http://192.168.1.20:8096") << Failures{ServerCheckFailure::notJellyfin}
            << QStringLiteral("Something answered at this address, but it isn’t Jellyfin.") << pathDetail;
    }

    void tellsWhatWentWrongWithTheTypedAddress()
    {
        QFETCH(QString, address);
        QFETCH(Failures, answers);
        QFETCH(QString, title);
        QFETCH(std::optional<QString>, detail);
        SignInFixture fixture;
        // The last value marks the local-network question as already asked. Without it, a failed
        // first check of a local address would start a grant wait, which is covered by its own
        // tests.
        auto &model = fixture.build({address, ZaveloPlatform::Desktop, SignInDevice::desktop, true});
        std::ignore = model.submitAddress(fixture.script.factory());
        for (const auto answer : answers)
            fixture.script.answerCheck(answer);
        // Together these two lines pin the count from both sides: no check was started beyond the
        // listed answers, and none is still open.
        QCOMPARE(fixture.script.checks.size(), answers.size());
        QCOMPARE(fixture.script.waitingChecks(), 0);
        QCOMPARE(model.notice(), std::optional(SignInNotice{title, detail, std::nullopt}));
        QVERIFY(!model.busy());
    }

    // The budget is spent by uptime, not by the manual clock. The first check starts at 1000 with
    // the full 10 seconds; uptime then moves to 1003 while it waits, so the second candidate is
    // offered 10 - 3 = 7.
    void eachCandidateGetsWhatTheSharedBudgetLeaves()
    {
        SignInFixture fixture;
        auto &model = fixture.build({QStringLiteral("den.local")});
        std::ignore = model.submitAddress(fixture.script.factory());
        QVERIFY(model.busy());
        *fixture.uptime += 3;
        // An answer that isn't Jellyfin does not end the search, so the next candidate's check is
        // queued before this call returns.
        fixture.script.answerCheck(ServerCheckFailure::notJellyfin);

        QCOMPARE(fixture.script.checks.size(), 2);
        QCOMPARE(fixture.script.checks[0].url, QUrl(QStringLiteral("http://den.local")));
        QCOMPARE(fixture.script.checks[0].budgetSeconds, 10.0);
        // A bare host name gives two candidates in a fixed order: the address as typed with http
        // first, then the same host on port 8096.
        QCOMPARE(fixture.script.checks[1].url, QUrl(QStringLiteral("http://den.local:8096")));
        QCOMPARE(fixture.script.checks[1].budgetSeconds, 7.0);
        // One fresh service per candidate.
        QCOMPARE(fixture.script.made, (QList<QUrl>{fixture.script.checks[0].url, fixture.script.checks[1].url}));
    }

    // Each row lists the failures in the order the candidates meet them, the uptime spent before
    // each one, and how many checks should have been made in the end. The address has two
    // candidates, so a count of 1 means the second was deliberately left out.
    void tellsTheWeightiestFailure_data()
    {
        QTest::addColumn<Failures>("failures");
        QTest::addColumn<double>("secondsPerAnswer");
        QTest::addColumn<int>("checks");
        QTest::addColumn<QString>("title");
        QTest::addColumn<std::optional<QString>>("detail");
        const auto notJellyfin = QStringLiteral("Something answered at this address, but it isn’t Jellyfin.");
        const auto noAnswer = QStringLiteral("Can’t reach a Jellyfin server at this address.");
        const auto pathDetail =
            std::optional(QStringLiteral("A Jellyfin server may live under a path. Add it to the address, such as "
                                         "/jellyfin."));
        const auto networkDetail = std::optional(
            QStringLiteral("Check the address and port, and that this computer is on the same network as the server."));
        QTest::newRow("not Jellyfin, then no answer")
            << Failures{ServerCheckFailure::notJellyfin, ServerCheckFailure::noAnswer} << 1.0 << 2 << notJellyfin
            << pathDetail;
        // With the row above, this shows that the order does not matter: a host that answered
        // without being Jellyfin outweighs one that gave no answer, even if it came first and was
        // followed by silence.
        QTest::newRow("no answer, then not Jellyfin")
            << Failures{ServerCheckFailure::noAnswer, ServerCheckFailure::notJellyfin} << 1.0 << 2 << notJellyfin
            << pathDetail;
        QTest::newRow("no answer twice") << Failures{ServerCheckFailure::noAnswer, ServerCheckFailure::noAnswer} << 1.0
                                         << 2 << noAnswer << networkDetail;
        // Being offline would fail the next candidate too, so the check stops after one although
        // about 9 of the 10 seconds are left.
        QTest::newRow("offline ends the check")
            << Failures{ServerCheckFailure::offline} << 1.0 << 1
            << QStringLiteral("This computer isn’t connected to a network.")
            << std::optional(QStringLiteral("Connect to a network, then try again."));
        QTest::newRow("untrusted certificate ends the check")
            << Failures{ServerCheckFailure::untrustedCertificate} << 1.0 << 1
            << QStringLiteral("This server’s certificate isn’t trusted, so Zavelo can’t connect securely.")
            << std::optional(QStringLiteral(
                   "Try the server’s local address, or ask whoever runs it to set up a trusted certificate."));
        // One answer uses up the whole budget: uptime goes from 1000 to 1010 and leaves 0 seconds
        // for the second candidate, which is then not started. The failure told is the one already
        // seen.
        QTest::newRow("spent budget tries no further candidate")
            << Failures{ServerCheckFailure::noAnswer} << 10.0 << 1 << noAnswer << networkDetail;
    }

    void tellsTheWeightiestFailure()
    {
        QFETCH(Failures, failures);
        QFETCH(double, secondsPerAnswer);
        QFETCH(int, checks);
        QFETCH(QString, title);
        QFETCH(std::optional<QString>, detail);
        SignInFixture fixture;
        // Marked as already asked, so that the .local host's failure ends in a plain notice and no
        // grant wait joins in.
        auto &model = fixture.build({QStringLiteral("den.local"), ZaveloPlatform::Desktop, SignInDevice::desktop, true});
        std::ignore = model.submitAddress(fixture.script.factory());
        // Uptime moves before the answer, as if the check had taken that long. A row must not list
        // more failures than checks get started, because answering an empty queue trips the
        // assertion in giveOldest().
        for (const auto failure : failures) {
            *fixture.uptime += secondsPerAnswer;
            fixture.script.answerCheck(failure);
        }
        QCOMPARE(fixture.script.checks.size(), checks);
        QCOMPARE(fixture.script.waitingChecks(), 0);
        QCOMPARE(model.notice(), std::optional(SignInNotice{title, detail, std::nullopt}));
        QVERIFY(!model.busy());
        // A failed check leaves the user on the address step, where the text can be corrected.
        QCOMPARE(model.step(), SignInStep::Address);
    }

    void aFoundServerLeadsToThePasswordStep()
    {
        SignInFixture fixture;
        auto &model = fixture.build({QStringLiteral("https://media.example.com/jellyfin")});
        std::ignore = model.submitAddress(fixture.script.factory());
        fixture.script.answerCheck(QStringLiteral("Den"));
        QCOMPARE(model.step(), SignInStep::Password);
        QCOMPARE(model.foundServerName(), std::optional(QStringLiteral("Den")));
        QCOMPARE(model.serverName(), std::optional(QStringLiteral("Den")));
        QCOMPARE(model.displayAddress(), std::optional(QStringLiteral("media.example.com/jellyfin")));
        QVERIFY(!model.busy());
        // On desktop a found server does not ask for a Quick Connect code by itself; television
        // does, as the next test shows.
        QCOMPARE(fixture.script.starts, 0);
    }

    void aFoundServerOnTelevisionAsksForACodeAtOnce()
    {
        SignInFixture fixture;
        auto &model = fixture.build({QStringLiteral("192.168.1.20"), ZaveloPlatform::Television});
        std::ignore = model.submitAddress(fixture.script.factory());
        fixture.script.answerCheck(QStringLiteral("Den"));
        // The model stays busy across the hand-over: the check is answered, but the code request
        // it led to is still open. Busy ends only when the code arrives.
        QVERIFY(model.busy());
        QCOMPARE(fixture.script.starts, 1);
        fixture.script.answerStart(QStringLiteral("123456"));
        QCOMPARE(model.step(), SignInStep::QuickConnect);
        QCOMPARE(model.code(), std::optional(QStringLiteral("123456")));
        QVERIFY(!model.busy());
        // The first poll goes out as soon as the code is there. The manual clock has not moved, so
        // the two-second pause between polls cannot have passed.
        QCOMPARE(fixture.script.polls, 1);
        // No local-network rule on television.
        QVERIFY(!fixture.localNetwork->asked());
    }

    // The line must go away however the check ends, so each row names one ending for the test to
    // play.
    void saysItIsStillCheckingAfterEightSeconds_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("the outcome") << QStringLiteral("outcome");
        QTest::newRow("cancelling the check") << QStringLiteral("cancelCheck");
        QTest::newRow("editing the address") << QStringLiteral("edit");
    }

    void saysItIsStillCheckingAfterEightSeconds()
    {
        QFETCH(QString, ending);
        SignInFixture fixture;
        auto &model = fixture.build({QStringLiteral("https://media.example.com")});
        std::ignore = model.submitAddress(fixture.script.factory());
        // 7999 ms is the last moment without the line, and one more millisecond makes the full
        // 8000. Only the manual clock moves here; uptime stands still, so the check's budget is
        // not touched.
        fixture.clock->advance(Duration::milliseconds(7999));
        QVERIFY(!model.stillChecking());
        fixture.clock->advance(Duration::milliseconds(1));
        QVERIFY(model.stillChecking());

        // The address has a scheme, so it has one candidate and a single failure is enough to end
        // the check. The edit in the last branch removes just one letter, which already counts as
        // a change.
        if (ending == u"outcome")
            fixture.script.answerCheck(ServerCheckFailure::noAnswer);
        else if (ending == u"cancelCheck")
            model.cancelCheck();
        else
            model.setAddress(QStringLiteral("https://media.example.co"));
        QVERIFY(!model.stillChecking());
        QVERIFY(!model.busy());
    }

    // Each row names a way to abandon a running check. The script's answer does not notice
    // cancellation, so the outcome still arrives afterwards and the model itself has to ignore it.
    void aLateOutcomeChangesNothing_data()
    {
        QTest::addColumn<QString>("interruption");
        QTest::newRow("an address edit") << QStringLiteral("edit");
        QTest::newRow("cancel") << QStringLiteral("cancel");
        QTest::newRow("cancelling the check") << QStringLiteral("cancelCheck");
        QTest::newRow("changing the server") << QStringLiteral("changeServer");
    }

    void aLateOutcomeChangesNothing()
    {
        QFETCH(QString, interruption);
        SignInFixture fixture;
        auto &model = fixture.build({QStringLiteral("https://media.example.com")});
        std::ignore = model.submitAddress(fixture.script.factory());
        if (interruption == u"edit")
            model.setAddress(QStringLiteral("https://other.example.com"));
        else if (interruption == u"cancel")
            model.cancel();
        else if (interruption == u"cancelCheck")
            model.cancelCheck();
        else
            model.changeServer();
        // The model gives up at once and does not wait for the server: the abandoned check is
        // still queued in the script at this point.
        QVERIFY(!model.busy());

        // The spies start after the interruption, which may change the step or notice itself. From
        // here on, any signal could only come from the late outcome.
        QSignalSpy stepChanged(&model, &SignInModel::stepChanged);
        QSignalSpy noticeChanged(&model, &SignInModel::noticeChanged);
        fixture.script.answerCheck(QStringLiteral("Den"));
        QCOMPARE(stepChanged.count(), 0);
        QCOMPARE(noticeChanged.count(), 0);
        QCOMPARE(model.foundServerName(), std::nullopt);
        QVERIFY(!model.busy());

        // Nor does a late failure.
        std::ignore = model.submitAddress(fixture.script.factory());
        // The first check has been answered by now, so the one just submitted is the oldest in the
        // queue and is the one that gets the offline failure. Had it not been cancelled, that
        // failure would show a notice.
        model.cancel();
        fixture.script.answerCheck(ServerCheckFailure::offline);
        QCOMPARE(model.notice(), std::nullopt);
    }

    void aSavedServerThatDoesNotAnswerOffersToTryAgain()
    {
        SignInFixture fixture;
        auto &model = fixture.build();
        model.returnToSavedServer(savedServer,
                                  QStringLiteral("Den"),
                                  QString(),
                                  AbstractSignInModel::ReturnReason::signOut);
        std::ignore = model.trySavedServer(fixture.script.factory());
        QVERIFY(model.busy());
        // Trying again is offered only after a failure, not while the first try is still running.
        QVERIFY(!model.canRetrySavedServer());
        // Waiting out the full delay shows that checking a saved server never brings up the
        // still-checking line, unlike checking a typed address.
        fixture.clock->advance(SignInModel::slowNoticeDelay);
        QVERIFY(!model.stillChecking());
        fixture.script.answerCheck(ServerCheckFailure::noAnswer);

        QCOMPARE(model.notice(),
                 std::optional(SignInNotice{
                     QStringLiteral("Can’t reach your Jellyfin server."),
                     QStringLiteral("Check that your Jellyfin server is on and this computer is on the same network."),
                     std::nullopt}));
        QVERIFY(model.canRetrySavedServer());
        // The failure does not send the user back to the address step; the saved server is kept
        // and can be tried again from here.
        QCOMPARE(model.step(), SignInStep::Password);
        // A saved URL is checked exactly as stored, so one failure settles it with no further
        // candidate.
        QCOMPARE(fixture.script.checks.size(), 1);
        QCOMPARE(fixture.script.checks[0].url, savedServer);

        // Signing in without an answer from the server tries the server again instead.
        model.setUsername(QStringLiteral("ann"));
        // This call takes no factory, so the new check has to come from what trySavedServer() was
        // given before. The name is not sent while that check is open, which is why signIns is
        // looked at before the answer.
        std::ignore = model.submitPassword();
        QCOMPARE(fixture.script.checks.size(), 2);
        QVERIFY(fixture.script.signIns.isEmpty());
        fixture.script.answerCheck(QStringLiteral("Den"));
        QVERIFY(!model.canRetrySavedServer());
        QCOMPARE(model.foundServerName(), std::optional(QStringLiteral("Den")));
    }

    void theFirstLocalCheckMarksTheQuestionAskedWhateverItsOutcome()
    {
        SignInFixture fixture;
        auto &model = fixture.build({QStringLiteral("http://192.168.1.20:8096")});
        std::ignore = model.submitAddress(fixture.script.factory());
        fixture.script.answerCheck(QStringLiteral("Den"));
        // The store starts out as not asked. A successful check sets the mark just as a failed one
        // does, because it is the attempt that counts.
        QVERIFY(fixture.localNetwork->asked());

        // Asked before: a failure of the same address waits for no grant.
        model.changeServer();
        // Another local address is used on purpose: the mark holds for the local network as a
        // whole, not for a single server.
        model.setAddress(QStringLiteral("http://192.168.1.21:8096"));
        std::ignore = model.submitAddress(fixture.script.factory());
        fixture.script.answerCheck(ServerCheckFailure::noAnswer);
        QVERIFY(fixture.grantWaits.isEmpty());
    }

    void aFirstLocalFailureRetriesOnceTheGrantComes_data()
    {
        QTest::addColumn<bool>("granted");
        QTest::newRow("granted") << true;
        QTest::newRow("given up") << false;
    }

    // With the question not yet asked, a local check that fails may only mean that the user hasn't
    // answered the system yet. The model shows the failure and meanwhile waits for the grant to
    // try the same address again.
    void aFirstLocalFailureRetriesOnceTheGrantComes()
    {
        QFETCH(bool, granted);
        SignInFixture fixture;
        auto &model = fixture.build({QStringLiteral("http://192.168.1.20:8096")});
        std::ignore = model.submitAddress(fixture.script.factory());
        fixture.script.answerCheck(ServerCheckFailure::noAnswer);
        QCOMPARE(fixture.grantWaits, QList<QUrl>{QUrl(QStringLiteral("http://192.168.1.20:8096"))});
        // The notice is already there while the grant is awaited, so the user isn't left without
        // an outcome.
        QVERIFY(model.notice());

        fixture.answerGrant(granted);
        // answerGrant() resumes the waiting model directly, so a granted wait has queued check
        // number 2 by the time it returns. If the wait is given up, the count stays at 1 and the
        // model idle.
        QCOMPARE(fixture.script.checks.size(), granted ? 2 : 1);
        QCOMPARE(model.busy(), granted);
        // No second check exists in this case, and answering one would trip the script's
        // assertion.
        if (!granted)
            return;
        fixture.script.answerCheck(QStringLiteral("Den"));
        QCOMPARE(model.step(), SignInStep::Password);
        // The activation that comes with the user's answer does not check a third time.
        std::ignore = model.sceneBecameActive();
        QCOMPARE(fixture.script.checks.size(), 2);
    }

    // The edit does not take the wait out of the fixture's queue, so it can still be granted
    // afterwards. Neither that grant nor a later activation may check again, because both belong
    // to an address the user has left.
    void anAddressEditStopsTheGrantWatch()
    {
        SignInFixture fixture;
        auto &model = fixture.build({QStringLiteral("http://192.168.1.20:8096")});
        std::ignore = model.submitAddress(fixture.script.factory());
        fixture.script.answerCheck(ServerCheckFailure::noAnswer);
        model.setAddress(QStringLiteral("http://192.168.1.21:8096"));
        fixture.answerGrant(true);
        QCOMPARE(fixture.script.checks.size(), 1);
        std::ignore = model.sceneBecameActive();
        QCOMPARE(fixture.script.checks.size(), 1);
    }

    // Once the question has been asked, a denial is treated as the user's choice. Waiting for a
    // grant would lead nowhere, so the notice carries an action that opens the settings.
    void aDeniedLocalNetworkAfterAskingOffersTheSettings()
    {
        SignInFixture fixture;
        auto &model = fixture.build(
            {QStringLiteral("http://192.168.1.20:8096"), ZaveloPlatform::Desktop, SignInDevice::desktop, true});
        std::ignore = model.submitAddress(fixture.script.factory());
        fixture.script.answerCheck(ServerCheckFailure::localNetworkDenied);
        QCOMPARE(model.notice(),
                 std::optional(SignInNotice{
                     QStringLiteral("Zavelo can’t use your local network."),
                     QStringLiteral("Turn on Local Network for Zavelo in System Settings, then try again."),
                     SignInAction::openSettings}));
        QVERIFY(fixture.grantWaits.isEmpty());

        // Back from the settings without using them: nothing to retry.
        std::ignore = model.sceneBecameActive();
        QCOMPARE(fixture.script.checks.size(), 1);

        // Noting the visit allows one retry, and the next activation uses it up: checks go from 1
        // to 2 here, and the activation after the second denial leaves them at 2. Without that
        // limit, each return to the window would check again.
        model.noteOpenSettings();
        std::ignore = model.sceneBecameActive();
        QCOMPARE(fixture.script.checks.size(), 2);
        fixture.script.answerCheck(ServerCheckFailure::localNetworkDenied);
        std::ignore = model.sceneBecameActive();
        QCOMPARE(fixture.script.checks.size(), 2);
    }

    // The activation comes before the failure it relates to, so the model has to remember it until
    // the check ends. It then retries straight away and needs no grant wait.
    void anActivationDuringAFailedFirstLocalCheckRetriesExactlyOnce()
    {
        SignInFixture fixture;
        auto &model = fixture.build({QStringLiteral("http://192.168.1.20:8096")});
        std::ignore = model.submitAddress(fixture.script.factory());
        std::ignore = model.sceneBecameActive();
        fixture.script.answerCheck(ServerCheckFailure::localNetworkDenied);
        QCOMPARE(fixture.script.checks.size(), 2);
        QVERIFY(fixture.grantWaits.isEmpty());

        // This second activation falls into the retry and must not be remembered in the same way.
        // Otherwise a denied network would lead from one retry to the next without end.
        std::ignore = model.sceneBecameActive();
        fixture.script.answerCheck(ServerCheckFailure::localNetworkDenied);
        QCOMPARE(fixture.script.checks.size(), 2);
        QCOMPARE(model.notice()->title, QStringLiteral("Zavelo can’t use your local network."));
        QVERIFY(!model.busy());
    }

    // The notice for a server that isn't Jellyfin has no settings action. Noting a visit to the
    // settings is then without effect, and the activation finds nothing to retry.
    void noteOpenSettingsNeedsTheSettingsNotice()
    {
        SignInFixture fixture;
        auto &model = fixture.build({QStringLiteral("https://media.example.com")});
        std::ignore = model.submitAddress(fixture.script.factory());
        fixture.script.answerCheck(ServerCheckFailure::notJellyfin);
        model.noteOpenSettings();
        std::ignore = model.sceneBecameActive();
        QCOMPARE(fixture.script.checks.size(), 1);
    }

    // The hint needs three things at once: a system that asks, a local address and a question not
    // asked before. Only the second row has them all; each other row lacks exactly one.
    void promisesTheSystemQuestionOnlyWhereTheSystemAsks_data()
    {
        QTest::addColumn<bool>("systemAsks");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("shown");
        QTest::newRow("this build: never asked by the system")
            << false << QStringLiteral("192.168.1.20") << false << false;
        QTest::newRow("a system that asks, local address") << true << QStringLiteral("192.168.1.20") << false << true;
        QTest::newRow("a system that asks, remote address")
            << true << QStringLiteral("media.example.com") << false << false;
        QTest::newRow("a system that asks, already asked") << true << QStringLiteral("192.168.1.20") << true << false;
    }

    void promisesTheSystemQuestionOnlyWhereTheSystemAsks()
    {
        QFETCH(bool, systemAsks);
        QFETCH(QString, address);
        QFETCH(bool, asked);
        QFETCH(bool, shown);
        SignInFixture fixture;
        auto &model = fixture.build({address, ZaveloPlatform::Desktop, SignInDevice::desktop, asked, systemAsks});
        QCOMPARE(model.showsLocalNetworkHint(), shown);
        if (!shown)
            return;
        // It gives way to a running check, and to the notice after it.
        QSignalSpy hintChanged(&model, &SignInModel::showsLocalNetworkHintChanged);
        std::ignore = model.submitAddress(fixture.script.factory());
        QVERIFY(!model.showsLocalNetworkHint());
        // An address without scheme and port has two candidates, so it takes two failures to
        // finish the check and bring up the notice.
        fixture.script.answerCheck(ServerCheckFailure::noAnswer);
        fixture.script.answerCheck(ServerCheckFailure::noAnswer);
        QVERIFY(!model.showsLocalNetworkHint());
        // One change in total means the hint went away when the check began and did not come back
        // for a moment between the candidates or before the notice.
        QCOMPARE(hintChanged.count(), 1);
    }
};

ZAVELO_TEST_GUILESS_MAIN(SignInCheckTest)

} // namespace tst_signincheck

#include "tst_signincheck.moc"
