/*
 * Drives an ArtworkStore whose source, loader and clock are under the test's control. A load asks
 * FakeSource for an address and FakeLoader records a Request for it; the task then waits until the
 * test calls respond() or the store cancels it. Bytes that arrive are decoded and land in the slot
 * of that reference, where the tests read picture, width, cost and pins. init() builds a new store
 * for each test and each data row, so pictures, refusals and budgets start empty. The tests cover
 * sharing and cancelling of requests, what failures leave behind, and which pictures the two
 * budgets drop.
 */
#include "artwork/ArtworkStore.h"
#include "artwork/PreferredArtwork.h"
#include "tests/artwork/support/HostilePictures.h"
#include "tests/support/TestMain.h"

#include "core/async/AsyncStream.h"
#include "core/async/ManualClock.h"
#include "tests/support/AwaitTask.h"

#include <QBuffer>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>
#include <algorithm>

namespace tst_store
{

using namespace zavelo;
using zavelo::test::pngDeclaring;

namespace
{

// The size matters more than the content, as the small budget counts decoded pixels: picture(4, 3)
// costs 12, picture(1250, 2400) costs 3,000,000.
QByteArray picture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

/// Pictures by item identifier at "https://pictures.test/<id>?width=<width>"; an item named "missing" has none.
class FakeSource final : public ArtworkSource
{
public:
    Result<QUrl> artworkURL(const ArtworkRef &ref, qint64 maxWidth, ArtworkFormat) override
    {
        // The error comes before any address exists, so the loader is not called and no Request
        // appears for this item.
        if (ref.itemID == QStringLiteral("missing"))
            return ZaveloError::unreachable();
        QUrl url(QStringLiteral("https://pictures.test/") + ref.itemID);
        // The width travels in the address so that Request::width() can read back what the store
        // asked for.
        url.setQuery(QStringLiteral("width=%1").arg(maxWidth));
        return url;
    }
};

/// A request the test answers when it likes.
struct Request {
    QUrl url;
    AsyncStream<QByteArray>::Continuation answer;
    // Set once the waiting task wakes, by an answer or by cancellation; "cancelled" tells the two
    // apart.
    bool ended = false;
    bool cancelled = false;

    qint64 width() const
    {
        return QUrlQuery(url).queryItemValue(QStringLiteral("width")).toLongLong();
    }
    /// Answers with bytes, or with none (a failed request).
    void respond(std::optional<QByteArray> bytes)
    {
        // Empty bytes are still an answer: they are yielded and reach the store as a value. Only
        // std::nullopt skips the yield, so the stream ends without an element and the task returns
        // no bytes.
        if (bytes)
            answer.yield(*bytes);
        answer.finish();
    }
};

// Stands in for a transfer. The request is taken by shared pointer, so writing its flags after the
// wait is valid whatever became of the list it was recorded in.
Task<std::optional<QByteArray>> answerOf(std::shared_ptr<Request> request, AsyncStream<QByteArray> stream)
{
    const std::optional<QByteArray> bytes = co_await stream.next();
    // The token is read after the wait, so it shows whether cancellation had come by the time the
    // task woke.
    const CancelToken token = co_await currentToken();
    request->ended = true;
    request->cancelled = token.isCancelled();
    co_return bytes;
}

struct FakeLoader {
    std::vector<std::shared_ptr<Request>> requests;

    // The returned function keeps a pointer to this object, which must therefore outlive the store
    // that calls it.
    ArtworkStore::Loader loader()
    {
        return [this](QUrl url) {
            auto request = std::make_shared<Request>();
            request->url = std::move(url);
            // Recorded before the task is made, so a test can reach the request as soon as load()
            // returns.
            requests.push_back(request);
            return answerOf(request, request->answer.stream());
        };
    }
};

ArtworkRef ref(const QString &id, ArtworkKind kind = ArtworkKind::primary)
{
    return ArtworkRef{id, kind, QStringLiteral("t")};
}

} // namespace

class ArtworkStoreTest : public QObject
{
    Q_OBJECT

