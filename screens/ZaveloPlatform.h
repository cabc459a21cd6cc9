#pragma once

#include "ui/theme/ThemeTypes.h"

namespace zavelo
{

/// The screens branch on the layout family of the design system's theme.
using ui::ZaveloPlatform;

} // namespace zavelo
