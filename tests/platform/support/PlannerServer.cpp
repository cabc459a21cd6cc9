/*
 * Runs one fake server and one network manager for a test, signs a user in, and from then on
 * builds clients, forms addresses and edits the catalog. The address, user id and token are copied
 * out in the constructor, so they stay readable after `shutDown` has destroyed the server, while
 * the catalog edits need it alive.
 */
#include "tests/platform/support/PlannerServer.h"

#include "tests/support/TestClient.h"

#include <QJsonArray>
#include <QJsonObject>

namespace zavelo
{

PlannerServer::PlannerServer()
    : m_network(std::make_unique<QNetworkAccessManager>())
    , m_server(std::make_unique<FakeJellyfinServer>(FakeServerOptions{QStringLiteral("/jf")}))
{
    m_listening = m_server->listen();
    m_url = m_server->url();
    const auto user = signInTestUser(*m_server);
    m_userID = user.id;
    m_token = user.token;
}

std::unique_ptr<JellyfinClient> PlannerServer::makeClient(std::optional<QString> token)
{
    return makeTestClient(m_url, std::move(token), *m_network);
}

QUrl PlannerServer::address(const QString &path, const QString &query) const
{
    QUrl url = m_url;
    url.setPath(url.path() + path);
    if (!query.isEmpty())
        url.setQuery(query);
    return url;
}

void PlannerServer::setContainer(const QString &itemID, const QString &container)
{
    // The JSON objects and arrays are copies, so each changed level is put back into the one above
    // it. The id must be in the catalog and have a first source.
    auto item = *m_server->catalog().item(itemID);
    auto sources = item.value(QStringLiteral("MediaSources")).toArray();
    auto first = sources.at(0).toObject();
    first.insert(QStringLiteral("Container"), container);
    sources.replace(0, first);
    item.insert(QStringLiteral("MediaSources"), sources);
    m_server->catalog().add(item);
}

void PlannerServer::setField(const QString &itemID, const QString &key, const QJsonValue &value)
{
    auto item = *m_server->catalog().item(itemID);
    // An undefined value takes the member out altogether, which differs from storing null.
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
