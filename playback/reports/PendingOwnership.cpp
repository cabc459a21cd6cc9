/*
 * Matches a stored user name and server with those of the account signing in, comparing servers by
 * a normalised key; anything missing counts as no match.
 */
#include "playback/reports/PendingOwnership.h"

namespace zavelo::PendingOwnership
{

bool belongsToAccount(const std::optional<QString> &storedUserName,
                      const std::optional<QUrl> &storedServer,
                      const QString &userName,
                      const QUrl &server)
{
    if (!storedUserName || !storedServer || userName.isEmpty())
        return false;
    if (storedUserName->compare(userName, Qt::CaseInsensitive) != 0)
        return false;
    return serverKey(*storedServer) == serverKey(server);
}

QString serverKey(const QUrl &url)
{
    auto path = url.path(QUrl::FullyEncoded);
    if (path.endsWith(u'/'))
        path.chop(1);
    // QUrl gives -1 when no port is named. The colon stays even then, so host "Media" with path
    // "/app/" ends as "media:/app".
    const auto port = url.port();
    return url.scheme().toLower() + QStringLiteral("://") + url.host(QUrl::FullyEncoded).toLower() + u':'
        + (port < 0 ? QString() : QString::number(port)) + path;
}

} // namespace zavelo::PendingOwnership
