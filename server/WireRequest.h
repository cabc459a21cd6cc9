#pragma once

#include "server/JellyfinClient.h"
#include "server/wire/WireCoding.h"

#include <QPointer>

namespace zavelo
{

/// One GET whose 2xx answer is read as the wire record `T`. The client is held weakly: a client gone before the
/// request is made answers `unreachable`.
template<class T>
Task<Result<T>> getWire(QPointer<JellyfinClient> self,
                        QString path,
                        QueryItems query,
                        std::chrono::milliseconds timeout = JellyfinClient::defaultTimeout)
{
    if (!self)
        co_return ZaveloError::unreachable();
    const auto request = self->makeRequest("GET", path, query, std::nullopt, timeout);
    if (!request)
        co_return request.error();
    const auto body = co_await self->sendExpectingSuccess(*request);
    if (!body)
        co_return body.error();
    co_return decodeWire<T>(*body);
}

} // namespace zavelo
