#pragma once

namespace zavelo::ui
{

/// Keeps a content pulled down past its top from jumping when the scroll's top inset grows during the pull: the
/// inset in force stays `kept` until the measured inset returns to it.
struct RegionInsetHold {
    struct Insets {
        double applied = 0;
        double measured = 0;
        friend bool operator==(const Insets &, const Insets &) = default;
    };

    double kept = 0;
    bool holding = false;
    /// The hold ended on the last update.
    bool ended = false;
    /// On the last update the content was pulled down past its top by more than 1 point.
    bool wasPulled = false;

    /// A new measured top inset at the scroll's content `offset`: the inset to use, and the measured one.
    Insets update(double measured, double offset);

    friend bool operator==(const RegionInsetHold &, const RegionInsetHold &) = default;
};

} // namespace zavelo::ui