    FakeLoader *m_fake = nullptr;
    ArtworkStore *m_store = nullptr;
    // Moves only when a test advances it. init() does not turn it back, so tests may count on time
    // passed but not on a certain reading.
    ManualClock m_clock;
    QByteArray m_small = picture(4, 3);

    /// Loads and answers the request at once with the picture.
    void store(const ArtworkRef &ref, qint64 width, const QByteArray &bytes)
    {
        // Needs a load that starts a request of its own: back() would otherwise be an older
        // request, or nothing at all. A failed QVERIFY here leaves only this helper, and the
        // calling test runs on.
        const auto load = m_store->load(ref, width);
        m_fake->requests.back()->respond(bytes);
        QVERIFY(finishes(load));
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row, and cleanup() after it.
    void init()
    {
        m_fake = new FakeLoader;
        m_store = new ArtworkStore(std::make_shared<FakeSource>(), m_fake->loader());
        m_store->setClock(m_clock);
    }
    void cleanup()
    {
        // The store goes first because its loader points into m_fake.
        delete m_store;
        delete m_fake;
    }

    void keysNameItemKindAndTag()
    {
        // A reference without a tag keeps the last hyphen, as in "abc-backdrop-".
        QCOMPARE(ArtworkStore::key(ArtworkRef{QStringLiteral("abc"), ArtworkKind::backdrop, std::nullopt}),
                 QStringLiteral("abc-backdrop-"));
        QCOMPARE(ArtworkStore::key(ArtworkRef{QStringLiteral("abc"), ArtworkKind::thumb, QStringLiteral("9f")}),
                 QStringLiteral("abc-thumb-9f"));
        // Equal references lead to the same slot object, so a test may hold on to the pointer
        // across loads.
        QVERIFY(m_store->slot(ref(QStringLiteral("a"))) == m_store->slot(ref(QStringLiteral("a"))));
    }

    void widerLoadFetchesAgainNarrowerReturnsAtOnce()
    {
        const auto poster = ref(QStringLiteral("a"));
        store(poster, 400, m_small);
        store(poster, 800, m_small);
        QCOMPARE(m_fake->requests.size(), std::size_t(2));
        QCOMPARE(m_fake->requests[1]->width(), 800);
        QCOMPARE(m_store->slot(poster)->width(), 800);

        // The slot holds a picture for 800, which serves 400 as well; the load is finished on
        // return, before any event loop runs.
        const auto again = m_store->load(poster, 400);
        QVERIFY(again.isFinished());
        QCOMPARE(m_fake->requests.size(), std::size_t(2));
    }

    void equalLoadsShareOneRequest()
    {
        const auto poster = ref(QStringLiteral("a"));
        const auto first = m_store->load(poster, 800);
        const auto second = m_store->load(poster, 800);
        // The running fetch for 800 covers a wish for 400, so this load waits for it too and no
        // second request is made.
        const auto narrower = m_store->load(poster, 400);
        QCOMPARE(m_fake->requests.size(), std::size_t(1));
        m_fake->requests[0]->respond(m_small);
        QVERIFY(finishes(first));
        QVERIFY(finishes(second));
        QVERIFY(finishes(narrower));
        QVERIFY(m_store->slot(poster)->image());
    }

    void aLateNarrowerPictureIsDropped_data()
    {
        QTest::addColumn<bool>("narrowFirst");
        QTest::newRow("800 answers first: the 400 picture is dropped") << false;
        QTest::newRow("400 answers first: stored, then replaced") << true;
    }
    void aLateNarrowerPictureIsDropped()
    {
        QFETCH(bool, narrowFirst);
        const auto poster = ref(QStringLiteral("a"));
        const auto narrow = m_store->load(poster, 400);
        // The order is the reverse of the shared case: a running fetch for 400 cannot serve 800,
        // so the wider load starts its own and two are under way.
        const auto wide = m_store->load(poster, 800);
        QCOMPARE(m_fake->requests.size(), std::size_t(2));
        // Both refer into the request list and are valid only until another load appends to it;
        // they are last used before the load for 1000 below.
        const auto &narrowRequest = m_fake->requests[0];
        const auto &wideRequest = m_fake->requests[1];
        ArtworkSlot *slot = m_store->slot(poster);

        if (narrowFirst) {
            narrowRequest->respond(picture(4, 6));
            QVERIFY(finishes(narrow));
            QCOMPARE(slot->width(), 400);
            wideRequest->respond(picture(8, 12));
            QVERIFY(finishes(wide));
        } else {
            wideRequest->respond(picture(8, 12));
            QVERIFY(finishes(wide));
            narrowRequest->respond(picture(4, 6));
            QVERIFY(finishes(narrow));
        }
        QCOMPARE(slot->width(), 800);
        // The slot's width is the one asked for, 800; the picture's own width is that of the
        // bytes, 8, since decoding does not enlarge it.
        QCOMPARE(slot->image()->width(), 8);
        // 8 x 12 pixels make 96. The 24 of the 4 x 6 picture are not added, whichever answer came
        // first.
        QCOMPARE(slot->cost(), 96);
        // The wide fetch's entry is gone as well: the next wider load asks again.
        const auto wider = m_store->load(poster, 1000);
        QCOMPARE(m_fake->requests.size(), std::size_t(3));
        // Ends the last request, so that no load is left waiting when the store is deleted.
        m_fake->requests.back()->respond(std::nullopt);
        QVERIFY(finishes(wider));
    }

    void failuresStoreNothingAndKeepWhatWasThere_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<std::optional<QByteArray>>("answer");
        // Without an address there is no request either time, so the count stays at 0. A failed
        // request may be repeated, while bytes that cannot be decoded settle the matter.
        QTest::addColumn<bool>("asksAgain");
        QTest::newRow("no address for the picture")
            << QStringLiteral("missing") << std::optional<QByteArray>() << false;
        QTest::newRow("request failed") << QStringLiteral("a") << std::optional<QByteArray>() << true;
        QTest::newRow("bytes are no picture")
            << QStringLiteral("a") << std::optional<QByteArray>(QByteArrayLiteral("<html>Not found</html>")) << false;
    }
    void failuresStoreNothingAndKeepWhatWasThere()
    {
        QFETCH(QString, item);
        QFETCH(std::optional<QByteArray>, answer);
        QFETCH(bool, asksAgain);
        const auto poster = ref(item);
        ArtworkSlot *slot = m_store->slot(poster);
        // Watching starts before the load, so a signal for a picture set and taken away again
        // would be counted too.
        QSignalSpy changes(slot, &ArtworkSlot::imageChanged);
        const auto load = m_store->load(poster, 400);
        // The row without an address has no request to answer.
        if (!m_fake->requests.empty())
            m_fake->requests.back()->respond(answer);
        QVERIFY(finishes(load));
        QVERIFY(!slot->image());
        QCOMPARE(changes.count(), 0);

        // Nothing is left pending: the next load tries again, unless the picture was refused for good.
        const qsizetype before = qsizetype(m_fake->requests.size());
        const auto retry = m_store->load(poster, 400);
        QCOMPARE(qsizetype(m_fake->requests.size()), before + (asksAgain ? 1 : 0));
        if (asksAgain)
            m_fake->requests.back()->respond(m_small);
        QVERIFY(finishes(retry));
    }

