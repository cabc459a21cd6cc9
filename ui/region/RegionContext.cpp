/*
 * Holds what a scroll publishes to the views inside it and gathers what they report back. The
 * setters that have a signal emit it only when a value differs, so setting the same value again
 * wakes no listener. Reports sit in a hash keyed by view, and each change to it recombines both
 * flags and passes them to the scroll state.
 */
#include "ui/region/RegionContext.h"

namespace zavelo::ui
{

RegionContext::RegionContext(QObject *parent)
    : QObject(parent)
{
}

void RegionContext::setGeometry(const std::optional<RegionGeometry> &geometry)
{
    if (geometry == m_geometry)
        return;
    m_geometry = geometry;
    Q_EMIT geometryChanged();
}

double RegionContext::first() const
{
    return m_geometry ? m_geometry->first : 0;
}

double RegionContext::strip() const
{
    return m_geometry ? m_geometry->strip : 0;
}

double RegionContext::second() const
{
    return m_geometry ? m_geometry->second : 0;
}

void RegionContext::setHolding(bool holding)
{
    if (holding == m_holding)
        return;
    m_holding = holding;
    Q_EMIT holdingChanged();
}

void RegionContext::setSpace(QQuickItem *space)
{
    m_space = space;
}

void RegionContext::setVisible(double top, double height)
{
    if (top == m_visibleTop && height == m_visibleHeight)
        return;
    m_visibleTop = top;
    m_visibleHeight = height;
    Q_EMIT visibleChanged();
}

void RegionContext::report(QObject *view, bool continuous, bool slotted)
{
    if (!view)
        return;
    auto found = m_reports.find(view);
    if (found == m_reports.end()) {
        // A view destroyed without withdrawing still gives up its report; the pointer serves only
        // as a hash key here, as the view is already being torn down.
        const auto gone = connect(view, &QObject::destroyed, this, [this, view] {
            m_reports.remove(view);
            combine();
        });
        found = m_reports.insert(view, Report{false, false, gone});
    }
    found->continuous = continuous;
    found->slotted = slotted;
    combine();
}

void RegionContext::withdraw(QObject *view)
{
    const auto found = m_reports.constFind(view);
    if (found == m_reports.cend())
        return;
    // Without this, a view that withdraws and reports again would be connected twice. It comes
    // before the erase, which ends the entry holding the connection.
    disconnect(found->gone);
    m_reports.erase(found);
    combine();
}

void RegionContext::combine()
{
    bool continuous = false;
    bool slotted = false;
    for (const Report &report : std::as_const(m_reports)) {
        continuous = continuous || report.continuous;
        slotted = slotted || report.slotted;
    }
    m_state.apply(continuous, slotted);
}

} // namespace zavelo::ui
