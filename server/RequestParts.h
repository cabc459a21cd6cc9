#pragma once

// The pieces every server request is built from: the transport-security check, the URL under the server's base
// path, the authorization header and the resolution of URLs the server hands back.

#include "core/Result.h"

#include <QList>
#include <QString>
#include <QUrl>
#include <optional>
#include <utility>

namespace zavelo
{

using QueryItems = QList<std::pair<QString, QString>>;

/// https always; plain http only to a host on the local network. Anything else is refused before any traffic.
Result<void> checkScheme(const QUrl &url);

/// Drops double quotes, backslashes and control and format characters: what is left cannot break out of a quoted
/// header value.
QString sanitizeHeaderValue(const QString &text);

/// Whether the text can stand between the quotes of the authorization header as it is.
bool isHeaderSafe(const QString &text);

/// One path segment holding an identifier: everything but unreserved characters is percent-encoded, so a "/" or a
/// "?" inside an identifier cannot reach another endpoint (a "." or ".." segment is refused by `endpointURL`).
QString pathSegment(const QString &identifier);

/// The server URL with its path (one trailing "/" dropped) followed by `encodedPath`, which begins with "/" and is
/// already percent-encoded, and with the query items in the given order. Runs the scheme check first; a path with
/// a "." or ".." segment is refused.
Result<QUrl> endpointURL(const QUrl &serverURL, const QString &encodedPath, const QueryItems &query = {});

/// The value of the "MediaBrowser" authorization header; the token piece only while there is a token.
QByteArray authorizationValue(const QString &deviceName,
                              const QString &deviceID,
                              const QString &appVersion,
                              const std::optional<QString> &accessToken);

/// An absolute URL for a URL or server-relative path that the server returned. A server-relative path keeps the
/// server's base path.
std::optional<QUrl> resolveServerURL(const QString &text, const QUrl &serverURL);

} // namespace zavelo
