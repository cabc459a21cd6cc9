/*
 * Checks what HomeModel hands to a TopShelfSink, and when. RecordingSink stands in for the real
 * sink: the model asks it for a ticket with begin, then passes content, ticket and artwork source
 * to publish, and the tests read the recorded list. Finished reloads publish, and so do changes to
 * settings, libraries or user data made between reloads. A change made during a reload is held
 * back and covered by the end of that reload. Ticket serials count up from 1, so comparing them
 * with the number of publishes shows whether a ticket was taken without being used.
 */
#include "tests/screens/home/support/HomeHarness.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_hometopshelf
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

/// Issues tickets for one account and writes down every publish; with `hold` set a publish waits for the test.
class RecordingSink final : public TopShelfSink
{
public:
    struct Publish {
        TopShelfRow::Content content;
        TopShelfTicket ticket;
        // Kept as a plain pointer to compare identity. The sink does not own the source.
        const ArtworkSource *artwork = nullptr;
    };

    // Resetting this makes begin return no ticket, which is how a test plays a sink without an
    // account.
    std::optional<QString> account = QStringLiteral("acc-1");
    // Serial of the last ticket issued, whether or not it was published.
    qint64 serial = 0;
    bool hold = false;
    QList<Publish> publishes;
    // Open calls in publish order. A test ends one by giving it an outcome, in whatever order it
    // likes.
    QList<Call<TopShelfPublishOutcome>> held;

    // The serial is raised before use, so the first ticket has serial 1. Without an account the
    // serial does not move.
    std::optional<TopShelfTicket> begin() override
    {
        if (!account)
            return std::nullopt;
        return TopShelfTicket{++serial, 1, *account};
    }

    // Not a coroutine itself: it copies content and ticket into the record at once, then returns
    // the task of one of the two helpers below. The reference parameters are therefore not needed
    // once the call has returned.
    Task<TopShelfPublishOutcome>
    publish(const TopShelfRow::Content &content, const TopShelfTicket &ticket, ArtworkSource &artwork) override
    {
        // Recorded before any waiting, so a publish that is still held is counted too.
        publishes.append({content, ticket, &artwork});
        if (!hold)
            return committed();
        held.append(Call<TopShelfPublishOutcome>(QStringLiteral("publish")));
        return waitFor(held.last());
    }

private:
    static Task<TopShelfPublishOutcome> committed()
    {
        co_return TopShelfPublishOutcome::committed;
    }
    // Takes the call by value so that the coroutine frame has its own copy. A reference into held
    // could dangle when a later append moves the list's elements.
    static Task<TopShelfPublishOutcome> waitFor(Call<TopShelfPublishOutcome> call)
    {
        const auto outcome = co_await call;
        co_return outcome;
    }
};

/// Libraries "a" and "b" on Home and shows library "s"; "r" is resumed from "a" and new in "a", "n" is up next in
/// "b", "b1" is new in "b", and show "x" is new in "s" for its episode "e2".
void scriptServer(HomeHarness &home)
{
    home.scriptLibraries(
        {movieLibrary(QStringLiteral("a")), movieLibrary(QStringLiteral("b")), showLibrary(QStringLiteral("s"))});
    const auto r = titled(QStringLiteral("r"));
    const auto n = titled(QStringLiteral("n"));
    home.library->script(QStringLiteral("resume"), QList<Item>{r});
    home.library->script(QStringLiteral("resume a"), QList<Item>{r});
    home.library->script(QStringLiteral("nextUp"), QList<Item>{n});
    home.library->script(QStringLiteral("nextUp b"), QList<Item>{n});
    // "r" is also the resumed title of "a", so it shows whether the recent list leaves out what
    // the continue list already offers.
    home.library->script(QStringLiteral("latest a"), QList<Item>{r, titled(QStringLiteral("a1"))});
    home.library->script(QStringLiteral("latest b"), QList<Item>{titled(QStringLiteral("b1"))});
    home.library->script(QStringLiteral("latest s"),
                         QList<Item>{episodeOf(QStringLiteral("e2"), QStringLiteral("x"), 1, 2)});
    home.library->script(QStringLiteral("series x"),
                         QList<RecommendationTitle>{{titled(QStringLiteral("x"), ItemKind::show), {}, std::nullopt}});
}

