/*
 * Runs TopShelfPublication against a store in a temporary folder, with downloads that wait for the
 * test. A run takes a ticket from begin(), gathers pictures in a staging folder and commits them
 * with the rows, or ends as unchanged, stale or cancelled. By the time publish() returns, a run
 * that needs a picture has already asked for it and is waiting. A test can therefore switch
 * accounts or cancel at that point, and then call release() to let the run go on. The stored state
 * and the change count show the effect.
 */
#include "core/Json.h"
#include "core/async/AsyncStream.h"
#include "core/contracts/ArtworkSource.h"
#include "platform/stores/PreferenceFile.h"
#include "screens/home/topshelf/TopShelfPublication.h"
#include "tests/support/AwaitTask.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>

namespace tst_topshelfpublication
{

using namespace zavelo;
using Outcome = TopShelfPublishOutcome;

namespace
{

const QByteArray jpeg = QByteArray::fromHex("ffd8ffe0") + QByteArray(64, 'j');

/// Each picture's address names its item, kind and tag, so that a test can tell which one was asked for.
class NamingSource final : public ArtworkSource
{
public:
    // Width and format are ignored. The path of the address, such as /m/primary/t1, is what
    // HeldPictures later uses as its key; an untagged picture ends in /none.
    Result<QUrl> artworkURL(const ArtworkRef &ref, qint64, ArtworkFormat) override
    {
        return QUrl(QStringLiteral("http://pictures/%1/%2/%3")
                        .arg(ref.itemID,
                             QString::fromStdString(json::write(ref.kind).get<std::string>()),
                             ref.tag.value_or(QStringLiteral("none"))));
    }
};

/// A loader whose answers wait until the test releases them, in any order.
class HeldPictures
{
public:
    // The loader keeps a pointer to this object, which therefore has to outlive the engine using
    // it.
    TopShelfPictureFetcher::Load load()
    {
        return [this](QUrl url) {
            // Passes on to a static coroutine, whose arguments are copied into its own frame. If
            // the lambda were the coroutine, it would read its captures from a lambda object that
            // might be gone when it resumes.
            return wait(this, url.path());
        };
    }
    /// The paths asked for, in order.
    QStringList asked;

    bool isWaiting(const QString &path) const
    {
        return m_waiting.contains(path);
    }
    /// Answers the request for `path` with a JPEG, or with a failed transfer.
    void release(const QString &path, bool arrives = true)
    {
        // Taking the entry out lets a later run wait on the same path again.
        const auto continuation = m_waiting.take(path);
        // Fails when nothing waits on the path. The macro returns from this function alone, so the
        // test itself goes on to its next line.
        QVERIFY2(continuation, qPrintable(path));
        continuation->yield(arrives ? std::optional(TopShelfResponse{200, {{"Content-Type", "image/jpeg"}}, jpeg})
                                    : std::nullopt);
    }

private:
    using Answer = std::optional<TopShelfResponse>;

    static Task<Answer> wait(HeldPictures *self, QString path)
    {
        // Recorded before the coroutine first suspends, so a test can look at the list as soon as
        // publish() has returned.
        self->asked.append(path);
        auto continuation = std::make_shared<AsyncStream<Answer>::Continuation>();
        const auto stream = continuation->stream();
        // One waiter per path: a second request for the same path, made while the first still
        // waits, would replace its entry.
        self->m_waiting.insert(path, continuation);
        // The stream wraps the answer in one more optional. If it ends without an answer, that is
        // passed on as a failed transfer.
        const auto answer = co_await stream.next();
        co_return answer ? *answer : std::nullopt;
    }

