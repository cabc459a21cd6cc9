/*
 * Turns one slot's language choice, audio or subtitle, into the title, rows, letters and marks
 * that QML binds to. A new model, slot or search text, or a playback change in the model, leads to
 * rebuild, which recomputes the cached page and emits pageChanged so that bindings read the
 * getters again. A choice goes the other way: it is written to the settings model and the page is
 * left alone here, so the list follows when the model reports playbackChanged.
 */
#include "screens/settings/views/LanguagePickerState.h"

#include "core/HoldSource.h"
#include "ui/resources/FontCoverage.h"

#include <QVariantMap>

namespace zavelo
{

namespace
{

// An absent own name becomes an empty string, so QML gets a string under that key for each row.
QVariantMap rowValue(const LanguagePickerContent::Row &row, const LanguageChoice &choice)
{
    return {{QStringLiteral("code"), row.code.identifier()},
            {QStringLiteral("name"), row.name},
            {QStringLiteral("ownName"), row.ownName.value_or(QString())},
            {QStringLiteral("selected"), choice.code() == row.code}};
}

} // namespace

QString LanguagePickerState::noResultsTitle(const QString &query)
{
    return QStringLiteral("No Results for \u201C%1\u201D").arg(query);
}

SettingsModel *LanguagePickerState::settings() const
{
    return m_settings;
}

void LanguagePickerState::setSettings(SettingsModel *settings)
{
    // A false result ends the setter before the connect, so that path adds no second
    // playbackChanged connection and emits nothing.
    if (!holdSource(m_settings, settings, this))
        return;
    if (m_settings)
        connect(m_settings, &SettingsModel::playbackChanged, this, &LanguagePickerState::rebuild);
    Q_EMIT settingsChanged();
    // Runs for a null model too: the page is then built from the device choice and empty language
    // lists.
    rebuild();
}

QString LanguagePickerState::slotName() const
{
    return m_slot == LanguageSlot::subtitle ? QStringLiteral("subtitle") : QStringLiteral("audio");
}

void LanguagePickerState::setSlotName(const QString &slot)
{
    // Any name but "subtitle", an empty one included, selects the audio slot.
    const auto named = slot == QLatin1String("subtitle") ? LanguageSlot::subtitle : LanguageSlot::audio;
    if (named == m_slot)
        return;
    m_slot = named;
    // The slot property notifies through pageChanged, so this rebuild also announces the new slot
    // name and title.
    rebuild();
}

QString LanguagePickerState::query() const
{
    return m_query;
}

void LanguagePickerState::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    m_query = query;
    rebuild();
}

const LanguagePickerContent::Page &LanguagePickerState::page() const
{
    return m_page;
}

QString LanguagePickerState::title() const
{
    return m_slot == LanguageSlot::subtitle ? QStringLiteral("Subtitle Language") : QStringLiteral("Audio Language");
}

QString LanguagePickerState::deviceLanguages() const
{
    return m_page.top.deviceLanguages.value_or(QString());
}

bool LanguagePickerState::deviceSelected() const
{
    return m_page.top.deviceSelected;
}

QVariant LanguagePickerState::choice() const
{
    return m_page.top.choice ? QVariant(rowValue(*m_page.top.choice, currentChoice())) : QVariant();
}

QVariantList LanguagePickerState::rows() const
{
    // Read once before the loop, so each row is compared with the same choice.
    const auto choice = currentChoice();
    QVariantList values;
    for (const auto &section : m_page.sections) {
        for (qsizetype index = 0; index < section.rows.size(); ++index) {
            auto value = rowValue(section.rows.at(index), choice);
            value.insert(QStringLiteral("letter"), section.letter);
            // A section with a single row gets both flags; with three rows, index 0 starts it and
            // index 2 ends it.
            value.insert(QStringLiteral("sectionStart"), index == 0);
            value.insert(QStringLiteral("sectionEnd"), index == section.rows.size() - 1);
            values.append(value);
        }
    }
    return values;
}

QVariantList LanguagePickerState::letters() const
{
    QVariantList values;
    qsizetype index = 0;
    for (const auto &section : m_page.sections) {
        values.append(QVariantMap{{QStringLiteral("letter"), section.letter}, {QStringLiteral("index"), index}});
        // Sections of 3, 2 and 4 rows get the indexes 0, 3 and 5, which are positions in the flat
        // list from rows(), as both walk the sections in the same order.
        index += section.rows.size();
    }
    return values;
}

bool LanguagePickerState::matchesNothing() const
{
    // Only the sections count; the device entry and the chosen language at the top of the page do
    // not.
    return m_page.sections.isEmpty();
}

QString LanguagePickerState::noResultsTitle() const
{
    return noResultsTitle(m_query);
}

QString LanguagePickerState::noResultsDetail() const
{
    return QStringLiteral("Check the spelling or try a new search.");
}

QString LanguagePickerState::searchPrompt() const
{
    return QStringLiteral("Search Languages");
}

QString LanguagePickerState::deviceTitle() const
{
    return QStringLiteral("Device Language");
}

void LanguagePickerState::choose(const QString &code)
{
    // A tag that gives no language is dropped, and the stored choice stays as it was.
    if (const auto language = LanguageCode::fromTag(code))
        store(LanguageChoice::language(*language));
}

void LanguagePickerState::chooseDevice()
{
    store(LanguageChoice::device());
}

void LanguagePickerState::load()
{
    if (m_settings)
        std::ignore = m_settings->loadIfNeeded();
}

LanguageChoice LanguagePickerState::currentChoice() const
{
    if (!m_settings)
        return LanguageChoice::device();
    const auto playback = m_settings->playback();
    return m_slot == LanguageSlot::subtitle ? playback.subtitleLanguage : playback.audioLanguage;
}

void LanguagePickerState::store(const LanguageChoice &choice)
{
    if (!m_settings)
        return;
    if (m_slot == LanguageSlot::subtitle)
        m_settings->setSubtitleLanguage(choice);
    else
        m_settings->setAudioLanguage(choice);
}

void LanguagePickerState::rebuild()
{
    const auto device = m_settings ? m_settings->deviceLanguages() : QList<LanguageCode>();
    // One branch is a temporary list, so the conditional yields a temporary as well, and the const
    // reference keeps it alive until the function ends.
    const auto &offered = m_settings ? m_settings->languageOptions() : QList<LanguageCode>();
    // The page is replaced before the signal, so handlers read the new one. It is not compared
    // with the old page, so each call makes the bindings read again.
    m_page = LanguagePickerContent::page(currentChoice(), device, offered, m_query, ui::interfaceFontsDraw);
    Q_EMIT pageChanged();
}

} // namespace zavelo
