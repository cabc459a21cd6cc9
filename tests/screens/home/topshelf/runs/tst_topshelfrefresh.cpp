// The Top Shelf's rows read from the fake server through the real client, and the runs that publish them.

#include "core/contracts/MemoryStores.h"
#include "platform/stores/PreferenceFile.h"
#include "screens/home/topshelf/TopShelfPictureLoader.h"
#include "screens/home/topshelf/runs/TopShelfBackgroundRun.h"
#include "screens/home/topshelf/runs/TopShelfRefresh.h"
#include "tests/support/AwaitTask.h"
#include "tests/support/ScriptedCall.h"
#include "tests/support/TestClient.h"
#include "tests/support/TestMain.h"

#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>

namespace tst_topshelfrefresh
{

using namespace zavelo;

namespace
{

// The account the background runs find stored unless a test passes another, and the one the
// refresh tests open.
const QString account = QStringLiteral("acc-1");

QList<QString> idsOf(const QList<Item> &items)
{
    QList<QString> ids;
    for (const auto &item : items)
        ids.append(item.id);
    return ids;
}

/// The fake server with its signed-in client, Home's visibility choices and an engine over a store in a temporary
/// folder.
struct Fixture {
    // Members are destroyed in reverse order, so the network manager, being first, outlives the
    // client and the engine that use it.
    QNetworkAccessManager network;
    FakeJellyfinServer server;
    TestUser user;
    std::shared_ptr<JellyfinClient> client;
    // Kept beside `visibility`, which wraps the same object, so a test can take a library off Home
    // here and the read sees the change.
    std::shared_ptr<MemoryLibraryVisibilityStore> choices = std::make_shared<MemoryLibraryVisibilityStore>();
    std::shared_ptr<HomeVisibilityStore> visibility = std::make_shared<StoredHomeVisibility>(choices);
    QTemporaryDir root;
    // Both paths lie in `root`, which must therefore be declared first. The engine gets this
    // store, so tests read here what it published.
    TopShelfStore store{std::make_shared<PreferenceFile>(root.filePath(QStringLiteral("group.json"))),
                        root.filePath(QStringLiteral("shared"))};
    // Counts the engine's change callbacks; it stays at 0 when a run publishes nothing.
    int changes = 0;
    // No server name is given. The last callback captures `this`, so the fixture must not be moved
    // or copied.
    TopShelfPublication engine{store,
                               TopShelfPictureFetcher(topShelfPictureLoader(network)),
                               480,
                               [] {
                                   return std::optional<QString>();
                               },
                               [this] {
                                   ++changes;
                               }};

    // qFatal ends the program, while a QVERIFY here would just leave the constructor and let the
    // test go on without a server. The sign-in comes before the client, which needs the user's
    // token.
    Fixture()
    {
        if (!server.listen())
            qFatal("the fake server does not listen");
        user = signInTestUser(server);
        client = makeTestClient(server.url(), user.token, network);
    }

    // `rest` starts with a slash: "/Views" gives "/Users/<id>/Views".
    QString usersPath(const QString &rest) const
    {
        return QStringLiteral("/Users/") + user.id + rest;
    }

    /// The libraries whose recently added items were asked for.
    QList<QString> freshReads() const
    {
        // The path must end in "/Items", so requests for "/Items/Resume" do not count. A library
        // that is asked for twice is listed twice.
        QList<QString> libraries;
        for (const auto &request : server.requests()) {
            if (request.path.endsWith(usersPath(QStringLiteral("/Items")))
                && request.queryItem(QStringLiteral("ParentId")))
                libraries.append(*request.queryItem(QStringLiteral("ParentId")));
        }
        return libraries;
    }

    // Compares the end of the path, so callers can leave out the user's part, as with
    // "/Items/Resume".
    int requestsTo(const QString &path) const
    {
        int count = 0;
        for (const auto &request : server.requests())
            count += request.path.endsWith(path) ? 1 : 0;
        return count;
    }

