// Sign-in completion and the claim on stored positions, against the fake server: the account is kept, the
// signed-in models are built, and positions of another account are never sent with this one's token.

#include "playback/reports/PendingClaim.h"
#include "server/JellyfinClient.h"
#include "tests/app/model/support/AppModelFixture.h"
#include "tests/app/model/support/ModelTest.h"
#include "tests/support/PlayerTestMain.h"

#include <QTest>

namespace tst_signin
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

// A saved address that differs from the fake server's. The tests put it under serverURL, so that
// the saved account counts as one of another server.
const QString otherServer = QStringLiteral("https://other.example.com");

// The source id is derived from the item id: position("movie-1", 90) is item "movie-1" with source
// "movie-1-source" at 90 seconds.
PendingReport position(const QString &itemID, int seconds)
{
    return {itemID, itemID + QStringLiteral("-source"), Duration::seconds(seconds)};
}

} // namespace

// The tests seed the saved values and stored positions, hand a session to the application model,
// then check what was saved and what the claim on the positions did. The hand-over takes effect
// before it returns, while the claim talks to the store and the server, so its results are awaited
// with the QTRY macros.
class SignInTest : public ModelTest
{
    Q_OBJECT

private:
    /// Signs "ann" in the way the sign-in screens do: through the model's account factory.
    std::optional<Session> signInThroughTheFactory(AppModel &model)
    {
        // The user has to exist on the server before the account asks for a token with the same
        // name and password.
        m_fixture->server->addUser({QStringLiteral("ann"), QStringLiteral("secret"), QString(), std::nullopt});
        const auto account = model.session().accountFactory()(m_fixture->server->url());
        // There are two layers to check: awaitTask gives an optional that is empty if the task did
        // not finish, and the result inside can itself be an error. Both end as nullopt here, so
        // callers verify the session before using it.
        const auto session = awaitTask(account->signIn(QStringLiteral("ann"), QStringLiteral("secret")));
        if (!session || !session->ok())
            return std::nullopt;
        return session->value();
    }

    // Reads the whole store. A read that does not finish or reports an error gives an empty list,
    // just like a store without positions.
    QList<PendingReport> stored(AppModel &model)
    {
        const auto all = awaitTask(model.pending().all());
        return all && all->ok() ? all->value() : QList<PendingReport>();
    }

private Q_SLOTS:
    // Follows one sign-in from the factory's session to the flushed position. Here the saved
    // server and user are written after build(), so they have to be looked up when the sign-in
    // completes and not when the model is built.
    void completesTheSignInAndSendsThisAccountsStoredPositions()
    {
        auto &model = m_fixture->build();
        // The same user, typed in other letters, left a position behind on this server.
        m_fixture->defaults->set(QStringLiteral("serverURL"), m_fixture->server->url().toString());
        // "ANN" against the session's "ann": the names have to match regardless of case, or the
        // position below would count as another account's and be discarded instead of sent.
        m_fixture->defaults->set(QStringLiteral("userName"), QStringLiteral("ANN"));
        // Saved before the sign-in, so that the claim started by it finds something to settle.
        QVERIFY(finishes(model.pending().save(position(QStringLiteral("movie-1"), 90))));
        auto session = signInThroughTheFactory(model);
        QVERIFY(session);
        // Set by hand, so that the check on the browse model further down has a known picture to
        // compare. A session without a user id would give the picture an empty item id.
        session->avatar = ArtworkRef{session->userID.value_or(QString()), ArtworkKind::avatar, QStringLiteral("t")};

        // The checks up to the greeting do not wait, so phase, saved values, keyring and browse
        // model all have to be in place when this call returns.
        m_fixture->screens.signIn->signedIn(*session);

        QCOMPARE(model.phase(), AppModel::Phase::ready);
        // Saved server and user both match the session, so the stored positions are not marked as
        // another account's.
        QVERIFY(!model.pendingClaim().asSignIn());
        QCOMPARE(m_fixture->defaults->string(QStringLiteral("serverURL")),
                 std::optional(m_fixture->server->url().toString()));
        // The session's spelling replaces the saved one: "ANN" has become "ann".
        QCOMPARE(m_fixture->defaults->string(QStringLiteral("userName")), std::optional(QStringLiteral("ann")));
        QCOMPARE(m_fixture->defaults->string(QStringLiteral("serverName")), std::optional(session->serverName));
        QCOMPARE(m_fixture->keyringToken(), std::optional(session->accessToken));
        QCOMPARE(model.userName(), QStringLiteral("ann"));
        QCOMPARE(model.serverName(), session->serverName);
        // Verified before use, because the checks below dereference the pointer and a failed
        // QVERIFY leaves the test function here.
        auto *browse = m_fixture->screens.browse.data();
        QVERIFY(browse);
        QCOMPARE(model.library(), browse);
        QCOMPARE(browse->avatar(), session->avatar);
        QCOMPARE(model.greeting()->greetingText(), QStringLiteral("Hi, ann."));

        // The flush that follows sends the position as a stop report and records the owner.
        QTRY_COMPARE(m_fixture->server->playbackReports().size(), 1);
        QCOMPARE(m_fixture->server->playbackReports()[0].endpoint, QStringLiteral("/Sessions/Playing/Stopped"));
        // Awaited separately, because the server records the report before the model has handled
        // the answer and removed the position.
        QTRY_VERIFY(stored(model).isEmpty());
        QCOMPARE(m_fixture->defaults->string(QStringLiteral("pendingOwner")), model.session().client()->userID());
        // The item of the sent position reaches the downloads model once, and no other item does.
        QCOMPARE(m_fixture->screens.downloads->syncFloors, QList<QString>{QStringLiteral("movie-1")});
        QTRY_COMPARE(browse->quietRefreshes, 1);
    }

