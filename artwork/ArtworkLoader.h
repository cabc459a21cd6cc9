#pragma once

#include "artwork/ArtworkStore.h"

#include <chrono>

class QNetworkAccessManager;

namespace zavelo
{

/// Qt's transfer timeout starts again with every byte, so a server sending a byte now and then would hold a
/// picture's connection for ever: half a minute is far more than any picture takes.
inline constexpr std::chrono::milliseconds artworkDeadline{30'000};

/// The artwork stores' loader: a plain GET through `manager` (which must outlive every request), without
/// credentials, following only the redirects isAllowedRedirect() permits. It answers the body of a 2xx answer, no
/// bytes for a 404 or 410 (the address holds no picture, which the store then refuses for its session), and none
/// for any other status, a transport failure, or a body past `artworkByteLimit` (the transfer stops there).
/// Cancelling the awaiting task aborts the request, and so does the `deadline`, however the bytes still trickle in.
/// A `file:` URL (a downloaded picture) is read the same way.
ArtworkStore::Loader artworkLoader(QNetworkAccessManager &manager,
                                   std::chrono::milliseconds deadline = artworkDeadline);

/// 32 MiB: far above any poster or backdrop the server scales down for us.
inline constexpr qint64 artworkByteLimit = 32 * 1024 * 1024;

} // namespace zavelo
