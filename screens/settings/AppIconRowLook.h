#pragma once

#include "screens/settings/AppIconChoice.h"
#include "screens/settings/AppIconHighlight.h"

#include <QString>
#include <optional>

namespace zavelo
{

/// Everything one design's row shows, from the settings model's icon state.
struct AppIconRowLook {
    bool isSelected = false;
    /// A change to one of the design's names runs.
    bool showsActivity = false;
    /// A change runs, to another design.
    bool isDimmed = false;
    /// No change runs: while one does, no row takes input.
    bool isEnabled = true;
    /// Present when the last refused name is one of this design's.
    std::optional<QString> failure;
    std::optional<AppIconAppearance> failedAppearance;
    std::optional<QString> accessibilityValue;
    AppIconHighlight highlight;
    /// The selection fill fades while the icon changes away from this design's automatic version.
    double fillOpacity = 1.0;

    /// `changing` and `failed` are the model's markers: absent, or holding a name that may itself be absent.
    static AppIconRowLook of(const AppIconOption &option,
                             const std::optional<AppIconChoice> &selection,
                             const std::optional<IconName> &changing,
                             const std::optional<IconName> &failed);

    /// The light or dark tile's accessibility value; the automatic version's failure shows on the row instead.
    std::optional<QString> previewAccessibilityValue(AppIconAppearance version) const;
    bool highlightsPreview(ColorScheme scheme) const;

    friend bool operator==(const AppIconRowLook &, const AppIconRowLook &) = default;
};

} // namespace zavelo
