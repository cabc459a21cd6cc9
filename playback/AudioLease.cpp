#include "playback/AudioLease.h"

#include "playback/AudioLeaseScreenSaver.h"

#include <QDBusConnection>

namespace zavelo
{

PlaybackAudio::PlaybackAudio()
    : PlaybackAudio(std::make_unique<ScreenSaverInhibitor>(QDBusConnection::sessionBus()))
{
}

PlaybackAudio::PlaybackAudio(std::unique_ptr<AudioSessionControl> control)
    : m_control(std::move(control))
{
}

PlaybackAudio::~PlaybackAudio()
{
    if (m_active)
        m_control->deactivate();
}

std::shared_ptr<AudioLease> PlaybackAudio::acquire()
{
    ++m_leases;
    if (!m_active)
        m_active = m_control->activate();
    return std::shared_ptr<AudioLease>(new AudioLease(this, m_active));
}

bool PlaybackAudio::supportsSurroundOutput(bool multichannelContent, qint64 maximumOutputChannels)
{
    return multichannelContent && maximumOutputChannels > 2;
}

void PlaybackAudio::leaseReleased()
{
    --m_leases;
    if (m_leases > 0)
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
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
    m_audio.clear();
    audio->leaseReleased();
}

bool AudioLease::isActive() const
{
    return m_audio && m_activated;
}

} // namespace zavelo
