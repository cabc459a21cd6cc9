#pragma once

#include <QDir>
#include <QStringList>
#include <optional>

// The design system's resource bundle: its icons, fonts and the home glyph, compiled into the program as
// ":/ZaveloUi". A program without it is a packaging fault.

namespace zavelo::ui
{

inline constexpr char16_t resourceBundleName[] = u"ZaveloUi";

/// The first of `candidates` that holds the bundle folder.
std::optional<QDir> findResourceBundle(const QStringList &candidates);

/// The bundle, looked up once: among the program's compiled-in resources, then beside the executable. Ends the
/// process when neither holds it.
QDir resourceBundle();

} // namespace zavelo::ui
