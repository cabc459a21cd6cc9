#pragma once

#include <optional>

namespace zavelo::ui
{

/// A measured value kept twice: the one in use and the newest measurement. While its container holds its
/// layout, a new measurement waits in `latest`; the hold's end commits it.
template<class T>
struct RegionHeld {
    std::optional<T> value;
    std::optional<T> latest;

    /// A new measurement: used at once unless `holding` while a value is in use.
    void measure(const T &measured, bool holding)
    {
        if (!holding || !value)
            value = measured;
        latest = measured;
    }

    /// The newest measurement, if any, becomes the value in use.
    void commit()
    {
        if (latest)
            value = latest;
    }

    void clear()
    {
        value.reset();
        latest.reset();
    }

    friend bool operator==(const RegionHeld &, const RegionHeld &) = default;
};

} // namespace zavelo::ui
