#pragma once

#include "screens/settings/AppIconOption.h"

#include <QList>
#include <QString>
#include <optional>

namespace zavelo
{

/// The picture of a design's light or dark version in the design system's resources: the preview tiles and the
/// window icon show the same files.
QString appIconPicture(const AppIconOption &option, ColorScheme scheme);

/// The picture of the icon `name` stands for, its automatic version drawn in `automaticScheme`; none for a name
/// that no design holds.
std::optional<QString>
appIconPictureOf(const IconName &name, ColorScheme automaticScheme, const QList<AppIconOption> &options);

} // namespace zavelo
