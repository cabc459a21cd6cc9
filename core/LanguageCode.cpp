/*
 * Normalises language tags into codes through lookup tables, and compares the results. In fromTag
 * the first subtag is lower-cased, checked for letters, replaced if it is an alias, tested against
 * the codes that name no language and the ISO tables, and last shortened to two letters where
 * possible. The order matters because each lookup expects the output of the step before. The JSON
 * reader takes the same path, so stored text that names no language fails the read.
 */
#include "core/LanguageCode.h"

#include "core/Json.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace zavelo
{

namespace
{

#include "core/Iso639Table.inc"

// ISO 639-2 bibliographic codes, which media files often carry, to the terminological codes of the table.
constexpr std::array<std::pair<std::string_view, std::string_view>, 20> aliases{{
    {"alb", "sqi"}, {"arm", "hye"}, {"baq", "eus"}, {"bur", "mya"}, {"chi", "zho"}, {"cze", "ces"}, {"dut", "nld"},
    {"fre", "fra"}, {"geo", "kat"}, {"ger", "deu"}, {"ice", "isl"}, {"mac", "mkd"}, {"mao", "mri"}, {"may", "msa"},
    {"per", "fas"}, {"rum", "ron"}, {"slo", "slk"}, {"tib", "bod"}, {"wel", "cym"}, {"gre", "ell"},
}};

// ISO 639 codes for no language, several languages or an uncoded one.
constexpr std::array<std::string_view, 4> notLanguages{"und", "mul", "zxx", "mis"};

// Only matches treats these as one language; operator== keeps them apart.
constexpr std::array<std::string_view, 3> norwegian{"no", "nb", "nn"};

// The packed tables hold fixed-width codes in sorted order.
bool containsCode(std::string_view packed, std::string_view code)
{
    // The code must not be empty, since its length is the divisor, and must be as wide as the
    // table's entries; isISO639 ensures both by choosing the table from the length.
    const std::size_t width = code.size();
    std::size_t low = 0;
    std::size_t high = packed.size() / width;
    while (low < high) {
        const std::size_t middle = (low + high) / 2;
        // Entry n starts at n times the width, so entry 5 of the three-letter table starts at
        // character 15.
        const auto candidate = packed.substr(middle * width, width);
        if (candidate == code)
            return true;
        if (candidate < code)
            low = middle + 1;
        else
            high = middle;
    }
    return false;
}

bool isISO639(std::string_view code)
{
    if (code.size() == 2)
        return containsCode(twoLetterCodes, code);
    if (code.size() == 3)
        return containsCode(threeLetterCodes, code);
    return false;
}

// The result points into the table or at the given code, so it must be copied before the code's
// buffer goes away.
std::string_view twoLetterForm(std::string_view code)
{
    const auto it =
        std::lower_bound(twoLetterForms.begin(), twoLetterForms.end(), code, [](const auto &entry, auto key) {
            return entry.first < key;
        });
    // lower_bound gives the first entry not below the code, which may be a different one, hence
    // the equality test. A code without an entry comes back unchanged.
    return it != twoLetterForms.end() && it->first == code ? it->second : code;
}

QStringView firstSubtag(QStringView tag)
{
    const auto isSeparator = [](QChar c) {
        return c == u'-' || c == u'_';
    };
    // Leading separators are skipped, so "-en" gives "en"; a tag of separators alone gives an
    // empty view.
    qsizetype start = 0;
    while (start < tag.size() && isSeparator(tag[start]))
        ++start;
    qsizetype end = start;
    while (end < tag.size() && !isSeparator(tag[end]))
        ++end;
    return tag.sliced(start, end - start);
}

} // namespace

std::optional<LanguageCode> LanguageCode::fromTag(QStringView tag)
{
    const QString lowered = firstSubtag(tag).toString().toLower();
    // Every ISO 639 code is ASCII letters; anything else is no language.
    for (QChar c : lowered)
        if (c < u'a' || c > u'z')
            return std::nullopt;
    // Stays a named local because the view below points into it until the identifier is copied at
    // the end.
    const QByteArray latin1 = lowered.toLatin1();
    std::string_view code(latin1.constData(), std::size_t(latin1.size()));

    // Going on after a hit is harmless, as no replacement is itself an alias: "ger" becomes "deu"
    // and stays so.
    for (const auto &[from, to] : aliases)
        if (code == from)
            code = to;
    if (std::find(notLanguages.begin(), notLanguages.end(), code) != notLanguages.end())
        return std::nullopt;
    // An empty subtag passes the letter check and is turned away here, having neither two nor
    // three letters.
    if (!isISO639(code))
        return std::nullopt;
    const auto identifier = twoLetterForm(code);
    return LanguageCode(QString::fromLatin1(identifier.data(), qsizetype(identifier.size())));
}

bool LanguageCode::matches(const LanguageCode &other) const
{
    if (m_identifier == other.m_identifier)
        return true;
    const auto isNorwegian = [](const QString &identifier) {
        return std::any_of(norwegian.begin(), norwegian.end(), [&](std::string_view code) {
            return identifier == QLatin1StringView(code.data(), qsizetype(code.size()));
        });
    };
    // Both sides must be in the group: "no" matches "nb" but not "sv".
    return isNorwegian(m_identifier) && isNorwegian(other.m_identifier);
}

void to_json(Json &json, const LanguageCode &code)
{
    json = json::write(code.identifier());
}

LanguageCode json::Reader<LanguageCode>::read(const Json &value)
{
    const auto text = json::read<QString>(value);
    auto code = LanguageCode::fromTag(text);
    if (!code)
        fail(QStringLiteral("Not a language: %1").arg(text));
    return *std::move(code);
}

} // namespace zavelo
