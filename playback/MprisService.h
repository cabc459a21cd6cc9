#pragma once

#include "core/Duration.h"
#include "playback/NowPlayingMetadata.h"

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QObject>
#include <QUrl>
#include <QVariantMap>
#include <optional>

namespace zavelo
{

class MprisCommands;
class MprisPlayerAdaptor;

enum class MprisPlaybackStatus { playing, paused, stopped };

/// Publishes what plays on the session bus as an MPRIS media player, so the desktop's media widgets show the title
/// and its media keys reach playback through `MprisCommands`. Main thread only.
class MprisService : public QObject
{
    Q_OBJECT

public:
    /// Takes the well-known name "org.mpris.MediaPlayer2.zavelo", or a per-process one when another instance holds
    /// it. Without a bus, or when the bus refuses, playback goes on unpublished.
    MprisService(const QDBusConnection &bus, MprisCommands &commands, QObject *parent = nullptr);
    ~MprisService() override;

    /// Empty when nothing was registered.
    QString serviceName() const;

    /// A new title; its length is unknown until `setLength`, and nothing follows it until `setCanGoNext`. Desktop
    /// widgets fetch `artwork` themselves, outside Zavelo: it must be a picture's address that carries no token.
    void setTrack(const NowPlayingMetadata &metadata, const QUrl &artwork = QUrl());
    void clearTrack();
    void setLength(std::optional<Duration> length);
    /// Something follows the title, which Next plays.
    void setCanGoNext(bool canGoNext);
    void setPlaybackStatus(MprisPlaybackStatus status);
    /// The regular advance of playback: clients extrapolate it themselves, so it sends no signal.
    void setPosition(Duration position);
    /// A jump in position, which clients learn of through the Seeked signal.
    void setSeekedPosition(Duration position);

    // Read by the D-Bus adaptors.
    MprisCommands &commands() const;
    QVariantMap metadata() const;
    MprisPlaybackStatus playbackStatus() const;
    Duration position() const;
    std::optional<Duration> length() const;
    bool hasTrack() const;
    /// A title with a known length; a live stream has none.
    bool canSeek() const;
    bool canGoNext() const;
    /// Previous starts the title again, which takes a title that can seek.
    bool canGoPrevious() const;
    QDBusObjectPath trackId() const;

private:
    struct Controls {
        bool canPlay = false;
        bool canSeek = false;
        bool canGoNext = false;
    };

    Controls controls() const;
    void publishTrackChange(const Controls &before);
    /// Sends `changed` with every control that differs from `before`.
    void publishControls(const Controls &before, QVariantMap changed);
    void sendPropertiesChanged(const QVariantMap &changed);

    QDBusConnection m_bus;
    MprisCommands &m_commands;
    MprisPlayerAdaptor *m_player = nullptr;
    QString m_serviceName;
    bool m_exported = false;
    std::optional<NowPlayingMetadata> m_track;
    QUrl m_artwork;
    qint64 m_trackNumber = 0;
    std::optional<Duration> m_length;
    bool m_canGoNext = false;
    MprisPlaybackStatus m_status = MprisPlaybackStatus::stopped;
    Duration m_position;
};

/// MPRIS counts time in microseconds; a span past what a qint64 holds gives its bound.
qint64 mprisMicroseconds(Duration duration);
Duration mprisDuration(qint64 microseconds);

} // namespace zavelo
