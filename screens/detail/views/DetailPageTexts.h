#pragma once

#include "core/Item.h"
#include "core/Person.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace zavelo
{

/// "1 season", else the count and " seasons" (none at all too).
QString seasonShelfTitle(qsizetype count);
/// A season without a number goes by its name; season 0 holds the specials.
QString seasonCardTitle(const Item &season);
/// The jobs ("Director", "Writer"; an actor gives no word) and the character, joined by " · "; none when both
/// are missing.
std::optional<QString> castRoleLine(const Person &person);
QString watchedToggleTitle(bool played);

/// The title page's fixed words.
class DetailPageTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString fromStart READ fromStart CONSTANT)
    /// The television page's primary button while a show has not settled what it plays.
    Q_PROPERTY(QString play READ play CONSTANT)
    Q_PROPERTY(QString goToShow READ goToShow CONSTANT)
    Q_PROPERTY(QString castTitle READ castTitle CONSTANT)
    Q_PROPERTY(QString noEpisodes READ noEpisodes CONSTANT)
    Q_PROPERTY(QString episodesFailed READ episodesFailed CONSTANT)
    Q_PROPERTY(QString loading READ loading CONSTANT)
    Q_PROPERTY(QString unplayableTitle READ unplayableTitle CONSTANT)
    Q_PROPERTY(QString waitingForNetwork READ waitingForNetwork CONSTANT)
    Q_PROPERTY(QString ok READ ok CONSTANT)
    Q_PROPERTY(QString waitingForWiFi READ waitingForWiFi CONSTANT)

public:
    using QObject::QObject;

    static QString fromStart();
    static QString play();
    static QString goToShow();
    static QString castTitle();
    static QString noEpisodes();
    static QString episodesFailed();
    static QString loading();
    static QString unplayableTitle();
    static QString waitingForNetwork();
    static QString ok();
    static QString waitingForWiFi();
};

} // namespace zavelo
