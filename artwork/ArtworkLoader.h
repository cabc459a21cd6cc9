#pragma once

#include "artwork/ArtworkStore.h"

class QNetworkAccessManager;

namespace zavelo
{

/// The artwork stores' loader: a plain GET through `manager` (which must outlive every request), without
/// credentials, following only the redirects isAllowedRedirect() permits. It answers the body of a 2xx answer and
/// none for any other status, a transport failure, or a body past `artworkByteLimit` (the transfer stops there).
/// Cancelling the awaiting task aborts the request. A `file:` URL (a downloaded picture) is read the same way.
ArtworkStore::Loader artworkLoader(QNetworkAccessManager &manager);

/// 32 MiB: far above any poster or backdrop the server scales down for us.
inline constexpr qint64 artworkByteLimit = 32 * 1024 * 1024;

} // namespace zavelo
