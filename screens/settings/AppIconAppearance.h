#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace zavelo
{

/// The three versions of one icon design: the automatic one follows the desktop's colour scheme, the light and
/// dark ones stay whatever it is.
enum class AppIconAppearance { automatic, light, dark };

/// A picture's colour scheme: which tile of a design's pair, or what the automatic version follows.
enum class ColorScheme { light, dark };

/// Automatic, light, dark: the order the picker offers them in.
const QList<AppIconAppearance> &appIconAppearances();
/// "automatic", "light", "dark".
QString appIconAppearanceValue(AppIconAppearance appearance);
/// The version whose value is exactly `value` (case counts); none for any other text.
std::optional<AppIconAppearance> appIconAppearanceFromValue(const QString &value);
/// "Automatic", "Light", "Dark".
QString appIconAppearanceLabel(AppIconAppearance appearance);

} // namespace zavelo