    QHash<QString, std::shared_ptr<AsyncStream<Answer>::Continuation>> m_waiting;
};

Item film(const QString &id, QList<ArtworkRef> artwork)
{
    Item item;
    item.id = id;
    item.name = id;
    item.artwork = std::move(artwork);
    return item;
}

// Tagged t1 unless told otherwise; std::nullopt gives an untagged picture, which the engine treats
// differently.
ArtworkRef ref(const QString &id, ArtworkKind kind, std::optional<QString> tag = QStringLiteral("t1"))
{
    return {id, kind, std::move(tag)};
}

TopShelfRow::Content content(QList<Item> continueItems, QList<Item> recentItems = {})
{
    return {std::move(continueItems), std::move(recentItems)};
}

// The members are built in this order and the later ones use the earlier: the store needs the
// folder and the preferences, the engine needs the store and the held loader. Destruction runs the
// other way, so the engine goes first and the temporary folder last.
struct Fixture {
    QTemporaryDir root;
    std::shared_ptr<PreferenceFile> defaults =
        std::make_shared<PreferenceFile>(root.filePath(QStringLiteral("group.json")));
    TopShelfStore store{defaults, root.filePath(QStringLiteral("shared"))};
    HeldPictures held;
    NamingSource source;
    // Goes up with each call of the engine's change callback, which the tests see after a commit
    // and after a clear.
    int changes = 0;
    std::optional<QString> serverName = QStringLiteral("Den");
    TopShelfPublication engine{store,
                               TopShelfPictureFetcher(held.load()),
                               640,
                               [this] {
                                   // Read through a callback, so a new name counts from the next
                                   // run on without a new engine.
                                   return serverName;
                               },
                               [this] {
                                   ++changes;
                               }};

