#pragma once

#include "ui/region/RegionContext.h"

#include <QPointer>
#include <QQuickItem>

namespace zavelo::ui
{

class ZaveloRegion;

/// Tells the region scroll around `item` what the item shows while it is shown: content that must scroll freely
/// (`continuous`) or content placed into regions (`slotted`). Outside a region scroll it tells nothing; when it
/// goes, its report goes with it.
class RegionReporter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *item READ item WRITE setItem NOTIFY itemChanged)
    Q_PROPERTY(bool continuous READ continuous WRITE setContinuous NOTIFY reportChanged)
    Q_PROPERTY(bool slotted READ slotted WRITE setSlotted NOTIFY reportChanged)
    /// The item is inside a region scroll.
    Q_PROPERTY(bool inRegionScroll READ inRegionScroll NOTIFY contextChanged)

public:
    using QObject::QObject;
    ~RegionReporter() override;

    QQuickItem *item() const
    {
        return m_item;
    }
    void setItem(QQuickItem *item);
    bool continuous() const
    {
        return m_continuous;
    }
    void setContinuous(bool continuous);
    bool slotted() const
    {
        return m_slotted;
    }
    void setSlotted(bool slotted);
    bool inRegionScroll() const
    {
        return m_context != nullptr;
    }

Q_SIGNALS:
    void itemChanged();
    void reportChanged();
    void contextChanged();

private:
    void followContext();
    void send();

    QPointer<QQuickItem> m_item;
    QPointer<ZaveloRegion> m_region;
    QPointer<RegionContext> m_context;
    QMetaObject::Connection m_visibility;
    QMetaObject::Connection m_contextFollow;
    bool m_continuous = false;
    bool m_slotted = false;
};

} // namespace zavelo::ui
