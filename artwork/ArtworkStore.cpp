#include "artwork/ArtworkStore.h"

#include "artwork/PreferredArtwork.h"
#include "core/async/SystemClock.h"
#include "core/async/Worker.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zavelo
{

ArtworkStore::ArtworkStore(std::shared_ptr<ArtworkSource> library, Loader loader, QObject *parent)
    : QObject(parent)
    , m_library(std::move(library))
    , m_loader(std::move(loader))
    , m_clock(&systemClock())
{
    m_decoding.setMaxThreadCount(2);
}

ArtworkStore::~ArtworkStore()
{
    // A copy: a fetch leaves the set as it ends, inside its cancellation.
    const auto running = m_running;
    for (const auto &fetch : running)
        fetch->task->cancel();
}

void ArtworkStore::setClock(Clock &clock)
{
    m_clock = &clock;
}

QString ArtworkStore::key(const ArtworkRef &ref)
{
    return ref.itemID + QLatin1Char('-') + artworkKindName(ref.kind) + QLatin1Char('-') + ref.tag.value_or(QString());
}

ArtworkSlot *ArtworkStore::slot(const ArtworkRef &ref)
{
    auto &slot = m_slots[key(ref)];
    if (!slot)
        slot = std::make_unique<ArtworkSlot>();
    slot->m_lastUsed = ++m_tick;
    return slot.get();
}

Task<> ArtworkStore::load(const ArtworkRef &ref, qint64 width, qreal pixelRatio)
{
    return loading(QPointer<ArtworkStore>(this), ref, width, pixelRatio);
}

void ArtworkStore::release(const ArtworkRef &ref)
{
    const auto found = m_slots.find(key(ref));
    if (found == m_slots.end())
        return;
    ArtworkSlot *slot = found->second.get();
    const bool wasPinned = slot->m_uses > 0;
    slot->m_uses = std::max<qint64>(slot->m_uses - 1, 0);
    // Pictures past the budget that were kept because views showed them go once no view does.
    if (wasPinned && slot->m_uses == 0 && slot->image())
        evict(slot->large(), nullptr);
}

void ArtworkStore::releasePreferred(const Item &item, const QList<ArtworkKind> &kinds)
{
    if (const auto ref = preferredArtwork(item, kinds))
        release(*ref);
}

Task<> ArtworkStore::loading(QPointer<ArtworkStore> store, ArtworkRef ref, qint64 width, qreal pixelRatio)
{
    const ArtworkSlot *slot = store->slot(ref);
    if (slot->image() && slot->width() >= width)
        co_return;
    const QString key = ArtworkStore::key(ref);
    if (store->m_refused.contains(key))
        co_return;
    std::shared_ptr<Fetch> fetch = store->m_pending.value(key);
    // A view shown again while its first fetch is held by the server asks afresh; the held fetch goes on for the
    // views that still wait for it, and its picture is dropped if this one's is stored first.
    const bool held = fetch && store->m_clock->now() - fetch->started > joinedFor;
    if (!fetch || fetch->width < width || held) {
        // A narrower fetch keeps running; its picture is dropped if this one is stored first.
        fetch = std::make_shared<Fetch>();
        fetch->started = store->m_clock->now();
        fetch->width = width;
        fetch->pixelWidth = qint64(std::ceil(double(width) * std::max(pixelRatio, 1.0)));
        store->m_pending.insert(key, fetch);
        store->m_running.insert(fetch);
        // The entry is in place before the fetch starts: a fetch that fails at once removes it on its way out.
        fetch->task = fetching(store, ref, fetch);
    }
    const auto waiting = waitFor(fetch);
    co_await waiting;
}

Task<> ArtworkStore::waitFor(std::shared_ptr<Fetch> fetch)
{
    // Each waiting load counts; the request is aborted when the last one stops waiting. The loads share the
    // fetch, so none of them passes its own cancellation on to it.
    const CancelToken token = co_await currentToken();
    ++fetch->waiters;
    const CancelRegistration leaving = token.onCancel([fetch] {
        if (--fetch->waiters == 0)
            fetch->task->cancel();
    });
    co_await fetch->task->join();
    if (!token.isCancelled())
        --fetch->waiters;
}

Task<> ArtworkStore::fetching(QPointer<ArtworkStore> store, ArtworkRef ref, std::shared_ptr<Fetch> fetch)
{
    std::optional<DecodedArtwork> decoded;
    bool arrived = false;
    const Result<QUrl> url = store->m_library->originalArtworkURL(ref, fetch->width);
    if (url.ok()) {
        // Every awaited task is a named local: GCC 12 destroys some temporaries of a co_await operand twice.
        const auto loading = store->m_loader(url.value());
        const std::optional<QByteArray> bytes = co_await loading;
        arrived = bytes.has_value();
        // Bytes that arrived are decoded even when nobody waits any more: only the transfer is worth stopping.
        if (bytes && store) {
            const auto decoding =
                onWorker(store->m_decoding, [data = *bytes, box = artworkDecodeBox(fetch->pixelWidth)] {
                    return decodeArtworkImage(data, box);
                });
            decoded = co_await decoding;
        }
    }
    if (store)
        store->finish(ref, fetch, arrived, std::move(decoded));
}

void ArtworkStore::finish(const ArtworkRef &ref,
                          const std::shared_ptr<Fetch> &fetch,
                          bool arrived,
                          std::optional<DecodedArtwork> decoded)
{
    const QString key = ArtworkStore::key(ref);
    if (arrived && !decoded)
        m_refused.insert(key);
    ArtworkSlot *slot = m_slots.at(key).get();
    // A wider fetch may have stored its picture while this one was on its way.
    const bool superseded = slot->image() && slot->width() >= fetch->width;
    if (decoded && !superseded) {
        // Out of its class at the old picture's size, into the new one's class at the new size.
        forget(slot);
        slot->m_width = fetch->width;
        slot->m_cost = decoded->cost;
        slot->m_large = ref.kind == ArtworkKind::backdrop || fetch->width > 1279;
        slot->m_lastUsed = ++m_tick;
        hold(slot, std::move(decoded->image));
        evict(slot->large(), slot);
    }
    // Only this fetch's own entry: a wider load may have put its own in its place.
    if (m_pending.value(key) == fetch)
        m_pending.remove(key);
    m_running.erase(fetch);
}

void ArtworkStore::forget(ArtworkSlot *slot)
{
    Held &held = slot->large() ? m_large : m_small;
    if (held.slots.erase(slot) > 0)
        held.cost -= slot->cost();
}

void ArtworkStore::hold(ArtworkSlot *slot, std::optional<QImage> image)
{
    forget(slot);
    if (image) {
        Held &held = slot->large() ? m_large : m_small;
        held.slots.insert(slot);
        held.cost += slot->cost();
    }
    slot->setImage(std::move(image));
}

bool ArtworkStore::withinBudget(bool large) const
{
    return large ? qsizetype(m_large.slots.size()) <= largeBudget : m_small.cost <= smallBudget;
}

void ArtworkStore::evict(bool large, const ArtworkSlot *kept)
{
    if (withinBudget(large))
        return;
    const Held &held = large ? m_large : m_small;
    std::vector<ArtworkSlot *> candidates;
    candidates.reserve(held.slots.size());
    for (ArtworkSlot *slot : held.slots) {
        if (slot != kept && slot->uses() == 0)
            candidates.push_back(slot);
    }
    // Usually one picture goes: a heap finds the oldest uses without sorting every picture held.
    const auto newer = [](const ArtworkSlot *a, const ArtworkSlot *b) {
        return a->lastUsed() > b->lastUsed();
    };
    std::make_heap(candidates.begin(), candidates.end(), newer);
    while (!candidates.empty() && !withinBudget(large)) {
        std::pop_heap(candidates.begin(), candidates.end(), newer);
        hold(candidates.back(), std::nullopt);
        candidates.pop_back();
    }
}

} // namespace zavelo
