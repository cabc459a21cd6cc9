#pragma once

#include "ui/region/RegionGeometry.h"
#include "ui/region/RegionScrollState.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <optional>

namespace zavelo::ui
{

/// What a region scroll hands every view inside it through its `ZaveloRegion.context`: the page
/// geometry (none while the window and the measurements give none; present also while paging is not engaged),
/// whether the views should keep their measured sizes, and the state they report to. Views that ask the scroll
/// to page or to scroll freely register their report here; the scroll acts on the OR of all of them.
class RegionContext : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by a region scroll")
    Q_PROPERTY(bool hasGeometry READ hasGeometry NOTIFY geometryChanged)
    Q_PROPERTY(double first READ first NOTIFY geometryChanged)
    Q_PROPERTY(double strip READ strip NOTIFY geometryChanged)
    Q_PROPERTY(double second READ second NOTIFY geometryChanged)
    Q_PROPERTY(bool holding READ holding NOTIFY holdingChanged)

public:
    explicit RegionContext(QObject *parent = nullptr);

    std::optional<RegionGeometry> geometry() const
    {
        return m_geometry;
    }
    void setGeometry(const std::optional<RegionGeometry> &geometry);
    bool hasGeometry() const
    {
        return m_geometry.has_value();
    }
    double first() const;
    double strip() const;
    double second() const;

    bool holding() const
    {
        return m_holding;
    }
    void setHolding(bool holding);

    RegionScrollState *state()
    {
        return &m_state;
    }
    const RegionScrollState *state() const
    {
        return &m_state;
    }

    /// The scroll's content item, the space in which views inside measure their own position.
    QQuickItem *space() const
    {
        return m_space;
    }
    void setSpace(QQuickItem *space);
    /// The visible part of the content: its top and height.
    double visibleTop() const
    {
        return m_visibleTop;
    }
    double visibleHeight() const
    {
        return m_visibleHeight;
    }
    void setVisible(double top, double height);

    /// A view's report: it asks the scroll to scroll freely, or shows content placed into regions. The report
    /// stands until the view withdraws it or goes.
    Q_INVOKABLE void report(QObject *view, bool continuous, bool slotted);
    Q_INVOKABLE void withdraw(QObject *view);

Q_SIGNALS:
    void geometryChanged();
    void holdingChanged();
    void visibleChanged();

private:
    struct Report {
        bool continuous = false;
        bool slotted = false;
        QMetaObject::Connection gone;
    };

    void combine();

    std::optional<RegionGeometry> m_geometry;
    bool m_holding = false;
    QPointer<QQuickItem> m_space;
    double m_visibleTop = 0;
    double m_visibleHeight = 0;
    RegionScrollState m_state;
    QHash<QObject *, Report> m_reports;
};

} // namespace zavelo::ui
