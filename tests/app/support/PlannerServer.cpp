/*
 * Sets up a fake Jellyfin server with one user and a token, and gives tests clients, addresses and
 * ways to alter its catalog. The clients load through the network manager held here, so this
 * object should outlive them.
 */
#include "tests/app/support/PlannerServer.h"

#include "server/transport/DefaultLoader.h"

#include <QJsonArray>
#include <QJsonObject>

namespace zavelo
{

namespace
{

Task<bool> answerFalse()
{
    co_return false;
}

} // namespace

PlannerServer::PlannerServer()
    : m_network(std::make_unique<QNetworkAccessManager>())
    , m_server(std::make_unique<FakeJellyfinServer>(FakeServerOptions{QStringLiteral("/jf")}))
{
    // The order counts: the url is read once the server listens, and the user exists before a
    // token is issued in that name.
    m_listening = m_server->listen();
    m_url = m_server->url();
    m_userID = m_server->addUser({QStringLiteral("ann"), QStringLiteral("secret"), QString(), std::nullopt});
    m_token = m_server->issueToken(QStringLiteral("ann"));
}

std::unique_ptr<JellyfinClient> PlannerServer::makeClient(std::optional<QString> token)
{
    return std::make_unique<JellyfinClient>(
        m_url,
        std::move(token),
        QStringLiteral("device-1"),
        QStringLiteral("test-desk"),
        QStringLiteral("0.1.0"),
        [] {
            return Instant{};
        },
        [](QUrl, double) {
            return answerFalse();
        },
        [](double) {
            return answerFalse();
        },
        defaultLoader(*m_network));
}

QUrl PlannerServer::address(const QString &path, const QString &query) const
{
    QUrl url = m_url;
    // The path is appended as it stands and needs its leading slash: "/jf" and "/Items" give
    // "/jf/Items".
    url.setPath(url.path() + path);
    if (!query.isEmpty())
        url.setQuery(query);
    return url;
}

void PlannerServer::makeDirect(const QString &itemID)
{
    // JSON values are copies, so each changed level is put back into the one above. The item must
    // exist and have a media source.
    auto item = *m_server->catalog().item(itemID);
    auto sources = item.value(QStringLiteral("MediaSources")).toArray();
    auto first = sources.at(0).toObject();
    first.insert(QStringLiteral("Container"), QStringLiteral("mp4"));
    sources.replace(0, first);
    item.insert(QStringLiteral("MediaSources"), sources);
    m_server->catalog().add(item);
}

void PlannerServer::setField(const QString &itemID, const QString &key, const QJsonValue &value)
{
    auto item = *m_server->catalog().item(itemID);
    // Undefined removes the key; null is stored as a value.
    if (value.isUndefined())
        item.remove(key);
    else
        item.insert(key, value);
    m_server->catalog().add(item);
}

void PlannerServer::shutDown()
{
    m_server.reset();
}

} // namespace zavelo
