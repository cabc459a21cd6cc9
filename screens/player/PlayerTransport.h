#pragma once

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zavelo
{

class MpvPlayer;

/// Our transport bar's side of the player: play and pause, the position and its times, seeking, volume and mute,
/// all on the player the state shows. Reads come from the player's cached properties.
class PlayerTransport : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the player box")
    Q_PROPERTY(bool paused READ paused NOTIFY pausedChanged)
    Q_PROPERTY(double position READ position NOTIFY positionChanged)
    Q_PROPERTY(double duration READ duration NOTIFY durationChanged)
    Q_PROPERTY(double buffered READ buffered NOTIFY bufferedChanged)
    Q_PROPERTY(QString positionText READ positionText NOTIFY positionChanged)
    Q_PROPERTY(QString durationText READ durationText NOTIFY durationChanged)
    Q_PROPERTY(double volume READ volume NOTIFY volumeChanged)
    Q_PROPERTY(bool muted READ muted NOTIFY mutedChanged)
    /// The bar shows the position: while it does not, the position and what is held ahead of it move on without
    /// telling, since a change to a hidden item still has the window draw a frame of its own between the film's.
    /// Shown again, both tell their value of the moment.
    Q_PROPERTY(bool timesShown READ timesShown WRITE setTimesShown NOTIFY timesShownChanged)

public:
    explicit PlayerTransport(QObject *parent = nullptr);

    /// The player the controls act on; none leaves them without effect.
    void setPlayer(MpvPlayer *player);
    MpvPlayer *player() const;

    bool paused() const;
    /// Seconds; 0 while unknown.
    double position() const;
    double duration() const;
    /// Up to where the player holds the title ahead of the position, in seconds; 0 while unknown.
    double buffered() const;
    QString positionText() const;
    QString durationText() const;
    /// The widest that a time of as many figures as `clockText` reads in `font`: the figures of most fonts are not
    /// all as wide, and a place that fits this fits every time up to that one.
    Q_INVOKABLE static double widestClockWidth(const QString &clockText, const QFont &font);
    /// 0 to 100.
    double volume() const
    {
        return m_volume;
    }
    bool muted() const
    {
        return m_muted;
    }

    bool timesShown() const
    {
        return m_timesShown;
    }
    void setTimesShown(bool shown);

    /// The time of a place on the timeline, as the times beside it read.
    Q_INVOKABLE static QString clockTextAt(double seconds);

    /// Keeps the subtitles above the controls that cover `covered` points at the bottom of the picture, which is
    /// `height` points tall; 0 lets them back down.
    Q_INVOKABLE void setSubtitleClearance(double covered, double height);
    /// The subtitles' margin now, in mpv's scaled pixels.
    int subtitleMargin() const
    {
        return m_subtitleMargin;
    }

    Q_INVOKABLE void togglePause();
    /// Seeks by `seconds` from the position, kept inside the title.
    Q_INVOKABLE void seekBy(double seconds);
    Q_INVOKABLE void seekTo(double seconds);
    Q_INVOKABLE void setVolume(double volume);
    Q_INVOKABLE void toggleMute();

Q_SIGNALS:
    void pausedChanged();
    void positionChanged();
    void durationChanged();
    void bufferedChanged();
    void volumeChanged();
    void mutedChanged();
    void timesShownChanged();

private:
    void propertyChanged(const QString &name);
    double number(const char *name) const;

    QPointer<MpvPlayer> m_player;
    QMetaObject::Connection m_connection;
    // mpv's volume and mute are changed only here; the player starts each file at full volume, unmuted.
    double m_volume = 100;
    bool m_muted = false;
    bool m_timesShown = true;
    int m_subtitleMargin;
};

} // namespace zavelo
