#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

namespace zavelo
{

/// Turning what a user types as a server address into server URLs, and telling local hosts from remote ones.
namespace ServerAddress
{

/// Jellyfin's plain-HTTP port, tried when a typed local address names none.
inline constexpr int defaultPort = 8096;

/// Seconds allowed for checking one typed address, spread across its candidate URLs.
inline constexpr double checkBudget = 10.0;

/// The typed text as a server URL: without a scheme a local host gets http and every other host https; query,
/// fragment and a web-client path ("/web/...") are dropped. Absent when the text is blank or no URL.
std::optional<QUrl> normalizedServerURL(const QString &text);

/// The URLs worth checking for the typed text, best first; empty when it is no URL.
QList<QUrl> candidateServerURLs(const QString &text);

/// Whether the host lies on the local network. Compares exactly: pass the host lower-cased.
bool isLocalHost(const QString &host);

/// Whether the URL is plain HTTP to a host that is not local (or to no host at all).
bool isInsecureRemote(const QUrl &url);

/// The server's address as the user knows it, without the scheme: the host (an IPv6 host in brackets), ":" and
/// the port when the URL names one, then the path unless it is only "/". Absent when the URL has no host.
std::optional<QString> displayText(const QUrl &url);

} // namespace ServerAddress

} // namespace zavelo
