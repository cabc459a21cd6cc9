// Whose stored positions these are: the ownership test of a sign-in, and the claim that discards another
// account's positions before any of them could be sent with this account's token.

#include "playback/reports/FilePendingReportStore.h"
#include "playback/reports/PendingClaim.h"
#include "playback/reports/PendingOwnership.h"
#include "tests/playback/support/PendingReportDoubles.h"
#include "tests/support/AwaitTask.h"
#include "tests/support/TestMain.h"

#include <QTemporaryDir>
#include <QTest>

namespace tst_pendingreports_claim
{

using namespace zavelo;

namespace
{

// Owner keys are compared as whole strings here; the claim tests run as the first one, and the
// second stands for whoever signed in before.
const QString me = QStringLiteral("user-me");
const QString other = QStringLiteral("user-other");

// Returns an optional because the value streamed into a row must have the exact type of its
// column, here std::optional<QUrl>.
std::optional<QUrl> url(const char *text)
{
    return QUrl(QString::fromUtf8(text));
}

} // namespace

// Two parts are covered: the pure comparisons of PendingOwnership, run from tables, and
// PendingClaim, run against a real file store that init fills with two positions. Most claim tests
// read their outcome from storedCount: 2 means the positions were kept, 0 that they were
// discarded.
class PendingReportsClaimTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_directory;
    std::unique_ptr<FilePendingReportStore> m_store;
    std::unique_ptr<PendingClaim> m_claim;

