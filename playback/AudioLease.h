#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

namespace zavelo
{

class AudioLease;

/// The platform side of what playback holds while video plays: set up and switched on by the first lease, given
/// back after the last.
class AudioSessionControl
{
public:
    virtual ~AudioSessionControl() = default;

    /// False when the platform refused; the next lease tries again.
    virtual bool activate() = 0;
    /// Failures stay with the platform.
    virtual void deactivate() = 0;
};

/// Counts the leases that the playback sessions and the switch to the next episode hold. The first lease activates
/// the control; the last release deactivates it on a later turn of the main loop, and only if no new lease came in
/// meanwhile, so one title handing over to the next keeps it on without a gap. Main thread only.
class PlaybackAudio : public QObject
{
    Q_OBJECT

public:
    /// On the desktop: playback needs no audio session switched on, and the screensaver on the session bus is
    /// held off while a lease's video plays.
    PlaybackAudio();
    /// `whilePlaying`, when given, is activated while at least one lease reports that its video plays.
    explicit PlaybackAudio(std::unique_ptr<AudioSessionControl> control,
                           std::unique_ptr<AudioSessionControl> whilePlaying = {});
    ~PlaybackAudio() override;

    std::shared_ptr<AudioLease> acquire();

    /// Whether the audio output can carry more than stereo: it takes multichannel content and has at least three
    /// output channels.
    static bool supportsSurroundOutput(bool multichannelContent, qint64 maximumOutputChannels);
    /// The same for the output the players last opened; stereo until one has. mpv's default channel choice
    /// ("auto-safe") passes multichannel content on to any output that has the channels.
    bool supportsSurroundOutput() const;
    /// The number of channels of the audio output a player opened.
    void noteOutputChannels(qint64 channels);

private:
    friend class AudioLease;

    void leaseReleased();
    void leasePlaying(bool playing);

    std::unique_ptr<AudioSessionControl> m_control;
    std::unique_ptr<AudioSessionControl> m_whilePlaying;
    qint64 m_leases = 0;
    qint64 m_playingLeases = 0;
    qint64 m_outputChannels = 2;
    bool m_active = false;
};

/// One holder's claim on the audio session; released once, by `release` or at destruction.
class AudioLease
{
public:
    ~AudioLease();
    AudioLease(const AudioLease &) = delete;
    AudioLease &operator=(const AudioLease &) = delete;

    void release();
    /// Not released, and the audio session was active when the lease was granted.
    bool isActive() const;
    /// Whether the holder's video plays now (not paused, ended, failed or waiting for a new stream).
    void setPlaying(bool playing);
    /// The number of channels of the audio output that the holder's player opened.
    void noteOutputChannels(qint64 channels);

private:
    friend class PlaybackAudio;

    AudioLease(PlaybackAudio *audio, bool activated);

    QPointer<PlaybackAudio> m_audio;
    bool m_activated;
    bool m_playing = false;
};

} // namespace zavelo
