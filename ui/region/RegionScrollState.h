#pragma once

#include "ui/region/RegionInsetHold.h"

#include <QHash>
#include <QObject>

namespace zavelo::ui
{

/// What a region scroll and the parts inside it share: the scroll's position, which parts managed to place their
/// items into regions, and what the views reported. Paging is engaged only while every part that laid itself out
/// in regions succeeded and no view asked for continuous scrolling.
///
/// Parts record while the layout is being computed, so the change of `pagingEngaged` takes effect at once but its
/// notice is posted to a later turn of the event loop; a notice posted before the scroll left the screen (its
/// `generation` grew since) is dropped.
class RegionScrollState : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// A part that laid itself out with a geometry: whether its last placement was slotted.
    void record(const void *part, bool slotted);
    /// A part that ended.
    void forget(const void *part);
    /// The combined report of the views inside.
    void apply(bool continuous, bool slotted);

    bool pagingEngaged() const;

    /// The scroll left the screen: notices posted before are dropped.
    void disappeared();
    int generation() const
    {
        return m_generation;
    }

    /// The scroll's vertical content offset, its measured top inset and its content height.
    double offset = 0;
    double inset = 0;
    double contentHeight = 0;
    /// The scroll is at rest.
    bool idle = true;
    RegionInsetHold insetHold;

Q_SIGNALS:
    /// `pagingEngaged` changed; delivered on a later turn of the event loop with its value then.
    void pagingEngagedNotice(bool engaged);

private:
    template<class Change>
    void change(Change step);

    QHash<const void *, bool> m_found;
    bool m_continuousByView = false;
    bool m_slottedByView = false;
    int m_generation = 0;
};

} // namespace zavelo::ui
