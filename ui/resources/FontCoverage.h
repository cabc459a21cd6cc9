#pragma once

#include <QString>

namespace zavelo::ui
{

/// Whether the fonts on this machine draw every character of `text` in the interface typeface: Inter itself, or a
/// font that fontconfig falls back to for the character, as Qt's text drawing picks them. A character none of them
/// has would come out as an empty box. Blanks and invisible format characters (the joiners of some scripts) need
/// no glyph. Needs a QGuiApplication.
bool interfaceFontsDraw(const QString &text);

} // namespace zavelo::ui
