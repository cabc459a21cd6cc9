#pragma once

#include "core/LanguageCode.h"

#include <QList>
#include <QString>

namespace zavelo
{

/// The languages the language pickers offer: every two-letter ISO 639 language that has an English name, sorted
/// by that name. Built once per process, on first use.
const QList<LanguageCode> &languageOptions();

/// The two-character entries of `identifiers`, normalised, kept when they have an English name, each once (the
/// first occurrence stays), sorted by English name the way the user's locale sorts text.
QList<LanguageCode> pickableLanguages(const QList<QString> &identifiers);

} // namespace zavelo