    // Neither a saved serverURL nor a client from the factory exists, so there is no address to
    // store the account under. The session is ignored as a whole: the phase stays at restoring,
    // and name and token remain unset.
    void withoutAnyServerAddressNothingIsSaved()
    {
        auto &model = m_fixture->build();
        m_fixture->screens.signIn->signedIn(m_fixture->annSession(QStringLiteral("token")));
        QCOMPARE(model.phase(), AppModel::Phase::restoring);
        QVERIFY(!m_fixture->defaults->string(QStringLiteral("userName")));
        QVERIFY(!m_fixture->credentials->readToken());
        QVERIFY(model.userName().isEmpty());
    }

    // The factory's last address wins over the saved one. Without that, the new token would be
    // kept next to the address of a server that did not issue it.
    void aSignInCheckAgainstAnotherAddressReplacesTheSavedOne()
    {
        m_fixture->defaults->set(QStringLiteral("serverURL"), otherServer);
        auto &model = m_fixture->build();
        const auto session = signInThroughTheFactory(model);
        QVERIFY(session);
        m_fixture->screens.signIn->signedIn(*session);
        QCOMPARE(m_fixture->defaults->string(QStringLiteral("serverURL")),
                 std::optional(m_fixture->server->url().toString()));
        // The owner is recorded at the end of the claim, so waiting for it also keeps the test
        // from ending with the claim still under way.
        QTRY_VERIFY(m_fixture->defaults->string(QStringLiteral("pendingOwner")));
    }

    // The session is always ann's. The mark stays off when the saved name matches without regard
    // to case, the saved server is the same and no owner key is stored; each row after the first
    // breaks one of these.
    void marksWhetherStoredPositionsAreAnotherAccounts_data()
    {
        QTest::addColumn<std::optional<QString>>("savedUser");
        QTest::addColumn<bool>("savedOnThisServer");
        QTest::addColumn<std::optional<QString>>("owner");
        QTest::addColumn<bool>("asSignIn");
        QTest::newRow("same user in other letters on the same server")
            << std::optional(QStringLiteral("ANN")) << true << std::optional<QString>() << false;
        QTest::newRow("another user") << std::optional(QStringLiteral("bob")) << true << std::optional<QString>()
                                      << true;
        QTest::newRow("the same user on another server")
            << std::optional(QStringLiteral("ann")) << false << std::optional<QString>() << true;
        // Without a saved name there is nothing that ties the positions to ann, so the mark is set
        // even though the server matches.
        QTest::newRow("nothing saved") << std::optional<QString>() << true << std::optional<QString>() << true;
        // With a key stored the settlement compares keys; the mark is set but plays no part.
        QTest::newRow("an owner key decides later")
            << std::optional(QStringLiteral("ann")) << true << std::optional(QStringLiteral("user-9")) << true;
    }

