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

/// The server says nothing is at the address, and will not be for as long as the address names the same picture.
/// Any other refusal (a server error, too many requests, a gateway that timed out) may pass.
bool isGone(int status)
{
    return status == 404 || status == 410;
}

Task<std::optional<QByteArray>> load(QNetworkAccessManager *manager, QUrl url, std::chrono::milliseconds deadline)
{
    // A file: URL (a downloaded picture) has no status. The task is a local: GCC 12 destroys a temporary made
    // inside a co_await expression twice.
    auto get = boundedGet(*manager, std::move(url), BoundedGetRules{artworkByteLimit, deadline, isSuccess, true});
    Result<BoundedAnswer, BoundedRefusal> answer = co_await get;
    if (!answer) {
        // No bytes, which the store refuses for the session as it does bytes that are no picture.
        if (isGone(answer.error().status))
            co_return QByteArray();
        co_return std::nullopt;
    }
    co_return std::move(answer.value().body);
}

} // namespace

ArtworkStore::Loader artworkLoader(QNetworkAccessManager &manager, std::chrono::milliseconds deadline)
{
    return [manager = &manager, deadline](QUrl url) {
        return load(manager, std::move(url), deadline);
    };
}

} // namespace zavelo
