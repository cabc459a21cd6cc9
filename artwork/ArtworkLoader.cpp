#include "artwork/ArtworkLoader.h"

#include "server/transport/BoundedGet.h"

namespace zavelo
{

namespace
{

bool isSuccess(int status)
{
    return status >= 200 && status <= 299;
}

Task<std::optional<QByteArray>> load(QNetworkAccessManager *manager, QUrl url, std::chrono::milliseconds deadline)
{
    // A file: URL (a downloaded picture) has no status. The task is a local: GCC 12 destroys a temporary made
    // inside a co_await expression twice.
    auto get = boundedGet(*manager, std::move(url), BoundedGetRules{artworkByteLimit, deadline, isSuccess, true});
    std::optional<BoundedAnswer> answer = co_await get;
    if (!answer)
        co_return std::nullopt;
    co_return std::move(answer->body);
}

} // namespace

ArtworkStore::Loader artworkLoader(QNetworkAccessManager &manager, std::chrono::milliseconds deadline)
{
    return [manager = &manager, deadline](QUrl url) {
        return load(manager, std::move(url), deadline);
    };
}

} // namespace zavelo
