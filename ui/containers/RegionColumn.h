#pragma once

#include "ui/region/RegionContext.h"

#include <QPointer>
#include <QQuickItem>

namespace zavelo::ui
{

class ZaveloRegion;

/// The vertical stack of a page inside a region scroll: its shown children, leading-aligned, `spacing` apart,
/// between `topPadding` and `bottomPadding`. While the scroll has a page geometry around a horizontal hinge, a
/// child that would straddle the strip moves below it or to the next page, the stack's height becomes a whole
/// number of pages, and the stack tells the scroll whether all its children could be placed so; a child taller
/// than both regions stacks everything plainly and stops the scroll's paging. Outside a region scroll, or
/// without a geometry, it is an ordinary column.
class RegionColumn : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)
    Q_PROPERTY(double topPadding READ topPadding WRITE setTopPadding NOTIFY paddingChanged)
    Q_PROPERTY(double bottomPadding READ bottomPadding WRITE setBottomPadding NOTIFY paddingChanged)
    /// Whether the children are placed into regions now.
    Q_PROPERTY(bool slotted READ slotted NOTIFY slottedChanged)

public:
    explicit RegionColumn(QQuickItem *parent = nullptr);
    ~RegionColumn() override;

    double spacing() const
    {
        return m_spacing;
    }
    void setSpacing(double spacing);
    double topPadding() const
    {
        return m_topPadding;
    }
    void setTopPadding(double padding);
    double bottomPadding() const
    {
        return m_bottomPadding;
    }
    void setBottomPadding(double padding);
    bool slotted() const
    {
        return m_slotted;
    }

Q_SIGNALS:
    void spacingChanged();
    void paddingChanged();
    void slottedChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void followContext();
    void arrange();
    QList<double> heights(const QList<QQuickItem *> &shown);

    ZaveloRegion *m_region = nullptr;
    QPointer<RegionContext> m_context;
    QList<QMetaObject::Connection> m_contextConnections;
    QPointer<RegionScrollState> m_reportedTo;
    double m_spacing = 0;
    double m_topPadding = 0;
    double m_bottomPadding = 0;
    bool m_slotted = false;
    bool m_arranging = false;
    // The children's heights as last measured at a known width, kept while the scroll holds its measurements.
    QList<double> m_heights;
};

} // namespace zavelo::ui
