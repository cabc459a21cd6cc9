/*
 * Measures this item and publishes the result as its subtree's layout. Each trigger, be it
 * completion, a resize or a change in the fold source, ends in measure(), which hands a rounded
 * size and fold to the LayoutHold and then publishes whatever the hold currently shows. The
 * environment feeds the hold its settle time and freeze, and its theme goes into the published
 * layout.
 */
#include "ui/environment/MeasuredLayout.h"

#include "core/async/SystemClock.h"
#include "ui/environment/ZaveloEnvironment.h"
#include "ui/region/ZaveloRegion.h"

#include <QQuickWindow>
#include <cmath>

namespace zavelo::ui
{

namespace
{

QList<DivisionRegion> noDivision(QSizeF)
{
    return {};
}

} // namespace

MeasuredLayout::MeasuredLayout(QQuickItem *parent)
    : MeasuredLayout(noDivision, systemClock(), parent)
{
}

MeasuredLayout::MeasuredLayout(Divisions divisions, Clock &clock, QQuickItem *parent)
    : QQuickItem(parent)
    , m_divisions(std::move(divisions))
    , m_hold(clock)
    , m_environment(ZaveloEnvironment::of(this))
    , m_region(ZaveloRegion::of(this))
{
    connect(&m_hold, &LayoutHold::publishedChanged, this, &MeasuredLayout::publish);
    connect(m_environment, &ZaveloEnvironment::themeChanged, this, [this] {
        // The published layout carries the theme, so a new theme is published again even when the
        // size has not changed.
        m_hold.setSettleSeconds(m_environment->theme().layoutSettleDuration);
        publish();
    });
    connect(m_environment, &ZaveloEnvironment::layoutFrozenChanged, this, [this] {
        m_hold.setFrozen(m_environment->layoutFrozen());
    });
    connect(m_region, &ZaveloRegion::foldSourceChanged, this, [this] {
        followFoldSource();
        measure();
    });
    // The hold takes the current settle time and freeze before the first measurement, since the
    // connections above report later changes only.
    m_hold.setSettleSeconds(m_environment->theme().layoutSettleDuration);
    m_hold.setFrozen(m_environment->layoutFrozen());
    followFoldSource();
    if (parent)
        measure();
}

MeasuredLayout::~MeasuredLayout()
{
    // The environment changes as this item leaves its parent in QQuickItem's destructor, when this is no longer
    // a MeasuredLayout.
    disconnect(m_environment, nullptr, this, nullptr);
}

void MeasuredLayout::componentComplete()
{
    QQuickItem::componentComplete();
    measure();
}

void MeasuredLayout::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        measure();
}

void MeasuredLayout::followFoldSource()
{
    // Leaving the previous source first means that only the current one can trigger a measurement;
    // with no source the connection stays cut.
    disconnect(m_foldSourceConnection);
    if (FoldSource *source = m_region->foldSource())
        m_foldSourceConnection = connect(source, &FoldSource::changed, this, &MeasuredLayout::measure);
}

QList<DivisionRegion> MeasuredLayout::divisions(QSizeF size) const
{
    FoldSource *source = m_region->foldSource();
    if (!source)
        return m_divisions(size);
    // The source answers in the window's coordinates; the fold is measured in this item's.
    const QSizeF windowSize = window() ? QSizeF(window()->size()) : size;
    // With an identity transform and the item 100 to the right in the window, a region at x 500
    // becomes x 400 here.
    QList<DivisionRegion> regions = source->divisionRegions(windowSize);
    for (DivisionRegion &region : regions)
        region.frame = mapRectFromScene(region.frame);
    return regions;
}

void MeasuredLayout::measure()
{
    // A width of 799.6 counts as 800, so changes below a point that round alike give the hold the
    // same size.
    const QSizeF size(std::round(width()), std::round(height()));
    m_hold.measure({size, detectFold(divisions(size), size)});
    publish();
}

void MeasuredLayout::publish()
{
    const LayoutReading reading = m_hold.published();
    m_environment->setLayout(
        ZaveloLayout(reading.size.width(), reading.size.height(), reading.fold, m_environment->theme()));
}

} // namespace zavelo::ui