    // A card shown again, or wider, does not fetch a picture that was refused for good: only a failure that may pass
    // (no answer, a timeout, a busy server) is asked again.
    void aRefusedPictureIsNotAskedForAgain_data()
    {
        QTest::addColumn<std::optional<QByteArray>>("answer");
        QTest::addColumn<int>("requests");
        QTest::newRow("empty bytes") << std::optional(QByteArray()) << 1;
        QTest::newRow("bytes that are no picture") << std::optional(QByteArrayLiteral("<html>Gone</html>")) << 1;
        // The header declares 900,000,000 pixels, so this is refused by its claimed size, not
        // because the bytes fail to look like a picture.
        QTest::newRow("a picture past the pixel cap") << std::optional(pngDeclaring(QSize(30000, 30000))) << 1;
        QTest::newRow("no answer") << std::optional<QByteArray>() << 3;
    }
    void aRefusedPictureIsNotAskedForAgain()
    {
        QFETCH(std::optional<QByteArray>, answer);
        QFETCH(int, requests);
        const auto poster = ref(QStringLiteral("a"));
        // The second 400 is the same card shown again, the 800 a wider one. A refusal at 400 holds
        // for 800 as well, so one request covers all three loads.
        for (const qint64 width : {400, 400, 800}) {
            // A load that is refused at once adds no request; the comparison keeps the test from
            // answering an old one twice.
            const std::size_t before = m_fake->requests.size();
            const auto load = m_store->load(poster, width);
            if (m_fake->requests.size() > before)
                m_fake->requests.back()->respond(answer);
            QVERIFY(finishes(load));
            QVERIFY(!m_store->slot(poster)->image());
        }
        QCOMPARE(int(m_fake->requests.size()), requests);
        // Another picture of the same item is its own.
        const auto backdrop = ref(QStringLiteral("a"), ArtworkKind::backdrop);
        // The refusal belongs to the key, which includes the kind: "a-backdrop-t" is fetched
        // although "a-primary-t" was refused.
        store(backdrop, 1920, m_small);
        QVERIFY(m_store->slot(backdrop)->image());
    }

