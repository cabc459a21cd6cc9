/*
 * Hands a fold source and a region context down the item tree through attached objects. Making one
 * for an item makes them for its ancestors too, because followParent() asks for the parent item's
 * region. A value comes from the item's own write or else from the parent's resolved value, and a
 * change is signalled so that the regions below resolve again. The hinge posture is not inherited:
 * each region reads it from the source it resolved.
 */
#include "ui/region/ZaveloRegion.h"

#include "ui/region/RegionContext.h"

#include <QQuickItem>

namespace zavelo::ui
{

ZaveloRegion::ZaveloRegion(QObject *owner)
    : QObject(owner)
    , m_item(qobject_cast<QQuickItem *>(owner))
{
    connect(this, &ZaveloRegion::foldSourceChanged, this, &ZaveloRegion::followHinge);
    if (m_item) {
        connect(m_item, &QQuickItem::parentChanged, this, &ZaveloRegion::followParent);
        followParent();
    }
    followHinge();
}

ZaveloRegion *ZaveloRegion::qmlAttachedProperties(QObject *object)
{
    // The constructor makes the region a child of its owner, which is how it is found again. A
    // recursive search could return the region of a nested item instead.
    if (auto *existing = object->findChild<ZaveloRegion *>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new ZaveloRegion(object);
}

ZaveloRegion *ZaveloRegion::of(QQuickItem *item)
{
    // QML's own lookup answers this object too, and C++ readers find it before any engine has loaded the module.
    return qmlAttachedProperties(item);
}

void ZaveloRegion::followParent()
{
    QQuickItem *parentItem = m_item->parentItem();
    ZaveloRegion *parent = parentItem ? of(parentItem) : nullptr;
    if (parent == m_parent)
        return;
    // Otherwise the former parent's changes would keep triggering this region.
    if (m_parent)
        disconnect(m_parent, nullptr, this, nullptr);
    m_parent = parent;
    // Out of the tree an item draws nothing, and a delegate on its way out should not wake its bindings.
    if (!parent)
        return;
    connect(parent, &ZaveloRegion::foldSourceChanged, this, &ZaveloRegion::resolveFoldSource);
    connect(parent, &ZaveloRegion::contextChanged, this, &ZaveloRegion::resolveContext);
    resolveFoldSource();
    resolveContext();
}

void ZaveloRegion::resolveFoldSource()
{
    if (m_foldSource.resolve(m_parent ? m_parent->foldSource() : nullptr))
        Q_EMIT foldSourceChanged();
}

void ZaveloRegion::resolveContext()
{
    if (m_context.resolve(m_parent ? m_parent->context() : nullptr))
        Q_EMIT contextChanged();
}

FoldSource *ZaveloRegion::foldSource() const
{
    return m_foldSource.resolved;
}

void ZaveloRegion::setFoldSource(FoldSource *source)
{
    // Writing null still counts as an own value and hides the parent's source until
    // resetFoldSource() clears it.
    m_foldSource.own = QPointer(source);
    resolveFoldSource();
}

void ZaveloRegion::resetFoldSource()
{
    m_foldSource.own.reset();
    resolveFoldSource();
}

HingePosture ZaveloRegion::hingePosture() const
{
    return m_hingePosture;
}

void ZaveloRegion::followHinge()
{
    // Only the current source may drive the posture. On the first run the connection is empty and
    // this does nothing.
    disconnect(m_hingeConnection);
    if (FoldSource *source = foldSource())
        m_hingeConnection = connect(source, &FoldSource::changed, this, &ZaveloRegion::readHinge);
    // The new source may already stand differently from the old one, so it is read without waiting
    // for its signal.
    readHinge();
}

void ZaveloRegion::readHinge()
{
    FoldSource *source = foldSource();
    const HingePosture posture = source ? source->hingePosture() : HingePosture::None;
    if (posture == m_hingePosture)
        return;
    m_hingePosture = posture;
    Q_EMIT hingePostureChanged();
}

RegionContext *ZaveloRegion::context() const
{
    return m_context.resolved;
}

void ZaveloRegion::setContext(RegionContext *context)
{
    m_context.own = QPointer(context);
    resolveContext();
}

void ZaveloRegion::resetContext()
{
    m_context.own.reset();
    resolveContext();
}

} // namespace zavelo::ui
