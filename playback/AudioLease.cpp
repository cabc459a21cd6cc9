/*
 * Counts the leases, and those among them whose video plays, and switches one control on each
 * count. A lease reports changes to its owner, and its release withdraws the playing claim before
 * giving up the lease itself. The while-playing control goes off at once with the last playing
 * lease, the session control only on a later turn of the event loop. Leases hold a guarded
 * pointer, so one that outlives the counter does nothing.
 */
#include "playback/AudioLease.h"

#include "playback/AudioLeaseScreenSaver.h"

#include <QDBusConnection>

namespace zavelo
{

namespace
{

// The desktop has no shared audio session to set up: the players open the sound server's output themselves.
class DesktopAudioSession final : public AudioSessionControl
{
public:
    bool activate() override
    {
        return true;
    }
    void deactivate() override
    {
    }
};

} // namespace

PlaybackAudio::PlaybackAudio()
    : PlaybackAudio(std::make_unique<DesktopAudioSession>(),
                    std::make_unique<ScreenSaverInhibitor>(QDBusConnection::sessionBus()))
{
}

PlaybackAudio::PlaybackAudio(std::unique_ptr<AudioSessionControl> control,
                             std::unique_ptr<AudioSessionControl> whilePlaying)
    : m_control(std::move(control))
    , m_whilePlaying(std::move(whilePlaying))
{
}

PlaybackAudio::~PlaybackAudio()
{
    // Leases still out can no longer report once this object is gone, so whatever is on is
    // switched off here.
    if (m_playingLeases > 0 && m_whilePlaying)
        m_whilePlaying->deactivate();
    if (m_active)
        m_control->deactivate();
}

std::shared_ptr<AudioLease> PlaybackAudio::acquire()
{
    ++m_leases;
    // Tests the flag, not the count: a refused activation is tried again, and a session still
    // waiting for its queued switch-off is simply kept.
    if (!m_active)
        m_active = m_control->activate();
    return std::shared_ptr<AudioLease>(new AudioLease(this, m_active));
}

bool PlaybackAudio::supportsSurroundOutput(bool multichannelContent, qint64 maximumOutputChannels)
{
    return multichannelContent && maximumOutputChannels > 2;
}

bool PlaybackAudio::supportsSurroundOutput() const
{
    return supportsSurroundOutput(true, m_outputChannels);
}

void PlaybackAudio::noteOutputChannels(qint64 channels)
{
    m_outputChannels = channels;
}

void PlaybackAudio::leasePlaying(bool playing)
{
    // Only the steps 0 to 1 and 1 to 0 switch the control. `AudioLease::setPlaying` drops repeated
    // reports, which keeps the count from drifting.
    m_playingLeases += playing ? 1 : -1;
    if (!m_whilePlaying)
        return;
    if (playing && m_playingLeases == 1)
        m_whilePlaying->activate();
    else if (!playing && m_playingLeases == 0)
        m_whilePlaying->deactivate();
}

void PlaybackAudio::leaseReleased()
{
    --m_leases;
    if (m_leases > 0)
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // A release followed by a new lease leaves the count at 1 here, so the session stays
            // on. Two queued calls are harmless too: the second finds the flag already cleared.
            if (m_leases != 0 || !m_active)
                return;
            m_active = false;
            m_control->deactivate();
        },
        Qt::QueuedConnection);
}

AudioLease::AudioLease(PlaybackAudio *audio, bool activated)
    : m_audio(audio)
    , m_activated(activated)
{
}

AudioLease::~AudioLease()
{
    release();
}

void AudioLease::release()
{
    PlaybackAudio *audio = m_audio;
    if (!audio)
        return;
    // Has to come before the pointer is cleared, as `setPlaying` does nothing without it and the
    // playing count would stay too high.
    setPlaying(false);
    m_audio.clear();
    audio->leaseReleased();
}

void AudioLease::setPlaying(bool playing)
{
    if (!m_audio || playing == m_playing)
        return;
    m_playing = playing;
    m_audio->leasePlaying(playing);
}

void AudioLease::noteOutputChannels(qint64 channels)
{
    if (m_audio)
        m_audio->noteOutputChannels(channels);
}

bool AudioLease::isActive() const
{
    // The activation result is the one from when the lease was granted; a later successful retry
    // does not change it.
    return m_audio && m_activated;
}

} // namespace zavelo