    // A refused wider picture leaves the narrower one in place and is not asked for again.
    void aRefusedUpgradeKeepsTheNarrowerPicture()
    {
        const auto poster = ref(QStringLiteral("a"));
        store(poster, 400, m_small);
        // Empty bytes are a refusal, not a passing failure, so the next load for 800 is finished
        // at once although the slot still holds only 400.
        store(poster, 800, QByteArray());
        const auto again = m_store->load(poster, 800);
        QVERIFY(again.isFinished());
        QCOMPARE(m_fake->requests.size(), std::size_t(2));
        QCOMPARE(m_store->slot(poster)->width(), 400);
        QVERIFY(m_store->slot(poster)->image());
    }

    void aFailedUpgradeKeepsTheNarrowerPicture()
    {
        const auto poster = ref(QStringLiteral("a"));
        store(poster, 400, m_small);
        const QImage before = *m_store->slot(poster)->image();
        store(poster, 800, QByteArrayLiteral("garbage"));
        QCOMPARE(m_store->slot(poster)->width(), 400);
        // Equal cache keys mean the slot still holds the very same image, not one decoded anew.
        QCOMPARE(m_store->slot(poster)->image()->cacheKey(), before.cacheKey());
    }

    void aRequestNobodyWaitsForIsAborted()
    {
        const auto poster = ref(QStringLiteral("a"));
        const auto first = m_store->load(poster, 400);
        const auto second = m_store->load(poster, 400);
        // A copy of the shared pointer, since the later load appends to the list and may move its
        // elements.
        const auto request = m_fake->requests[0];

        // The fetch is shared, so one waiter leaving must not end it; it is aborted when the last
        // one goes, and within that cancel() call.
        first.cancel();
        QVERIFY(!request->ended);
        second.cancel();
        QVERIFY(request->ended);
        QVERIFY(request->cancelled);
        QVERIFY(finishes(first));
        QVERIFY(finishes(second));
        QVERIFY(!m_store->slot(poster)->image());

        // Its pending entry went with it.
        const auto next = m_store->load(poster, 400);
        // An entry left behind would make this load join a fetch that has ended, and it would wait
        // for an answer that cannot come.
        QCOMPARE(m_fake->requests.size(), std::size_t(2));
        m_fake->requests[1]->respond(m_small);
        QVERIFY(finishes(next));
        QVERIFY(m_store->slot(poster)->image());
    }

