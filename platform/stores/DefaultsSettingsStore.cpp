/*
 * Translates the playback, download and home settings to and from single values in a shared
 * PreferenceFile. Reads never fail: each field falls back to its own default when its value is
 * missing, of another type or not understood. Writes store every field of the group, defaults
 * included, so a default changed here later does not reach users who have saved that group. The
 * keys match those of FileSettingsStore, so both see the same values when built over the same
 * file.
 */
#include "platform/stores/DefaultsSettingsStore.h"

namespace zavelo
{

namespace
{

// These texts are the stored format: with a key renamed, the value saved under the old one is no
// longer found and the default applies.
const QString audioLanguageKey = QStringLiteral("settings.playback.audioLanguage");
const QString subtitlesKey = QStringLiteral("settings.playback.subtitles");
const QString subtitleLanguageKey = QStringLiteral("settings.playback.subtitleLanguage");
const QString autoplayKey = QStringLiteral("settings.playback.autoplay");
const QString rememberPerSeriesKey = QStringLiteral("settings.playback.rememberPerSeries");
const QString segmentSkipKey = QStringLiteral("settings.playback.segmentSkip");
const QString todaysPicksKey = QStringLiteral("settings.home.todaysPicks");
const QString upNextKey = QStringLiteral("settings.home.upNext");
const QString cellularKey = QStringLiteral("settings.downloads.cellular");
const QString deviceText = QStringLiteral("device");

LanguageChoice readLanguage(const PreferenceFile &defaults, const QString &key)
{
    const auto text = defaults.string(key);
    // The device text is checked before tag parsing, so it is never taken for a language code.
    if (!text || *text == deviceText)
        return LanguageChoice::device();
    auto code = LanguageCode::fromTag(*text);
    return code ? LanguageChoice::language(std::move(*code)) : LanguageChoice::device();
}

QString languageText(const LanguageChoice &choice)
{
    // Inverse of readLanguage(): a choice without a code is written as "device", not left out.
    return choice.code() ? choice.code()->identifier() : deviceText;
}

template<TextEnum E>
E readEnum(const PreferenceFile &defaults, const QString &key, E fallback)
{
    const auto text = defaults.string(key);
    if (!text)
        return fallback;
    // A stored text that names no value of the enum gives the same fallback as a missing one.
    return json::fromRawValue<E>(*text).value_or(fallback);
}

} // namespace

DefaultsSettingsStore::DefaultsSettingsStore(std::shared_ptr<PreferenceFile> defaults)
    : m_defaults(std::move(defaults))
{
}

PlaybackSettings DefaultsSettingsStore::playbackSettings()
{
    // With only autoplay stored, as false, the result has autoplay off, device languages,
    // automatic subtitles, the skip button and per-series memory on.
    return PlaybackSettings{
        .audioLanguage = readLanguage(*m_defaults, audioLanguageKey),
        .subtitles = readEnum(*m_defaults, subtitlesKey, SubtitleMode::automatic),
        .subtitleLanguage = readLanguage(*m_defaults, subtitleLanguageKey),
        .autoplayNextEpisode = m_defaults->boolean(autoplayKey).value_or(true),
        .rememberPerSeries = m_defaults->boolean(rememberPerSeriesKey).value_or(true),
        .segmentSkip = readEnum(*m_defaults, segmentSkipKey, SegmentSkipMode::showButton),
    };
}

void DefaultsSettingsStore::setPlaybackSettings(const PlaybackSettings &settings)
{
    m_defaults->set(audioLanguageKey, languageText(settings.audioLanguage));
    m_defaults->set(subtitlesKey, json::rawValue(settings.subtitles));
    m_defaults->set(subtitleLanguageKey, languageText(settings.subtitleLanguage));
    m_defaults->set(autoplayKey, settings.autoplayNextEpisode);
    m_defaults->set(rememberPerSeriesKey, settings.rememberPerSeries);
    m_defaults->set(segmentSkipKey, json::rawValue(settings.segmentSkip));
}

DownloadSettings DefaultsSettingsStore::downloadSettings()
{
    // Cellular downloads stay off until a stored true allows them.
    return DownloadSettings{.allowsCellular = m_defaults->boolean(cellularKey).value_or(false)};
}

void DefaultsSettingsStore::setDownloadSettings(const DownloadSettings &settings)
{
    m_defaults->set(cellularKey, settings.allowsCellular);
}

HomeSettings DefaultsSettingsStore::homeSettings()
{
    return HomeSettings{
        .showsTodaysPicks = m_defaults->boolean(todaysPicksKey).value_or(true),
        .showsUpNext = m_defaults->boolean(upNextKey).value_or(true),
    };
}

void DefaultsSettingsStore::setHomeSettings(const HomeSettings &settings)
{
    m_defaults->set(todaysPicksKey, settings.showsTodaysPicks);
    m_defaults->set(upNextKey, settings.showsUpNext);
}

} // namespace zavelo
