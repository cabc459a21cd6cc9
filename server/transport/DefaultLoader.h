#pragma once

#include "server/Loader.h"

class QNetworkAccessManager;

namespace zavelo
{

/// A loader that sends each request through `manager`, which must outlive every request made with it.
///
/// Redirects are followed only where isAllowedRedirect() holds for the URL that answered with them; a refused
/// redirect makes its 3xx the answer. Every answer with an HTTP status is an answer, whatever the status.
/// Cancelling the awaiting task aborts the request with `TransportFailure::cancelled`; the request's timeout is
/// Qt's transfer timeout (no data for that long) and fails with `timedOut`.
///
/// A request without a User-Agent goes out as "Zavelo/<application version>" rather than Qt's
/// "Mozilla/5.0"; Qt's Accept-Encoding (it decompresses what it asked for) and Accept-Language are left on.
Loader defaultLoader(QNetworkAccessManager &manager);

} // namespace zavelo
