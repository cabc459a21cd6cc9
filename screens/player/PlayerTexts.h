#pragma once

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zavelo
{

/// The fixed words of the player's own controls.
class PlayerTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString play READ play CONSTANT)
    Q_PROPERTY(QString pause READ pause CONSTANT)
    Q_PROPERTY(QString position READ position CONSTANT)
    Q_PROPERTY(QString volume READ volume CONSTANT)
    Q_PROPERTY(QString mute READ mute CONSTANT)
    Q_PROPERTY(QString unmute READ unmute CONSTANT)
    Q_PROPERTY(QString enterFullScreen READ enterFullScreen CONSTANT)
    Q_PROPERTY(QString exitFullScreen READ exitFullScreen CONSTANT)
    Q_PROPERTY(QString close READ close CONSTANT)
    Q_PROPERTY(QString audio READ audio CONSTANT)
    Q_PROPERTY(QString subtitles READ subtitles CONSTANT)
    Q_PROPERTY(QString pictureInPicture READ pictureInPicture CONSTANT)
    Q_PROPERTY(QString backToTheApp READ backToTheApp CONSTANT)

public:
    using QObject::QObject;

    static QString play();
    static QString pause();
    static QString position();
    static QString volume();
    static QString mute();
    static QString unmute();
    static QString enterFullScreen();
    static QString exitFullScreen();
    static QString close();
    static QString audio();
    static QString subtitles();
    static QString pictureInPicture();
    static QString backToTheApp();
    /// What the main window says while `title` plays in the picture-in-picture window; a title the server left
    /// empty reads as "This video".
    Q_INVOKABLE static QString playingInPictureInPicture(const QString &title);
};

} // namespace zavelo
