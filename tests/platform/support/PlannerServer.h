#pragma once

#include "server/JellyfinClient.h"
#include "tests/fakeserver/FakeJellyfinServer.h"

#include <QNetworkAccessManager>
#include <memory>

namespace zavelo
{

/// The fake server with its catalog, a signed-in user and the real client over HTTP, as the download planner
/// meets them.
class PlannerServer
{
public:
    /// False from `ready()` when the server could not listen.
    PlannerServer();

    bool ready() const
    {
        return m_listening;
    }
    FakeJellyfinServer &server()
    {
        return *m_server;
    }
    const QString &userID() const
    {
        return m_userID;
    }
    const QString &token() const
    {
        return m_token;
    }

    /// A client of the fake server with this token (none: not signed in).
    std::unique_ptr<JellyfinClient> makeClient(std::optional<QString> token);
    /// An address on the fake server: its base URL followed by `path` and the encoded query.
    QUrl address(const QString &path, const QString &query = {}) const;

    /// Gives the catalog item's first file this container.
    void setContainer(const QString &itemID, const QString &container);
    /// Changes one member of a catalog item.
    void setField(const QString &itemID, const QString &key, const QJsonValue &value);
    /// Stops the server: every later request finds no one listening.
    void shutDown();

private:
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::unique_ptr<FakeJellyfinServer> m_server;
    QUrl m_url;
    bool m_listening = false;
    QString m_userID;
    QString m_token;
};

} // namespace zavelo
