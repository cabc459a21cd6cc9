/*
 * Holds a genre tile's pictures in the artwork store and works out which of them to show. Until
 * the component is complete the setters only store their values; afterwards each change of store
 * or references runs pin(), which returns the old pins, takes new ones and starts one loading
 * task. A changed slot image and the end of that task both lead to updateShown(), which recomputes
 * the shown positions.
 */
#include "screens/library/GenreMosaic.h"

#include "core/Json.h"
#include "core/Library.h"

#include <algorithm>
#include <vector>

namespace zavelo
{

// For example, {false, true, true} gives nothing while unsettled and {1} once settled, while
// {true, true} gives {0, 1} in either case.
QList<qsizetype> genreTilePictures(const QList<bool> &present, bool settled)
{
    if (!present.isEmpty() && std::all_of(present.begin(), present.end(), [](bool has) {
            return has;
        })) {
        QList<qsizetype> all;
        for (qsizetype index = 0; index < present.size(); ++index)
            all.append(index);
        return all;
    }
    if (!settled)
        return {};
    const auto first = std::find(present.begin(), present.end(), true);
    if (first == present.end())
        return {};
    return {qsizetype(first - present.begin())};
}

GenreMosaic::GenreMosaic(QObject *parent)
    : QObject(parent)
{
}

GenreMosaic::~GenreMosaic()
{
    // The store can outlive this object, so the pins have to be given back here.
    unpin();
}

ArtworkStore *GenreMosaic::store() const
{
    return m_store;
}

void GenreMosaic::setStore(ArtworkStore *store)
{
    if (m_store == store)
        return;
    m_store = store;
    // Before completion QML may still be assigning the other required property, so pinning waits
    // for componentComplete().
    if (m_complete)
        pin();
    Q_EMIT storeChanged();
}

QVariantList GenreMosaic::references() const
{
    QVariantList values;
    for (const auto &ref : m_references)
        values.append(QVariant::fromValue(ref));
    return values;
}

void GenreMosaic::setReferences(const QVariantList &references)
{
    // Values that are not artwork references are dropped, so positions elsewhere count within the
    // filtered list.
    QList<ArtworkRef> refs;
    for (const QVariant &value : references) {
        if (value.canConvert<ArtworkRef>())
            refs.append(value.value<ArtworkRef>());
    }
    if (refs == m_references)
        return;
    m_references = refs;
    if (m_complete)
        pin();
    Q_EMIT referencesChanged();
}

bool GenreMosaic::settled() const
{
    return m_settled;
}

QVariantList GenreMosaic::shown() const
{
    QVariantList values;
    for (const qsizetype index : m_shown)
        values.append(int(index));
    return values;
}

QVariantList GenreMosaic::pictureItems() const
{
    QVariantList items;
    for (qsizetype index = 0; index < Genre::mosaicCount; ++index) {
        Item item;
        // Positions past the last reference still get a default item, which keeps this list the
        // same length as pictureKinds().
        if (index < m_references.size()) {
            item.id = m_references[index].itemID;
            item.artwork = {m_references[index]};
        }
        items.append(QVariant::fromValue(item));
    }
    return items;
}

QStringList GenreMosaic::pictureKinds() const
{
    QStringList kinds;
    for (qsizetype index = 0; index < Genre::mosaicCount; ++index) {
        const auto kind = index < m_references.size() ? m_references[index].kind : ArtworkKind::primary;
        kinds.append(json::rawValue(kind));
    }
    return kinds;
}

void GenreMosaic::classBegin()
{
}

void GenreMosaic::componentComplete()
{
    m_complete = true;
    pin();
}

void GenreMosaic::pin()
{
    // Must come first: unpin() reads m_pinned and m_pinnedStore, which are overwritten below.
    unpin();
    m_settled = false;
    if (m_store) {
        // The setters have already replaced m_store and m_references when this runs, so these
        // copies are what lets the next unpin() release the right pins in the right store.
        m_pinned = m_references;
        m_pinnedStore = m_store;
        for (const auto &ref : m_pinned) {
            ArtworkSlot *slot = m_store->slot(ref);
            slot->pin();
            connect(slot, &ArtworkSlot::imageChanged, this, &GenreMosaic::updateShown);
        }
        m_loads = runLoads(this, m_store, m_pinned);
    }
    updateShown();
}

void GenreMosaic::unpin()
{
    if (m_loads) {
        m_loads->cancel();
        m_loads.reset();
    }
    if (m_pinnedStore) {
        for (const auto &ref : m_pinned) {
            // Removes only this object's connections to the slot, and does so while the pin is
            // still held. There is one release per pinned entry, matching the one pin() call each
            // received.
            disconnect(m_pinnedStore->slot(ref), nullptr, this, nullptr);
            m_pinnedStore->release(ref);
        }
    }
    m_pinned.clear();
    m_pinnedStore.clear();
}

// Static with a weak self, because the coroutine may resume after the tile is gone. The references
// are a copy, so a later change of m_references does not affect this run.
Task<> GenreMosaic::runLoads(QPointer<GenreMosaic> self, QPointer<ArtworkStore> store, QList<ArtworkRef> refs)
{
    // Every load starts at once; a failed one leaves its slot without a picture.
    std::vector<Task<>> loads;
    for (const auto &ref : refs)
        loads.push_back(store->load(ref, pictureWidth));
    for (auto &load : loads)
        co_await load;
    const CancelToken token = co_await currentToken();
    // A cancelled run must not mark the tile as settled: pin() may already have reset the flag for
    // a newer set of references.
    if (!self || token.isCancelled())
        co_return;
    self->m_settled = true;
    self->updateShown();
}

void GenreMosaic::updateShown()
{
    QList<bool> present;
    if (m_pinnedStore) {
        for (const auto &ref : m_pinned)
            present.append(m_pinnedStore->slot(ref)->image().has_value());
    }
    m_shown = genreTilePictures(present, m_settled);
    // Emitted even when the positions stay the same, because `settled` is announced by this signal
    // too.
    Q_EMIT shownChanged();
}

} // namespace zavelo
