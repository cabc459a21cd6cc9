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
    /// Over the desktop's screensaver on the session bus.
    PlaybackAudio();
    explicit PlaybackAudio(std::unique_ptr<AudioSessionControl> control);
    ~PlaybackAudio() override;

    std::shared_ptr<AudioLease> acquire();

    /// Whether the audio output can carry more than stereo: it takes multichannel content and has at least three
    /// output channels.
    static bool supportsSurroundOutput(bool multichannelContent, qint64 maximumOutputChannels);

private:
    friend class AudioLease;

    void leaseReleased();

    std::unique_ptr<AudioSessionControl> m_control;
    qint64 m_leases = 0;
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

private:
    friend class PlaybackAudio;

    AudioLease(PlaybackAudio *audio, bool activated);

    QPointer<PlaybackAudio> m_audio;
    bool m_activated;
};

} // namespace zavelo
