#pragma once

#include "core/LanguageCode.h"

#include <QString>
#include <optional>

namespace zavelo
{

/// The English name of a language ("French" for fr, "Norwegian" for no), whatever the user's own language, from
/// the ISO 639 names of iso-codes; none when the table has no name for the code.
std::optional<QString> englishLanguageName(const LanguageCode &code);

/// The name that track menus and language pickers show: the English name, or "Unknown Language" without a
/// language or a name.
QString languageDisplayName(const std::optional<LanguageCode> &code);

} // namespace zavelo
