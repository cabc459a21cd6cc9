#pragma once

#include <cmath>

namespace zavelo::ui
{

/// A duration in seconds as the whole milliseconds that QML animations take.
inline int milliseconds(double seconds)
{
    return int(std::lround(seconds * 1000));
}

} // namespace zavelo::ui
