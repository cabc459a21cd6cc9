/*
 * Offers the settings screen's wording to QML as a singleton of constant string properties, each
 * read through a static function of the same name. The properties are declared CONSTANT and have
 * no change signal, so a binding reads its text once and would miss a later change; the functions
 * must therefore return the same text for the whole run. Changing values, such as the chosen
 * language, belong to SettingsScreenState instead.
 */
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
    Q_PROPERTY(QString screenTitle READ screenTitle CONSTANT)
    Q_PROPERTY(QString librariesSection READ librariesSection CONSTANT)
    Q_PROPERTY(QString libraries READ libraries CONSTANT)
    Q_PROPERTY(QString hideTodaysPicks READ hideTodaysPicks CONSTANT)
    Q_PROPERTY(QString hideTodaysPicksDetail READ hideTodaysPicksDetail CONSTANT)
    Q_PROPERTY(QString hideUpNext READ hideUpNext CONSTANT)
    Q_PROPERTY(QString playbackSection READ playbackSection CONSTANT)
    Q_PROPERTY(QString audioLanguage READ audioLanguage CONSTANT)
    Q_PROPERTY(QString subtitles READ subtitles CONSTANT)
    Q_PROPERTY(QString subtitleLanguage READ subtitleLanguage CONSTANT)
    Q_PROPERTY(QString autoplay READ autoplay CONSTANT)
    Q_PROPERTY(QString rememberPerSeries READ rememberPerSeries CONSTANT)
    Q_PROPERTY(QString rememberPerSeriesDetail READ rememberPerSeriesDetail CONSTANT)
    Q_PROPERTY(QString segmentSkip READ segmentSkip CONSTANT)
    Q_PROPERTY(QString downloadsSection READ downloadsSection CONSTANT)
    Q_PROPERTY(QString appearanceSection READ appearanceSection CONSTANT)
    Q_PROPERTY(QString appIcon READ appIcon CONSTANT)
    Q_PROPERTY(QString aboutSection READ aboutSection CONSTANT)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString privacyPolicy READ privacyPolicy CONSTANT)
    Q_PROPERTY(QString support READ support CONSTANT)

public:
    using QObject::QObject;

    // Being static, these can be called from C++ without an instance, while the property system
    // calls them through the singleton. A new text needs three things: a property above, a
    // declaration here and a definition in the source file.
    static QString screenTitle();
    static QString librariesSection();
    static QString libraries();
    static QString hideTodaysPicks();
    // A second line for the switch, kept apart from its title so that the view can style and place
    // it separately.
    static QString hideTodaysPicksDetail();
    static QString hideUpNext();
    static QString playbackSection();
    static QString audioLanguage();
    static QString subtitles();
    static QString subtitleLanguage();
    static QString autoplay();
    static QString rememberPerSeries();
    static QString rememberPerSeriesDetail();
    static QString segmentSkip();
    static QString downloadsSection();
    static QString appearanceSection();
    static QString appIcon();
    static QString aboutSection();
    static QString version();
    static QString privacyPolicy();
    static QString support();
};

} // namespace zavelo
