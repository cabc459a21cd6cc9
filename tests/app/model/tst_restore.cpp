// The launch restore and the client factories, run against the fake server: a saved sign-in is checked and leads
// to ready, signed out, offline or offline with downloads.

#include "server/JellyfinClient.h"
#include "tests/app/model/support/AppModelFixture.h"
#include "tests/app/model/support/ModelTest.h"
#include "tests/support/PlayerTestMain.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_restore
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

using ReturnReason = AbstractSignInModel::ReturnReason;

/// Runs the restore to its end; gives its follow-up.
std::optional<std::optional<Task<>>> restore(AppModel &model)
{
    // The two optionals mean different things. The outer one is empty when the wait got no result.
    // The inner one is empty when the restore finished but left no follow-up to run. Tests
    // therefore check the outer level before they open the inner one.
    return awaitTask(model.session().restore());
}

} // namespace

// The restore tests first put the saved state into the fixture: address, token and downloads. They
// then build the model, run the restore and read the result from the phase, the session's client
// and the calls that the fake sign-in model recorded. The tests at the end call the client
// factories directly and run no restore.
class RestoreTest : public ModelTest
{
    Q_OBJECT

private:
    // The fake is looked up through the fixture on each call, because some tests replace m_fixture
    // and a kept reference would then dangle.
    FakeSignInModel &signIn() const
    {
        return *m_fixture->screens.signIn;
    }

private Q_SLOTS:
    void withoutAUsableSavedAddressSignsOutWithoutTouchingSignIn_data()
    {
        QTest::addColumn<std::optional<QString>>("saved");
        // An empty optional leaves the key unset, which is a different case from a saved text that
        // cannot be used.
        QTest::newRow("nothing saved") << std::optional<QString>();
        QTest::newRow("text that is no URL") << std::optional(QStringLiteral("not a url"));
    }

    void withoutAUsableSavedAddressSignsOutWithoutTouchingSignIn()
    {
        QFETCH(std::optional<QString>, saved);
        if (saved)
            m_fixture->defaults->set(QStringLiteral("serverURL"), *saved);
        // A token is stored in both rows, so it is the address alone that leads to signed out.
        m_fixture->storeSignedInToken();
        auto &model = m_fixture->build();
        const auto followUp = restore(model);
        QVERIFY(followUp);
        QVERIFY(!*followUp);
        QCOMPARE(model.phase(), AppModel::Phase::signedOut);
        // Neither a restart nor a return was recorded: with no usable address there is no server
        // to offer again.
        QVERIFY(signIn().restarts.isEmpty());
        QVERIFY(signIn().returns.isEmpty());
        QVERIFY(!model.session().client());
    }

    void withoutATokenReturnsToTheSavedServerAndChecksItAgain()
    {
        // The account is saved without a token, so the restore knows the server and the user but
        // cannot sign in.
        m_fixture->saveAccount();
        auto &model = m_fixture->build();
        const auto followUp = restore(model);
        QVERIFY(followUp && !*followUp);
        QCOMPARE(model.phase(), AppModel::Phase::signedOut);
        const auto address = m_fixture->server->url().toString();
        QCOMPARE(signIn().restarts, QStringList{address});
        QCOMPARE(signIn().returns.size(), 1);
        QCOMPARE(signIn().returns[0].serverURL, m_fixture->server->url());
        // Nothing was rejected here, so the reason is a plain sign-out. A token the server refuses
        // gives rejectedToken instead.
        QCOMPARE(signIn().returns[0].reason, ReturnReason::signOut);
        QCOMPARE(signIn().returns[0].serverName, std::optional(QStringLiteral("Zavelo Test Server")));
        // The check of the saved server may be recorded after the restore has finished, so it is
        // polled for.
        QTRY_COMPARE(signIn().savedServerChecks.size(), 1);
        // The check's account service is a fresh client of the saved server.
        const auto account = signIn().savedServerChecks[0](m_fixture->server->url());
        QVERIFY(account);
        // The session's client now points to the saved server but holds no token, since the user
        // has yet to sign in.
        QCOMPARE(model.session().client()->serverURL(), m_fixture->server->url());
        QVERIFY(!model.session().client()->accessToken());
    }