    // Two layers come back: the optional tells whether the awaited task gave a result, the Result
    // inside it whether the read succeeded. Tests check them in that order.
    std::optional<Result<TopShelfRow::Content>> read(HomeSettings settings = {false, true})
    {
        return awaitTask(TopShelfRefresh::run(client, visibility, settings));
    }

    // Builds a run whose surroundings the test controls: `current` gives the source and `stored`
    // the account, with nullopt for none. The other source callback gives nothing, so a `current`
    // that returns null leaves the run without any source. The callbacks point into the fixture,
    // which must outlive the run.
    TopShelfBackgroundRun background(std::function<std::shared_ptr<FreshSource>()> current,
                                     std::optional<QString> stored = account)
    {
        return {[this] {
                    ++scheduled;
                },
                [stored] {
                    return stored;
                },
                std::move(current),
                [] {
                    return std::shared_ptr<FreshSource>();
                },
                visibility,
                [this] {
                    return readSettings(this);
                }};
    }

    // With `holdSettings` set, a run stops here until the test calls give() on `settingsCall`. The
    // flag is not cleared, so each further read would be held as well, in a new call.
    static Task<HomeSettings> readSettings(Fixture *fixture)
    {
        if (fixture->holdSettings) {
            fixture->settingsCall.emplace(QStringLiteral("settings"));
            const bool given = co_await *fixture->settingsCall;
            Q_UNUSED(given);
        }
        co_return HomeSettings{false, true};
    }

    // Counts how often a run asked for the next one to be scheduled. The tests expect exactly 1
    // for a run, even if it has nothing to publish.
    int scheduled = 0;
    bool holdSettings = false;
    std::optional<test::Call<bool>> settingsCall;
};

} // namespace

class TopShelfRefreshTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsBothRowsAsHomeShowsThem()
    {
        Fixture fixture;
        const auto content = fixture.read();
        QVERIFY(content);
        QVERIFY2(content->ok(), "the read failed");
        const auto continued = idsOf(content->value().continueItems);
        const auto recent = idsOf(content->value().recentItems);
        QVERIFY(continued.contains(catalogid::s1e2));
        QVERIFY(continued.contains(catalogid::arrival));
        QVERIFY(recent.contains(catalogid::sicario));
        // What the continue row holds is not offered again; a trailer is never shown.
        QVERIFY(!recent.contains(catalogid::arrival));
        QVERIFY(!recent.contains(catalogid::trailer));
        // One read for each library on Home, here the films and the shows.
        QCOMPARE(fixture.freshReads().size(), 2);
    }

    void aLibraryOffHomeIsNotRead()
    {
        Fixture fixture;
        // One choice affects both rows: the film library is not asked for its recent items, and
        // its film also drops out of the continue row.
        fixture.choices->setOnHome(false, catalogid::moviesLibrary);
        const auto content = fixture.read();
        QVERIFY(content && content->ok());
        QCOMPARE(fixture.freshReads(), QList<QString>{catalogid::showsLibrary});
        QVERIFY(!idsOf(content->value().recentItems).contains(catalogid::sicario));
        QVERIFY(!idsOf(content->value().continueItems).contains(catalogid::arrival));
        QVERIFY(idsOf(content->value().continueItems).contains(catalogid::s1e2));
    }

    void upNextIsAskedForOnlyWhenShown_data()
    {
        QTest::addColumn<bool>("showsUpNext");
        QTest::newRow("shown") << true;
        QTest::newRow("hidden") << false;
    }

    void upNextIsAskedForOnlyWhenShown()
    {
        QFETCH(bool, showsUpNext);
        Fixture fixture;
        const auto content = fixture.read(HomeSettings{false, showsUpNext});
        QVERIFY(content && content->ok());
        // Compares "asked at least once" with the setting, so the hidden row also proves that no
        // request was sent.
        QCOMPARE(fixture.requestsTo(QStringLiteral("/Shows/NextUp")) > 0, showsUpNext);
    }