    // A view that asks for a picture while another view waits for it shares that fetch, unless the fetch has run
    // longer than a person waits for a picture (ten seconds): the server may be holding it, and a page shown again
    // asks afresh. The held fetch goes on for the view that still waits for it.
    void aFetchRunningTooLongIsNotJoined_data()
    {
        // The limit of ten seconds lies between the rows: at 9 the second load joins, at 11 it
        // sends its own request.
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("requests");
        QTest::newRow("two views at once share one request") << 0 << 1;
        QTest::newRow("a view shown a moment later joins") << 9 << 1;
        QTest::newRow("a view shown after the fetch got stuck asks afresh") << 11 << 2;
    }
    void aFetchRunningTooLongIsNotJoined()
    {
        QFETCH(int, seconds);
        QFETCH(int, requests);
        const auto poster = ref(QStringLiteral("a"));
        const auto first = m_store->load(poster, 400);
        m_clock.advance(Duration::seconds(seconds));
        const auto again = m_store->load(poster, 400);
        QCOMPARE(int(m_fake->requests.size()), requests);
        // With one request front and back are the same, so the answer below ends this one too;
        // with two it is the stuck one, which must stay neither ended nor cancelled.
        const auto held = m_fake->requests.front();

        m_fake->requests.back()->respond(m_small);
        QVERIFY(finishes(again));
        QVERIFY(m_store->slot(poster)->image());
        QCOMPARE(held->ended, requests == 1);
        QCOMPARE(held->cancelled, false);
        // The held request fails at last; the picture the fresh one brought stays.
        if (!held->ended)
            held->respond(std::nullopt);
        QVERIFY(finishes(first));
        QVERIFY(m_store->slot(poster)->image());
    }

    void bytesThatArrivedAreStoredAfterTheWaiterLeft()
    {
        const auto poster = ref(QStringLiteral("a"));
        const auto load = m_store->load(poster, 400);
        // Unlike a cancel before the answer, which aborts the request, one that comes after the
        // bytes must not waste them: the picture is stored although nobody waits.
        m_fake->requests[0]->respond(m_small);
        // The picture is being decoded on the worker.
        load.cancel();
        // The decoded picture comes back through the event loop, so the test has to let it run
        // until the slot is filled.
        QVERIFY(QTest::qWaitFor([&] {
            return m_store->slot(poster)->image().has_value();
        }));
        QVERIFY(finishes(load));
    }

    void largeBudgetCountsPicturesAndSparesPins_data()
    {
        QTest::addColumn<bool>("pinned");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("kept");
        // Backdrops are limited by number, not by pixels: the sixth drops the oldest, number 0.
        // Pinned ones are counted but not dropped, so seven stay above the limit of five.
        QTest::newRow("six unpinned backdrops keep five") << false << 6 << 5;
        QTest::newRow("seven pinned backdrops keep seven") << true << 7 << 7;
    }
    void largeBudgetCountsPicturesAndSparesPins()
    {
        QFETCH(bool, pinned);
        QFETCH(int, stored);
        QFETCH(int, kept);
        QList<ArtworkRef> backdrops;
        for (int index = 0; index < stored; ++index) {
            backdrops.append(ref(QString::number(index), ArtworkKind::backdrop));
            // Pinned before the picture is stored, because storing is what enforces the budget.
            if (pinned)
                m_store->slot(backdrops.last())->pin();
            store(backdrops.last(), 1920, m_small);
        }
        // A small picture is of the other class and changes nothing.
        store(ref(QStringLiteral("poster")), 400, m_small);
        int holding = 0;
        // These lookups count as uses, which does no harm here as nothing is stored afterwards.
        for (const auto &backdrop : backdrops)
            holding += m_store->slot(backdrop)->image() ? 1 : 0;
        QCOMPARE(holding, kept);
        if (!pinned)
            QVERIFY(!m_store->slot(backdrops[0])->image());
    }