// Works on its own copy, as the parameter is taken by value. It is used for recent items, so those
// comparisons check which ids are present and not their sequence.
QList<QString> sorted(QList<QString> ids)
{
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace

class HomeTopShelfTest : public QObject
{
    Q_OBJECT

private:
    // Shares the sink between the model and the test. Installing it before or after the first
    // reload decides whether that reload is among the recorded publishes.
    static std::shared_ptr<RecordingSink> install(HomeHarness &home)
    {
        auto sink = std::make_shared<RecordingSink>();
        home.model->setTopShelf(sink);
        return sink;
    }

private Q_SLOTS:
    void aReloadPublishesWhatTheShelvesOffer()
    {
        HomeHarness home;
        scriptServer(home);
        const auto sink = install(home);
        QVERIFY(home.model->reload(false).isFinished());
        QCOMPARE(sink->publishes.size(), 1);
        const auto &published = sink->publishes.first();
        QCOMPARE(published.ticket.serial, 1);
        // Not sorted, unlike the recent items: the resumed title must come before the next-up one.
        QCOMPARE(idsOf(published.content.continueItems), (QList<QString>{QStringLiteral("r"), QStringLiteral("n")}));
        // "r" is on the continue row already; the show stands for its newest episode.
        QCOMPARE(sorted(idsOf(published.content.recentItems)),
                 (QList<QString>{QStringLiteral("a1"), QStringLiteral("b1"), QStringLiteral("e2")}));
        // The cast to the base pointer gives both sides the same type. The model passes its
        // library on as the artwork source.
        QCOMPARE(published.artwork, static_cast<const ArtworkSource *>(home.library.get()));
        QVERIFY(home.model->lastTopShelfPublish());
        QCOMPARE(home.model->lastTopShelfPublish()->result(), TopShelfPublishOutcome::committed);
    }

    // Expected lists after one change to the scripted server. Hiding b takes away both its next-up
    // title n and its new title b1. Taking a off Home removes r and a1, and r must not come back
    // as a recent item. Watching a title leaves both lists as they were.
    void everyChangePublishesUnderANewTicket_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QList<QString>>("continued");
        QTest::addColumn<QList<QString>>("recent");
        const QString r = QStringLiteral("r");
        const QString n = QStringLiteral("n");
        const QString a1 = QStringLiteral("a1");
        const QString b1 = QStringLiteral("b1");
        const QString e2 = QStringLiteral("e2");
        QTest::newRow("Up next turned off")
            << QStringLiteral("settings") << QList<QString>{r} << QList<QString>{a1, b1, e2};
        QTest::newRow("a library hidden") << QStringLiteral("hide b") << QList<QString>{r} << QList<QString>{a1, e2};
        QTest::newRow("a library taken off Home")
            << QStringLiteral("off Home a") << QList<QString>{n} << QList<QString>{b1, e2};
        QTest::newRow("a title watched") << QStringLiteral("user data") << QList<QString>{r, n}
                                         << QList<QString>{a1, b1, e2};
    }

    // The reload publishes under ticket 1 and the change under ticket 2. A change outside a reload
    // is published at once, without another reload.
    void everyChangePublishesUnderANewTicket()
    {
        QFETCH(QString, change);
        QFETCH(QList<QString>, continued);
        QFETCH(QList<QString>, recent);
        HomeHarness home;
        scriptServer(home);
        const auto sink = install(home);
        QVERIFY(home.model->reload(false).isFinished());

        UserData watched;
        watched.played = true;
        if (change == QLatin1String("settings"))
            home.model->applyHomeSettings(HomeSettings{false, false});
        else if (change == QLatin1String("hide b"))
            home.model->setLibraryVisible(false, QStringLiteral("b"));
        else if (change == QLatin1String("off Home a"))
            home.model->setShownOnHome(false, QStringLiteral("a"));
        else
            home.model->applyUserData(watched, QStringLiteral("r"));
        QCOMPARE(sink->publishes.size(), 2);
        const auto &published = sink->publishes.last();
        QCOMPARE(published.ticket.serial, 2);
        QCOMPARE(idsOf(published.content.continueItems), continued);
        QCOMPARE(sorted(idsOf(published.content.recentItems)), recent);
        // The ids are the same as before in this row, so the new user data on "r", the first
        // continue item, is what proves that the change reached the sink.
        if (change == QLatin1String("user data"))
            QCOMPARE(published.content.continueItems.first().userData, watched);
    }

    // The continue and recent lists depend on each other. Without the resume shelf, r is no longer
    // offered as a continue item, so it turns up among the recent ones, giving a1 and r. With it,
    // a1 is left alone.
    void missingShelvesGiveEmptyLists_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::addColumn<QList<QString>>("continued");
        QTest::addColumn<QList<QString>>("recent");
        QTest::newRow("no resume shelf") << QStringLiteral("resume") << QList<QString>{QStringLiteral("n")}
                                         << QList<QString>{QStringLiteral("a1"), QStringLiteral("r")};
        QTest::newRow("no up next shelf")
            << QStringLiteral("nextUp") << QList<QString>{QStringLiteral("r")} << QList<QString>{QStringLiteral("a1")};
        QTest::newRow("no fresh shelf") << QStringLiteral("latest")
                                        << QList<QString>{QStringLiteral("r"), QStringLiteral("n")} << QList<QString>();
    }

    // A missing shelf must shorten or empty a list but not stop the publish: one publish under
    // ticket 1 is expected in each row.
    void missingShelvesGiveEmptyLists()
    {
        QFETCH(QString, missing);
        QFETCH(QList<QString>, continued);
        QFETCH(QList<QString>, recent);
        HomeHarness home;
        home.scriptLibraries({movieLibrary(QStringLiteral("a"))});
        const auto r = titled(QStringLiteral("r"));
        const auto n = titled(QStringLiteral("n"));
        // A shelf is made missing by leaving out both its plain answer and the one for library
        // "a".
        if (missing != QLatin1String("resume")) {
            home.library->script(QStringLiteral("resume"), QList<Item>{r});
            home.library->script(QStringLiteral("resume a"), QList<Item>{r});
        }
        if (missing != QLatin1String("nextUp")) {
            home.library->script(QStringLiteral("nextUp"), QList<Item>{n});
            home.library->script(QStringLiteral("nextUp a"), QList<Item>{n});
        }
        if (missing != QLatin1String("latest"))
            home.library->script(QStringLiteral("latest a"), QList<Item>{r, titled(QStringLiteral("a1"))});
        const auto sink = install(home);
        QVERIFY(home.model->reload(false).isFinished());
        QCOMPARE(sink->publishes.size(), 1);
        QCOMPARE(sink->publishes.first().ticket.serial, 1);
        QCOMPARE(idsOf(sink->publishes.first().content.continueItems), continued);
        QCOMPARE(sorted(idsOf(sink->publishes.first().content.recentItems)), recent);
    }

    // A change during a reload must not cause a publish of its own. The model notes it as skipped,
    // and the reload's single publish at the end clears the note.
    void userDataDuringAReloadIsPublishedOnceByItsEnd()
    {
        HomeHarness home;
        scriptServer(home);
        const auto sink = install(home);
        // Stops the reload at a fresh shelf, after its continue read has ended and its ticket has
        // been taken.
        home.hold(QStringLiteral("latest b"));
        const auto reload = home.model->reload(false);
        UserData watched;
        watched.played = true;
        home.model->applyUserData(watched, QStringLiteral("r"));
        QVERIFY(home.model->skippedPublish());
        QVERIFY(sink->publishes.isEmpty());
        // The reload's own ticket, taken when its continue read ended; none for the held-back change.
        QCOMPARE(sink->serial, 1);

        home.release(QStringLiteral("latest b"));
        QVERIFY(reload.isFinished());
        QVERIFY(!home.model->skippedPublish());
        QCOMPARE(sink->publishes.size(), 1);
        QCOMPARE(sink->publishes.first().ticket.serial, 1);
    }

    // A failed reload publishes nothing for itself, so the number of publishes equals the number
    // of changes held back: one or none.
    void aFailedReloadPublishesTheChangeItHeldBack_data()
    {
        QTest::addColumn<bool>("changeMeanwhile");
        QTest::addColumn<int>("publishes");
        QTest::newRow("a change held back") << true << 1;
        QTest::newRow("nothing held back") << false << 0;
    }

    void aFailedReloadPublishesTheChangeItHeldBack()
    {
        QFETCH(bool, changeMeanwhile);
        QFETCH(int, publishes);
        HomeHarness home;
        scriptServer(home);
        // Runs before the sink is installed, so the model has shelves to publish while the sink
        // still starts with no records and serial 0.
        QVERIFY(home.model->reload(false).isFinished());
        const auto sink = install(home);
        home.library->script(QStringLiteral("resume"), Result<QList<Item>>(ZaveloError::unreachable()));
        home.hold(QStringLiteral("latest b"));
        const auto reload = home.model->reload(false);
        if (changeMeanwhile)
            home.model->applyUserData(UserData(), QStringLiteral("r"));
        home.release(QStringLiteral("latest b"));
        QVERIFY(reload.isFinished());
        QVERIFY(home.model->unreachable());
        QCOMPARE(sink->publishes.size(), publishes);
        // The serial equals the number of publishes: the failed reload used up no ticket, and the
        // held-back change took its own.
        QCOMPARE(sink->serial, publishes);
    }

    void withoutASinkOrAccountNothingIsPublished_data()
    {
        QTest::addColumn<bool>("sinkInstalled");
        QTest::newRow("no sink") << false;
        QTest::newRow("a sink without an account") << true;
    }

    // Without a sink, or with one that issues no ticket, the skipped mark must still be set and
    // cleared as usual while nothing is published.
    void withoutASinkOrAccountNothingIsPublished()
    {
        QFETCH(bool, sinkInstalled);
        HomeHarness home;
        scriptServer(home);
        // The returned pointer is dropped here. The model keeps the sink alive, and the last check
        // reaches it through topShelf.
        if (sinkInstalled)
            install(home)->account.reset();
        home.hold(QStringLiteral("latest b"));
        const auto reload = home.model->reload(false);
        home.model->applyUserData(UserData(), QStringLiteral("r"));
        QVERIFY(home.model->skippedPublish());
        home.release(QStringLiteral("latest b"));
        QVERIFY(reload.isFinished());
        QVERIFY(!home.model->skippedPublish());
        // Made after the reload has ended, so this covers the direct publish as well as the
        // held-back one.
        home.model->applyUserData(UserData(), QStringLiteral("r"));
        QVERIFY(!home.model->lastTopShelfPublish());
        // The cast down is valid because install puts a RecordingSink into the model.
        if (sinkInstalled)
            QVERIFY(static_cast<RecordingSink *>(home.model->topShelf().get())->publishes.isEmpty());
    }

    // Calls the static helper directly, without a harness. Of 25 cards the first 20 are kept in
    // order, and a card gets its episode through its own id.
    void aFreshShelfOffersItsFirstTwentyCardsWithTheirEpisodes()
    {
        const auto cards = numbered(QStringLiteral("x"), 25);
        // Ids count from 0, so x3 is the card at index 3 and keeps its episode, while x22 lies
        // beyond the cut at 20 and its entry must have no effect.
        const QHash<QString, Item> parts{
            {QStringLiteral("x3"), episodeOf(QStringLiteral("e3"), QStringLiteral("x3"))},
            {QStringLiteral("x22"), episodeOf(QStringLiteral("e22"), QStringLiteral("x22"))}};
        const auto recents = HomeModel::topShelfRecents(cards, parts);
        QCOMPARE(recents.size(), 20);
        QCOMPARE(recents.first().card, cards.first());
        QCOMPARE(recents.last().card, cards.at(19));
        QCOMPARE(recents.at(3).part, std::optional(parts.value(QStringLiteral("x3"))));
        // A card without an entry in the parts gets an empty optional rather than a default item.
        QCOMPARE(recents.at(4).part, std::nullopt);
    }

    // Publishes may overlap, and the model must report the latest one started, not the latest one
    // to finish.
    void theNewestPublishIsKeptAndTheOlderRunsOn()
    {
        HomeHarness home;
        scriptServer(home);
        QVERIFY(home.model->reload(false).isFinished());
        const auto sink = install(home);
        sink->hold = true;
        home.model->applyUserData(UserData(), QStringLiteral("r"));
        home.model->applyUserData(UserData(), QStringLiteral("n"));
        // Both are open at once, so the second publish did not wait for the first.
        QCOMPARE(sink->held.size(), 2);
        sink->held.last().give(TopShelfPublishOutcome::committed);
        QVERIFY(home.model->lastTopShelfPublish()->isFinished());
        // The older publish ends last and with another outcome. If it replaced the kept one, the
        // next line would see stale instead of committed.
        sink->held.first().give(TopShelfPublishOutcome::stale);
        QCOMPARE(home.model->lastTopShelfPublish()->result(), TopShelfPublishOutcome::committed);
    }
};

ZAVELO_TEST_GUILESS_MAIN(HomeTopShelfTest)

} // namespace tst_hometopshelf

#include "tst_hometopshelf.moc"
