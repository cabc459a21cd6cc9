/*
 * Offers the fixed options for subtitles or for segment skipping, with the stored value marked,
 * and writes a picked option back to the settings model. The options are not cached: each read
 * builds them from the model's current playback settings, so a change needs only the
 * optionsChanged signal. The index given to choose is a position in that same list.
 */
#include "screens/settings/views/SettingsChoiceList.h"

#include "core/HoldSource.h"
#include "screens/settings/SettingsTexts.h"

#include <QVariantMap>
#include <array>

namespace zavelo
{

namespace
{

// The order here is both the order shown and the meaning of the index in choose, so reordering
// changes the two together.
constexpr std::array subtitleModes{SubtitleMode::automatic,
                                   SubtitleMode::off,
                                   SubtitleMode::always,
                                   SubtitleMode::foreignAudio};
constexpr std::array skipModes{SegmentSkipMode::showButton, SegmentSkipMode::skipAutomatically, SegmentSkipMode::off};

QString subtitleModeDetail(SubtitleMode mode)
{
    switch (mode) {
    case SubtitleMode::automatic:
        return QStringLiteral("Uses your device's subtitle and caption settings.");
    case SubtitleMode::foreignAudio:
        return QStringLiteral("For audio in a language you don't use.");
    // Modes without an explanation are named instead of left to a default, so compilers that check
    // switches can point out a mode added later.
    case SubtitleMode::off:
    case SubtitleMode::always:
        break;
    }
    return {};
}

QVariantMap option(const QString &title, const QString &detail, bool selected)
{
    return {{QStringLiteral("title"), title},
            {QStringLiteral("detail"), detail},
            {QStringLiteral("selected"), selected}};
}

} // namespace

SettingsModel *SettingsChoiceList::settings() const
{
    return m_settings;
}

void SettingsChoiceList::setSettings(SettingsModel *settings)
{
    // On false nothing is connected or emitted.
    if (!holdSource(m_settings, settings, this))
        return;
    // Passes one signal straight on as the other, which is enough because options() reads the
    // model afresh.
    if (m_settings)
        connect(m_settings, &SettingsModel::playbackChanged, this, &SettingsChoiceList::optionsChanged);
    Q_EMIT settingsChanged();
    // Emitted for a null model too, so that the marks of the former model go away.
    Q_EMIT optionsChanged();
}

SettingsChoiceList::Kind SettingsChoiceList::kind() const
{
    return m_kind;
}

void SettingsChoiceList::setKind(Kind kind)
{
    if (m_kind == kind)
        return;
    m_kind = kind;
    // Also covers the title, which depends on the kind alone; the options have a signal of their
    // own.
    Q_EMIT kindChanged();
    Q_EMIT optionsChanged();
}

QString SettingsChoiceList::title() const
{
    return m_kind == Kind::subtitles ? QStringLiteral("Subtitles") : QStringLiteral("Skip Intro and Credits");
}

QVariantList SettingsChoiceList::options() const
{
    // Without a model nothing is stored, so no option is marked.
    const std::optional<PlaybackSettings> playback = m_settings ? std::optional(m_settings->playback()) : std::nullopt;
    QVariantList options;
    if (m_kind == Kind::subtitles) {
        for (SubtitleMode mode : subtitleModes)
            options.append(
                option(subtitleModeTitle(mode), subtitleModeDetail(mode), playback && playback->subtitles == mode));
    } else {
        // These options carry no explanation, so detail is an empty string.
        for (SegmentSkipMode mode : skipModes)
            options.append(option(segmentSkipTitle(mode), {}, playback && playback->segmentSkip == mode));
    }
    return options;
}

void SettingsChoiceList::choose(int index)
{
    if (!m_settings)
        return;
    // The valid range depends on the kind: index 3 is foreignAudio in the subtitle list but lies
    // past the end of the three skip modes. An index out of range is ignored.
    if (m_kind == Kind::subtitles) {
        if (index >= 0 && index < int(subtitleModes.size()))
            m_settings->setSubtitles(subtitleModes[std::size_t(index)]);
    } else if (index >= 0 && index < int(skipModes.size())) {
        m_settings->setSegmentSkip(skipModes[std::size_t(index)]);
    }
}

void SettingsChoiceList::load()
{
    if (m_settings)
        std::ignore = m_settings->loadIfNeeded();
}

} // namespace zavelo
