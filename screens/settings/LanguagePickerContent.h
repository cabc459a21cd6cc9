#pragma once

#include "core/LanguageCode.h"
#include "core/PlaybackSettings.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace zavelo
{

/// Which language setting a picker edits.
enum class LanguageSlot { audio, subtitle };

/// What a language picker lists: the device's languages and the chosen one on top, then every offered language
/// under its initial letter, narrowed by the search text.
namespace LanguagePickerContent
{

/// Whether the fonts at hand draw a text; a name they would draw as empty boxes is left out.
using Drawable = std::function<bool(const QString &)>;

struct Row {
    LanguageCode code;
    /// The English name, else the code itself.
    QString name;
    /// The language's name in that language; absent when Qt has none, it reads like `name`, or no font at hand
    /// draws it (the English name then stands alone).
    std::optional<QString> ownName;

    friend bool operator==(const Row &, const Row &) = default;
};

struct Section {
    QString letter;
    QList<Row> rows;

    friend bool operator==(const Section &, const Section &) = default;
};

struct Top {
    /// The English names of the device's languages, joined; absent without any.
    std::optional<QString> deviceLanguages;
    bool deviceSelected = false;
    /// The chosen language, whether or not the offered list holds it.
    std::optional<Row> choice;

    friend bool operator==(const Top &, const Top &) = default;
};

struct Page {
    Top top;
    QList<Section> sections;

    friend bool operator==(const Page &, const Page &) = default;
};

Row row(const LanguageCode &code, const Drawable &drawable);
/// The offered languages that match the search text, sorted by English name and grouped by its initial letter.
QList<Section> sections(const QList<LanguageCode> &languages, const QString &query, const Drawable &drawable);
Page page(const LanguageChoice &choice,
          const QList<LanguageCode> &deviceLanguages,
          const QList<LanguageCode> &languages,
          const QString &query,
          const Drawable &drawable);

/// `text` as the search compares it: canonically decomposed, combining marks dropped, case folded.
QString folded(const QString &text);
/// The search text without the blanks and tabs around it.
QString trimmedQuery(const QString &text);
/// The section a name files under: its folded first character in upper case, "#" for an empty name.
QString sectionLetter(const QString &name);

} // namespace LanguagePickerContent

} // namespace zavelo