    void evictionDropsTheOldestUse()
    {
        QList<ArtworkRef> backdrops;
        for (int index = 0; index < 5; ++index) {
            backdrops.append(ref(QString::number(index), ArtworkKind::backdrop));
            store(backdrops.last(), 1920, m_small);
        }
        // Looking up the first one makes the second the oldest.
        m_store->slot(backdrops[0]);
        // Five fill the budget and 0 was just used, so the order of age is 1, 2, 3, 4, 0 and the
        // sixth pushes out 1.
        store(ref(QStringLiteral("sixth"), ArtworkKind::backdrop), 1920, m_small);
        QVERIFY(m_store->slot(backdrops[0])->image());
        QVERIFY(!m_store->slot(backdrops[1])->image());
    }

    void sizeClassFollowsKindAndWidth_data()
    {
        QTest::addColumn<qint64>("width");
        QTest::addColumn<bool>("large");
        // A thumb becomes large at 1280. The bytes are 4 x 3 in each row, so the class follows the
        // width asked for and not the decoded size.
        QTest::newRow("thumb at 1920 is large") << qint64(1920) << true;
        QTest::newRow("thumb at 1280 is large") << qint64(1280) << true;
        QTest::newRow("thumb at 1279 is small") << qint64(1279) << false;
        QTest::newRow("thumb at 800 is small") << qint64(800) << false;
    }
    void sizeClassFollowsKindAndWidth()
    {
        QFETCH(qint64, width);
        QFETCH(bool, large);
        const auto thumb = ref(QStringLiteral("a"), ArtworkKind::thumb);
        store(thumb, width, m_small);
        QCOMPARE(m_store->slot(thumb)->large(), large);
    }

    void smallBudgetCountsDecodedPixels()
    {
        // Twenty pictures of 3,000,000 pixels fill the budget exactly.
        const QByteArray twentieth = picture(1250, 2400);
        // Held by pointer: every lookup counts as a use and would change which picture is the oldest.
        QList<const ArtworkSlot *> posters;
        qint64 total = 0;
        for (int index = 0; index < 20; ++index) {
            const auto poster = ref(QString::number(index));
            store(poster, 1250, twentieth);
            // Looked up right after storing, in the order of storing, so number 0 stays the
            // oldest.
            posters.append(m_store->slot(poster));
            total += posters.last()->cost();
        }
        // 20 * 3,000,000 = 60,000,000, which must equal the budget exactly; the single pixel below
        // depends on that.
        QCOMPARE(total, ArtworkStore::smallBudget);
        QVERIFY(posters[0]->image());

        // A pinned picture counts but stays; one pixel more drops the oldest unpinned picture and no more.
        const auto pinnedOne = ref(QStringLiteral("pinned"));
        m_store->slot(pinnedOne)->pin();
        // The total becomes 60,000,001. Dropping number 0 brings it to 57,000,001, so number 1
        // stays.
        store(pinnedOne, 400, picture(1, 1));
        QVERIFY(!posters[0]->image());
        QVERIFY(posters[1]->image());
        QVERIFY(m_store->slot(pinnedOne)->image());
    }

