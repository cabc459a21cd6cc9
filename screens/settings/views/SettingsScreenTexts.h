#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zavelo
{

/// The settings screen's fixed words: its title, section and row titles, and the switches' states.
class SettingsScreenTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString screenTitle MEMBER screenTitle CONSTANT)
    Q_PROPERTY(QString librariesSection MEMBER librariesSection CONSTANT)
    Q_PROPERTY(QString libraries MEMBER libraries CONSTANT)
    Q_PROPERTY(QString hideTodaysPicks MEMBER hideTodaysPicks CONSTANT)
    Q_PROPERTY(QString hideTodaysPicksDetail MEMBER hideTodaysPicksDetail CONSTANT)
    Q_PROPERTY(QString hideUpNext MEMBER hideUpNext CONSTANT)
    Q_PROPERTY(QString playbackSection MEMBER playbackSection CONSTANT)
    Q_PROPERTY(QString audioLanguage MEMBER audioLanguage CONSTANT)
    Q_PROPERTY(QString subtitles MEMBER subtitles CONSTANT)
    Q_PROPERTY(QString subtitleLanguage MEMBER subtitleLanguage CONSTANT)
    Q_PROPERTY(QString autoplay MEMBER autoplay CONSTANT)
    Q_PROPERTY(QString rememberPerSeries MEMBER rememberPerSeries CONSTANT)
    Q_PROPERTY(QString rememberPerSeriesDetail MEMBER rememberPerSeriesDetail CONSTANT)
    Q_PROPERTY(QString segmentSkip MEMBER segmentSkip CONSTANT)
    Q_PROPERTY(QString downloadsSection MEMBER downloadsSection CONSTANT)
    Q_PROPERTY(QString appearanceSection MEMBER appearanceSection CONSTANT)
    Q_PROPERTY(QString appIcon MEMBER appIcon CONSTANT)
    Q_PROPERTY(QString aboutSection MEMBER aboutSection CONSTANT)
    Q_PROPERTY(QString version MEMBER version CONSTANT)
    Q_PROPERTY(QString privacyPolicy MEMBER privacyPolicy CONSTANT)
    Q_PROPERTY(QString support MEMBER support CONSTANT)
    Q_PROPERTY(QString switchOn MEMBER switchOn CONSTANT)
    Q_PROPERTY(QString switchOff MEMBER switchOff CONSTANT)

public:
    using QObject::QObject;

    const QString screenTitle = QStringLiteral("Settings");
    const QString librariesSection = QStringLiteral("Libraries and Home");
    const QString libraries = QStringLiteral("Libraries");
    const QString hideTodaysPicks = QStringLiteral("Hide Today's Picks");
    const QString hideTodaysPicksDetail = QStringLiteral("Also hides the More like shelves.");
    const QString hideUpNext = QStringLiteral("Hide Up Next");
    const QString playbackSection = QStringLiteral("Playback");
    const QString audioLanguage = QStringLiteral("Audio Language");
    const QString subtitles = QStringLiteral("Subtitles");
    const QString subtitleLanguage = QStringLiteral("Subtitle Language");
    const QString autoplay = QStringLiteral("Next-Episode Autoplay");
    const QString rememberPerSeries = QStringLiteral("Remember Choices per Series");
    const QString rememberPerSeriesDetail =
        QStringLiteral("Audio and subtitles you pick in an episode are used for the rest of the series.");
    const QString segmentSkip = QStringLiteral("Skip Intro and Credits");
    const QString downloadsSection = QStringLiteral("Downloads");
    const QString appearanceSection = QStringLiteral("Appearance");
    const QString appIcon = QStringLiteral("App Icon");
    const QString aboutSection = QStringLiteral("About");
    const QString version = QStringLiteral("Version");
    const QString privacyPolicy = QStringLiteral("Privacy Policy");
    const QString support = QStringLiteral("Support");
    const QString switchOn = QStringLiteral("On");
    const QString switchOff = QStringLiteral("Off");
};

} // namespace zavelo
