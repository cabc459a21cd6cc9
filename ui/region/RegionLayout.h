#pragma once

#include "ui/layout/ZaveloLayout.h"

#include <optional>

namespace zavelo::ui
{

// Questions the region containers ask of the measured layout, beside its `isStackedFold()`.

/// The layout has a fold with regions left and right.
bool isSideBySide(const ZaveloLayout &layout);

/// The height of the region above a horizontal hinge: only with a stacked fold in a measured layout.
std::optional<double> stackedTopLength(const ZaveloLayout &layout);

} // namespace zavelo::ui
