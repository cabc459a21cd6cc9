/*
 * Holds the steps the library requests are assembled from: the user id is awaited first, placed in
 * the path, and the page that comes back is converted to domain items.
 */
#include "server/library/LibraryRequests.h"

#include "server/wire/WireConversion.h"

namespace zavelo::LibraryRequests
{

using namespace Qt::StringLiterals;

QString decimal(qint64 value)
{
    return QString::number(value);
}

QString usersPath(const QString &userID, const QString &rest)
{
    return u"/Users/"_s + pathSegment(userID) + rest;
}

QList<Item> convertItems(const QList<Wire::Item> &records)
{
    QList<Item> items;
    items.reserve(records.size());
    for (const auto &record : records) {
        // The result can be shorter than the page, so paging must count the records instead.
        if (auto item = makeItem(record))
            items.append(std::move(*item));
    }
    return items;
}

Task<Result<QString>> userIDOf(Client self, milliseconds timeout)
{
    // The weak pointer is null once the client is destroyed; that is reported as an unreachable
    // server.
    if (!self)
        co_return ZaveloError::unreachable();
    const auto userID = co_await self->currentUserID(timeout);
    co_return userID;
}

Task<Result<QList<Item>>> getUserItems(Client self, QString rest, QueryItems query)
{
    const auto userID = co_await userIDOf(self);
    if (!userID)
        co_return userID.error();
    const auto answer = co_await getWire<WireItems>(self, usersPath(*userID, rest), std::move(query));
    if (!answer)
        co_return answer.error();
    co_return convertItems(answer->items);
}

} // namespace zavelo::LibraryRequests