    // A slot whose picture is replaced by a wider one counts the new picture alone, in the new picture's class.
    void replacedPictureCountsOnceInItsNewClass_data()
    {
        QTest::addColumn<qint64>("firstWidth");
        QTest::addColumn<QByteArray>("firstBytes");
        QTest::addColumn<qint64>("secondWidth");
        QTest::addColumn<QByteArray>("secondBytes");
        QTest::addColumn<int>("keptAfterAnother");
        // Were the first picture's 400 * 768 = 307,200 pixels still counted beside the new
        // 3,000,000, nineteen more posters would make 60,307,200 and one would be dropped early.
        // Counted once, the total is exactly 60,000,000, and one more poster pushes out one: 20
        // remain.
        QTest::newRow("a poster widened within the small class leaves the budget full, not over")
            << qint64(400) << picture(400, 768) << qint64(1250) << picture(1250, 2400) << 20;
        // At 1920 the widened picture leaves the small class, which then holds 19 * 3,000,000 =
        // 57,000,000. One more poster just fits, so all 21 remain.
        QTest::newRow("a poster widened into the large class leaves room in the small one")
            << qint64(1250) << picture(1250, 2400) << qint64(1920) << picture(4, 3) << 21;
    }
    void replacedPictureCountsOnceInItsNewClass()
    {
        QFETCH(qint64, firstWidth);
        QFETCH(QByteArray, firstBytes);
        QFETCH(qint64, secondWidth);
        QFETCH(QByteArray, secondBytes);
        QFETCH(int, keptAfterAnother);
        const QByteArray twentieth = picture(1250, 2400);
        const auto widened = ref(QStringLiteral("widened"));
        // The slot is taken before its first picture and stays the same object through both
        // stores, so later checks need no lookup that would make it the newest.
        QList<const ArtworkSlot *> posters{m_store->slot(widened)};
        store(widened, firstWidth, firstBytes);
        store(widened, secondWidth, secondBytes);
        for (int index = 1; index < 20; ++index) {
            const auto poster = ref(QString::number(index));
            store(poster, 1250, twentieth);
            posters.append(m_store->slot(poster));
        }
        // Nineteen pictures of 3,000,000 pixels and the widened one: the small budget is full at most.
        QVERIFY(std::all_of(posters.begin(), posters.end(), [](const ArtworkSlot *slot) {
            return slot->image().has_value();
        }));

        store(ref(QStringLiteral("another")), 1250, twentieth);
        const auto kept = std::count_if(posters.begin(), posters.end(), [](const ArtworkSlot *slot) {
            return slot->image().has_value();
        });
        // The one added is the picture just stored, which is not in the list.
        QCOMPARE(kept + 1, keptAfterAnother);
    }

    // Pictures kept past a budget only because views showed them go when the last of those views goes.
    void releasingTheLastPinLetsTheBudgetDrop_data()
    {
        QTest::addColumn<ArtworkKind>("kind");
        QTest::addColumn<qint64>("width");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("kept");
        QTest::newRow("seven pinned backdrops released keep five")
            << ArtworkKind::backdrop << qint64(1920) << picture(4, 3) << 7 << 5;
        // 21 * 3,000,000 = 63,000,000 is one poster over the budget, so releasing the pins drops
        // one and keeps 20.
        QTest::newRow("posters pinned past the pixel budget released keep the budget's worth")
            << ArtworkKind::primary << qint64(1250) << picture(1250, 2400) << 21 << 20;
    }
    void releasingTheLastPinLetsTheBudgetDrop()
    {
        QFETCH(ArtworkKind, kind);
        QFETCH(qint64, width);
        QFETCH(QByteArray, bytes);
        QFETCH(int, stored);
        QFETCH(int, kept);
        QList<ArtworkRef> shown;
        for (int index = 0; index < stored; ++index) {
            shown.append(ref(QString::number(index), kind));
            // The pin has to come before the picture: without it, storing the sixth backdrop or
            // the 21st poster would already drop one.
            m_store->slot(shown.last())->pin();
            store(shown.last(), width, bytes);
        }
        // A second pin on the newest: giving one back leaves it shown, and drops nothing.
        m_store->slot(shown.last())->pin();
        // Pins are counted: two minus one leaves the slot shown.
        m_store->release(shown.last());
        const auto holding = [&] {
            return std::count_if(shown.begin(), shown.end(), [this](const ArtworkRef &picture) {
                // Each lookup is a use, but the slots are visited in the order of storing, so the
                // first remains the oldest.
                return m_store->slot(picture)->image().has_value();
            });
        };
        QCOMPARE(holding(), stored);

        for (const auto &picture : shown)
            m_store->release(picture);

        QCOMPARE(holding(), kept);
        // The oldest picture has to go and the newest has to stay, as with any other drop.
        QVERIFY(!m_store->slot(shown.first())->image());
        QVERIFY(m_store->slot(shown.last())->image());
    }

