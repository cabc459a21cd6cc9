#pragma once

#include "ui/region/FoldSource.h"
#include "ui/region/ZaveloRegion.h"

#include <QPointer>
#include <QQuickWindow>

// A window divided by one hinge, which a test moves or removes: made for a window, it divides that window for as
// long as it lives; or set it on the window's root item with
// `ZaveloRegion::of(view.window().contentItem())->setFoldSource(&fold)`.
class HingeFold : public zavelo::ui::FoldSource
{
public:
    HingeFold() = default;
    explicit HingeFold(QQuickWindow &window)
        : m_window(&window)
    {
        zavelo::ui::ZaveloRegion::of(window.contentItem())->setFoldSource(this);
    }
    ~HingeFold() override
    {
        if (m_window)
            zavelo::ui::ZaveloRegion::of(m_window->contentItem())->resetFoldSource();
    }
    HingeFold(const HingeFold &) = delete;
    HingeFold &operator=(const HingeFold &) = delete;

    /// A horizontal hinge `length` thick, `start` from the window's top, across the whole window.
    void stacked(double start, double length)
    {
        m_hinge = Hinge{false, start, length};
        Q_EMIT changed();
    }

    /// A vertical hinge `length` thick, `start` from the window's leading edge, down the whole window.
    void sideBySide(double start, double length)
    {
        m_hinge = Hinge{true, start, length};
        Q_EMIT changed();
    }

    void remove()
    {
        m_hinge.reset();
        Q_EMIT changed();
    }

    /// How the hinge stands; a hinge the test only placed has none, like a seam between two screens.
    void setPosture(zavelo::ui::HingePosture posture)
    {
        m_posture = posture;
        Q_EMIT changed();
    }

    zavelo::ui::HingePosture hingePosture() const override
    {
        return m_posture;
    }

    QList<zavelo::ui::DivisionRegion> divisionRegions(QSizeF size) const override
    {
        if (!m_hinge)
            return {};
        if (m_hinge->vertical)
            return {{QRectF(m_hinge->start, 0, m_hinge->length, size.height())}};
        return {{QRectF(0, m_hinge->start, size.width(), m_hinge->length)}};
    }

private:
    QPointer<QQuickWindow> m_window;
    struct Hinge {
        bool vertical;
        double start;
        double length;
    };
    std::optional<Hinge> m_hinge;
    zavelo::ui::HingePosture m_posture = zavelo::ui::HingePosture::None;
};