    void marksWhetherStoredPositionsAreAnotherAccounts()
    {
        QFETCH(std::optional<QString>, savedUser);
        QFETCH(bool, savedOnThisServer);
        QFETCH(std::optional<QString>, owner);
        QFETCH(bool, asSignIn);
        // An empty optional leaves the key unset, which is a different case from storing an empty
        // name.
        if (savedUser)
            m_fixture->defaults->set(QStringLiteral("userName"), *savedUser);
        if (owner)
            m_fixture->defaults->set(QStringLiteral("pendingOwner"), *owner);
        m_fixture->defaults->set(QStringLiteral("serverURL"),
                                 savedOnThisServer ? m_fixture->server->url().toString() : otherServer);
        auto &model = m_fixture->build();
        // A client without a user id: the claim after the sign-in has nothing to settle and leaves the mark.
        model.session().makeClient(m_fixture->server->url(), std::nullopt);
        // Completes the sign-in directly on the session model, since the client was made by hand
        // above and the screens play no part.
        model.session().completeSignIn(m_fixture->annSession(QStringLiteral("token")));
        QCOMPARE(model.pendingClaim().asSignIn(), asSignIn);
        // The owner key is as it was before: still missing where none was stored, still "user-9"
        // in the last row.
        QCOMPARE(m_fixture->defaults->string(QStringLiteral("pendingOwner")), owner);
    }

    void aClientWithoutAUserIDClaimsAtOnce()
    {
        m_fixture->defaults->set(QStringLiteral("pendingOwner"), QStringLiteral("user-9"));
        auto &model = m_fixture->build();
        const auto client = model.session().makeClient(m_fixture->server->url(), std::nullopt);
        // An optional holding true means the task finished and reported success; an empty one
        // would mean that the wait ran out. The foreign key "user-9" is left alone, as there is no
        // user id to compare it with.
        QCOMPARE(awaitTask(model.player().claimPendingReports(client)), std::optional(true));
        QCOMPARE(m_fixture->defaults->string(QStringLiteral("pendingOwner")), std::optional(QStringLiteral("user-9")));
    }

    // In the first and last rows no owner key is stored, so the saved user decides: "ann" matches
    // and "bob" does not. In the middle row the key "user-9" decides, although the saved name
    // matches.
    void anotherAccountsPositionsAreDiscardedBeforeAnyIsSent_data()
    {
        QTest::addColumn<std::optional<QString>>("owner");
        QTest::addColumn<QString>("savedUser");
        QTest::addColumn<bool>("kept");
        QTest::newRow("stored under this account's key") << std::optional<QString>() << QStringLiteral("ann") << true;
        QTest::newRow("stored under another account's key")
            << std::optional(QStringLiteral("user-9")) << QStringLiteral("ann") << false;
        QTest::newRow("no key, left by another user") << std::optional<QString>() << QStringLiteral("bob") << false;
    }

    void anotherAccountsPositionsAreDiscardedBeforeAnyIsSent()
    {
        QFETCH(std::optional<QString>, owner);
        QFETCH(QString, savedUser);
        QFETCH(bool, kept);
        m_fixture->defaults->set(QStringLiteral("serverURL"), m_fixture->server->url().toString());
        m_fixture->defaults->set(QStringLiteral("userName"), savedUser);
        if (owner)
            m_fixture->defaults->set(QStringLiteral("pendingOwner"), *owner);
        auto &model = m_fixture->build();
        QVERIFY(finishes(model.pending().save(position(QStringLiteral("movie-1"), 90))));
        const auto session = signInThroughTheFactory(model);
        QVERIFY(session);
        m_fixture->screens.signIn->signedIn(*session);

        // The order matters. Once the owner is recorded and the store is empty, the claim is over
        // and the number of reports can be checked without waiting; checked earlier, a 0 could
        // mean that the report is still on its way.
        QTRY_COMPARE(m_fixture->defaults->string(QStringLiteral("pendingOwner")), model.session().client()->userID());
        QTRY_VERIFY(stored(model).isEmpty());
        // The store ends up empty in every row, so the reports tell the cases apart: 1 if the
        // position was sent, 0 if it was discarded.
        QCOMPARE(m_fixture->server->playbackReports().size(), kept ? 1 : 0);
        // The mark is used up by the claim. In the row with "bob" it has to be cleared again, or a
        // later claim would still follow it.
        QVERIFY(!model.pendingClaim().asSignIn());
    }
};

ZAVELO_PLAYER_TEST_GUILESS_MAIN(SignInTest)

} // namespace tst_signin

#include "tst_signin.moc"