    Fixture()
    {
        // Each test starts with acc-1 open, and this call already counts as the first epoch.
        engine.open(QStringLiteral("acc-1"));
    }
    Task<Outcome> publish(const TopShelfRow::Content &shown, std::optional<TopShelfTicket> ticket = std::nullopt)
    {
        // Draws a ticket when the test brings none. An account has to be open for this, since
        // begin() gives nothing otherwise.
        if (!ticket)
            ticket = engine.begin();
        return engine.publish(shown, *ticket, source);
    }
    /// What the reader would see now: the stored bytes and the picture folder.
    QByteArray state() const
    {
        // Gives the word none when no snapshot is stored. The picture names follow, sorted, so two
        // states can be compared byte for byte.
        QByteArray result = defaults->data(QStringLiteral("topShelf.snapshot.v1")).value_or("none");
        for (const auto &name : QDir(store.pictureFolder()).entryList(QDir::Files, QDir::Name))
            result += "|" + name.toUtf8();
        return result;
    }
    QStringList stagingFolders() const
    {
        // Staging folders lie beside the picture folder and are not part of state(), so tests
        // check for leftovers separately.
        return QDir(*store.folder()).entryList({QStringLiteral("TopShelf-staging-*")}, QDir::Dirs);
    }
    std::optional<QString> picture(qsizetype row) const
    {
        const auto snapshot = store.read();
        // Rows are counted through the continue entries and then the recent ones. The result is
        // also empty when there is no snapshot or no such row, so tests that expect no picture
        // check the snapshot too where it matters.
        return snapshot ? snapshot->allEntries().value(row).picture : std::nullopt;
    }
};

} // namespace

class TopShelfPublicationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void staleTickets_data()
    {
        QTest::addColumn<QString>("between");
        QTest::addColumn<Outcome>("outcome");
        QTest::newRow("nothing") << QString() << Outcome::committed;
        // Opening the account that is already open changes nothing, so the ticket stays good.
        QTest::newRow("the same account opened again") << QStringLiteral("reopen") << Outcome::committed;
        QTest::newRow("another account") << QStringLiteral("switch") << Outcome::stale;
        // Returning to the first account does not revive its old tickets: both switches count, and
        // the ticket belongs to the time before them.
        QTest::newRow("away and back") << QStringLiteral("switch back") << Outcome::stale;
        QTest::newRow("withdrawn") << QStringLiteral("withdraw") << Outcome::stale;
        QTest::newRow("withdrawn for an earlier account") << QStringLiteral("withdraw old") << Outcome::committed;
        QTest::newRow("signed out") << QStringLiteral("retire") << Outcome::stale;
        QTest::newRow("a newer ticket committed") << QStringLiteral("newer") << Outcome::stale;
        // A newer run outdates older tickets even when it had nothing to write.
        QTest::newRow("a newer ticket found nothing to do") << QStringLiteral("newer unchanged") << Outcome::stale;
    }
    void staleTickets()
    {
        QFETCH(QString, between);
        QFETCH(Outcome, outcome);
        Fixture f;
        const auto shown = content({film(QStringLiteral("m"), {})});
        // Drawn before the ticket under test and so older than it. Committing with it leaves the
        // later ticket valid.
        const auto earlier = f.engine.begin();
        // Puts the content in place, so that the newer run further down finds nothing to change.
        if (between == QStringLiteral("newer unchanged"))
            QCOMPARE(awaitTask(f.publish(shown, earlier)), std::optional(Outcome::committed));
        const auto ticket = f.engine.begin();
        QVERIFY(ticket);
        if (between == QStringLiteral("reopen"))
            f.engine.open(QStringLiteral("acc-1"));
        if (between.startsWith(QStringLiteral("switch")))
            f.engine.open(QStringLiteral("acc-2"));
        if (between == QStringLiteral("switch back"))
            f.engine.open(QStringLiteral("acc-1"));
        if (between == QStringLiteral("withdraw"))
            f.engine.clearRow(*ticket);
        // Clearing with a ticket of acc-0 must not touch the row of acc-1, which is open again by
        // then. The switches outdate the ticket drawn above, so this case publishes with one of
        // its own and returns early.
        if (between == QStringLiteral("withdraw old")) {
            f.engine.open(QStringLiteral("acc-0"));
            const auto old = f.engine.begin();
            f.engine.open(QStringLiteral("acc-1"));
            const auto current = f.engine.begin();
            f.engine.clearRow(*old);
            // Not even the change callback ran, so the old ticket was turned away before any work
            // was done.
            QCOMPARE(f.changes, 0);
            QCOMPARE(awaitTask(f.publish(shown, current)), std::optional(outcome));
            return;
        }
        if (between == QStringLiteral("retire"))
            f.engine.retire();
        // Both rows with this prefix publish with a fresh ticket here; which outcome is due
        // depends on whether the content was committed above.
        if (between.startsWith(QStringLiteral("newer")))
            QCOMPARE(awaitTask(f.publish(shown)),
                     std::optional(between == QStringLiteral("newer") ? Outcome::committed : Outcome::unchanged));
        // Taken after the steps in between, so the comparison below covers the last run alone.
        const QByteArray before = f.state();
        const int changes = f.changes;
        // isStale() has to foretell the outcome of the run before it starts.
        QCOMPARE(f.engine.isStale(*ticket), outcome == Outcome::stale);
        QCOMPARE(awaitTask(f.publish(shown, ticket)), std::optional(outcome));
        // A stale run leaves the stored bytes, the pictures and the change count alone.
        if (outcome == Outcome::stale) {
            QCOMPARE(f.state(), before);
            QCOMPARE(f.changes, changes);
        } else {
            QVERIFY(f.store.read());
        }
    }

    void noAccountNoTicket()
    {
        Fixture f;
        f.engine.retire();
        QVERIFY(!f.engine.isOpen());
        QCOMPARE(f.engine.begin(), std::nullopt);
        f.engine.open(QStringLiteral("acc-1"));
        // The open in the fixture, the sign-out and this open each move the epoch on by one, which
        // makes 3.
        QCOMPARE(f.engine.begin()->epoch, 3);
    }

    // The ticket is good when the run starts and outdated when its picture arrives, so it has to
    // be checked again after the fetch. The row published earlier stays as it was.
    void aTicketOutdatedWhileItsPicturesLoadedWritesNothing()
    {
        Fixture f;
        QVERIFY(awaitTask(f.publish(content({film(QStringLiteral("old"), {})}))));
        const QByteArray before = f.state();
        const auto older =
            f.publish(content({film(QStringLiteral("m"), {ref(QStringLiteral("m"), ArtworkKind::primary)})}));
        QVERIFY(f.held.isWaiting(QStringLiteral("/m/primary/t1")));
        f.engine.open(QStringLiteral("acc-2"));
        // The picture does arrive, so the switch of account is the one reason left for the run to
        // end stale.
        f.held.release(QStringLiteral("/m/primary/t1"));
        QCOMPARE(awaitTask(older), std::optional(Outcome::stale));
        QCOMPARE(f.state(), before);
        // The run had a staging folder while it waited and must remove it on this way out too.
        QCOMPARE(f.stagingFolders(), QStringList());
    }

