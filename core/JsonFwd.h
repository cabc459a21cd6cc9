#pragma once

// What a header needs to declare the stored JSON forms of its records: the `Json` name, the readers' primary
// template and the enumeration tables. The whole of nlohmann is a heavy header; only the sources that read or
// write JSON include it, through core/Json.h.

#include <QString>
#include <QStringView>
#include <array>
#include <nlohmann/json_fwd.hpp>
#include <optional>

namespace zavelo
{

using Json = nlohmann::json;

/// Why a stored form could not be read.
struct DecodingError {
    QString description;
    friend bool operator==(const DecodingError &, const DecodingError &) = default;
};

/// The text raw values of an enumeration stored as a plain string, or the case names of an enumeration stored in
/// the keyed-case form. Specialise with `static constexpr std::array<std::pair<E, std::string_view>, N> table` and
/// `static constexpr bool keyedCase`.
template<class E>
struct EnumTexts;

template<class E>
concept TextEnum = requires
{
    EnumTexts<E>::table;
};

/// Every case of `E`, in the order of its table (the declaration order).
template<TextEnum E>
constexpr auto allCases()
{
    std::array<E, EnumTexts<E>::table.size()> cases{};
    for (std::size_t i = 0; i < cases.size(); ++i)
        cases[i] = EnumTexts<E>::table[i].first;
    return cases;
}

namespace json
{

[[noreturn]] void fail(const QString &description);

/// Reads a `T` from its stored form; specialised beside a record whose reading is not its `from_json`.
template<class T>
struct Reader;

/// Text as it stands, when it is a case name of `E`; the raw-value lookup of text-backed enumerations.
template<TextEnum E>
std::optional<E> fromRawValue(QStringView text)
{
    for (const auto &[e, raw] : EnumTexts<E>::table)
        if (text == QLatin1StringView(raw.data(), qsizetype(raw.size())))
            return e;
    return std::nullopt;
}

template<TextEnum E>
QString rawValue(E value)
{
    for (const auto &[e, raw] : EnumTexts<E>::table)
        if (e == value)
            return QString::fromLatin1(raw.data(), qsizetype(raw.size()));
    Q_UNREACHABLE();
}

} // namespace json

} // namespace zavelo
