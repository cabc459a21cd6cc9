#include "playback/MprisRootAdaptor.h"

namespace zavelo
{

MprisRootAdaptor::MprisRootAdaptor(QObject *parent)
    : QDBusAbstractAdaptor(parent)
{
}

bool MprisRootAdaptor::canQuit() const
{
    return false;
}

bool MprisRootAdaptor::canRaise() const
{
    return false;
}

bool MprisRootAdaptor::hasTrackList() const
{
    return false;
}

QString MprisRootAdaptor::identity() const
{
    return QStringLiteral("Zavelo");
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
}

void MprisRootAdaptor::Quit()
{
}

} // namespace zavelo
