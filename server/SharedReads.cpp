#include "server/SharedReads.h"

#include <algorithm>

namespace zavelo
{

Task<Result<ServerResponse>> SharedReads::send(ServerRequest request, const Send &send)
{
    // A read whose readers all gave up is stopping: a new ask would get its "cancelled".
    std::erase_if(m_reads, [](const std::shared_ptr<Read> &read) {
        return read->answer.isFinished() || read->readers == 0;
    });
    if (request.method != "GET" || request.body) {
        m_reads.clear();
        return send(std::move(request));
    }
    const auto joined = std::find_if(m_reads.begin(), m_reads.end(), [&](const std::shared_ptr<Read> &read) {
        return read->request == request;
    });
    if (joined != m_reads.end())
        return awaitRead(*joined);
    auto answer = send(request);
    auto read = std::make_shared<Read>(Read{std::move(request), std::move(answer), 0});
    m_reads.push_back(read);
    return awaitRead(std::move(read));
}

Task<Result<ServerResponse>> SharedReads::awaitRead(std::shared_ptr<Read> read)
{
    ++read->readers;
    const CancelToken token = co_await currentToken();
    auto reading = std::make_shared<bool>(true);
    const CancelRegistration leaving = token.onCancel([read, reading] {
        *reading = false;
        if (--read->readers == 0)
            read->answer.cancel();
    });
    // Joined, not awaited: one reader giving up must not stop the read the others wait for.
    auto answer = co_await read->answer.join();
    if (*reading)
        --read->readers;
    co_return answer;
}

} // namespace zavelo
