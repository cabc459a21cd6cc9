/*
 * Maps three groups of settings onto single keys of a shared PreferenceFile. Languages and modes
 * are stored as texts and switches as Booleans, and the small helpers keep reading and writing in
 * step. A getter builds its group afresh from the file's in-memory values, so a change made
 * through another store over the same file shows on the next call. Setters replace a whole group,
 * so a caller changing one field should start from the current settings.
 */
#include "platform/stores/FileSettingsStore.h"

namespace zavelo
{

namespace
{

const QString audioLanguageKey = QStringLiteral("settings.playback.audioLanguage");
const QString subtitlesKey = QStringLiteral("settings.playback.subtitles");
const QString subtitleLanguageKey = QStringLiteral("settings.playback.subtitleLanguage");
const QString autoplayKey = QStringLiteral("settings.playback.autoplay");
const QString rememberPerSeriesKey = QStringLiteral("settings.playback.rememberPerSeries");
const QString segmentSkipKey = QStringLiteral("settings.playback.segmentSkip");
const QString todaysPicksKey = QStringLiteral("settings.home.todaysPicks");
const QString upNextKey = QStringLiteral("settings.home.upNext");
const QString cellularKey = QStringLiteral("settings.downloads.cellular");
// Stands for "follow the device" in both language keys; languageText() writes it and
// readLanguage() compares with it, so the two must share this constant.
const QString deviceText = QStringLiteral("device");

LanguageChoice readLanguage(const PreferenceFile &file, const QString &key)
{
    const auto text = file.string(key);
    if (!text || *text == deviceText)
        return LanguageChoice::device();
    // A text that is no valid language tag falls back to the device language instead of failing
    // the read.
    auto code = LanguageCode::fromTag(*text);
    return code ? LanguageChoice::language(std::move(*code)) : LanguageChoice::device();
}

QString languageText(const LanguageChoice &choice)
{
    return choice.code() ? choice.code()->identifier() : deviceText;
}

// The fallback also fixes E, so callers need not name the enum type.
template<TextEnum E>
E readEnum(const PreferenceFile &file, const QString &key, E fallback)
{
    const auto text = file.string(key);
    if (!text)
        return fallback;
    return json::fromRawValue<E>(*text).value_or(fallback);
}

} // namespace

FileSettingsStore::FileSettingsStore(std::shared_ptr<PreferenceFile> file)
    : m_file(std::move(file))
{
}

PlaybackSettings FileSettingsStore::playbackSettings()
{
    // Each field is read independently, so one bad value resets only its own field. The
    // initializers must keep the order in which the struct declares its members.
    return PlaybackSettings{
        .audioLanguage = readLanguage(*m_file, audioLanguageKey),
        .subtitles = readEnum(*m_file, subtitlesKey, SubtitleMode::automatic),
        .subtitleLanguage = readLanguage(*m_file, subtitleLanguageKey),
        .autoplayNextEpisode = m_file->boolean(autoplayKey).value_or(true),
        .rememberPerSeries = m_file->boolean(rememberPerSeriesKey).value_or(true),
        .segmentSkip = readEnum(*m_file, segmentSkipKey, SegmentSkipMode::showButton),
    };
}

void FileSettingsStore::setPlaybackSettings(const PlaybackSettings &settings)
{
    // Every set() tries to save the whole file, and its result is not passed on; after a failed
    // save the new values still read back during this run.
    m_file->set(audioLanguageKey, languageText(settings.audioLanguage));
    m_file->set(subtitlesKey, json::rawValue(settings.subtitles));
    m_file->set(subtitleLanguageKey, languageText(settings.subtitleLanguage));
    m_file->set(autoplayKey, settings.autoplayNextEpisode);
    m_file->set(rememberPerSeriesKey, settings.rememberPerSeries);
    m_file->set(segmentSkipKey, json::rawValue(settings.segmentSkip));
}

DownloadSettings FileSettingsStore::downloadSettings()
{
    return DownloadSettings{.allowsCellular = m_file->boolean(cellularKey).value_or(false)};
}

void FileSettingsStore::setDownloadSettings(const DownloadSettings &settings)
{
    m_file->set(cellularKey, settings.allowsCellular);
}

HomeSettings FileSettingsStore::homeSettings()
{
    // Both home sections show until a stored false hides them.
    return HomeSettings{
        .showsTodaysPicks = m_file->boolean(todaysPicksKey).value_or(true),
        .showsUpNext = m_file->boolean(upNextKey).value_or(true),
    };
}

void FileSettingsStore::setHomeSettings(const HomeSettings &settings)
{
    m_file->set(todaysPicksKey, settings.showsTodaysPicks);
    m_file->set(upNextKey, settings.showsUpNext);
}

} // namespace zavelo