    void aTokenInTheSecretServiceRestoresTheSignedInSession()
    {
        // The fixture from the base class is replaced before anything is saved, because the kind
        // of keyring is chosen in setUp.
        m_fixture = std::make_unique<AppModelFixture>();
        QVERIFY(m_fixture->setUp(AppModelFixture::Keyring::secretService));
        m_fixture->saveAccount();
        const auto token = m_fixture->storeSignedInToken(QStringLiteral("face"));
        auto &model = m_fixture->build();
        // The spy is attached before the restore runs, so it sees each phase change the restore
        // makes.
        QSignalSpy phases(&model, &AppModel::phaseChanged);

        const auto followUp = restore(model);
        QVERIFY(followUp && *followUp);
        QCOMPARE(model.phase(), AppModel::Phase::ready);
        // One change means the model went straight to ready, with no other phase shown on the way.
        QCOMPARE(phases.count(), 1);
        QCOMPARE(model.userName(), QStringLiteral("ann"));
        QCOMPARE(model.serverName(), QStringLiteral("Zavelo Test Server"));
        QVERIFY(model.session().client());
        QCOMPARE(model.session().client()->accessToken(), std::optional(token));
        QCOMPARE(model.session().serverURL(), std::optional(m_fixture->server->url()));
        // One client was made for the whole restore. The count goes up with each call of
        // makeClient.
        QCOMPARE(model.session().sessionCount(), qint64(1));
        QVERIFY(model.library());
        QCOMPARE(model.library(), m_fixture->screens.browse.data());
        QVERIFY(!model.downloads()->offline());
        // The first flush is the follow-up that the shell waits for.
        QVERIFY(finishes(**followUp));
        // The avatar arrives after the phase changed.
        QTRY_VERIFY(m_fixture->screens.browse->avatar());
        QCOMPARE(m_fixture->screens.browse->avatar()->kind, ArtworkKind::avatar);
        // The libraries and the avatar all needed the user: one read of it served them.
        qsizetype userReads = 0;
        // Each comparison gives a bool, which adds 0 or 1, so the sum is the number of reads of
        // the user. It is taken after the avatar has arrived, when both users of that answer have
        // been served.
        for (const auto &request : m_fixture->server->requests())
            userReads += request.method == "GET" && request.path.endsWith(u"/Users/Me");
        QCOMPARE(userReads, 1);
    }

    void theBrowseModelIsBuiltOverTheClientWithItsClosures()
    {
        m_fixture->saveAccount();
        m_fixture->storeSignedInToken();
        auto &model = m_fixture->build();
        QVERIFY(restore(model));
        auto *browse = m_fixture->screens.browse.data();
        QVERIFY(browse);
        // The client is cast to the interface before the comparison. It implements both
        // MediaLibrary and LiveTV, and pointers to different bases of one object may hold
        // different addresses.
        QCOMPARE(browse->setup.library.get(), static_cast<MediaLibrary *>(model.session().client().get()));
        QCOMPARE(browse->setup.reachability, model.reachability());
        QVERIFY(browse->setup.liveTV);
        QCOMPARE(m_fixture->screens.liveTV->setup.liveTV.get(), static_cast<LiveTV *>(model.session().client().get()));
        // Both hooks have to be set: the one that discards a pending report, and the listener for
        // what the browse model reports to the application.
        QVERIFY(browse->setup.discardPendingReport && browse->heardByTheApplication());
        QCOMPARE(browse->downloads.data(), model.downloads());
        QCOMPARE(browse->settings.data(), model.settings());
        // The home settings come through a closure that returns a task, so they are awaited and
        // then compared with the settings model.
        const auto home = awaitTask(browse->setup.homeSettings());
        QVERIFY(home);
        QCOMPARE(*home, model.settings()->home());
        // The avatar is written after the restore has given its result, so the single write is
        // waited for.
        QTRY_COMPARE(browse->avatarWrites, 1);
    }