    // Two runs overlap within one account, and the newer one finishes first. The older must then
    // give up, or its content would replace the newer row.
    void theOlderOfTwoTicketsIsStaleOnceTheNewerCommitted()
    {
        Fixture f;
        const auto older = f.engine.begin();
        const auto newer = f.engine.begin();
        // The epochs are equal, so they cannot tell the two apart; the order in which the tickets
        // were drawn has to.
        QCOMPARE(older->epoch, newer->epoch);
        const auto first =
            f.publish(content({film(QStringLiteral("a"), {ref(QStringLiteral("a"), ArtworkKind::primary)})}), older);
        const auto second =
            f.publish(content({film(QStringLiteral("b"), {ref(QStringLiteral("b"), ArtworkKind::primary)})}), newer);
        f.held.release(QStringLiteral("/b/primary/t1"));
        QCOMPARE(awaitTask(second), std::optional(Outcome::committed));
        const QByteArray published = f.state();
        QVERIFY(published.contains("b-primary-t1.jpg"));
        f.held.release(QStringLiteral("/a/primary/t1"));
        QCOMPARE(awaitTask(first), std::optional(Outcome::stale));
        // Neither the rows nor the picture of the older run reached the store.
        QCOMPARE(f.state(), published);
        QCOMPARE(f.stagingFolders(), QStringList());
    }

    void theSameContentAgainIsUnchanged()
    {
        Fixture f;
        const auto shown = content({film(QStringLiteral("m"), {ref(QStringLiteral("m"), ArtworkKind::primary)})},
                                   {film(QStringLiteral("n"), {ref(QStringLiteral("n-logo"), ArtworkKind::logo)})});
        const auto ticket = f.engine.begin();
        const auto first = f.publish(shown, ticket);
        f.held.release(QStringLiteral("/m/primary/t1"));
        QCOMPARE(awaitTask(first), std::optional(Outcome::committed));
        QCOMPARE(f.changes, 1);
        QCOMPARE(f.picture(0), std::optional(QStringLiteral("m-primary-t1.jpg")));
        // A logo is never a row's picture, and does not stop the row from counting as complete.
        QCOMPARE(f.picture(1), std::nullopt);
        // A ticket is outdated by a newer one and not by its own commit, so it can be used again.
        QCOMPARE(awaitTask(f.publish(shown, ticket)), std::optional(Outcome::unchanged));
        QCOMPARE(awaitTask(f.publish(shown)), std::optional(Outcome::unchanged));
        // The repeats ended before asking for anything, and the logo was not asked for in the
        // first run either.
        QCOMPARE(f.held.asked, QStringList{QStringLiteral("/m/primary/t1")});
        QCOMPARE(f.changes, 1);

        // Another server name is a change.
        f.serverName = QStringLiteral("Loft");
        QCOMPARE(awaitTask(f.publish(shown)), std::optional(Outcome::committed));
        QCOMPARE(f.store.read()->serverName, std::optional(QStringLiteral("Loft")));
        // The new name is committed with the picture already in the store, without a second
        // download.
        QCOMPARE(f.held.asked.size(), 1);
    }

