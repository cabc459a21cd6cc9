/*
 * Looks up headers without regard to case for requests and responses alike, replaces a request's
 * header instead of repeating it, and prints a request by method and path alone.
 */
#include "server/HttpExchange.h"

#include <QDebug>

namespace zavelo
{

namespace
{

QByteArray headerIn(const HttpHeaders &headers, QByteArrayView name)
{
    for (const auto &[key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    // Callers cannot tell a missing header from one with an empty value.
    return {};
}

} // namespace

QByteArray ServerRequest::header(QByteArrayView name) const
{
    return headerIn(headers, name);
}

void ServerRequest::setHeader(QByteArray name, QByteArray value)
{
    for (auto &[key, existing] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0) {
            // The stored name keeps its spelling: setting "accept" over "Accept" changes only the
            // value.
            existing = std::move(value);
            return;
        }
    }
    headers.append({std::move(name), std::move(value)});
}

QByteArray ServerResponse::header(QByteArrayView name) const
{
    return headerIn(headers, name);
}

QDebug operator<<(QDebug debug, const ServerRequest &request)
{
    QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "ServerRequest(" << request.method << ' ' << request.url.path() << ", <redacted>)";
    return debug;
}

} // namespace zavelo
