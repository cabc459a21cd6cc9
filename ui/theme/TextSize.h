#pragma once

#include "ui/theme/ThemeTypes.h"

// The user's text size. The desktop has no system-wide text-size setting, so the application keeps one scale
// of its own, in the categories and per-style sizes of the mobile platform's text sizes; the default is
// `large`, at which every text style has its nominal size.

namespace zavelo::ui
{

namespace TextSizeNamespace
{
Q_NAMESPACE
QML_NAMED_ELEMENT(TextSize)
enum class TextSize {
    XSmall,
    Small,
    Medium,
    Large,
    XLarge,
    XxLarge,
    XxxLarge,
    Accessibility1,
    Accessibility2,
    Accessibility3,
    Accessibility4,
    Accessibility5,
};
Q_ENUM_NS(TextSize)
} // namespace TextSizeNamespace
using TextSizeNamespace::TextSize;

/// True for the five accessibility sizes.
bool isAccessibilitySize(TextSize size);

/// The size in logical pixels of a text style at a text size.
double textStyleSize(ZaveloTextStyle style, TextSize size);

/// How much larger a text style is at `size` than at the default size.
double textStyleFactor(ZaveloTextStyle style, TextSize size);

} // namespace zavelo::ui
