#pragma once

#include <QString>
#include <QUrl>
#include <optional>

// Whether the positions stored by an earlier session belong to the account signing in: only then may they be sent
// with its token.

namespace zavelo::PendingOwnership
{

/// True only when a user name and server address were stored, the account's user name is not empty, the user
/// names match ignoring case and the two addresses have the same `serverKey`.
bool belongsToAccount(const std::optional<QString> &storedUserName,
                      const std::optional<QUrl> &storedServer,
                      const QString &userName,
                      const QUrl &server);

/// "scheme://host:port/path" with scheme and host in lower case, the port only when the address names one, the path
/// percent-encoded without one trailing "/"; query and fragment play no part.
QString serverKey(const QUrl &url);

} // namespace zavelo::PendingOwnership