    void aRejectedTokenIsDeletedAndTheSavedUserOfferedAgain()
    {
        m_fixture = std::make_unique<AppModelFixture>();
        QVERIFY(m_fixture->setUp(AppModelFixture::Keyring::secretService));
        m_fixture->saveAccount();
        // This token is a fixed text and not one from storeSignedInToken, so the server does not
        // accept it.
        m_fixture->storeToken(QStringLiteral("revoked-token"));
        auto &model = m_fixture->build();

        const auto followUp = restore(model);
        QVERIFY(followUp && !*followUp);
        QCOMPARE(model.phase(), AppModel::Phase::signedOut);
        QVERIFY(!model.session().client());
        // The token is looked for through the credentials and in the keyring itself, so a copy
        // left behind in either place would fail the test.
        QVERIFY(!m_fixture->credentials->readToken());
        QCOMPARE(m_fixture->keyringToken(), std::nullopt);
        QCOMPARE(signIn().returns.size(), 1);
        QCOMPARE(signIn().returns[0].reason, ReturnReason::rejectedToken);
        // The user's name outlives the token, so the sign-in can offer the same user again.
        QCOMPARE(signIn().returns[0].userName, QStringLiteral("ann"));
        QTRY_COMPARE(signIn().savedServerChecks.size(), 1);
        QVERIFY(!model.library());
    }

    void anUnreachableServerGoesOfflineWithOrWithoutDownloads_data()
    {
        QTest::addColumn<QList<DownloadState>>("records");
        QTest::addColumn<AppModel::Phase>("phase");
        QTest::newRow("nothing downloaded") << QList<DownloadState>{} << AppModel::Phase::offline;
        // Records alone are not enough. With one queued and one failed title there is nothing to
        // play, so the phase is plain offline.
        QTest::newRow("only unfinished or failed records")
            << QList<DownloadState>{DownloadState::queued(), DownloadState::failed()} << AppModel::Phase::offline;
        // One finished title is enough for offlineDownloads, even next to a failed one.
        QTest::newRow("one downloaded title")
            << QList<DownloadState>{DownloadState::failed(), DownloadState::downloaded()}
            << AppModel::Phase::offlineDownloads;
    }

    void anUnreachableServerGoesOfflineWithOrWithoutDownloads()
    {
        QFETCH(QList<DownloadState>, records);
        QFETCH(AppModel::Phase, phase);
        m_fixture->saveAccount();
        // The account and the token are stored while the server still exists. It is taken away
        // afterwards, and the model is built last.
        const auto token = m_fixture->storeSignedInToken();
        for (qsizetype i = 0; i < records.size(); ++i)
            m_fixture->addDownload(movie(QStringLiteral("movie-%1").arg(i)), records[i]);
        // Nothing listens at the saved address any more.
        m_fixture->server.reset();
        auto &model = m_fixture->build();

        const auto followUp = restore(model);
        // The restore itself finished, but no follow-up is given, as no session was restored.
        QVERIFY(followUp && !*followUp);
        QCOMPARE(model.phase(), phase);
        QCOMPARE(model.offlineMessage(), QStringLiteral("Can’t reach your Jellyfin server."));
        QCOMPARE(model.userName(), QStringLiteral("ann"));
        // The downloads switch to offline only in the phase that shows them, so the row without a
        // finished title expects false.
        QCOMPARE(model.downloads()->offline(), phase == AppModel::Phase::offlineDownloads);
        // "Try Again" runs with the same token: nothing was deleted.
        QCOMPARE(m_fixture->credentials->readToken(), std::optional(token));
        // The client is kept as well. A failed connection says nothing about the token, unlike a
        // rejection, which removes both.
        QVERIFY(model.session().client());
    }

    void anAnswerForAReplacedClientChangesNothing()
    {
        m_fixture->saveAccount();
        m_fixture->storeSignedInToken();
        auto &model = m_fixture->build();
        // The task is kept and not awaited, so that the client can be replaced while the restore
        // is still running.
        const auto restoring = model.session().restore();
        // A sign-in attempt made another client while the libraries were on the way.
        model.session().makeClient(m_fixture->server->url(), std::nullopt);
        // The restore still runs to its end. It has to notice that its client is no longer the
        // current one and give no follow-up.
        const auto followUp = awaitTask(restoring);
        QVERIFY(followUp && !*followUp);
        // The phase stays at restoring, neither ready nor offline, because the outcome now belongs
        // to whoever made the newer client.
        QCOMPARE(model.phase(), AppModel::Phase::restoring);
        QVERIFY(!model.library());
    }

