#pragma once

class QUrl;

namespace zavelo
{

/// Whether a redirect from `from` (the URL that answered with it) to `to` may be followed: only to the same
/// host, compared without case, and never from https down to another scheme. Ports and paths may change.
bool isAllowedRedirect(const QUrl &from, const QUrl &to);

} // namespace zavelo
