/*
 * Finds the English name of a language code in a sorted table. languageDisplayName gives the same
 * fallback label for an absent code and for one the table does not name.
 */
#include "core/LanguageName.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace zavelo
{

namespace
{

#include "core/Iso639Table.inc"

} // namespace

std::optional<QString> englishLanguageName(const LanguageCode &code)
{
    const QByteArray latin1 = code.identifier().toLatin1();
    const std::string_view key(latin1.constData(), std::size_t(latin1.size()));
    // The binary search needs englishNames sorted by code in string_view order; a misplaced entry
    // could be missed.
    const auto it =
        std::lower_bound(englishNames.begin(), englishNames.end(), key, [](const auto &entry, std::string_view wanted) {
            return entry.first < wanted;
        });
    if (it == englishNames.end() || it->first != key)
        return std::nullopt;
    return QString::fromUtf8(it->second.data(), qsizetype(it->second.size()));
}

QString languageDisplayName(const std::optional<LanguageCode> &code)
{
    const auto name = code ? englishLanguageName(*code) : std::nullopt;
    return name.value_or(QStringLiteral("Unknown Language"));
}

} // namespace zavelo
