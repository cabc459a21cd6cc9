#pragma once

#include "screens/settings/SettingsModel.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>

namespace zavelo
{

/// What the settings screen shows, read from the settings model: which sections and rows are there, the value
/// of each row, and the switches' setters, the home switches written as the negation of what is stored. Without
/// a model, or before its first load, only the about section has anything to show.
class SettingsScreenState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zavelo::SettingsModel *settings READ settings WRITE setSettings NOTIFY settingsChanged)
    Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY loadedChanged)
    Q_PROPERTY(bool showsIconSection READ showsIconSection NOTIFY loadedChanged)
    Q_PROPERTY(bool showsSubtitleLanguage READ showsSubtitleLanguage NOTIFY playbackChanged)
    Q_PROPERTY(QString audioLanguageName READ audioLanguageName NOTIFY playbackChanged)
    Q_PROPERTY(QString subtitlesTitle READ subtitlesTitle NOTIFY playbackChanged)
    Q_PROPERTY(QString subtitleLanguageName READ subtitleLanguageName NOTIFY playbackChanged)
    Q_PROPERTY(bool autoplay READ autoplay NOTIFY playbackChanged)
    Q_PROPERTY(bool rememberPerSeries READ rememberPerSeries NOTIFY playbackChanged)
    Q_PROPERTY(QString segmentSkipTitle READ segmentSkipTitle NOTIFY playbackChanged)
    Q_PROPERTY(bool hidesTodaysPicks READ hidesTodaysPicks NOTIFY homeChanged)
    Q_PROPERTY(bool hidesUpNext READ hidesUpNext NOTIFY homeChanged)
    Q_PROPERTY(QString iconName READ iconName NOTIFY iconChanged)
    Q_PROPERTY(QString autoplayDetail READ autoplayDetail CONSTANT)
    Q_PROPERTY(QString versionText READ versionText CONSTANT)

public:
    using QObject::QObject;

    SettingsModel *settings() const;
    void setSettings(SettingsModel *settings);

    /// The model is there and has read the stored settings.
    bool isLoaded() const;
    bool showsIconSection() const;
    bool showsSubtitleLanguage() const;
    QString audioLanguageName() const;
    QString subtitlesTitle() const;
    QString subtitleLanguageName() const;
    bool autoplay() const;
    bool rememberPerSeries() const;
    QString segmentSkipTitle() const;
    bool hidesTodaysPicks() const;
    bool hidesUpNext() const;
    /// The name of the current icon's option; empty while none is known.
    QString iconName() const;
    QString autoplayDetail() const;
    QString versionText() const;

    /// Each time the screen is shown: the one load of the stored settings, and a fresh read of the icon.
    Q_INVOKABLE void appear();
    Q_INVOKABLE void setAutoplay(bool autoplay);
    Q_INVOKABLE void setRememberPerSeries(bool remember);
    Q_INVOKABLE void setHidesTodaysPicks(bool hides);
    Q_INVOKABLE void setHidesUpNext(bool hides);

Q_SIGNALS:
    void settingsChanged();
    void loadedChanged();
    void playbackChanged();
    void homeChanged();
    void iconChanged();

private:
    QPointer<SettingsModel> m_settings;
};

} // namespace zavelo