    void aServerWithOnlyLiveTVGivesEmptyRowsWithoutReadingALibrary()
    {
        Fixture fixture;
        // The only view is a Live TV one, which leaves no library to read. The result is a
        // successful empty content, not an error, and the requests for both parts of the continue
        // row are saved too.
        fixture.server.forceResponse(
            fixture.usersPath(QStringLiteral("/Views")),
            200,
            R"({"Items":[{"Id":"live-1","Name":"Live TV","CollectionType":"livetv","Type":"UserView"}],"TotalRecordCount":1})");
        const auto content = fixture.read();
        QVERIFY(content && content->ok());
        QCOMPARE(content->value(), TopShelfRow::Content());
        QVERIFY(fixture.freshReads().isEmpty());
        QCOMPARE(fixture.requestsTo(QStringLiteral("/Items/Resume")), 0);
        QCOMPARE(fixture.requestsTo(QStringLiteral("/Shows/NextUp")), 0);
    }

    // One request is refused with 401 and the other fails with 500. The four rows cover both ways
    // to assign them and both orders in which they can end.
    void aRefusalWinsInEitherFinishingOrder_data()
    {
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("broken");
        QTest::addColumn<bool>("refusalLast");
        const QString resume = QStringLiteral("/Items/Resume");
        const QString fresh = QStringLiteral("/Items");
        QTest::newRow("continue refused first") << resume << fresh << false;
        QTest::newRow("continue refused last") << resume << fresh << true;
        QTest::newRow("library refused first") << fresh << resume << false;
        QTest::newRow("library refused last") << fresh << resume << true;
    }

    void aRefusalWinsInEitherFinishingOrder()
    {
        QFETCH(QString, refused);
        QFETCH(QString, broken);
        QFETCH(bool, refusalLast);
        Fixture fixture;
        fixture.server.forceResponse(fixture.usersPath(refused), 401);
        fixture.server.forceResponse(fixture.usersPath(broken), 500);
        // Delays whichever answer must come last. In "continue refused last" the library read
        // fails at once and the 401 follows 300 ms later, yet the result must still be
        // unauthorized, so the first failure may not settle it.
        fixture.server.setDelay(fixture.usersPath(refusalLast ? refused : broken), std::chrono::milliseconds(300));
        const auto content = fixture.read();
        QVERIFY(content);
        QVERIFY(!content->ok());
        QCOMPARE(content->error(), ZaveloError::unauthorized());
    }

    void aFailedLibraryReadFailsTheWholeRead()
    {
        Fixture fixture;
        // The continue row still gets its normal answers, but they are not returned on their own:
        // a 500 from the library read turns the whole result into unreachable.
        fixture.server.forceResponse(fixture.usersPath(QStringLiteral("/Items")), 500);
        const auto content = fixture.read();
        QVERIFY(content);
        QVERIFY(!content->ok());
        QCOMPARE(content->error(), ZaveloError::unreachable());
    }

    void aBackgroundRunWithoutASourcePublishesNothing()
    {
        Fixture fixture;
        const auto run = fixture.background([] {
            return std::shared_ptr<FreshSource>();
        });
        // The run opens the engine for the stored account and takes a ticket before it finds that
        // there is no source.
        QVERIFY(finishes(run.run(&fixture.engine)));
        QCOMPARE(fixture.scheduled, 1);
        QVERIFY(fixture.engine.isOpen());
        // The run's ticket was the first.
        QCOMPARE(fixture.engine.begin()->serial, 2);
        QCOMPARE(fixture.changes, 0);
        QVERIFY(!fixture.store.read());
        QVERIFY(fixture.server.requests().isEmpty());
    }

