#pragma once

#include "ui/theme/ThemeTypes.h"

// The user's text size. The desktop has no system-wide text-size setting, so the application keeps one scale
// of its own, in the categories and per-style sizes of the mobile platform's text sizes; the default is
// `large`, at which every text style has its nominal size.

namespace zavelo::ui
{

namespace DynamicTypeSizeNamespace
{
Q_NAMESPACE
QML_NAMED_ELEMENT(DynamicTypeSize)
enum class DynamicTypeSize {
    xSmall,
    small,
    medium,
    large,
    xLarge,
    xxLarge,
    xxxLarge,
    accessibility1,
    accessibility2,
    accessibility3,
    accessibility4,
    accessibility5,
};
Q_ENUM_NS(DynamicTypeSize)
} // namespace DynamicTypeSizeNamespace
using DynamicTypeSizeNamespace::DynamicTypeSize;

/// True for the five accessibility sizes.
bool isAccessibilitySize(DynamicTypeSize size);

/// The size in logical pixels of a text style at a text size.
double textStyleSize(ZaveloTextStyle style, DynamicTypeSize size);

/// How much larger a text style is at `size` than at the default size.
double textStyleFactor(ZaveloTextStyle style, DynamicTypeSize size);

} // namespace zavelo::ui
