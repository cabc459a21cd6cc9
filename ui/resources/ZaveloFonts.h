#pragma once

#include <QStringList>

namespace zavelo::ui
{

/// Registers the bundled Inter and Inter Display fonts with the application (once) and makes Inter its default
/// font, so the interface looks the same whatever fonts the machine has. Answers the families registered.
/// Needs a QGuiApplication.
QStringList installZaveloFonts();

} // namespace zavelo::ui
