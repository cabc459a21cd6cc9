/*
 * Answers the desktop's player interface from the service's state and turns its method calls into
 * commands. The getters keep no copy of that state, so each read is current. Methods that lead to
 * a command first ask the getters behind the published Can properties, and a call they rule out is
 * dropped without a D-Bus error.
 */
#include "playback/MprisPlayerAdaptor.h"

#include "playback/MprisCommands.h"
#include "playback/MprisService.h"

namespace zavelo
{

// The service is the parent as well as the source: Qt finds adaptors among the children of the
// exported object, and as a child this one is deleted with the service it refers to.
MprisPlayerAdaptor::MprisPlayerAdaptor(MprisService &service)
    : QDBusAbstractAdaptor(&service)
    , m_service(service)
{
}

QString MprisPlayerAdaptor::playbackStatus() const
{
    switch (m_service.playbackStatus()) {
    case MprisPlaybackStatus::playing:
        return QStringLiteral("Playing");
    case MprisPlaybackStatus::paused:
        return QStringLiteral("Paused");
    case MprisPlaybackStatus::stopped:
        break;
    }
    // Reached for `stopped` and for a value outside the enum, so the property always has a valid
    // text.
    return QStringLiteral("Stopped");
}

double MprisPlayerAdaptor::rate() const
{
    // Rate and both of its limits read this one value, which tells clients that the speed is
    // fixed.
    return 1.0;
}

QVariantMap MprisPlayerAdaptor::metadata() const
{
    return m_service.metadata();
}

double MprisPlayerAdaptor::volume() const
{
    return 1.0;
}

qlonglong MprisPlayerAdaptor::position() const
{
    return mprisMicroseconds(m_service.position());
}

bool MprisPlayerAdaptor::canGoNext() const
{
    return m_service.canGoNext();
}

bool MprisPlayerAdaptor::canGoPrevious() const
{
    return m_service.canGoPrevious();
}

bool MprisPlayerAdaptor::canPlay() const
{
    return m_service.hasTrack();
}

bool MprisPlayerAdaptor::canPause() const
{
    return m_service.hasTrack();
}

bool MprisPlayerAdaptor::canSeek() const
{
    return m_service.canSeek();
}

bool MprisPlayerAdaptor::canControl() const
{
    return true;
}

void MprisPlayerAdaptor::Play()
{
    if (canPlay())
        m_service.commands().play();
}

void MprisPlayerAdaptor::Pause()
{
    if (canPause())
        m_service.commands().pause();
}

void MprisPlayerAdaptor::PlayPause()
{
    if (canPause())
        m_service.commands().togglePlayPause();
}

void MprisPlayerAdaptor::Seek(qlonglong Offset)
{
    // The offset is signed and is not limited to the title's length here.
    if (canSeek())
        m_service.commands().seekBy(mprisDuration(Offset));
}

// The seek check must stay first: the length is dereferenced after it, which relies on a title
// that can seek having one. For a length of 60 seconds, position 60000000 is accepted and 60000001
// ignored.
void MprisPlayerAdaptor::SetPosition(const QDBusObjectPath &TrackId, qlonglong Position)
{
    // A request for a title that has since been replaced, or a position outside the title, is ignored.
    if (!canSeek() || TrackId != m_service.trackId() || Position < 0
        || Position > mprisMicroseconds(*m_service.length()))
        return;
    m_service.commands().setPosition(mprisDuration(Position));
}

void MprisPlayerAdaptor::Next()
{
    if (canGoNext())
        m_service.commands().next();
}

void MprisPlayerAdaptor::Previous()
{
    if (canGoPrevious())
        m_service.commands().previous();
}

void MprisPlayerAdaptor::Stop()
{
}

void MprisPlayerAdaptor::OpenUri(const QString &)
{
}

} // namespace zavelo
