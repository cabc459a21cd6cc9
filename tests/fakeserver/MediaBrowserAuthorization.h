#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace zavelo
{

/// The client identity and token carried by an `Authorization: MediaBrowser ...` header.
struct MediaBrowserAuthorization {
    QString client;
    QString device;
    QString deviceId;
    QString version;
    QString token;

    /// Reads the header as Jellyfin does: the scheme compared without case, parameters split at commas outside
    /// quotes, names compared with case, values stripped of their quotes and form-decoded ("+" is a blank).
    /// Absent when the header is empty or names another scheme.
    static std::optional<MediaBrowserAuthorization> parse(const QByteArray &header);

    friend bool operator==(const MediaBrowserAuthorization &, const MediaBrowserAuthorization &) = default;
};

} // namespace zavelo
