#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <utility>

namespace zavelo
{

/// One answer of the fake server, built before any byte is written so that it can be delayed or replaced.
struct FakeReply {
    int status = 200;
    QByteArray contentType;
    QByteArray body;
    /// Headers beyond Content-Type and Content-Length, such as a redirect's Location.
    QList<std::pair<QByteArray, QByteArray>> headers;

    /// A JSON answer with the content type that Jellyfin sends.
    static FakeReply json(const QJsonValue &value, int status = 200);
    /// A plain-text answer, as Jellyfin gives for a refused request ("Invalid username or password entered.").
    static FakeReply text(int status, const QByteArray &message);
    /// No body at all, as for 204 or for a request without a valid token.
    static FakeReply empty(int status);
    /// A file as Jellyfin serves a stream: the part a `Range` header asks for (206), the whole file without one
    /// (200), or 416 for a range past its end.
    static FakeReply file(const QByteArray &body, const QByteArray &contentType, const QByteArray &range);
};

} // namespace zavelo
