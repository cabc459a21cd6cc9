/*
 * Adapts the settings model for the settings screen: getters compute their value from the model at
 * the moment they are read, and setters hand the new value straight to it. Nothing is cached here,
 * so a switch shows its new state once the model reports the change and the matching signal makes
 * QML read again. The getters and setters work without a model, giving false or empty text,
 * because the guarded pointer turns null when the model is destroyed.
 */
#include "screens/settings/views/SettingsScreenState.h"

#include "screens/settings/SettingsTexts.h"

namespace zavelo
{

SettingsModel *SettingsScreenState::settings() const
{
    return m_settings;
}

void SettingsScreenState::setSettings(SettingsModel *settings)
{
    if (m_settings == settings)
        return;
    // Without this, a replaced model that lives on would still trigger re-reads of values that now
    // come from its successor.
    if (m_settings)
        disconnect(m_settings, nullptr, this, nullptr);
    m_settings = settings;
    if (m_settings) {
        connect(m_settings, &SettingsModel::isLoadedChanged, this, &SettingsScreenState::loadedChanged);
        connect(m_settings, &SettingsModel::playbackChanged, this, &SettingsScreenState::playbackChanged);
        connect(m_settings, &SettingsModel::homeChanged, this, &SettingsScreenState::homeChanged);
        // The name shows once the icon was read, which the model reports after the icon itself.
        connect(m_settings, &SettingsModel::currentIconChanged, this, &SettingsScreenState::iconChanged);
        connect(m_settings, &SettingsModel::iconReadChanged, this, &SettingsScreenState::iconChanged);
    }
    // A new model, or none, can change what the getters return, so the bindings are told at once
    // instead of waiting for the model's own signals.
    Q_EMIT settingsChanged();
    Q_EMIT loadedChanged();
    Q_EMIT playbackChanged();
    Q_EMIT homeChanged();
    Q_EMIT iconChanged();
}

bool SettingsScreenState::isLoaded() const
{
    return m_settings && m_settings->isLoaded();
}

bool SettingsScreenState::showsIconSection() const
{
    // isLoaded() comes first because it also covers the null check for the call after it.
    return isLoaded() && m_settings->showsIconSection();
}

bool SettingsScreenState::showsSubtitleLanguage() const
{
    return m_settings && playbackRows(m_settings->playback()).contains(PlaybackRow::subtitleLanguage);
}

QString SettingsScreenState::audioLanguageName() const
{
    return m_settings ? languageChoiceName(m_settings->playback().audioLanguage) : QString();
}

QString SettingsScreenState::subtitlesTitle() const
{
    return m_settings ? subtitleModeTitle(m_settings->playback().subtitles) : QString();
}

QString SettingsScreenState::subtitleLanguageName() const
{
    return m_settings ? languageChoiceName(m_settings->playback().subtitleLanguage) : QString();
}

bool SettingsScreenState::autoplay() const
{
    return m_settings && m_settings->playback().autoplayNextEpisode;
}

bool SettingsScreenState::rememberPerSeries() const
{
    return m_settings && m_settings->playback().rememberPerSeries;
}

QString SettingsScreenState::segmentSkipTitle() const
{
    // The qualifier reaches the free function; the member of the same name hides it and takes no
    // argument.
    return m_settings ? zavelo::segmentSkipTitle(m_settings->playback().segmentSkip) : QString();
}

bool SettingsScreenState::hidesTodaysPicks() const
{
    return m_settings && m_settings->hidesTodaysPicks();
}

bool SettingsScreenState::hidesUpNext() const
{
    return m_settings && m_settings->hidesUpNext();
}

QString SettingsScreenState::iconName() const
{
    return m_settings ? m_settings->currentIconName().value_or(QString()) : QString();
}

QString SettingsScreenState::autoplayDetail() const
{
    // Without the qualifier this method would call itself endlessly.
    return zavelo::autoplayDetail();
}

QString SettingsScreenState::versionText() const
{
    return bundleVersionText();
}

void SettingsScreenState::appear()
{
    if (!m_settings)
        return;
    // The result is dropped on purpose: the screen learns of the finished load through
    // isLoadedChanged.
    std::ignore = m_settings->loadIfNeeded();
    m_settings->refreshIcon();
}

void SettingsScreenState::setAutoplay(bool autoplay)
{
    if (m_settings)
        m_settings->setAutoplay(autoplay);
}

void SettingsScreenState::setRememberPerSeries(bool remember)
{
    if (m_settings)
        m_settings->setRememberPerSeries(remember);
}

void SettingsScreenState::setHidesTodaysPicks(bool hides)
{
    if (m_settings)
        m_settings->setHidesTodaysPicks(hides);
}

void SettingsScreenState::setHidesUpNext(bool hides)
{
    if (m_settings)
        m_settings->setHidesUpNext(hides);
}

} // namespace zavelo
