/*
 * Turns a changing target item into two drawn layers, with the picture in the store before it is
 * faded in. A new store or target, or an image change in the watched slot, leads to
 * restartIfNeeded, which cancels the earlier run and starts another under a fresh token when the
 * key differs. The run pins the picture, loads it if needed and ends in crossFade or clearShown,
 * whose timed waits settle the layers after the fade. m_show holds what is logically shown, while
 * m_shownItem and m_baseItem hold what is still drawn, so they differ during a fade out.
 */
#include "screens/livetv/views/tv/TvBackdropLayers.h"

#include "artwork/PreferredArtwork.h"
#include "core/async/SystemClock.h"

#include <utility>

namespace zavelo
{

namespace
{

QVariant layerValue(const std::optional<Item> &item)
{
    return item ? QVariant::fromValue(*item) : QVariant();
}

QStringList backdropKindNames(const std::optional<Item> &item)
{
    QStringList names;
    if (item) {
        for (ArtworkKind kind : TvBackdropLayers::backdropKinds(*item))
            names.append(artworkKindName(kind));
    }
    return names;
}

} // namespace

TvBackdropLayers::TvBackdropLayers(QObject *parent)
    : QObject(parent)
    , m_clock(&systemClock())
{
}

TvBackdropLayers::~TvBackdropLayers()
{
    // The QPointer a run holds is cleared only in ~QObject, so a run resumed by this cancel would
    // still see the layers; its cancellation check is what ends it.
    if (m_run)
        m_run->cancel();
    // A cancelled wait ends at once: pins go back to the store and no frame is left asleep on the clock.
    for (const Task<> &wait : std::exchange(m_waits, {}))
        wait.cancel();
}

QList<ArtworkKind> TvBackdropLayers::backdropKinds(const Item &item)
{
    if (item.kind == ItemKind::episode)
        return {ArtworkKind::backdrop, ArtworkKind::thumb, ArtworkKind::primary};
    return {ArtworkKind::backdrop, ArtworkKind::thumb};
}

void TvBackdropLayers::setClock(Clock &clock)
{
    m_clock = &clock;
}

ArtworkStore *TvBackdropLayers::store() const
{
    return m_store;
}

void TvBackdropLayers::setStore(ArtworkStore *store)
{
    if (m_store == store)
        return;
    m_store = store;
    Q_EMIT storeChanged();
    watchTargetSlot();
    restartIfNeeded();
}

QVariant TvBackdropLayers::target() const
{
    return m_targetValue;
}

void TvBackdropLayers::setTarget(const QVariant &target)
{
    if (m_targetValue == target)
        return;
    m_targetValue = target;
    m_target = target.canConvert<Item>() ? std::optional(target.value<Item>()) : std::nullopt;
    Q_EMIT targetChanged();
    watchTargetSlot();
    restartIfNeeded();
}

bool TvBackdropLayers::clearsOnNil() const
{
    return m_clearsOnNil;
}

void TvBackdropLayers::setClearsOnNil(bool clears)
{
    if (m_clearsOnNil == clears)
        return;
    m_clearsOnNil = clears;
    Q_EMIT clearsOnNilChanged();
}

double TvBackdropLayers::fade() const
{
    return m_fade;
}

void TvBackdropLayers::setFade(double seconds)
{
    if (m_fade == seconds)
        return;
    m_fade = seconds;
    Q_EMIT fadeChanged();
}

double TvBackdropLayers::pixelRatio() const
{
    return m_pixelRatio;
}

void TvBackdropLayers::setPixelRatio(double ratio)
{
    if (m_pixelRatio == ratio)
        return;
    m_pixelRatio = ratio;
    Q_EMIT pixelRatioChanged();
}

QVariant TvBackdropLayers::shownItem() const
{
    return layerValue(m_shownItem);
}

QVariant TvBackdropLayers::baseItem() const
{
    return layerValue(m_baseItem);
}

bool TvBackdropLayers::topDrawn() const
{
    // With A in both layers, target B gives B over base A (true); after the fade settleBase puts B
    // in both (false).
    return m_shownItem && (!m_baseItem || m_baseItem->id != m_shownItem->id);
}

QStringList TvBackdropLayers::shownKinds() const
{
    return backdropKindNames(m_shownItem);
}

QStringList TvBackdropLayers::baseKinds() const
{
    return backdropKindNames(m_baseItem);
}

bool TvBackdropLayers::fadingOut() const
{
    return m_fadingOut;
}

TvBackdropLayers::Key TvBackdropLayers::key() const
{
    if (!m_target)
        return {};
    // ready flips when the slot gains or loses its image, which gives the same target a new run. A
    // run still waiting on its load can be overtaken this way, and its successor then finds the
    // picture in the slot.
    bool ready = false;
    if (m_store) {
        if (const auto ref = preferredArtwork(*m_target, backdropKinds(*m_target)))
            ready = m_store->slot(*ref)->image().has_value();
    }
    return {m_target->id, ready};
}

void TvBackdropLayers::watchTargetSlot()
{
    disconnect(m_slotWatch);
    if (!m_store || !m_target)
        return;
    if (const auto ref = preferredArtwork(*m_target, backdropKinds(*m_target)))
        m_slotWatch = connect(m_store->slot(*ref), &ArtworkSlot::imageChanged, this, &TvBackdropLayers::restartIfNeeded);
}

void TvBackdropLayers::restartIfNeeded()
{
    if (!m_store)
        return;
    const Key now = key();
    // m_runKey starts empty, which differs even from the key of no target, so the first call with
    // a store starts a run.
    if (m_runKey == now)
        return;
    m_runKey = now;
    if (m_run)
        m_run->cancel();
    const int token = m_show.begin(m_target);
    m_run = run(QPointer(this), m_target, token);
}

Task<> TvBackdropLayers::run(QPointer<TvBackdropLayers> layers, std::optional<Item> target, int token)
{
    if (!target) {
        if (layers->m_clearsOnNil)
            layers->clearShown(token);
        co_return;
    }
    const QList<ArtworkKind> kinds = backdropKinds(*target);
    const auto ref = preferredArtwork(*target, kinds);
    if (!ref) {
        // A target without usable artwork clears the backdrop even when clearsOnNil is false.
        layers->clearShown(token);
        co_return;
    }
    // Held apart from m_store, which may be replaced during the load: the pin has to go back to
    // the store it was taken from.
    QPointer<ArtworkStore> store = layers->m_store;
    QPointer<ArtworkSlot> slot = store->slot(*ref);
    slot->pin();
    if (!slot->image()) {
        co_await store->load(*ref, loadWidth, layers->m_pixelRatio);
        // The layers, slot or target may have changed during the load, and the slot may still have
        // no image, so all are checked again before use.
        const bool cancelled = (co_await currentToken()).isCancelled();
        if (cancelled || !layers || token != layers->m_show.token() || !slot || !slot->image()) {
            // The previous backdrop stays as it was.
            if (store)
                store->release(*ref);
            co_return;
        }
    } else if (token != layers->m_show.token()) {
        store->release(*ref);
        co_return;
    }
    // The fade's pins are taken before the run gives back its own, so the incoming picture is not
    // left unpinned in between.
    if (layers->m_shownItem && layers->m_shownItem->id != target->id)
        layers->holdDuringFade(*layers->m_shownItem);
    layers->holdDuringFade(*target);
    store->release(*ref);
    layers->crossFade(*target, token);
}

void TvBackdropLayers::crossFade(const Item &item, int token)
{
    // Refused when the item is already shown, as when its slot changed and caused a new run; the
    // fade does not start again, but the base still gets its wait.
    if (m_show.show(item, token)) {
        if (m_fadingOut) {
            // The new picture fades in over the canvas, not over what was fading out.
            m_fadingOut = false;
            m_baseItem.reset();
            ++m_clearing;
        }
        m_shownItem = item;
        Q_EMIT layersChanged();
        Q_EMIT fadeStarted();
    }
    keepWait(settleBase(QPointer(this), *m_clock, fadeDuration(), item));
}

void TvBackdropLayers::clearShown(int token)
{
    if (!m_show.clear(token))
        return;
    // m_shownItem and m_baseItem stay set so that there is something to fade; settleCleared
    // empties them afterwards.
    m_fadingOut = true;
    ++m_clearing;
    Q_EMIT layersChanged();
    keepWait(settleCleared(QPointer(this), *m_clock, fadeDuration(), m_clearing));
}

void TvBackdropLayers::holdDuringFade(const Item &item)
{
    const auto ref = preferredArtwork(item, backdropKinds(item));
    if (!ref || !m_store)
        return;
    m_store->slot(*ref)->pin();
    keepWait(releaseAfter(m_store, *m_clock, fadeDuration(), item));
}

void TvBackdropLayers::keepWait(Task<> wait)
{
    std::erase_if(m_waits, [](const Task<> &kept) {
        return kept.isFinished();
    });
    if (!wait.isFinished())
        m_waits.push_back(std::move(wait));
}

Duration TvBackdropLayers::fadeDuration() const
{
    return Duration::fromSeconds(m_fade);
}

Task<> TvBackdropLayers::settleBase(QPointer<TvBackdropLayers> layers, Clock &clock, Duration fade, Item item)
{
    const bool slept = co_await clock.sleep(fade);
    if (!slept || !layers)
        co_return;
    // If C replaces B while B is fading in over base A, B's wait stops here and the base stays A
    // until C's own wait sets it.
    const auto &shown = layers->m_show.shown();
    if (!shown || shown->id != item.id || (layers->m_baseItem && layers->m_baseItem->id == item.id))
        co_return;
    layers->m_baseItem = item;
    Q_EMIT layers->layersChanged();
}

Task<> TvBackdropLayers::settleCleared(QPointer<TvBackdropLayers> layers, Clock &clock, Duration fade, int clearing)
{
    const bool slept = co_await clock.sleep(fade);
    // A fade out numbered 1, overtaken by a picture (2) and followed by another fade out (3),
    // wakes with 1 against 3 and leaves the layers alone.
    if (!slept || !layers || layers->m_clearing != clearing || !layers->m_fadingOut)
        co_return;
    layers->m_fadingOut = false;
    layers->m_shownItem.reset();
    layers->m_baseItem.reset();
    Q_EMIT layers->layersChanged();
}

Task<> TvBackdropLayers::releaseAfter(QPointer<ArtworkStore> store, Clock &clock, Duration fade, Item item)
{
    // A cancelled wait gives the pin back all the same.
    co_await clock.sleep(fade);
    if (store)
        store->releasePreferred(item, backdropKinds(item));
}

} // namespace zavelo
