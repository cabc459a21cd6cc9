#pragma once

#include "screens/home/topshelf/TopShelfPictureFetcher.h"

#include <chrono>

class QNetworkAccessManager;

namespace zavelo
{

/// A picture takes seconds; Qt's transfer timeout starts again with every byte, so a server sending one now and
/// then would otherwise hold the run for ever.
inline constexpr std::chrono::milliseconds topShelfPictureDeadline{30'000};

/// The fetcher's loader: a plain GET through `manager` (which must outlive every request), without credentials,
/// following only the redirects isAllowedRedirect() permits. Only a 200 answer of at most the fetcher's byte limit
/// comes back: another status or a longer announced length is refused before the body is read, and the transfer
/// stops once more than the limit has arrived. It gives up at the `deadline` or when the awaiting task is cancelled.
TopShelfPictureFetcher::Load topShelfPictureLoader(QNetworkAccessManager &manager,
                                                   std::chrono::milliseconds deadline = topShelfPictureDeadline);

} // namespace zavelo