    void aBackgroundRunWithoutAnAccountDoesNothingButAskForTheNext()
    {
        Fixture fixture;
        const auto run = fixture.background(
            [&fixture] {
                return fixture.client;
            },
            std::nullopt);
        // A source is available here, but with no stored account the engine stays closed and the
        // server is not asked. The next run is scheduled all the same.
        QVERIFY(finishes(run.run(&fixture.engine)));
        QCOMPARE(fixture.scheduled, 1);
        QVERIFY(!fixture.engine.isOpen());
        QVERIFY(fixture.server.requests().isEmpty());
    }

    void aBackgroundRunPublishesForTheStoredAccount()
    {
        Fixture fixture;
        const auto run = fixture.background([&fixture] {
            return fixture.client;
        });
        QVERIFY(finishes(run.run(&fixture.engine)));
        QCOMPARE(fixture.scheduled, 1);
        const auto snapshot = fixture.store.read();
        QVERIFY(snapshot);
        // The test does not open the engine itself, so this account can only have come from the
        // run.
        QCOMPARE(snapshot->account, account);
        QVERIFY(!snapshot->entries.isEmpty());
    }

    void aRefusalClearsOnlyTheTicketsAccount_data()
    {
        QTest::addColumn<bool>("switchAccount");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("still the ticket's account") << false << true;
        QTest::newRow("another account meanwhile") << true << false;
    }

    void aRefusalClearsOnlyTheTicketsAccount()
    {
        QFETCH(bool, switchAccount);
        QFETCH(bool, cleared);
        Fixture fixture;
        const auto run = fixture.background([&fixture] {
            return fixture.client;
        });
        // This first run still has a valid token and leaves a snapshot for the refusal to clear or
        // to keep.
        QVERIFY(finishes(run.run(&fixture.engine)));
        QVERIFY(fixture.store.read());

        fixture.server.revokeToken(fixture.user.token);
        // Stops the second run after it took its ticket and before it reads from the server, which
        // is the moment when the account can change.
        fixture.holdSettings = true;
        const auto refused = run.run(&fixture.engine);
        // The first run was not held, so a call that exists now shows that the second one has
        // reached its settings.
        QVERIFY(fixture.settingsCall);
        if (switchAccount)
            fixture.engine.open(QStringLiteral("acc-2"));
        fixture.settingsCall->give(true);
        QVERIFY(finishes(refused));
        // With the account unchanged, the refusal removes the snapshot. After the switch to
        // "acc-2" the ticket belongs to an account that is no longer open, so the store is left as
        // it is.
        QCOMPARE(!fixture.store.read(), cleared);
    }

    void aRefreshLeavesTheSnapshotWhenRefused()
    {
        Fixture fixture;
        fixture.engine.open(account);
        QVERIFY(finishes(TopShelfRefresh::refresh(&fixture.engine, fixture.client, fixture.visibility, {false, true})));
        QVERIFY(fixture.store.read());

        fixture.server.revokeToken(fixture.user.token);
        // Unlike a background run, a plain refresh does not clear the store when the server
        // refuses it; the earlier snapshot stays.
        QVERIFY(finishes(TopShelfRefresh::refresh(&fixture.engine, fixture.client, fixture.visibility, {false, true})));
        QVERIFY(fixture.store.read());
    }

    void aRefreshNeedsASourceAndAnAccount()
    {
        Fixture fixture;
        // The engine is still closed here, so the refresh ends before it reaches the client. The
        // second call has an open engine but no source.
        QVERIFY(finishes(TopShelfRefresh::refresh(&fixture.engine, fixture.client, fixture.visibility, {false, true})));
        fixture.engine.open(account);
        QVERIFY(finishes(TopShelfRefresh::refresh(&fixture.engine, nullptr, fixture.visibility, {false, true})));
        QVERIFY(fixture.server.requests().isEmpty());
        // The first serial is still free, so neither refresh took a ticket.
        QCOMPARE(fixture.engine.begin()->serial, 1);
    }
};

ZAVELO_TEST_GUILESS_MAIN(TopShelfRefreshTest)

} // namespace tst_topshelfrefresh

#include "tst_topshelfrefresh.moc"