    // The order is thumb, primary, backdrop. In the first two rows the winner stands second in the
    // list, so its position cannot be what decides; between two of one kind the first is taken.
    void theWidestPictureIsChosen_data()
    {
        QTest::addColumn<QList<ArtworkRef>>("artwork");
        QTest::addColumn<QString>("asked");
        QTest::newRow("thumb over primary") << QList<ArtworkRef>{ref(QStringLiteral("p"), ArtworkKind::primary),
                                                                 ref(QStringLiteral("t"), ArtworkKind::thumb)}
                                            << QStringLiteral("/t/thumb/t1");
        QTest::newRow("primary over backdrop") << QList<ArtworkRef>{ref(QStringLiteral("b"), ArtworkKind::backdrop),
                                                                    ref(QStringLiteral("p"), ArtworkKind::primary)}
                                               << QStringLiteral("/p/primary/t1");
        QTest::newRow("the first of a kind") << QList<ArtworkRef>{ref(QStringLiteral("b1"), ArtworkKind::backdrop),
                                                                  ref(QStringLiteral("b2"), ArtworkKind::backdrop)}
                                             << QStringLiteral("/b1/backdrop/t1");
    }
    void theWidestPictureIsChosen()
    {
        QFETCH(QList<ArtworkRef>, artwork);
        QFETCH(QString, asked);
        Fixture f;
        const auto run = f.publish(content({film(QStringLiteral("m"), artwork)}));
        // One request in all: the other picture is not fetched as a reserve.
        QCOMPARE(f.held.asked, QStringList{asked});
        f.held.release(asked);
        QCOMPARE(awaitTask(run), std::optional(Outcome::committed));
        QVERIFY(f.picture(0));
        QVERIFY(f.store.hasPicture(*f.picture(0)));
    }

    // Without a tag nothing tells whether the picture has changed, so the same content is not
    // reported as unchanged. It is downloaded again and gets a new name.
    void anUntaggedPictureIsFetchedAnewEachRun()
    {
        Fixture f;
        const auto shown =
            content({film(QStringLiteral("m"), {ref(QStringLiteral("m"), ArtworkKind::thumb, std::nullopt)})});
        const auto first = f.publish(shown);
        f.held.release(QStringLiteral("/m/thumb/none"));
        QCOMPARE(awaitTask(first), std::optional(Outcome::committed));
        const auto firstName = f.picture(0);
        QVERIFY(firstName);

        const auto second = f.publish(shown);
        f.held.release(QStringLiteral("/m/thumb/none"));
        QCOMPARE(awaitTask(second), std::optional(Outcome::committed));
        const auto secondName = f.picture(0);
        QVERIFY(secondName);
        QVERIFY(*secondName != *firstName);
        // Committing the second picture also removed the file of the first.
        QCOMPARE(QDir(f.store.pictureFolder()).entryList(QDir::Files), QStringList{*secondName});
        QCOMPARE(f.held.asked.size(), 2);
    }

    void aPictureThatWentMissingIsFetchedAgain_data()
    {
        QTest::addColumn<bool>("deleted");
        QTest::newRow("deleted behind the engine's back") << true;
        QTest::newRow("failed to arrive") << false;
    }
    void aPictureThatWentMissingIsFetchedAgain()
    {
        QFETCH(bool, deleted);
        Fixture f;
        const auto shown = content({film(QStringLiteral("m"), {ref(QStringLiteral("m"), ArtworkKind::primary)})});
        const auto first = f.publish(shown);
        // The flag serves twice: where the file is to be deleted later, it must first arrive, and
        // in the other row the transfer fails.
        f.held.release(QStringLiteral("/m/primary/t1"), deleted);
        // A picture that fails to arrive does not hold up the row, which is committed without it.
        QCOMPARE(awaitTask(first), std::optional(Outcome::committed));
        QVERIFY(f.store.read());
        if (deleted)
            QVERIFY(QFile::remove(f.store.pictureFolder() + QStringLiteral("/m-primary-t1.jpg")));
        else
            QCOMPARE(f.picture(0), std::nullopt);

        const auto second = f.publish(shown);
        // The content is the same, yet the run is not cut short as unchanged, because a picture it
        // should have is not there.
        QVERIFY(f.held.isWaiting(QStringLiteral("/m/primary/t1")));
        f.held.release(QStringLiteral("/m/primary/t1"));
        QCOMPARE(awaitTask(second), std::optional(Outcome::committed));
        QCOMPARE(f.picture(0), std::optional(QStringLiteral("m-primary-t1.jpg")));
        QVERIFY(f.store.hasPicture(QStringLiteral("m-primary-t1.jpg")));
    }

