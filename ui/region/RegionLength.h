#pragma once

#include <cmath>
#include <limits>

namespace zavelo::ui
{

// Lengths reach the region engine from QML, where a height can be NaN or infinite; turning such a value into an
// integer is undefined behaviour in C++, so a length that is not finite counts as 0 and every count derived from
// a length is clamped to the integer range.

/// Comparisons of lengths in placement allow this much (points).
inline constexpr double regionTolerance = 0.01;
/// Whole-page comparisons allow this much (points).
inline constexpr double regionPageTolerance = 1;

inline double finiteLength(double length)
{
    return std::isfinite(length) ? length : 0;
}

/// A whole number computed from lengths as an int: NaN is 0, values beyond the int range are its ends.
inline int clampedCount(double whole)
{
    if (std::isnan(whole))
        return 0;
    if (whole <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (whole >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(whole);
}

/// Rounds to the nearest whole number, halves away from zero.
inline int roundedCount(double value)
{
    return clampedCount(std::round(value));
}

inline int flooredCount(double value)
{
    return clampedCount(std::floor(value));
}

} // namespace zavelo::ui
