#pragma once

#include "ui/layout/ZaveloFold.h"

#include <QSizeF>
#include <optional>

namespace zavelo::ui
{

/// One measurement of the window: its rounded size and fold.
struct LayoutReading {
    QSizeF size{0, 0};
    std::optional<ZaveloFold> fold;
    friend bool operator==(const LayoutReading &, const LayoutReading &) = default;
};

/// The measured layout's memory: the reading in force and the latest one. While the layout is frozen, or a
/// change waits to settle, the applied reading stays; the very first real reading is always applied at once.
class LayoutMeasurement
{
public:
    /// Records a reading taken while the layout is or is not frozen.
    void update(const LayoutReading &reading, bool frozen);
    /// Applies the latest reading (the settle time has passed).
    void settle();
    /// What to publish for the reading just taken.
    LayoutReading published(const LayoutReading &measured, bool frozen) const;

    bool held() const;
    LayoutReading applied() const;

private:
    void apply(const LayoutReading &reading);
    bool appliedIsZero() const;

    LayoutReading m_applied;
    LayoutReading m_latest;
    bool m_held = false;
};

} // namespace zavelo::ui
