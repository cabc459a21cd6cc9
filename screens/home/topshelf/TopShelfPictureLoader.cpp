/*
 * Supplies the loader a picture fetcher is constructed with: the returned function runs
 * boundedGet() under the fetcher's own byte limit and reshapes the answer into a TopShelfResponse.
 */
#include "screens/home/topshelf/TopShelfPictureLoader.h"

#include "server/transport/BoundedGet.h"

namespace zavelo
{

namespace
{

bool isOk(int status)
{
    return status == 200;
}

Task<std::optional<TopShelfResponse>> load(QNetworkAccessManager *manager, QUrl url, std::chrono::milliseconds deadline)
{
    // The task is a local: GCC 12 destroys a temporary made inside a co_await expression twice.
    auto get =
        boundedGet(*manager, std::move(url), BoundedGetRules{TopShelfPictureFetcher::byteLimit, deadline, isOk, false});
    Result<BoundedAnswer, BoundedRefusal> answer = co_await get;
    // A refusal becomes an empty result, whatever its cause.
    if (!answer)
        co_return std::nullopt;
    BoundedAnswer &taken = answer.value();
    co_return TopShelfResponse{taken.status, std::move(taken.headers), std::move(taken.body)};
}

} // namespace

TopShelfPictureFetcher::Load topShelfPictureLoader(QNetworkAccessManager &manager, std::chrono::milliseconds deadline)
{
    // Captures a pointer, so copies of the loader share one manager.
    return [manager = &manager, deadline](QUrl url) {
        return load(manager, std::move(url), deadline);
    };
}

} // namespace zavelo
