#pragma once

#include "core/JsonFwd.h"

#include <QHashFunctions>
#include <QString>
#include <QStringView>
#include <optional>

namespace zavelo
{

/// A language in the one normalised form the system compares: the ISO 639-1 two-letter code where the language
/// has one, otherwise its lower-case ISO 639 code. Only `fromTag` makes one, so the identifier is always normalised.
class LanguageCode
{
public:
    /// The language a tag names ("en-US", "ger", "pt_BR"), or nothing when its first subtag is no ISO 639 language
    /// or one of the codes that name none ("und", "mul", "zxx", "mis").
    static std::optional<LanguageCode> fromTag(QStringView tag);

    const QString &identifier() const
    {
        return m_identifier;
    }

    /// Equal codes match, and so do the Norwegian codes "no", "nb" and "nn" among one another.
    bool matches(const LanguageCode &other) const;

    friend bool operator==(const LanguageCode &, const LanguageCode &) = default;

private:
    explicit LanguageCode(QString identifier)
        : m_identifier(std::move(identifier))
    {
    }

    QString m_identifier;
};

inline size_t qHash(const LanguageCode &code, size_t seed = 0)
{
    return qHash(code.identifier(), seed);
}

void to_json(Json &json, const LanguageCode &code);

namespace json
{

/// Reading runs `LanguageCode::fromTag`, so older or foreign stored forms ("ger") come back normalised.
template<>
struct Reader<LanguageCode> {
    static LanguageCode read(const Json &value);
};

} // namespace json

} // namespace zavelo
