#include "screens/settings/SettingsTexts.h"

#include "core/LanguageName.h"

namespace zavelo
{

QList<PlaybackRow> playbackRows(const PlaybackSettings &playback)
{
    QList<PlaybackRow> rows{PlaybackRow::audioLanguage, PlaybackRow::subtitles};
    if (playback.subtitles == SubtitleMode::always || playback.subtitles == SubtitleMode::foreignAudio)
        rows.append(PlaybackRow::subtitleLanguage);
    rows.append({PlaybackRow::autoplay, PlaybackRow::remember, PlaybackRow::skip});
    return rows;
}

QString subtitleModeTitle(SubtitleMode mode)
{
    switch (mode) {
    case SubtitleMode::automatic:
        return QStringLiteral("Automatic");
    case SubtitleMode::off:
        return QStringLiteral("Off");
    case SubtitleMode::always:
        return QStringLiteral("Always");
    case SubtitleMode::foreignAudio:
        return QStringLiteral("Only When the Audio Isn't My Language");
    }
    return {};
}

QString segmentSkipTitle(SegmentSkipMode mode)
{
    switch (mode) {
    case SegmentSkipMode::showButton:
        return QStringLiteral("Show Button");
    case SegmentSkipMode::skipAutomatically:
        return QStringLiteral("Skip Automatically");
    case SegmentSkipMode::off:
        return QStringLiteral("Off");
    }
    return {};
}

QString languageChoiceName(const LanguageChoice &choice)
{
    if (choice.isDevice())
        return QStringLiteral("Device Language");
    return englishLanguageName(*choice.code()).value_or(choice.code()->identifier());
}

QString autoplayDetail()
{
    const auto seconds = PlaybackSettings::autoplayCountdown.wholeSeconds();
    // U+2011, a hyphen that does not break the line between the number and its unit.
    return QStringLiteral("Plays the next episode after a %1\u2011second countdown.").arg(seconds);
}

QString appVersionText(const QString &shortVersion, const QString &build)
{
    if (shortVersion.isEmpty())
        return build;
    if (build.isEmpty())
        return shortVersion;
    return QStringLiteral("%1 (%2)").arg(shortVersion, build);
}

QString bundleVersionText()
{
    return appVersionText(QStringLiteral(ZAVELO_VERSION), QStringLiteral(ZAVELO_BUILD_NUMBER));
}

} // namespace zavelo
