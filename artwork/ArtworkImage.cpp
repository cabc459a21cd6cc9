#include "artwork/ArtworkImage.h"

#include "artwork/PictureNode.h"
#include "artwork/PreferredArtwork.h"

#include <QQuickWindow>

namespace zavelo
{

ArtworkImage::ArtworkImage(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
}

ArtworkImage::~ArtworkImage()
{
    unpin();
}

ArtworkStore *ArtworkImage::store() const
{
    return m_store;
}

void ArtworkImage::setStore(ArtworkStore *store)
{
    if (m_store == store)
        return;
    // The old store's pin goes back to the old store.
    unpin();
    m_store = store;
    Q_EMIT storeChanged();
    repin();
}

QVariant ArtworkImage::item() const
{
    return m_itemValue;
}

void ArtworkImage::setItem(const QVariant &item)
{
    if (m_itemValue == item)
        return;
    m_itemValue = item;
    m_item = item.value<Item>();
    Q_EMIT itemChanged();
    repin();
}

QStringList ArtworkImage::kinds() const
{
    return m_kinds;
}

void ArtworkImage::setKinds(const QStringList &kinds)
{
    if (m_kinds == kinds)
        return;
    m_kinds = kinds;
    Q_EMIT kindsChanged();
    repin();
}

int ArtworkImage::pictureWidth() const
{
    return m_pictureWidth;
}

void ArtworkImage::setPictureWidth(int width)
{
    if (m_pictureWidth == width)
        return;
    m_pictureWidth = width;
    Q_EMIT pictureWidthChanged();
    repin();
}

bool ArtworkImage::hasPicture() const
{
    return !m_image.isNull();
}

QString ArtworkImage::pinSalt() const
{
    return m_pinSalt;
}

void ArtworkImage::setPinSalt(const QString &salt)
{
    if (salt == m_pinSalt)
        return;
    m_pinSalt = salt;
    Q_EMIT pinSaltChanged();
    repin();
}

double ArtworkImage::radius() const
{
    return m_radius;
}

void ArtworkImage::setRadius(double radius)
{
    if (radius == m_radius)
        return;
    m_radius = radius;
    update();
    Q_EMIT radiusChanged();
}

QSizeF ArtworkImage::pictureSize() const
{
    return m_image.isNull() ? QSizeF(0, 0) : QSizeF(m_image.size());
}

void ArtworkImage::componentComplete()
{
    QQuickItem::componentComplete();
    repin();
}

void ArtworkImage::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange)
        repin();
    else if (change == ItemVisibleHasChanged && value.boolValue)
        askAgain();
}

QList<ArtworkKind> ArtworkImage::artworkKinds() const
{
    QList<ArtworkKind> kinds;
    for (const QString &name : m_kinds) {
        for (const auto &[kind, raw] : EnumTexts<ArtworkKind>::table) {
            if (name == QLatin1String(raw.data(), qsizetype(raw.size())))
                kinds.append(kind);
        }
    }
    return kinds;
}

void ArtworkImage::repin()
{
    const bool shown = isComponentComplete() && window() && m_store;
    if (!shown) {
        unpin();
        // The picture is shared with the store: holding it here would keep it in memory after the store drops it.
        showSlotImage();
        return;
    }
    const QList<ArtworkKind> kinds = artworkKinds();
    const QString loadID = artworkLoadID(m_item, kinds, m_pictureWidth) + m_pinSalt;
    if (m_pin && m_pin->loadID == loadID)
        return;
    unpin();

    Pin pin{loadID, preferredArtwork(m_item, kinds), {}, {}};
    if (pin.ref) {
        pin.slot = m_store->slot(*pin.ref);
        pin.slot->pin();
        connect(pin.slot, &ArtworkSlot::imageChanged, this, &ArtworkImage::showSlotImage);
    }
    m_pin = std::move(pin);
    showSlotImage();
    // Started last: a load that ends at once shows its picture through the slot's signal.
    if (m_pin->ref)
        m_pin->load = m_store->load(*m_pin->ref, m_pictureWidth, window()->effectiveDevicePixelRatio());
}

void ArtworkImage::askAgain()
{
    // A window keeps a page it hides, and the page's pictures go on waiting. Shown again, a picture still on its way
    // asks once more: the store joins a fetch that is young, and starts afresh where the server has held one. The
    // wait given up last, so that a young fetch always has a waiter and is not aborted.
    if (!m_pin || !m_pin->load || m_pin->load->isFinished() || !m_store || !window())
        return;
    const Task<> waiting = *m_pin->load;
    m_pin->load = m_store->load(*m_pin->ref, m_pictureWidth, window()->effectiveDevicePixelRatio());
    waiting.cancel();
}

void ArtworkImage::unpin()
{
    if (!m_pin)
        return;
    const Pin pin = std::move(*m_pin);
    m_pin.reset();
    if (pin.load)
        pin.load->cancel();
    if (pin.slot)
        disconnect(pin.slot, nullptr, this, nullptr);
    if (pin.ref && m_store)
        m_store->release(*pin.ref);
}

void ArtworkImage::showSlotImage()
{
    const ArtworkSlot *slot = m_pin ? m_pin->slot.data() : nullptr;
    const QImage image = slot && slot->image() ? *slot->image() : QImage();
    if (image.cacheKey() == m_image.cacheKey())
        return;
    const bool had = hasPicture();
    const QSizeF hadSize = pictureSize();
    m_image = image;
    m_imageChanged = true;
    update();
    // The size first: a view that starts drawing on `hasPicture` finds it ready.
    if (hadSize != pictureSize())
        Q_EMIT pictureSizeChanged();
    if (had != hasPicture())
        Q_EMIT hasPictureChanged();
}

QSGNode *ArtworkImage::updatePaintNode(QSGNode *node, UpdatePaintNodeData *)
{
    if (m_image.isNull() || width() <= 0 || height() <= 0) {
        delete node;
        return nullptr;
    }
    // Fill the item, cropping the picture's overflow on one axis.
    const QSizeF source = m_image.size();
    const qreal scale = std::max(width() / source.width(), height() / source.height());
    const QSizeF shown(width() / scale, height() / scale);
    const PictureDrawing drawing{
        m_image,
        m_imageChanged,
        QRectF(QPointF((source.width() - shown.width()) / 2, (source.height() - shown.height()) / 2), shown),
        size(),
        m_radius,
    };
    m_imageChanged = false;
    return pictureNode(*window(), node, drawing);
}

} // namespace zavelo