    // A view asks for its width in points; the picture is decoded for the screen's pixels, no larger.
    void decodesAtTheAskedWidthTimesThePixelRatio_data()
    {
        QTest::addColumn<qreal>("pixelRatio");
        QTest::addColumn<QSize>("decoded");
        // The height follows the source's shape of 2 to 3: 400 * 1.5 = 600 wide gives 900 high.
        QTest::newRow("ratio 1") << qreal(1) << QSize(400, 600);
        QTest::newRow("ratio 1.5") << qreal(1.5) << QSize(600, 900);
        QTest::newRow("ratio 2") << qreal(2) << QSize(800, 1200);
    }
    void decodesAtTheAskedWidthTimesThePixelRatio()
    {
        QFETCH(qreal, pixelRatio);
        QFETCH(QSize, decoded);
        const auto poster = ref(QStringLiteral("a"));
        const auto load = m_store->load(poster, 400, pixelRatio);
        // 1600 pixels wide is more than any row needs, so each row really scales down.
        m_fake->requests.back()->respond(picture(1600, 2400));
        QVERIFY(finishes(load));
        const ArtworkSlot *slot = m_store->slot(poster);
        QVERIFY(slot->image());
        QCOMPARE(slot->image()->size(), decoded);
        // The budget is charged for the decoded pixels, 540,000 at ratio 1.5, not for the source's
        // 3,840,000.
        QCOMPARE(slot->cost(), qint64(decoded.width()) * decoded.height());
        // The slot keeps the asked width in points whatever the ratio, so it can be compared with
        // the width of a later load.
        QCOMPARE(slot->width(), 400);
    }

    void releaseNeverGoesBelowZero()
    {
        const auto poster = ref(QStringLiteral("a"));
        m_store->slot(poster)->pin();
        m_store->release(poster);
        // One release too many. A count of -1 would make the next pin give 0, and a picture on
        // show would count as unpinned and could be dropped.
        m_store->release(poster);
        QCOMPARE(m_store->slot(poster)->uses(), 0);
        m_store->slot(poster)->pin();
        QCOMPARE(m_store->slot(poster)->uses(), 1);
    }

    void preferredArtworkFollowsTheKindOrder()
    {
        Item item;
        item.id = QStringLiteral("x");
        const ArtworkRef thumb{QStringLiteral("x"), ArtworkKind::thumb, QStringLiteral("t1")};
        const ArtworkRef primary{QStringLiteral("x"), ArtworkKind::primary, std::nullopt};
        // The thumb is listed first on purpose: the order of the kinds asked for decides, not the
        // order in the item.
        item.artwork = {thumb, primary};
        QCOMPARE(preferredArtwork(item, {ArtworkKind::primary, ArtworkKind::thumb}), std::optional(primary));
        QCOMPARE(preferredArtwork(item, {ArtworkKind::logo}), std::optional<ArtworkRef>());
        // With no picture of the kinds asked for, "none" takes the place of kind and tag, so the
        // identifier still differs by item and width.
        QCOMPARE(artworkLoadID(item, {ArtworkKind::logo}, 800), QStringLiteral("x-none-800"));
        // The two hyphens enclose the missing tag; the thumb below has "t1" in that place.
        QCOMPARE(artworkLoadID(item, {ArtworkKind::primary}, 400), QStringLiteral("x-primary--400"));
        QCOMPARE(artworkLoadID(item, {ArtworkKind::thumb}, 800), QStringLiteral("x-thumb-t1-800"));
    }
};

ZAVELO_TEST_GUILESS_MAIN(ArtworkStoreTest)

} // namespace tst_store

#include "tst_store.moc"