    void aCancelledRestoreLeavesThePhaseAsItIs()
    {
        m_fixture->saveAccount();
        m_fixture->storeSignedInToken();
        auto &model = m_fixture->build();
        // Both spies are attached before the restore, so that even a change that was later undone
        // would be counted.
        QSignalSpy phase(&model, &AppModel::phaseChanged);
        QSignalSpy message(&model, &AppModel::offlineMessageChanged);
        const auto restoring = model.session().restore();
        // The window went away while the libraries were on the way: the cut request must not read as offline.
        restoring.cancel();
        // A cancelled restore still delivers a result: the outer optional is filled and the inner
        // one is empty.
        const auto followUp = awaitTask(restoring);
        QVERIFY(followUp && !*followUp);
        QCOMPARE(model.phase(), AppModel::Phase::restoring);
        QCOMPARE(phase.size(), 0);
        QCOMPARE(message.size(), 0);
        QVERIFY(!model.library());
    }

    void theGuardReportsTheRestoreFinishedOnlyAfterTheFirstFlush()
    {
        m_fixture->saveAccount();
        m_fixture->storeSignedInToken();
        auto &model = m_fixture->build();
        // A position of 90 seconds is stored before the restore, so that the first flush has
        // something to send.
        QVERIFY(finishes(
            model.pending().save({QStringLiteral("movie-1"), QStringLiteral("src-1"), Duration::seconds(90)})));
        const QPointer<AppModel> self(&model);
        // The guard is given a function and not a running task, so it starts the restore itself
        // and can cover it from the beginning.
        const auto guarded = model.flights()->runRestore([self]() {
            return self->session().restore();
        });
        QVERIFY(model.flights()->isRestoring());
        QCOMPARE(awaitTask(guarded), std::optional(true));
        QTRY_COMPARE(m_fixture->screens.browse->avatarWrites, 1);
        // Once the guarded task is done the flag must be down again, and the report must already
        // be with the server, so neither is polled for below.
        QVERIFY(!model.flights()->isRestoring());
        // The stored position went out as a stop report before the guard let go.
        const auto reports = m_fixture->server->playbackReports();
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports[0].endpoint, QStringLiteral("/Sessions/Playing/Stopped"));
        const auto left = awaitTask(model.pending().all());
        // The wait and the read of the store can fail separately, so both are checked before the
        // value is opened.
        QVERIFY(left && left->ok());
        // The entry is gone once its report was sent, so the position would not be sent a second
        // time.
        QVERIFY(left->value().isEmpty());
    }

    void aRejectionHeardByAnEarlierBrowseModelLeavesTheCurrentSessionAlone()
    {
        m_fixture->saveAccount();
        m_fixture->storeSignedInToken();
        auto &model = m_fixture->build();
        QVERIFY(restore(model));
        QTRY_COMPARE(m_fixture->screens.browse->avatarWrites, 1);
        // The pointer is copied now, because the fixture's own pointer refers to the new browse
        // model after the next sign-in.
        const QPointer<FakeBrowseModel> earlier = m_fixture->screens.browse;
        // The session ends and a new one begins with its own browse model.
        QVERIFY(finishes(model.session().endSession()));
        model.buildSignedInModels(model.session().makeClient(m_fixture->server->url(), QStringLiteral("new-token")));
        model.session().setPhase(AppModel::Phase::ready);

        // The earlier model must still be alive, as the signal below is emitted on it.
        QVERIFY(earlier);
        Q_EMIT earlier->unauthorized();
        // Handling pending events gives a queued handler the chance to run. Without this the
        // checks below could pass before the signal had any effect.
        QTest::qWait(0);

        QCOMPARE(model.phase(), AppModel::Phase::ready);
        QVERIFY(model.session().client());
        QVERIFY(model.library());
        // The current browse model's own notice still ends the session.
        Q_EMIT m_fixture->screens.browse->unauthorized();
        // The same signal from the current model does end the session, which shows that the
        // listener is connected and tells the two models apart.
        QTRY_COMPARE(model.phase(), AppModel::Phase::signedOut);
    }

    void anAvatarForAReplacedClientIsDropped()
    {
        m_fixture->saveAccount();
        const auto token = m_fixture->storeSignedInToken(QStringLiteral("face"));
        auto &model = m_fixture->build();
        const auto client = model.session().makeClient(m_fixture->server->url(), token);
        model.buildSignedInModels(client);
        const auto refresh = model.session().refreshAvatar(client);
        // The second client has the same address and the same token, so only its identity shows
        // that the first was replaced.
        model.session().makeClient(m_fixture->server->url(), token);
        QVERIFY(finishes(refresh));
        // The refresh ran to its end and still wrote nothing, so the check for the current client
        // has to come before the write.
        QCOMPARE(m_fixture->screens.browse->avatarWrites, 0);
    }

    void makeClientStartsANewServerSession()
    {
        auto &model = m_fixture->build();
        // The reachability's count is taken before the clients are made, so the test does not
        // depend on where it starts. Two calls of makeClient raise it by exactly 2.
        const auto before = model.reachability()->session();
        const auto first = model.session().makeClient(m_fixture->server->url(), QStringLiteral("t1"));
        const auto second = model.session().makeClient(m_fixture->server->url(), std::nullopt);
        QCOMPARE(model.session().client(), second);
        QVERIFY(first != second);
        // The replaced client counts too, so the number is of clients made and not of clients
        // alive.
        QCOMPARE(model.session().sessionCount(), qint64(2));
        QCOMPARE(model.reachability()->session(), before + 2);
        QCOMPARE(second->deviceName(), QStringLiteral("test-desk"));
    }

    void aSavedLoginClientLeavesTheModelAlone()
    {
        auto &model = m_fixture->build();
        // The factory needs both an address and a token. It gives null with nothing saved, null
        // again with the account alone, and a client once the token is stored.
        QVERIFY(!model.session().makeSavedLoginClient());
        m_fixture->saveAccount();
        QVERIFY(!model.session().makeSavedLoginClient());
        m_fixture->credentials->saveToken(QStringLiteral("stored"));
        const auto client = model.session().makeSavedLoginClient();
        QVERIFY(client);
        QCOMPARE(client->accessToken(), std::optional(QStringLiteral("stored")));
        QCOMPARE(client->serverURL(), m_fixture->server->url());
        QVERIFY(!model.session().client());
        QVERIFY(!model.session().serverURL());
        // A count of zero shows that this client was not made through makeClient, which would have
        // started a new server session.
        QCOMPARE(model.session().sessionCount(), qint64(0));
    }

    void savedServerAddressIsTheAddressSignedInWith_data()
    {
        QTest::addColumn<std::optional<QString>>("saved");
        QTest::addColumn<QString>("address");
        // The scheme is dropped, while the port 8920 and the base path are kept.
        QTest::newRow("with a port and a base path")
            << std::optional(QStringLiteral("https://media.example.com:8920/jf"))
            << QStringLiteral("media.example.com:8920/jf");
        // A path that is only a slash is dropped, so the address ends with the port.
        QTest::newRow("with a port") << std::optional(QStringLiteral("http://192.168.1.20:8096/"))
                                     << QStringLiteral("192.168.1.20:8096");
        // An IPv6 host keeps its brackets, without which the port could not be told from the
        // address.
        QTest::newRow("an IPv6 host") << std::optional(QStringLiteral("http://[fd12::1]:8096/jf"))
                                      << QStringLiteral("[fd12::1]:8096/jf");
        QTest::newRow("without a port") << std::optional(QStringLiteral("https://media.example.com"))
                                        << QStringLiteral("media.example.com");
        QTest::newRow("nothing saved") << std::optional<QString>() << QString();
        // A file URL parses but has no host, so it gives the same empty text as nothing saved.
        QTest::newRow("no host") << std::optional(QStringLiteral("file:///srv")) << QString();
    }

    void savedServerAddressIsTheAddressSignedInWith()
    {
        QFETCH(std::optional<QString>, saved);
        QFETCH(QString, address);
        if (saved)
            m_fixture->defaults->set(QStringLiteral("serverURL"), *saved);
        // The saved text is set before the model is built, and the address is read without a
        // restore or a client.
        QCOMPARE(m_fixture->build().session().savedServerAddress(), address);
    }
};

// The _data slots fill the table from which QFETCH reads in the slot of the same name, so column
// names and types must agree in both.
ZAVELO_PLAYER_TEST_GUILESS_MAIN(RestoreTest)

} // namespace tst_restore

#include "tst_restore.moc"