    FilePendingReportStore &store()
    {
        return *m_store;
    }
    PendingClaim &claim()
    {
        return *m_claim;
    }
    // A read that fails or does not finish gives -1, so it can't be mistaken for the 0 of a store
    // that was emptied.
    qsizetype storedCount()
    {
        const auto all = awaitTask(store().all());
        return all && all->ok() ? all->value().size() : -1;
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and again for each data row, so no row sees the
    // mark or the positions left by another.
    void init()
    {
        m_directory = std::make_unique<QTemporaryDir>();
        m_store = std::make_unique<FilePendingReportStore>(m_directory->path());
        m_claim = std::make_unique<PendingClaim>();
        QVERIFY(awaitTask(store().save({QStringLiteral("a"), QStringLiteral("s"), Duration::seconds(5)}))->ok());
        QVERIFY(awaitTask(store().save({QStringLiteral("b"), QStringLiteral("s"), Duration::seconds(6)}))->ok());
    }
    void cleanup()
    {
        // The store goes before its folder, because destroying the QTemporaryDir deletes the
        // folder from disk.
        m_claim.reset();
        m_store.reset();
        m_directory.reset();
    }

    void belongsToAccount_data()
    {
        QTest::addColumn<std::optional<QString>>("storedUser");
        QTest::addColumn<std::optional<QUrl>>("storedServer");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QUrl>("server");
        QTest::addColumn<bool>("belongs");
        const auto ann = std::optional(QStringLiteral("ann"));
        const auto home = url("https://media.example/jf");
        QTest::newRow("same user on the same server") << ann << home << "ann" << *home << true;
        // Names match without regard to case ("Ann" and "aNN"), and the addresses match once
        // scheme and host are lowered and the last slash of "/jf/" is gone.
        QTest::newRow("letter case of the name, scheme and host, and one trailing slash do not matter")
            << std::optional(QStringLiteral("Ann")) << url("HTTPS://Media.Example/jf/") << "aNN"
            << QUrl(QStringLiteral("https://media.example/jf")) << true;
        QTest::newRow("query and fragment do not matter")
            << ann << url("https://media.example/jf?x=1#top") << "ann" << *home << true;
        QTest::newRow("another user") << ann << home << "bob" << *home << false;
        // Both names are empty and so equal, yet the answer is no: an empty name doesn't identify
        // an account.
        QTest::newRow("empty user name signing in") << std::optional(QString()) << home << "" << *home << false;
        QTest::newRow("no user name stored") << std::optional<QString>() << home << "ann" << *home << false;
        QTest::newRow("no server stored") << ann << std::optional<QUrl>() << "ann" << *home << false;
        // Ports are compared as written. ":443" and no port lead to the same HTTPS server, but
        // count as different servers here, which means the stored positions are not taken over.
        QTest::newRow("explicit default port against none")
            << ann << url("https://media.example:443/jf") << "ann" << *home << false;
        QTest::newRow("another path on the host")
            << ann << url("https://media.example/jellyfin") << "ann" << *home << false;
        QTest::newRow("plain HTTP against HTTPS") << ann << url("http://media.example/jf") << "ann" << *home << false;
    }
    void belongsToAccount()
    {
        QFETCH(std::optional<QString>, storedUser);
        QFETCH(std::optional<QUrl>, storedServer);
        QFETCH(QString, user);
        QFETCH(QUrl, server);
        QFETCH(bool, belongs);
        QCOMPARE(PendingOwnership::belongsToAccount(storedUser, storedServer, user, server), belongs);
    }

    void serverKey_data()
    {
        QTest::addColumn<QUrl>("address");
        QTest::addColumn<QString>("key");
        QTest::newRow("port kept, case and trailing slash dropped")
            << QUrl(QStringLiteral("HTTPS://Media.Example:8920/jf/")) << "https://media.example:8920/jf";
        QTest::newRow("root path is empty") << QUrl(QStringLiteral("http://nas/")) << "http://nas:";
        QTest::newRow("only one trailing slash goes") << QUrl(QStringLiteral("http://nas/jf//")) << "http://nas:/jf/";
        QTest::newRow("path stays percent-encoded")
            << QUrl(QStringLiteral("http://nas/my%20server/")) << "http://nas:/my%20server";
    }
    void serverKey()
    {
        QFETCH(QUrl, address);
        QFETCH(QString, key);
        QCOMPARE(PendingOwnership::serverKey(address), key);
    }

    // The argument says whether the stored positions belong to the account signing in, and
    // asSignIn answers the opposite: true means they are another account's. A new claim starts out
    // unmarked.
    void markSignInStoresWhetherThePositionsAreAnotherAccounts()
    {
        QVERIFY(!claim().asSignIn());
        claim().markSignIn(false);
        QVERIFY(claim().asSignIn());
        claim().markSignIn(true);
        QVERIFY(!claim().asSignIn());
    }

    // A recorded owner key decides alone; the sign-in mark counts only when there is none. The
    // last two rows set the mark against the key to show this: the own key keeps both positions
    // despite the mark, and the other key discards both without it.
    void settleOwner_data()
    {
        QTest::addColumn<std::optional<QString>>("storedOwner");
        QTest::addColumn<bool>("asSignIn");
        QTest::addColumn<qsizetype>("left");
        QTest::newRow("no owner recorded and no sign-in: the positions are this account's")
            << std::optional<QString>() << false << qsizetype(2);
        QTest::newRow("no owner recorded at another account's sign-in: the positions go")
            << std::optional<QString>() << true << qsizetype(0);
        QTest::newRow("this account's key") << std::optional(me) << true << qsizetype(2);
        QTest::newRow("another account's key") << std::optional(other) << false << qsizetype(0);
    }
    void settleOwner()
    {
        QFETCH(std::optional<QString>, storedOwner);
        QFETCH(bool, asSignIn);
        QFETCH(qsizetype, left);
        // Negated because markSignIn takes "these are the account's own", the reverse of the
        // column.
        claim().markSignIn(!asSignIn);

        QCOMPARE(awaitTask(claim().settleOwner(store(), storedOwner, me)), me);
        QCOMPARE(storedCount(), left);
        // Settling clears the mark. Left set, it would make a later claim without a recorded owner
        // discard positions that are this account's own.
        QVERIFY(!claim().asSignIn());
    }

    void failedDiscardKeepsTheStaleOwnerForAnotherTry_data()
    {
        QTest::addColumn<std::optional<QString>>("storedOwner");
        QTest::addColumn<bool>("failReads");
        QTest::addColumn<QString>("result");
        QTest::newRow("unreadable store, another account's key") << std::optional(other) << true << other;
        QTest::newRow("failing removal, another account's key") << std::optional(other) << false << other;
        // Without a recorded key there is no stale owner to return, so a failed discard answers
        // "-". The retry below turns that back into "no owner recorded".
        QTest::newRow("failing removal, no key at another account's sign-in")
            << std::optional<QString>() << false << "-";
    }
    void failedDiscardKeepsTheStaleOwnerForAnotherTry()
    {
        QFETCH(std::optional<QString>, storedOwner);
        QFETCH(bool, failReads);
        QFETCH(QString, result);
        claim().markSignIn(false);
        FlakyStore flaky(store());
        flaky.failReads = failReads;
        // Removals fail in each row; failReads decides whether the discard gets that far.
        flaky.failRemovals = true;

        QCOMPARE(awaitTask(claim().settleOwner(flaky, storedOwner, me)), result);
        QVERIFY(claim().asSignIn());
        // An unreadable store leaves nothing to try, hence 0. Otherwise the discard gives up at
        // the first failed removal: two positions are stored, but only one attempt is made.
        QCOMPARE(flaky.removals, failReads ? 0 : 1);
        QCOMPARE(storedCount(), qsizetype(2));

        // The next claim, with the store working again, finishes the discard.
        MemoryPendingOwnerStore owners(result == QStringLiteral("-") ? std::nullopt : std::optional(result));
        // In the "-" row no owner is recorded, so the mark that survived the failure is the only
        // thing that makes this retry discard.
        QCOMPARE(awaitTask(claim().claim(store(), owners, me)), true);
        QCOMPARE(owners.owner(), std::optional(me));
        QCOMPARE(storedCount(), qsizetype(0));
    }

    void claimKeepsTheSettledOwner()
    {
        MemoryPendingOwnerStore owners(other);
        FlakyStore flaky(store());
        flaky.failRemovals = true;
        QCOMPARE(awaitTask(claim().claim(flaky, owners, me)), false);
        // The new owner may be recorded only after the discard succeeded. Recorded earlier, the
        // leftover positions would pass as this account's at the next claim and could be sent with
        // its token.
        QCOMPARE(owners.owner(), std::optional(other));

        flaky.failRemovals = false;
        QCOMPARE(awaitTask(claim().claim(flaky, owners, me)), true);
        QCOMPARE(owners.owner(), std::optional(me));
        QCOMPARE(storedCount(), qsizetype(0));
    }

    // Without a key for the account the claim succeeds and changes nothing: owner, positions and
    // sign-in mark all stay, so a later claim that has a key can still decide.
    void accountWithoutAnOwnerKeyHasNothingToDecide()
    {
        claim().markSignIn(false);
        MemoryPendingOwnerStore owners(other);
        QCOMPARE(awaitTask(claim().claim(store(), owners, std::nullopt)), true);
        QCOMPARE(owners.owner(), std::optional(other));
        QCOMPARE(storedCount(), qsizetype(2));
        QVERIFY(claim().asSignIn());
    }
};

ZAVELO_TEST_GUILESS_MAIN(PendingReportsClaimTest)

} // namespace tst_pendingreports_claim

#include "tst_pendingreports_claim.moc"
