#pragma once

#include "core/async/Clock.h"
#include "ui/layout/LayoutHold.h"
#include "ui/layout/ZaveloFold.h"

#include <QQuickItem>
#include <functional>

namespace zavelo::ui
{

class ZaveloEnvironment;
class ZaveloRegion;

/// The root of a screen's content: measures its own size (rounded to whole points) and the fold, and publishes
/// the layout to its subtree. The fold comes from the environment's fold source when one is set above it (and
/// is measured again whenever the source's answer changes), else from the source given at construction. While the
/// environment's `layoutFrozen` is set a new size is recorded but not shown; it is shown the theme's
/// `layoutSettleDuration` after the freeze ends, unless the size came back or the freeze returned first.
class MeasuredLayout : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// The window system's reserved division regions for an item of a size, in its coordinates.
    using Divisions = std::function<QList<DivisionRegion>(QSizeF)>;

    /// Desktop windows have no divided display: no fold, the system clock.
    explicit MeasuredLayout(QQuickItem *parent = nullptr);
    MeasuredLayout(Divisions divisions, Clock &clock, QQuickItem *parent = nullptr);
    ~MeasuredLayout() override;

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void measure();
    void publish();
    void followFoldSource();
    QList<DivisionRegion> divisions(QSizeF size) const;

    Divisions m_divisions;
    QMetaObject::Connection m_foldSourceConnection;
    LayoutHold m_hold;
    ZaveloEnvironment *m_environment = nullptr;
    ZaveloRegion *m_region = nullptr;
};

} // namespace zavelo::ui
