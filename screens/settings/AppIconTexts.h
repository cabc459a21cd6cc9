#pragma once

#include "screens/settings/AppIconOption.h"

#include <QString>

namespace zavelo
{

/// Under a design's previews after a refused change: what to tap to try that version again.
QString appIconFailureText(AppIconAppearance appearance);
/// A row's or a tile's accessibility value while its version is in use.
QString appIconSelectedText(AppIconAppearance appearance);
/// A preview tile's accessibility label: "Nodding off, dark version".
QString appIconPreviewLabel(const AppIconOption &option, ColorScheme scheme);
/// Under the appearance picker after a refused change to the selected design.
QString appIconControlFailureText();
/// The accessibility value of the row whose change runs.
QString appIconChangingText();

} // namespace zavelo
