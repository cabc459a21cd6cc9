/*
 * Gives playback reasons, errors and server-check failures a text form that follows their
 * enumerator names. The debug operators print through these text functions, so both forms share
 * one wording. The switches have no default: control must not get past them, as Q_UNREACHABLE()
 * makes that undefined, so a new enumerator needs its own case.
 */
#include "core/ZaveloError.h"

#include <QDebug>

namespace zavelo
{

namespace
{

QString reasonText(const Reason &reason)
{
    switch (reason.kind) {
    case Reason::Kind::container:
        return QStringLiteral("container(%1)").arg(reason.name);
    case Reason::Kind::videoCodec:
        return QStringLiteral("videoCodec(%1)").arg(reason.name);
    case Reason::Kind::audioCodec:
        return QStringLiteral("audioCodec(%1)").arg(reason.name);
    }
    Q_UNREACHABLE();
}

} // namespace

QString ZaveloError::toString() const
{
    switch (m_kind) {
    case Kind::unplayable:
        // The reason nests inside: an audio codec named "dts" gives "unplayable(audioCodec(dts))".
        // Without a reason the brackets stay empty.
        return QStringLiteral("unplayable(%1)").arg(m_reason ? reasonText(*m_reason) : QString());
    case Kind::unreachable:
        return QStringLiteral("unreachable");
    case Kind::unauthorized:
        return QStringLiteral("unauthorized");
    case Kind::invalidCredentials:
        return QStringLiteral("invalidCredentials");
    case Kind::quickConnectDisabled:
        return QStringLiteral("quickConnectDisabled");
    case Kind::quickConnectExpired:
        return QStringLiteral("quickConnectExpired");
    }
    Q_UNREACHABLE();
}

QString toString(ServerCheckFailure failure)
{
    switch (failure) {
    case ServerCheckFailure::noAnswer:
        return QStringLiteral("noAnswer");
    case ServerCheckFailure::notJellyfin:
        return QStringLiteral("notJellyfin");
    case ServerCheckFailure::untrustedCertificate:
        return QStringLiteral("untrustedCertificate");
    case ServerCheckFailure::offline:
        return QStringLiteral("offline");
    case ServerCheckFailure::localNetworkDenied:
        return QStringLiteral("localNetworkDenied");
    }
    Q_UNREACHABLE();
}

QDebug operator<<(QDebug debug, const Reason &reason)
{
    // Restores the stream's settings on return; otherwise noquote() would also apply to whatever
    // the caller streams next.
    QDebugStateSaver saver(debug);
    debug.noquote() << reasonText(reason);
    return debug;
}

QDebug operator<<(QDebug debug, const ZaveloError &error)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "ZaveloError." << error.toString();
    return debug;
}

QDebug operator<<(QDebug debug, ServerCheckFailure failure)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "ServerCheckFailure." << toString(failure);
    return debug;
}

} // namespace zavelo
