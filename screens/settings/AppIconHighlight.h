#pragma once

#include "screens/settings/AppIconAppearance.h"

#include <optional>

namespace zavelo
{

/// Where a design's row shows that it is in use: the row itself for the automatic version, else the tile of the
/// version kept.
struct AppIconHighlight {
    bool row = false;
    std::optional<ColorScheme> preview;

    static AppIconHighlight of(bool selected, AppIconAppearance appearance);

    friend bool operator==(const AppIconHighlight &, const AppIconHighlight &) = default;
};

} // namespace zavelo
