#pragma once

#include <QByteArray>
#include <QList>
#include <QUrl>
#include <chrono>
#include <optional>
#include <utility>

class QDebug;

namespace zavelo
{

using HttpHeaders = QList<std::pair<QByteArray, QByteArray>>;

/// One request as the client builds it and a loader sends it.
struct ServerRequest {
    QByteArray method = "GET";
    QUrl url;
    HttpHeaders headers;
    /// Absent: the request goes out without a body and without a content type.
    std::optional<QByteArray> body;
    std::chrono::milliseconds timeout{20'000};

    /// The value of the first header of that name (compared without case), or empty.
    QByteArray header(QByteArrayView name) const;
    void setHeader(QByteArray name, QByteArray value);

    friend bool operator==(const ServerRequest &, const ServerRequest &) = default;
};

/// The server's answer: any status, never interpreted by a loader.
struct ServerResponse {
    int status = 0;
    QByteArray body;
    /// The URL that gave this answer (after any followed redirect).
    QUrl url;
    HttpHeaders headers;

    QByteArray header(QByteArrayView name) const;

    friend bool operator==(const ServerResponse &, const ServerResponse &) = default;
};

/// Requests carry the access token in a header and sometimes in the URL: their printed form shows neither.
QDebug operator<<(QDebug debug, const ServerRequest &request);

} // namespace zavelo
