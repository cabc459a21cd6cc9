#pragma once

#include "artwork/ArtworkDecoding.h"
#include "artwork/ArtworkSlot.h"
#include "core/Artwork.h"
#include "core/Item.h"
#include "core/async/Clock.h"
#include "core/async/Task.h"
#include "core/contracts/ArtworkSource.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QThreadPool>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_set>

namespace zavelo
{

/// The in-memory cache of decoded pictures that the screens draw from: one slot per reference, loads joined and
/// upgraded to wider pictures, and unpinned pictures dropped past two budgets (large pictures by count, small
/// ones by decoded pixels). Lives on the main thread; pictures are decoded on workers of its own, at the size they
/// are drawn.
class ArtworkStore : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the browse and downloads models")

public:
    /// The bytes at a picture's address; none on a failure, which the store asks again. Bytes that are no picture
    /// it decodes, empty ones included, are refused for good.
    using Loader = std::function<Task<std::optional<QByteArray>>(QUrl)>;

    /// Large pictures kept once more than this many hold one.
    static constexpr qsizetype largeBudget = 5;
    /// Decoded pixels of the small pictures.
    static constexpr qint64 smallBudget = 60'000'000;
    /// A fetch that has run longer is not joined: a person waits this long for a picture at most, and past it the
    /// server is more likely holding the answer than sending it.
    static constexpr Duration joinedFor = Duration::seconds(10);

    ArtworkStore(std::shared_ptr<ArtworkSource> library, Loader loader, QObject *parent = nullptr);
    /// Aborts the requests still running; their pictures are not stored.
    ~ArtworkStore() override;

    /// The clock that tells how long a fetch has run; the system's by default.
    void setClock(Clock &clock);

    /// "<item id>-<kind>-<tag>", the tag empty when the reference has none.
    static QString key(const ArtworkRef &ref);

    /// The reference's slot, made empty on first use. Every call counts as a use of the slot.
    ArtworkSlot *slot(const ArtworkRef &ref);

    /// Makes the slot hold a picture at least `width` points wide: fetches it, joins a fetch at least that wide
    /// that began no longer than `joinedFor` ago, or returns at once when the slot has one. A fetch decodes no
    /// larger than `width` times `pixelRatio` pixels wide (see artworkDecodeBox()). Ends when the fetch ends,
    /// whatever its outcome; nothing is reported.
    /// Returns at once as well for a picture whose bytes did not decode before, at any width, for the life of the
    /// store.
    /// Cancelling the returned task stops waiting; the request is aborted once no load waits for it.
    Task<> load(const ArtworkRef &ref, qint64 width, qreal pixelRatio = 1);

    /// Gives back one pin of the reference's slot; never below none, and nothing for a reference never looked up.
    /// The last pin given back lets the budget of the slot's class drop what it kept only for the views.
    void release(const ArtworkRef &ref);
    void releasePreferred(const Item &item, const QList<ArtworkKind> &kinds);

private:
    /// A request in flight for a key, and the loads that wait for it.
    struct Fetch {
        Duration started;
        qint64 width = 0;
        qint64 pixelWidth = 0;
        std::optional<Task<>> task;
        int waiters = 0;
    };

    static Task<> loading(QPointer<ArtworkStore> store, ArtworkRef ref, qint64 width, qreal pixelRatio);
    static Task<> fetching(QPointer<ArtworkStore> store, ArtworkRef ref, std::shared_ptr<Fetch> fetch);
    static Task<> waitFor(std::shared_ptr<Fetch> fetch);

    /// Stores the decoded picture; bytes that arrived and gave none mark the reference refused.
    void finish(const ArtworkRef &ref,
                const std::shared_ptr<Fetch> &fetch,
                bool arrived,
                std::optional<DecodedArtwork> decoded);
    /// Drops unpinned pictures of one class, oldest use first, until its budget holds; never `kept`.
    void evict(bool large, const ArtworkSlot *kept);
    /// Gives the slot its picture, or none, keeping its class's held pictures and their pixels in step.
    void hold(ArtworkSlot *slot, std::optional<QImage> image);
    /// Takes the slot's picture out of its class's account, at its present size.
    void forget(ArtworkSlot *slot);
    bool withinBudget(bool large) const;

    /// The slots of one size class that hold a picture, and their decoded pixels.
    struct Held {
        std::unordered_set<ArtworkSlot *> slots;
        qint64 cost = 0;
    };

    std::shared_ptr<ArtworkSource> m_library;
    Loader m_loader;
    Clock *m_clock;
    std::map<QString, std::unique_ptr<ArtworkSlot>> m_slots;
    // A grid of thousands of items has a slot for each, yet holds only a budget's worth of pictures: a store or a
    // release looks through those, not through every slot.
    Held m_small;
    Held m_large;
    /// The newest fetch of each key, which a load joins.
    QHash<QString, std::shared_ptr<Fetch>> m_pending;
    // Every fetch still on its way, those a newer fetch of the same key replaced in m_pending included: the store
    // aborts them all when it goes. A fetch left running would outlive the network manager, which deletes its reply
    // without finishing it, and the loads waiting for it would never end.
    std::unordered_set<std::shared_ptr<Fetch>> m_running;
    // The keys whose bytes were refused. A grid shows a card again each time it scrolls back into view: without
    // this, a picture we cannot decode would be fetched, and decoded, every time. The store lives as long as the
    // signed-in session, so a new session asks again.
    QSet<QString> m_refused;
    qint64 m_tick = 0;
    /// Two decodes at a time: a picture of a format that cannot decode scaled (GIF, WebP, BMP) is whole in memory
    /// before it is scaled down, so the decodes that run at once set the peak above the budgets.
    QThreadPool m_decoding;
};

} // namespace zavelo
