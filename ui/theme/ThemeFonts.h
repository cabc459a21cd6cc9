#pragma once

#include "ui/theme/TextSize.h"
#include "ui/theme/ThemeTypes.h"

#include <QFont>

namespace zavelo::ui
{

/// The interface typeface, bundled with the application (ZaveloFonts installs it).
inline constexpr char16_t interfaceFamily[] = u"Inter";

/// The font of a token: a scaling token takes its text style's size at `textSize` (its own size is the size at
/// the default text size); a fixed token keeps its size. Sizes are logical pixels.
QFont resolveFont(const ZaveloFont &token, TextSize textSize);

} // namespace zavelo::ui
