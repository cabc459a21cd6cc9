/*
 * Answers the root MPRIS interface with fixed capabilities and the application's own desktop file
 * name, and forwards a client's raise request through the service to its commands.
 */
#include "playback/MprisRootAdaptor.h"

#include "playback/MprisCommands.h"
#include "playback/MprisService.h"

#include <QGuiApplication>

namespace zavelo
{

// The service is also the QObject parent: that attaches the adaptor to the exported object and
// leaves its deletion to the service.
MprisRootAdaptor::MprisRootAdaptor(MprisService &service)
    : QDBusAbstractAdaptor(&service)
    , m_service(service)
{
}

bool MprisRootAdaptor::canQuit() const
{
    return false;
}

bool MprisRootAdaptor::canRaise() const
{
    return true;
}

bool MprisRootAdaptor::hasTrackList() const
{
    return false;
}

QString MprisRootAdaptor::identity() const
{
    return QStringLiteral("Zavelo");
}

QString MprisRootAdaptor::desktopEntry() const
{
    return QGuiApplication::desktopFileName();
}

QStringList MprisRootAdaptor::supportedUriSchemes() const
{
    return {};
}

QStringList MprisRootAdaptor::supportedMimeTypes() const
{
    return {};
}

void MprisRootAdaptor::Raise()
{
    m_service.commands().raise();
}

void MprisRootAdaptor::Quit()
{
}

} // namespace zavelo
