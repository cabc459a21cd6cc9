#include "ui/theme/TextSize.h"

#include <array>

namespace zavelo::ui
{

namespace
{

constexpr int sizeCount = 12;
constexpr int largeIndex = static_cast<int>(TextSize::Large);

// Point sizes of each text style from xSmall to accessibility5, as the mobile platform publishes them; one
// point is one logical pixel here.
constexpr std::array<std::array<double, sizeCount>, 7> styleSizes{{
    {31, 32, 33, 34, 36, 38, 40, 44, 48, 52, 56, 60}, // largeTitle
    {19, 20, 21, 22, 24, 26, 28, 34, 39, 44, 50, 56}, // title2
    {14, 15, 16, 17, 19, 21, 23, 28, 33, 40, 47, 53}, // headline
    {14, 15, 16, 17, 19, 21, 23, 28, 33, 40, 47, 53}, // body
    {12, 13, 14, 15, 17, 19, 21, 25, 30, 36, 42, 49}, // subheadline
    {12, 12, 12, 13, 15, 17, 19, 23, 27, 33, 38, 44}, // footnote
    {11, 11, 11, 12, 14, 16, 18, 22, 26, 32, 37, 43}, // caption
}};

} // namespace

bool isAccessibilitySize(TextSize size)
{
    return size >= TextSize::Accessibility1;
}

double textStyleSize(ZaveloTextStyle style, TextSize size)
{
    return styleSizes[static_cast<std::size_t>(style)][static_cast<std::size_t>(size)];
}

double textStyleFactor(ZaveloTextStyle style, TextSize size)
{
    const auto &row = styleSizes[static_cast<std::size_t>(style)];
    return row[static_cast<std::size_t>(size)] / row[largeIndex];
}

} // namespace zavelo::ui
