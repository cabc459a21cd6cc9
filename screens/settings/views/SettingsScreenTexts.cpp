/*
 * Supplies the fixed English wording of the settings screen, one string per function. The
 * functions take no input, hold no state and can be called in any order. The strings do not pass
 * through tr(), so the locale has no effect on them, and QStringLiteral builds their data at
 * compile time.
 */
#include "screens/settings/views/SettingsScreenTexts.h"

namespace zavelo
{

QString SettingsScreenTexts::screenTitle()
{
    return QStringLiteral("Settings");
}

QString SettingsScreenTexts::librariesSection()
{
    return QStringLiteral("Libraries and Home");
}

QString SettingsScreenTexts::libraries()
{
    return QStringLiteral("Libraries");
}

QString SettingsScreenTexts::hideTodaysPicks()
{
    return QStringLiteral("Hide Today's Picks");
}

// Explains a side effect that the switch's title leaves out, so the two texts have to change
// together.
QString SettingsScreenTexts::hideTodaysPicksDetail()
{
    return QStringLiteral("Also hides the More like shelves.");
}

QString SettingsScreenTexts::hideUpNext()
{
    return QStringLiteral("Hide Up Next");
}

QString SettingsScreenTexts::playbackSection()
{
    return QStringLiteral("Playback");
}

QString SettingsScreenTexts::audioLanguage()
{
    return QStringLiteral("Audio Language");
}

QString SettingsScreenTexts::subtitles()
{
    return QStringLiteral("Subtitles");
}

QString SettingsScreenTexts::subtitleLanguage()
{
    return QStringLiteral("Subtitle Language");
}

QString SettingsScreenTexts::autoplay()
{
    return QStringLiteral("Next-Episode Autoplay");
}

QString SettingsScreenTexts::rememberPerSeries()
{
    return QStringLiteral("Remember Choices per Series");
}

// Spells out what the short title means by choices: audio and subtitles, carried over to the rest
// of the same series.
QString SettingsScreenTexts::rememberPerSeriesDetail()
{
    return QStringLiteral("Audio and subtitles you pick in an episode are used for the rest of the series.");
}

QString SettingsScreenTexts::segmentSkip()
{
    // Names the setting only; the wording of the chosen value comes from
    // SettingsScreenState::segmentSkipTitle().
    return QStringLiteral("Skip Intro and Credits");
}

QString SettingsScreenTexts::downloadsSection()
{
    return QStringLiteral("Downloads");
}

QString SettingsScreenTexts::appearanceSection()
{
    return QStringLiteral("Appearance");
}

QString SettingsScreenTexts::appIcon()
{
    return QStringLiteral("App Icon");
}

QString SettingsScreenTexts::aboutSection()
{
    return QStringLiteral("About");
}

QString SettingsScreenTexts::version()
{
    return QStringLiteral("Version");
}

QString SettingsScreenTexts::privacyPolicy()
{
    return QStringLiteral("Privacy Policy");
}

QString SettingsScreenTexts::support()
{
    return QStringLiteral("Support");
}

} // namespace zavelo
