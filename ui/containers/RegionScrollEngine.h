#pragma once

#include "core/async/Clock.h"
#include "ui/region/RegionContext.h"
#include "ui/region/RegionMeasurement.h"

#include <QPointer>
#include <QQuickItem>
#include <optional>

namespace zavelo::ui
{

class ZaveloEnvironment;
class ZaveloRegion;

/// What turns a region scroll's `Flickable` into one that pages around a horizontal hinge: it measures the
/// scroll (its margins, its height and where the hinge crosses it, from the window's fold source), holds those
/// measurements while the window's layout is frozen and for the theme's settle time after, derives the page
/// geometry that it hands the content through its context, and says where a gesture comes to rest: a fling moves
/// at most one page, a release lands on the nearest page top. Without a horizontal hinge, while the content is
/// not paged, or while a screen reader moves the scroll itself, it moves nothing.
class RegionScrollEngine : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *flickable READ flickable WRITE setFlickable NOTIFY flickableChanged)
    Q_PROPERTY(zavelo::ui::RegionContext *context READ context CONSTANT)
    /// The window has a horizontal hinge: the content is given the context.
    Q_PROPERTY(bool stacked READ stacked NOTIFY stackedChanged)
    /// The content is laid out in pages.
    Q_PROPERTY(bool paged READ paged NOTIFY pagedChanged)
    /// The space after the last page.
    Q_PROPERTY(double tail READ tail NOTIFY pagedChanged)

public:
    explicit RegionScrollEngine(QObject *parent = nullptr);
    ~RegionScrollEngine() override;

    /// The time source of the settle wait; the system clock unless a test gives its own.
    void setClock(Clock &clock);

    QQuickItem *flickable() const
    {
        return m_flickable;
    }
    void setFlickable(QQuickItem *flickable);
    RegionContext *context()
    {
        return &m_context;
    }
    bool stacked() const
    {
        return m_stacked;
    }
    bool paged() const;
    double tail() const;

    /// The flickable's gestures; a movement that ends while a snap runs rests where the snap goes.
    Q_INVOKABLE void flickStarted();
    Q_INVOKABLE void movementStarted();
    Q_INVOKABLE void movementEnded(bool snapping);
    /// A mouse wheel turned by `angleDelta` (negative towards the end of the content) over the paged scroll.
    Q_INVOKABLE void wheelTurned(double angleDelta);
    /// Where the scroll rests to show content starting at `top`, `contentY` being the least move that shows it:
    /// while paged, the top of the page holding it.
    Q_INVOKABLE double restShowing(double contentY, double top);

Q_SIGNALS:
    void flickableChanged();
    void stackedChanged();
    void pagedChanged();
    /// The scroll is to come to rest at `contentY`, moving there in an animation or at once.
    void snapTo(double contentY, bool animated);

private Q_SLOTS:
    void measure();

private:
    static Task<> settleLater(QPointer<RegionScrollEngine> engine, Clock &clock, Duration wait);
    void follow();
    void setFrozen(bool frozen);
    void refresh();
    void settle(bool animated);
    bool snaps() const;
    double number(const char *property) const;

    QPointer<QQuickItem> m_flickable;
    QPointer<ZaveloEnvironment> m_environment;
    QPointer<ZaveloRegion> m_region;
    QList<QMetaObject::Connection> m_connections;
    QMetaObject::Connection m_foldSourceConnection;
    RegionContext m_context;
    Clock *m_clock;
    RegionMetrics m_live;
    RegionMeasurement m_measurement;
    double m_stripLength = 0;
    bool m_frozen = false;
    bool m_stacked = false;
    bool m_pagedNow = false;
    std::optional<Task<>> m_settle;
};

} // namespace zavelo::ui
