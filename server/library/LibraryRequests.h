#pragma once

// The shape every library request shares: the signed-in user's id first, then one GET whose 2xx answer is read as
// a wire record. The operations hold the client weakly and check it after every await.

#include "server/JellyfinClient.h"
#include "server/WireRequest.h"
#include "server/wire/Item.h"
#include "server/wire/Page.h"
#include "server/wire/WireCoding.h"

namespace zavelo::LibraryRequests
{

using Client = QPointer<JellyfinClient>;
using WireItems = Wire::Page<Wire::Item>;
using std::chrono::milliseconds;

constexpr milliseconds requestTimeout = JellyfinClient::defaultTimeout;

QString decimal(qint64 value);

/// "/Users/" and the user id as one path segment, then `rest`.
QString usersPath(const QString &userID, const QString &rest);

/// Records of types the domain does not show are left out; the others keep their order.
QList<Item> convertItems(const QList<Wire::Item> &records);

Task<Result<QString>> userIDOf(Client self, milliseconds timeout = requestTimeout);

/// A list of items for the signed-in user: `rest` follows "/Users/<id>".
Task<Result<QList<Item>>> getUserItems(Client self, QString rest, QueryItems query);

} // namespace zavelo::LibraryRequests