    void withoutAStagingFolderRowsGoOutWithoutPictures()
    {
        Fixture f;
        // A file where the store's folder belongs: no staging folder can be made there.
        QFile blocker(*f.store.folder());
        // Opening for writing is what creates the file.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const auto run =
            f.publish(content({film(QStringLiteral("m"), {ref(QStringLiteral("m"), ArtworkKind::primary)})}));
        // Nothing has to be released: with no place to put a picture, the run does not ask for
        // one.
        QCOMPARE(awaitTask(run), std::optional(Outcome::committed));
        QCOMPARE(f.held.asked, QStringList());
        // The snapshot goes to the preference file, which lies outside the blocked folder, so it
        // can still be written.
        QVERIFY(f.store.read());
        QCOMPARE(f.picture(0), std::nullopt);
    }

    void aTaggedPictureAlreadyCommittedIsKept()
    {
        Fixture f;
        const Item m = film(QStringLiteral("m"), {ref(QStringLiteral("m"), ArtworkKind::primary)});
        const auto first = f.publish(content({m}));
        f.held.release(QStringLiteral("/m/primary/t1"));
        QCOMPARE(awaitTask(first), std::optional(Outcome::committed));
        // Other content with the same picture: committed without a fetch.
        QCOMPARE(awaitTask(f.publish(content({}, {m}))), std::optional(Outcome::committed));
        QCOMPARE(f.held.asked.size(), 1);
        // The item moved from the continue list to the recent one and kept its picture, so reuse
        // goes by the picture's name and not by its row.
        QCOMPARE(f.store.read()->recentEntries.value(0).picture, std::optional(QStringLiteral("m-primary-t1.jpg")));
    }

    void aRunCancelledWhileFetchingLeavesTheStoreAsItWas()
    {
        Fixture f;
        QVERIFY(awaitTask(f.publish(content({film(QStringLiteral("old"), {})}))));
        const QByteArray before = f.state();
        const auto run =
            f.publish(content({film(QStringLiteral("m"), {ref(QStringLiteral("m"), ArtworkKind::primary)})}));
        QVERIFY(f.held.isWaiting(QStringLiteral("/m/primary/t1")));
        // Cancelled while its one picture is outstanding, which is never released here; the run
        // must end without it.
        run.cancel();
        QCOMPARE(awaitTask(run), std::optional(Outcome::cancelled));
        QCOMPARE(f.state(), before);
        QCOMPARE(f.stagingFolders(), QStringList());
        // The one change is the first commit; the cancelled run did not call back.
        QCOMPARE(f.changes, 1);
    }

    // A staging folder left over from some earlier run is put in place first. Signing out removes
    // it and reports a change although no row was ever published.
    void signingOutClearsEvenWhenNothingWasPublished()
    {
        Fixture f;
        QVERIFY(QDir().mkpath(*f.store.folder() + QStringLiteral("/TopShelf-staging-left")));
        f.engine.retire();
        QCOMPARE(f.changes, 1);
        QCOMPARE(f.stagingFolders(), QStringList());
        QCOMPARE(f.state(), QByteArray("none"));
    }

    void withdrawingClearsThePublishedRow()
    {
        Fixture f;
        const auto ticket = f.engine.begin();
        QCOMPARE(awaitTask(f.publish(content({film(QStringLiteral("m"), {})}), ticket)),
                 std::optional(Outcome::committed));
        f.engine.clearRow(*ticket);
        // One change for the commit and one for the clearing.
        QCOMPARE(f.changes, 2);
        // The word alone, with no names after it: the snapshot is gone and no picture file is
        // left.
        QCOMPARE(f.state(), QByteArray("none"));
        // The committed record went too: the same content publishes again.
        QCOMPARE(awaitTask(f.publish(content({film(QStringLiteral("m"), {})}))), std::optional(Outcome::committed));
    }
};

ZAVELO_TEST_GUILESS_MAIN(TopShelfPublicationTest)

} // namespace tst_topshelfpublication

#include "tst_topshelfpublication.moc"
