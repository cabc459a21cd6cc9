#include "screens/settings/LanguagePickerContent.h"

#include "core/LanguageName.h"
#include "core/NaturalCollator.h"

#include <QLocale>
#include <QStringList>
#include <algorithm>

namespace zavelo::LanguagePickerContent
{

namespace
{

bool isMark(QChar character)
{
    const auto category = character.category();
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
        || category == QChar::Mark_Enclosing;
}

bool isBlank(QChar character)
{
    return character == u'\t' || character.category() == QChar::Separator_Space;
}

std::optional<QString> ownName(const LanguageCode &code, const QString &englishName, const Drawable &drawable)
{
    const auto language = QLocale::codeToLanguage(code.identifier());
    if (language == QLocale::AnyLanguage || language == QLocale::C)
        return std::nullopt;
    // The world-wide form, where Qt has one, names the language without a country ("English", not "American
    // English"); without data for the language QLocale falls back to another locale, whose name would be wrong.
    const QLocale locale(language, QLocale::World);
    if (locale.language() != language)
        return std::nullopt;
    const QString name = locale.nativeLanguageName();
    if (name.isEmpty() || name == englishName || !drawable(name))
        return std::nullopt;
    return name;
}

bool matches(const Row &row, const QString &foldedQuery)
{
    return folded(row.name).contains(foldedQuery) || (row.ownName && folded(*row.ownName).contains(foldedQuery));
}

} // namespace

QString folded(const QString &text)
{
    QString plain;
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    plain.reserve(decomposed.size());
    for (const QChar character : decomposed) {
        if (!isMark(character))
            plain.append(character);
    }
    return plain.toCaseFolded();
}

QString trimmedQuery(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    return text.sliced(begin, end - begin);
}

QString sectionLetter(const QString &name)
{
    const QString plain = folded(name);
    if (plain.isEmpty())
        return QStringLiteral("#");
    // A letter outside the basic plane is two code units; the letter is the whole character.
    const qsizetype length = plain.at(0).isHighSurrogate() && plain.size() > 1 ? 2 : 1;
    return plain.first(length).toUpper();
}

Row row(const LanguageCode &code, const Drawable &drawable)
{
    const QString name = englishLanguageName(code).value_or(code.identifier());
    return {code, name, ownName(code, name, drawable)};
}

QList<Section> sections(const QList<LanguageCode> &languages, const QString &query, const Drawable &drawable)
{
    const QString foldedQuery = folded(trimmedQuery(query));
    QList<Row> kept;
    for (const auto &code : languages) {
        Row entry = row(code, drawable);
        if (foldedQuery.isEmpty() || matches(entry, foldedQuery))
            kept.append(std::move(entry));
    }
    const QCollator collator = naturalCollator();
    std::stable_sort(kept.begin(), kept.end(), [&collator](const Row &left, const Row &right) {
        return collator.compare(left.name, right.name) < 0;
    });
    QList<Section> grouped;
    for (auto &entry : kept) {
        const QString letter = sectionLetter(entry.name);
        if (grouped.isEmpty() || grouped.last().letter != letter)
            grouped.append({letter, {}});
        grouped.last().rows.append(std::move(entry));
    }
    return grouped;
}

Page page(const LanguageChoice &choice,
          const QList<LanguageCode> &deviceLanguages,
          const QList<LanguageCode> &languages,
          const QString &query,
          const Drawable &drawable)
{
    QStringList names;
    for (const auto &code : deviceLanguages)
        names.append(row(code, drawable).name);
    const QString joined = names.join(QStringLiteral(", "));
    Top top;
    top.deviceLanguages = joined.isEmpty() ? std::nullopt : std::optional(joined);
    top.deviceSelected = choice.isDevice();
    if (choice.code())
        top.choice = row(*choice.code(), drawable);
    return {top, sections(languages, query, drawable)};
}

} // namespace zavelo::LanguagePickerContent
