#include "ui/environment/MeasuredLayout.h"

#include "core/async/SystemClock.h"
#include "ui/environment/ZaveloEnvironment.h"

#include <cmath>

namespace zavelo::ui
{

namespace
{

Clock &systemClock()
{
    static SystemClock clock;
    return clock;
}

QList<DivisionRegion> noDivision(QSizeF)
{
    return {};
}

} // namespace

MeasuredLayout::MeasuredLayout(QQuickItem *parent)
    : MeasuredLayout(noDivision, systemClock(), parent)
{
}

MeasuredLayout::MeasuredLayout(FoldSource foldSource, Clock &clock, QQuickItem *parent)
    : QQuickItem(parent)
    , m_foldSource(std::move(foldSource))
    , m_hold(clock)
    , m_environment(ZaveloEnvironment::of(this))
{
    connect(&m_hold, &LayoutHold::publishedChanged, this, &MeasuredLayout::publish);
    connect(m_environment, &ZaveloEnvironment::themeChanged, this, [this] {
        m_hold.setSettleSeconds(m_environment->theme().layoutSettleDuration);
        publish();
    });
    connect(m_environment, &ZaveloEnvironment::layoutFrozenChanged, this, [this] {
        m_hold.setFrozen(m_environment->layoutFrozen());
    });
    m_hold.setSettleSeconds(m_environment->theme().layoutSettleDuration);
    m_hold.setFrozen(m_environment->layoutFrozen());
    if (parent)
        measure();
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

void MeasuredLayout::measure()
{
    const QSizeF size(std::round(width()), std::round(height()));
    m_hold.measure({size, detectFold(m_foldSource(size), size)});
    publish();
}

void MeasuredLayout::publish()
{
    const LayoutReading reading = m_hold.published();
    m_environment->setLayout(
        ZaveloLayout(reading.size.width(), reading.size.height(), reading.fold, m_environment->theme()));
}

} // namespace zavelo::ui
