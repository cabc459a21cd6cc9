#pragma once

#include "server/Loader.h"

#include <QList>
#include <QNetworkReply>
#include <QSslError>

namespace zavelo
{

/// The transport condition behind a Qt network error. `sslErrors` are the certificate complaints the reply
/// reported before a failed handshake. OperationCanceledError reads as `timedOut`: Qt's transfer timeout aborts
/// with it, and the loader tells its own aborts apart before asking here.
///
/// Linux has no cellular or roaming conditions, so `dnsLookupFailed`, `internationalRoamingOff`,
/// `dataNotAllowed` and `callIsActive` never come from here. "Offline" is UnknownNetworkError, which Qt gives
/// for a connect() that failed with "network unreachable" (no route: the device has no usable network) or
/// "host unreachable", and NetworkSessionFailedError.
TransportFailure transportFailure(QNetworkReply::NetworkError error, const QList<QSslError> &sslErrors = {});

/// The certificate condition behind one TLS verification error.
TransportFailure certificateFailure(QSslError::SslError error);

} // namespace zavelo
