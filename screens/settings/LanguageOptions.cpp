#include "screens/settings/LanguageOptions.h"

#include "core/LanguageName.h"
#include "core/NaturalCollator.h"

#include <QSet>
#include <algorithm>

namespace zavelo
{

namespace
{

/// Every pair of letters: LanguageCode itself knows which of them are ISO 639-1 languages.
QList<QString> twoLetterIdentifiers()
{
    QList<QString> identifiers;
    for (char16_t first = u'a'; first <= u'z'; ++first) {
        for (char16_t second = u'a'; second <= u'z'; ++second) {
            const QChar pair[] = {QChar(first), QChar(second)};
            identifiers.append(QString(pair, 2));
        }
    }
    return identifiers;
}

} // namespace

QList<LanguageCode> pickableLanguages(const QList<QString> &identifiers)
{
    struct Named {
        LanguageCode code;
        QString name;
    };
    QList<Named> named;
    QSet<LanguageCode> seen;
    for (const auto &identifier : identifiers) {
        if (identifier.size() != 2)
            continue;
        auto code = LanguageCode::fromTag(identifier);
        if (!code || seen.contains(*code))
            continue;
        auto name = englishLanguageName(*code);
        if (!name)
            continue;
        seen.insert(*code);
        named.append({*std::move(code), *std::move(name)});
    }
    const QCollator collator = naturalCollator();
    std::stable_sort(named.begin(), named.end(), [&collator](const Named &left, const Named &right) {
        return collator.compare(left.name, right.name) < 0;
    });
    QList<LanguageCode> codes;
    codes.reserve(named.size());
    for (auto &entry : named)
        codes.append(std::move(entry.code));
    return codes;
}

const QList<LanguageCode> &languageOptions()
{
    // A function-local static: built once, safe against concurrent first use.
    static const QList<LanguageCode> options = pickableLanguages(twoLetterIdentifiers());
    return options;
}

} // namespace zavelo
