#pragma once

#include "ui/region/RegionContext.h"
#include "ui/region/RegionGridPlan.h"
#include "ui/region/RegionHeld.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariantList>

namespace zavelo::ui
{

class ZaveloEnvironment;
class ZaveloRegion;

/// The decisions of a region grid inside a region scroll with a page geometry: it keeps the measured row,
/// header, top and tallest shown cell (held while the scroll holds its measurements), makes the plan that cuts
/// the rows into region slots, tells the scroll whether the grid shows slotted content or must scroll freely, and
/// says which pages lie near the visible part of the scroll (the others are not built): those that show, and while
/// the keyboard's focus is in the grid the pages either side.
class RegionGridPlanner : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *item READ item WRITE setItem NOTIFY inputsChanged)
    Q_PROPERTY(int count MEMBER m_count WRITE setCount NOTIFY inputsChanged)
    Q_PROPERTY(int columns MEMBER m_columns WRITE setColumns NOTIFY inputsChanged)
    Q_PROPERTY(double spacing MEMBER m_spacing WRITE setSpacing NOTIFY inputsChanged)
    Q_PROPERTY(double headerGap MEMBER m_headerGap WRITE setHeaderGap NOTIFY inputsChanged)
    Q_PROPERTY(bool hasHeader MEMBER m_hasHeader WRITE setHasHeader NOTIFY inputsChanged)
    Q_PROPERTY(bool padsToPage MEMBER m_padsToPage WRITE setPadsToPage NOTIFY inputsChanged)
    Q_PROPERTY(bool afterGrid MEMBER m_afterGrid WRITE setAfterGrid NOTIFY inputsChanged)
    /// The measured heights of the probe row and of the header.
    Q_PROPERTY(double probeHeight READ probeHeight WRITE setProbeHeight NOTIFY inputsChanged)
    Q_PROPERTY(double headerHeight READ headerHeight WRITE setHeaderHeight NOTIFY inputsChanged)
    /// The grid is in a region scroll with a page geometry: its probes measure.
    Q_PROPERTY(bool measuring READ measuring NOTIFY measuringChanged)
    Q_PROPERTY(bool planned READ planned NOTIFY planChanged)
    Q_PROPERTY(double lead READ lead NOTIFY planChanged)
    Q_PROPERTY(double strip READ strip NOTIFY planChanged)
    /// The height of the paged grid.
    Q_PROPERTY(double height READ height NOTIFY planChanged)
    /// The plan's pages: each `{ height, slots: [{ slot, begin, end, height, hasHeader, stripAfter }] }`.
    Q_PROPERTY(QVariantList pages READ pages NOTIFY planChanged)
    /// The pages that show in the scroll.
    Q_PROPERTY(int firstNearPage READ firstNearPage NOTIFY nearPagesChanged)
    Q_PROPERTY(int lastNearPage READ lastNearPage NOTIFY nearPagesChanged)

public:
    using QObject::QObject;
    ~RegionGridPlanner() override;

    QQuickItem *item() const
    {
        return m_item;
    }
    void setItem(QQuickItem *item);
    void setCount(int count);
    void setColumns(int columns);
    void setSpacing(double spacing);
    void setHeaderGap(double gap);
    void setHasHeader(bool hasHeader);
    void setPadsToPage(bool pads);
    void setAfterGrid(bool after);
    double probeHeight() const
    {
        return m_probe.latest.value_or(0);
    }
    void setProbeHeight(double height);
    double headerHeight() const
    {
        return m_header.latest.value_or(0);
    }
    void setHeaderHeight(double height);

    bool measuring() const;
    bool planned() const
    {
        return m_plan.has_value();
    }
    double lead() const
    {
        return m_plan ? m_plan->lead : 0;
    }
    double strip() const
    {
        return m_plan ? m_plan->strip : 0;
    }
    double height() const
    {
        return m_plan ? m_plan->height() : 0;
    }
    QVariantList pages() const
    {
        return m_pages;
    }
    int firstNearPage() const
    {
        return m_firstNear;
    }
    int lastNearPage() const
    {
        return m_lastNear;
    }

    /// A shown cell's height: the rows grow to the tallest one.
    Q_INVOKABLE void cellHeight(double height);

Q_SIGNALS:
    void inputsChanged();
    void planChanged();
    void measuringChanged();
    void nearPagesChanged();

private:
    void followContext();
    void watchAncestors();
    void measureTop();
    void holdingChanged();
    void replan();
    void findNearPages();
    void followWindow();
    bool focusWithin() const;
    bool holding() const;

    QPointer<QQuickItem> m_item;
    QPointer<ZaveloEnvironment> m_environment;
    QPointer<ZaveloRegion> m_region;
    QPointer<RegionContext> m_context;
    QList<QMetaObject::Connection> m_contextConnections;
    QList<QMetaObject::Connection> m_ancestorConnections;
    QMetaObject::Connection m_windowConnection;
    int m_count = 0;
    int m_columns = 1;
    double m_spacing = 0;
    double m_headerGap = 0;
    bool m_hasHeader = false;
    bool m_padsToPage = true;
    bool m_afterGrid = false;
    bool m_wasHolding = false;
    bool m_measuring = false;
    double m_measuredWidth = -1;
    RegionHeld<double> m_probe;
    RegionHeld<double> m_header;
    RegionHeld<double> m_top;
    RegionHeld<double> m_observed;
    std::optional<RegionGridPlan> m_plan;
    QVariantList m_pages;
    QList<double> m_pageTops;
    int m_firstNear = 0;
    int m_lastNear = 0;
};

} // namespace zavelo::ui
