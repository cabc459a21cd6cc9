#pragma once

#include "core/async/Clock.h"
#include "core/async/Task.h"
#include "ui/containers/GadgetListModel.h"
#include "ui/containers/ShelfPageRow.h"
#include "ui/region/RegionHeld.h"
#include "ui/region/ShelfPlan.h"

#include <QPointer>
#include <QQuickItem>
#include <optional>

namespace zavelo::ui
{

class ZaveloEnvironment;

/// The decisions of a shelf on a window divided by a vertical hinge: it measures where the shelf lies and how wide
/// its first card is (holding both while the window's layout is frozen and for the theme's settle time after),
/// plans pages of `perRegion` cards before the strip and as many after it, and says where the paged row comes to
/// rest: on a page, a fling at most one page on. Without a plan the shelf shows its ordinary row.
class RegionShelfEngine : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// The shelf: where it lies in the measured layout, and its width.
    Q_PROPERTY(QQuickItem *shelf READ shelf WRITE setShelf NOTIFY shelfChanged)
    /// A hidden row of the shelf's cards that builds only the first one: its width is measured.
    Q_PROPERTY(QQuickItem *probe READ probe WRITE setProbe NOTIFY probeChanged)
    /// The width of the first card; 0 before it is measured.
    Q_PROPERTY(double cardWidth READ cardWidth NOTIFY cardWidthChanged)
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)
    /// The paged row, a horizontal `Flickable` of pages.
    Q_PROPERTY(QQuickItem *row READ row WRITE setRow NOTIFY rowChanged)
    /// The hinge crosses the shelf: the heading keeps before the strip, `headingWidth` wide at most.
    Q_PROPERTY(bool crossed READ crossed NOTIFY planChanged)
    Q_PROPERTY(double headingWidth READ headingWidth NOTIFY planChanged)
    Q_PROPERTY(bool planned READ planned NOTIFY planChanged)
    Q_PROPERTY(int perRegion READ perRegion NOTIFY planChanged)
    Q_PROPERTY(double first READ first NOTIFY planChanged)
    Q_PROPERTY(double strip READ strip NOTIFY planChanged)
    Q_PROPERTY(double second READ second NOTIFY planChanged)
    Q_PROPERTY(double margin READ margin NOTIFY planChanged)
    Q_PROPERTY(double pageWidth READ pageWidth NOTIFY planChanged)
    /// The pages: the cards of each before and after the strip.
    Q_PROPERTY(zavelo::ui::CountedListModel *pages READ pages CONSTANT)

public:
    explicit RegionShelfEngine(QObject *parent = nullptr);
    ~RegionShelfEngine() override;

    /// The time source of the settle wait; the system clock unless a test gives its own.
    void setClock(Clock &clock);

    QQuickItem *shelf() const
    {
        return m_shelf;
    }
    void setShelf(QQuickItem *shelf);
    QQuickItem *probe() const
    {
        return m_probe;
    }
    void setProbe(QQuickItem *probe);
    double cardWidth() const
    {
        return m_card.value.value_or(0);
    }
    int count() const
    {
        return m_count;
    }
    void setCount(int count);
    QQuickItem *row() const
    {
        return m_row;
    }
    void setRow(QQuickItem *row);

    bool crossed() const;
    double headingWidth() const;
    bool planned() const
    {
        return m_plan.has_value();
    }
    int perRegion() const
    {
        return m_plan ? m_plan->perRegion : 0;
    }
    double first() const
    {
        return m_plan ? m_plan->first : 0;
    }
    double strip() const
    {
        return m_plan ? m_plan->strip : 0;
    }
    double second() const
    {
        return m_plan ? m_plan->second : 0;
    }
    double margin() const
    {
        return m_plan ? m_plan->margin : 0;
    }
    double pageWidth() const
    {
        return m_plan ? m_plan->pageWidth() : 0;
    }
    CountedListModel *pages()
    {
        return &m_pages;
    }
    /// The measurements are held: the window's layout is frozen or settling.
    bool holding() const
    {
        return m_frozen || m_settling;
    }

    /// The paged row's gestures; a movement that ends while a snap runs rests where the snap goes.
    Q_INVOKABLE void flickStarted();
    Q_INVOKABLE void movementEnded(bool snapping);
    /// A mouse wheel turned by `angleDelta` (negative towards the end of the row) over the paged row.
    Q_INVOKABLE void wheelTurned(double angleDelta);
    /// Keyboard focus reached a card at `x` in the paged row: its page comes into view.
    Q_INVOKABLE void cardFocused(double x);

Q_SIGNALS:
    void shelfChanged();
    void probeChanged();
    void cardWidthChanged();
    void countChanged();
    void rowChanged();
    void planChanged();
    /// The paged row is to come to rest at `contentX`, moving there in an animation or at once.
    void snapTo(double contentX, bool animated);

private:
    static Task<> settleLater(QPointer<RegionShelfEngine> engine, Clock &clock, Duration wait);
    void watchAncestors();
    void measureCard();
    void measurePlace();
    void setFrozen(bool frozen);
    void commit();
    void replan();
    void repage();
    bool snaps() const;
    double rowNumber(const char *property) const;
    void snapToward(double proposed, double velocity, bool queued);

    QPointer<QQuickItem> m_shelf;
    QPointer<QQuickItem> m_row;
    QPointer<QQuickItem> m_probe;
    QMetaObject::Connection m_probeConnection;
    QMetaObject::Connection m_cardConnection;
    QPointer<ZaveloEnvironment> m_environment;
    QList<QMetaObject::Connection> m_ancestorConnections;
    Clock *m_clock = nullptr;
    RegionHeld<ShelfPlace> m_place;
    RegionHeld<double> m_card;
    std::optional<ShelfFold> m_fold;
    std::optional<ShelfPlan> m_plan;
    GadgetListModel<ShelfPageRow> m_pages;
    int m_count = 0;
    bool m_frozen = false;
    bool m_settling = false;
    std::optional<Task<>> m_settle;
};

} // namespace zavelo::ui
