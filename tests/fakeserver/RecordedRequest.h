#pragma once

#include "tests/fakeserver/MediaBrowserAuthorization.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

class QHttpServerRequest;

namespace zavelo
{

/// One request as the fake server received it, kept so that tests can assert on exactly what a client sent.
struct RecordedRequest {
    QByteArray method;
    /// Decoded path as sent, base path included.
    QString path;
    /// Query items decoded as the server reads them ("+" is a blank), in the order sent.
    QList<std::pair<QString, QString>> query;
    /// The query as it came over the wire, still percent-encoded.
    QByteArray rawQuery;
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    /// The parsed `Authorization` header; absent when there was none or it used another scheme.
    std::optional<MediaBrowserAuthorization> authorization;

    static RecordedRequest from(const QHttpServerRequest &request);

    /// The first value of a header, its name compared without case; empty when missing.
    QByteArray header(const QByteArray &name) const;
    /// The first value of a query item, its name compared without case as ASP.NET binds them.
    std::optional<QString> queryItem(const QString &name) const;
};

} // namespace zavelo
