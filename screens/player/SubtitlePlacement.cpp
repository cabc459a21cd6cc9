/*
 * Converts the covered part of the picture to mpv's scaled pixels and adds the resting margin: 90
 * of 900 points give 72 + 22 = 94.
 */
#include "screens/player/SubtitlePlacement.h"

#include <algorithm>
#include <cmath>

namespace zavelo
{

int SubtitlePlacement::marginAbove(double covered, double height)
{
    constexpr double scaledHeight = 720;
    // The negated comparisons also catch NaN, which would otherwise reach the rounding.
    if (!(height > 0) || !(covered > 0))
        return restingMargin;
    return restingMargin + int(std::lround(scaledHeight * std::min(covered, height) / height));
}

} // namespace zavelo
