#pragma once

namespace zavelo::ui
{

/// One page of a scroll paged around a horizontal hinge: the region above the hinge strip (measured from the top
/// of the visible content, below the top inset), the strip, the region below it, and the space after the last
/// page (the bottom content inset). The period is the scroll's height, so the strip stays in place on screen
/// from page to page. Regions are numbered as slots: slot 2k is above the strip on page k, slot 2k + 1 below it.
struct RegionGeometry {
    double first = 0;
    double strip = 0;
    double second = 0;
    double tail = 0;

    /// A content position as its slot and the distance into it.
    struct SlotPosition {
        int slot = 0;
        double offset = 0;
        friend bool operator==(const SlotPosition &, const SlotPosition &) = default;
    };

    double period() const;
    /// Whether every length is a finite number.
    bool isFinite() const;
    /// What a slot holds: `first` above the strip, `second` below it.
    double capacity(int slot) const;
    /// Where a slot begins in the content.
    double slotStart(int slot) const;
    /// The slot of a content position; a position inside the strip is the top of the region below it.
    SlotPosition slotAt(double y) const;

    friend bool operator==(const RegionGeometry &, const RegionGeometry &) = default;
};

} // namespace zavelo::ui
